// The SELECT FORMATION screen: a human side's purchase of its force.
#include "frontend/purchasescreen.h"

#include <cstdio>
#include <cstring>

#include "ui/fullscreen.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/units.h"
#include "rules/purchase/artilleryshare.h"
#include "rules/purchase/availability.h"
#include "frontend/battleconditions.h"
#include "frontend/encyclopaedia.h"
#include "frontend/formationlist.h"
#include "frontend/deployscreen.h"
#include "data/oobcells.h"
#include "data/purchasestate.h"
#include "data/unitcost.h"
#include "frontend/unitlistpanel.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "data/orderstate.h"
#include "settings/config.h"
#include "settings/cursors.h"
#include "data/battlestate.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

constexpr int kLargeFrame = 5;
constexpr int kSmallFrame = 40;
constexpr int kFormationLimit = 200;
constexpr int kCampaignUnitLimit = 200;
constexpr int kPbemCampaign = 5;
constexpr int kUserCampaign = 3;

// State of one visit to the screen, handed to DrawPurchaseScreen as its context and changed by
// Act. What drawing stores here, the rows and the counts, is what Act goes by when the next button
// comes.
struct PurchaseScreenRec {
    int side = 0;
    int list = OOB_LIST_ARMOUR;
    int page = 0;
    // As long as the points left still equal this, the Max Points button is offered.
    int32_t leftAtEntry = 0;
    // The allies screen can put another nation in gScenario.nation; the value kept here goes back
    // in on leaving.
    uint8_t nationAtEntry = 0;
    int unitLimit = MAX_UNITS_PER_SIDE;
    int units = 0, formations = 0; // counts of the last redraw
    // The template on each row of the page, 0 for a row without one, so Act can turn a row button
    // into a template.
    int16_t row[FORMATION_PAGE_ROWS] = {};
    TemplateFactsRec facts = {};
    FormationListRec formationList = {};
    UnitListPager pager;
};

// May be negative when more is spent than allowed; the callers compare it as a signed number.
int32_t PointsLeft() {
    return gAllowed - gSpent;
}

bool IsPbemCampaign() {
    return gCampNum == kPbemCampaign;
}

int Side0Mission() {
    return gScenario.mission[0];
}

// Tells whether 1000 repair points can be turned into 750 purchase points. The balance must be at
// least 1000, so paying cannot take it below zero. The limits leave room for the gain: below 64250
// the result stays under 65000, below 31750 under 32500, and below 25250 under 26000. The mission
// is that of side 0, whichever side is buying.
bool RepairPointsUsable() {
    if (gCamp == 0 || gScenario.results[3] < 1 || gExpandingCore != 0 || gMoney <= 999) return false;
    switch (Side0Mission()) {
    case MISSION_ASSAULT:
    case MISSION_ADVANCE:
        return gAllowed < 64250;
    case MISSION_DELAY:
        return gAllowed < 31750;
    default:
        return gAllowed < 25250;
    }
}

// The order-of-battle file and the tables of the nation now shown, and the unit list from the
// side's first unit.
void EnterNation(PurchaseScreenRec& p) {
    // The file comes first, since the facts and the tables are to describe the nation just loaded.
    // This runs on entry and again after the allies screen, and the unit list starts over each
    // time.
    LoadOobFile(gScenario.nation[p.side]);
    PrecomputeTemplateFacts(p.facts);
    BuildAvailabilityTables(p.side);
    ResetUnitListPager(p.pager, p.side);
}

// Unlike AddSmall this needs a tooltip text. Both pass the text through "%s", so a percent sign in
// it is printed as it stands.
void AddLarge(int id, int x, int y, const char* label, const char* tooltip) {
    AddButton(&gMenu, id, x, y, gCurrentShape, kLargeFrame, "%s", label);
    SetTooltip(id, "%s", tooltip);
}

void AddSmall(int id, int x, int y, const char* label, const char* tooltip) {
    AddButton(&gMenu, id, x, y, gCurrentShape, kSmallFrame, "%s", label);
    if (tooltip != nullptr) SetTooltip(id, "%s", tooltip);
}

