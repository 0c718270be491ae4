// The system layer: start-up and shut-down, the main window, the message pump (the only place
// window messages, timer callbacks and sound notices are delivered), timers, key state, screen
// sizes and message boxes. With SDL2 for play, or headless (no video at all) for tests.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/sys.h"
#include "platform/sysinternal.h"

// Headless mode advances the virtual clock by this much on every pump, so that a loop that pumps
// without sleeping still sees time pass (and timers and script waits come due).
static const uint32_t kHeadlessPumpStepMs = 1;
// A headless run whose input is used up and that still waits for input would wait for ever: after
// this much real time of pumping with no input left, it ends with a message instead of hanging.
// A program that drives the layer itself (a fuzz target, which pumps with no script between its
// inputs and has a hang timeout of its own) sets no limit.
static int gIdleLimitSeconds = 120;

void SetHeadlessIdleLimit(int seconds) {
    gIdleLimitSeconds = seconds > 0 ? seconds : 0;
}

static HeadlessIdleHook gHeadlessIdleHook;

void SetHeadlessIdleHook(HeadlessIdleHook hook) {
    gHeadlessIdleHook = hook;
}

static void CheckHeadlessIdle() {
    using Clock = std::chrono::steady_clock;
    static Clock::time_point idleSince;
    static bool idle = false;
    if (InputScriptFinished() && gHeadlessIdleHook != nullptr) gHeadlessIdleHook();
    if (gIdleLimitSeconds == 0 || !InputScriptFinished()) {
        idle = false;
        return;
    }
    Clock::time_point now = Clock::now();
    if (!idle) {
        idle = true;
        idleSince = now;
    } else if (now - idleSince > std::chrono::seconds(gIdleLimitSeconds)) {
        std::fprintf(stderr, "headless: still waiting for input %d s after the input ran out; ending\n",
                     gIdleLimitSeconds);
        std::_Exit(124);
    }
}

static int gHeadless = -1; // -1 = not yet decided (ZKKVL_HEADLESS is read on first use)
static int gStarted;
static int gVideoStarted;
static char gTitle[256];
static SystemExitCallback gExitCallback;
static WindowProcedure gWindowProc;
static MainWindowHandle gMainWindow;
static int gOptions[16];
static int gHeadlessDesktopWidth = 1920, gHeadlessDesktopHeight = 1080;
static uint32_t gCloseRequested;
static char gLastBoxText[1024];

struct QueuedMessage {
    uint32_t message;
    uintptr_t wparam;
    intptr_t lparam;
};
enum { QUEUE_SIZE = 1024 };
static QueuedMessage gQueue[QUEUE_SIZE];
static int gQueueHead, gQueueCount;

struct TimerRec {
    MainWindowHandle window;
    uint32_t id;
    uint32_t interval;
    uint32_t nextDue;
    TimerCallback callback;
    int active;
};
enum { TIMER_SLOTS = 32 };
static TimerRec gTimers[TIMER_SLOTS];

static uint8_t gKeyDown[256];
static int gPendingKeyUp[8];
static int gPendingKeyUpCount;
static uint32_t gButtonState; // MK_ style bits for the mouse messages' wparam
static int gMouseX, gMouseY;

void SetHeadlessMode(int on) {
    gHeadless = on ? 1 : 0;
}

int IsHeadlessMode() {
    if (gHeadless < 0) {
        const char* value = getenv("ZKKVL_HEADLESS");
        gHeadless = (value && strcmp(value, "1") == 0) ? 1 : 0;
    }
    return gHeadless;
}

static int StartVideo() {
    if (gVideoStarted) return 1;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "cannot start the display: %s\n", SDL_GetError());
        return 0;
    }
    gVideoStarted = 1;
    return 1;
}

