// Menus and buttons. Button memory belongs to the menu slot that holds it; a menu is opened
// (slot taken), made active (linked into gActiveMenus) and closed (slot freed, unlinked).
#include "ui/menus.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/sys.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text.h"

// Builds menus as linked lists of buttons, draws them and turns mouse and key input into button
// ids. A screen opens a menu, which takes a slot and creates the title, then adds buttons, each
// drawn as it is added, and links the menu into the active list. From then on it calls PollMenus
// on each pass, which reads the input globals, updates the highlight and answers the id chosen.
// Text buttons flow one after another through the layout position that AdvanceLayout takes from
// the last drawing. Closing a menu frees its buttons, so button pointers must not be kept beyond
// that.
MenuRec gMenu;
ButtonStyleRec gButtonStyle;
MenuSlotRec gMenuSlot[MENU_SLOTS];
MenuRec* gActiveMenus;
int16_t gLastButtonId;
int16_t gHoverId = -1;
int16_t gPressedId = -1;
int16_t gMinButtonWidth;
// Where the last drawn label ended. DrawButton restores the text position before it returns, so
// these carry the end point out to AdvanceLayout.
int16_t gButtonTextEndX, gButtonTextEndY;
ButtonDrawHook gAfterDrawHook = SetDefaultColours;
ButtonPressHook gButtonPressHook;
ButtonLayoutHook gButtonLayoutHook;

namespace {

// A menu that found no free slot or was closed has slot -1, so adding to it does nothing. The
// count includes the title.
bool CanAdd(const MenuRec* menu) {
    return menu != nullptr && menu->slot >= 0 && menu->slot < MENU_SLOTS && menu->count < MENU_MAX_BUTTONS;
}

// Kind defaults, or the style override when a screen switched it on.
void ApplyStyle(ButtonRec* b, uint8_t fixedPitch, uint8_t centred, uint8_t bevel) {
    // While the override is on, the defaults passed in are ignored for every button made, menu
    // titles included.
    if (gButtonStyle.on) {
        b->fixedPitch = gButtonStyle.fixedPitch;
        b->centred = gButtonStyle.centred;
        b->bevel = gButtonStyle.bevel;
        b->labelX = gButtonStyle.labelX;
        b->labelY = gButtonStyle.labelY;
        b->drawHook = gButtonStyle.drawHook;
        return;
    }
    b->fixedPitch = fixedPitch;
    b->centred = centred;
    b->bevel = bevel;
    b->labelX = b->labelY = 0;
    b->drawHook = nullptr;
}

// Answers 0..4 for any state, as needed to index the five frames of a button: 0..4 stand for
// themselves, and anything else keeps its low two bits, so 6 becomes 2.
int StateIndex(int state) {
    return state >= 0 && state <= 4 ? state : (state & 3);
}

// Must directly follow the DrawButton of the same button, since it relies on where that label
// ended. A bevelled label has 3 pixels of border after its text: one 40 wide at x 10 is printed
// from 13 to 53, and the next button starts at 56. A text that ended back at the left margin has
// begun a new line, so the border is added downwards instead.
void AdvanceLayout(MenuRec* menu, const ButtonRec* b) {
    menu->layoutX = gButtonTextEndX;
    menu->layoutY = gButtonTextEndY;
    if (!b->bevel) return;
    if (gButtonTextEndX == gLeftMargin)
        menu->layoutY = (int16_t)(menu->layoutY + 3);
    else
        menu->layoutX = (int16_t)(menu->layoutX + 3);
}

void CopyLabel(ButtonRec* b, const char* text) {
    snprintf(b->label, sizeof b->label, "%s", text ? text : "");
}

// The right and bottom edges are excluded, so a button from 10 to 20 takes 10..19 and a neighbour
// starting at 20 never shares a pixel with it.
bool Inside(const ButtonRec* b, int x, int y) {
    return x >= b->x1 && x < b->x2 && y >= b->y1 && y < b->y2;
}

// When several active menus hold the same id, the menu linked last is found first, because linking
// puts a menu at the head.
ButtonRec* FindActiveButton(int id) {
    for (MenuRec* m = gActiveMenus; m != nullptr; m = m->next)
        for (ButtonRec* b = m->first; b != nullptr; b = b->next)
            if (b->id == id) return b;
    return nullptr;
}

MenuRec* MenuOfButton(const ButtonRec* target) {
    for (MenuRec* m = gActiveMenus; m != nullptr; m = m->next)
        for (ButtonRec* b = m->first; b != nullptr; b = b->next)
            if (b == target) return m;
    return nullptr;
}

void UnlinkActiveMenu(MenuRec* menu) {
    // A menu outside the list has no previous one, and without this test it would be taken for the
    // head and the whole active list would be lost.
    if (!IsMenuActive(menu)) return;
    if (menu->previous != nullptr)
        menu->previous->next = menu->next;
    else
        gActiveMenus = menu->next;
    if (menu->next != nullptr) menu->next->previous = menu->previous;
    menu->next = menu->previous = nullptr;
}

bool AddShapeButtonWithLabel(MenuRec* menu, int id, int x, int y, const uint8_t* shape, int firstFrame,
                             int hotkey, const char* label) {
    if (!CanAdd(menu) || shape == nullptr) return false;
    // The size packs the width into the upper 16 bits and the height into the lower: 0x00200018 is
    // 32 wide and 24 high. The first frame sets the button's rectangle for all five states.
    uint32_t size = ShapeFrameSize(shape, firstFrame);
    ButtonRec* b = NewButton(menu);
    if (b == nullptr) return false;
    ++menu->count;
    b->shape = shape;
    // The five state frames lie one after another in the shape, so firstFrame 10 gives frames
    // 10..14.
    for (int s = 0; s < 5; ++s)
        b->frame[s] = (int16_t)(firstFrame + s);
    b->x1 = (int16_t)x;
    b->y1 = (int16_t)y;
    b->x2 = (int16_t)(x + (int)(size >> 16));
    b->y2 = (int16_t)(y + (int)(size & 0xFFFF));
    b->id = (int16_t)id;
    b->hotkey = (int16_t)hotkey;
    b->font = gFont;
    ApplyStyle(b, 0, 1, 1);
    CopyLabel(b, label);
    DrawButton(menu, b);
    return true;
}

} // namespace

