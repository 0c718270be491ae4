// The bombardment phase: volleys left after the delay, fire programmes turned into orders and
// ended, the announcement sounds of each class group; and the response delay of fire missions.
#include <vector>

#include "artilleryfixture.h"
#include "rules/support/bombardphase.h"
#include "rules/support/prioritytargets.h"

namespace {

using namespace artillery_test;

// Drives RunBombardmentPhase for one side and checks which batteries fire, how often, and what
// becomes of their orders and programmes, then checks how many steps ArtilleryResponseDelay puts
// before a mission. In the phase tests NoteVolley takes the place of the real fire order, so
// volleys are counted here without a shot being worked out. A programme entry for the current turn
// first becomes an order, and that order then fires in the same phase. The delay that the phase
// works off is kept in missionState.
std::vector<int> sFireOrders; // units whose fire order ran, one entry per volley

// Records the unit and returns 0. It uses no ammunition and leaves shotsAtTarget alone, so the
// phase itself is responsible for any order that ends in these tests.
int16_t NoteVolley(int unit, int) {
    sFireOrders.push_back(unit);
    return 0;
}

class BombardPhase : public ArtilleryTest {
  protected:
    void SetUp() override {
        ArtilleryTest::SetUp();
        sFireOrders.clear();
        // Installed after the base SetUp and removed before the base TearDown, so the recorder
        // does not stay behind for tests that need real fire.
        SetFireOrderHandler(NoteVolley);
    }
    void TearDown() override {
        SetFireOrderHandler(nullptr);
        sFireOrders.clear();
        ArtilleryTest::TearDown();
    }
    // An off-map battery of the class with a due bombardment of (14, 10).
    int OffMapBattery(int unitClass = kOffMapArtillery, int delay = 0) {
        const int u = Battery(unitClass, -1, -1, 14, 10);
        gUnit[u].offMapNow = 1;
        // missionState holds the delay still to run; with the default of 0 the mission is due at
        // once.
        gUnit[u].missionState = static_cast<uint8_t>(delay);
        return u;
    }
};

TEST_F(BombardPhase, ADueMissionFiresTheVolleysLeftAfterItsDelay) {
    struct Row {
        int delay, rate, volleys;
    };
    // The volleys are the rate less the delay, but at least one once the mission is due: 4 - 1 =
    // 3, while 3 - 4 would be negative and still gives 1. A delay of 6 is not due in this phase,
    // so it fires nothing.
    for (const Row& r :
         {Row{0, 3, 3}, Row{4, 3, 1}, Row{2, 3, 1}, Row{5, 4, 1}, Row{1, 4, 3}, Row{6, 3, 0}}) {
        SCOPED_TRACE(testing::Message() << "delay " << r.delay << " rate " << r.rate);
        Fresh();
        sFireOrders.clear();
        SetFireOrderHandler(NoteVolley);
        ResetBombardmentState();
        const int b = OffMapBattery(kOffMapArtillery, r.delay);
        gUnit[b].rateOfFire = static_cast<uint8_t>(r.rate);
        RunBombardmentPhase(0);
        EXPECT_EQ(static_cast<int>(sFireOrders.size()), r.volleys);
        // A due mission has its delay cleared to 0, while the one that is not due keeps its 6.
        EXPECT_EQ(+gUnit[b].missionState, r.delay < 6 ? 0 : r.delay);
        EXPECT_EQ(+gUnit[b].target, ORDER_BOMBARD);
    }
}

TEST_F(BombardPhase, OrdersEndWithoutRoundsPastTheRateAndBeyondTheMap) {
    const int empty = OffMapBattery();
    // Each of the next batteries has a single reason to stop. This one has no HE left; the
    // following ones are past their rate or aimed at the first column beyond the map.
    GiveWeapon(empty, 0, gun, 0, 0);
    const int spent = OffMapBattery();
    gUnit[spent].shotsAtTarget = 4;
    const int beyond = OffMapBattery();
    gUnit[beyond].targetX = static_cast<uint8_t>(gMaxX);
    const int smoke = OffMapBattery();
    gUnit[smoke].target = ORDER_SMOKE;
    gUnit[smoke].smokeAmmo = 5;
    // A rate of 9 and five smoke rounds leave room for more fire, so it is the limit of five smoke
    // actions that ends this order.
    gUnit[smoke].rateOfFire = 9;
    gUnit[smoke].shotsAtTarget = 5;
    const int enemy = OffMapBattery();
    gUnit[enemy].side = 1;
    RunBombardmentPhase(0);
    EXPECT_EQ(+gUnit[empty].target, ORDER_NONE);
    EXPECT_EQ(+gUnit[spent].target, ORDER_NONE);
    EXPECT_EQ(+gUnit[beyond].target, ORDER_NONE);
    EXPECT_EQ(+gUnit[smoke].target, ORDER_NONE) << "a smoke order ends after its fifth action";
    EXPECT_EQ(+gUnit[enemy].target, ORDER_BOMBARD) << "the other side's phase is not this one";
    // No battery fires on its way out: an order is ended before its volleys, not after them.
    EXPECT_TRUE(sFireOrders.empty());
}

TEST_F(BombardPhase, ProgrammeEntriesOfTheTurnBecomeOrders) {
    struct Row {
        const char* what;
        int kind;
        int he, smoke;
        int order;
    };
    // Kinds 1, 2 and 3 ask for bombardment, smoke and cluster, and 0 for nothing. Smoke without
    // smoke rounds falls back to bombardment as long as there is HE; bombardment without HE gives
    // no order.
    for (const Row& r :
         {Row{"bombard", 1, 20, 0, ORDER_BOMBARD}, Row{"bombard without HE", 1, 0, 0, ORDER_NONE},
          Row{"smoke", 2, 20, 5, ORDER_SMOKE}, Row{"smoke without smoke rounds", 2, 20, 0, ORDER_BOMBARD},
          Row{"cluster", 3, 20, 0, ORDER_CLUSTER}, Row{"nothing", 0, 20, 0, ORDER_NONE}}) {
        SCOPED_TRACE(r.what);
        Fresh();
        SetFireOrderHandler(NoteVolley);
        gScenario.turn = 4;
        const int b = OffMapBattery();
        // The 20 rounds of the other kind stay in the slot in each row, which shows that they do
        // not replace missing HE.
        GiveWeapon(b, 0, gun, r.he, 20);
        gUnit[b].smokeAmmo = static_cast<uint8_t>(r.smoke);
        gUnit[b].target = ORDER_NONE;
        // 30 would be far from due. Taking over the entry must reset it to 0, or the programmed
        // fire would wait like a newly called mission.
        gUnit[b].missionState = 30;
        FireMissionRec& p = FireMissionAt(b);
        p.active = 1;
        // The slot index is the turn, and the first field repeats it. After it come the target
        // column, the target row and the kind.
        p.slot[4] = FireMissionSlot{4, 12, 9, static_cast<uint8_t>(r.kind), {}};
        p.slot[5] = FireMissionSlot{5, 13, 9, 1, {}};
        RunBombardmentPhase(0);
        EXPECT_EQ(+gUnit[b].target, r.order);
        if (r.order != ORDER_NONE) {
            EXPECT_EQ(+gUnit[b].targetX, 12);
            EXPECT_EQ(+gUnit[b].targetY, 9);
            EXPECT_EQ(+gUnit[b].plannedFireMark, 172);
            EXPECT_EQ(+gUnit[b].missionState, 0) << "a programmed mission fires at once";
        }
        EXPECT_EQ(+p.active, 1) << "a later entry keeps the programme";
    }
}

TEST_F(BombardPhase, AProgrammeEndsAfterItsLastEntryAndAComputerSidesAfterTurnEight) {
    struct Row {
        const char* what;
        int turn;
        bool laterEntry;
        int computerSide;
        int active;
        int order;
    };
    // Side 0 is run, so computerSide 0 and 3 make it a computer side, while 1 and 2 do not. Its
    // programme holds through turn 8 and is dropped in turn 9, although a later entry is waiting.
    // A programme of a player side goes on until no later entry is left, and in turn 47 there is
    // no later slot to look at.
    for (const Row& r : {Row{"last entry this turn", 4, false, 2, 0, ORDER_BOMBARD},
                         Row{"computer side in turn 8", 8, true, 0, 1, ORDER_BOMBARD},
                         Row{"computer side in turn 9", 9, true, 0, 0, ORDER_BOMBARD},
                         Row{"both sides computer in turn 9", 9, true, 3, 0, ORDER_BOMBARD},
                         Row{"player side in turn 9", 9, true, 1, 1, ORDER_BOMBARD},
                         Row{"turn 47 holds no later turn", 47, false, 2, 0, ORDER_BOMBARD}}) {
        SCOPED_TRACE(r.what);
        Fresh();
        SetFireOrderHandler(NoteVolley);
        gScenario.turn = static_cast<uint8_t>(r.turn);
        gComputerSide = static_cast<int16_t>(r.computerSide);
        const int b = OffMapBattery();
        gUnit[b].target = ORDER_NONE;
        FireMissionRec& p = FireMissionAt(b);
        p.active = 1;
        p.slot[r.turn] = FireMissionSlot{static_cast<uint8_t>(r.turn), 12, 9, 1, {}};
        if (r.laterEntry)
            p.slot[r.turn + 2] = FireMissionSlot{static_cast<uint8_t>(r.turn + 2), 12, 9, 2, {}};
        RunBombardmentPhase(0);
        EXPECT_EQ(+p.active, r.active);
        // A computer side's programme ended before its entry was read gives no order.
        EXPECT_EQ(+gUnit[b].target,
                  r.active == 0 && r.computerSide != 2 && r.turn > 8 ? ORDER_NONE : r.order);
    }
}

TEST_F(BombardPhase, AProgrammeReadsNoTurnBeyondItsLast) {
    gScenario.turn = 60;
    const int b = OffMapBattery();
    gUnit[b].target = ORDER_NONE;
    FireMissionAt(b).active = 1;
    // The last slot is filled on purpose: if turn 60 were cut down to 47, this entry would be read
    // and give an order.
    FireMissionAt(b).slot[47].kind = 1;
    RunBombardmentPhase(0);
    EXPECT_EQ(+gUnit[b].target, ORDER_NONE);
}

TEST_F(BombardPhase, EachClassGroupAnnouncesItsBombardmentWithItsSounds) {
    struct Row {
        const char* what;
        int unitClass;
        std::vector<std::string> sounds;
    };
    for (const Row& r :
         {Row{"mortar", kMortar, {"sound 21", "sound 21", "sound 71"}},
          Row{"rockets", kRocketLauncher, {"sound 25"}}, Row{"artillery", kOffMapArtillery, {"sound 71"}}}) {
        SCOPED_TRACE(r.what);
        Fresh();
        SetFireOrderHandler(NoteVolley);
        const int b = OffMapBattery(r.unitClass);
        gUnit[b].rateOfFire = 2;
        // Recording starts once the battery is set up, so the events belong to the phase.
        StartRecording();
        RunBombardmentPhase(0);
        std::vector<std::string> sounds;
        for (const std::string& line : Road())
            if (line.rfind("sound ", 0) == 0) sounds.push_back(line);
        EXPECT_EQ(sounds, r.sounds);
        EXPECT_TRUE(PrintedContains("Unit 0 bombardment >>>>>>"));
        StopRecording();
    }
}

TEST_F(BombardPhase, FastArtilleryAnnouncesNothingAndRestoresTheMessageDelay) {
    gPref[PREF_FAST_ART] = 1;
    // Set to a value that can be recognised, so a phase that changes the message delay for speed
    // and forgets to put it back is caught.
    gPref[PREF_DELAY] = 3;
    OffMapBattery();
    StartRecording();
    RunBombardmentPhase(0);
    EXPECT_EQ(CountOnRoad("sound"), 0);
    EXPECT_EQ(gPref[PREF_DELAY], 3);
    EXPECT_EQ(gDisplayOn, 1);
    // Fast mode leaves out the announcement, not the fire: delay 0 and rate 3 still make three
    // volleys.
    EXPECT_EQ(static_cast<int>(sFireOrders.size()), 3);
}

class ResponseDelay : public ArtilleryTest {};

TEST_F(ResponseDelay, RegisteredHexesByYearAndSpotter) {
    struct Row {
        int year;
        int spotterClass;
        int delay;
    };
    const int tank = rules_test::kTankClass;
    // In the 1943 and 1944 rows the spotter's class makes no difference. In 1930 the observer gets
    // 10 and the tank 14, and in 1920 class 50 gets 12 and the tank 20.
    for (const Row& r :
         {Row{44, kForwardObserver, 6}, Row{44, tank, 6}, Row{43, kForwardObserver, 6}, Row{43, tank, 6},
          Row{30, kForwardObserver, 10}, Row{30, tank, 14}, Row{20, 50, 12}, Row{20, tank, 20},
          Row{75, kForwardObserver, 5}, Row{85, tank, 5}, Row{95, tank, 4}}) {
        SCOPED_TRACE(testing::Message() << "year " << r.year << " spotter class " << r.spotterClass);
        Fresh();
        gScenario.year = static_cast<uint8_t>(r.year);
        const int f = Battery(kOffMapArtillery, -1, -1, 3, 3);
        const int s = MakeUnit({.side = 0, .x = 8, .y = 8, .unitClass = r.spotterClass});
        // The registered hex is the spotter's target, while the battery's own order points at (3,
        // 3). The delay must therefore go by where the spotter wants the fire.
        gUnit[s].targetX = 14;
        gUnit[s].targetY = 10;
        gPri[0][9] = PriRec{1, 0, 14, 10};
        EXPECT_EQ(ArtilleryResponseDelay(f, s, 0), r.delay);
    }
}

TEST_F(ResponseDelay, AContinuingMissionIsQuickerOnItsOwnTarget) {
    gScenario.year = 44;
    const int f = Battery(kOffMapArtillery, -1, -1, 14, 10);
    gUnit[f].offMapNow = 1;
    const int fo = Observer(8, 8);
    gUnit[fo].targetX = 14;
    gUnit[fo].targetY = 10;
    // The last argument 1 marks a continuing mission. Firer and spotter both aim at (14, 10), so 1
    // is enough; moving the spotter's target one column makes it 8, and a tank as spotter 9.
    EXPECT_EQ(ArtilleryResponseDelay(f, fo, 1), 1);
    gUnit[fo].targetX = 15;
    EXPECT_EQ(ArtilleryResponseDelay(f, fo, 1), 8);
    const int tank = MakeUnit({.side = 0, .x = 9, .y = 8, .unitClass = rules_test::kTankClass});
    gUnit[tank].targetX = 15;
    gUnit[tank].targetY = 10;
    EXPECT_EQ(ArtilleryResponseDelay(f, tank, 1), 9);
    const int onMap = Battery(kFieldGun, 3, 3, 14, 10);
    EXPECT_EQ(ArtilleryResponseDelay(onMap, tank, 1), 8) << "a firer on the map is one quicker";
    gPri[0][0] = PriRec{1, 0, 15, 10};
    EXPECT_EQ(ArtilleryResponseDelay(f, tank, 1), 9) << "a continuing mission is not a registered one";
}

TEST_F(ResponseDelay, ANewMissionTermByTerm) {
    gScenario.year = 44;
    const int filler = MakeUnit({.side = 0, .x = 20, .y = 20}); // the side's first unit
    (void)filler;
    const int f = Battery(kOffMapArtillery, -1, -1, 3, 3, 90);
    gUnit[f].offMapNow = 1;
    const int fo = Observer(8, 8, 80);
    const int tank =
        MakeUnit({.side = 0, .x = 9, .y = 8, .unitClass = rules_test::kTankClass, .experience = 80});
    // No unit belongs to a formation, so the sums below contain no term for it.
    gUnit[f].formation = -1;
    gUnit[fo].formation = gUnit[tank].formation = -1;
    // Observer: 8 + skill (80 / 2 + 90 = 130: +6) + off the map 1 = 15.
    EXPECT_EQ(ArtilleryResponseDelay(f, fo, 0), 15);
    // Any other spotter: 12 + 6 + 1 = 19; its own spotter 10.
    EXPECT_EQ(ArtilleryResponseDelay(f, tank, 0), 19);
    // The 6 and the -6 cancel, leaving base 10, skill 6 and off-map 1, which makes 17.
    EXPECT_EQ(ArtilleryResponseDelay(f, f, 0), 6 + 10 + 1 - 6 + 6) << "own: base 10, skill (45 + 90: +6)";
    // A green observer: skill 25 + 90 = 115 (+8) and +3 for experience 50.
    gUnit[fo].experience = 50;
    EXPECT_EQ(ArtilleryResponseDelay(f, fo, 0), 8 + 8 + 1 + 3);
    gUnit[fo].experience = 80;
    // 1930: +10 more; 1920: +20.
    gScenario.year = 30;
    EXPECT_EQ(ArtilleryResponseDelay(f, fo, 0), 25);
    gScenario.year = 20;
    EXPECT_EQ(ArtilleryResponseDelay(f, fo, 0), 35);
    // Late years shorten the delay: 15 x 0.8 = 12 (1975), x 0.9 = 10 (1985), x 0.8 = 9 (1995).
    for (int year : {75, 85, 95}) {
        // The figures fit both later years being taken from the 12 of 1975 with the fraction
        // dropped: 12 x 0.9 = 10.8 gives 10, and 12 x 0.8 = 9.6 gives 9.
        gScenario.year = static_cast<uint8_t>(year);
        EXPECT_EQ(ArtilleryResponseDelay(f, fo, 0), year == 75 ? 12 : year == 85 ? 10 : 9) << year;
    }
    // Never below 6 before the experience and support terms.
    gScenario.year = 95;
    gUnit[f].weapon[0] = MakeWeapon({.name = "Fast gun", .weaponClass = 10, .maxRange = 50});
    // Experience far above the normal values on both sides pushes the sum down to the floor of 6,
    // so the support terms that follow can be read off without other parts.
    gUnit[fo].experience = 200;
    gUnit[f].experience = 200;
    EXPECT_EQ(ArtilleryResponseDelay(f, fo, 0), 6);
    gUnit[f].artySupport = 1;
    // The support term comes on top of the floor: the same mission rises from 6 to 18, and to 36
    // with artySupport 2.
    EXPECT_EQ(ArtilleryResponseDelay(f, fo, 0), 18) << "direct support";
    gUnit[f].artySupport = 2;
    EXPECT_EQ(ArtilleryResponseDelay(f, fo, 0), 36) << "general support";
}

TEST_F(ResponseDelay, UnitsOutsideTheTableOrNotInUseHaveNone) {
    const int f = Battery(kOffMapArtillery, -1, -1, 3, 3);
    const int fo = Observer(8, 8);
    EXPECT_EQ(ArtilleryResponseDelay(-1, fo, 0), 0);
    EXPECT_EQ(ArtilleryResponseDelay(f, 1000, 0), 0);
    // Slot 900 lies inside the table but holds no unit. It gives 0 like the indices outside, so a
    // caller cannot take 0 for a fast answer.
    EXPECT_EQ(ArtilleryResponseDelay(f, 900, 0), 0);
}

} // namespace
