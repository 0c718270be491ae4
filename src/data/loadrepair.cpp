// Repairs after a game file was loaded: every index a file can carry is brought into range
// before any rule uses it (a bad link becomes none, a bad hex is cleared, a text is terminated).
#include "data/loadrepair.h"
#include <cstring>
#include <iterator>
#include <vector>
#include "data/campaignfields.h"
#include "data/chunks.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/passwords.h"
#include "data/validate.h"

extern int16_t gBaseTerrain;

bool IsLoadableMapSize(int32_t maxX, int32_t maxY) {
    return maxX >= 20 && maxX <= 160 && maxY >= 20 && maxY <= 200;
}

// The blocks RepairLoadedGameState walks.
static const int32_t kRepairedBlocks[] = {1, 8, 18, 28, 29, 34, 35, 37, 54, 59};

static void Terminate(char* text, size_t size) {
    text[size - 1] = 0;
}

// Names are printed bounded, but a name is kept zero-terminated for every other use.
static void TerminateNames(const LoadedBlocks& loaded) {
    if (loaded.Has(1))
        for (UnitRec& unit : gUnit)
            Terminate(unit.name, sizeof unit.name);
    if (loaded.Has(34))
        for (LeaderRec& leader : gLeader)
            Terminate(leader.name, sizeof leader.name);
    if (loaded.Has(35))
        for (FormRec& form : gForm)
            Terminate(form.name, sizeof form.name);
}

static void RepairRecorder(const LoadedBlocks& loaded) {
    for (int c = 0; c < REC_CHANNELS; ++c) {
        RecChannelRec& channel = gRecChannel[c];
        channel.buffer = 0;
        const int32_t have = c < 2 && gRecBuffer[c] != nullptr ? loaded.recorderBytes[c] : -1;
        if (have < 0) {
            channel.open = 0;
            channel.recording = 0;
            channel.size = 0;
            channel.write = 0;
            channel.read = 0;
            continue;
        }
        channel.size = REC_BUFFER_BYTES;
        if (channel.write < 0) channel.write = 0;
        if (channel.write > have) channel.write = have;
        if (channel.read < 0) channel.read = 0;
        if (channel.read > channel.write) channel.read = channel.write;
    }
}

void RepairLoadedState(const LoadedBlocks& loaded) {
    // Links, codes, nations, hex texts, terrain ids, edges, map texts and the hexes of
    // reinforcements, way points and programmed fire. The repair walks all of these blocks; a
    // load changes only the blocks it read, so the others are put back as they were.
    std::vector<std::vector<uint8_t>> kept;
    for (int32_t id : kRepairedBlocks) {
        const ChunkRec& chunk = gChunkTable[FindChunk(id)];
        const uint8_t* p = static_cast<const uint8_t*>(chunk.address);
        kept.emplace_back(loaded.Has(id) ? std::vector<uint8_t>() : std::vector<uint8_t>(p, p + chunk.size));
    }
    RepairLoadedGameState(gBaseTerrain);
    for (size_t i = 0; i < std::size(kRepairedBlocks); ++i) {
        if (loaded.Has(kRepairedBlocks[i])) continue;
        const ChunkRec& chunk = gChunkTable[FindChunk(kRepairedBlocks[i])];
        std::memcpy(chunk.address, kept[i].data(), kept[i].size());
    }
    TerminateNames(loaded);
    if (loaded.Has(37)) gScenario.locationName[sizeof gScenario.locationName - 1] = 0;
    if (loaded.Has(30)) Terminate(gMapName, sizeof gMapName);
    if (loaded.Has(31)) Terminate(gScenName, sizeof gScenName);
    if (loaded.Has(55)) {
        Terminate(gPbemBlock.folderP1, sizeof gPbemBlock.folderP1);
        Terminate(gPbemBlock.folderP2, sizeof gPbemBlock.folderP2);
    }
    if (loaded.Has(48) || loaded.Has(49) || loaded.Has(50)) RepairRecorder(loaded);
    if (loaded.Has(26) || loaded.Has(27) || loaded.Has(37) || loaded.Has(60)) RepairCampaignFields();
    // A PBEM game never carries a forced result.
    if (IsPbemGame()) gScenario.pbemResult = 0;
}