int TakeMenuSlot() {
    for (int k = 0; k < MENU_SLOTS; ++k) {
        if (!gMenuSlot[k].inUse) {
            gMenuSlot[k].inUse = 1;
            gMenuSlot[k].first = nullptr;
            return k;
        }
    }
    return -1;
}

// Frees the buttons but cannot reach the menu record, so the caller must reset its first pointer,
// as OpenMenu and CloseMenu do.
void FreeMenuSlot(int k) {
    if (k < 0 || k >= MENU_SLOTS) return;
    ButtonRec* b = gMenuSlot[k].first;
    while (b != nullptr) {
        // The link is read before the button that holds it is freed.
        ButtonRec* next = b->next;
        free(b);
        b = next;
    }
    gMenuSlot[k].first = nullptr;
    gMenuSlot[k].inUse = 0;
}

// Appends a zeroed button at the end, so list order is the order of adding, which decides which of
// two overlapping buttons is hit. The caller raises menu->count itself.
ButtonRec* NewButton(MenuRec* menu) {
    if (menu == nullptr || menu->slot < 0 || menu->slot >= MENU_SLOTS) return nullptr;
    ButtonRec* b = (ButtonRec*)calloc(1, sizeof(ButtonRec));
    if (b == nullptr) return nullptr;
    if (menu->first == nullptr) {
        menu->first = b;
    } else {
        ButtonRec* last = menu->first;
        while (last->next != nullptr)
            last = last->next;
        last->next = b;
    }
    // The slot keeps its own copy of the list head, because FreeMenuSlot works from the slot
    // alone.
    gMenuSlot[menu->slot].first = menu->first;
    return b;
}