// The button's label names the mode now in force, and its tooltip adds the victory points owed to
// the enemy when CheckArtilleryShare answers 1.
void AddArtilleryModeButton(int side) {
    static const char* const kLabels[3] = {"Arty - Under Command", "Arty - Direct Support",
                                           "Arty - General Support"};
    // The mode indexes tables of three texts, so a value outside 0 to 2 is read as 0.
    const int mode = gArtyMode >= 0 && gArtyMode <= 2 ? gArtyMode : 0;
    AddSmall(PURCHASE_ARTY_MODE_ID, 258, 259, kLabels[mode], nullptr);
    int32_t owed = 0;
    if (CheckArtilleryShare(side, &owed) == 1) {
        static const char* const kOwed[3] = {
            "Artillery is Under Command - press to change (VP to Enemy: %d)",
            "Artillery in Direct Support - press to change (VP to Enemy: %d) ",
            "Artillery in General Support - press to change (VP to Enemy: %d) "};
        char text[TOOLTIP_TEXT_SIZE];
        std::snprintf(text, sizeof text, kOwed[mode], static_cast<int>(owed));
        SetTooltip(PURCHASE_ARTY_MODE_ID, "%s", text);
    } else {
        static const char* const kPlain[3] = {"Artillery is Under Command - press to change",
                                              "Artillery in Direct Support - press to change",
                                              "Artillery in General Support - press to change"};
        SetTooltip(PURCHASE_ARTY_MODE_ID, "%s", kPlain[mode]);
    }
}

// Which buttons appear depends on the campaign, the mission and the points left. Act tests most of
// these conditions again before it does anything, so a change to one place needs the same change
// in the other.
void AddCommandButtons(const PurchaseScreenRec& p) {
    const int side = p.side;
    if (gHidePurchaseExit == 0)
        AddLarge(PURCHASE_EXIT_ID, 292, 365, "EXIT",
                 "Exit back to opening menu. CAUTION!! This cancels any purchasing!");
    static const struct {
        int id, x, y;
        const char *label, *tooltip;
    } kLists[4] = {{PURCHASE_ARMOUR_ID, 341, 169, "ARMOUR", "Select Armoured Units"},
                   {PURCHASE_ARMOUR_ID + 1, 242, 198, "ARTILLERY", "Select Gun and Artillery Units"},
                   {PURCHASE_ARMOUR_ID + 2, 242, 169, "INFANTRY", "Select Infantry Type Units"},
                   {PURCHASE_ARMOUR_ID + 3, 341, 198, "MISC", "Select Miscellaneous Units"}};
    for (const auto& l : kLists) {
        AddLarge(l.id, l.x, l.y, l.label, l.tooltip);
        // List numbers are one higher than the button's offset: the third button,
        // PURCHASE_ARMOUR_ID + 2, stands for list 3. The button of the current list is shown
        // pressed and locked.
        if (l.id - PURCHASE_ARMOUR_ID + 1 == p.list) {
            SetButtonState(&gMenu, l.id, BUTTON_STATE_PRESSED);
            SetButtonLocked(&gMenu, l.id, 1);
            RedrawButton(&gMenu, l.id, 0);
        }
    }
    if (gCamp != 1) AddLarge(PURCHASE_ALLIES_ID, 242, 225, "ALLIES", "Choose units from a different nation");
    AddLarge(PURCHASE_DONE_ID, 341, 225, "DONE", "End Unit Selection and begin your deployment");
    // One batch costs 10 points, so the button goes away when fewer than 10 are left.
    if (gScenario.mission[side] == MISSION_DEFEND && gCamp != 1 && PointsLeft() > 9)
        AddSmall(PURCHASE_MINES_ID, 258, 279, "Mines/DT/Trenches/BW x5",
                 "Spend 10 to Purchase 5 Mines/Dragon Teeth/Barbed Wire or Trenches");
    if (gCamp != 1) {
        AddSmall(PURCHASE_MAP_ID, 258, 294, "View map", "Go view the map");
        AddArtilleryModeButton(side);
    }
    AddSmall(PURCHASE_ENCYCLOPAEDIA_ID, 258, 309, "Encyclopaedia", "View Weapons Encyclopaedia");
    if (gCamp != 1) AddSmall(PURCHASE_MISSION_ID, 258, 324, "Mission", "Show Mission Data");
    // Both buttons of this pair sit at the same place. They cannot meet, because repair points
    // need gCamp to be other than 0 and Max Points needs it to be 0.
    if (RepairPointsUsable()) {
        AddSmall(PURCHASE_REPAIR_ID, 258, 339, "Use Repair Points", nullptr);
        SetTooltip(
            PURCHASE_REPAIR_ID,
            "Spend 1000 Campaign Repair Points (%d remain) to gain 750 Build Points for support troops now",
            static_cast<int>(gMoney));
    } else if (gCamp == 0 && side == 0 && PointsLeft() == p.leftAtEntry) {
        AddSmall(PURCHASE_MAX_POINTS_ID, 258, 339, "Max Points", "Set Purchase Points to Maximum");
    }
}

