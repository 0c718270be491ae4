// The sample scenarios and maps beside the game data: each scenario is set up as the game sets
// up a battle (the map generator on a location preset, both forces bought by the computer's
// purchase and placed by its deployment) and written by the game's own file writer, with its
// description and briefing; each map is a generated map with its description. Fixed seeds make
// every run give the same bytes.
#include "samples.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ai/autodeploy.h"
#include "flow/battledriver.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "frontend/slotlists.h"
#include "data/units.h"
#include "frontend/battleconditions.h"
#include "data/figurestyles.h"
#include "frontend/purchasescreen.h"
#include "frontend/setupwidgets.h"
#include "frontend/startplacement.h"
#include "data/unitcreation.h"
#include "makedata.h"
#include "mapgen/locationpreset.h"
#include "mapgen/locationsettings.h"
#include "mapgen/locationtables.h"
#include "mapgen/mapgenerator.h"
#include "data/mapsettings.h"
#include "ui/resources.h"

namespace {

enum : int { PHASE_SIDE0_TO_MOVE = 3, FIRST_DUG_IN_MARKER = 2221, LAST_DUG_IN_MARKER = 3220 };

void ResetSampleSettings() {
    ResetGameState();
    ResetBattleBuildSettings();
}

// The date, place and climate of a sample, and the generated map of its location.
void MakeSampleMap(const SampleMapDef& m, int month, int year) {
    ScenarioRec& s = gScenario;
    gMaxX = m.cols;
    gMaxY = m.rows;
    const int id = CheckedLocationId(m.location);
    s.location = static_cast<uint16_t>(id);
    s.month = static_cast<uint8_t>(month);
    s.year = static_cast<uint8_t>(year - 1900);
    s.climate = static_cast<uint8_t>(m.climate);
    s.zone = static_cast<uint8_t>(ZoneOfClass(gLocationInfo[id].climate));
    CopyLocationName(s.locationName, m.place);
    gRiverCrossingRequest = m.water == SAMPLE_RIVER ? 1 : 0;
    gBeachRequest = m.water == SAMPLE_BEACH ? 1 : 0;
    gRiverWidthPreset = static_cast<int16_t>(m.water == SAMPLE_RIVER ? m.riverWidth : -1);
    SeedRandom(m.seed);
    GenerateMapFromPreset(id);
    gRiverWidthPreset = -1;
}

void HideAllUnits() {
    for (int n = 0; n < MAX_UNITS; ++n)
        gLoc[n].hidden = 1;
    for (int n = FIRST_DUG_IN_MARKER; n <= LAST_DUG_IN_MARKER; ++n)
        gLoc[n].hidden = 1;
}

// Both forces as a battle against the computer buys them: side 0 from its points, side 1 from
// what side 0 spent and its mission, then both lined up and deployed by the computer.
void BuyAndDeployForces(const SampleScenarioDef& d) {
    gComputerSide = 3;
    for (int side = 0; side < 2; ++side) {
        gSideIsComputer[side] = 1;
        gCompBuy[side] = 1;
        gCompDeploy[side] = 1;
    }
    gAllowed = d.points0;
    gSpent = 0;
    gMineBuy = 0;
    BuyComputerForce(0);
    gMineBuy2[0] = gMineBuy;
    ComputeSide1Points();
    gMineBuy = 0;
    BuyComputerForce(1);
    gMineBuy2[1] = gMineBuy;
    gMineBuy = 0;
    PlaceUnitsAtStart(-1);
    AutoDeploySide(1);
    AutoDeploySide(0);
}

int WriteSampleScenario(const char* outDir, const SampleScenarioDef& d) {
    ResetSampleSettings();
    LoadLeaderSurnames();
    ResetLeaderNames();
    ScenarioRec& s = gScenario;
    for (int side = 0; side < 2; ++side) {
        s.nation[side] = static_cast<uint8_t>(d.nation[side]);
        s.mapEdge[side] = static_cast<uint8_t>(side == 0 ? d.edge0 : 1 - d.edge0);
    }
    SetSetupMission(d.missionState);
    s.visibility = static_cast<uint8_t>(d.visibility);
    s.length = static_cast<uint8_t>(d.length);
    s.wind = static_cast<uint8_t>(d.wind);
    s.turn = 0;
    s.isScenario = 1;
    MakeSampleMap(d.map, d.month, d.year);
    AssignSideFigureStyles();
    SeedRandom(d.map.seed * 31 + 7);
    BuyAndDeployForces(d);

    HideAllUnits();
    s.turn = 0;
    s.phase = PHASE_SIDE0_TO_MOVE;
    s.isScenario = 1;
    std::memset(gScenarioComment, 0, sizeof gScenarioComment);
    std::snprintf(gScenarioComment, sizeof gScenarioComment, "%s", d.title);
    if (WriteGameFile(GAMEFILE_SCENARIO, d.slot, 0, nullptr) != 1) {
        std::fprintf(stderr, "makedata: cannot write sample scenario %d\n", d.slot);
        return -1;
    }
    WriteScenarioComment(d.slot);
    char rel[64];
    std::snprintf(rel, sizeof rel, "../scenarios/zkscn%3.3d.txt", d.slot);
    return WriteDataText(outDir, rel, std::string(d.briefing) + "\n");
}

int WriteSampleMap(const SampleMapFile& f) {
    ResetSampleSettings();
    MakeSampleMap(f.map, f.month, f.year);
    std::memset(gMapComment, 0, sizeof gMapComment);
    std::snprintf(gMapComment, sizeof gMapComment, "%s", f.description);
    if (WriteGameFile(GAMEFILE_MAP, f.slot, 0, gChunkListMapSave) != 1) {
        std::fprintf(stderr, "makedata: cannot write sample map %d\n", f.slot);
        return -1;
    }
    WriteMapComment(f.slot);
    return 0;
}

// The sample files written before, with their checksums ("game data/samples.lst"): a slot whose
// files still hold what the generator wrote is refreshed; a slot the player has saved over, or
// filled before any sample was there, is the player's and is never written.
using SampleManifest = std::map<std::string, uint64_t>;

uint64_t ChecksumFile(const std::string& path, bool* present) {
    std::ifstream in(path, std::ios::binary);
    *present = static_cast<bool>(in);
    uint64_t hash = 14695981039346656037ull;
    for (std::istreambuf_iterator<char> it(in), end; it != end; ++it)
        hash = (hash ^ static_cast<uint8_t>(*it)) * 1099511628211ull;
    return hash;
}

SampleManifest ReadSampleManifest(const std::string& path) {
    SampleManifest manifest;
    std::ifstream in(path);
    std::string name;
    uint64_t sum = 0;
    while (in >> name >> std::hex >> sum)
        manifest[name] = sum;
    return manifest;
}

bool SlotIsPlayers(const std::vector<std::string>& files, const SampleManifest& before) {
    for (const std::string& file : files) {
        bool present = false;
        const uint64_t sum = ChecksumFile(file, &present);
        if (!present) continue;
        auto it = before.find(file);
        if (it == before.end() || it->second != sum) return true;
    }
    return false;
}

void RecordSampleFiles(const std::vector<std::string>& files, std::string* manifest) {
    for (const std::string& file : files) {
        bool present = false;
        const uint64_t sum = ChecksumFile(file, &present);
        if (!present) continue;
        char line[96];
        std::snprintf(line, sizeof line, "%s %016llx\n", file.c_str(), static_cast<unsigned long long>(sum));
        *manifest += line;
    }
}

std::vector<std::string> ScenarioFiles(int slot) {
    char base[40];
    std::snprintf(base, sizeof base, "scenarios/zkscn%3.3d", slot);
    return {std::string(base) + ".dat", std::string(base) + ".cmt", std::string(base) + ".txt"};
}

std::vector<std::string> MapFiles(int slot) {
    char base[40];
    std::snprintf(base, sizeof base, "maps/zkmap%2.2d", slot);
    return {std::string(base) + ".dat", std::string(base) + ".cmt"};
}

} // namespace

