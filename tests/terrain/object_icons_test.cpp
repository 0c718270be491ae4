// The map object, explosion and projectile sprites: every frame the rules name exists, holds a
// picture, and is centred on its hot spot (sprites are drawn scaled and turned about it).
#include "terrain_fixture.h"
#include <gtest/gtest.h>
#include <set>
#include <utility>

using namespace terrain_test;

namespace {

struct NamedFrames {
    const char* file;
    std::vector<std::pair<int, int>> ranges; // first, last
};

std::vector<NamedFrames> FramesTheRulesName() {
    return {
        // Craters, dragon's teeth, minefields, vehicle pits, rubble and its alternates, foxholes,
        // burning wrecks, the crippled-aircraft smoke, the immobilised marker, wrecks in water,
        // wire and the barge wreck.
        {"icon0014.shp", {{0, 24}, {26, 33}, {48, 69}, {81, 81}, {83, 83}, {90, 93}}},
        // Impacts of 13 frames from 1500, 1513, 1526, 1548, 1561 and 1574.
        {"icon0015.shp", {{0, 38}, {48, 86}}},
        // Plan markers, priority targets 1..10 (1805 + k drawn one frame on), aircraft plans, rally.
        {"icon0018.shp", {{0, 0}, {3, 3}, {6, 18}}},
        // Charge 6400 and the 30 frames of the close-in weapon burst 6415.
        {"icon0064.shp", {{0, 12}, {15, 44}}},
        // Shell, tracer and the three missiles.
        {"anim0000.shp", {{0, 2}, {5, 5}, {9, 9}}},
    };
}

} // namespace

TEST(ObjectIcons, EveryNamedFrameHoldsACentredPicture) {
    for (const NamedFrames& file : FramesTheRulesName()) {
        const std::vector<uint8_t>& shape = LoadShape(file.file);
        ASSERT_FALSE(shape.empty()) << file.file;
        for (auto [first, last] : file.ranges) {
            for (int frame = first; frame <= last; frame++) {
                ASSERT_LT(frame, ShapeFrameCount(shape.data())) << file.file;
                const int w = FrameWidth(shape, frame), h = FrameHeight(shape, frame);
                int opaque = 0;
                ForEachOpaquePixel(shape, frame, [&](int, int, int) { opaque++; });
                EXPECT_GT(opaque, 0) << file.file << " frame " << frame;
                EXPECT_EQ(ShapeFrameHotX(shape.data(), frame), w / 2) << file.file << " frame " << frame;
                EXPECT_EQ(ShapeFrameHotY(shape.data(), frame), h / 2) << file.file << " frame " << frame;
            }
        }
    }
}

TEST(ObjectIcons, SpritesFitTheirCellAtFullSize) {
    // At full size a cell is 53 x 57: markers and wrecks stay well inside it, projectiles are
    // small, and the large explosion may reach over the neighbours.
    const std::vector<uint8_t>& markers = LoadShape("icon0014.shp");
    for (int frame : {0, 20, 21, 26, 30, 48, 60, 64, 67, 83, 91})
        EXPECT_LE(FrameWidth(markers, frame), 36) << "icon0014 frame " << frame;
    const std::vector<uint8_t>& anim = LoadShape("anim0000.shp");
    for (int frame : {0, 1, 2, 5, 9}) {
        EXPECT_LE(FrameWidth(anim, frame), 12);
        EXPECT_LE(FrameHeight(anim, frame), 6);
        EXPECT_GT(FrameWidth(anim, frame), FrameHeight(anim, frame)) << "projectiles point east";
    }
}

TEST(ObjectIcons, ExplosionsBurnInTheCycledFireColours) {
    const std::vector<uint8_t>& impacts = LoadShape("icon0015.shp");
    for (int first : {13, 26, 48, 74}) {
        std::set<int> fire;
        for (int frame = first; frame < first + 4; frame++)
            ForEachOpaquePixel(impacts, frame, [&](int, int, int colour) {
                if (colour >= 244 && colour <= 249) fire.insert(colour);
            });
        EXPECT_GE(fire.size(), 3u) << "impact starting at frame " << first;
    }
}

TEST(ObjectIcons, ExplosionsGrowThenFade) {
    // A sequence's fireball grows over its first frames and thins out at its end.
    const std::vector<uint8_t>& impacts = LoadShape("icon0015.shp");
    auto opaque = [&](int frame) {
        int n = 0;
        ForEachOpaquePixel(impacts, frame, [&](int, int, int) { n++; });
        return n;
    };
    for (int first : {13, 26, 48}) {
        EXPECT_LT(opaque(first), opaque(first + 4)) << "impact " << first;
        EXPECT_GT(opaque(first + 6), opaque(first + 12)) << "impact " << first;
    }
}
