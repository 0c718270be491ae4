// Cursor and icon files in our own layout: decoding, refusing malformed files, and handles.
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/cursorfile.h"
#include "sysfixture.h"

// Builds cursor files in memory and feeds them to the decoder, the encoder and the file loaders,
// checking pixels, refusals and handles. IndexedCursor lays out a header, four bytes for each
// palette entry and one index byte for each pixel. It checks none of its arguments, so the refusal
// tests also use it to make files with an outside hot spot, too great a width or no palette. Other
// bad files are good ones with one byte changed or cut off.
static std::vector<uint8_t> IndexedCursor(int width, int height, int hotX, int hotY, int entries) {
    std::vector<uint8_t> file(sizeof(CursorFileHeader) + entries * 4 + width * height);
    CursorFileHeader header{{'Z', 'C', 'U', 'R'},
                            (uint16_t)width,
                            (uint16_t)height,
                            (uint16_t)hotX,
                            (uint16_t)hotY,
                            CURSOR_FORMAT_INDEXED,
                            0,
                            (uint16_t)entries};
    memcpy(file.data(), &header, sizeof header);
    uint8_t* palette = file.data() + sizeof header;
    // The first colour byte tells the entries apart: entry 2 gets 80, the value looked for after
    // decoding. Entry 0 alone has alpha 0.
    for (int i = 0; i < entries; ++i) {
        palette[i * 4] = (uint8_t)(i * 40), palette[i * 4 + 1] = 1, palette[i * 4 + 2] = 2;
        palette[i * 4 + 3] = i == 0 ? 0 : 255;
    }
    uint8_t* indexes = palette + entries * 4;
    // Pixel i uses entry i % entries, so pixel 2 of a three-entry file shows entry 2. With no
    // entries the index is 0, which avoids a division by zero.
    for (int i = 0; i < width * height; ++i)
        indexes[i] = entries ? (uint8_t)(i % entries) : 0;
    return file;
}

TEST(CursorFiles, IndexedAndRgbaFilesDecode) {
    std::vector<uint8_t> file = IndexedCursor(32, 32, 15, 16, 3);
    // Room for 64 x 64 pixels at four bytes each; the decoder is told the capacity in pixels,
    // 4096, not in bytes.
    std::vector<uint8_t> rgba(64 * 64 * 4);
    int width, height, hotX, hotY;
    ASSERT_EQ(DecodeCursorFile(file.data(), file.size(), rgba.data(), 64 * 64, &width, &height, &hotX, &hotY),
              0);
    EXPECT_EQ(width, 32);
    EXPECT_EQ(height, 32);
    EXPECT_EQ(hotX, 15);
    EXPECT_EQ(hotY, 16);
    EXPECT_EQ(rgba[3], 0);      // pixel 0: entry 0, transparent
    EXPECT_EQ(rgba[2 * 4], 80); // pixel 2: entry 2
    EXPECT_EQ(rgba[2 * 4 + 3], 255);

    std::vector<uint8_t> pixels(32 * 32 * 4, 7);
    std::vector<uint8_t> encoded(sizeof(CursorFileHeader) + pixels.size());
    ASSERT_EQ(EncodeCursorFile(pixels.data(), 32, 32, 0, 31, encoded.data(), encoded.size()), encoded.size());
    ASSERT_EQ(
        DecodeCursorFile(encoded.data(), encoded.size(), rgba.data(), 64 * 64, &width, &height, &hotX, &hotY),
        0);
    EXPECT_EQ(hotY, 31);
    EXPECT_EQ(memcmp(rgba.data(), pixels.data(), pixels.size()), 0);
    // Columns run from 0 to 31, so a hot spot at 32 is one too far; the encoder refuses by
    // returning 0 bytes.
    EXPECT_EQ(EncodeCursorFile(pixels.data(), 32, 32, 32, 0, encoded.data(), encoded.size()), 0u);
    EXPECT_EQ(EncodeCursorFile(pixels.data(), 32, 32, 0, 0, encoded.data(), encoded.size() - 1), 0u);
}

TEST(CursorFiles, MalformedFilesAreRefused) {
    std::vector<uint8_t> rgba(64 * 64 * 4);
    int width, height, hotX, hotY;
    auto decode = [&](const std::vector<uint8_t>& file) {
        return DecodeCursorFile(file.data(), file.size(), rgba.data(), 64 * 64, &width, &height, &hotX,
                                &hotY);
    };
    std::vector<uint8_t> good = IndexedCursor(32, 32, 1, 1, 4);
    ASSERT_EQ(decode(good), 0);
    std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
    EXPECT_EQ(decode(truncated), -1);
    std::vector<uint8_t> badMagic = good;
    badMagic[0] = 'X';
    EXPECT_EQ(decode(badMagic), -1);
    EXPECT_EQ(decode(IndexedCursor(32, 32, 32, 0, 4)), -1); // hot spot outside
    // 65 x 32 is 2080 pixels, well within the 4096 the buffer holds, so it is the width itself
    // that is refused.
    EXPECT_EQ(decode(IndexedCursor(65, 32, 0, 0, 4)), -1);  // too wide
    EXPECT_EQ(decode(IndexedCursor(32, 32, 0, 0, 0)), -1);  // no palette
    std::vector<uint8_t> badIndex = good;
    badIndex.back() = 4; // past the four entries
    EXPECT_EQ(decode(badIndex), -1);
    std::vector<uint8_t> badFormat = good;
    // The format field starts at byte 12, after four magic bytes and four 16-bit fields.
    badFormat[12] = 9;
    EXPECT_EQ(decode(badFormat), -1);
    EXPECT_EQ(decode(std::vector<uint8_t>(8, 0)), -1);
}

TEST_F(HeadlessLayer, CursorFilesLoadIntoHandles) {
    std::string path = TempPath("arrow.cur");
    std::vector<uint8_t> file = IndexedCursor(32, 32, 0, 0, 2);
    FILE* out = fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    fwrite(file.data(), 1, file.size(), out);
    fclose(out);
    uint32_t arrow = LoadCursorFile(path.c_str());
    EXPECT_NE(arrow, 0u);
    uint32_t icon = LoadIconFile(path.c_str());
    EXPECT_NE(icon, 0u);
    EXPECT_NE(icon, arrow);
    // Whatever the loader writes to stderr about the missing file stays out of the test's output.
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadCursorFile("/nonexistent/Gunsight.cur"), 0u);
    testing::internal::GetCapturedStderr();
    uint32_t cross = SystemCrossCursor();
    EXPECT_NE(cross, 0u);
    // Asking again gives the same handle, not a new one.
    EXPECT_EQ(SystemCrossCursor(), cross);
    SetCursorShape(arrow);
    EXPECT_EQ(CurrentCursorShape(), arrow);
    SetCursorShape(0);
    EXPECT_EQ(CurrentCursorShape(), 0u);
    remove(path.c_str());
}