// Builds the list anew at each redraw, then fills one page of it and ties each row button to its
// template, its picture and its tooltip.
void AddFormationRows(PurchaseScreenRec& p) {
    BuildFormationList(p.side, p.list, p.facts, p.formationList);
    const int count = p.formationList.count;
    // The list can have become shorter since the last redraw, through another list, nation or
    // artillery mode; a page past its end falls back to the first.
    if (p.page > LastFormationPage(count)) p.page = 0;
    // Only the rows have pictures: other screens leave theirs under ids this screen uses too.
    std::memset(gButtonPicture, 0, sizeof gButtonPicture);
    std::memset(gButtonUnitType, 0, sizeof gButtonUnitType);
    // Rows past the end of the list must read 0, or Act would take a template left from the page
    // before.
    for (int16_t& r : p.row)
        r = 0;
    for (int i = 0; i < FORMATION_PAGE_ROWS; ++i) {
        const int n = p.page * FORMATION_PAGE_ROWS + i;
        if (n >= count) break;
        const int t = p.formationList.templ[n];
        p.row[i] = static_cast<int16_t>(t);
        const int id = PURCHASE_ROW_ID + i;
        const char* name = TemplateNameCell(t);
        char label[40];
        if (gShowIdNumbers)
            std::snprintf(label, sizeof label, "%d - %.15s", t, name);
        else
            std::snprintf(label, sizeof label, "%.15s", name);
        AddSmall(id, 52, 55 + 14 * i, label, nullptr);
        int entry = TemplateRepresentative(t);
        // When the representative cannot be had now, the row shows the default entry of its class.
        // If the class has none, the representative stays, so the row still has a picture and a
        // tooltip.
        if (IsOobEntryIndex(entry) && gEntryAvailable[entry] == 0) {
            const int fallback = gClassDefaultEntry[EntryClass(entry)];
            if (fallback != 0) entry = fallback;
        }
        gButtonPicture[id] = static_cast<uint16_t>(OobEntryWord(OOB_UNIT_PICTURE, entry));
        gButtonUnitType[id] = static_cast<uint16_t>(entry);
        SetTooltip(id, "%.15s", reinterpret_cast<const char*>(gOobFile + OobUnitNameAt(entry)));
    }
    // LastFormationPage counts from 0, so a last page of 2 means three pages, and page 0 is
    // printed as 1.
    const int pages = LastFormationPage(count) + 1;
    if (count > FORMATION_PAGE_ROWS || p.page > 0) {
        AddSmall(PURCHASE_NEXT_PAGE_ID, 52, 418, "Next Formations Page", nullptr);
        gTextColour = 14;
        PrintTextAt(100, 405, "Page %d of %d\n", p.page + 1, pages);
    }
    if (pages > 1) AddSmall(PURCHASE_PREVIOUS_PAGE_ID, 52, 432, "Previous Formations Page", nullptr);
}

