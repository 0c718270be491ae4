// Terrain tools: one numbered change of one hex, the area fill, map texts and bridge removal.
#include "mapgen/terraintools.h"
#include "mapgen/fieldswoods.h"
#include "mapgen/groundpainters.h"
#include "mapgen/hexfixup.h"
#include "mapgen/hexmap.h"
#include "mapgen/linepieces.h"
#include "mapgen/locationsettings.h"
#include "data/mapaccess.h"
#include "data/mapsettings.h"
#include "mapgen/settlements.h"
#include "mapgen/terrainpainters.h"
#include "data/terraintypes.h"
#include "data/orderstate.h"
#include "rules/fire/shellburst.h"
#include "data/battlestate.h"
#include "ui/prompts.h"
#include "ui/screen.h"
#include "ui/text.h"
#include <cstdio>
#include <cstring>
#include <initializer_list>

// Changes map hexes by numbered tools, either one hex or a filled area round a centre. Both entry
// points go through ChangeHex, which refuses hexes off the inner map, clears the tree kind, works
// out the terrain types of the battle's climate and hands them to RunTool, whose switch picks the
// helper. The helpers write straight into the shared hex records and tile layers, and the entry
// points then run the normalisation over the result. Map text editing and bridge removal work on
// the same records when called directly, without a normalisation of their own.
int16_t gSplatter = 0;
int16_t gSpecialBuilding = 0;

