// The system layer: start-up, the main window, the message pump, timers, input, cursors,
// message boxes and presenting the 8-bit frame. Backed by SDL2, or headless for tests.
#pragma once
#include <cstdint>
#include "platform/gfx.h"

// Window messages delivered to the window procedure (the numbers the game compares against).
enum : uint32_t {
    MSG_PAINT = 0x000F, // the window was exposed, restored or resized: repaint
    MSG_CLOSE = 0x0010,
    MSG_KEYDOWN = 0x0100, // wparam = virtual-key number
    MSG_KEYUP = 0x0101,
    MSG_CHAR = 0x0102, // wparam = character code
    MSG_TIMER = 0x0113,
    MSG_MOUSEMOVE = 0x0200, // lparam = x | y << 16 in frame pixels
    MSG_LBUTTONDOWN = 0x0201,
    MSG_LBUTTONUP = 0x0202,
    MSG_RBUTTONDOWN = 0x0204,
    MSG_RBUTTONUP = 0x0205,
    MSG_MBUTTONDOWN = 0x0207,
    MSG_MBUTTONUP = 0x0208,
    MSG_SOUND_FIRST = 0x040A, // completion notice of sound slot s is MSG_SOUND_FIRST + s
};

// Virtual-key numbers.
enum : int {
    KEY_BACK = 0x08,
    KEY_TAB = 0x09,
    KEY_RETURN = 0x0D,
    KEY_SHIFT = 0x10,
    KEY_CONTROL = 0x11,
    KEY_MENU = 0x12,
    KEY_PAUSE = 0x13,
    KEY_CAPITAL = 0x14,
    KEY_ESCAPE = 0x1B,
    KEY_SPACE = 0x20,
    KEY_PRIOR = 0x21,
    KEY_NEXT = 0x22,
    KEY_END = 0x23,
    KEY_HOME = 0x24,
    KEY_LEFT = 0x25,
    KEY_UP = 0x26,
    KEY_RIGHT = 0x27,
    KEY_DOWN = 0x28,
    KEY_INSERT = 0x2D,
    KEY_DELETE = 0x2E,
    KEY_0 = 0x30,
    KEY_9 = 0x39,
    KEY_A = 0x41,
    KEY_Z = 0x5A,
    KEY_NUMPAD0 = 0x60,
    KEY_NUMPAD9 = 0x69,
    KEY_MULTIPLY = 0x6A,
    KEY_ADD = 0x6B,
    KEY_SUBTRACT = 0x6D,
    KEY_DECIMAL = 0x6E,
    KEY_DIVIDE = 0x6F,
    KEY_F1 = 0x70,
    KEY_F12 = 0x7B,
    KEY_LBUTTON = 0x01,
    KEY_RBUTTON = 0x02,
    KEY_MBUTTON = 0x04,
    KEY_LSHIFT = 0xA0,
    KEY_RSHIFT = 0xA1,
    KEY_LCONTROL = 0xA2,
    KEY_RCONTROL = 0xA3,
    KEY_OEM_1 = 0xBA,
    KEY_OEM_PLUS = 0xBB,
    KEY_OEM_COMMA = 0xBC,
    KEY_OEM_MINUS = 0xBD,
    KEY_OEM_PERIOD = 0xBE,
    KEY_OEM_2 = 0xBF,
    KEY_OEM_3 = 0xC0,
    KEY_OEM_4 = 0xDB,
    KEY_OEM_5 = 0xDC,
    KEY_OEM_6 = 0xDD,
    KEY_OEM_7 = 0xDE,
};

// Message-box flags and answers.
enum : int {
    BOX_OK = 0x0,
    BOX_OKCANCEL = 0x1,
    BOX_YESNOCANCEL = 0x3,
    BOX_YESNO = 0x4,
    BOX_ICONERROR = 0x10,
    BOX_ICONQUESTION = 0x20,
    BOX_ICONWARNING = 0x30,
    BOX_ICONINFORMATION = 0x40,
    ANSWER_OK = 1,
    ANSWER_CANCEL = 2,
    ANSWER_YES = 6,
    ANSWER_NO = 7,
};

using MainWindowHandle = uint32_t; // 0 = none
using WindowProcedure = intptr_t (*)(MainWindowHandle window, uint32_t message, uintptr_t wparam,
                                     intptr_t lparam);
using SystemExitCallback = void (*)();
using TimerCallback = void (*)(MainWindowHandle window, uint32_t message, uintptr_t timerId, uint32_t time);