void PrintCounters(int side) {
    const struct {
        const char* label;
        int y, value;
    } counters[4] = {{"Units", 401, CountUnits(side)},
                     {"Formations", 411, CountFormations(side)},
                     {"Mines/DT/Trench/BW", 421, gMineBuy},
                     {"Remaining Air Strikes", 431, gAirControl[side]}};
    // SelectFont returns the font it replaces, which is put back at the end.
    const uint8_t* keptFont = SelectFont(gFontFile1);
    for (const auto& c : counters) {
        gTextColour = 242;
        PrintTextAt(275, c.y, "%s", c.label);
        gTextColour = 118;
        PrintTextAt(389, c.y, "%d", c.value);
    }
    SelectFont(keptFont);
}

void PrintStatus(const PurchaseScreenRec& p) {
    const int side = p.side;
    gTextColour = 14;
    // The points line sits a row of pixels clear above the small-font lines below it.
    if (gCamp < 2)
        PrintTextCentred(340, 132, 350, 133, " %s  POINTS %d     \n", NationName(gScenario.nation[side]),
                         static_cast<int>(PointsLeft()));
    else
        PrintTextCentred(340, 132, 350, 133, " %s  SUPPORT POINTS %d    \n",
                         NationName(gScenario.nation[side]), static_cast<int>(PointsLeft()));
    // The two lines below the points in the small font, so that a five-figure force value stays
    // clear of the artillery share beside it.
    const uint8_t* keptFont = SelectFont(gFontFile1);
    gTextColour = 13;
    PrintTextAt(260, 149, "FORCE VALUE %d", static_cast<int>(ComputeForceValue(side, 0)));
    // The share is printed in colour 14 when CheckArtilleryShare answers 1, the same answer that
    // adds the victory points to the mode button's tooltip. The amount is not needed here, so no
    // place for it is given.
    gTextColour = CheckArtilleryShare(side, nullptr) == 1 ? 14 : 13;
    PrintTextAt(370, 149, "Artillery%% %d", ArtilleryPercent(side));
    gTextColour = 10;
    PrintTextAt(260, 139, "Base Experience: %d Morale: %d", GetBaseExperience(side), GetBaseMorale(side));
    SelectFont(gZkFont1);
    gTextColour = 14;
    PrintTextAt(65, 40, "SELECT FORMATION");
    SelectFont(keptFont);
    // The limit is approximate: Act compares the count with it before opening a purchase, so with
    // 199 units a whole formation can still be chosen.
    if (gCamp == 1) {
        const int units = CountUnits(side);
        if (units < kCampaignUnitLimit) {
            gTextColour = 13;
            PrintTextAt(240, 34, "Max Core Troops ~= %d [%d remain]", kCampaignUnitLimit,
                        kCampaignUnitLimit - units);
        } else {
            gTextColour = 14;
            PrintTextAt(240, 34, "Max Core Troops ~= %d - limit reached", kCampaignUnitLimit);
        }
    }
    PrintCounters(side);
}

// Draws the whole page. The shape file and the font are selected after the unit list and before
// the buttons, because AddLarge and AddSmall take their picture from gCurrentShape.
void DrawPurchaseScreen(void* context) {
    PurchaseScreenRec& p = *static_cast<PurchaseScreenRec*>(context);
    BeginUnitPanelPage(p.side);
    p.pager.lastShown = DrawUnitListPanel(1, p.pager.first, 1, 1, -1);
    SelectShapeFile("batbut.shp");
    SelectFont(gTextFont);
    AddCommandButtons(p);
    AddFormationRows(p);
    PrintStatus(p);
    // Act checks the limits against these counts. They stay current because each button press is
    // followed by a redraw.
    p.units = CountUnits(p.side);
    p.formations = CountFormations(p.side);
    gTextColour = 10;
    RefreshScreen();
}

void SetHoverPictures(bool on) {
    gHoverPictureOn = on ? 1 : 0;
}

