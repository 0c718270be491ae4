// Input scripts for typed answers: "ab<Bksp><Enter>" becomes one script command per key, each
// followed by a pause so that every key reaches its own pass of a prompt's editing loop.
#pragma once
#include <string>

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
