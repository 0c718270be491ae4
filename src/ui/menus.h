// Menus and buttons: text buttons that flow like words along a line, shape buttons with a frame
// per state, labels and invisible hot spots, grouped in menus that PollMenus serves once per loop
// pass (hover highlight, latched click or hotkey -> button id, flash of the pressed button).
#pragma once
#include <cstdint>

enum {
    MENU_SLOTS = 20,
    MENU_MAX_BUTTONS = 999,
    BUTTON_LABEL_SIZE = 80,
    BUTTON_FORMAT_SIZE = 120,
    BUTTON_STATE_HIGHLIGHT = 1,
    BUTTON_STATE_PRESSED = 2,
    BUTTON_STATE_LABEL = 4,
    ID_ESCAPE = 9999,
};

struct MenuRec;
struct PaneRec;
using ButtonDrawHook = void (*)();

struct ButtonRec {
    char label[BUTTON_LABEL_SIZE];
    const uint8_t* shape;
    int16_t frame[5];
    int16_t x1, y1, x2, y2; // relative to the menu's pane, right and bottom exclusive
    int16_t hotkey;
    int16_t id;
    int state;
    uint8_t locked;
    uint8_t fixedPitch, centred, bevel;
    ButtonRec* next;
    const uint8_t* font;
    int16_t labelX, labelY;
    ButtonDrawHook drawHook;
};

struct MenuRec {
    int16_t pane = 0;
    MenuRec* next = nullptr;
    MenuRec* previous = nullptr;
    int16_t count = 0;
    int16_t layoutX = 0, layoutY = 0;
    ButtonRec* first = nullptr;
    int16_t slot = -1; // -1 while closed
};

struct ButtonStyleRec {
    uint8_t on;
    uint8_t fixedPitch, centred, bevel;
    int16_t labelX, labelY;
    ButtonDrawHook drawHook;
};

struct MenuSlotRec {
    uint8_t inUse;
    ButtonRec* first;
};

using ButtonPressHook = void (*)();
// The layout tests' view of buttons: called as a button starts drawing (finished 0) and when it is
// done (finished 1), so that the texts in between are known as its label. Null in the game.
using ButtonLayoutHook = void (*)(const PaneRec* pane, const ButtonRec* button, int finished);

extern MenuRec gMenu;
extern ButtonStyleRec gButtonStyle;
extern MenuSlotRec gMenuSlot[MENU_SLOTS];
extern MenuRec* gActiveMenus;
extern int16_t gLastButtonId;
extern int16_t gHoverId;
extern int16_t gPressedId;
extern int16_t gMinButtonWidth;
extern int16_t gButtonTextEndX, gButtonTextEndY;
extern ButtonDrawHook gAfterDrawHook;
extern ButtonPressHook gButtonPressHook;
extern ButtonLayoutHook gButtonLayoutHook;

void OpenMenu(MenuRec* menu, int x, int y, int titleId, const char* title);
void CloseMenu(MenuRec* menu);
void SetActiveMenu(MenuRec* menu);
void LinkActiveMenu(MenuRec* menu);
int ClearActiveMenus();
int IsMenuActive(const MenuRec* menu);
int TakeMenuSlot();
void FreeMenuSlot(int k);
ButtonRec* NewButton(MenuRec* menu);
void AddTextButtonCore(MenuRec* menu, int x, int y, int id, const char* text);
void AddNextTextButton(MenuRec* menu, const char* format, ...) __attribute__((format(printf, 2, 3)));
void AddTextButton(int id, MenuRec* menu, const char* format, ...) __attribute__((format(printf, 3, 4)));
int AddTextButtonAt(int id, int x, int y, MenuRec* menu, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void SetButtonLabel(ButtonRec* button, int x, int y, int id, const char* text);
bool AddRawButton(MenuRec* menu, int x1, int y1, int x2, int y2, int id, const uint8_t* shape, int f0, int f1,
                  int f2, int f3, int f4);
bool AddHotSpot(MenuRec* menu, int id, int x1, int y1, int x2, int y2);
bool AddShapeButton(MenuRec* menu, int id, int x, int y, const uint8_t* shape, int firstFrame, int hotkey);
int AddButton(MenuRec* menu, int id, int x, int y, const uint8_t* shape, int firstFrame, const char* format,
              ...) __attribute__((format(printf, 7, 8)));
bool AddButtonWithKey(MenuRec* menu, int id, int x, int y, const uint8_t* shape, int firstFrame, int hotkey,
                      const char* format, ...) __attribute__((format(printf, 8, 9)));
ButtonRec* FindButton(const MenuRec* menu, int id);
bool SetButtonState(MenuRec* menu, int id, int state);
bool SetButtonLocked(MenuRec* menu, int id, int value);
int SetButtonDrawHook(MenuRec* menu, int id, ButtonDrawHook hook);
int RedrawButton(MenuRec* menu, int id, int flag);
int16_t DrawButton(const MenuRec* menu, ButtonRec* button);
void DrawButtonBevel(const MenuRec* menu, const ButtonRec* button);
int PollMenus(uint8_t takeInput);
int FindHotkeyButton(int key);

void SetDefaultColours();
void SetColourScheme1();
void SetColourScheme2();
void SetColourScheme3();
void SetColourScheme4();
void SetColourScheme5();
void SetColourScheme6();
void SetColourScheme7();
void SetColourScheme8();