int StartSystemLayer(const char* title, SystemExitCallback exitCallback) {
    snprintf(gTitle, sizeof gTitle, "%s", title ? title : "");
    gExitCallback = exitCallback;
    gCloseRequested = 0;
    if (IsHeadlessMode()) {
        const char* script = getenv("ZKKVL_SCRIPT");
        if (script && script[0] && LoadInputScriptFile(script) != 0) {
            fprintf(stderr, "cannot read the input script %s\n", script);
            LoadInputScriptText(""); // an unreadable script ends the run rather than hanging it
        }
    } else if (!StartVideo()) {
        return 0;
    }
    gStarted = 1;
    return 1;
}

MainWindowHandle CreateMainWindow(const WindowClassRec* windowClass) {
    if (!gStarted || !windowClass || windowClass->size != sizeof(WindowClassRec)) return 0;
    if (!IsHeadlessMode()) {
        int width = DisplayWidth() > 0 ? DisplayWidth() : 640;
        int height = DisplayHeight() > 0 ? DisplayHeight() : 480;
        if (CreateDisplayWindow(gTitle, width, height) != 0) return 0;
        if (windowClass->icon) ApplyWindowIcon(windowClass->icon);
        SDL_StartTextInput();
    }
    gMainWindow = 1;
    return gMainWindow;
}

void SetMainWindowProc(WindowProcedure procedure) {
    gWindowProc = procedure;
}

intptr_t DefaultWindowProc(MainWindowHandle, uint32_t message, uintptr_t, intptr_t) {
    if (message == MSG_CLOSE) {
        gCloseRequested = 1;
        if (gExitCallback) gExitCallback();
    }
    return 0;
}

void SetSystemOption(int option, int value) {
    if (option >= 0 && option < (int)(sizeof gOptions / sizeof gOptions[0])) gOptions[option] = value;
}

int ActivateSystemLayer() {
    return gStarted;
}

void ShutDownLayer() {
    if (!gStarted) return;
    for (TimerRec& timer : gTimers)
        timer.active = 0;
    gQueueCount = 0;
    gQueueHead = 0;
    // Keys and buttons held at shut-down are released with the window: none of them may reach a
    // later run of the layer as a stale key-up or a key still down.
    gPendingKeyUpCount = 0;
    memset(gKeyDown, 0, sizeof gKeyDown);
    gButtonState = 0;
    ReleaseCursorImages();
    DestroyDisplayWindow();
    if (gVideoStarted) {
        SDL_StopTextInput();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        gVideoStarted = 0;
    }
    gMainWindow = 0;
    gWindowProc = nullptr;
    gStarted = 0;
}

MainWindowHandle MainWindow() {
    return gMainWindow;
}

uint32_t SystemExitRequested() {
    return gCloseRequested;
}

int HasSystemExitCallback() {
    return gExitCallback != nullptr;
}

void QueueWindowMessage(uint32_t message, uintptr_t wparam, intptr_t lparam) {
    if (gQueueCount >= QUEUE_SIZE) {
        fprintf(stderr, "window message queue full: message 0x%X dropped\n", message);
        return;
    }
    gQueue[(gQueueHead + gQueueCount) % QUEUE_SIZE] = {message, wparam, lparam};
    ++gQueueCount;
}

void PostWindowMessage(uint32_t message, uintptr_t wparam, intptr_t lparam) {
    QueueWindowMessage(message, wparam, lparam);
}

static void SetKeyState(int virtualKey, int down) {
    if (virtualKey > 0 && virtualKey < 256) gKeyDown[virtualKey] = down ? 1 : 0;
}

int16_t AsyncKeyState(int virtualKey) {
    if (virtualKey <= 0 || virtualKey >= 256) return 0;
    return gKeyDown[virtualKey] ? (int16_t)0x8000 : (int16_t)0;
}

void DeliverKeyDown(int virtualKey, int character) {
    SetKeyState(virtualKey, 1);
    if (virtualKey != KEY_MENU) QueueWindowMessage(MSG_KEYDOWN, (uintptr_t)virtualKey, 1);
    if (character) DeliverCharacter(character);
}

void DeliverKeyUp(int virtualKey) {
    SetKeyState(virtualKey, 0);
    if (virtualKey != KEY_MENU) QueueWindowMessage(MSG_KEYUP, (uintptr_t)virtualKey, (intptr_t)0xC0000001u);
}

