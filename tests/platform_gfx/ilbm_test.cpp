// IFF pictures: small hand-made PBM and ILBM files (plain and ByteRun1), their palettes, the
// writer round trip, and refusal of corrupt files.
#include <cstring>
#include <initializer_list>
#include <vector>
#include "platform/ilbm.h"
#include "platform_gfx/gfx_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The braces at the call sites narrow each value to a byte, so multi-byte numbers have to be split
// by the caller, high byte first, as IFF stores them.
void Append(Bytes& out, std::initializer_list<uint8_t> bytes) {
    out.insert(out.end(), bytes);
}

// An IFF chunk is a four-character id, a big-endian 32-bit length, the body, and a zero pad byte
// when the body is odd. The length leaves the pad out: the 3-byte "hi!" is stored with length 3
// but takes 8 + 3 + 1 = 12 bytes, and a reader that ignores the pad would look for the next id one
// byte early.
void AppendChunk(Bytes& out, const char* id, const Bytes& body) {
    out.insert(out.end(), id, id + 4);
    uint32_t n = uint32_t(body.size());
    Append(out, {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
    out.insert(out.end(), body.begin(), body.end());
    if (n & 1) out.push_back(0);
}

// The 20 bytes of a BMHD chunk. The high bytes of width and height are fixed at zero, so sizes
// above 255 can't be expressed here; the 8192-wide case spells its header out by hand. Aspect is
// 1:1 and the page size repeats the picture size.
Bytes Bmhd(int w, int h, int planes, int masking, int compression) {
    return {0,
            uint8_t(w),
            0,
            uint8_t(h),
            0,
            0,
            0,
            0,
            uint8_t(planes),
            uint8_t(masking),
            uint8_t(compression),
            0,
            0,
            0,
            1,
            1,
            0,
            uint8_t(w),
            0,
            uint8_t(h)};
}

// The form type goes into the counted part first, because the FORM length covers everything after
// its own 8-byte header, type included. An empty cmap leaves the CMAP chunk out altogether, which
// the missing-palette case depends on.
Bytes Form(const char* type, const Bytes& bmhd, const Bytes& cmap, const Bytes& body) {
    Bytes chunks;
    chunks.insert(chunks.end(), type, type + 4);
    AppendChunk(chunks, "BMHD", bmhd);
    AppendChunk(chunks, "ANNO", {'h', 'i', '!'}); // unknown chunk with a pad byte, skipped
    if (!cmap.empty()) AppendChunk(chunks, "CMAP", cmap);
    AppendChunk(chunks, "BODY", body);
    Bytes out = {'F', 'O', 'R', 'M'};
    uint32_t n = uint32_t(chunks.size());
    Append(out, {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
    out.insert(out.end(), chunks.begin(), chunks.end());
    return out;
}

// The canvas is two columns and one row larger than the 3 x 2 picture, so a row's pad byte drawn
// as a pixel would show up as a digit where '.' is expected.
std::string Render(const Bytes& file) {
    EXPECT_EQ(CheckPictureFile(file.data(), file.size()), 0);
    GfxCanvas canvas(5, 3, 0, 0, 5, 3);
    DrawPicture(canvas.pane, file.data());
    return canvas.PaneText();
}

// The picture used by every hand-made case: 3 x 2 pixels
//   1 2 3
//   0 0 3
struct PictureCase {
    const char* name;
    Bytes file;
};

TEST(GfxPicture, HandMadeFilesDecodeToTheSamePixels) {
    // In the planar files a pixel is put together from one bit per plane. In row 0, 0xA0 gives
    // bits 1 0 1 and 0x60 gives 0 1 1, which combine to 1 2 3. The second byte of a plane row
    // covers pixels 8 to 15, past the width, so the 0x20 that the 0xFD repeat leaves there doesn't
    // alter the picture.
    const PictureCase cases[] = {
        // Chunky rows padded to an even width.
        {"pbm plain", Form("PBM ", Bmhd(3, 2, 8, 0, 0), {}, {1, 2, 3, 0, 0, 0, 3, 0})},
        // Literal of 4, then a repeat of 0 twice, a literal, and a no-op code.
        {"pbm byterun1", Form("PBM ", Bmhd(3, 2, 8, 0, 1), {}, {3, 1, 2, 3, 0, 0xFF, 0, 0x80, 1, 3, 0})},
        // Two planes, 2 bytes per plane row: plane 0 holds bit 0 (1 0 1 / 0 0 1), plane 1 bit 1.
        {"ilbm plain", Form("ILBM", Bmhd(3, 2, 2, 0, 0), {}, {0xA0, 0, 0x60, 0, 0x20, 0, 0x20, 0})},
        {"ilbm byterun1",
         Form("ILBM", Bmhd(3, 2, 2, 0, 1), {}, {1, 0xA0, 0, 1, 0x60, 0, 0xFD, 0x20, 0xFF, 0})},
        // A mask plane after the colour planes is skipped.
        {"ilbm with mask",
         Form("ILBM", Bmhd(3, 2, 2, 1, 0), {}, {0xA0, 0, 0x60, 0, 0xE0, 0, 0x20, 0, 0x20, 0, 0xE0, 0})},
    };
    for (const PictureCase& c : cases) {
        EXPECT_EQ(PictureWidth(c.file.data()), 3) << c.name;
        EXPECT_EQ(PictureHeight(c.file.data()), 2) << c.name;
        EXPECT_EQ(Render(c.file), "123..\n003..\n.....\n") << c.name;
    }
}

TEST(GfxPicture, DrawsAtThePaneOriginClipped) {
    Bytes file = Form("PBM ", Bmhd(3, 2, 8, 0, 0), {}, {1, 2, 3, 0, 4, 5, 6, 0});
    GfxCanvas canvas(6, 4, 4, 3, 6, 4); // a 2 x 1 pane in the bottom-right corner
    DrawPicture(canvas.pane, file.data());
    // The picture's first pixel lands on the pane's own corner, window position (4, 3). Its third
    // column and second row are cut off.
    EXPECT_EQ(canvas.PaneText(), "12\n");
    EXPECT_EQ(canvas.StrayWrites(), 0);
}

TEST(GfxPicture, PaletteIsCopiedAndShortMapsPadWithBlack) {
    Bytes cmap = {10, 20, 30, 40, 50, 60};
    Bytes file = Form("PBM ", Bmhd(3, 2, 8, 0, 0), cmap, {1, 2, 3, 0, 0, 0, 3, 0});
    ASSERT_EQ(CheckPictureFile(file.data(), file.size()), 0);
    uint8_t rgb[768];
    // A non-zero fill, so the zeros expected after the two colours can only have been written by
    // the call.
    std::memset(rgb, 0x77, sizeof rgb);
    ASSERT_EQ(ReadPicturePalette(file.data(), rgb), 0);
    EXPECT_EQ(rgb[0], 10);
    EXPECT_EQ(rgb[5], 60);
    EXPECT_EQ(rgb[6], 0);
    EXPECT_EQ(rgb[767], 0);
    Bytes noMap = Form("PBM ", Bmhd(3, 2, 8, 0, 0), {}, {1, 2, 3, 0, 0, 0, 3, 0});
    EXPECT_EQ(ReadPicturePalette(noMap.data(), rgb), -1);
}

TEST(GfxPicture, WriterRoundTripsBothKindsAndCompressions) {
    // An odd width that isn't a multiple of 8 makes both kinds pad their rows.
    const int w = 37, h = 11;
    Bytes pixels(size_t(w * h));
    uint32_t seed = 12345;
    for (size_t i = 0; i < pixels.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        // Seven equal bytes, then fourteen of noise. The period of 21 doesn't divide the width, so
        // the runs fall differently in each row and some cross a row end.
        pixels[i] = (i / 7) % 3 == 0 ? uint8_t(200) : uint8_t(seed >> 24); // runs and noise
    }
    uint8_t palette[768];
    for (int i = 0; i < 768; ++i)
        palette[i] = uint8_t(i * 7);
    for (int kind : {PICTURE_PBM, PICTURE_ILBM})
        for (int compress : {0, 1}) {
            Bytes file;
            ASSERT_EQ(BuildPictureFile(pixels.data(), w, h, palette, kind, compress, file), 0);
            ASSERT_EQ(CheckPictureFile(file.data(), file.size()), 0) << kind << compress;
            GfxCanvas canvas(w, h, 0, 0, w, h);
            DrawPicture(canvas.pane, file.data());
            // The pane fills the window and the window's rows are w bytes apart, so both buffers
            // have the same layout and compare directly.
            EXPECT_EQ(std::memcmp(GfxWindowPixels(canvas.window), pixels.data(), pixels.size()), 0)
                << kind << compress;
            uint8_t rgb[768];
            ASSERT_EQ(ReadPicturePalette(file.data(), rgb), 0);
            EXPECT_EQ(std::memcmp(rgb, palette, 768), 0);
        }
}

TEST(GfxPicture, ByteRun1PackingRoundTripsEdgeRuns) {
    // The 300 equal bytes exceed the 128 that one repeat code can carry, so they need at least
    // three codes.
    const std::vector<Bytes> inputs = {
        {}, {5}, {5, 5}, {1, 2}, {7, 7, 7}, Bytes(300, 9), {1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5},
    };
    for (const Bytes& in : inputs) {
        Bytes packed;
        PackByteRun1(in.data(), in.size(), packed);
        Bytes out;
        // A small decoder independent of the library's: codes 0 to 127 copy code + 1 bytes, -1 to
        // -127 repeat the next byte 1 - code times (0xFD is -3, so four times), and -128 does
        // nothing.
        for (size_t i = 0; i < packed.size();) {
            int8_t code = int8_t(packed[i++]);
            if (code >= 0) {
                out.insert(out.end(), packed.begin() + long(i), packed.begin() + long(i) + code + 1);
                i += size_t(code) + 1;
            } else if (code != -128) {
                out.insert(out.end(), size_t(1 - code), packed[i++]);
            }
        }
        EXPECT_EQ(out, in);
        // Worst case is all literals, one code byte per 128 bytes begun: 300 bytes may take at
        // most 303.
        EXPECT_LE(packed.size(), in.size() + in.size() / 128 + 1);
    }
}

TEST(GfxPicture, CheckRefusesCorruptFiles) {
    const Bytes good =
        Form("ILBM", Bmhd(3, 2, 2, 0, 1), {1, 2, 3}, {1, 0xA0, 0, 1, 0x60, 0, 0xFD, 0x20, 0xFF, 0});
    ASSERT_EQ(CheckPictureFile(good.data(), good.size()), 0);
    // The FORM length still names the full size, so every shorter prefix has to be refused.
    for (size_t n = 0; n < good.size(); ++n)
        EXPECT_EQ(CheckPictureFile(good.data(), n), -1) << n;
    EXPECT_EQ(CheckPictureFile(nullptr, 100), -1);
    // Bodies are sized so that the intended fault stands out: nine planes of 2 bytes over 2 rows
    // get their full 36 bytes. The short body declares 7 bytes where two padded rows need 8, and
    // the bad run ends on 0x85, a repeat code with no value after it.
    const PictureCase bad[] = {
        {"no body",
         [] {
             // Length 32 is right for this file: 4 for the type, 8 for the chunk header and 20 for
             // BMHD. Only the BODY is lacking.
             Bytes f = {'F', 'O', 'R', 'M', 0, 0, 0, 32, 'P', 'B', 'M', ' '};
             AppendChunk(f, "BMHD", Bmhd(3, 2, 8, 0, 0));
             return f;
         }()},
        {"short body", Form("PBM ", Bmhd(3, 2, 8, 0, 0), {}, {1, 2, 3, 0, 0, 0, 3})},
        {"run past body", Form("PBM ", Bmhd(3, 2, 8, 0, 1), {}, {3, 1, 2, 3, 0, 0x85})},
        {"zero width", Form("PBM ", Bmhd(0, 2, 8, 0, 0), {}, {1, 2})},
        {"nine planes", Form("ILBM", Bmhd(3, 2, 9, 0, 0), {}, Bytes(36, 0))},
        {"pbm of 4 planes", Form("PBM ", Bmhd(3, 2, 4, 0, 0), {}, Bytes(8, 0))},
        {"unknown compression", Form("PBM ", Bmhd(3, 2, 8, 0, 2), {}, Bytes(8, 0))},
        {"other form", Form("8SVX", Bmhd(3, 2, 8, 0, 0), {}, Bytes(8, 0))},
    };
    for (const PictureCase& c : bad)
        EXPECT_EQ(CheckPictureFile(c.file.data(), c.file.size()), -1) << c.name;
    Bytes lying = good;
    // Byte 7 is the low byte of the big-endian length, which rises from 74 to 240 in a file of 82
    // bytes.
    lying[7] = 0xF0; // FORM longer than the file
    EXPECT_EQ(CheckPictureFile(lying.data(), lying.size()), -1);
    Bytes oversized =
        Form("PBM ", {0x20, 0x00, 0, 1, 0, 0, 0, 0, 8, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0}, {}, {0});
    EXPECT_EQ(CheckPictureFile(oversized.data(), oversized.size()), -1); // 8192 wide
}

} // namespace