// Hover pictures are off while the map is open, since their ids belong to the rows of this screen.
// The map may be changed only by side 0, on turn 0, outside the editor and outside campaign 3.
void RunMapViewer(PurchaseScreenRec& p) {
    SetHoverPictures(false);
    gMapChangeAllowed =
        p.side == 0 && gScenario.turn == 0 && gCampNum != kUserCampaign && gInEditor == 0 ? 1 : 0;
    DeployScreen(2);
    // Set again so that the buying side is the one in force, whatever the viewer left.
    gOrdersSide = static_cast<int16_t>(p.side);
    SetHoverPictures(true);
}

// Acts on a button; true when the screen is left.
bool Act(PurchaseScreenRec& p, int id, int& result) {
    const int side = p.side;
    if (id >= PURCHASE_ROW_ID && id < PURCHASE_ROW_ID + FORMATION_PAGE_ROWS) {
        // A row without a template holds 0 and does nothing. Once either limit is reached the row
        // buttons do nothing either.
        const int t = p.row[id - PURCHASE_ROW_ID];
        if (t > 0 && p.formations < kFormationLimit && p.units < p.unitLimit) {
            FormationPurchaseScreen(side, t);
            // The purchase screen puts back the hover setting it found, and here the nation's file
            // and the pictures are set once more for the next redraw.
            LoadOobFile(gScenario.nation[side]);
            SetHoverPictures(true);
        }
        return false;
    }
    if (id >= PURCHASE_ARMOUR_ID && id <= PURCHASE_ARMOUR_ID + 3) {
        // The lists differ in length, so a new one starts at its first page.
        p.list = id - PURCHASE_ARMOUR_ID + 1;
        p.page = 0;
        return false;
    }
    // The unit list gets the id before the switch; a true answer means it has used the button up.
    if (ApplyUnitListButton(p.pager, side, id)) return false;
    switch (id) {
    case PURCHASE_NEXT_PAGE_ID:
        // Paging runs in a circle: with three pages, Next goes 0, 1, 2, 0 and Previous goes 0, 2,
        // 1, 0. The count is that of the list last drawn.
        p.page = p.page >= LastFormationPage(p.formationList.count) ? 0 : p.page + 1;
        break;
    case PURCHASE_PREVIOUS_PAGE_ID:
        p.page = p.page <= 0 ? LastFormationPage(p.formationList.count) : p.page - 1;
        break;
    case PURCHASE_ARTY_MODE_ID:
        if (gCamp == 1) break;
        // Steps 0, 1, 2 and back to 0; a value outside that range also returns to 0.
        gArtyMode = static_cast<int16_t>(gArtyMode >= 2 || gArtyMode < 0 ? 0 : gArtyMode + 1);
        p.page = 0;
        break;
    case PURCHASE_MINES_ID:
        if (gScenario.mission[side] != MISSION_DEFEND || gCamp == 1 || PointsLeft() <= 9) break;
        // Stops at 32767, the most an int16_t holds: 32762 still becomes 32767 by adding 5, while
        // 32763 and more are set to 32767 directly.
        gMineBuy = static_cast<int16_t>(gMineBuy > 32767 - 5 ? 32767 : gMineBuy + 5);
        gSpent += 10;
        break;
    case PURCHASE_MAX_POINTS_ID:
        if (gCamp != 0 || side != 0 || PointsLeft() != p.leftAtEntry) break;
        // Raising the allowance normally makes the points left differ from those at entry, and
        // with that the button disappears. The sum depends on side 0's mission: 26000 when it
        // defends, otherwise 65000.
        gAllowed = Side0Mission() == MISSION_DEFEND ? 26000 : 65000;
        break;
    case PURCHASE_REPAIR_ID:
        if (!RepairPointsUsable()) break;
        gMoney -= 1000;
        gAllowed += 750;
        // In campaign 5 each side has its own balance in gMoney2, and SelectFormationScreen loads
        // gMoney from it. Without this copy the 1000 points would be back on the next visit.
        if (IsPbemCampaign()) gMoney2[side] = gMoney;
        break;
    case PURCHASE_MISSION_ID:
        ShowBattleSummary(side);
        break;
    case PURCHASE_ENCYCLOPAEDIA_ID:
        SetHoverPictures(false);
        RunEncyclopaediaScreen();
        // The encyclopaedia may have loaded another nation's file, while the rows are drawn from
        // the one of the buying side.
        LoadOobFile(gScenario.nation[side]);
        SetHoverPictures(true);
        break;
    case PURCHASE_MAP_ID:
        if (gCamp != 1) RunMapViewer(p);
        break;
    case PURCHASE_ALLIES_ID:
        if (gCamp == 1) break;
        SetHoverPictures(false);
        AlliedNationScreen(side);
        SetHoverPictures(true);
        p.page = 0;
        // The nation may be a different one now, so its file, facts and availability tables must
        // all be built before the next redraw.
        EnterNation(p);
        break;
    case PURCHASE_DONE_ID:
        result = 1;
        return true;
    case PURCHASE_EXIT_ID:
        if (gHidePurchaseExit != 0) break;
        result = 0;
        return true;
    default:
        break;
    }
    return false;
}

} // namespace