void DeliverCharacter(int character) {
    QueueWindowMessage(MSG_CHAR, (uintptr_t)(character & 0xFFFF), 1);
}

static intptr_t PackPoint(int x, int y) {
    return (intptr_t)(((uint32_t)(y & 0xFFFF) << 16) | (uint32_t)(x & 0xFFFF));
}

void DeliverMouseMove(int x, int y) {
    gMouseX = x;
    gMouseY = y;
    QueueWindowMessage(MSG_MOUSEMOVE, gButtonState, PackPoint(x, y));
}

void DeliverMouseButton(uint32_t message, int x, int y) {
    gMouseX = x;
    gMouseY = y;
    uint32_t bit = 0;
    int virtualKey = 0;
    if (message == MSG_LBUTTONDOWN || message == MSG_LBUTTONUP) bit = 0x1, virtualKey = KEY_LBUTTON;
    if (message == MSG_RBUTTONDOWN || message == MSG_RBUTTONUP) bit = 0x2, virtualKey = KEY_RBUTTON;
    if (message == MSG_MBUTTONDOWN || message == MSG_MBUTTONUP) bit = 0x10, virtualKey = KEY_MBUTTON;
    int down = message == MSG_LBUTTONDOWN || message == MSG_RBUTTONDOWN || message == MSG_MBUTTONDOWN;
    gButtonState = down ? (gButtonState | bit) : (gButtonState & ~bit);
    SetKeyState(virtualKey, down);
    QueueWindowMessage(message, gButtonState, PackPoint(x, y));
}

void RequestWindowClose() {
    QueueWindowMessage(MSG_CLOSE, 0, 0);
}

// A scripted key goes up on the pump after the one that pressed it, so AsyncKeyState sees it down
// in between.
void HoldKeyUntilNextPump(int virtualKey) {
    if (gPendingKeyUpCount < (int)(sizeof gPendingKeyUp / sizeof gPendingKeyUp[0]))
        gPendingKeyUp[gPendingKeyUpCount++] = virtualKey;
    else
        DeliverKeyUp(virtualKey);
}

static void TranslateKeyEvent(const SDL_KeyboardEvent& key, int down) {
    int virtualKey = VirtualKeyForSdlKey(key.keysym.sym);
    if (virtualKey == 0) return;
    if (down) {
        // Text input brings printable characters; the control characters come from the key itself.
        int character = CharacterForSdlKey(key.keysym.sym);
        if (character >= 32) character = 0;
        DeliverKeyDown(virtualKey, character);
    } else {
        DeliverKeyUp(virtualKey);
    }
    SDL_Keycode sym = key.keysym.sym;
    int sideKey = sym == SDLK_LSHIFT   ? KEY_LSHIFT
                  : sym == SDLK_RSHIFT ? KEY_RSHIFT
                  : sym == SDLK_LCTRL  ? KEY_LCONTROL
                  : sym == SDLK_RCTRL  ? KEY_RCONTROL
                                       : 0;
    if (sideKey) {
        SetKeyState(sideKey, down);
        int other = sideKey ^ 1; // the left and right keys differ in the lowest bit
        SetKeyState(virtualKey, down || gKeyDown[other]);
    }
}

static void TranslateTextEvent(const char* text) {
    uint32_t codePoint = 0;
    int used;
    while ((used = DecodeUtf8Character(text, &codePoint)) > 0) {
        text += used;
        if (codePoint >= 32 && codePoint < 256) DeliverCharacter((int)codePoint);
    }
}

static void QueuePaint() {
    for (int i = 0; i < gQueueCount; ++i)
        if (gQueue[(gQueueHead + i) % QUEUE_SIZE].message == MSG_PAINT) return;
    QueueWindowMessage(MSG_PAINT, 0, 0);
}

