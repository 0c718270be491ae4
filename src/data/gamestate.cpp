// Storage of the named data blocks and the run-time tables beside them. Everything is a fixed
// global array, zero at program start; nothing of the game state is allocated per battle.
#include "data/gamestate.h"
#include <cstdio>
#include <cstring>
#include "data/chunks.h"
#include "data/units.h"

// Defines the shared global tables and the routines that bring them back to a known state. Stored
// blocks are cleared by walking gChunkTable, while run-time tables are cleared by name, and
// ClearUnitTables then runs over the zeroed memory. Victory hexes have their own reset, because
// their unused state is not zero.
UnitRec gUnit[MAX_UNITS];
int16_t gTerrain[MAP_HEXES];
int16_t gRiver[MAP_HEXES];
int16_t gRoad[MAP_HEXES];
int16_t gPaved[MAP_HEXES];
int16_t gField[MAP_HEXES];
int16_t gSmoke[MAP_HEXES];
BlockRec gBlock[MAP_HEXES];
uint8_t gMine[MAP_HEXES];
int16_t gMineBuy2[2];
uint8_t gLosList[MAX_UNITS * MAX_UNITS];
int16_t gMineBuy;
uint16_t OldgAllowed;
uint16_t OldgSpent;
int16_t gCamp;
uint8_t gBeach;
LocRec gLoc[MAX_LOCS];
WayRec gWay[MAX_FORMS];
uint8_t gFormCon[MAX_FORMS];
uint8_t gWideRiver;
uint8_t gCampNum;
uint8_t gMech[2];
uint8_t gNameUsed[99 * 100];
uint16_t gLeadExp[MAX_UNITS][4];
uint16_t gUnitExp[MAX_UNITS];
int32_t gMoney;
int16_t gSpecialBattle;
EdgeRec gEdge[MAP_HEXES];
int16_t gTerId[MAP_HEXES];
char gMapName[100];
char gScenName[100];
uint8_t gScenNotes[2];
EmailRec gEmail;
LeaderRec gLeader[MAX_UNITS];
FormRec gForm[MAX_FORMS];
uint8_t gHQ[780];
ScenarioRec gScenario;
int32_t gMaxX;
int32_t gMaxY;
PriRec gPri[2][10];
int16_t gPref[100];
uint8_t gCompDeploy[2];
uint8_t gCompBuy[2];
RecChannelRec gRecChannel[REC_CHANNELS];
uint8_t gAirControl[2];
uint8_t gDragon[MAP_HEXES];
int16_t gUsrCampNum;
char gMapText[MAP_TEXT_SLOTS][MAP_TEXT_LEN];
PbemBlockRec gPbemBlock;
uint8_t gWire[MAP_HEXES];
uint8_t gMineDetect[MAP_HEXES];
int32_t gPBEMMode;
ExtraBlockRec gExtraBlock;
int32_t gMoney2[2];
int32_t gSpent;
int32_t gAllowed;

int16_t gUnitCount;
OobUnitRec gOobUnit[MAX_OOB_UNITS];
WeaponRec gWeapon[MAX_WEAPONS];
uint8_t gUnitsInHex[MAP_HEXES];
int16_t gComputerSide;
uint8_t gSideIsComputer[2];
UserCampRec gUserCamp;
uint8_t* gRecBuffer[REC_CHANNELS + 1];

const char* const gMissionNames[6] = {"Assault", "Advance", "Delay", "Defend", "East Front", "West Front"};

void FormatBattleYear(int yearByte, char* out, int outSize) {
    // The byte counts years from 1900, so 44 gives "1944", 100 gives "2000" and 105 gives "2005";
    // %.2d keeps the leading zero.
    if (yearByte > 99)
        std::snprintf(out, static_cast<size_t>(outSize), "20%.2d", yearByte - 100);
    else
        std::snprintf(out, static_cast<size_t>(outSize), "19%.2d", yearByte);
}

void ResetVictoryHexes() {
    for (int v = 0; v < MAX_VICTORY_HEXES; ++v) {
        // Zeroed memory would mean hex 0,0 owned by side 0, so an unused slot needs these explicit
        // values; owner 2 fails IsSide.
        gScenario.vhX[v] = NO_VICTORY_HEX;
        gScenario.vhY[v] = NO_VICTORY_HEX;
        gScenario.vhValue[v] = 50;
        gScenario.vhOwner[v] = 2;
    }
}

void ResetGameState() {
    // Every stored block through the block table, so that a new block cannot be forgotten.
    for (int i = 0; i < CHUNK_TABLE_SLOTS && gChunkTable[i].id != 0; ++i) {
        // The walk stops at the first id of 0, so an entry placed after such a gap would not be
        // cleared.
        const ChunkRec& chunk = gChunkTable[i];
        if (chunk.id == CHUNK_REC_DATA0 || chunk.id == CHUNK_REC_DATA1) continue; // recorder buffers
        if (chunk.address != nullptr && chunk.size > 0)
            std::memset(chunk.address, 0, static_cast<size_t>(chunk.size));
    }
    // The tables from here on are cleared by name, so a new run-time table needs its own line.
    std::memset(gOobUnit, 0, sizeof gOobUnit);
    std::memset(gWeapon, 0, sizeof gWeapon);
    std::memset(gUnitsInHex, 0, sizeof gUnitsInHex);
    gComputerSide = 0;
    std::memset(gSideIsComputer, 0, sizeof gSideIsComputer);
    std::memset(&gUserCamp, 0, sizeof gUserCamp);
    // This must come last: the empty values it sets are not all zero, and the clearing above would
    // wipe them.
    ClearUnitTables();
}

char gProgramFolder[PROGRAM_FOLDER_SIZE];
uint8_t gComReady = 0;
