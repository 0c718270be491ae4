// The records of the game state. Every record that lives in a named data block is stored in
// game files byte for byte as it lies in memory, so these layouts are file formats: packed,
// little-endian, never reordered, padded or widened. A 32-bit field that once held a pointer
// holds a handle or 0.
#pragma once
#include <cstdint>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the stored records are little-endian");

// Table sizes.
inline constexpr int MAX_UNITS = 1000;
inline constexpr int MAX_UNITS_PER_SIDE = 500;
inline constexpr int MAX_LOCS = 32000;
inline constexpr int MAX_FORMS = 400;
inline constexpr int MAX_FORMS_PER_SIDE = 200;
inline constexpr int MAP_STORE_X = 160; // per-hex layers are indexed [x * 200 + y] whatever the map size
inline constexpr int MAP_STORE_Y = 200;
inline constexpr int MAP_HEXES = MAP_STORE_X * MAP_STORE_Y;
inline constexpr int MAX_OOB_UNITS = 300;
inline constexpr int MAX_WEAPONS = 500;
inline constexpr int MAX_VICTORY_HEXES = 21;
inline constexpr int MAP_TEXT_SLOTS = 100;
inline constexpr int MAP_TEXT_LEN = 64;
inline constexpr int REC_CHANNELS = 4;

// Unit status codes (UnitRec.status). Below UNIT_ABANDONED a unit is alive and manned.
enum : uint8_t {
    UNIT_READY = 0,
    UNIT_PINNED = 1,
    UNIT_RETREATING = 2,
    UNIT_ROUTED = 3,
    UNIT_ABANDONED = 4,
    UNIT_DESTROYED = 5,
    UNIT_BURNING = 6,
};

// Order codes held in UnitRec.target (1000 and above; 0..999 is a target unit, -1 none).
enum : int16_t {
    ORDER_NONE = -1,
    ORDER_BOMBARD = 1001,
    ORDER_SMOKE = 1002,
    ORDER_DIRECT_SMOKE = 1003,
    ORDER_AREA_FIRE = 1004,
    ORDER_CLUSTER = 1006,
};

// Mission codes (ScenarioRec.mission).
enum : uint8_t {
    MISSION_ASSAULT = 0,
    MISSION_ADVANCE = 1,
    MISSION_DELAY = 2,
    MISSION_DEFEND = 3,
};

// Ammunition kinds: the second index of UnitRec.ammo and UnitRec.armour, the index of WeaponRec.pen.
enum : int { AMMO_HE = 0, AMMO_AP = 1, AMMO_SABOT = 2, AMMO_HEAT = 3 };

// Hit locations: the first index of UnitRec.armour and UnitRec.era.
enum : int {
    LOC_FRONT_HULL = 0,
    LOC_SIDE_HULL = 1,
    LOC_SIDE_HULL2 = 2,
    LOC_REAR_HULL = 3,
    LOC_FRONT_TURRET = 4,
    LOC_SIDE_TURRET = 5,
    LOC_SIDE_TURRET2 = 6,
    LOC_REAR_TURRET = 7,
    LOC_TOP = 8,
};

// gLoc slot ranges: each unit u owns further marker slots at fixed offsets from its number.
inline constexpr int LOC_WRECK_BASE = 1000;  // wreck or immobilised marker of unit u at 1000 + u
inline constexpr int LOC_FLAG_BASE = 2000;   // objective flags 2000..2020
inline constexpr int LOC_DRAGON_BASE = 2021; // dragon's teeth objects 2021..2220
inline constexpr int LOC_DRAGON_LAST = 2220;
inline constexpr int LOC_DUGIN_BASE = 2221;    // dig-in marker of unit u at 2221 + u
inline constexpr int LOC_PLAN_BASE = 3221;     // plan marker of unit u at 3221 + u
inline constexpr int LOC_TAG_BASE = 4221;      // ID tag of unit u at 4221 + u
inline constexpr int LOC_OBSTACLE_BASE = 5221; // minefields and barbed wire 5221..6220
inline constexpr int LOC_OBSTACLE_LAST = 6220;
inline constexpr int LOC_CRATER_BASE = 6221; // craters and rubble 6221..31999
inline constexpr int LOC_LAST = 31999;