namespace {

constexpr int kThickIceType = 431;
constexpr uint32_t kBridgeBits = HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE;
constexpr int kFirstObjectSlot = 1201;
constexpr int kLastObjectSlot = 31999;
constexpr int kMaxFillRange = 200;
// The passes of the normalisation carry a change three hexes on, and the open-water test looks
// one hex further; a building's footprint reaches four hexes past its anchor. The local fix-up of
// a fill works a box of this half-size round the hex.
constexpr int kLocalFixupReach = 4;
// Four hexes of footprint plus the four of the local box, so that the hexes round a building's far
// edge are fixed up too.
constexpr int kBuildingFixupReach = 8;

bool IsOneOf(int value, std::initializer_list<int> set) {
    for (int v : set)
        if (v == value) return true;
    return false;
}

bool IsSpecialDesertLocation(int location) {
    return IsOneOf(location, {20, 34, 72, 145, 148, 153, 155, 159, 161, 171, 174});
}

bool IsMidWinterMonth(int month) {
    return month == 12 || month == 1 || month == 2;
}

// The terrain types a tool takes from the battle's climate, month and location.
struct ClimateTypes {
    int rough; // R: rough family
    int crop;  // C
    int wheat; // W
    int tree;  // T: tree set
};

// Starts from defaults that climate, month and location replace. Rough, crop and wheat are settled
// first; the tree set follows in a chain of its own that ends in a plain else, so the 0 given for
// the tree in the desert and winter rows is always overwritten.
ClimateTypes WorkOutClimateTypes() {
    const int climate = BattleClimate();
    const int month = BattleMonth();
    const bool arid = gAridTerrain != 0;
    // These values also stand for an arid winter battle outside December to February, because
    // neither winter row below applies to it.
    ClimateTypes t{5, 9, 55, 17};
    if (climate == kClimateDesert) {
        if (IsSpecialDesertLocation(BattleLocation()))
            t = {434, 12, 12, 0};
        else
            t = {32, BattleZone() > 2 ? 55 : 26, 26, 0};
    } else if (climate == kClimateWinter) {
        if (IsMidWinterMonth(month))
            t = {22, 317, 317, 0};
        else if (!arid)
            t = {22, 31, 31, 0};
    }
    // Runs after the climate rows so that it wins in every climate. Only the crop of tool 28
    // changes; the wheat of tool 22 keeps its climate type.
    if (gCropChoice == 2) t.crop = 551;

    const bool jungle = gJungle != 0;
    const bool cold = month >= 1 && month <= 3;
    // The first match wins, so the order matters. In the winter climate a non-arid March gives
    // 382, January gives 52 even when arid because the midwinter test comes before the arid one,
    // and an arid July falls through to 17.
    if (climate == kClimateDesert)
        t.tree = 53;
    else if (climate == kClimateWinter && !arid && month >= 3 && month <= 11)
        t.tree = 382;
    else if (climate == kClimateWinter && IsMidWinterMonth(month))
        t.tree = 52;
    else if (climate == kClimateSummer && !jungle && !arid && cold)
        t.tree = 382;
    else if (climate == kClimateSummer && !jungle && !arid && month == 10)
        t.tree = 516;
    else if (climate == kClimateSummer && !jungle && !arid && (month == 11 || month == 12))
        t.tree = 382;
    else if (gSavannahTerrain != 0 || arid)
        t.tree = 17;
    else if (jungle)
        t.tree = 53;
    else
        t.tree = 17;
    return t;
}

int PageOf(int type) {
    return TerrainType(type).page;
}

// Marks an object as off the map by setting its x to -1; the slot itself stays where it is. The
// scan goes on after a match because several slots may hold the same hex, and it leaves the slots
// below 1201 alone.
void TakeObjectsOffHex(int x, int y) {
    for (int slot = kFirstObjectSlot; slot <= kLastObjectSlot; ++slot) {
        LocRec& loc = gLoc[slot];
        if (loc.x == x && loc.y == y) loc.x = -1;
    }
}

// Land for the road and rail tools: not below the ground and not wet or icy ground.
bool IsRoadLand(int x, int y) {
    return BlockAt(x, y).height >= 0 && !IsOneOf(TerIdAt(x, y), {10, 30, 333, 11, 432, 431, 40});
}

// Goes by the hex's flags alone, not its ground type, so swamp, rough ground and thick ice do not
// refuse trees or orchards by themselves.
bool RefusesTrees(int x, int y) {
    const uint32_t blockers = HEX_PAVED_ROAD | HEX_SECONDARY_ROAD | kBridgeBits | HEX_BUILDING |
                              HEX_WOOD_BUILDING | HEX_WATER | HEX_STREAM;
    return HasFlag(x, y, blockers);
}

// Integer division cuts towards zero: 37 becomes 30, and -3 becomes 0.
int RoundedHeight(int h) {
    return h / 10 * 10;
}

void MakeClearHex(int x, int y) {
    BlockRec& hex = BlockAt(x, y);
    hex.flags = 0;
    hex.height = hex.obstacle = hex.density = 0;
    ClearOverlays(x, y);
    LayGround(x, y, gBaseTerrain);
    TakeObjectsOffHex(x, y);
}

// The swamp flag is added to the flags already there, while the river layer is emptied. Type and
// height both make IsRoadLand false, so a road laid here afterwards gets a bridge flag instead of
// its land flag.
void MakeSwampHex(int x, int y, int type) {
    LayGround(x, y, type);
    RiverAt(x, y) = -1;
    BlockRec& hex = BlockAt(x, y);
    hex.height = -2;
    hex.obstacle = 2;
    hex.flags |= HEX_SWAMP;
}

// A bare hill of the level: levels 1..3 of the base terrain's family, higher ones by the high-hill
// painter.
void MakeHill(int x, int y, int level) {
    if (level <= 3)
        LayGround(x, y, gBaseTerrain + level);
    else
        PaintHighHillHex(x, y, level);
    // The high-hill painter changes only the graphic and type, so flags, overlays and height are
    // set here for both branches. Level 3 gives height 30 and level 12 gives 120.
    BlockRec& hex = BlockAt(x, y);
    hex.flags = 0;
    ClearOverlays(x, y);
    hex.obstacle = hex.density = 0;
    hex.height = static_cast<int16_t>(level * 10);
}

// The families passed in are 5, 22, 32, 366 and 434, the ones for which the painter changes the
// graphic; a new family would have to be known there as well. The height is not touched here and
// the river layer is kept.
void MakeRoughHex(int x, int y, int family) {
    PaintRoughHex(x, y, family);
    BlockRec& hex = BlockAt(x, y);
    hex.smoke = 0;
    SmokeTileAt(x, y) = RoadAt(x, y) = PavedAt(x, y) = FieldAt(x, y) = -1;
    hex.obstacle = static_cast<int16_t>(2 + RandomBelow(3));
    hex.density = static_cast<int16_t>(17 + RandomBelow(4));
    hex.flags |= HEX_ROUGH;
}

// The callers pass -3 or -1. Both are below 0, and IsRoadLand also rejects type 40, so road and
// rail tools build bridges here. The flags are assigned, not added, which drops whatever the hex
// carried before.
void MakeWaterHex(int x, int y, int height) {
    LayGround(x, y, 40);
    ClearOverlays(x, y);
    BlockRec& hex = BlockAt(x, y);
    hex.height = static_cast<int16_t>(height);
    hex.flags = HEX_WATER;
    TakeObjectsOffHex(x, y);
}

void MakeThickIceHex(int x, int y) {
    TakeObjectsOffHex(x, y);
    // Thick ice needs the winter climate, no jungle, and January or February; December does not
    // count here, although IsMidWinterMonth includes it. The objects are already off the hex when
    // this test ends the call.
    if (BattleClimate() != kClimateWinter || gJungle || (BattleMonth() != 1 && BattleMonth() != 2)) return;
    LayGround(x, y, kThickIceType);
    BlockRec& hex = BlockAt(x, y);
    hex.flags = 0;
    hex.height = -2;
    hex.obstacle = hex.density = 0;
    hex.smoke = 0;
    SmokeTileAt(x, y) = RoadAt(x, y) = PavedAt(x, y) = FieldAt(x, y) = -1;
}

// Adds trees on top of the existing ground: only the field layer, obstacle, density, tree kind and
// tree flag change, so a wooded hill keeps its height and type.
void PlantTrees(int x, int y, int treeSet) {
    if (RefusesTrees(x, y)) return;
    BlockRec& hex = BlockAt(x, y);
    if (gTreeChoice == 2) {
        // With tree choice 2 the tile comes straight from a page, starting at its tile 81. Set 52
        // keeps its own page and all other sets share the page of type 17, so the sets 53, 382 and
        // 516 make no difference here.
        const int page = PageOf(treeSet == 52 ? 52 : 17);
        FieldAt(x, y) = static_cast<int16_t>(page * kTilesPerPage + 81 + RandomBelow(24));
        hex.obstacle = static_cast<int16_t>(8 + RandomBelow(22));
        hex.density = static_cast<int16_t>(35 + RandomBelow(12));
        hex.treeKind = 8;
    } else {
        FieldAt(x, y) = RandomObjectTile(treeSet);
        hex.obstacle = static_cast<int16_t>(8 + RandomBelow(22));
        hex.density = static_cast<int16_t>(25 + RandomBelow(12));
        hex.treeKind = 0;
    }
    hex.flags |= HEX_TREES;
}

// Savannah and arid ground are tested first and so override the season. Otherwise winter gives the
// page of 263 in any month, and summer without jungle gives 263 from November to March, 517 in
// October and 262 in the other months.
int OrchardPage() {
    const int climate = BattleClimate();
    const int month = BattleMonth();
    const bool arid = gAridTerrain != 0;
    if (gSavannahTerrain != 0 || arid) return PageOf(262);
    const bool summerTemperate = climate == kClimateSummer && !gJungle;
    if (climate == kClimateWinter) return PageOf(263);
    if (summerTemperate && ((month >= 1 && month <= 3) || month == 11 || month == 12)) return PageOf(263);
    if (summerTemperate && month == 10) return PageOf(517);
    return PageOf(262);
}

void PlantOrchard(int x, int y) {
    if (RefusesTrees(x, y)) return;
    PlantPlantationObject(x, y, OrchardPage());
}

// A road or rail piece: on land the line's own flag (with the ground cleared for the roads and
// rails that clear it), on water ground a bridge.
void LayLinePiece(int x, int y, int16_t& layer, int16_t tile, uint32_t landFlag, bool clearsGround,
                  uint32_t bridgeFlags) {
    // The layer is a reference into the map. Secondary roads, rails and tramlines all pass the
    // road layer, so the last one laid replaces the earlier tile; paved roads have a layer of
    // their own and can lie on the same hex.
    layer = tile;
    BlockRec& hex = BlockAt(x, y);
    if (IsRoadLand(x, y)) {
        hex.flags |= landFlag;
        if (clearsGround) hex.obstacle = hex.density = 0;
    } else {
        hex.flags |= bridgeFlags;
    }
}

// Digging is free in the editor. In play it draws on the points of the side giving orders, and
// IsSide must pass before that side is used as an index.
void DigTrenchHex(int x, int y) {
    if (gInEditor == 0) {
        if (!IsSide(gOrdersSide)) return;
        int16_t& points = gMineBuy2[gOrdersSide];
        if (points <= 0) return;
        // Must be tested before the flags are overwritten below. Redrawing an existing trench
        // costs nothing, though the side still needs at least one point to get this far.
        if (!HasFlag(x, y, HEX_TRENCH)) points = static_cast<int16_t>(points - 1);
    }
    int join;
    RiverAt(x, y) = PickTrenchTile(x, y, &join);
    BlockAt(x, y).flags = HEX_TRENCH;
}

void PaintFieldOfType(int x, int y, int type) {
    PaintFieldHex(type, x, y);
    // Type 26 is the desert value that WorkOutClimateTypes can give for both wheat and crop; it is
    // flagged as soft sand instead of a field. The assignment replaces all earlier flags.
    BlockAt(x, y).flags = type == 26 ? HEX_SOFT_SAND : HEX_FIELD;
}

// Fixed fields: no obstacle, a height on the level's step, and a density when given (>= 0).
void PaintFixedField(int x, int y, int type, int density) {
    PaintFieldHex(type, x, y);
    BlockRec& hex = BlockAt(x, y);
    hex.obstacle = 0;
    if (density >= 0) hex.density = static_cast<int16_t>(density);
    // Brings the hex back to the step of its hill level: a height of 34 becomes 30. This has to
    // follow the painter, which may have changed the height.
    hex.height = static_cast<int16_t>(RoundedHeight(hex.height));
}

void MakeBeachHex(int x, int y) {
    LayGround(x, y, 466);
    BlockRec& hex = BlockAt(x, y);
    // The stream flag and river tile are read before the overlays are cleared, so that a stream
    // running over the beach can be put back. Such a hex keeps all its flags; any other is left
    // with the slope flag alone.
    const bool stream = (hex.flags & HEX_STREAM) != 0;
    const int16_t river = RiverAt(x, y);
    ClearOverlays(x, y);
    if (stream) RiverAt(x, y) = river;
    hex.obstacle = hex.height = hex.density = 0;
    if (!stream) hex.flags = HEX_SLOPE;
}

void MakePavementHex(int x, int y) {
    LayGround(x, y, gPavementType);
    BlockRec& hex = BlockAt(x, y);
    hex.flags = HEX_PAVED_GROUND;
    ClearOverlays(x, y);
    hex.obstacle = hex.height = hex.density = 0;
}

// The codes come in pairs seven apart, the lower one for building size 2: 1 and 8 for a draw of up
// to 8, 3 and 10 for the rest. Tool 17 uses the pair 2 and 9 in the same way.
void PlaceStoneBuilding(int x, int y) {
    const bool multi = gBuildingSize == 2;
    if (RandomBelow(99) <= 8)
        PlaceBuilding(x, y, multi ? 1 : 8);
    else
        PlaceBuilding(x, y, multi ? 3 : 10);
}

void PlaceSpecialBuilding(int x, int y) {
    static constexpr int kCodes[4] = {0, 4, 5, 6};
    // A kind outside 0..3 falls back to 0, which keeps the table index in range.
    const int kind = gSpecialBuilding >= 0 && gSpecialBuilding <= 3 ? gSpecialBuilding : 0;
    PlaceBuilding(x, y, kCodes[kind]);
}

// Runs one tool on a hex that ChangeHex has already accepted; there is no range check here. An id
// without a case changes nothing.
void RunTool(int x, int y, int tool, const ClimateTypes& t) {
    int join = 0;
    switch (tool) {
    case 7:
        MakeClearHex(x, y);
        break;
    case 8:
        MakeSwampHex(x, y, 10);
        break;
    case 65:
        MakeSwampHex(x, y, 30);
        break;
    case 66:
        MakeSwampHex(x, y, 333);
        break;
    case 9:
        MakeHill(x, y, 1);
        break;
    case 10:
        MakeHill(x, y, 2);
        break;
    case 29:
        MakeHill(x, y, 3);
        break;
    case 11:
        MakeRoughHex(x, y, t.rough);
        break;
    case 69:
        MakeRoughHex(x, y, 366);
        break;
    case 70:
        MakeRoughHex(x, y, 5);
        break;
    case 71:
        MakeRoughHex(x, y, 32);
        break;
    case 72:
        MakeRoughHex(x, y, 22);
        break;
    case 76:
        MakeRoughHex(x, y, 434);
        break;
    case 12:
        MakeWaterHex(x, y, -3);
        break;
    case 86:
        MakeWaterHex(x, y, -1);
        break;
    case 74:
        MakeThickIceHex(x, y);
        break;
    case 13:
        PlantTrees(x, y, t.tree);
        break;
    case 48:
        PlantOrchard(x, y);
        break;
    case 14:
        LayLinePiece(x, y, RoadAt(x, y), PickSecondaryTile(x, y, &join), HEX_SECONDARY_ROAD, true,
                     HEX_WOOD_BRIDGE);
        break;
    case 15:
        LayLinePiece(x, y, PavedAt(x, y), PickPavedTile(x, y, &join), HEX_PAVED_ROAD, false,
                     HEX_STONE_BRIDGE);
        break;
    case 59:
        LayLinePiece(x, y, RoadAt(x, y), PickRailTile(x, y, &join), HEX_RAILWAY, true,
                     HEX_RAILWAY | HEX_STONE_BRIDGE);
        break;
    case 61:
        LayLinePiece(x, y, RoadAt(x, y), PickTramTile(x, y, &join), HEX_TRAMLINES, true,
                     HEX_RAILWAY | HEX_WOOD_BRIDGE);
        break;
    case 16:
        RiverAt(x, y) = PickStreamTile(x, y, &join);
        BlockAt(x, y).flags |= HEX_STREAM;
        break;
    // Streams, hedges and trenches share the river layer, so each replaces the tile of the others.
    // A stream adds its flag to those present, while a hedgerow wipes all other flags.
    case 55:
        RiverAt(x, y) = PickHedgeTile(x, y, &join);
        BlockAt(x, y).flags = HEX_HEDGEROW;
        break;
    case 56:
        DigTrenchHex(x, y);
        break;
    case 17:
        PlaceBuilding(x, y, gBuildingSize == 2 ? 2 : 9);
        break;
    case 18:
        PlaceStoneBuilding(x, y);
        break;
    // The four numbers act alike: gSpecialBuilding picks the building, not the tool number.
    case 31:
    case 32:
    case 33:
    case 34:
        PlaceSpecialBuilding(x, y);
        break;
    case 19:
    case 58:
        PaintGrassHex(x, y);
        break;
    case 22:
        PaintFieldOfType(x, y, t.wheat);
        break;
    case 28:
        PaintFieldOfType(x, y, t.crop);
        break;
    case 62:
        PaintFixedField(x, y, 301, -1);
        break;
    case 63:
        PaintFixedField(x, y, 317, -1);
        break;
    case 64:
        PaintFixedField(x, y, 31, 5);
        break;
    case 73:
        PaintFixedField(x, y, 415, 5);
        break;
    case 51:
        PaintFixedField(x, y, 230, 5);
        break;
    case 21:
        MakeBeachHex(x, y);
        break;
    case 30:
        MakePavementHex(x, y);
        break;
    case 23:
        BlastHexTerrain(x, y, 6);
        break;
    case 24:
        ApplyImpactToHex(x, y, 888, 1);
        break;
    case 49:
        if (gGroundChoice == 2)
            PaintLightGroundHex(x, y, 2);
        else
            PaintSnowHex(x, y, 153);
        break;
    case 50:
        PaintSnowHex(x, y, 214);
        break;
    case 52:
        PaintImpassableHex(x, y);
        break;
    case 53:
        PaintMudGroundHex(x, y);
        break;
    case 57:
        PaintVolcanicSandHex(x, y);
        break;
    case 67:
        PaintRedSandHex(x, y);
        break;
    case 68:
        PaintGreySandHex(x, y);
        break;
    case 77:
        PaintClearHex(x, y);
        break;
    case 78:
        PaintBareEarthHex(x, y);
        break;
    case 79:
        PaintBeachSandHex(x, y);
        break;
    case 80:
        PaintBrickPavingHex(x, y);
        break;
    case 81:
        PaintStonePavingHex(x, y);
        break;
    case 82:
        if (gGroundChoice == 3)
            PaintLightGroundHex(x, y, 3);
        else
            PaintShortGrassHex(x, y);
        break;
    case 83:
        PaintShortGrassHex2(x, y);
        break;
    case 84:
        PaintForestFloorHex(x, y);
        break;
    case 85:
        PaintRedEarthHex(x, y);
        break;
    case 54:
        EditHexMapText(x, y);
        break;
    default:
        // Tools 36 to 47 are the hill levels 4 to 15: tool 36 gives level 4 and height 40, tool 47
        // gives level 15 and height 150.
        if (tool >= 36 && tool <= 47) MakeHill(x, y, tool - 32);
        break;
    }
}

// The tool on one hex without the normalisation; false when the hex is refused.
bool ChangeHex(int x, int y, int tool) {
    // Has to come before any access to the hex. False tells the callers to skip the normalisation;
    // an id without an effect still returns true.
    if (!IsInnerHex(x, y)) return false;
    // Cleared for every tool, so a kind left by earlier trees cannot outlive the change.
    // PlantTrees sets it again when it plants.
    BlockAt(x, y).treeKind = 0;
    RunTool(x, y, tool, WorkOutClimateTypes());
    return true;
}

// Tools whose effects may reach further than the local fix-up box: blasts and impacts can bring
// down buildings and bridges round the hex.
bool ReachesFar(int tool) {
    return tool == 23 || tool == 24;
}

int FixupReach(int tool) {
    return tool == 17 || tool == 18 || (tool >= 31 && tool <= 34) ? kBuildingFixupReach : kLocalFixupReach;
}

} // namespace