// Reopening a menu first gives back the slot and buttons it held, so the slot number on entry must
// be the menu's own or negative. The menu can take input only after it has been linked as active.
void OpenMenu(MenuRec* menu, int x, int y, int titleId, const char* title) {
    // The pending click, and further down the key and the button flags, were meant for the
    // previous screen and must not choose something in the new menu.
    gClickPending = 0;
    if (menu == nullptr) return;
    if (menu->slot >= 0) FreeMenuSlot(menu->slot);
    menu->first = nullptr;
    menu->slot = (int16_t)TakeMenuSlot();
    // With no slot free the menu stays empty and later additions are refused.
    if (menu->slot < 0) return;
    menu->pane = (int16_t)gCurrentPane;
    menu->count = 1;
    ButtonRec* b = NewButton(menu);
    if (b != nullptr) {
        b->state = BUTTON_STATE_LABEL;
        b->locked = 1;
        b->font = gFont;
        ApplyStyle(b, 0, 0, 1);
        SetButtonLabel(b, x, y, titleId, title);
        DrawButton(menu, b);
        AdvanceLayout(menu, b);
    }
    // AddNextTextButton counts on from here: a title with id -100 makes the next button 101.
    gLastButtonId = (int16_t)AbsoluteValue(titleId);
    gHoverId = -1;
    gKey = 0;
    ClearClicks();
}

void CloseMenu(MenuRec* menu) {
    if (menu == nullptr) return;
    // The slot is given back whether or not the menu was ever made active, so that a screen
    // that opens a menu without activating it cannot use up the twenty slots.
    if (menu->slot >= 0) FreeMenuSlot(menu->slot);
    menu->slot = -1;
    // Unlinking matters as much as freeing: a closed menu left in the active list would still be
    // walked by PollMenus.
    UnlinkActiveMenu(menu);
    menu->first = nullptr;
}

// The menus active until now are only unlinked; they keep their slots and buttons and can be
// linked again.
void SetActiveMenu(MenuRec* menu) {
    ClearActiveMenus();
    LinkActiveMenu(menu);
}

void LinkActiveMenu(MenuRec* menu) {
    // Linking a menu twice would make it point to itself and the list walks would never end.
    if (menu == nullptr || IsMenuActive(menu)) return;
    menu->previous = nullptr;
    menu->next = gActiveMenus;
    if (gActiveMenus != nullptr) gActiveMenus->previous = menu;
    gActiveMenus = menu;
}

int ClearActiveMenus() {
    MenuRec* m = gActiveMenus;
    while (m != nullptr) {
        MenuRec* next = m->next;
        // Links are cleared in each menu, not just at the head, so that no record keeps a pointer
        // to a menu that may be closed later.
        m->next = m->previous = nullptr;
        m = next;
    }
    gActiveMenus = nullptr;
    return 0;
}

int IsMenuActive(const MenuRec* menu) {
    for (MenuRec* m = gActiveMenus; m != nullptr; m = m->next)
        if (m == menu) return 1;
    return 0;
}

// The position given is an offset from the layout position, so 0, 0 means directly after the
// previous text button.
void AddTextButtonCore(MenuRec* menu, int x, int y, int id, const char* text) {
    if (!CanAdd(menu)) return;
    ButtonRec* b = NewButton(menu);
    if (b == nullptr) return;
    ++menu->count;
    // A negative id makes a plain label: PollMenus neither highlights it nor accepts a click on
    // it.
    if (id < 0) {
        b->state = BUTTON_STATE_LABEL;
        b->locked = 1;
    }
    b->font = gFont;
    ApplyStyle(b, 1, 0, 1);
    b->hotkey = 0;
    SetButtonLabel(b, x + menu->layoutX, y + menu->layoutY, id, text);
    DrawButton(menu, b);
    AdvanceLayout(menu, b);
}

// The text passes through the shared gPrintBuffer, so no argument may point into that buffer. The
// button keeps its own copy of the label. The id is used up even when the menu refuses the button.
void AddNextTextButton(MenuRec* menu, const char* format, ...) {
    va_list args;
    va_start(args, format);
    vsnprintf(gPrintBuffer, sizeof gPrintBuffer, format, args);
    va_end(args);
    gLastButtonId = (int16_t)(gLastButtonId + 1);
    AddTextButtonCore(menu, 0, 0, gLastButtonId, gPrintBuffer);
}

void AddTextButton(int id, MenuRec* menu, const char* format, ...) {
    va_list args;
    va_start(args, format);
    vsnprintf(gPrintBuffer, sizeof gPrintBuffer, format, args);
    va_end(args);
    AddTextButtonCore(menu, 0, 0, id, gPrintBuffer);
    // Later automatic ids continue from this one: after id 12, AddNextTextButton makes 13.
    gLastButtonId = (int16_t)id;
}

