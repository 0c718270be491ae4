// The layout tour of the campaign screens: the campaign set-up, the generated and long campaigns'
// pages, the rebuild screen and the PBEM campaign's screens entered headless and driven by scripted
// clicks at every screen size, each screen's texts, buttons and pictures checked where they land.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "campaign/campsetup.h"
#include "campaign/campsummary.h"
#include "campaign/nationdates.h"
#include "campaign/pbemscreens.h"
#include "campaign/pbemsetup.h"
#include "campaign/rebuildscreen.h"
#include "campaign/specialbattle.h"
#include "data/pbemsecurity.h"
#include "data/units.h"
#include "data/gamestate.h"
#include "frontend/flaggrid.h"
#include "frontend/purchasestate.h"
#include "frontend/widestnames.h"
#include "support/layoutfixture.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

using layout_tour::TourStep;

class ScreenLayout : public layout_tour::LayoutTourTest {
  protected:
    void Tour(const std::vector<TourStep>& steps, void (*run)(), const std::string& name,
              void (*prepare)() = nullptr) {
        TourAtEverySize(steps, run, name, prepare);
    }
};

void PrepareCampaignSetup() {
    gScenario.timedObjValue = 12;
    gScenario.locationPreset = 3;
    gCoreStartPurchase = 1;
    gComputerSide = 2;
    std::memset(&gEmail, 0, sizeof gEmail);
}

// The difficulty arrows, the map style button and the battles' tens arrow of the 640 x 480 layout.
const std::vector<TourStep> kCampaignSetup = {
    {"campaign set-up", "wait 300"},
    {"campaign set-up, easier", "click 261 341 | click 261 341"},
    {"campaign set-up, easiest", "click 261 341"},
    {"campaign set-up, hardest", "click 261 330 | click 261 330 | click 261 330 | click 261 330 | "
                                 "click 261 330 | click 261 330"},
    {"campaign set-up, harder", "click 261 341"},
    {"campaign set-up, desert map", "click 540 320"},
    {"campaign set-up, default map", "click 540 320"},
    {"campaign set-up, plains map", "click 540 320"},
    {"campaign set-up, forest map", "click 540 320"},
    {"campaign set-up, mountains map", "click 540 320"},
    {"campaign set-up, jungle map", "click 540 320"},
    {"campaign set-up, more battles", "click 236 390 | click 236 390 | click 236 390 | click 236 390 | "
                                      "click 236 390 | click 236 390 | click 236 390 | click 236 390 | "
                                      "click 236 390 | click 236 390"},
    {"campaign set-up, timed objectives", "click 240 436"},
    {"campaign set-up, start in September", "click 303 340 | click 303 340 | click 303 340 | click 303 340 | "
                                            "click 303 340"},
    {"campaign set-up left", "button CONTINUE"},
};

TEST_F(ScreenLayout, CampaignSetup) {
    Tour(
        kCampaignSetup, [] { CampaignSetupScreen(); }, "campsetup", PrepareCampaignSetup);
}

// The nation of the widest name whose flag the set-up shows for its opening dates (4/1976 to
// 9/1976).
int WidestNationOfTheOpeningDates() {
    int widest = -1;
    for (int n = 1; n < 100; ++n) {
        int m1 = 1, y1 = 0, m2 = 12, y2 = 0;
        if (FlagButtonId(n) < 0 || !GetFlagButtonWindow(n, &m1, &y1, &m2, &y2) ||
            !IsPeriodInside(m1, y1, m2, y2, 4, 76, 9, 76))
            continue;
        if (widest < 0 || TextWidth(NationName(n)) > TextWidth(NationName(widest))) widest = n;
    }
    return widest;
}

// An ally (player 3) of the widest nation the grid offers: its flag picked, and the player's
// button showing the name in its help.
TEST_F(ScreenLayout, CampaignSetupWithTheWidestAlly) {
    const std::string flag = "id " + std::to_string(FlagButtonId(WidestNationOfTheOpeningDates()));
    const std::vector<TourStep> steps = {
        {"campaign set-up", "wait 300"},
        {"campaign set-up, player 3", "click 93 363"},
        {"campaign set-up, the widest nation", flag},
        {"campaign set-up, player 3's nationality", "click 93 363"},
        {"campaign set-up left", "button CONTINUE"},
    };
    Tour(
        steps, [] { CampaignSetupScreen(); }, "campsetupally", PrepareCampaignSetup);
}

