// Stand-ins for the battle location tables and the map generator's settlement override until the
// map generator is built, weak so the real ones replace them: rows 0 "Northern Europe", 3 "North
// Africa", 4 "Central Pacific" and 140 "Desert River" with the nation pair 99, every other row
// empty.
#include <cstdint>
#include "mapgen/locationtables.h"

namespace {

std::array<const char*, kLocationCount> StandInNames() {
    std::array<const char*, kLocationCount> names{};
    for (const char*& name : names)
        name = "";
    names[0] = "Northern Europe";
    names[3] = "North Africa";
    names[4] = "Central Pacific";
    names[140] = "Desert River";
    return names;
}

std::array<LocationInfoRec, kLocationCount> StandInRows() {
    std::array<LocationInfoRec, kLocationCount> rows{};
    for (int id : {0, 3, 4, 140})
        rows[id].nationA = rows[id].nationB = 99;
    rows[0].climate = 50;
    rows[3].climate = 0;
    rows[4].climate = 1;
    rows[140].climate = 0;
    rows[140].kind = kLocationRiverCrossing;
    return rows;
}

} // namespace

extern const std::array<const char*, kLocationCount> gLocationName __attribute__((weak)) = StandInNames();
__attribute__((weak)) std::array<LocationInfoRec, kLocationCount> gLocationInfo = StandInRows();
__attribute__((weak)) int16_t gSettlementOverride = -1;

__attribute__((weak)) int CheckedLocationId(int location) {
    return location >= 0 && location < kLocationCount ? location : 0;
}
