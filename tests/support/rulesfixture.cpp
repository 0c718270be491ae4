// The rule-test fixture: cleared tables, the small map, unit and weapon makers, scripted dice and
// the sink of printed lines.
#include "support/rulesfixture.h"
#include "view/fireanimation.h"

#include <cstdio>
#include <cstring>

#include "data/battlestate.h"
#include "data/recorder.h"
#include "data/locations.h"
#include "data/random.h"
#include "data/units.h"
#include "flow/orders.h"
#include "platform/sys.h"
#include "rules/fire/armourhit.h"
#include "rules/fire/casualties.h"
#include "rules/fire/destroy.h"
#include "rules/fire/fireorder.h"
#include "rules/movement/unitmove.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/retreatmoves.h"
#include "settings/preferences.h"
#include "support/tableinvariants.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace rules_test {

namespace {

// Resets the global game tables before a rule test, offers makers that fill unit and weapon slots,
// and records what the rules print and draw at random. Setting up installs a text hook that
// appends to one shared list and a fault hook that turns dice errors into test failures; tearing
// down checks the tables and puts the earlier hooks back. Tests then script dice or keys, call a
// rule and query the list.
std::vector<PrintedLine> gPrinted;
// The hooks found at set-up are kept here so that tear-down can restore them.
TextDrawHook gPreviousTextHook = nullptr;
RandomScriptFaultHook gPreviousFaultHook = nullptr;

// The pane is taken from gCurrentPane, not from the first argument. A null colour table is
// recorded as colour -1 and null text as an empty string, so callers can compare either without a
// check.
void CatchPrintedLine(const PaneRec*, int x, int y, const uint8_t* colourTable, const char* text) {
    gPrinted.push_back(
        {gCurrentPane, x, y, colourTable != nullptr ? colourTable[9] : -1, text != nullptr ? text : ""});
}

// Keys and clicks of an input script reach the input globals, as the game's window procedure does.
intptr_t RulesWindowProc(MainWindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
    if (RecordInputMessage(message, wparam, lparam)) return 0;
    return DefaultWindowProc(window, message, wparam, lparam);
}

// ADD_FAILURE is not fatal: the test is marked failed but the rule under test runs on to its end.
void FailOnScriptFault(const char* message) {
    ADD_FAILURE() << "scripted dice: " << message;
}

} // namespace

// Fills a free slot in dependency order: movement class, then the vehicle and air flags derived
// from it, then the map record. Values are narrowed to the table's field types, so a spec value
// above 255 would wrap in the byte fields.
int MakeUnit(const UnitSpec& desc) {
    const int u = AllocateUnit(desc.side);
    if (u < 0) return -1;
    UnitRec& unit = gUnit[u];
    unit.inUse = 1;
    unit.unitClass = (uint8_t)desc.unitClass;
    // The mask keeps the class inside 0..255 for the table lookup; an explicit movement class
    // bypasses the table.
    unit.moveClass = (uint8_t)(desc.moveClass >= 0 ? desc.moveClass : gClassMobility[desc.unitClass & 255]);
    unit.speed = (uint8_t)desc.speed;
    unit.waterSpeed = (uint8_t)desc.waterSpeed;
    unit.men = (uint8_t)desc.men;
    unit.size = (uint8_t)desc.size;
    unit.status = (uint8_t)desc.status;
    unit.experience = (uint8_t)desc.experience;
    unit.morale = (uint8_t)desc.morale;
    // Reads the movement class stored above, so it has to follow that line. An infantry spec left
    // at -1 resolves to MOVE_FOOT and gives 0, a tank gives 1.
    unit.isVehicle = (uint8_t)(desc.isVehicle >= 0 ? desc.isVehicle : (unit.moveClass != MOVE_FOOT ? 1 : 0));
    unit.isAir = (uint8_t)(unit.moveClass == MOVE_AIR ? 1 : 0);
    unit.carryCost = (uint8_t)desc.carryCost;
    unit.transportPartner = -1;
    unit.spotter = -1;
    unit.formation = 0;
    unit.retreatDir = 9;
    if (desc.name != nullptr)
        std::snprintf(unit.name, sizeof unit.name, "%s", desc.name);
    else
        std::snprintf(unit.name, sizeof unit.name, "Unit %d", u);
    if (u + 1 > gUnitCount) gUnitCount = (int16_t)(u + 1);
    LocRec& loc = gLoc[u];
    loc.icon = 1;
    loc.icon2 = -1;
    loc.facing = (int16_t)desc.facing;
    loc.turretFacing = (int16_t)desc.facing;
    loc.hidden = (uint8_t)desc.hidden;
    loc.side = (int16_t)desc.side;
    loc.height = 0;
    // A negative x forces y to -1 as well, because the table check accepts an off-map unit only at
    // -1,-1. A spec with x = -1 and the default y = 10 would otherwise count as a fault.
    PlaceLoc(u, desc.x, desc.x < 0 ? -1 : desc.y);
    return u;
}

