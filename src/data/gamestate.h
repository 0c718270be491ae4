// The named data blocks: the whole game state as fixed global tables, and the small accessors
// through which other code reaches them. Accessors assert their preconditions; an index that
// comes from a file, the other player or the order-of-battle data must be checked by the code
// that takes it in (the Is...Slot tests below), never left to an assert.
#pragma once
#include <cassert>
#include <cstdint>
#include "data/records.h"

// ---- Stored blocks (ids in gChunkTable) ----
extern UnitRec gUnit[MAX_UNITS];                    // 1
extern int16_t gTerrain[MAP_HEXES];                 // 2  [x * 200 + y]
extern int16_t gRiver[MAP_HEXES];                   // 3
extern int16_t gRoad[MAP_HEXES];                    // 4
extern int16_t gPaved[MAP_HEXES];                   // 5
extern int16_t gField[MAP_HEXES];                   // 6
extern int16_t gSmoke[MAP_HEXES];                   // 7
extern BlockRec gBlock[MAP_HEXES];                  // 8  byte x * 3000 + y * 15
extern uint8_t gMine[MAP_HEXES];                    // 9
extern int16_t gMineBuy2[2];                        // 10
extern uint8_t gLosList[MAX_UNITS * MAX_UNITS];     // 11 [observer * 1000 + target]
extern int16_t gMineBuy;                            // 12
extern uint16_t OldgAllowed;                        // 13
extern uint16_t OldgSpent;                          // 14
extern int16_t gCamp;                               // 15
extern uint8_t gBeach;                              // 16
extern LocRec gLoc[MAX_LOCS];                       // 17
extern WayRec gWay[MAX_FORMS];                      // 18
extern uint8_t gFormCon[MAX_FORMS];                 // 19
extern uint8_t gWideRiver;                          // 20
extern uint8_t gCampNum;                            // 21
extern uint8_t gMech[2];                            // 22
extern uint8_t gNameUsed[99 * 100];                 // 23
extern uint16_t gLeadExp[MAX_UNITS][4];             // 24
extern uint16_t gUnitExp[MAX_UNITS];                // 25
extern int32_t gMoney;                              // 26
extern int16_t gSpecialBattle;                      // 27
extern EdgeRec gEdge[MAP_HEXES];                    // 28
extern int16_t gTerId[MAP_HEXES];                   // 29
extern char gMapName[100];                          // 30
extern char gScenName[100];                         // 31
extern uint8_t gScenNotes[2];                       // 32
extern EmailRec gEmail;                             // 33
extern LeaderRec gLeader[MAX_UNITS];                // 34
extern FormRec gForm[MAX_FORMS];                    // 35
extern uint8_t gHQ[780];                            // 36
extern ScenarioRec gScenario;                       // 37
extern int32_t gMaxX;                               // 38 map width 20..160
extern int32_t gMaxY;                               // 39 map height 20..200
extern PriRec gPri[2][10];                          // 40
extern int16_t gPref[100];                          // 41
extern uint8_t gCompDeploy[2];                      // 42
extern uint8_t gCompBuy[2];                         // 43
extern RecChannelRec gRecChannel[REC_CHANNELS];     // 48 (49, 50: the channels' bytes)
extern uint8_t gAirControl[2];                      // 51
extern uint8_t gDragon[MAP_HEXES];                  // 52
extern int16_t gUsrCampNum;                         // 53
extern char gMapText[MAP_TEXT_SLOTS][MAP_TEXT_LEN]; // 54 slot 0 not used
extern PbemBlockRec gPbemBlock;                     // 55 "PBEM BLOCK"
extern uint8_t gWire[MAP_HEXES];                    // 56
extern uint8_t gMineDetect[MAP_HEXES];              // 57
extern int32_t gPBEMMode;                           // 58
extern ExtraBlockRec gExtraBlock;                   // 59
extern int32_t gMoney2[2];                          // 60
extern int32_t gSpent;                              // 61
extern int32_t gAllowed;                            // 62

// ---- State never stored, rebuilt after a load or kept while the program runs ----
extern int16_t gUnitCount; // highest unit slot in use + 1
extern OobUnitRec gOobUnit[MAX_OOB_UNITS];
extern WeaponRec gWeapon[MAX_WEAPONS];
extern uint8_t gUnitsInHex[MAP_HEXES]; // kept by CountUnitsPerHex
extern int16_t gComputerSide;          // 0, 1, 2 none, 3 both
extern uint8_t gSideIsComputer[2];
extern UserCampRec gUserCamp;
// Run-time buffers of the recorder channels (0..3, and 4 for the link receive). The stored
// RecChannelRec.buffer is only a handle; the bytes are reached through these pointers.
extern uint8_t* gRecBuffer[REC_CHANNELS + 1];

// The number of unit slots the unit loops run over: gUnitCount, kept inside the table.
inline int UnitLoopCount() {
    return gUnitCount < 0 ? 0 : (gUnitCount > MAX_UNITS ? static_cast<int>(MAX_UNITS) : gUnitCount);
}

