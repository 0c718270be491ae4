// Records the steps the map generator reports through its trace hook, with their arguments.
#pragma once
#include <string>
#include <vector>
#include "mapgen/mapgenerator.h"

namespace steps_test {

struct Step {
    std::string name;
    std::vector<int> args;
};

inline std::vector<Step>& Recorded() {
    static std::vector<Step> steps;
    return steps;
}

inline void RecordStep(const char* step, const int* args, int count) {
    Recorded().push_back({step, std::vector<int>(args, args + count)});
}

// Starts recording afresh.
inline void StartRecording() {
    Recorded().clear();
    gGeneratorTraceHook = RecordStep;
}

inline std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Step& s : Recorded())
        names.push_back(s.name);
    return names;
}

// The arguments of the first step of that name; {-999} when there is none.
inline std::vector<int> ArgsOf(const char* name) {
    for (const Step& s : Recorded())
        if (s.name == name) return s.args;
    return {-999};
}

inline int CountOf(const char* name) {
    int n = 0;
    for (const Step& s : Recorded())
        n += s.name == name ? 1 : 0;
    return n;
}

} // namespace steps_test
