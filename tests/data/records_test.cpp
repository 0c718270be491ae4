// The stored layouts: record sizes, field offsets and the block table.
#include <cstddef>
#include <cstring>
#include <string>
#include "data/chunks.h"
#include "statefixture.h"

namespace {

// One row of an offset table: the label to print, the offset the compiler chose and the offset the
// stored layout demands.
struct OffsetCase {
    const char* field;
    size_t actual;
    size_t expected;
};

// Goes through all rows without stopping at a mismatch. When a field changes size, the first
// failing row points to the place and the rows after it show how far the rest has shifted.
void CheckOffsets(const OffsetCase* cases, size_t n) {
    for (size_t i = 0; i < n; ++i)
        EXPECT_EQ(cases[i].actual, cases[i].expected) << cases[i].field;
}

// Builds a row from a record and a field name. The stringized parts join into one literal, so
// OFF(UnitRec, ammo, 46) is labelled "UnitRec.ammo".
#define OFF(rec, field, at)                                                                                  \
    { #rec "." #field, offsetof(rec, field), at }

class RecordLayout : public GameStateTest {};
class ChunkState : public GameStateTest {};

} // namespace

TEST_F(RecordLayout, SizesOfEveryStoredRecord) {
    // Odd sizes such as 261 and 19 are possible only without padding at the end of the records.
    // Adding a field, or losing the packing, changes these numbers and with them the chunk sizes
    // below.
    EXPECT_EQ(sizeof(UnitRec), 261u);
    EXPECT_EQ(sizeof(LocRec), 19u);
    EXPECT_EQ(sizeof(FormRec), 60u);
    EXPECT_EQ(sizeof(ScenarioRec), 594u);
    EXPECT_EQ(sizeof(BlockRec), 15u);
    EXPECT_EQ(sizeof(EdgeRec), 13u);
    EXPECT_EQ(sizeof(LeaderRec), 40u);
    EXPECT_EQ(sizeof(EmailRec), 27u);
    EXPECT_EQ(sizeof(OpFireRec), 25u);
    EXPECT_EQ(sizeof(FireMissionRec), 961u);
    // The parts add up: fireMission starts at 25002, which is 2 + 1000 * 25 for the OpFireRec
    // entries, and 1000 FireMissionRec entries of 961 bytes bring the end to 986002.
    EXPECT_EQ(sizeof(ExtraBlockRec), 986002u);
    EXPECT_EQ(sizeof(WayRec), 500u);
    EXPECT_EQ(sizeof(PriRec), 6u);
    EXPECT_EQ(sizeof(RecChannelRec), 18u);
    EXPECT_EQ(sizeof(PbemBlockRec), 552u);
    EXPECT_EQ(USER_CAMP_BYTES, 140905); // the stored size; the record is written field by field
    EXPECT_EQ(sizeof(OobUnitRec), 101u);
    EXPECT_EQ(sizeof(WeaponRec), 36u);
}

TEST_F(RecordLayout, UnitRecOffsets) {
    // Differences between neighbouring rows give the space of a field. From weapon at 26 to
    // weaponOut at 34 there are four 2-byte slots, and from armour at 62 to era at 98 there are 36
    // bytes, nine locations by four ammunition kinds. A changed array size therefore shows up in
    // the next row.
    const OffsetCase cases[] = {
        OFF(UnitRec, unitClass, 16),
        OFF(UnitRec, iconNormal, 18),
        OFF(UnitRec, formation, 20),
        OFF(UnitRec, formPos, 22),
        OFF(UnitRec, size, 25),
        OFF(UnitRec, weapon, 26),
        OFF(UnitRec, weaponOut, 34),
        OFF(UnitRec, weaponActive, 38),
        OFF(UnitRec, weaponFired, 42),
        OFF(UnitRec, ammo, 46),
        OFF(UnitRec, armour, 62),
        OFF(UnitRec, era, 98),
        OFF(UnitRec, slope, 107),
        OFF(UnitRec, men, 116),
        OFF(UnitRec, status, 121),
        OFF(UnitRec, damage, 122),
        OFF(UnitRec, target, 124),
        OFF(UnitRec, fireRange, 127),
        OFF(UnitRec, passenger, 129),
        OFF(UnitRec, cost, 134),
        OFF(UnitRec, leader, 136),
        OFF(UnitRec, spotter, 141),
        OFF(UnitRec, picture, 146),
        OFF(UnitRec, transportPartner, 155),
        OFF(UnitRec, serviceCount, 159),
        OFF(UnitRec, oobNation, 162),
        OFF(UnitRec, oobEntry, 163),
        OFF(UnitRec, unitType, 165),
        OFF(UnitRec, weaponRef, 167),
        OFF(UnitRec, carrier, 175),
        OFF(UnitRec, inUse, 177),
        OFF(UnitRec, side, 182),
        OFF(UnitRec, reserved188, 188),
        OFF(UnitRec, crewOf, 190),
        OFF(UnitRec, fireStep, 193),
        OFF(UnitRec, moveClass, 196),
        OFF(UnitRec, hasCrew, 203),
        OFF(UnitRec, weaponOob, 204),
        OFF(UnitRec, weaponOobIndex, 208),
        OFF(UnitRec, altitude, 215),
        OFF(UnitRec, moveSound, 219),
        OFF(UnitRec, emblemNation, 224),
        OFF(UnitRec, reinforceTurn, 230),
        OFF(UnitRec, fireMovesUsed, 238),
        OFF(UnitRec, repairMark, 239),
        OFF(UnitRec, carryOverMark, 245),
        OFF(UnitRec, aiMark, 247),
        OFF(UnitRec, iconWinter, 248),
        OFF(UnitRec, iconDesert, 250),
        OFF(UnitRec, menLost, 252),
        OFF(UnitRec, artySupport, 253),
        OFF(UnitRec, reserved254, 254),
    };
    CheckOffsets(cases, sizeof cases / sizeof cases[0]);
}

TEST_F(RecordLayout, MapFormationAndLeaderOffsets) {
    // Some last fields tie the offsets to the record sizes: stackCount at 18 is the final byte of
    // the 19 in LocRec, and text at 14 is the final byte of the 15 in BlockRec. In PbemBlockRec
    // both folder fields have 256 bytes, 32 to 288 and 292 to 548.
    const OffsetCase cases[] = {
        OFF(LocRec, height, 4),
        OFF(LocRec, icon2, 8),
        OFF(LocRec, turretFacing, 12),
        OFF(LocRec, hidden, 14),
        OFF(LocRec, side, 15),
        OFF(LocRec, stackIndex, 17),
        OFF(LocRec, stackCount, 18),
        OFF(FormRec, template_, 16),
        OFF(FormRec, hqUnit, 20),
        OFF(FormRec, firstUnit, 26),
        OFF(FormRec, number, 30),
        OFF(FormRec, inUse, 35),
        OFF(FormRec, rallyX, 36),
        OFF(FormRec, purchaseMark, 48),
        OFF(FormRec, level, 50),
        OFF(FormRec, moraleModifier, 52),
        OFF(BlockRec, obstacle, 2),
        OFF(BlockRec, density, 4),
        OFF(BlockRec, mark, 6),
        OFF(BlockRec, flags, 7),
        OFF(BlockRec, treeKind, 11),
        OFF(BlockRec, smoke, 13),
        OFF(BlockRec, text, 14),
        OFF(LeaderRec, unit, 16),
        OFF(LeaderRec, rank, 19),
        OFF(LeaderRec, armCommand, 23),
        OFF(LeaderRec, promotion, 25),
        OFF(LeaderRec, kills, 27),
        OFF(LeaderRec, inUse, 29),
        OFF(EmailRec, password, 4),
        OFF(EmailRec, passwordEntered, 24),
        OFF(EmailRec, savedValid, 26),
        OFF(OpFireRec, overwatchX, 7),
        OFF(OpFireRec, radius, 11),
        OFF(OpFireRec, aaaHold, 17),
        OFF(ExtraBlockRec, opFire, 2),
        OFF(ExtraBlockRec, fireMission, 25002),
        OFF(PriRec, x, 2),
        OFF(PriRec, y, 4),
        OFF(RecChannelRec, buffer, 12),
        OFF(RecChannelRec, recording, 17),
        OFF(PbemBlockRec, tournamentGame, 20),
        OFF(PbemBlockRec, folderP1, 32),
        OFF(PbemBlockRec, failsP1, 288),
        OFF(PbemBlockRec, folderP2, 292),
        OFF(PbemBlockRec, failsP2, 548),
    };
    CheckOffsets(cases, sizeof cases / sizeof cases[0]);
    EXPECT_EQ(offsetof(FireMissionRec, slot[1]) + offsetof(FireMissionSlot, kind), 24u); // 4 + 20 t
}

TEST_F(RecordLayout, ScenarioRecOffsets) {
    // vhX, vhY, vhValue and vhOwner start 21 bytes apart, at 17, 38, 59 and 80, and end at 101
    // where mapEdge begins. They are parallel arrays of 21 one-byte entries, so one index picks
    // the same objective in all four.
    const OffsetCase cases[] = {
        OFF(ScenarioRec, location, 2),
        OFF(ScenarioRec, year, 5),
        OFF(ScenarioRec, phase, 8),
        OFF(ScenarioRec, nation, 9),
        OFF(ScenarioRec, mission, 13),
        OFF(ScenarioRec, turn, 16),
        OFF(ScenarioRec, vhX, 17),
        OFF(ScenarioRec, vhY, 38),
        OFF(ScenarioRec, vhValue, 59),
        OFF(ScenarioRec, vhOwner, 80),
        OFF(ScenarioRec, mapEdge, 101),
        OFF(ScenarioRec, visibility, 103),
        OFF(ScenarioRec, p2PasswordMark, 105),
        OFF(ScenarioRec, results, 109),
        OFF(ScenarioRec, locationName, 137),
        OFF(ScenarioRec, recorderSettings, 247),
        OFF(ScenarioRec, campSettings, 253),
        OFF(ScenarioRec, campNation, 267),
        OFF(ScenarioRec, menLost, 275),
        OFF(ScenarioRec, lossesTotal, 279),
        OFF(ScenarioRec, menLostBattle, 359),
        OFF(ScenarioRec, lossesBattle, 367),
        OFF(ScenarioRec, recordedSide, 447),
        OFF(ScenarioRec, locationPreset, 449),
        OFF(ScenarioRec, score, 451),
        OFF(ScenarioRec, pbemFileMark, 459),
        OFF(ScenarioRec, userCampNumber, 464),
        OFF(ScenarioRec, specialKind, 466),
        OFF(ScenarioRec, userCampValues, 467),
        OFF(ScenarioRec, isScenario, 471),
        OFF(ScenarioRec, beachBattle, 473),
        OFF(ScenarioRec, difficulty, 475),
        OFF(ScenarioRec, artilleryOverload, 476),
        OFF(ScenarioRec, timedObjValue, 484),
        OFF(ScenarioRec, timedObjPoints, 485),
        OFF(ScenarioRec, reserved493, 493),
    };
    CheckOffsets(cases, sizeof cases / sizeof cases[0]);
}

TEST_F(ChunkState, EveryIdNameAndSize) {
    struct Entry {
        int id;
        const char* name;
        int size;
    };
    // The rows stand in table order, and the ids skip from 43 to 48. Sizes are totals in bytes:
    // gUnit is 1000 records of 261, gLoc is 32000 records of 19. Ids 49 and 50 start at -2,
    // because PrepareRecorderChunks supplies their address and size later.
    const Entry expected[] = {
        {1, "gUnit", 261000},
        {2, "gTerrain", 64000},
        {3, "gRiver", 64000},
        {4, "gRoad", 64000},
        {5, "gPaved", 64000},
        {6, "gField", 64000},
        {7, "gSmoke", 64000},
        {8, "gBlock", 480000},
        {9, "gMine", 32000},
        {10, "gMineBuy2", 4},
        {11, "gLosList", 1000000},
        {12, "gMineBuy", 2},
        {13, "OldgAllowed", 2},
        {14, "OldgSpent", 2},
        {15, "gCamp", 2},
        {16, "gBeach", 1},
        {17, "gLoc", 608000},
        {18, "gWay", 200000},
        {19, "gFormCon", 400},
        {20, "gWideRiver", 1},
        {21, "gCampNum", 1},
        {22, "gMech", 2},
        {23, "gNameUsed", 9900},
        {24, "gLeadExp", 8000},
        {25, "gUnitExp", 2000},
        {26, "gMoney", 4},
        {27, "gSpecialBattle", 2},
        {28, "gEdge", 416000},
        {29, "gTerId", 64000},
        {30, "gMapName", 100},
        {31, "gScenName", 100},
        {32, "gScenNotes", 2},
        {33, "gEmail", 27},
        {34, "gLeader", 40000},
        {35, "gForm", 24000},
        {36, "gHQ", 780},
        {37, "gScenario", 594},
        {38, "gMaxX", 4},
        {39, "gMaxY", 4},
        {40, "gPri", 120},
        {41, "gPref", 200},
        {42, "gCompDeploy", 2},
        {43, "gCompBuy", 2},
        {48, "gRecChannel", 72},
        {49, "NULL", -2},
        {50, "NULL-2", -2},
        {51, "gAirControl", 2},
        {52, "gDragon", 32000},
        {53, "gUsrCampNum", 2},
        {54, "gMapText", 6400},
        {55, "PBEM BLOCK", 552},
        {56, "gWire", 32000},
        {57, "gMineDetect", 32000},
        {58, "gPBEMMode", 4},
        {59, "gExtraBlock", 986002},
        {60, "gMoney2", 8},
        {61, "gSpent", 4},
        {62, "gAllowed", 4},
    };
    // This must stop the test when the counts differ, because the loop below uses the length of
    // the expected list to index gChunkTable.
    ASSERT_EQ(sizeof expected / sizeof expected[0], static_cast<size_t>(CHUNK_TABLE_ENTRIES));
    for (size_t i = 0; i < sizeof expected / sizeof expected[0]; ++i) {
        const ChunkRec& c = gChunkTable[i];
        EXPECT_EQ(c.id, expected[i].id) << i;
        // The names in the table end in a newline, which is added here to keep the list above
        // readable.
        EXPECT_EQ(std::string(c.name), std::string(expected[i].name) + "\n") << expected[i].id;
        EXPECT_EQ(c.size, expected[i].size) << expected[i].id;
        // The two recorder entries have no fixed storage, so an address is demanded just for
        // positive sizes.
        if (expected[i].size > 0) {
            EXPECT_NE(c.address, nullptr) << expected[i].id;
        }
    }
    // One more entry follows the counted ones, with id 0 as an end mark. FindChunk(0) still
    // answers -1, so the mark does not pass for a chunk.
    EXPECT_EQ(gChunkTable[CHUNK_TABLE_ENTRIES].id, 0);
    EXPECT_EQ(gChunkTable[FindChunk(1)].address, static_cast<void*>(gUnit));
    EXPECT_EQ(gChunkTable[FindChunk(59)].address, static_cast<void*>(&gExtraBlock));
}

TEST_F(ChunkState, FindChunk) {
    EXPECT_EQ(FindChunk(0), -1);
    EXPECT_EQ(FindChunk(-5), -1);
    // 44 lies in the gap between 43 and 48, and 63 lies after the last id; neither may match a
    // neighbour.
    EXPECT_EQ(FindChunk(44), -1);
    EXPECT_EQ(FindChunk(63), -1);
    EXPECT_EQ(FindChunk(62), CHUNK_TABLE_ENTRIES - 1);
    EXPECT_EQ(FindChunk(1), 0);
    // An index is not id - 1 throughout: ids 1 to 43 take indices 0 to 42, so 48 follows directly
    // at 43. Code has to go through FindChunk to get from an id to its entry.
    EXPECT_EQ(FindChunk(48), 43);
}

TEST_F(ChunkState, ChunkIdLists) {
    // The list must start zeroed, since 0 marks a free entry; leftover values would be taken for
    // ids.
    int32_t list[CHUNK_LIST_LEN] = {};
    EXPECT_EQ(FindChunkId(7, list), 0);
    EXPECT_EQ(FindChunkId(0, list), 0); // 0 marks free entries, never an id
    EXPECT_EQ(AddChunkId(7, list), 1);
    EXPECT_EQ(list[0], 7);
    EXPECT_EQ(AddChunkId(7, list), 1); // already present: unchanged
    EXPECT_EQ(list[1], 0);
    EXPECT_EQ(FindChunkId(7, list), 1);
    // Fills all entries with other ids, leaving no zero. A new id is then refused with 0, while an
    // id that is already in the last entry still answers 1.
    for (int i = 0; i < CHUNK_LIST_LEN; ++i)
        list[i] = 100 + i;
    EXPECT_EQ(AddChunkId(5, list), 0); // full
    EXPECT_EQ(AddChunkId(100 + CHUNK_LIST_LEN - 1, list), 1);
}

TEST_F(ChunkState, RecorderChunksStoreOnlyOpenChannelsWithBytes) {
    // Static, so that the addresses placed in the global buffer and chunk tables stay valid after
    // the test body ends.
    static uint8_t bytes0[16], bytes1[16];
    PrepareRecorderChunks();
    EXPECT_EQ(gChunkTable[FindChunk(49)].size, CHUNK_SIZE_NONE);
    EXPECT_EQ(gChunkTable[FindChunk(50)].size, CHUNK_SIZE_NONE);

    gRecBuffer[0] = bytes0;
    // The second value is the write position. It becomes the chunk size, so 10 bytes are stored
    // and not the 16 that the buffer holds.
    gRecChannel[0] = {16, 10, 0, 1, 1, 0}; // open, not recording: still stored
    gRecBuffer[1] = bytes1;
    gRecChannel[1] = {16, 0, 0, 1, 1, 1}; // open but empty
    PrepareRecorderChunks();
    EXPECT_EQ(gChunkTable[FindChunk(49)].address, static_cast<void*>(bytes0));
    EXPECT_EQ(gChunkTable[FindChunk(49)].size, 10);
    EXPECT_EQ(gChunkTable[FindChunk(50)].size, CHUNK_SIZE_NONE);

    // The channel still claims 10 written bytes. Without the reset to 0 a chunk with a size but no
    // buffer behind it could be stored.
    gRecBuffer[0] = nullptr; // no buffer: write position becomes 0
    PrepareRecorderChunks();
    EXPECT_EQ(+gRecChannel[0].write, 0);
    EXPECT_EQ(gChunkTable[FindChunk(49)].size, CHUNK_SIZE_NONE);
    // Both channels are global, so they are closed again here before other tests use them.
    gRecBuffer[1] = nullptr;
    gRecChannel[0] = {};
    gRecChannel[1] = {};
}

TEST_F(ChunkState, OlderPurchaseTotals) {
    // An old total of 0 means there is nothing to carry over, so the 900 already in gAllowed must
    // survive the call.
    gAllowed = 900;
    OldgAllowed = 0;
    ApplyOldPurchaseTotals(13);
    EXPECT_EQ(gAllowed, 900);
    // 65000 is above 32767, the largest signed 16-bit value. Carried over with its sign it would
    // arrive as 65000 - 65536 = -536.
    OldgAllowed = 65000;
    ApplyOldPurchaseTotals(13);
    EXPECT_EQ(gAllowed, 65000); // zero-extended
    // The old field is emptied once its value has moved, so a repeated call finds 0 and leaves
    // gAllowed alone.
    EXPECT_EQ(OldgAllowed, 0);
    OldgSpent = 12;
    // The argument is the chunk id that was read: 13 moves OldgAllowed to gAllowed, 14 moves
    // OldgSpent to gSpent.
    ApplyOldPurchaseTotals(14);
    EXPECT_EQ(gSpent, 12);
    EXPECT_EQ(OldgSpent, 0);
}

TEST_F(ChunkState, ExperiencePoolsHoldSlot999) {
    // 999 is the last slot of both pools. The chunk sizes have to cover it: 2000 bytes are 1000
    // words, and 8000 bytes are 1000 rows of four words.
    gUnitExp[999] = 7;
    gLeadExp[999][3] = 9;
    const ChunkRec& unitExp = gChunkTable[FindChunk(25)];
    const ChunkRec& leadExp = gChunkTable[FindChunk(24)];
    EXPECT_EQ(static_cast<const uint16_t*>(unitExp.address)[999], 7);
    // Read through the chunk address as a flat array, row 999 column 3 is word 999 * 4 + 3 = 3999,
    // the last of 4000.
    EXPECT_EQ(static_cast<const uint16_t*>(leadExp.address)[999 * 4 + 3], 9);
}

TEST_F(ChunkState, ResetLeavesLocationsOffTheMap) {
    // Samples the first and last slots and both sides of 1000, where the slots matching gUnit
    // entries end, so a reset that covers just the units would fail.
    for (int n : {0, 999, 1000, 4221, 31999}) {
        EXPECT_EQ(+gLoc[n].x, -1);
        EXPECT_EQ(+gLoc[n].y, -1);
        EXPECT_EQ(+gLoc[n].icon, -1);
    }
}

TEST_F(ChunkState, BattleHeaderTexts) {
    // Room for four digits and the terminating zero.
    char text[8];
    // The stored year counts from 1900: 125 gives 2025 and 46 gives 1946.
    FormatBattleYear(125, text, sizeof text);
    EXPECT_STREQ(text, "2025");
    FormatBattleYear(100, text, sizeof text);
    EXPECT_STREQ(text, "2000");
    FormatBattleYear(46, text, sizeof text);
    EXPECT_STREQ(text, "1946");
    EXPECT_STREQ(gMissionNames[MISSION_DEFEND], "Defend");
    EXPECT_STREQ(gMissionNames[5], "West Front");
    // 253 does not fit in a signed byte and becomes 253 - 256 = -3. The field must stay signed, or
    // it would read back as 253.
    gScenario.difficulty = static_cast<int8_t>(253);
    EXPECT_EQ(+gScenario.difficulty, -3);
}