// Flag bits of BlockRec.flags.
enum : uint32_t {
    HEX_FIELD = 0x1,
    HEX_SLOPE = 0x2,
    HEX_TREES = 0x4,
    HEX_STREAM = 0x8,
    HEX_BUILDING = 0x10,
    HEX_WOOD_BUILDING = 0x20,
    HEX_SECONDARY_ROAD = 0x40,
    HEX_PAVED_ROAD = 0x80,
    HEX_WOOD_BRIDGE = 0x100,
    HEX_STONE_BRIDGE = 0x200,
    HEX_SWAMP = 0x400,
    HEX_WATER = 0x800,
    HEX_ROUGH = 0x1000,
    HEX_HOLE = 0x2000,
    HEX_WAKE_MARK = 0x4000,
    HEX_DUST_MARK = 0x8000,
    HEX_MUD = 0x10000,
    HEX_HEDGEROW = 0x20000,
    HEX_SNOWDRIFTS = 0x40000,
    HEX_SOFT_SAND = 0x80000,
    HEX_TRENCH = 0x100000,
    HEX_VOLCANIC_SAND = 0x200000,
    HEX_CLEAR = 0x400000,
    HEX_TALL_GRASS = 0x800000,
    HEX_OVERVIEW_TINT = 0x2000000,
    HEX_PAVED_GROUND = 0x1000000,
    HEX_GRASS = 0x4000000,
    HEX_RAILWAY = 0x8000000,
    HEX_TRAMLINES = 0x10000000,
    HEX_IMPASSABLE = 0x40000000,
};

// Smoke levels of BlockRec.smoke above the 0..100 smoke range.
enum : uint8_t { SMOKE_BURNING = 101, SMOKE_BURNING_WRECK = 102 };

#pragma pack(push, 1)

// One unit (block 1, 1000 of them by slot).
struct UnitRec {
    char name[16];
    uint8_t unitClass;
    uint8_t reserved17;
    int16_t iconNormal;
    int16_t formation;
    uint8_t formPos;
    uint8_t shotsAtTarget;
    uint8_t retreatDir;
    uint8_t size;
    int16_t weapon[4];
    uint8_t weaponOut[4];
    uint8_t weaponActive[4];
    uint8_t weaponFired[4];
    uint8_t ammo[4][4];
    uint8_t armour[9][4];
    uint8_t era[9];
    uint8_t slope[6];
    uint8_t reserved113[3];
    uint8_t men;
    uint8_t speed;
    uint8_t suppression;
    uint8_t experience;
    uint8_t morale;
    uint8_t status;
    uint16_t damage;
    int16_t target;
    uint8_t reserved126;
    uint8_t fireRange;
    uint8_t vision;
    int16_t passenger;
    uint8_t movesUsed;
    uint8_t radio;
    uint8_t fireControl;
    uint16_t cost;
    int16_t leader;
    uint8_t targetX;
    uint8_t targetY;
    uint8_t missionState;
    int16_t spotter;
    uint8_t chqLink;
    uint8_t smokeAmmo;
    uint8_t boat;
    uint16_t picture;
    int16_t hullAngle;
    int16_t turretAngle;
    uint8_t hexesMoved;
    uint8_t bargeLink;
    uint8_t bombardCount;
    int16_t transportPartner;
    uint8_t halted;
    uint8_t hexesMovedLast;
    uint16_t serviceCount;
    uint8_t edited;
    uint8_t oobNation;
    uint16_t oobEntry;
    int16_t unitType;
    int16_t weaponRef[4];
    int16_t carrier;
    uint8_t inUse;
    uint8_t dugIn;
    uint8_t reserved179;
    uint8_t offMapNow;
    uint8_t isCore;
    uint8_t side;
    uint8_t rateOfFire;
    uint8_t stabiliser;
    uint8_t rangeFinder;
    uint8_t ew;
    uint8_t carryCapacity;
    uint8_t reserved188;
    uint8_t carryCost;
    int16_t crewOf;
    uint8_t waterSpeed;
    uint8_t fireStep;
    uint8_t firedThisTurn;
    uint8_t survivability;
    uint8_t moveClass;
    uint8_t isAir;
    uint8_t isApc;
    uint8_t isOffMapKind;
    uint8_t canIndirect;
    uint8_t airState;
    uint8_t isVehicle;
    uint8_t hasCrew;
    uint8_t weaponOob[4];
    uint8_t weaponOobIndex[4];
    uint8_t smokeDischargers;
    uint8_t airInDir;
    uint8_t airOutDir;
    int16_t altitude;
    uint8_t reserved217[2];
    uint8_t moveSound;
    uint8_t weaponSound[4];
    uint8_t emblemNation;
    uint8_t auxMark;
    uint8_t retreatMark;
    uint8_t plannedFireMark;
    uint8_t aiCounterA; // the computer's goal column, 0 none
    uint8_t aiCounterB; // the computer's goal row
    uint8_t reinforceTurn;
    uint8_t reinforceChance;
    uint8_t reinforceX;
    uint8_t reinforceY;
    uint8_t reserved234;
    uint8_t justUnloaded;
    uint8_t pickListMark;
    uint8_t reserved237;
    uint8_t fireMovesUsed;
    int16_t repairMark;
    int16_t savedIcon;
    int16_t savedIcon2;
    uint8_t carryOverMark;
    uint8_t holdReaction;
    uint8_t aiMark; // the turn until which the computer's goal holds
    int16_t iconWinter;
    int16_t iconDesert;
    uint8_t menLost;
    uint8_t artySupport;
    uint8_t reserved254[7];
};
static_assert(sizeof(UnitRec) == 261);