// The 48-byte window class record the start-up code fills in.
#pragma pack(push, 1)
struct WindowClassRec {
    uint32_t size; // 48
    uint32_t style;
    uint32_t windowProc; // handle or 0 (the procedure itself goes through SetMainWindowProc)
    int32_t classExtra, windowExtra;
    uint32_t instance;
    uint32_t icon; // handle from LoadIconFile, or 0
    uint32_t cursor;
    uint32_t background;
    uint32_t menuName;
    uint32_t className; // handle or 0; the title is passed to StartSystemLayer
    uint32_t smallIcon;
};
#pragma pack(pop)
static_assert(sizeof(WindowClassRec) == 48);

// Start-up and shut-down. Headless mode is chosen before start (tests) or by ZKKVL_HEADLESS=1.
void SetHeadlessMode(int on);
int IsHeadlessMode();
int StartSystemLayer(const char* title, SystemExitCallback exitCallback); // 0 = failure
MainWindowHandle CreateMainWindow(const WindowClassRec* windowClass);     // 0 = failure
void SetMainWindowProc(WindowProcedure procedure);
intptr_t DefaultWindowProc(MainWindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam);
void SetSystemOption(int option, int value);
int ActivateSystemLayer();
void ShutDownLayer();
MainWindowHandle MainWindow();

// Serves every pending message once: window messages, timer callbacks and sound notices run
// only inside this call. In headless mode it also consumes the input script.
void PumpMessages();
void PostWindowMessage(uint32_t message, uintptr_t wparam, intptr_t lparam);

// Timers (callbacks run only from PumpMessages).
uint32_t StartTimer(MainWindowHandle window, uint32_t id, uint32_t intervalMs, TimerCallback callback);
int StopTimer(MainWindowHandle window, uint32_t id);

// Presenting: the window's pixels go through the current palette to the display (scaled to
// the real window with the aspect kept). In headless mode the frame is kept for SaveFramePng.
void PresentWindow(GfxWindow window);
int SaveFramePng(const char* path); // the last presented frame as the player saw it; 0 = saved
// Presents a plain 8-bit frame (row-major width x height bytes) exactly as PresentWindow does.
void PresentPixels(const uint8_t* pixels, int width, int height);
// The last presented frame as R, G, B bytes (width x height x 3), palette applied; null before the
// first present. The buffer stays valid until the next present.
const uint8_t* LastFrameRgb(int* width, int* height);

// Screen sizes: the requested size goes in, the size used and the excess over 640 x 480 come out.
void SetScreenSizes(int* width, int* height, int* extraWidth, int* extraHeight);
// The height that goes with a requested width: the tallest size on offer of exactly that width,
// three quarters of the width for a width not on offer.
int OfferedScreenHeight(int width);
int ScreenMetric(int which); // METRIC_* below
enum : int {
    METRIC_FULLSCREEN_WIDTH = 16,
    METRIC_FULLSCREEN_HEIGHT = 17,
    METRIC_FRAME_WIDTH = 32,
    METRIC_SCREEN_WIDTH = 0,
    METRIC_SCREEN_HEIGHT = 1
};
int IsTaskbarAutoHidden(); // never on Linux
// Headless mode's desktop size (1920 x 1080 unless a test sets another).
void SetHeadlessDesktopSize(int width, int height);

// Input state.
int16_t AsyncKeyState(int virtualKey); // bit 15 set while the key is down
// The virtual-key number of a key name: the input script's names (Esc, Enter, F1, Left, PgUp, A, 7, ...)
// and SDL's key names ("Keypad 7", "Left Shift", ";"). character gets the character the key types
// (0 when none). -1 when the name is unknown.
int VirtualKeyForName(const char* name, int* character);

// Cursors: handles; 0 = none.
uint32_t LoadCursorFile(const char* path); // a cursor file (docs/cursors.md); 0 when it cannot be read
uint32_t SystemCrossCursor();
void SetCursorShape(uint32_t cursor);
uint32_t LoadIconFile(const char* path); // the same file format as cursors; 0 when it cannot be read
uint32_t CurrentCursorShape();           // the handle last given to SetCursorShape

// Message boxes: modal; in headless mode answered from the script (ok when it has no answer).
int ShowMessageBox(const char* text, const char* caption, int flags);
const char* LastMessageBoxText(); // the text of the last box shown ("" before any)

// Headless input script (see docs/testing.md): one command a line.
int LoadInputScriptFile(const char* path); // 0 = loaded
void LoadInputScriptText(const char* text);
int InputScriptFinished(); // 1 once every command has been consumed
// A headless run still pumping this many seconds after its input is used up ends with exit code
// 124 (120 unless set; 0 = never).
void SetHeadlessIdleLimit(int seconds);
// Called at every headless pump once the script is used up, so that a test can hand in the next
// part of its input as the program waits for it; null in the game.
using HeadlessIdleHook = void (*)();
void SetHeadlessIdleHook(HeadlessIdleHook hook);