// Runs the purchase for one side and returns 1 for DONE, or 0 for EXIT and for an invalid side.
// Each frame hands back a button id, Act carries it out, and the loop ends when Act answers true.
int SelectFormationScreen(int side) {
    if (!IsSide(side)) return 0;
    static PurchaseScreenRec p; // 8 KB of tables: kept off the stack
    p = PurchaseScreenRec{};
    p.side = side;
    StopPaletteCycling();
    // Each visit starts in mode 0 with no overload noted; the overload is worked out afresh on
    // leaving.
    gArtyMode = 0;
    gArtyModeApplies = 0;
    gScenario.artilleryOverload[side] = 0;
    DrawBackground(0);
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    SetHelpLinePane(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    if (gExpandingCore == 1) gAirControl[side] = 99;
    // The points and the nation are noted before any button can change them.
    p.leftAtEntry = PointsLeft();
    p.nationAtEntry = gScenario.nation[side];
    gOrdersSide = static_cast<int16_t>(side);
    if (IsPbemCampaign()) gMoney = gMoney2[side];
    SetMouseCursor(nullptr, CURSOR_ARROW);
    gBrokenSide[0] = gBrokenSide[1] = 0;
    p.unitLimit = gCamp == 1 ? kCampaignUnitLimit : MAX_UNITS_PER_SIDE;
    EnterNation(p);
    const int16_t keptPictureX = gHoverPictureX, keptPictureY = gHoverPictureY;
    // The pictures of this screen have their own place; the former one is kept above and put back
    // on leaving.
    gHoverPictureX = static_cast<int16_t>(255 + dx);
    gHoverPictureY = static_cast<int16_t>(47 + dy);
    SetHoverPictures(true);
    ClearClicks();

    int result = 1;
    bool redraw = true;
    for (;;) {
        const int id = RunScreenFrame(redraw, DrawPurchaseScreen, &p, 15);
        gKey = 0;
        if (id <= 0) continue;
        redraw = true;
        if (Act(p, id, result)) break;
    }

    SetHoverPictures(false);
    gHoverPictureX = keptPictureX;
    gHoverPictureY = keptPictureY;
    SetMouseCursor(nullptr, CURSOR_HOURGLASS);
    CloseMenu(&gMenu);
    ClearActiveMenus();
    ClearClicks();
    // EXIT also ends a campaign being set up, by setting gCamp to 0.
    if (result == 0) {
        gCamp = 0;
        DrawBackground(0);
    }
    // The side's own nation returns before the artillery share is checked and the file is loaded,
    // so both work with it and not with an ally chosen last.
    gScenario.nation[side] = p.nationAtEntry;
    gCapturedMode = 0;
    int32_t owed = 0;
    CheckArtilleryShare(side, &owed);
    // The share is checked while gArtyMode still holds the player's choice; the mode is cleared
    // only afterwards. The amount owed stays 0 if the check does not set it.
    gScenario.artilleryOverload[side] = owed;
    gArtyMode = 0;
    gArtyModeApplies = 0;
    LoadOobFile(gScenario.nation[side]);
    return result;
}