int AddTextButtonAt(int id, int x, int y, MenuRec* menu, const char* format, ...) {
    va_list args;
    va_start(args, format);
    vsnprintf(gPrintBuffer, sizeof gPrintBuffer, format, args);
    va_end(args);
    // Clearing the layout position makes x and y count from the pane's corner, and following text
    // buttons flow on from this one.
    if (menu != nullptr) menu->layoutX = menu->layoutY = 0;
    AddTextButtonCore(menu, x, y, id, gPrintBuffer);
    gLastButtonId = (int16_t)id;
    return id;
}

// Sets the text and recomputes the rectangle without drawing. It measures with the button's own
// font and pitch, then restores the current ones.
void SetButtonLabel(ButtonRec* button, int x, int y, int id, const char* text) {
    if (button == nullptr) return;
    const uint8_t* savedFont = SelectFont(button->font);
    uint8_t savedPitch = gFixedPitch;
    gFixedPitch = button->fixedPitch;
    button->x1 = (int16_t)x;
    button->y1 = (int16_t)y;
    button->id = (int16_t)id;
    CopyLabel(button, text);
    int width = TextWidth(button->label);
    int height = FontCharHeight(button->font);
    // The bevel adds 3 pixels on each side: a text 40 wide at x 10 ends at 56. A minimum width of
    // 60 would move that to 70, since the minimum is compared with the bevel included.
    if (button->bevel) width += 6;
    if (width < gMinButtonWidth) width = gMinButtonWidth;
    button->x2 = (int16_t)(x + width);
    button->y2 = (int16_t)(y + height + (button->bevel ? 6 : 0));
    gFixedPitch = savedPitch;
    SelectFont(savedFont);
}

// The caller gives the rectangle and a frame for each state, so the frames need not be consecutive
// and the area need not match the shape.
bool AddRawButton(MenuRec* menu, int x1, int y1, int x2, int y2, int id, const uint8_t* shape, int f0, int f1,
                  int f2, int f3, int f4) {
    if (!CanAdd(menu)) return false;
    ButtonRec* b = NewButton(menu);
    if (b == nullptr) return false;
    ++menu->count;
    b->shape = shape;
    const int frames[5] = {f0, f1, f2, f3, f4};
    for (int s = 0; s < 5; ++s)
        b->frame[s] = (int16_t)frames[s];
    b->x1 = (int16_t)x1;
    b->y1 = (int16_t)y1;
    b->x2 = (int16_t)x2;
    b->y2 = (int16_t)y2;
    b->id = (int16_t)id;
    b->font = gFont;
    ApplyStyle(b, 0, 1, 1);
    DrawButton(menu, b);
    return true;
}

// With neither shape nor label DrawButton paints nothing of its own, which leaves an area that
// still reacts to the mouse.
bool AddHotSpot(MenuRec* menu, int id, int x1, int y1, int x2, int y2) {
    return AddRawButton(menu, x1, y1, x2, y2, id, nullptr, 0, 0, 0, 0, 0);
}

bool AddShapeButton(MenuRec* menu, int id, int x, int y, const uint8_t* shape, int firstFrame, int hotkey) {
    return AddShapeButtonWithLabel(menu, id, x, y, shape, firstFrame, hotkey, "");
}

int AddButton(MenuRec* menu, int id, int x, int y, const uint8_t* shape, int firstFrame, const char* format,
              ...) {
    char label[BUTTON_FORMAT_SIZE];
    va_list args;
    va_start(args, format);
    vsnprintf(label, sizeof label, format ? format : "", args);
    va_end(args);
    return AddShapeButtonWithLabel(menu, id, x, y, shape, firstFrame, 0, label) ? 1 : 0;
}

bool AddButtonWithKey(MenuRec* menu, int id, int x, int y, const uint8_t* shape, int firstFrame, int hotkey,
                      const char* format, ...) {
    char label[BUTTON_FORMAT_SIZE];
    va_list args;
    va_start(args, format);
    vsnprintf(label, sizeof label, format ? format : "", args);
    va_end(args);
    return AddShapeButtonWithLabel(menu, id, x, y, shape, firstFrame, hotkey, label);
}

ButtonRec* FindButton(const MenuRec* menu, int id) {
    if (menu == nullptr) return nullptr;
    for (ButtonRec* b = menu->first; b != nullptr; b = b->next)
        if (b->id == id) return b;
    return nullptr;
}