static uint32_t MouseMessage(uint8_t button, int down) {
    if (button == SDL_BUTTON_LEFT) return down ? MSG_LBUTTONDOWN : MSG_LBUTTONUP;
    if (button == SDL_BUTTON_RIGHT) return down ? MSG_RBUTTONDOWN : MSG_RBUTTONUP;
    if (button == SDL_BUTTON_MIDDLE) return down ? MSG_MBUTTONDOWN : MSG_MBUTTONUP;
    return 0;
}

static void TranslateSdlEvents() {
    SDL_Event event;
    int x, y;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            RequestWindowClose();
            break;
        case SDL_KEYDOWN:
            TranslateKeyEvent(event.key, 1);
            break;
        case SDL_KEYUP:
            TranslateKeyEvent(event.key, 0);
            break;
        case SDL_TEXTINPUT:
            TranslateTextEvent(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            MapWindowPointToFrame(event.motion.x, event.motion.y, &x, &y);
            DeliverMouseMove(x, y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            uint32_t message = MouseMessage(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
            if (!message) break;
            MapWindowPointToFrame(event.button.x, event.button.y, &x, &y);
            DeliverMouseButton(message, x, y);
            break;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_SHOWN:
                RepresentLastFrame();
                QueuePaint();
                break;
            case SDL_WINDOWEVENT_CLOSE:
                RequestWindowClose();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST: // key-ups after this go elsewhere: forget held keys
                memset(gKeyDown, 0, sizeof gKeyDown);
                gButtonState = 0;
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
}

static void RunDueTimers() {
    uint32_t now = LayerClockMs();
    for (int i = 0; i < TIMER_SLOTS; ++i) {
        TimerRec& timer = gTimers[i];
        if (!timer.active || (int32_t)(now - timer.nextDue) < 0) continue;
        timer.nextDue = now + timer.interval;
        if (timer.callback)
            timer.callback(timer.window, MSG_TIMER, timer.id, now);
        else
            QueueWindowMessage(MSG_TIMER, timer.id, 0);
    }
}

static void DeliverMessage(const QueuedMessage& queued) {
    if (gWindowProc)
        gWindowProc(gMainWindow, queued.message, queued.wparam, queued.lparam);
    else
        DefaultWindowProc(gMainWindow, queued.message, queued.wparam, queued.lparam);
}

// The longest rest of a pump while the game waits for input: a bound for what neither a timer, a
// held-back frame nor a sound announces.
static const uint32_t kIdleRestMs = 100;
// What the game had done by the end of the last pump, to tell a screen that waits for input.
static uint32_t gSleepsAtPump, gClockReadsAtPump, gFrameChangesAtPump;
static int gQuietPumps;

static uint32_t MsUntilNextTimer() {
    uint32_t now = LayerClockMs(), soonest = UINT32_MAX;
    for (const TimerRec& timer : gTimers) {
        if (!timer.active) continue;
        int32_t left = (int32_t)(timer.nextDue - now);
        uint32_t wait = left > 0 ? (uint32_t)left : 0;
        if (wait < soonest) soonest = wait;
    }
    return soonest;
}

// A screen that waits for input pauses between its pumps and does nothing else: it reads no clock
// (a loop that times something does), changes no frame and has no message to handle. After two such
// pumps in a row the pump rests in the event wait until input comes, a timer falls due, a held-back
// frame's turn comes or a sound ends, instead of the loop running some 200 times a second.
static void RestWhileIdle() {
    int quiet = gQueueCount == 0 && SleepCount() != gSleepsAtPump && ClockReadCount() == gClockReadsAtPump &&
                FrameChangeCount() == gFrameChangesAtPump;
    gQuietPumps = quiet ? gQuietPumps + 1 : 0;
    if (gQuietPumps < 2) return;
    uint32_t wait = std::min({kIdleRestMs, MsUntilNextTimer(), MsUntilPendingFrame(), MsUntilSoundNotice()});
    if (wait > 0) SDL_WaitEventTimeout(nullptr, (int)wait);
}

void PumpMessages() {
    for (int i = 0; i < gPendingKeyUpCount; ++i)
        DeliverKeyUp(gPendingKeyUp[i]);
    gPendingKeyUpCount = 0;
    if (IsHeadlessMode()) {
        AdvanceVirtualClock(kHeadlessPumpStepMs);
        StepInputScript();
        CheckHeadlessIdle();
    } else if (gVideoStarted) {
        RestWhileIdle();
        TranslateSdlEvents();
        ShowPendingFrame();
    }
    RunDueTimers();
    PollSounds();
    // Only what is pending now: messages posted while these are handled wait for the next pump.
    int pending = gQueueCount;
    for (int i = 0; i < pending && gQueueCount > 0; ++i) {
        QueuedMessage queued = gQueue[gQueueHead];
        gQueueHead = (gQueueHead + 1) % QUEUE_SIZE;
        --gQueueCount;
        DeliverMessage(queued);
    }
    if (pending > 0) gQuietPumps = 0;
    gSleepsAtPump = SleepCount();
    gClockReadsAtPump = ClockReadCount();
    gFrameChangesAtPump = FrameChangeCount();
}

uint32_t StartTimer(MainWindowHandle window, uint32_t id, uint32_t intervalMs, TimerCallback callback) {
    if (id == 0) return 0;
    int freeSlot = -1;
    for (int i = 0; i < TIMER_SLOTS; ++i) {
        if (gTimers[i].active && gTimers[i].window == window && gTimers[i].id == id) {
            freeSlot = i; // the same timer again: restarted with the new interval
            break;
        }
        if (!gTimers[i].active && freeSlot < 0) freeSlot = i;
    }
    if (freeSlot < 0) return 0;
    uint32_t interval = intervalMs < 1 ? 1 : intervalMs;
    gTimers[freeSlot] = {window, id, interval, ClockMs() + interval, callback, 1};
    return id;
}

int StopTimer(MainWindowHandle window, uint32_t id) {
    for (TimerRec& timer : gTimers) {
        if (timer.active && timer.window == window && timer.id == id) {
            timer.active = 0;
            return 1;
        }
    }
    return 0;
}

// Screen sizes on offer, smallest first.
static const int kScreenSizes[][2] = {
    {640, 480},   {800, 600},   {1024, 768},  {1152, 864},  {1280, 720},  {1280, 800},
    {1280, 1024}, {1366, 768},  {1440, 900},  {1600, 900},  {1600, 1200}, {1680, 1050},
    {1920, 1080}, {1920, 1200}, {2560, 1440}, {2560, 1600}, {3840, 2160},
};

static void DesktopSize(int* width, int* height) {
    *width = gHeadlessDesktopWidth;
    *height = gHeadlessDesktopHeight;
    if (IsHeadlessMode() || !StartVideo()) return;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        *width = mode.w;
        *height = mode.h;
    }
}

void SetHeadlessDesktopSize(int width, int height) {
    if (width < 640 || height < 480) return;
    gHeadlessDesktopWidth = width;
    gHeadlessDesktopHeight = height;
}

int OfferedScreenHeight(int width) {
    int height = 0;
    for (const auto& size : kScreenSizes)
        if (size[0] == width && size[1] > height) height = size[1];
    return height > 0 ? height : width / 4 * 3;
}

void SetScreenSizes(int* width, int* height, int* extraWidth, int* extraHeight) {
    int desktopWidth, desktopHeight;
    DesktopSize(&desktopWidth, &desktopHeight);
    int wantWidth = width ? *width : 640, wantHeight = height ? *height : 480;
    int useWidth = 640, useHeight = 480;
    for (const auto& size : kScreenSizes) {
        if (size[0] > wantWidth || size[1] > wantHeight || size[0] > desktopWidth || size[1] > desktopHeight)
            continue;
        if ((int64_t)size[0] * size[1] > (int64_t)useWidth * useHeight) {
            useWidth = size[0];
            useHeight = size[1];
        }
    }
    if (width) *width = useWidth;
    if (height) *height = useHeight;
    if (extraWidth) *extraWidth = useWidth - 640;
    if (extraHeight) *extraHeight = useHeight - 480;
}

// The work area leaves room for a panel and the window's title bar, as the full-screen metrics do.
static const int kPanelHeight = 40, kCaptionHeight = 23, kFrameWidth = 4;

int ScreenMetric(int which) {
    int desktopWidth, desktopHeight;
    DesktopSize(&desktopWidth, &desktopHeight);
    int workWidth = desktopWidth, workHeight = desktopHeight - kPanelHeight;
    if (!IsHeadlessMode() && gVideoStarted) {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            workWidth = usable.w;
            workHeight = usable.h;
        }
    }
    switch (which) {
    case METRIC_SCREEN_WIDTH:
        return desktopWidth;
    case METRIC_SCREEN_HEIGHT:
        return desktopHeight;
    case METRIC_FULLSCREEN_WIDTH:
        return workWidth;
    case METRIC_FULLSCREEN_HEIGHT:
        return workHeight - kCaptionHeight;
    case METRIC_FRAME_WIDTH:
        return kFrameWidth;
    default:
        return 0;
    }
}

int IsTaskbarAutoHidden() {
    return 0;
}

// Message boxes. The buttons of each kind, the first being the answer when none is given.
static int BoxButtons(int flags, int answers[3]) {
    switch (flags & 0xF) {
    case BOX_OKCANCEL:
        answers[0] = ANSWER_OK, answers[1] = ANSWER_CANCEL;
        return 2;
    case BOX_YESNOCANCEL:
        answers[0] = ANSWER_YES, answers[1] = ANSWER_NO, answers[2] = ANSWER_CANCEL;
        return 3;
    case BOX_YESNO:
        answers[0] = ANSWER_YES, answers[1] = ANSWER_NO;
        return 2;
    default:
        answers[0] = ANSWER_OK;
        return 1;
    }
}

static const char* AnswerLabel(int answer) {
    switch (answer) {
    case ANSWER_OK:
        return "OK";
    case ANSWER_CANCEL:
        return "Cancel";
    case ANSWER_YES:
        return "Yes";
    default:
        return "No";
    }
}

const char* LastMessageBoxText() {
    return gLastBoxText;
}

int ShowMessageBox(const char* text, const char* caption, int flags) {
    snprintf(gLastBoxText, sizeof gLastBoxText, "%s", text ? text : "");
    int answers[3];
    int count = BoxButtons(flags, answers);
    if (IsHeadlessMode()) {
        int answer = answers[0];
        int scripted = 0;
        if (TakeScriptAnswer(&scripted)) {
            int fits = 0;
            for (int i = 0; i < count; ++i)
                fits |= answers[i] == scripted;
            if (fits)
                answer = scripted;
            else
                fprintf(stderr, "script answer %s does not fit the box; %s taken\n", AnswerLabel(scripted),
                        AnswerLabel(answer));
        }
        fprintf(stderr, "[message box] %s: %s -> %s\n", caption ? caption : "", gLastBoxText,
                AnswerLabel(answer));
        return answer;
    }
    ShowPendingFrameNow(); // the box stands over what the game last presented
    SDL_MessageBoxButtonData buttons[3];
    for (int i = 0; i < count; ++i) {
        buttons[i].flags = 0;
        if (i == 0) buttons[i].flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (i == count - 1 && count > 1) buttons[i].flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        buttons[i].buttonid = answers[i];
        buttons[i].text = AnswerLabel(answers[i]);
    }
    int icon = flags & 0xF0;
    SDL_MessageBoxData box{};
    box.flags = icon == BOX_ICONERROR     ? SDL_MESSAGEBOX_ERROR
                : icon == BOX_ICONWARNING ? SDL_MESSAGEBOX_WARNING
                                          : SDL_MESSAGEBOX_INFORMATION;
    box.window = DisplayWindowHandle();
    box.title = caption ? caption : "";
    box.message = gLastBoxText;
    box.numbuttons = count;
    box.buttons = buttons;
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        fprintf(stderr, "%s: %s\n", box.title, gLastBoxText);
        return answers[0];
    }
    if (pressed < 0) return count > 1 ? answers[count - 1] : answers[0]; // closed: as Esc
    return pressed;
}
