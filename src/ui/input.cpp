// The input globals and their recording. Runs only inside the message pump, so the pending key
// and the latched click are handed to the screen loops without locks.
#include "ui/input.h"

#include <cstring>

#include "platform/sys.h"

int16_t gKey;
uint8_t gKeyTyped;
int gArrowKeys[4];
uint8_t gArrowKeysToMap;
int gMouseX, gMouseY;
uint8_t gMouseInWindow;
int gLeftButton, gRightButton, gMiddleButton;
uint8_t gAnyButtonPressed;
uint8_t gClickPending;
int gClickX, gClickY;
uint8_t gRepaintRequest;
MouseButtonHook gMouseButtonHook;

// Far more than anyone types between two passes of a prompt; a character beyond it is dropped.
enum { TYPED_QUEUE_SIZE = 256 };
static uint8_t gTyped[TYPED_QUEUE_SIZE];
static int gTypedHead, gTypedCount;

static void QueueTypedCharacter(int character) {
    if (character == 0 || gTypedCount >= TYPED_QUEUE_SIZE) return;
    gTyped[(gTypedHead + gTypedCount) % TYPED_QUEUE_SIZE] = (uint8_t)character;
    ++gTypedCount;
}

int TakeTypedCharacter() {
    if (gTypedCount == 0) return 0;
    const int character = gTyped[gTypedHead];
    gTyped[gTypedHead] = 0; // a password typed leaves nothing behind here
    gTypedHead = (gTypedHead + 1) % TYPED_QUEUE_SIZE;
    --gTypedCount;
    return character;
}

void ClearTypedCharacters() {
    memset(gTyped, 0, sizeof gTyped);
    gTypedHead = gTypedCount = 0;
}

void RecordMouseButton(int left, int right, int middle) {
    gLeftButton = gRightButton = gMiddleButton = 0;
    if (left) {
        gLeftButton = 1;
        gAnyButtonPressed = 1;
        // A second click before the menus looked keeps the first click's position.
        if (!gClickPending) {
            gClickX = gMouseX;
            gClickY = gMouseY;
            gClickPending = 1;
        }
    }
    if (right) gRightButton = 1;
    if (middle) gMiddleButton = 1;
    if (gLeftButton || gRightButton || gMiddleButton) {
        gAnyButtonPressed = 1;
        if (gMouseButtonHook != nullptr) gMouseButtonHook();
    }
}

int ClearClicks() {
    gLeftButton = gRightButton = gMiddleButton = 0;
    return 0;
}

int RecordInputMessage(uint32_t message, uintptr_t wparam, intptr_t lparam) {
    auto takePosition = [lparam] {
        gMouseX = (int)((uint32_t)lparam & 0xFFFF);
        gMouseY = (int)(((uint32_t)lparam >> 16) & 0xFFFF);
    };
    switch (message) {
    case MSG_KEYDOWN:
        if (wparam == KEY_RIGHT) ++gArrowKeys[ARROW_RIGHT];
        if (wparam == KEY_LEFT) ++gArrowKeys[ARROW_LEFT];
        if (wparam == KEY_UP) ++gArrowKeys[ARROW_UP];
        if (wparam == KEY_DOWN) ++gArrowKeys[ARROW_DOWN];
        gKey = (int16_t)(wparam & 0xFF);
        gKeyTyped = 0;
        return 1;
    case MSG_CHAR:
        gKey = (int16_t)(wparam & 0xFF);
        gKeyTyped = 1;
        QueueTypedCharacter((int)(wparam & 0xFF));
        return 1;
    case MSG_MOUSEMOVE:
    case MSG_LBUTTONDOWN:
    case MSG_RBUTTONDOWN:
    case MSG_MBUTTONDOWN:
        takePosition();
        gMouseInWindow = 1;
        if (message != MSG_MOUSEMOVE)
            RecordMouseButton(message == MSG_LBUTTONDOWN, message == MSG_RBUTTONDOWN,
                              message == MSG_MBUTTONDOWN);
        return 1;
    case MSG_PAINT:
        gRepaintRequest = 1;
        return 0; // the default procedure still sees it
    default:
        return 0;
    }
}