// Changes only the record; the screen shows the new state once the button is redrawn.
bool SetButtonState(MenuRec* menu, int id, int state) {
    ButtonRec* b = FindButton(menu, id);
    if (b == nullptr) return false;
    b->state = state;
    return true;
}

bool SetButtonLocked(MenuRec* menu, int id, int value) {
    ButtonRec* b = FindButton(menu, id);
    if (b == nullptr) return false;
    b->locked = (uint8_t)value;
    return true;
}

int SetButtonDrawHook(MenuRec* menu, int id, ButtonDrawHook hook) {
    ButtonRec* b = FindButton(menu, id);
    if (b == nullptr) return 0;
    b->drawHook = hook;
    DrawButton(menu, b);
    return 1;
}

int RedrawButton(MenuRec* menu, int id, int) {
    ButtonRec* b = FindButton(menu, id);
    if (b == nullptr) return 0;
    DrawButton(menu, b);
    return 1;
}

// Paints the face first and the edges over it, so the order of the loops decides the corners.
// Coordinates are relative to the menu's pane. When pressed, each colour number is 2 lower than
// when raised and the edges are 1 pixel thick instead of 2.
void DrawButtonBevel(const MenuRec* menu, const ButtonRec* b) {
    if (menu == nullptr || b == nullptr || b->label[0] == 0) return;
    const PaneRec* pane = PaneAt(menu->pane);
    if (pane == nullptr) return;
    const bool pressed = (b->state & BUTTON_STATE_PRESSED) != 0;
    const int t = pressed ? 1 : 2;
    for (int y = b->y1; y <= b->y2 - 1; ++y)
        DrawLine(pane, b->x1, y, b->x2 - 1, y, pressed ? 4 : 6);
    for (int y = b->y1; y <= b->y1 + t - 1; ++y)
        DrawLine(pane, b->x1, y, b->x2 - 1, y, pressed ? 6 : 8);
    for (int y = b->y2 - 2; y <= b->y2 - 3 + t; ++y)
        DrawLine(pane, b->x1, y, b->x2 - 1, y, pressed ? 1 : 3);
    // Each further column starts and ends one pixel further in, which slants the corners.
    for (int i = 0; i < t; ++i)
        DrawLine(pane, b->x1 + i, b->y1 + i + 1, b->x1 + i, b->y2 - i - 1, pressed ? 7 : 9);
    for (int i = 0; i < t; ++i)
        DrawLine(pane, b->x2 - i, b->y1 + i, b->x2 - i, b->y2 - i - 1, pressed ? 2 : 4);
}

// Every text global it changes is saved and restored, so a button can be redrawn in the middle of
// other printing. If the menu's pane does not exist, nothing is drawn and no hook runs.
int16_t DrawButton(const MenuRec* menu, ButtonRec* b) {
    if (menu == nullptr || b == nullptr) return gTextY;
    const PaneRec* pane = PaneAt(menu->pane);
    if (pane == nullptr) return gTextY;
    // Button coordinates are relative to the pane, and this record needs window coordinates with
    // inclusive edges: with the pane at 100, a button 10..50 becomes 110..149.
    const PaneRec rec = {pane->window, pane->x1 + b->x1, pane->y1 + b->y1, pane->x1 + b->x2 - 1,
                         pane->y1 + b->y2 - 1};
    const uint8_t* savedFont = SelectFont(b->font);
    const uint8_t savedPitch = gFixedPitch;
    const int16_t savedX = gTextX, savedY = gTextY, savedBackground = gTextBackground;
    const int state = StateIndex(b->state);
    const uint8_t* table = gStateColours[state];
    gTextBackground = -1;
    gFixedPitch = b->fixedPitch;
    if (gButtonLayoutHook != nullptr) gButtonLayoutHook(pane, b, 0);
    const bool hookRan = b->drawHook != nullptr;
    // The hook runs before any drawing so that it can set colours for this button alone; the
    // after-draw hook, by default SetDefaultColours, then undoes them.
    if (hookRan) b->drawHook();
    auto drawLabel = [&](int inset, int offsetX, int offsetY) {
        int x, y;
        // A centred label ignores the inset and the label offsets.
        if (b->centred) {
            x = (b->x1 + b->x2 - TextWidth(b->label)) / 2;
            y = (b->y1 + b->y2 - FontCharHeight(gFont)) / 2;
        } else {
            x = b->x1 + inset + offsetX;
            y = b->y1 + inset + offsetY;
        }
        DrawTextOnPane(pane, x, y, table, b->label);
        gButtonTextEndX = gTextX;
        gButtonTextEndY = gTextY;
    };
    if (b->shape == nullptr && b->label[0] != 0) {
        if (b->bevel) DrawButtonBevel(menu, b);
        drawLabel(b->bevel ? 3 : 0, 0, 0);
    } else if (b->shape != nullptr) {
        int frame = b->frame[state];
        // A frame number outside the shape, such as -1, means no picture for that state; the label
        // is still drawn.
        if (frame >= 0 && frame < ShapeFrameCount(b->shape)) DrawShape(&rec, b->shape, frame, 0, 0);
        if (b->label[0] != 0) drawLabel(0, b->labelX, b->labelY);
    }
    if (hookRan && gAfterDrawHook != nullptr) gAfterDrawHook();
    if (gButtonLayoutHook != nullptr) gButtonLayoutHook(pane, b, 1);
    gFixedPitch = savedPitch;
    gTextX = savedX;
    gTextY = savedY;
    gTextBackground = savedBackground;
    SelectFont(savedFont);
    return savedY;
}

