// The formation purchase list: what buying a template makes, its variants per class, and BUY.
#include <algorithm>
#include <cstdio>

#include "data/formations.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "ui/pauses.h"
#include "data/units.h"
#include "rules/purchase/availability.h"
#include "rules/purchase/buyformation.h"
#include "frontend/formationinfo.h"
#include "data/oobcells.h"
#include "frontend/purchasescreen.h"
#include "data/purchasestate.h"
#include "frontend/unitlistpanel.h"
#include "orders/unittypecard.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "orders/unitcard.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "data/battlestate.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// The variant buttons count up from 101, and FormationPurchaseScreen tests their range before 333
// and 334, so a page may hold at most 232 of them. The page height keeps it far below that: a
// single class with the full 23 variants already fills a page.
enum : int {
    ID_BUY = 2,
    ID_EXIT = 4,
    ID_INFORMATION = 333,
    ID_UNIT_DATA = 334,
    ID_VARIANT = 101,
    ID_FIRST = 1000,
    ID_NEXT = 1001,
    MAX_VARIANTS = 23,
    // The ids 101 to 999 leave 1000 - 101 = 899 places, which is also the size of the variant
    // array.
    MAX_VARIANT_BUTTONS = ID_FIRST - ID_VARIANT,
};

constexpr int kLargeFrame = 5;
constexpr int kSmallFrame = 20;
constexpr int kPageBottom = 428;
constexpr int kTypeDataTop = 240;
// The template's lines start clear of the EXIT and Unit Data buttons, so that the cost line with
// five-digit figures ends inside the list pane.
constexpr int kHeaderX = 240;
// The support mode's price share: the line below the modifiers, above the members' list.
constexpr int kShareLineY = 75;
// The row of the list panes' lower border in the screen's picture, above its message panel.
constexpr int kListPaneEnd = 401;
// Entries of these two classes show their last armour byte in brackets behind the name when it is
// not zero.
constexpr int kAirClassA = 44, kAirClassB = 223;

// State of one visit to the screen. The classes, the variants and nextClass are rebuilt at every
// redraw, while firstClass, shown and total keep their values between redraws until a button
// changes them.
struct PurchaseListRec {
    int side = 0;
    int t = 0;
    int16_t total = 0;
    int expMod = 0, moraleMod = 0;
    int shown = 0; // the entry whose picture and data block are shown
    // CollectClasses adds at most one class per pending record and checks no bound, so this needs
    // a place for each record of gPendingBuy.
    int classes[PENDING_BUY_ENTRIES] = {};
    int classCount = 0;
    int firstClass = 0;
    int nextClass = -1; // the first class of the next page, -1 when none
    // The entry behind each variant button, indexed by button id less ID_VARIANT; only the first
    // variantCount places belong to the page on screen.
    int16_t variant[MAX_VARIANT_BUTTONS] = {};
    int variantCount = 0;
    UnitListPager pager;
};

bool IsVariantFor(int e, int cls) {
    return gEntryAvailable[e] != 0 && EntryClass(e) == cls;
}

// The entry the pending list uses for the class (its first member of that class).
int PendingEntryOfClass(int cls) {
    // Entry 0 marks an unused record, so a result of 0 means that no member has the class.
    // AddVariantButtons compares the result with entries from 1 up and then marks none of them.
    for (const PendingBuyRec& p : gPendingBuy)
        if (p.unitEntry != 0 && EntryClass(p.unitEntry) == cls) return p.unitEntry;
    return 0;
}

// Lists each class once, in the order of its first member: members of classes 7, 7, 12 and 7 give
// 7, 12. That order is also the order of the headings on the screen and of its pages.
void CollectClasses(PurchaseListRec& s) {
    s.classCount = 0;
    for (const PendingBuyRec& p : gPendingBuy) {
        if (p.unitEntry == 0) continue;
        const int cls = EntryClass(p.unitEntry);
        bool seen = false;
        for (int i = 0; i < s.classCount; ++i)
            seen = seen || s.classes[i] == cls;
        if (!seen) s.classes[s.classCount++] = cls;
    }
}

const char* EntryName(int e) {
    return reinterpret_cast<const char*>(gOobFile + OobUnitNameAt(e));
}

