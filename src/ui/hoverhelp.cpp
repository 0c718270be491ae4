// Tooltips, the help line and pop-up panes. The help line is redrawn only when the mouse moved
// since the last look, so a screen loop can call ShowHoverHelp on every pass.
#include "ui/hoverhelp.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "media/pictures.h"
#include "media/resources.h"
#include "orders/unitcard.h"
#include "ui/hovermap.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

// Keeps a table of help texts by button id and, once a screen loop's pass has settled which button
// is hovered, prints the matching text into the help line pane. ShowHoverHelp drives it: it takes
// the hovered id left by PollMenus, looks it up and hands a hit to ShowButtonHelp, which may add a
// picture and a unit card. The last mouse position and the last id shown are shared state that
// prevents needless redrawing, and ClearTooltips resets both. Pop-up panes are handed out
// separately, by slot number.
TooltipRec gTooltip[TOOLTIP_ENTRIES];
int16_t gTooltipCount;
int16_t gHoverMouseX = -1, gHoverMouseY = -1;
int16_t gHelpShownId = -1;
int16_t gHoverUnit = -1;
uint8_t gMouseOverMap;
uint8_t gMapInfoOn;
uint8_t gHoverPictureOn, gHoverCardOn, gHoverCardTall, gHoverCardBright;
uint16_t gButtonPicture[HOVER_BUTTON_IDS];
uint16_t gButtonUnitType[HOVER_BUTTON_IDS];
int16_t gHoverCardX = 210, gHoverCardY = 120;

namespace {

// Leaves the current pane, text background and colour changed; ShowHoverHelp puts back the first
// two after the whole help has been drawn.
void DrawHoverCard(int id) {
    int dx = 0, dy = 0;
    GetCentringOffsets(&dx, &dy);
    const int cx = gHoverCardX + dx, cy = gHoverCardY + dy;
    if (gHoverCardTall) {
        // 230 wide, so that the widest line of the type data (the ammunition header) is cleared
        // with the rest; the picture beside it starts further right.
        SetScreenRegion(PANE_PICTURE, (int16_t)cx, (int16_t)cy, (int16_t)(cx + 230), (int16_t)(cy + 320));
        if (PaneAt(PANE_PICTURE) != nullptr) FillPane(PaneAt(PANE_PICTURE), 0);
        SelectFont(gFontFile1);
        gTextColour = 11;
    } else {
        SetScreenRegion(PANE_PICTURE, (int16_t)(cx - 15), (int16_t)(cy + 13), (int16_t)(cx + 220),
                        (int16_t)(cy + 236));
        if (PaneAt(PANE_PICTURE) != nullptr) FillPane(PaneAt(PANE_PICTURE), 0);
        // Without the bright flag the small card keeps whatever text colour is current, while the
        // tall card sets its own.
        if (gHoverCardBright) gTextColour = 11;
    }
    gTextBackground = -1;
    gCurrentPane = PANE_SCREEN;
    // Ids outside 2..1000 have no entry in the per-button arrays, so such a button gets an empty
    // card.
    if (id >= 2 && id <= 1000) DrawUnitTypeData(gButtonUnitType[id], -1, 0);
    SelectFont(gDefaultFont);
    gTextColour = 10;
}

void ShowButtonHelp(int id, const char* text, int colour, int height) {
    PaneRec* line = PaneAt(PANE_HELP_LINE);
    if (line != nullptr) FillPane(line, colour);
    gTextBackground = (int16_t)colour;
    // The text starts 4 pixels into the line. One wider than the line takes the smaller font, and
    // one wider still is cut at a whole character.
    constexpr int kTextX = 4;
    char shown[TOOLTIP_TEXT_SIZE];
    std::snprintf(shown, sizeof shown, "%s", text);
    const uint8_t* kept = gFont;
    // Both pane edges are inclusive, hence the + 1: a line from 0 to 639 leaves 640 - 4 = 636
    // pixels for text. TextWidth measures in the current font, so the cut below must follow the
    // font choice.
    const int room = line != nullptr ? line->x2 - line->x1 + 1 - kTextX : 640;
    if (TextWidth(shown) > room && gFontFile2 != nullptr) SelectFont(gFontFile2);
    for (size_t length = strlen(shown); length > 0 && TextWidth(shown) > room;)
        shown[--length] = 0;
    PrintTextCentred(-kTextX, 0, 0, height, "%s", shown);
    SelectFont(kept);
    RefreshScreen();
    gHelpShownId = (int16_t)id;
    // The picture switch governs the card as well: with it off, gHoverCardOn has no effect here.
    if (gHoverPictureOn != 1) return;
    if (id >= 2 && id <= 1000 && gButtonPicture[id] != 0) DrawHoverPicture(gButtonPicture[id]);
    if (gHoverCardOn == 1) DrawHoverCard(id);
    RefreshScreenForPane(PANE_SCREEN);
}

} // namespace