// A map position of a unit or map object (block 17, 32000 slots).
struct LocRec {
    int16_t x;
    int16_t y;
    int16_t height;
    int16_t icon;
    int16_t icon2;
    int16_t facing;
    int16_t turretFacing;
    uint8_t hidden;
    int16_t side;
    uint8_t stackIndex;
    uint8_t stackCount;
};
static_assert(sizeof(LocRec) == 19);

// A formation (block 35, 400 slots).
struct FormRec {
    char name[16];
    int16_t template_; // `template` is a C++ keyword
    int16_t higherHq;
    int16_t hqUnit;
    int16_t chqLink;
    int16_t deployMark;
    int16_t firstUnit;
    int16_t side;
    int16_t number;
    uint8_t campMode;
    uint8_t reactionTurn;
    uint8_t reserved34;
    uint8_t inUse;
    uint8_t rallyX;
    uint8_t rallyY;
    uint8_t reserved38[10]; // the byte at 40 is cleared with the record
    int16_t purchaseMark;
    uint8_t level;
    int8_t expModifier;
    int8_t moraleModifier;
    uint8_t reserved53[7];
};
static_assert(sizeof(FormRec) == 60);

// The battle header (block 37).
struct ScenarioRec {
    uint8_t pbemResult;
    uint8_t zone;
    uint16_t location;
    uint8_t month;
    uint8_t year; // year - 1900
    uint8_t climate;
    uint8_t campStarted;
    uint8_t phase;
    uint8_t nation[2];
    uint8_t reserved11[2];
    uint8_t mission[2];
    uint8_t length;
    uint8_t turn;
    uint8_t vhX[MAX_VICTORY_HEXES]; // 222 = no hex
    uint8_t vhY[MAX_VICTORY_HEXES];
    uint8_t vhValue[MAX_VICTORY_HEXES];
    uint8_t vhOwner[MAX_VICTORY_HEXES];
    uint8_t mapEdge[2];
    uint8_t visibility;
    uint8_t wind;
    uint16_t p2PasswordMark[2];
    int16_t results[14];
    char locationName[30];
    uint8_t reserved167[80];
    int16_t recorderSettings[3];
    int16_t campSettings[7];
    int16_t campNation[4]; // low bytes of words 0 and 1 are the first and second campaign nation
    int16_t menLost[2];
    int32_t lossesTotal[2][10];
    int32_t menLostBattle[2];
    int32_t lossesBattle[2][10];
    int16_t recordedSide;
    int16_t locationPreset;
    int32_t score[2];
    uint8_t pbemFileMark;
    uint8_t reserved460[4];
    int16_t userCampNumber;
    uint8_t specialKind;
    int16_t userCampValues[2];
    uint8_t isScenario;
    uint8_t reserved472;
    int16_t beachBattle;
    int8_t difficulty; // -3..+3 (253..255 read unsigned)
    int32_t artilleryOverload[2];
    uint8_t timedObjValue;
    int32_t timedObjPoints[2];
    uint8_t reserved493[101];
};
static_assert(sizeof(ScenarioRec) == 594);