void ApplyTerrainTool(int16_t x, int16_t y, int16_t tool) {
    if (!ChangeHex(x, y, tool)) return;
    NormaliseMapHexes();
}

void FillTerrainArea(int16_t cx, int16_t cy, int16_t tool, int16_t range) {
    const int r = range < 1 ? 1 : (range > kMaxFillRange ? kMaxFillRange : range);
    bool normalised = false;
    for (int x = 1; x <= MapCols() - 2; ++x) {
        for (int y = 1; y <= MapRows() - 2; ++y) {
            const int d = HexDistance(cx, cy, x, y);
            if (gSplatter <= 0) {
                // Distances must be below the range, so range 1 paints just the centre hex.
                if (d >= r) continue;
            } else {
                // The random shift frays the edge of the fill. The cast to unsigned turns a
                // negative sum into a large number, so -1 becomes 65535 and the hex is skipped.
                const uint16_t spread = static_cast<uint16_t>(d + RandomShift(3, 3));
                // A hex beyond the range leaves the test early and uses up no second random draw.
                if (spread >= r || RandomBelow(99) >= gSplatter) continue;
            }
            if (!ChangeHex(x, y, tool)) continue;
            // The first change is fixed up over the whole map, so that every later local fix-up
            // starts from a normalised map.
            if (!normalised || ReachesFar(tool)) {
                NormaliseMapHexes();
                normalised = true;
            } else {
                const int reach = FixupReach(tool);
                NormaliseMapHexesIn(x - reach, y - reach, x + reach, y + reach);
            }
        }
    }
    NormaliseMapHexes();
}