int MakeWeapon(const WeaponSpec& desc) {
    // The search starts at 1, so slot 0 is not handed out; with no free slot the result is -1.
    for (int w = 1; w < MAX_WEAPONS; ++w) {
        WeaponRec& rec = gWeapon[w];
        if (rec.inUse) continue;
        // Wipes what an earlier user of the slot left in fields that the spec does not cover.
        rec = WeaponRec{};
        rec.key = w;
        std::snprintf(rec.name, sizeof rec.name, "%s", desc.name != nullptr ? desc.name : "");
        rec.weaponClass = (uint8_t)desc.weaponClass;
        rec.warhead = (uint8_t)desc.warhead;
        for (int k = 0; k < 4; ++k) {
            rec.pen[k] = (uint8_t)desc.pen[k];
            rec.kill[k] = (uint8_t)desc.kill[k];
        }
        rec.accuracy = (uint8_t)desc.accuracy;
        rec.maxRange = (uint8_t)desc.maxRange;
        rec.minRange = (uint8_t)desc.minRange;
        rec.sound = (uint8_t)desc.sound;
        rec.inUse = 1;
        return w;
    }
    return -1;
}

void GiveWeapon(int unit, int slot, int weapon, int he, int ap, int sabot, int heat) {
    // Returns before touching the tables on a bad slot, but the calling test continues after the
    // failure.
    ASSERT_TRUE(IsUnitSlot(unit) && slot >= 0 && slot < 4);
    UnitRec& u = gUnit[unit];
    u.weapon[slot] = (int16_t)weapon;
    u.weaponOut[slot] = 0;
    u.weaponActive[slot] = 1;
    u.ammo[slot][AMMO_HE] = (uint8_t)he;
    u.ammo[slot][AMMO_AP] = (uint8_t)ap;
    u.ammo[slot][AMMO_SABOT] = (uint8_t)sabot;
    u.ammo[slot][AMMO_HEAT] = (uint8_t)heat;
}

// The table reset comes first, since the values set afterwards would be lost to it. The map,
// scenario and preferences follow, then input, and finally the print and dice hooks.
void RulesTest::SetUp() {
    ResetGameState();
    MakeMap(kMapWidth, kMapHeight);
    gScenario.climate = 1;
    gScenario.zone = 1;
    gScenario.month = 6;
    gScenario.year = 85;
    gScenario.visibility = 50;
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 44;
    gScenario.turn = 1;
    gScenario.length = 20;
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        gScenario.vhX[i] = NO_VICTORY_HEX;
        gScenario.vhY[i] = NO_VICTORY_HEX;
    }
    // Neither side is 2, so no side counts as the computer's, in line with the two flags below.
    gComputerSide = 2;
    gSideIsComputer[0] = gSideIsComputer[1] = 0;
    gOrdersSide = 0;
    gViewSide = 0;
    gBogDivisor = 60;
    gStopAction = 0;
    gFireSound = 0;
    // Armour and infantry toughness at their usual 100 percent.
    gPref[PREF_TANK_TOUGH0] = gPref[PREF_TANK_TOUGH1] = 100;
    gPref[PREF_INF_TOUGH0] = gPref[PREF_INF_TOUGH1] = 100;
    gDestroyingUnit = 0;
    SetSoftHitHandler(nullptr);
    SetArmourPenetrationRoll(nullptr);
    gUndoSnapshot = UndoSnapshotRec{};
    // A cleared record would name unit 0, which is a real slot; -1 stands for no unit.
    gUndoSnapshot.unit = -1;
    gReachFrom = {0, -1, -1};
    gStepsMoved = 0;
    gKey = 0;
    gLeftButton = gRightButton = 0;
    ClearClicks();
    SetHeadlessMode(1);
    SetMainWindowProc(RulesWindowProc);
    LoadInputScriptText("");

    gDisplayOn = 0;
    gTextColour = 10;
    // The list outlives a test, so lines from the previous one are dropped before the hook goes
    // in.
    gPrinted.clear();
    gPreviousTextHook = SetTextDrawHook(CatchPrintedLine);

    ClearRandomScript();
    SeedRandom(1);
    gPreviousFaultHook = SetRandomScriptFaultHook(FailOnScriptFault);
}

