// Hover help: the help line (pane 4) shows the text registered for the button under the mouse,
// optionally a picture and a unit-type card, and over the battle map the hex and unit under the
// mouse. Also the temporary pop-up panes of slots 10..29.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

// The two drawings of the hover help that belong to the orders screens above it, set by them
// when the program is linked: the unit-type card of a purchase button (orders/unittypedata.cpp)
// and the hex and unit under the mouse on the map, true when the help line must be cleared
// (orders/hovermap.cpp).
extern void (*gHoverTypeDataHook)(int entry, int side, int headerFlag);
extern bool (*gMapHoverHook)(int colour);

enum { TOOLTIP_ENTRIES = 999, TOOLTIP_TEXT_SIZE = 100, HOVER_BUTTON_IDS = 1001 };

struct TooltipRec {
    int16_t id;                   // 0 = free entry
    char text[TOOLTIP_TEXT_SIZE]; // at most 99 characters
};

extern TooltipRec gTooltip[TOOLTIP_ENTRIES];
extern int16_t gTooltipCount;
extern int16_t gHoverMouseX, gHoverMouseY; // -1 forces a fresh look
extern int16_t gHelpShownId;
extern int16_t gHoverUnit;
extern uint8_t gMouseOverMap;
extern uint8_t gMapInfoOn;
extern uint8_t gHoverPictureOn, gHoverCardOn, gHoverCardTall, gHoverCardBright;
extern uint16_t gButtonPicture[HOVER_BUTTON_IDS];  // per button id 2..1000, 0 none
extern uint16_t gButtonUnitType[HOVER_BUTTON_IDS]; // per button id 2..1000
extern int16_t gHoverCardX, gHoverCardY;

int SetTooltip(int id, const char* format, ...) __attribute__((format(printf, 2, 3)));
void ClearTooltips();
const char* FindTooltip(int id); // the text registered for the id, null when none
PaneRec* SetHelpLinePane(int x1, int y1, int x2, int y2);
int OpenPopupPane(int x1, int y1, int x2, int y2);
// Widens the span x1..x2 of the 640-pixel layout about its middle, at most to the whole layout, so
// that the text (in the current font) fits with the margin on each side.
void WidenSpanForText(const char* text, int margin, int* x1, int* x2);
void ClosePopupPane(int slot);
int ShowHoverHelp(int colour, uint8_t mapInfo);