void EditHexMapText(int x, int y) {
    if (!IsStoreHex(x, y)) return;
    BlockRec& hex = BlockAt(x, y);
    int slot = hex.text;
    // Slot 0 means the hex has no text yet. A stored number out of range is treated the same way,
    // so it never indexes the text table.
    if (slot <= 0 || slot >= MAP_TEXT_SLOTS) slot = FindFreeMapTextSlot();
    if (slot < 0) return;
    PaneRec* pane = PaneAt(PANE_MESSAGE);
    const int keptPane = gCurrentPane;
    if (pane != nullptr) FillPane(pane, 12);
    gCurrentPane = PANE_MESSAGE;
    gTextBackground = 12;
    PrintTextAt(2, 2, "%s", "Text> ");
    char buffer[MAP_TEXT_LEN] = {};
    // The precision limits the copy to what fits, even if the stored text has no terminator within
    // its slot.
    std::snprintf(buffer, sizeof buffer, "%.*s", MAP_TEXT_LEN - 1, gMapText[slot]);
    EditTextAtCursor(PANE_MESSAGE, buffer, 0, MAP_TEXT_LEN);
    buffer[MAP_TEXT_LEN - 1] = '\0';
    std::memcpy(gMapText[slot], buffer, MAP_TEXT_LEN);
    // An emptied line detaches the slot from the hex. The number is kept in one byte, so
    // MAP_TEXT_SLOTS may not exceed 256.
    hex.text = static_cast<uint8_t>(buffer[0] != '\0' ? slot : 0);
    if (pane != nullptr) FillPane(pane, 0);
    gTextBackground = -1;
    gCurrentPane = keptPane;
    RefreshScreen();
}

void RemoveAllBridges() {
    for (int x = 1; x <= MapCols() - 1; ++x) {
        for (int y = 1; y <= MapRows() - 1; ++y) {
            BlockRec& hex = BlockAt(x, y);
            if (!(hex.flags & kBridgeBits)) continue;
            // Assigning the flags also removes the railway flag that a rail bridge carries. Bridge
            // flags on any other ground, such as swamp, are skipped with their tiles left in
            // place.
            if (hex.flags & HEX_WATER) {
                hex.flags = HEX_WATER;
            } else if (TerIdAt(x, y) == kThickIceType) {
                hex.flags = 0;
            } else {
                continue;
            }
            RoadAt(x, y) = -1;
            PavedAt(x, y) = -1;
        }
    }
}