// The tables are examined first, as the test left them. The hooks and globals are then restored
// even when faults were found, because ADD_FAILURE does not return.
void RulesTest::TearDown() {
    if (checkTables_)
        for (const std::string& fault : FindTableFaults())
            ADD_FAILURE() << "tables disagree after the test: " << fault
                          << " (a test that builds such tables on purpose calls SkipTableCheck)";
    ClearRandomScript();
    SetRandomScriptFaultHook(gPreviousFaultHook);
    SetTextDrawHook(gPreviousTextHook);
    gDisplayOn = 1;
    LoadInputScriptText("");
    gKey = 0;
}

void RulesTest::MakeMap(int width, int height) {
    gMaxX = width;
    gMaxY = height;
    for (int i = 0; i < MAP_HEXES; ++i) {
        // Storage runs column by column: index MAP_STORE_Y + 3 is x = 1, y = 3.
        const int x = i / MAP_STORE_Y, y = i % MAP_STORE_Y;
        const bool onMap = x < width && y < height;
        // Storage beyond the requested size is cleared too, so a smaller map keeps nothing of a
        // larger one laid before it.
        gTerrain[i] = onMap ? kGroundTile : 0;
        gTerId[i] = onMap ? kGroundType : 0;
        gRiver[i] = gRoad[i] = gPaved[i] = gField[i] = gSmoke[i] = -1;
        gMine[i] = gMineDetect[i] = gDragon[i] = gWire[i] = 0;
        gUnitsInHex[i] = 0;
        gBlock[i] = BlockRec{};
        gEdge[i] = EdgeRec{};
    }
}

void RulesTest::SetHex(int x, int y, uint32_t flags, int height) {
    BlockRec& b = BlockAt(x, y);
    b.flags = flags;
    b.height = (int16_t)height;
}

void RulesTest::Dice(std::initializer_list<int32_t> values) {
    const std::vector<int32_t> v(values);
    SetRandomScript(v.data(), (int)v.size());
}

// The first check fails a test that set no script, where a count of zero alone would prove
// nothing.
void RulesTest::ExpectDiceUsed() {
    EXPECT_TRUE(IsRandomScriptSet());
    EXPECT_EQ(RandomScriptValuesLeft(), 0) << "scripted values left undrawn";
}

// Reads the call log without altering it. If the log holds kind 0 with n 100, kind 1 with n 6 and
// kind 0 with n 10, asking for kind 0 gives 100, 10.
std::vector<int> RulesTest::DrawnNs(int kind) const {
    std::vector<int> ns;
    for (int i = 0; i < RandomCallCount(); ++i)
        if (RandomCallAt(i)->kind == kind) ns.push_back(RandomCallAt(i)->n);
    return ns;
}

// Uses the same seed as the set-up, so draws after the script are repeatable.
void RulesTest::StopDice() {
    ClearRandomScript();
    SeedRandom(1);
}

void RulesTest::Keys(const char* script) {
    LoadInputScriptText(script);
}

// Hands out the live list, not a copy: later prints show up in it and ClearPrinted empties it.
std::vector<PrintedLine>& RulesTest::Printed() {
    return gPrinted;
}

void RulesTest::ClearPrinted() {
    gPrinted.clear();
}

// Each line is searched by itself, so text that runs over two printed lines is not found.
bool RulesTest::PrintedContains(const std::string& text) {
    for (const PrintedLine& line : gPrinted)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

std::string RulesTest::PrintedText() {
    std::string all;
    for (const PrintedLine& line : gPrinted) {
        all += line.text;
        all += '\n';
    }
    return all;
}

} // namespace rules_test