// ---- Slot tests for indices that come from outside ----
inline bool IsUnitSlot(int u) {
    return u >= 0 && u < MAX_UNITS;
}
inline bool IsLocSlot(int n) {
    return n >= 0 && n < MAX_LOCS;
}
inline bool IsFormSlot(int f) {
    return f >= 0 && f < MAX_FORMS;
}
inline bool IsOobUnitSlot(int t) {
    return t >= 0 && t < MAX_OOB_UNITS;
}
// Weapon slot 0 never holds a weapon: every weapon guard refuses values below 1 or above 499.
inline bool IsWeaponSlot(int w) {
    return w >= 1 && w < MAX_WEAPONS;
}
// A hex inside the 160 x 200 storage of the per-hex layers (not the same as on the map).
inline bool IsStoreHex(int x, int y) {
    return x >= 0 && x < MAP_STORE_X && y >= 0 && y < MAP_STORE_Y;
}
inline bool IsSide(int s) {
    return s == 0 || s == 1;
}

// ---- Accessors (preconditions asserted) ----
inline UnitRec& UnitAt(int u) {
    assert(IsUnitSlot(u));
    return gUnit[u];
}
inline LocRec& LocAt(int n) {
    assert(IsLocSlot(n));
    return gLoc[n];
}
inline FormRec& FormAt(int f) {
    assert(IsFormSlot(f));
    return gForm[f];
}
inline LeaderRec& LeaderAt(int u) {
    assert(IsUnitSlot(u));
    return gLeader[u];
}
inline OobUnitRec& OobUnitAt(int t) {
    assert(IsOobUnitSlot(t));
    return gOobUnit[t];
}
inline WeaponRec& WeaponAt(int w) {
    assert(IsWeaponSlot(w));
    return gWeapon[w];
}
inline OpFireRec& OpFireAt(int u) {
    assert(IsUnitSlot(u));
    return gExtraBlock.opFire[u];
}
inline FireMissionRec& FireMissionAt(int u) {
    assert(IsUnitSlot(u));
    return gExtraBlock.fireMission[u];
}
inline WayRec& WayAt(int f) {
    assert(IsFormSlot(f));
    return gWay[f];
}

// Is the unit slot in range and in use?
inline bool IsUnitInUse(int u) {
    return IsUnitSlot(u) && gUnit[u].inUse != 0;
}
// The unit's map record.
inline LocRec& UnitLoc(int u) {
    assert(IsUnitSlot(u));
    return gLoc[u];
}

inline int HexIndex(int x, int y) {
    assert(IsStoreHex(x, y));
    return x * MAP_STORE_Y + y;
}
inline BlockRec& BlockAt(int x, int y) {
    return gBlock[HexIndex(x, y)];
}
inline int16_t& TerrainAt(int x, int y) {
    return gTerrain[HexIndex(x, y)];
}
inline int16_t& RiverAt(int x, int y) {
    return gRiver[HexIndex(x, y)];
}
inline int16_t& RoadAt(int x, int y) {
    return gRoad[HexIndex(x, y)];
}
inline int16_t& PavedAt(int x, int y) {
    return gPaved[HexIndex(x, y)];
}
inline int16_t& FieldAt(int x, int y) {
    return gField[HexIndex(x, y)];
}
inline int16_t& SmokeTileAt(int x, int y) {
    return gSmoke[HexIndex(x, y)];
}
inline int16_t& TerIdAt(int x, int y) {
    return gTerId[HexIndex(x, y)];
}
inline EdgeRec& EdgeAt(int x, int y) {
    return gEdge[HexIndex(x, y)];
}
inline uint8_t& MineAt(int x, int y) {
    return gMine[HexIndex(x, y)];
}
inline uint8_t& MineDetectAt(int x, int y) {
    return gMineDetect[HexIndex(x, y)];
}
inline uint8_t& DragonAt(int x, int y) {
    return gDragon[HexIndex(x, y)];
}
inline uint8_t& WireAt(int x, int y) {
    return gWire[HexIndex(x, y)];
}
inline uint8_t& UnitsInHexAt(int x, int y) {
    return gUnitsInHex[HexIndex(x, y)];
}
inline uint8_t& LosAt(int observer, int target) {
    assert(IsUnitSlot(observer) && IsUnitSlot(target));
    return gLosList[observer * MAX_UNITS + target];
}

// The mission name table: the four missions, then "East Front" and "West Front".
extern const char* const gMissionNames[6];
// A stored year byte (year - 1900) as the screens show it: "19%.2d" below 100, "20%.2d" above.
void FormatBattleYear(int yearByte, char* out, int outSize);

// Resets every block to its state at program start (all zero), then gives the unit, location
// and leader tables their empty values (ClearUnitTables). For tests and the program reset.
void ResetGameState();
// The 21 victory hexes unused: no hex (222), value 50, owned by nobody (2).
void ResetVictoryHexes();

// The program's folder, taken at start-up, and whether the sound and video services started.
enum { PROGRAM_FOLDER_SIZE = 260 };
extern char gProgramFolder[PROGRAM_FOLDER_SIZE];
extern uint8_t gComReady;
