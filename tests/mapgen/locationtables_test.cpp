// The location tables and presets: the fixed rows, the empty rows, the map styles, rows that the
// location rules and the nations' start rows rely on, and loading a preset into the generator.
#include "mapgen/locationpreset.h"
#include "mapfixture.h"
#include "steprecorder.h"
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using LocationTablesTest = MapTest;

using steps_test::ArgsOf;
using steps_test::Recorded;

// Literal copies of ten rows are compared with the tables value by value, so a shifted or swapped
// column shows at its index. They also pin the ranges the fields must hold: row 62 has 900 for
// fields, row 248 has -100 for rough and -50 for fields.
TEST_F(LocationTablesTest, TheFixedRowsKeepTheirValues) {
    struct Row {
        int id;
        const char* name;
        int map[9];   // U H T S MH HB G R F
        // Mud and marsh occur twice. Indices 4 to 6 are the river's marsh, mud and rough; indices
        // 7 and 10 are the separate mud and marsh fields.
        int info[11]; // road, mod, extra, river trees, marsh, mud, rough, mud, orchards, lakes, marsh
        int climate;
    };
    const Row rows[] = {
        {0, "Northern Europe", {4, 2, 3, 3, 3, 4, 50, 50, 100}, {2, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 50},
        {3, "North Africa", {0, 3, 1, 0, 1, 6, 100, 100, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {4, "Central Pacific", {0, 6, 20, 20, 3, 1, 10, 100, 0}, {3, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0}, 1},
        {15, "Finland", {1, 4, 10, 8, 2, 3, 2, 50, 10}, {0, 0, 2, 0, 5, 0, 0, 15, 0, 12, 2}, 50},
        {42, "Stalingrad", {11, 0, 0, 0, 0, 1, 0, 0, 1}, {0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 80},
        {56, "Berlin", {18, 1, 1, 0, 1, 2, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 60},
        {62, "Normandy", {4, 0, 3, 4, 0, 1, 65, 0, 900}, {1, 1, 8, 15, 20, 30, 0, 0, 10, 0, 0}, 25},
        {69, "Saudi Arabia", {1, 2, 0, 1, 2, 7, 300, 30, 3}, {0, 0, 0, 0, 4, 0, 195, 0, 0, 0, 0}, 0},
        {183, "Kalach, Russia", {1, 110, 1, 1, 2, 3, 300, 0, 13}, {0, 0, 0, 30, 0, 0, 5, 0, 0, 0, 0}, 90},
        {248, "Kalach", {1, 80, 0, 2, 3, 6, 80, -100, -50}, {0, 0, 2, 5, 5, 10, 10, 0, 0, 0, 0}, 190},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_STREQ(gLocationName[r.id], r.name);
        const LocationMapRec& m = gLocationMap[r.id];
        // The fields stand in the order of Row::map, so the index in a failure message names the
        // field: map value 4 is maxHillHeight.
        const int map[9] = {m.urbanisation, m.hills, m.trees, m.streams, m.maxHillHeight,
                            m.hillBaseSize, m.grass, m.rough, m.fields};
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(map[i], r.map[i]) << "map value " << i;
        const LocationInfoRec& n = gLocationInfo[r.id];
        const int info[11] = {n.roadCode,   n.terrainMod, n.extraTurns, n.riverTrees,
                              n.riverMarsh, n.riverMud,   n.riverRough, n.mud,
                              n.orchards,   n.lakes,      n.marsh};
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(info[i], r.info[i]) << "info value " << i;
        // The unary plus promotes the field to int, so a byte-sized one is printed as a number and
        // not as a character when the check fails. Row 248 needs 190 to fit.
        EXPECT_EQ(+n.climate, r.climate);
    }
}

// Splits the table at kFilledLocations. A row below it must have a name, 99 for both nations and
// no month or year; a row from there on must have an empty but non-null name and all-zero records.
TEST_F(LocationTablesTest, FilledRowsAreOpenToEveryBattleAndTheRestAreEmpty) {
    const LocationMapRec noMap{};
    const LocationInfoRec noInfo{};
    for (int id = 0; id < kLocationCount; ++id) {
        SCOPED_TRACE(id);
        ASSERT_NE(gLocationName[id], nullptr);
        if (id < kFilledLocations) {
            const size_t length = std::strlen(gLocationName[id]);
            EXPECT_GT(length, 0u);
            EXPECT_LE(length, 30u);
            const LocationInfoRec& n = gLocationInfo[id];
            EXPECT_EQ(+n.nationA, 99);
            EXPECT_EQ(+n.nationB, 99);
            EXPECT_EQ(+n.month, 0);
            EXPECT_EQ(+n.year, 0);
            EXPECT_LE(+n.kind, 2);
            EXPECT_GE(gLocationMap[id].hillBaseSize, 1);
        } else {
            EXPECT_STREQ(gLocationName[id], "");
            // Comparing whole records with a zeroed one covers the fields that no test names, so a
            // stray value anywhere in an unused row is caught.
            EXPECT_EQ(std::memcmp(&gLocationMap[id], &noMap, sizeof noMap), 0);
            EXPECT_EQ(std::memcmp(&gLocationInfo[id], &noInfo, sizeof noInfo), 0);
        }
    }
    EXPECT_STREQ(gLocationName[11], "Phillipines");
    // The longest name is cut to the 29 characters the battle's location name holds.
    char field[30];
    // With no zero byte left in the field, the string comparison can only end properly if
    // CopyLocationName writes the terminator itself. The expected 29 characters and that
    // terminator fill the 30 bytes exactly.
    std::memset(field, 'x', sizeof field);
    CopyLocationName(field, gLocationName[184]);
    EXPECT_STREQ(field, "Alam Halfa Ridge, North Afric");
    EXPECT_STREQ(gLocationName[250], "Shatt al-Arab");
}

// The styles occupy three blocks of five rows in the same order: plain at 126, city at 131, river
// at 136. Desert, with s = 4, is therefore 130, 135 and 140, and moving one row breaks the
// arithmetic for its style.
TEST_F(LocationTablesTest, MapStylesCitiesRiversAndIslandLandings) {
    const char* styles[5] = {"Plains", "Forest", "Mountains", "Jungle", "Desert"};
    for (int s = 0; s < 5; ++s) {
        SCOPED_TRACE(styles[s]);
        EXPECT_STREQ(gLocationName[126 + s], styles[s]);
        // Only the mountain style changes in the longer names: eight characters of "Mountains"
        // give "Mountain City". The 99 keeps the whole word, since substr stops at the end of the
        // string.
        EXPECT_EQ(std::string(gLocationName[131 + s]),
                  std::string(styles[s]).substr(0, s == 2 ? 8 : 99) + " City");
        EXPECT_EQ(std::string(gLocationName[136 + s]),
                  std::string(styles[s]).substr(0, s == 2 ? 8 : 99) + " River");
        // Six is the level from which the generator runs its town pass, so a city row must reach
        // it on a small map, where urbanisation is not raised, and a plain row must stay below it.
        EXPECT_GE(gLocationMap[131 + s].urbanisation, 6);
        EXPECT_LT(gLocationMap[126 + s].urbanisation, 6);
        EXPECT_EQ(+gLocationInfo[126 + s].kind, 0);
        EXPECT_EQ(+gLocationInfo[131 + s].kind, 0);
        EXPECT_EQ(+gLocationInfo[136 + s].kind, kLocationRiverCrossing);
        // Jungle rows must have exactly climate 1 and desert rows exactly 0. The -1 stands for no
        // exact value: those styles only have to stay clear of the codes 0 to 2.
        const int climate = s == 3 ? 1 : (s == 4 ? 0 : -1);
        for (int variant : {126, 131, 136}) {
            if (climate >= 0) {
                EXPECT_EQ(+gLocationInfo[variant + s].climate, climate);
            } else {
                EXPECT_GE(+gLocationInfo[variant + s].climate, 3);
            }
        }
    }
    EXPECT_GE(gLocationMap[127].trees, 10);
    EXPECT_GE(gLocationMap[128].hills, 5);
    for (int id = 0; id < kFilledLocations; ++id) {
        const bool island = id == 92 || id == 95 || (id >= 97 && id <= 100);
        // Comparing two truth values checks both directions: a listed island that lost its landing
        // kind fails, and so does a landing row outside the list.
        EXPECT_EQ(gLocationInfo[id].kind == kLocationBeachLanding, island) << id;
        if (island) {
            EXPECT_EQ(+gLocationInfo[id].climate, 1) << id;
        }
    }
}

// Ids grouped by the ground the location rules and the nations' start rows expect of them.
TEST_F(LocationTablesTest, RowsSuitTheRegionsTheRulesSendThemTo) {
    struct Group {
        const char* what;
        std::vector<int> ids;
        int climateLow, climateHigh;
    };
    // Both bounds are inclusive, so 0 and 0 demand exactly 0, while the eastern winters accept 50
    // to 255. Bands may overlap: a climate of 20 would suit both central Europe and the
    // Mediterranean.
    const Group groups[] = {
        {"desert",
         {3,   12,  20,  32,  33,  34,  58,  59,  69,  70,  71,  72,  75,  140, 142, 143, 145, 146, 148,
          150, 151, 153, 154, 155, 157, 159, 161, 162, 171, 174, 190, 192, 195, 196, 197, 198, 250},
         0,
         0},
        {"jungle",
         {4, 73, 76, 80, 81, 83, 85, 86, 87, 88, 89, 91, 94, 96, 101, 116, 163, 168, 200, 219, 238},
         1,
         1},
        {"savannah and tropical farmland", {11, 65, 74, 77, 78, 93}, 2, 2},
        {"winters of the east",
         {1,   8,   19,  21,  35,  36,  37,  39,  40,  43,  44,  45,  47,  48,
          49,  50,  51,  52,  53,  54,  55,  113, 120, 121, 122, 123, 124, 125,
          127, 156, 167, 170, 176, 182, 183, 186, 187, 193, 205, 220, 223, 231},
         50,
         255},
        {"the north", {7, 15, 17, 22, 23, 24, 25, 26, 84, 90, 141, 243, 244, 245, 246}, 50, 255},
        {"central and western Europe",
         {0,   9,   14,  16,  38,  57,  63,  64,  66,  68,  103, 199, 201,
          226, 227, 228, 229, 230, 233, 234, 235, 236, 237, 239, 247, 249},
         15,
         255},
        {"the Mediterranean",
         {2, 60, 61, 67, 104, 107, 118, 202, 203, 204, 207, 208, 209, 210, 217, 221, 224, 225},
         3,
         30},
    };
    for (const Group& g : groups) {
        SCOPED_TRACE(g.what);
        for (int id : g.ids) {
            EXPECT_GE(+gLocationInfo[id].climate, g.climateLow) << id << " " << gLocationName[id];
            EXPECT_LE(+gLocationInfo[id].climate, g.climateHigh) << id << " " << gLocationName[id];
        }
    }
    // The mountain rows the rules name for the Alps, the Urals, the Andes and the Hindu Kush.
    for (int id : {41, 59, 128, 144, 147, 201, 239}) {
        // This check adds to the climate groups above. Row 59 is in both lists, so it needs
        // climate 0 as well as high hills.
        EXPECT_GE(gLocationMap[id].hills, 5) << id;
        EXPECT_GE(gLocationMap[id].maxHillHeight, 6) << id;
    }
    // Woods where the rules speak of forests.
    for (int id : {23, 121, 127, 170, 227, 246})
        EXPECT_GE(gLocationMap[id].trees, 10) << id;
}

// The start row of every nation (the battle conditions begin their search there) suits it.
TEST_F(LocationTablesTest, TheNationsStartRowsSuitTheirNations) {
    // The index is the nation and the value its location id: nation 15 starts at row 5, which must
    // be jungle. The list is written out here, so a change of the start rows has to be repeated in
    // it.
    const int start[94] = {0,  12, 1,   12,  58, 10,  63,  0,   12,  70,  12, 39, 0,  0,  13,  5,
                           71, 12, 177, 18,  18, 0,   12,  116, 116, 177, 59, 0,  0,  7,  84,  107,
                           67, 16, 2,   15,  9,  51,  55,  1,   3,   18,  3,  1,  9,  65, 231, 2,
                           65, 65, 155, 18,  77, 201, 116, 18,  77,  18,  6,  65, 18, 78, 72,  145,
                           69, 15, 17,  153, 12, 78,  156, 80,  116, 2,   76, 77, 75, 75, 198, 19,
                           77, 77, 65,  65,  65, 65,  77,  1,   197, 78,  78, 1,  1,  1};
    // These lists hold nation numbers, not location ids. A nation in none of the four, such as 14,
    // has no climate expected of its start row.
    const int desert[] = {1, 3, 4, 8, 9, 10, 16, 17, 22, 26, 40, 42, 50, 62, 63, 64, 67, 68, 76, 77, 78, 88};
    const int jungle[] = {15, 23, 24, 54, 58, 71, 72, 74};
    const int tropical[] = {45, 48, 49, 52, 56, 59, 61, 69, 75, 81, 82, 83, 84, 85, 86, 89, 90};
    const int winter[] = {0,  2,  5,  6,  7,  11, 12, 13, 19, 20, 27, 28, 29, 30, 35, 36, 37, 38,
                          39, 41, 44, 46, 51, 53, 55, 57, 60, 65, 66, 70, 79, 87, 91, 92, 93};
    for (int nation : desert)
        EXPECT_EQ(+gLocationInfo[start[nation]].climate, 0) << nation;
    for (int nation : jungle)
        EXPECT_EQ(+gLocationInfo[start[nation]].climate, 1) << nation;
    for (int nation : tropical)
        EXPECT_EQ(+gLocationInfo[start[nation]].climate, 2) << nation;
    // Winter nations accept any climate from 3 up, which excludes just the three codes used for
    // desert, jungle and tropical ground.
    for (int nation : winter)
        EXPECT_GE(+gLocationInfo[start[nation]].climate, 3) << nation;
}

// Loading writes the info row and the field level into the generator's globals and returns the map
// row for the remaining values. Row 42 goes first so that row 62 has to overwrite settings already
// loaded, such as the terrain modifier 7.
TEST_F(LocationTablesTest, LoadingAPresetSetsTheGeneratorSettings) {
    const LocationMapRec& stalingrad = LoadLocationPreset(42);
    EXPECT_EQ(gTerrainMod, 7);
    EXPECT_EQ(stalingrad.urbanisation, 11);
    LoadLocationPreset(62);
    // The order differs from the info columns: the field level comes third and lakes stand before
    // orchards. Normandy's 10 for orchards is therefore at index 9.
    const int loaded[11] = {gRoadCode,   gTerrainMod, gFieldLevel, gRiverTrees,   gRiverMarsh, gRiverMud,
                            gRiverRough, gMudLevel,   gLakeLevel,  gOrchardLevel, gMarshLevel};
    const int normandy[11] = {1, 1, 900, 15, 20, 30, 0, 0, 0, 10, 0};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(loaded[i], normandy[i]) << i;
    // Ids from outside the table load row 0.
    for (int id : {-1, 350, 999, 32767, -32768}) {
        // The impossible -7 is set again for each id. Without it, the row 0 values left by the
        // previous id would let a load that writes nothing pass.
        gRoadCode = gTerrainMod = gFieldLevel = -7;
        const LocationMapRec& m = LoadLocationPreset(id);
        // Comparing addresses shows that the caller gets the table's own row 0 and not a copy of
        // it.
        EXPECT_EQ(&m, &gLocationMap[0]) << id;
        EXPECT_EQ(gRoadCode, 2);
        EXPECT_EQ(gTerrainMod, 6);
        EXPECT_EQ(gFieldLevel, 100);
    }
}

// The tables can be edited at run time, and the reset restores the built-in 80. The fixture relies
// on this to keep one test's edits from reaching the next.
TEST_F(LocationTablesTest, TheInfoTableIsWritableAndResets) {
    gLocationInfo[7].climate = 99;
    ResetLocationTables();
    EXPECT_EQ(+gLocationInfo[7].climate, 80);
}

// Row 15 is used because its values mostly differ, so two arguments that changed places would show
// in the recorded steps. At 60 by 50 hexes neither urbanisation nor trees are scaled, so the steps
// get the table's own numbers.
TEST_F(LocationTablesTest, ThePresetGoesToTheGeneratorInItsArgumentOrder) {
    steps_test::StartRecording();
    gRiverWidthPreset = 0;
    MakeClearMap(60, 50);
    gScenario.location = 15; // U 1, H 4, T 10, S 8, MH 2, HB 3, G 2, R 50
    // All four choices start away from 1, so finding 1 afterwards proves that generating for a
    // region resets them.
    gOrchardChoice = gTreeChoice = gCropChoice = gGroundChoice = 3;
    gScenario.zone = 3;
    GenerateMapForRegion(0);
    EXPECT_EQ(ArgsOf("BuildStreamNetwork"), (std::vector<int>{8}));
    EXPECT_EQ(ArgsOf("RaiseHills"), (std::vector<int>{4, 2, 3}));
    EXPECT_EQ(ArgsOf("ScatterGrassPatches"), (std::vector<int>{2}));
    EXPECT_EQ(ArgsOf("PlantWoods"), (std::vector<int>{10}));
    EXPECT_EQ(ArgsOf("PlaceRailway"), (std::vector<int>{1}));
    EXPECT_EQ(ArgsOf("ScatterLakes"), (std::vector<int>{12}));
    EXPECT_EQ(gGenRough, 50);
    EXPECT_EQ(gFieldLevel, 10);
    EXPECT_EQ(gJungle, 1);
    for (int16_t choice : {gOrchardChoice, gTreeChoice, gCropChoice, gGroundChoice})
        EXPECT_EQ(choice, 1);
    ASSERT_FALSE(Recorded().empty());
    // Inside the generator the last step is SyncBuildingHexes, so a PlaceVictoryObjectives after
    // it must come from the region call itself.
    EXPECT_EQ(Recorded().back().name, "PlaceVictoryObjectives") << "once more outside the scenario editor";
    // The scenario editor places its own objectives.
    Recorded().clear();
    gInEditor = 1;
    GenerateMapForRegion(0);
    ASSERT_FALSE(Recorded().empty());
    EXPECT_EQ(Recorded().back().name, "SyncBuildingHexes");
    // A location id from a file outside the table builds row 0.
    Recorded().clear();
    // Editor mode has to be switched off again before the preset is built on its own. Row 0 has
    // hills 2, height 3 and base size 4, which is what RaiseHills must receive for id 400.
    gInEditor = 0;
    GenerateMapFromPreset(400);
    EXPECT_EQ(ArgsOf("RaiseHills"), (std::vector<int>{2, 3, 4}));
    gGeneratorTraceHook = nullptr;
}

} // namespace