// Registers or replaces the text of an id. The whole table is scanned because free entries may lie
// between used ones. With ids 5, 6 and 7 in entries 0..2, setting 6 again rewrites entry 1 and the
// count stays 3, while a new id 8 takes entry 3 and the count becomes 4. A full table ignores a
// new id.
int SetTooltip(int id, const char* format, ...) {
    char text[PRINT_BUFFER_SIZE];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format ? format : "", args);
    va_end(args);
    if (id == 0) return gTooltipCount; // 0 marks a free entry
    int same = -1, freeEntry = -1, highest = -1;
    for (int i = 0; i < TOOLTIP_ENTRIES; ++i) {
        if (gTooltip[i].id == 0) {
            if (freeEntry < 0) freeEntry = i;
            continue;
        }
        if (same < 0 && gTooltip[i].id == id) same = i;
        highest = i;
    }
    const int entry = same >= 0 ? same : freeEntry;
    if (entry < 0) return gTooltipCount;
    gTooltip[entry].id = (int16_t)id;
    const size_t length = strnlen(text, TOOLTIP_TEXT_SIZE - 1); // cut to 99 characters
    memcpy(gTooltip[entry].text, text, length);
    gTooltip[entry].text[length] = 0;
    if (entry > highest) highest = entry;
    gTooltipCount = (int16_t)(highest + 1);
    return gTooltipCount;
}

// The shown id becomes 0, which no entry can carry, rather than -1, which means an empty line. The
// next ShowHoverHelp therefore either prints afresh or wipes the old text.
void ClearTooltips() {
    gHoverUnit = -1;
    gHoverMouseX = -1;
    gHelpShownId = 0;
    memset(gTooltip, 0, sizeof gTooltip);
    gTooltipCount = 0;
}

// An entry with an empty text counts as not registered, so setting an empty text switches off the
// help of that id.
const char* FindTooltip(int id) {
    for (int i = 0; i < gTooltipCount && i < TOOLTIP_ENTRIES; ++i)
        if (gTooltip[i].id == id && gTooltip[i].text[0] != 0) return gTooltip[i].text;
    return nullptr;
}

PaneRec* SetHelpLinePane(int x1, int y1, int x2, int y2) {
    return SetScreenRegion(PANE_HELP_LINE, (int16_t)x1, (int16_t)y1, (int16_t)x2, (int16_t)y2);
}

int OpenPopupPane(int x1, int y1, int x2, int y2) {
    for (int k = PANE_POPUP_FIRST; k <= PANE_POPUP_LAST; ++k) {
        if (gPane[k] != nullptr) continue;
        // A pane the library cannot make leaves the slot free and the caller shows nothing.
        return SetScreenRegion(k, (int16_t)x1, (int16_t)y1, (int16_t)x2, (int16_t)y2) != nullptr ? k : -1;
    }
    return -1;
}

// For a 200-pixel text with margin 10 and the span 500..600, 220 pixels are needed. Centring on
// 550 gives 440..660, which passes the right edge, so the span is shifted to 420..640.
void WidenSpanForText(const char* text, int margin, int* x1, int* x2) {
    if (text == nullptr) return;
    const int need = TextWidth(text) + 2 * margin;
    if (need <= *x2 - *x1) return;
    const int width = need < 640 ? need : 640;
    int left = (*x1 + *x2 - width) / 2;
    if (left < 0) left = 0;
    if (left + width > 640) left = 640 - width;
    *x1 = left;
    *x2 = left + width;
}

void ClosePopupPane(int slot) {
    if (slot < PANE_POPUP_FIRST || slot > PANE_POPUP_LAST) return;
    if (gPane[slot] != nullptr) DestroyPane(gPane[slot]);
    // The null pointer is what marks the slot as free for OpenPopupPane.
    gPane[slot] = nullptr;
}

int ShowHoverHelp(int colour, uint8_t mapInfo) {
    if (gMouseX == gHoverMouseX && gMouseY == gHoverMouseY) return 0;
    const int savedPane = gCurrentPane;
    const int16_t savedBackground = gTextBackground;
    gCurrentPane = PANE_HELP_LINE;
    const int height = gPaneRect[PANE_HELP_LINE].y2 - gPaneRect[PANE_HELP_LINE].y1;
    gHoverMouseX = (int16_t)gMouseX;
    gHoverMouseY = (int16_t)gMouseY;
    bool clearLine = false;
    const char* text = gHoverId != -1 ? FindTooltip(gHoverId) : nullptr;
    if (text != nullptr) {
        // Moving about within one button changes the mouse position but not the id, so nothing is
        // redrawn.
        if (gHelpShownId != gHoverId) ShowButtonHelp(gHoverId, text, colour, height);
    } else if (gHelpShownId != -1) {
        gHelpShownId = -1;
        clearLine = true;
    }
    // This runs after the button text is printed, so a true answer from the map wipes the line
    // again.
    if (mapInfo && ShowMapHoverInfo(colour)) clearLine = true;
    if (clearLine) {
        if (PaneAt(PANE_HELP_LINE) != nullptr) FillPane(PaneAt(PANE_HELP_LINE), colour);
        RefreshScreen();
    }
    gCurrentPane = savedPane;
    gTextBackground = savedBackground;
    return 0;
}