int GenerateSamples(const char* outDir) {
    // The game's writers name their files from the game folder, the folder of "game data".
    std::error_code ec;
    const std::filesystem::path kept = std::filesystem::current_path(ec);
    std::filesystem::path dataFolder = std::filesystem::absolute(outDir, ec).lexically_normal();
    if (!dataFolder.has_filename()) dataFolder = dataFolder.parent_path(); // "game data/" as given
    const std::filesystem::path gameFolder = dataFolder.parent_path();
    if (MakeDataFolder(outDir, "../scenarios") != 0 || MakeDataFolder(outDir, "../maps") != 0) return -1;
    const std::string data = dataFolder.string();
    std::filesystem::current_path(gameFolder, ec);
    if (ec) {
        std::fprintf(stderr, "makedata: cannot enter %s\n", gameFolder.c_str());
        return -1;
    }
    const std::string manifestPath = data + "/samples.lst";
    const SampleManifest before = ReadSampleManifest(manifestPath);
    std::string manifest;
    int result = 0;
    for (int k = 0; k < kSampleScenarioCount; ++k) {
        const std::vector<std::string> files = ScenarioFiles(kSampleScenarios[k].slot);
        if (SlotIsPlayers(files, before)) {
            std::fprintf(stderr, "makedata: %s holds a scenario of the player's; sample not written\n",
                         files[0].c_str());
            continue;
        }
        result |= WriteSampleScenario(data.c_str(), kSampleScenarios[k]);
        RecordSampleFiles(files, &manifest);
    }
    for (int k = 0; k < kSampleMapCount; ++k) {
        const std::vector<std::string> files = MapFiles(kSampleMaps[k].slot);
        if (SlotIsPlayers(files, before)) {
            std::fprintf(stderr, "makedata: %s holds a map of the player's; sample not written\n",
                         files[0].c_str());
            continue;
        }
        result |= WriteSampleMap(kSampleMaps[k]);
        RecordSampleFiles(files, &manifest);
    }
    result |= WriteDataText(data.c_str(), "samples.lst", manifest);
    ResetSampleSettings();
    std::filesystem::current_path(kept, ec);
    return result ? -1 : 0;
}
