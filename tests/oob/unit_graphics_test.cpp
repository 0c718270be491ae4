// The unit-icon table and the graphics it points at: fixed rows, figure styles, crews,
// parachutes, emblem flags and ID tags, and codes that never end in 99.
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "data/iconpairs.h"
#include "oob_fixture.h"
#include "platform/files.h"
#include "platform/shapefile.h"

namespace {

// Frame sizes of a shape file (0 x 0 for empty fillers); empty when the file is missing.
std::vector<std::pair<int, int>> FrameSizes(int file) {
    char path[64], real[512];
    std::snprintf(path, sizeof path, "game data\\graphics\\icon%4.4d.shp", file);
    std::vector<std::pair<int, int>> sizes;
    if (ResolveGamePath(path, real, sizeof real) != 0) return sizes;
    FILE* fp = std::fopen(real, "rb");
    if (!fp) return sizes;
    std::vector<uint8_t> data;
    uint8_t buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0)
        data.insert(data.end(), buf, buf + n);
    std::fclose(fp);
    // The length is tested first so that the tag and the count at bytes 4 to 7 can be read. A
    // short or foreign file gives the same empty list as a missing one.
    if (data.size() < 8 || std::memcmp(data.data(), "ZKSH", 4) != 0) return sizes;
    uint32_t count;
    std::memcpy(&count, data.data() + 4, 4);
    // The offset table starts at byte 8 with four bytes a frame, so the offset of frame 2 is at
    // byte 16. The second test ends the loop where the data ends, even if the count claims more
    // frames.
    for (uint32_t i = 0; i < count && 8 + 4 * i + 4 <= data.size(); ++i) {
        uint32_t off;
        std::memcpy(&off, data.data() + 8 + 4 * i, 4);
        // Stopping here, rather than skipping the frame, keeps the index in the list equal to the
        // frame number.
        if (off + sizeof(ShapeFrameHeader) > data.size()) break;
        ShapeFrameHeader h;
        std::memcpy(&h, data.data() + off, sizeof h);
        sizes.push_back({h.width, h.height});
    }
    return sizes;
}

// A unit graphic code names a drawn frame: file (code + 1) / 100, frame (code + 1) % 100.
bool UnitGraphicDrawn(int code) {
    // Kept between calls, as the loops below ask for many frames of the same file. The separate
    // read flag stops a missing file, whose list is empty, from being looked for again.
    static std::vector<std::vector<std::pair<int, int>>> files(300);
    static std::vector<bool> read(300, false);
    // Code 6976 gives 6977, so file 69, frame 77.
    int file = (code + 1) / 100, frame = (code + 1) % 100;
    // Code -1 would come out as file 0, frame 0, so negative codes are refused on their own
    // account. The file limit guards the two vectors.
    if (code < 0 || file >= 300) return false;
    if (!read[file]) {
        files[file] = FrameSizes(file);
        read[file] = true;
    }
    // A filler frame exists in the file but is 0 x 0, so being in range is not enough.
    return frame < (int)files[file].size() && files[file][frame].first > 0 && files[file][frame].second > 0;
}

class UnitGraphics : public GeneratedGameFolder {};

TEST_F(UnitGraphics, FixedIconRowsPointAtDrawnFrames) {
    // A turret of -1 means that the icon has none, and no graphic is looked up for it.
    struct Row {
        int icon, hull, turret;
    } rows[] = {{0, 0, 1}, {1, 2, 3}, {2, 4, 5}, {3, 6, 7}, {4, 8, 6976}, {10, 19, -1}, {8383, 18897, -1}};
    for (const Row& r : rows) {
        IconPair p = GetIconPair(r.icon);
        EXPECT_EQ(p.hull, r.hull);
        EXPECT_EQ(p.turret, r.turret);
        EXPECT_TRUE(UnitGraphicDrawn(p.hull)) << r.icon;
        if (p.turret >= 0) {
            EXPECT_TRUE(UnitGraphicDrawn(p.turret)) << r.icon;
        }
    }
    // Numbers just outside the table at either end must answer -1 and not a neighbouring row.
    EXPECT_EQ(GetIconPair(-1).hull, -1);
    EXPECT_EQ(GetIconPair(kIconPairCount).hull, -1);
}