enum : uint8_t { NO_VICTORY_HEX = 222 };

// The hex record of the map (block 8, 15 bytes per hex at byte x * 3000 + y * 15).
struct BlockRec {
    int16_t height;
    int16_t obstacle;
    int16_t density;
    uint8_t mark;
    uint32_t flags;
    int16_t treeKind;
    uint8_t smoke;
    uint8_t text;
};
static_assert(sizeof(BlockRec) == 15);

// Terrain edge overlays of one hex (block 28, 13 bytes per hex at byte x * 2600 + y * 13).
struct EdgeRec {
    uint8_t count;
    int16_t tile[6];
};
static_assert(sizeof(EdgeRec) == 13);

// A leader (block 34, record u normally belongs to unit u).
struct LeaderRec {
    char name[16];
    int16_t unit;
    uint8_t nationRow;
    uint8_t rank;
    uint8_t rally;
    uint8_t infCommand;
    uint8_t artCommand;
    uint8_t armCommand;
    uint8_t reserved24;
    uint8_t promotion;
    uint8_t rallyUsed;
    int16_t kills;
    uint8_t inUse;
    uint8_t reserved30[10];
};
static_assert(sizeof(LeaderRec) == 40);

// PBEM set-up: saved control settings and the two side passwords (block 33).
struct EmailRec {
    int16_t savedComputerSide;
    uint8_t savedSideIsComputer[2];
    char password[2][10]; // byte 0 non-zero = set (a salted hash, never the clear text)
    uint8_t passwordEntered[2];
    uint8_t savedValid;
};
static_assert(sizeof(EmailRec) == 27);

// The opportunity-fire filter of one unit (inside block 59).
struct OpFireRec {
    uint8_t active;
    uint8_t armourMin;
    uint8_t armourMax;
    uint8_t afvRange;
    uint8_t infRange;
    uint8_t softRange;
    uint8_t atgRange;
    int16_t overwatchX;
    int16_t overwatchY;
    int16_t radius;
    uint8_t circleAfv;
    uint8_t circleInf;
    uint8_t circleSoft;
    uint8_t circleAtg;
    uint8_t aaaHold;
    uint8_t spare[7];
};
static_assert(sizeof(OpFireRec) == 25);

// One turn of a unit's programmed fire.
struct FireMissionSlot {
    uint8_t turn;
    uint8_t x;
    uint8_t y;
    uint8_t kind; // 0 none, 1 bombardment, 2 smoke, 3 cluster
    uint8_t reserved[16];
};
static_assert(sizeof(FireMissionSlot) == 20);

// The programmed artillery fire of one unit (inside block 59).
struct FireMissionRec {
    uint8_t active;
    FireMissionSlot slot[48];
};
static_assert(sizeof(FireMissionRec) == 961);

// Block 59: a flag word, then per unit slot the op-fire filter and the programmed fire.
struct ExtraBlockRec {
    int16_t flag;
    OpFireRec opFire[MAX_UNITS];
    FireMissionRec fireMission[MAX_UNITS];
};
static_assert(sizeof(ExtraBlockRec) == 986002);

// One way point.
struct WayPoint {
    int16_t x;
    int16_t y;
};
static_assert(sizeof(WayPoint) == 4);

// The way-point list of one formation (block 18); its last pair is WAY_LAST_PAIR.
enum { WAY_LAST_PAIR = 124 };
struct WayRec {
    WayPoint point[125]; // (-1, -1) = none
};
static_assert(sizeof(WayRec) == 500);

// One pre-registered artillery target hex (block 40, 10 per side).
struct PriRec {
    uint8_t used;
    uint8_t shown;
    int16_t x;
    int16_t y;
};
static_assert(sizeof(PriRec) == 6);

// One event recorder channel (block 48, four of them).
struct RecChannelRec {
    int32_t size;
    int32_t write;
    int32_t read;
    uint32_t buffer; // handle of the arena block, 0 none; meaningless in a file
    uint8_t open;
    uint8_t recording;
};
static_assert(sizeof(RecChannelRec) == 18);

// The PBEM security record as stored (block 55, "PBEM BLOCK").
struct PbemBlockRec {
    int32_t loads[2]; // player 1, player 2
    int32_t quitsP2;
    int32_t quitsP1;
    int32_t slot;
    int32_t tournamentGame;
    int32_t oobChecksum[2];
    char folderP1[256];
    int32_t failsP1;
    char folderP2[256];
    int32_t failsP2;
};
static_assert(sizeof(PbemBlockRec) == 552);

