// Repairs after a game file was loaded: every index a file can carry is brought into range
// before any rule uses it (a bad link becomes none, a bad hex is cleared, a text is terminated).
#include "data/loadrepair.h"
#include <cstring>
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/passwords.h"

extern int16_t gBaseTerrain;

bool IsLoadableMapSize(int32_t maxX, int32_t maxY) { return maxX >= 20 && maxX <= 160 && maxY >= 20 && maxY <= 200; }

static int16_t UnitLink(int16_t v) { return (v >= -1 && v < MAX_UNITS) ? v : static_cast<int16_t>(-1); }

static bool OnMap(int x, int y) { return x >= 0 && x < gMaxX && y >= 0 && y < gMaxY; }

static void Terminate(char* text, size_t size) { text[size - 1] = 0; }

static void RepairUnits() {
    for (int u = 0; u < MAX_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        if (unit.formation < 0 || unit.formation >= MAX_FORMS) unit.formation = 0;
        unit.leader = UnitLink(unit.leader);
        unit.carrier = UnitLink(unit.carrier);
        unit.passenger = UnitLink(unit.passenger);
        unit.crewOf = UnitLink(unit.crewOf);
        unit.transportPartner = UnitLink(unit.transportPartner);
        unit.spotter = UnitLink(unit.spotter);
        const int16_t t = unit.target;
        if (!(t == -1 || (t >= 0 && t < MAX_UNITS) || (t >= 1001 && t <= 1006))) unit.target = -1;
        if (unit.status > UNIT_BURNING) unit.status = UNIT_READY;
        if (unit.oobNation > 99) unit.oobNation = 0;
        if (unit.emblemNation > 99) unit.emblemNation = 0;
        Terminate(unit.name, sizeof unit.name);
        // A waiting unit whose arrival hex is off the map stays off the map.
        if (unit.reinforceTurn != 0 && !OnMap(unit.reinforceX, unit.reinforceY)) unit.reinforceTurn = 255;
    }
}

static void RepairLeaders() {
    for (LeaderRec& leader : gLeader) {
        leader.unit = UnitLink(leader.unit);
        Terminate(leader.name, sizeof leader.name);
    }
}

static void RepairFormationLinks() {
    for (FormRec& form : gForm) {
        if (form.template_ < 0 || form.template_ > 999) form.template_ = 0;
        form.hqUnit = UnitLink(form.hqUnit);
        form.firstUnit = UnitLink(form.firstUnit);
        form.higherHq = UnitLink(form.higherHq);
        Terminate(form.name, sizeof form.name);
    }
}

static void RepairHexes(const LoadedBlocks& loaded) {
    if (loaded.Has(8))
        for (BlockRec& hex : gBlock)
            if (hex.text > 99) hex.text = 0;
    if (loaded.Has(29))
        for (int16_t& id : gTerId)
            if (id < 0 || id > 598) id = gBaseTerrain;
    if (loaded.Has(28))
        for (EdgeRec& edge : gEdge)
            if (edge.count > 6) edge.count = 6;
}

static void RepairWayPoints() {
    for (WayRec& way : gWay)
        for (WayPoint& point : way.point)
            if (!(point.x == -1 && point.y == -1) && !OnMap(point.x, point.y)) point.x = point.y = -1;
}

static void RepairFireMissions() {
    for (FireMissionRec& mission : gExtraBlock.fireMission)
        for (FireMissionSlot& slot : mission.slot)
            if (slot.kind != 0 && !OnMap(slot.x, slot.y)) std::memset(&slot, 0, sizeof slot);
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
    if (loaded.Has(1)) RepairUnits();
    if (loaded.Has(34)) RepairLeaders();
    if (loaded.Has(35)) RepairFormationLinks();
    RepairHexes(loaded);
    if (loaded.Has(18)) RepairWayPoints();
    if (loaded.Has(59)) RepairFireMissions();
    if (loaded.Has(37)) {
        for (uint8_t& nation : gScenario.nation)
            if (nation > 99) nation = 0;
        gScenario.locationName[29] = 0;
    }
    if (loaded.Has(30)) Terminate(gMapName, sizeof gMapName);
    if (loaded.Has(31)) Terminate(gScenName, sizeof gScenName);
    if (loaded.Has(54))
        for (auto& text : gMapText) Terminate(text, MAP_TEXT_LEN);
    if (loaded.Has(55)) {
        Terminate(gPbemBlock.folderP1, sizeof gPbemBlock.folderP1);
        Terminate(gPbemBlock.folderP2, sizeof gPbemBlock.folderP2);
    }
    if (loaded.Has(48) || loaded.Has(49) || loaded.Has(50)) RepairRecorder(loaded);
    if (IsPbemGame()) gScenario.pbemResult = 0;
}