// Writes a button label of at most 15 characters of the name, led by the entry number when id
// numbers are on. Entry 57 named Alpha gives " 57 - Alpha", or "  Alpha" without numbers. snprintf
// cuts whatever does not fit in size.
void FormatVariant(int e, char* out, int size) {
    const int cls = EntryClass(e);
    const bool gun = gClassCategory[cls] == CAT_GUN;
    // Each entry has 14 armour bytes, so the last one of entry 3 lies 14 * 3 + 13 = 55 bytes into
    // the table. An index outside the table counts as no armour.
    const int armour =
        IsOobEntryIndex(e) ? gOobFile[OOB_UNIT_ARMOUR + 14 * e + 13] : 0; // the 14th armour byte
    const bool ids = gShowIdNumbers != 0;
    const size_t n = static_cast<size_t>(size);
    // Guns are marked by size: two stars above size 2, one star for the smaller ones. This test
    // must come before the plain gun case, which would otherwise take both.
    if (gun && OobEntryByte(OOB_UNIT_SIZE, e) > 2)
        ids ? std::snprintf(out, n, " %d - %.15s**", e, EntryName(e))
            : std::snprintf(out, n, "  %.15s**", EntryName(e));
    else if (gun)
        ids ? std::snprintf(out, n, "  %d - %.15s*", e, EntryName(e))
            : std::snprintf(out, n, "  %.15s*", EntryName(e));
    else if ((cls == kAirClassA || cls == kAirClassB) && armour != 0)
        ids ? std::snprintf(out, n, " %d - %.15s (%d)", e, EntryName(e), armour)
            : std::snprintf(out, n, "  %.15s (%d)", EntryName(e), armour);
    else
        ids ? std::snprintf(out, n, " %d - %.15s", e, EntryName(e))
            : std::snprintf(out, n, "  %.15s", EntryName(e));
}

// The variant buttons from the first class shown; false when none was added.
bool AddVariantButtons(PurchaseListRec& s) {
    // Lays out one page: a heading for each class and below it a button for each available entry
    // of that class. The style, the width and the font are changed on the way and put back before
    // the return, so the loop may be left by break but not by return.
    s.variantCount = 0;
    s.nextClass = -1;
    int y = 71;
    const uint8_t* keptFont = gFont;
    const ButtonStyleRec keptStyle = gButtonStyle;
    gButtonStyle = ButtonStyleRec{1, 0, 0, 0, 0, 0, nullptr};
    const int16_t keptWidth = gMinButtonWidth;
    gMinButtonWidth = 0;
    for (int ci = s.firstClass; ci < s.classCount; ++ci) {
        const int cls = s.classes[ci];
        int n = 0;
        // Counts the class's buttons before anything is drawn, with the same limit of 23 as the
        // drawing loop, so that the page test below knows the height needed.
        for (int e = 1; e < OOB_ENTRIES && n < MAX_VARIANTS; ++e)
            n += IsVariantFor(e, cls) ? 1 : 0;
        // A class is not split over two pages. After a first class of 10 variants y is 71 + 20 +
        // 150 = 241; a second one with 12 would reach 241 + 20 + 180 = 441, past 428, and starts
        // the next page. The first class of a page is drawn whatever its height, so Next always
        // moves on.
        if (y + 20 + 15 * n >= kPageBottom && ci > s.firstClass) {
            s.nextClass = ci;
            break;
        }
        y += 10;
        SelectFont(gFontFile1);
        gTextColour = 1;
        PrintTextAt(32, y, "  %s", ClassName(cls));
        SelectFont(keptFont);
        y += 10;
        const int used = PendingEntryOfClass(cls);
        int drawn = 0;
        for (int e = 1; e < OOB_ENTRIES && drawn < MAX_VARIANTS && s.variantCount < MAX_VARIANT_BUTTONS;
             ++e) {
            if (!IsVariantFor(e, cls)) continue;
            char label[48];
            FormatVariant(e, label, sizeof label);
            const int id = ID_VARIANT + s.variantCount;
            AddTextButtonAt(id, 33, y, &gMenu, "%s", label);
            s.variant[s.variantCount++] = static_cast<int16_t>(e);
            // The variant now in the pending list is shown pressed and locked. ChooseVariant gives
            // all members of a class the same entry, so one button per class is enough.
            if (e == used) {
                SetButtonState(&gMenu, id, BUTTON_STATE_PRESSED);
                SetButtonLocked(&gMenu, id, 1);
                RedrawButton(&gMenu, id, 0);
            }
            y += 15;
            ++drawn;
        }
    }
    gButtonStyle = keptStyle;
    gMinButtonWidth = keptWidth;
    // An empty pending list gives no classes and so no buttons, and the caller then closes the
    // screen.
    return s.variantCount > 0;
}