// Enough core units of the side for three pages (a page with both paging buttons), each in
// fifteen of the widest letter, in formations with two letters and two-figure positions, with fix
// costs of three figures, and more points than the force has ever held.
void PrepareRebuildForSide(int side) {
    ResetGameState();
    gCampNum = side == 0 ? 1 : 5;
    gCamp = 1;
    gMoney = 99999;
    gMoney2[side] = 99999;
    gSpecialBattle = 0;
    gScenario.results[side] = 0;
    gScenario.timedObjValue = 30;
    gScenario.month = 9;
    gScenario.year = 99;
    constexpr int kForms = 4, kPerForm = 12;
    for (int f = 0; f < kForms; ++f) {
        gForm[f].inUse = 1;
        gForm[f].side = static_cast<int16_t>(side);
        gForm[f].number = static_cast<int16_t>(MAX_FORMS - 1 - f); // two letters each
        std::snprintf(gForm[f].name, sizeof gForm[f].name, "WWWWWWWWWWWWWWW");
    }
    for (int k = 0; k < kForms * kPerForm; ++k) {
        const int u = AllocateUnit(side);
        if (u < 0) return;
        UnitRec& unit = gUnit[u];
        unit.inUse = 1;
        unit.side = static_cast<uint8_t>(side);
        unit.cost = 999;
        unit.unitClass = 1;
        unit.men = 4;
        unit.isCore = 1;
        unit.damage = 200;
        unit.formation = static_cast<int16_t>(k / kPerForm);
        unit.formPos = static_cast<uint8_t>(88 + k % kPerForm);
        unit.unitType = -1;
        std::snprintf(unit.name, sizeof unit.name, "WWWWWWWWWWWWWWW");
        if (u + 1 > gUnitCount) gUnitCount = static_cast<int16_t>(u + 1);
    }
}

// Every page, every mode and both timed-objective labels.
const std::vector<TourStep> kRebuild = {
    {"rebuild screen", "wait 300"},
    {"rebuild screen, second page", "button  Next Unit"},
    {"rebuild screen, last page", "button  Next Unit"},
    {"rebuild screen, first page", "button  First Unit"},
    {"rebuild screen, change mode", "button Change"},
    {"rebuild screen, review mode", "button Review"},
    {"rebuild screen, timed objectives off", "button Timed Objectives - 30"},
    {"rebuild screen, timed objectives worth 3", "button Timed Objectives OFF"},
    {"rebuild screen left", "button Continue"},
};

TEST_F(ScreenLayout, RebuildScreen) {
    Tour(
        kRebuild, [] { RunRebuildScreen(0); }, "rebuild", [] { PrepareRebuildForSide(0); });
}

// Player 2 of a PBEM campaign: the timed objectives cannot be changed there.
const std::vector<TourStep> kRebuildPlayer2 = {
    {"player 2's rebuild screen", "wait 300"},
    {"player 2's rebuild screen, second page", "button  Next Unit"},
    {"player 2's rebuild screen, timed objectives kept", "button Timed Objectives - 30"},
    {"player 2's rebuild screen left", "button Continue"},
};

TEST_F(ScreenLayout, RebuildScreenOfPlayer2) {
    Tour(
        kRebuildPlayer2, [] { RunRebuildScreen(1); }, "rebuild2", [] { PrepareRebuildForSide(1); });
}

// Each result counter as high as the campaign's battles allow (and so scores of the most
// figures), the last results with the longest names, and a date of the 2000s.
void PrepareWidestRecord(int campaign, int battles) {
    ResetGameState();
    gCampNum = static_cast<uint8_t>(campaign);
    for (int k = 3; k <= 13; ++k)
        gScenario.results[k] = static_cast<int16_t>(battles);
    gScenario.results[0] = 2;  // "Decisive victory"
    gScenario.results[1] = -1; // "Marginal defeat"
    gScenario.month = 12;
    gScenario.year = 125;
}

// The most battles of a generated and of a PBEM campaign.
void PrepareGeneratedRecord() {
    PrepareWidestRecord(1, 200);
}
void PreparePbemRecord() {
    PrepareWidestRecord(5, 21);
}

// A screen of one button: shown, then left by that button.
std::vector<TourStep> ShowAndLeave(const std::string& screen, const std::string& button) {
    return {{screen, "wait 300"}, {screen + " left", "button " + button}};
}