TEST_F(UnitGraphics, EveryLookInEverySchemeIsDrawnAndNoCodeEndsIn99) {
    for (int look = 0; look < kUnitLooks; ++look)
        for (int scheme = 0; scheme < kUnitSchemes; ++scheme) {
            IconPair p = GetIconPair(UnitIconNumber(look, scheme));
            EXPECT_TRUE(UnitGraphicDrawn(p.hull)) << look << " " << scheme;
            // A code such as 1099 would carry over into file 11, frame 0, instead of staying in
            // file 10.
            EXPECT_NE(p.hull % 100, 99);
            EXPECT_EQ(p.turret >= 0, UnitLookHasTurret(look));
            if (p.turret >= 0) {
                EXPECT_TRUE(UnitGraphicDrawn(p.turret)) << look << " " << scheme;
                EXPECT_NE(p.turret % 100, 99);
            }
            int file = (p.hull + 1) / 100;
            if (!UnitLookIsFigure(look)) {
                // Clear of the figure, object, impact, marker, parachute and emblem files.
                for (int reserved :
                     {10, 11, 12, 13, 14, 15, 18, 21, 28, 29, 30, 31, 55, 56, 64, 95, 96, 97, 98})
                    EXPECT_NE(file, reserved);
            }
            int picture = UnitPictureNumber(look, scheme);
            EXPECT_NE(picture, 1);
            // Both ends belong to the excluded range: 11210 and 11486 are the nearest numbers
            // allowed.
            EXPECT_TRUE(picture < 11211 || picture > 11485);
        }
}

TEST_F(UnitGraphics, FigureStylesCrewsAndParachutes) {
    struct Style {
        int base, cavalry, crew, antiTank, machineGun;
    } styles[] = {{1000, 1057, 2812, 1042, 1060},
                  {1100, 1157, 2912, 1142, 1160},
                  {1200, 1257, 3012, 1242, 1260},
                  {1300, 1357, 3112, 1342, 1360},
                  {5500, 5557, 5612, 5542, 5560}};
    for (const Style& s : styles) {
        // The codes rise by 3 as men are lost: from base 1000, 13 men give 1000, 12 give 1003 and
        // one man gives 1036.
        for (int men = 1; men <= 13; ++men)
            EXPECT_TRUE(UnitGraphicDrawn(s.base + 3 * (13 - men))) << s.base << " " << men;
        for (int k = 0; k <= 2; ++k)
            EXPECT_TRUE(UnitGraphicDrawn(s.cavalry - 3 * k)) << s.cavalry;
        // Counting starts at 1, so crew 2812 stands for the codes 2809, 2806, 2803 and 2800.
        for (int k = 1; k <= 4; ++k)
            EXPECT_TRUE(UnitGraphicDrawn(s.crew - 3 * k)) << s.crew;
        EXPECT_TRUE(UnitGraphicDrawn(s.antiTank));
        EXPECT_TRUE(UnitGraphicDrawn(s.machineGun));
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(UnitGraphicDrawn(2129 + k));
}

TEST_F(UnitGraphics, EmblemFlagsAndIdTags) {
    for (int e = 0; e <= 132; ++e) {
        // Objective flags 9500 + e (and 9600 + e - 100), ID tags 9700 + e (9800 + e - 100).
        int flagFile = e < 100 ? 95 : 96, tagFile = e < 100 ? 97 : 98;
        // The frame is e % 100 itself, without the + 1 of the unit codes: emblem 132 is frame 32
        // of files 96 and 98.
        auto flag = FrameSizes(flagFile), tag = FrameSizes(tagFile);
        // These must be fatal checks, since the frames are indexed right after them.
        ASSERT_GT((int)flag.size(), e % 100) << e;
        ASSERT_GT((int)tag.size(), e % 100) << e;
        EXPECT_GT(flag[e % 100].first, 0) << e;
        EXPECT_GT(tag[e % 100].first, 0) << e;
    }
}

// An icon, a graphic and a picture belong to one look in one scheme: no two share a number.
TEST(UnitGraphicNumbers, NoTwoLooksOrSchemesShareAnIconGraphicOrPicture) {
    std::map<int, int> icons, hulls, pictures;
    for (int look = 1; look < kUnitLooks; ++look)
        for (int scheme = 0; scheme < kUnitSchemes; ++scheme) {
            // Look 12 in scheme 3 becomes 1203, which keeps the pairs apart while there are fewer
            // than 100 schemes and is readable in a failure message.
            int key = look * 100 + scheme;
            int icon = UnitIconNumber(look, scheme), picture = UnitPictureNumber(look, scheme);
            IconPair p = GetIconPair(icon);
            // A failed emplace leaves the first entry in place, so the message names both the
            // newcomer and the earlier owner.
            EXPECT_TRUE(icons.emplace(icon, key).second) << key << " and " << icons[icon];
            EXPECT_TRUE(pictures.emplace(picture, key).second) << key << " and " << pictures[picture];
            if (UnitLookIsFigure(look)) continue; // figures share the soldier graphics
            EXPECT_TRUE(hulls.emplace(p.hull, key).second) << key << " and " << hulls[p.hull];
            if (p.turret >= 0) {
                // Turrets go into the same map as hulls, so a turret may not repeat a hull's
                // graphic either, not even that of its own look.
                EXPECT_TRUE(hulls.emplace(p.turret, key).second) << key << " and " << hulls[p.turret];
            }
        }
}

} // namespace