// Esc answers ID_ESCAPE even when no active menu has such a button. Other keys match without
// regard to case, and labels and buttons without a hotkey are passed over.
int FindHotkeyButton(int key) {
    if (key == 27) return ID_ESCAPE;
    const int lower = tolower(key & 0xFF);
    for (MenuRec* m = gActiveMenus; m != nullptr; m = m->next)
        for (ButtonRec* b = m->first; b != nullptr; b = b->next)
            if (b->id > 0 && b->hotkey != 0 && tolower(b->hotkey & 0xFF) == lower) return b->id;
    return -1;
}

// With takeInput 0 the highlight is still updated and a click is still resolved, but its id waits
// in gPressedId until a call that takes input.
int PollMenus(uint8_t takeInput) {
    // 1. The latched click: every active menu is searched, and a hit in a later menu wins.
    if (gClickPending) {
        for (MenuRec* m = gActiveMenus; m != nullptr; m = m->next) {
            const PaneRec* pane = PaneAt(m->pane);
            if (pane == nullptr) continue;
            const int x = gClickX - pane->x1, y = gClickY - pane->y1;
            for (ButtonRec* b = m->first; b != nullptr; b = b->next) {
                if (b->id > 0 && Inside(b, x, y)) {
                    gPressedId = b->id;
                    // This leaves only the current menu's loop, so within one menu the first
                    // button hit wins.
                    break;
                }
            }
        }
        // A click that hit nothing is spent too; otherwise it could strike a button added later at
        // that place.
        gClickPending = 0;
    }
    // 2. and 3. Hover: the first button in list order under the mouse is highlighted.
    ButtonRec* hovered = nullptr;
    MenuRec* hoveredMenu = nullptr;
    for (MenuRec* m = gActiveMenus; m != nullptr && hovered == nullptr; m = m->next) {
        const PaneRec* pane = PaneAt(m->pane);
        if (pane == nullptr) continue;
        const int x = gMouseX - pane->x1, y = gMouseY - pane->y1;
        for (ButtonRec* b = m->first; b != nullptr; b = b->next) {
            if (b->state != BUTTON_STATE_LABEL && Inside(b, x, y)) {
                hovered = b;
                hoveredMenu = m;
                break;
            }
        }
    }
    const int hoveredId = hovered != nullptr ? hovered->id : -1;
    if (hovered != nullptr && hoveredId != gHoverId) {
        hovered->state |= BUTTON_STATE_HIGHLIGHT;
        DrawButton(hoveredMenu, hovered);
    }
    // The old highlight is looked up by id, not by a kept pointer, because its menu may have been
    // closed since the last call.
    if (hoveredId != gHoverId && gHoverId != -1) {
        for (MenuRec* m = gActiveMenus; m != nullptr; m = m->next) {
            for (ButtonRec* b = m->first; b != nullptr; b = b->next) {
                if (b->id == gHoverId && b->state != BUTTON_STATE_LABEL) {
                    b->state &= ~BUTTON_STATE_HIGHLIGHT;
                    DrawButton(m, b);
                }
            }
        }
    }
    gHoverId = (int16_t)hoveredId;
    // The flag is good for one call: map scrolling has to set it again before the next one to keep
    // its claim on the arrow counters.
    const uint8_t arrowsToMap = gArrowKeysToMap;
    gArrowKeysToMap = 0;
    // 4. The result: a click first, else a hotkey unless arrow keys are waiting to be consumed.
    // What was typed so far has been offered as a command: no prompt opened later takes it.
    if (takeInput) ClearTypedCharacters();
    int result = -1;
    // A click wins over a key pressed in the same pass, and the key stays in gKey.
    if (takeInput && gPressedId > 0) {
        result = gPressedId;
        gPressedId = -1;
    } else if (takeInput) {
        bool arrows = gArrowKeys[0] > 0 || gArrowKeys[1] > 0 || gArrowKeys[2] > 0 || gArrowKeys[3] > 0;
        if (arrows && !arrowsToMap) {
            // No map takes them here: the presses are spent, and only the arrow's own key code
            // is dropped, so that a key pressed after the arrow still counts.
            for (int& k : gArrowKeys)
                k = 0;
            arrows = false;
            if (!gKeyTyped && gKey >= KEY_LEFT && gKey <= KEY_DOWN) gKey = 0;
        }
        if (arrows) {
            // The arrows belong to the map, so the pending key is dropped rather than tried as a
            // hotkey; the counters stay for the scrolling code.
            gKey = 0;
        } else if (gKey > 0) {
            gKey = (int16_t)tolower(gKey & 0xFF);
            result = FindHotkeyButton(gKey);
            // A key that matches no button stays pending, now in lower case, for the screen's own
            // commands: S is left as s.
            if (result != -1) gKey = 0;
        }
    }
    // 5. Flash the pressed button.
    if (result != -1) {
        ButtonRec* b = FindActiveButton(result);
        // Esc may come back without a button to flash; the id is still answered.
        if (b != nullptr) {
            MenuRec* m = MenuOfButton(b);
            b->state |= BUTTON_STATE_PRESSED;
            if (gButtonPressHook != nullptr) gButtonPressHook();
            DrawButton(m, b);
            // Only the pressed bit is taken away, so a highlighted button stays highlighted after
            // the flash.
            b->state &= ~BUTTON_STATE_PRESSED;
            DrawButton(m, b);
        }
    }
    return result;
}