// A unit type in play (memory only).
struct OobUnitRec {
    int32_t key; // nation * 1000 + unit entry
    char name[16];
    uint8_t unitClass;
    int16_t icon;
    uint8_t size;
    uint8_t men;
    uint8_t weapon[4];
    uint8_t rounds[4][2];
    uint8_t speed;
    uint8_t armour[14];
    uint8_t era[7];
    uint8_t slope[6];
    uint8_t radioChance;
    uint8_t startYear;
    uint8_t endYear;
    int16_t cost;
    uint8_t spareA;
    int16_t picture;
    uint8_t vision;
    uint8_t fireControl;
    uint8_t sabotRounds;
    uint8_t heatRounds;
    uint8_t rateOfFire;
    uint8_t stabiliser;
    uint8_t rangeFinder;
    uint8_t ew;
    uint8_t carryCapacity;
    uint8_t survivability;
    uint8_t carryCost;
    uint8_t waterSpeed;
    uint8_t moveClass;
    uint8_t smokeDischargers;
    uint8_t inUse;
    uint8_t startMonth;
    uint8_t endMonth;
    uint8_t moveSound;
    uint8_t weaponSound[4];
    uint8_t spareB; // the entry's nation code
    uint8_t spareC;
    int16_t iconWinter;
    int16_t iconDesert;
};
static_assert(sizeof(OobUnitRec) == 101);

// A weapon in play (memory only).
struct WeaponRec {
    int32_t key; // nation * 1000 + weapon index
    char name[16];
    uint8_t weaponClass;
    uint8_t spare;
    uint8_t sound;
    uint8_t warhead;
    uint8_t pen[4]; // HE, AP, SABOT, HEAT; 222 = fire as HEAT
    uint8_t kill[4];
    uint8_t accuracy;
    uint8_t maxRange;
    uint8_t minRange;
    uint8_t inUse;
};
static_assert(sizeof(WeaponRec) == 36);

#pragma pack(pop)

// A user campaign definition (the one record gUserCamp). It never travels inside a game file:
// it is stored whole in a file of its own, USER_CAMP_BYTES packed little-endian bytes written and
// read field by field at fixed offsets by the campaign code's serializer, so this in-memory form
// is laid out naturally and is not itself the file format.
enum : int { USER_CAMP_BYTES = 140905, USER_CAMP_NODES = 999, USER_CAMP_END = 1000 };
struct UserCampRec {
    char name[32]; // at most 31 characters; empty = an unused slot
    int16_t nodeCount;
    uint8_t nation;
    uint16_t levels[5]; // ML, ==, MV and DV levels, then the remaining-points divisor
    int16_t nodeYear[USER_CAMP_NODES];
    int16_t nodeMonth[USER_CAMP_NODES];
    int16_t nodeEnemyNation[USER_CAMP_NODES];
    int16_t nodeMissions[USER_CAMP_NODES][2];
    int16_t nodeLength[USER_CAMP_NODES];
    int16_t nodeVisibility[USER_CAMP_NODES];
    char scenarioName[USER_CAMP_NODES][32];
    uint8_t linked[USER_CAMP_NODES];
    uint8_t nodeWideRiver[USER_CAMP_NODES];
    uint8_t nodeBeach[USER_CAMP_NODES];
    int16_t branch[USER_CAMP_NODES][5]; // after a decisive loss .. a decisive victory
    int32_t supportPoints[USER_CAMP_NODES];
    int32_t buildPoints[USER_CAMP_NODES];
    int16_t nodeDeployLine[USER_CAMP_NODES][2];
    int16_t flights[USER_CAMP_NODES];
    int16_t coreType; // 1 = FIXED core, any other value OPEN core
};

// One entry of the block table (memory only, so not packed).
struct ChunkRec {
    int32_t id; // 0 ends the table
    void* address;
    int32_t size; // > 0 fixed; -2 nothing; -1 elementSize * *countPtr32; 0 elementSize * *countPtr16
    int16_t* countPtr16;
    int32_t* countPtr32;
    int32_t elementSize;
    char name[32]; // the block's name and a line feed; diagnostics only
};