// The members of the pending list, in the colours of their groups; the y below the last line.
int PrintMembers() {
    // A font height of zero would print all members on one line, so 10 pixels stand in for it.
    const int h = FontCharHeight(gFont) > 0 ? FontCharHeight(gFont) : 10;
    int y = 64 + 2 * h;
    for (const PendingBuyRec& p : gPendingBuy) {
        if (p.unitEntry == 0) continue;
        // With a height of 10 the lines run from y 84 to 424, which is 35 members; a further one
        // is replaced by this notice at 434.
        if (y > 429) {
            gTextColour = 14;
            PrintTextAt(300, y, "--- More (not listed) ---\n");
            return y + h;
        }
        // Even and odd groups take turns with two colours, so neighbouring groups can be told
        // apart without a heading.
        gTextColour = p.group % 2 == 0 ? 40 : 99;
        PrintTextAt(260, y, "%s", ClassName(EntryClass(p.unitEntry)));
        PrintTextAt(377, y, "%.15s\n", EntryName(p.unitEntry));
        y += h;
    }
    return y;
}

// Tries to open the text and closes it again, so the Information button appears only where there
// is something to show. Nation 7 and template 12 look for ft007012.txt.
bool HasInformationText(int side, int t) {
    std::FILE* in = OpenDataFile("game data/text/ft%-.3d%-.3d.txt", gScenario.nation[side], t);
    if (in == nullptr) return false;
    std::fclose(in);
    return true;
}

// The picture comes from gCurrentShape, so the shape file must be selected before the first call.
// A hotkey of 0 means a button without a key.
void AddScreenButton(int id, int x, int y, int frame, const char* label, int hotkey = 0) {
    if (hotkey != 0)
        AddButtonWithKey(&gMenu, id, x, y, gCurrentShape, frame, hotkey, "%s", label);
    else
        AddButton(&gMenu, id, x, y, gCurrentShape, frame, "%s", label);
}

