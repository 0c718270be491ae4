// Typed answers: as an input script, "ab<Bksp><Enter>" becomes one script command per key, each
// followed by a pause as a person leaves between keys; or every character at once, in one pump.
#pragma once
#include <cstdint>
#include <string>

#include "platform/sys.h"
#include "platform/sysinternal.h"

inline std::string TypedKeysScript(const std::string& keys) {
    std::string script;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == '<') {
            const size_t end = keys.find('>', i);
            script += "key " + keys.substr(i + 1, end - i - 1) + "\n";
            i = end;
        } else {
            script += std::string("text ") + keys[i] + "\n";
        }
        script += "wait 8\n";
    }
    return script;
}

// Every character of text reaches the window in the one pump that comes afterMs of game time
// from now, as when a fast typist or key repeat gets ahead of the screen: '\r' is Enter and '\b'
// Backspace (each its key with its control character), anything else a typed character.
inline std::string& TextForOnePump() {
    static std::string text;
    return text;
}

inline void TypeInOnePump(const std::string& text, uint32_t afterMs) {
    enum : uint32_t { kTimerId = 0x7E47 };
    TextForOnePump() = text;
    StartTimer(MainWindow(), kTimerId, afterMs, [](MainWindowHandle window, uint32_t, uintptr_t, uint32_t) {
        StopTimer(window, kTimerId);
        for (char c : TextForOnePump()) {
            const int key = c == '\r' ? KEY_RETURN : c == '\b' ? KEY_BACK : 0;
            if (key != 0) {
                DeliverKeyDown(key, c);
                HoldKeyUntilNextPump(key);
            } else {
                DeliverCharacter(static_cast<unsigned char>(c));
            }
        }
    });
}