namespace {

// Main colours of tables 0..5 for the default colours (row 0) and schemes 1..8. Scheme 8 colours
// the file-list entries, which stand on the dark list panel: a selected entry under the mouse
// (highlighted and pressed, table 5) takes the pressed-text colour 13, not the dark fill colour 15.
const uint8_t kColourSchemes[9][COLOUR_TABLES] = {
    {10, 11, 14, 15, 13, 118},   {11, 10, 14, 15, 13, 118},     {13, 13, 14, 15, 11, 118},
    {243, 242, 241, 0, 118, 15}, {11, 11, 14, 15, 13, 118},     {99, 99, 40, 118, 241, 14},
    {40, 40, 99, 118, 241, 14},  {118, 118, 240, 125, 241, 14}, {240, 240, 241, 243, 118, 13},
};

// Replaces entry 9 of each colour table and leaves the other entries alone. Scheme 8, for
// instance, puts 240 into table 0 and 13 into table 5. The number is not checked and must be 0..8.
void ApplyColourScheme(int k) {
    for (int t = 0; t < COLOUR_TABLES; ++t)
        gColourTable[t][9] = kColourSchemes[k][t];
}

} // namespace

// clang-format off
void SetDefaultColours() { ApplyColourScheme(0); }
// The schemes are separate functions without parameters so that each can serve directly as a
// button's draw hook. A scheme set outside a hook lasts until another one is applied, which
// includes the reset after the next button that has a draw hook.
void SetColourScheme1() { ApplyColourScheme(1); }
void SetColourScheme2() { ApplyColourScheme(2); }
void SetColourScheme3() { ApplyColourScheme(3); }
void SetColourScheme4() { ApplyColourScheme(4); }
void SetColourScheme5() { ApplyColourScheme(5); }
void SetColourScheme6() { ApplyColourScheme(6); }
void SetColourScheme7() { ApplyColourScheme(7); }
void SetColourScheme8() { ApplyColourScheme(8); }
// clang-format on