// Draws the screen; false when nothing can be bought (the screen then closes).
bool DrawPurchaseList(PurchaseListRec& s) {
    BeginUnitPanelPage(s.side);
    int dx = 0, dy = 0;
    GetCentringOffsets(&dx, &dy);
    gUnitListOnly = 1;
    s.pager.lastShown = DrawUnitListPanel(1, s.pager.first, 1, 1, -1);
    gUnitListOnly = 0;
    SelectShapeFile("batbut.shp");
    SelectFont(gTextFont);
    gTextBackground = -1;

    CollectClasses(s);
    // Leaves before RefreshScreen, with the page half built; the caller ends its loop and shows
    // the notice instead.
    if (!AddVariantButtons(s)) return false;
    if (s.firstClass > 0) AddScreenButton(ID_FIRST, 33, 438, kSmallFrame, "First\n", '<');
    if (s.nextClass >= 0) AddScreenButton(ID_NEXT, 130, 438, kSmallFrame, "Next\n", '>');

    gTextColour = 243;
    const char* name = TemplateNameCell(s.t);
    if (gShowIdNumbers)
        PrintTextAt(kHeaderX, 36, "[%d] %.15s\n", s.t, name);
    else
        PrintTextAt(kHeaderX, 36, "%.15s\n", name);
    gTextColour = 240;
    // More may be spent than allowed. The figure is printed as unsigned, so a negative rest is
    // shown as 0 and not as a number in the thousands of millions.
    const int32_t left = gAllowed - gSpent;
    PrintTextAt(kHeaderX, 54, "Cost: %u   Points Remaining: %u\n",
                static_cast<unsigned>(s.total < 0 ? 0 : s.total), static_cast<unsigned>(left < 0 ? 0 : left));
    gTextColour = 14;
    PrintTextAt(kHeaderX, 64, "Experience Mod: %d  Morale Mod: %d \n\n", s.expMod, s.moraleMod);
    const int end = PrintMembers();
    // A data block too tall for the room between y 240 and the message panel moves up, as far as
    // the members' lines allow, in place of the picture; one still too tall takes its smaller
    // form, then leaves out its armour panel.
    int typeDataY = kTypeDataTop;
    gTypeDataForm = TYPE_DATA_FULL;
    if (IsOobEntryIndex(s.shown)) {
        const int limit = kListPaneEnd;
        // Takes the first form that fits. A block 190 high overshoots by 240 + 190 - 401 = 29 and
        // moves up to 211 if the members end at 209 or higher. If they end at 230 it can only
        // start at 232, reaches 422, and the next form is tried. When none fits, the last form
        // stays.
        for (int form = TYPE_DATA_FULL; form <= TYPE_DATA_NO_PANEL; ++form) {
            gTypeDataForm = static_cast<uint8_t>(form);
            // The height is asked for with gTypeDataY at the place being tried, first at the usual
            // top and then at the moved one.
            gTypeDataY = kTypeDataTop;
            const int over = kTypeDataTop + UnitTypeDataHeight(s.shown) - limit;
            typeDataY = over > 0 ? std::max(end + 2, kTypeDataTop - over) : kTypeDataTop;
            gTypeDataY = static_cast<int16_t>(typeDataY);
            if (typeDataY + UnitTypeDataHeight(s.shown) <= limit) break;
        }
        gTypeDataY = 0;
    }
    // The picture takes the room from y 175 down to the block, so it is left out when the members
    // reach into it or the block has moved up.
    if (end < 175 && typeDataY == kTypeDataTop && IsOobEntryIndex(s.shown))
        DrawPicture(OobEntryWord(OOB_UNIT_PICTURE, s.shown), 270 + dx, 175 + dy);

    AddScreenButton(ID_BUY, 33, 36, kLargeFrame, "BUY");
    AddScreenButton(ID_EXIT, 130, 36, kLargeFrame, "EXIT");
    if (HasInformationText(s.side, s.t)) AddScreenButton(ID_INFORMATION, 33, 64, kSmallFrame, "Information");
    AddScreenButton(ID_UNIT_DATA, 130, 64, kSmallFrame, "Unit Data");
    // Members that reach y 240 leave no room, and the block is then not drawn at all. The
    // modifiers and the position go to DrawUnitTypeData through globals, and the position is set
    // back to 0 afterwards.
    if (end < kTypeDataTop && IsOobEntryIndex(s.shown)) {
        gTemplateExpMod = static_cast<int8_t>(s.expMod);
        gTemplateMoraleMod = static_cast<int8_t>(s.moraleMod);
        gTypeDataX = 235;
        gTypeDataY = static_cast<int16_t>(typeDataY);
        gTextColour = 11;
        DrawUnitTypeData(s.shown, s.side, 1);
        gTypeDataX = 0;
        gTypeDataY = 0;
    }
    gTypeDataForm = TYPE_DATA_FULL;
    // Mode 0 carries no reduced share and so prints no line.
    if (gArtyModeApplies == 1) {
        gTextColour = 14;
        if (gArtyMode == 1)
            PrintTextAt(kHeaderX, kShareLineY, "D/S: %d%% cost", 75);
        else if (gArtyMode == 2)
            PrintTextAt(kHeaderX, kShareLineY, "G/S: %d%% cost", 50);
    }
    gTextColour = 10;
    RefreshScreen();
    return true;
}

// Swaps the whole class at once: every member of the chosen entry's class becomes that entry. The
// class itself stays, so the list of classes and the page shown remain valid. Entry 0 is refused
// because it would turn members into unused records.
void ChooseVariant(PurchaseListRec& s, int e) {
    if (!IsOobEntryIndex(e) || e == 0) return;
    s.shown = e;
    const int cls = EntryClass(e);
    for (PendingBuyRec& p : gPendingBuy)
        if (p.unitEntry != 0 && EntryClass(p.unitEntry) == cls) p.unitEntry = static_cast<int16_t>(e);
    // The total covers all members, so the whole list is priced again and not just the changed
    // class.
    s.total = PricePendingBuys(s.side, s.moraleMod, s.expMod);
}

// After BUY: no formation slot left, or an air formation without sorties left.
bool MustCloseAfterBuy(const PurchaseListRec& s) {
    if (CountFormations(s.side) >= 200) return true;
    // The last member in use decides whether the formation counts as an air formation.
    int last = 0;
    for (const PendingBuyRec& p : gPendingBuy)
        if (p.unitEntry != 0) last = p.unitEntry;
    return last != 0 && gClassMobility[EntryClass(last)] == MOVE_AIR && gAirControl[s.side] == 0 &&
           gInEditor == 0;
}

} // namespace