const std::vector<TourStep> kSummary = ShowAndLeave("campaign summary", "CONTINUE");

TEST_F(ScreenLayout, CampaignSummary) {
    Tour(
        kSummary, [] { ShowCampaignSummary(0); }, "campsummary", PrepareGeneratedRecord);
    Tour(
        kSummary, [] { ShowCampaignSummary(1); }, "campsummaryfinal", PrepareGeneratedRecord);
}

TEST_F(ScreenLayout, PbemCampaignSummary) {
    const std::vector<TourStep> steps = ShowAndLeave("PBEM campaign summary", "CONTINUE");
    Tour(
        steps, [] { ShowPbemCampaignSummary(0); }, "pbemsummary", PreparePbemRecord);
    Tour(
        steps, [] { ShowPbemCampaignSummary(1); }, "pbemsummaryfinal", PreparePbemRecord);
}

// Every message page, with the highest slot number.
TEST_F(ScreenLayout, PbemCampaignMessages) {
    const std::vector<TourStep> steps = ShowAndLeave("PBEM campaign message", "CONTINUE");
    const auto prepare = [] {
        ResetGameState();
        gPbemSlot = 249;
    };
    Tour(
        steps, [] { ShowPbemCampaignMessage(PBEM_MSG_SENT); }, "pbemsent", prepare);
    Tour(
        steps, [] { ShowPbemCampaignMessage(PBEM_MSG_CHOOSE_SLOT); }, "pbemslot", prepare);
    Tour(
        steps, [] { ShowPbemCampaignMessage(PBEM_MSG_SAVE_FAILED); }, "pbemfailed", prepare);
    Tour(
        steps, [] { ShowPbemCampaignMessage(-32768); }, "pbemunknown", prepare);
}

// The password page of a player of the widest nation, a wrong password typed in full.
TEST_F(ScreenLayout, PbemCampaignPassword) {
    const std::vector<TourStep> steps = {
        {"PBEM password page", "wait 300"},
        {"PBEM password page, typed", "text WWWWWWWWWWWWWWW"},
        {"PBEM password page, wrong password", "key Enter | wait 2500"},
    };
    const auto prepare = [] {
        ResetGameState();
        gCampNum = 5;
        gScenario.nation[0] = gScenario.nation[1] = static_cast<uint8_t>(screen_test::WidestNation());
    };
    Tour(
        steps, [] { PbemPasswordScreen(1); }, "pbempassword", prepare);
}

// The PBEM set-up's player buttons, map style, date arrows, battles, difficulty and timed
// objectives, at the places of the 640 x 480 layout.
TEST_F(ScreenLayout, PbemCampaignSetup) {
    const std::vector<TourStep> steps = {
        {"PBEM campaign set-up", "wait 300"},
        {"PBEM campaign set-up, player 2", "click 93 323"},
        {"PBEM campaign set-up, map style", "click 480 313 | click 480 313"},
        {"PBEM campaign set-up, later start", "click 302 329 | click 302 329 | click 302 329"},
        {"PBEM campaign set-up, earlier end", "click 302 400"},
        {"PBEM campaign set-up, more battles", "click 223 389 | click 223 389"},
        {"PBEM campaign set-up, timed objectives", "click 223 433 | click 223 433"},
        {"PBEM campaign set-up left", "click 480 418"},
    };
    Tour(
        steps, [] { PbemCampaignSetupScreen(); }, "pbemsetup", PrepareCampaignSetup);
}

// Every page of the special battles, with its buttons.
TEST_F(ScreenLayout, SpecialBattle) {
    const std::vector<TourStep> attack = ShowAndLeave("special battle", "Attack");
    const std::vector<TourStep> next = ShowAndLeave("special battle", "Continue");
    const auto prepare = [] { ResetGameState(); };
    Tour(
        attack, [] { ShowSpecialBattleScreen(SPECIAL_PLAYER_ATTACKS); }, "sbattle02", prepare);
    static int kind = 0;
    for (kind = 1; kind <= 9; ++kind) {
        if (kind == SPECIAL_PLAYER_ATTACKS) continue;
        Tour(
            next, [] { ShowSpecialBattleScreen(kind); }, "sbattle0" + std::to_string(kind), prepare);
    }
    kind = SPECIAL_COMMANDER_LOST;
    Tour(
        next, [] { ShowSpecialBattleScreen(kind); }, "sbattle99", prepare);
}

} // namespace