void ShowNoUnitsForTemplate() {
    int dx = 0, dy = 0;
    GetCentringOffsets(&dx, &dy);
    const int slot = OpenPopupPane(dx + 200, dy + 200, dx + 500, dy + 230);
    // Without a popup slot there is no pane to draw in, and nothing has been changed yet that
    // would need putting back.
    if (slot < 0) return;
    FillPane(PaneAt(slot), 12);
    const int keptPane = gCurrentPane;
    const uint8_t keptColour = gTextColour;
    gCurrentPane = slot;
    gTextBackground = -1;
    gTextColour = 11;
    PrintTextAt(8, 8, "No units are available for this formation at this date!");
    PrintTextAt(8, 18, "           - Contact The OOB designer");
    RefreshScreen();
    WaitInputOrTimeout(2000);
    // The click that ended the wait must not reach the menu of the screen below.
    ClearClicks();
    gTextColour = keptColour;
    gCurrentPane = keptPane;
    ClosePopupPane(slot);
}

// Runs the screen for one template until EXIT, escape or a BUY that leaves no room for another.
// The pending list is chosen once on entry; after that ChooseVariant edits it and BUY can be
// pressed repeatedly. The hover picture settings of the calling screen are kept and put back.
void FormationPurchaseScreen(int side, int t) {
    if (!IsSide(side) || t < 1 || t >= OOB_TEMPLATES) return;
    // Static storage outlives the call, so the assignment below clears what the last visit left.
    static PurchaseListRec s;
    s = PurchaseListRec{};
    s.side = side;
    s.t = t;
    LoadOobFile(gScenario.nation[side]);
    s.total = ChooseFormationUnits(t, side);
    s.expMod = TemplateExpMod(t);
    s.moraleMod = TemplateMoraleMod(t);
    // The first member in use is the one shown until a variant is chosen.
    for (const PendingBuyRec& p : gPendingBuy)
        if (p.unitEntry != 0) {
            s.shown = p.unitEntry;
            break;
        }
    ResetUnitListPager(s.pager, side);
    const int16_t keptPictureX = gHoverPictureX, keptPictureY = gHoverPictureY;
    const uint8_t keptPictures = gHoverPictureOn;
    gHoverPictureOn = 0; // the purchase screen's row pictures do not belong to these ids
    ClearClicks();
    bool redraw = true;
    bool empty = false;
    for (;;) {
        PumpMessages();
        SleepMs(5);
        if (redraw || gRepaintRequest) {
            gRepaintRequest = 0;
            redraw = false;
            if (!DrawPurchaseList(s)) {
                empty = true;
                break;
            }
        }
        const int id = PollMenus(1);
        ShowHoverHelp(15, 0);
        PresentFrame();
        gKey = 0;
        if (id <= 0) continue;
        redraw = true;
        if (id == ID_EXIT || id == ID_ESCAPE) break;
        if (id == ID_BUY) {
            // The screen stays open after a purchase so that the same formation can be bought
            // again.
            BuyFormation(side, t);
            if (MustCloseAfterBuy(s)) break;
        } else if (id >= ID_VARIANT && id < ID_VARIANT + s.variantCount) {
            ChooseVariant(s, s.variant[id - ID_VARIANT]);
        } else if (id == ID_FIRST) {
            s.firstClass = 0;
        } else if (id == ID_NEXT && s.nextClass >= 0) {
            s.firstClass = s.nextClass;
        } else if (id == ID_INFORMATION) {
            ShowFormationInfo(gScenario.nation[side], t);
        } else if (id == ID_UNIT_DATA) {
            ShowUnitTypeCard(s.shown, gScenario.nation[side]);
            gKey = 0;
        } else {
            ApplyUnitListButton(s.pager, side, id);
        }
        // A handler may have left another nation's file in memory, and the next redraw reads names
        // and classes from gOobFile, so the side's own file is loaded again.
        LoadOobFile(gScenario.nation[side]);
    }
    if (empty) ShowNoUnitsForTemplate();
    gHoverPictureX = keptPictureX;
    gHoverPictureY = keptPictureY;
    gHoverPictureOn = keptPictures;
    CloseMenu(&gMenu);
    ClearActiveMenus();
    ClearClicks();
}
