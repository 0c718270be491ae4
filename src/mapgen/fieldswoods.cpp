// Fields, tree lines, roadside trees, woods and orchards.
#include "mapgen/fieldswoods.h"
#include "mapgen/groundpainters.h"
#include "mapgen/hexmap.h"
#include "mapgen/locationsettings.h"
#include "data/mapaccess.h"
#include "mapgen/streamlines.h"
#include "mapgen/terrainpainters.h"
#include "data/terraintypes.h"

namespace {

constexpr int kNoFieldsLocation = 240;
constexpr int kThickIce = 431;
constexpr int kSiteDrawsPerField = 100;
constexpr int kWoodCentreRedraws = 1000;
// Trees and earlier fields are not in this mask, so a field may be painted over both.
constexpr uint32_t kFieldBlockers = HEX_STREAM | HEX_WATER | HEX_IMPASSABLE | HEX_ROUGH | HEX_SWAMP |
                                    HEX_BUILDING | HEX_WOOD_BUILDING | HEX_SECONDARY_ROAD | HEX_PAVED_ROAD |
                                    HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE;
// Unlike the field mask it holds fields and trees, so an orchard gives way to both, and to the
// groups planted before it. Rough ground does not stop it.
constexpr uint32_t kOrchardBlockers = HEX_STREAM | HEX_WATER | HEX_SWAMP | HEX_BUILDING | HEX_WOOD_BUILDING |
                                      HEX_SECONDARY_ROAD | HEX_PAVED_ROAD | HEX_WOOD_BRIDGE |
                                      HEX_STONE_BRIDGE | HEX_FIELD | HEX_TREES;

bool IsMonthIn(int month, int first, int last) {
    return month >= first && month <= last;
}

// The tree set of the season; the woods take the desert and jungle set by the battle's climate
// and zone, the other trees by the jungle flag of the map.
int TreeTypeOfSeason(bool woods) {
    const int climate = BattleClimate();
    const int month = BattleMonth();
    // The order of the tests is the priority: savannah and arid maps get 17 in any month, then
    // winter and summer climates go by month. Summer from April to September matches no month here
    // and falls through to the last lines.
    if (gSavannahTerrain == 1 || gAridTerrain == 1) return 17;
    if (climate == kClimateWinter) return IsMonthIn(month, 3, 11) ? 382 : 52;
    if (climate == kClimateSummer && gJungle == 0) {
        if (IsMonthIn(month, 1, 3) || IsMonthIn(month, 11, 12)) return 382;
        if (month == 10) return 516;
    }
    if (woods) return climate == kClimateDesert || BattleZone() == kZoneJungle ? 53 : 17;
    return gJungle != 0 ? 53 : 17;
}

// Free ground for a tree object: an inner hex at height 0 or more without any line piece or
// object.
bool IsFreeTreeGround(int x, int y) {
    // The inner-hex test must come first, as it keeps the lookups after it on the map.
    return IsInnerHex(x, y) && BlockAt(x, y).height >= 0 && FieldAt(x, y) == -1 && RiverAt(x, y) == -1 &&
           RoadAt(x, y) == -1 && PavedAt(x, y) == -1;
}

// Draws sites for a field or orchard group of half-size u until one is free. Every hundredth
// draw uses up one of the count (s); when they are used up the last draw is taken as it is.
void DrawFieldSite(int u, int count, int* s, int* x, int* y) {
    int draws = 0;
    for (;;) {
        *x = RandomBelow(static_cast<int16_t>(MapCols()));
        *y = RandomBelow(static_cast<int16_t>(MapRows()));
        if (++draws == kSiteDrawsPerField) {
            draws = 0;
            ++*s;
        }
        if (IsFieldSiteFree(*x, *y, u) || *s >= count) return;
    }
}

// The crop rotation: the crop after a fallow field; the type carries over to the next field.
void RotateCrop(int& e, bool& rotation, int month) {
    if (rotation && IsMonthIn(month, 7, 10) && RollDie(4) == 2) {
        e = 55;
    } else if (rotation && month == 3) {
        e = 551;
    } else if (rotation && IsMonthIn(month, 4, 6) && RollDie(8) == 2) {
        e = 551;
    } else if (rotation && IsMonthIn(month, 7, 11) && RollDie(8) == 2) {
        e = BattleZone() == kZoneJungle ? (gNoTropicalCrops == 1 ? 9 : 230) : 551;
        rotation = false;
    }
    // Sees the crop just chosen, so an August field may turn to 55 above and back to 9 in the same
    // call.
    if ((e == 55 && IsMonthIn(month, 7, 10) && RollDie(4) == 2) ||
        (e == 301 && IsMonthIn(month, 4, 6) && RollDie(8) == 2) ||
        (e == 301 && IsMonthIn(month, 8, 10) && RollDie(8) == 2) || (e == 230 && RollDie(3) == 1)) {
        e = 9;
        rotation = true;
    }
}

// A field is a full square, 7 by 7 hexes for u = 3; a grass patch is round. Each hex is checked
// again here, since the square may reach past the ground that was tested or the last site may not
// be free.
void PaintField(int x, int y, int u, bool grassPatch, int e, bool snow) {
    for (int j = x - u; j <= x + u; ++j) {
        for (int k = y - u; k <= y + u; ++k) {
            if (!IsInnerHex(j, k)) continue;
            BlockRec& hex = BlockAt(j, k);
            if (hex.height < 0 || TerIdAt(j, k) == kThickIce || RoadAt(j, k) != -1 || PavedAt(j, k) != -1 ||
                (hex.flags & kFieldBlockers))
                continue;
            if (grassPatch) {
                // The random 0 or 1 frays the rim: a hex at distance u stays in about half the
                // cases.
                if (HexDistance(j, k, x, y) + RandomBelow(2) > u) continue;
                PaintGrassHex(j, k);
                PaintMeadowHex(j, k);
                continue;
            }
            PaintFieldHex(e, j, k);
            // A plain assignment, so all other flag bits of the hex are dropped.
            if (!snow) hex.flags = HEX_FIELD;
            if (hex.flags & HEX_TREES) {
                FieldAt(j, k) = -1;
                hex.flags = HEX_FIELD;
            }
        }
    }
}

struct TreeLineStart {
    int dx, dy; // in half-sizes of the field
    int direction;
    // A smaller die makes the line likelier, as the draw must fall below twice gGenTrees.
    int die;
};
// One line runs outward from each corner and from the west and east sides; the last two run east
// from the two western corners, along the edges of the field.
constexpr TreeLineStart kTreeLines[8] = {
    {-1, -1, DIR_NORTH_WEST, 10}, {1, -1, DIR_NORTH_EAST, 10}, {-1, 0, DIR_WEST, 10}, {1, 0, DIR_EAST, 10},
    {1, 1, DIR_SOUTH_EAST, 10},   {-1, 1, DIR_SOUTH_WEST, 10}, {-1, -1, DIR_EAST, 8}, {-1, 1, DIR_EAST, 8},
};

// v is the radius and w the tree set. Hexes that already hold an object are passed over, so
// overlapping woods fill in around each other.
void PlantWood(int x, int y, int v, int w, bool pine) {
    const int pinePage = TerrainType(w == 52 ? 52 : 17).page;
    for (int i = x - v; i <= x + v; ++i) {
        for (int l = y - v; l <= y + v; ++l) {
            if (!IsInnerHex(i, l) || RiverAt(i, l) != -1 || RoadAt(i, l) != -1 || PavedAt(i, l) != -1 ||
                FieldAt(i, l) != -1)
                continue;
            if (HexDistance(i, l, x, y) + RandomBelow(3) > v) continue;
            if (HasFlag(i, l, HEX_WATER | HEX_STREAM | HEX_SWAMP | HEX_FIELD) || TerIdAt(i, l) == kThickIce)
                continue;
            // Leaves clearings, fewer in large woods: three of six values skip the hex at v = 5,
            // three of nine at v = 8.
            if (RandomBelow(static_cast<int16_t>(v + 1)) <= 2) continue;
            PaintWoodlandGroundHex(i, l);
            BlockRec& hex = BlockAt(i, l);
            if (pine) {
                // Pines take one of 24 tiles from 81 up on their page. They stand denser than
                // other trees, 35 to 46 against 25 to 36.
                FieldAt(i, l) = static_cast<int16_t>(pinePage * kTilesPerPage + 81 + RandomBelow(24));
                hex.obstacle = static_cast<int16_t>(8 + RandomBelow(22));
                hex.density = static_cast<int16_t>(35 + RandomBelow(12));
                hex.flags |= HEX_TREES;
                hex.treeKind = 8;
            } else {
                PlantTreeObject(i, l, w, 25);
                // PlantTreeObject leaves treeKind alone, so it is set here.
                hex.treeKind = 0;
            }
        }
    }
}

// The page of the plantation graphics for the season.
int PlantationType() {
    // Follows the same seasons as TreeTypeOfSeason, except that a winter climate has one page for
    // all months.
    const int climate = BattleClimate();
    const int month = BattleMonth();
    if (gSavannahTerrain == 1 || gAridTerrain == 1) return 262;
    if (climate == kClimateWinter) return 263;
    if (climate == kClimateSummer && gJungle == 0) {
        if (IsMonthIn(month, 1, 3) || IsMonthIn(month, 11, 12)) return 263;
        if (month == 10) return 517;
    }
    return 262;
}

void PlantOrchardGroup(int x, int y, int h) {
    const int page = TerrainType(PlantationType()).page;
    for (int j = x - h; j <= x + h; ++j) {
        for (int k = y - h; k <= y + h; ++k) {
            if (!IsInnerHex(j, k) || BlockAt(j, k).height < 0) continue;
            // Frays the rim of the round group as for grass patches.
            if (HexDistance(j, k, x, y) + RandomBelow(2) > h) continue;
            if (RoadAt(j, k) != -1 || PavedAt(j, k) != -1 || TerIdAt(j, k) == kThickIce ||
                HasFlag(j, k, kOrchardBlockers))
                continue;
            PlantPlantationObject(j, k, page);
        }
    }
}

} // namespace

int SeasonalTreeType() {
    return TreeTypeOfSeason(false);
}

// Makes no checks and replaces any object on the hex, so callers test the ground first. A
// densityBase of 25 gives 25 to 36.
void PlantTreeObject(int x, int y, int t, int densityBase) {
    BlockRec& hex = BlockAt(x, y);
    FieldAt(x, y) = RandomObjectTile(t);
    hex.obstacle = static_cast<int16_t>(8 + RandomBelow(22));
    hex.density = static_cast<int16_t>(densityBase + RandomBelow(12));
    hex.flags |= HEX_TREES;
}

// Looks one hex beyond the field on each side, 9 by 9 hexes for r = 3, which keeps a gap to
// objects and towns.
int IsFieldSiteFree(int x, int y, int r) {
    for (int i = x - (r + 1); i <= x + r + 1; ++i) {
        for (int j = y - (r + 1); j <= y + r + 1; ++j) {
            // Hexes off the map are skipped, not refused, so a site may lie at the edge; the
            // painters clip it there.
            if (i < 1 || i > MapCols() - 1 || j < 1 || j > MapRows() - 1) continue;
            if (BlockAt(i, j).height < 0 || gTownArea[HexIndex(i, j)] != 0 || FieldAt(i, j) != -1) return 0;
        }
    }
    return 1;
}

// Picks a starting crop from month, zone and climate, then a number of fields, and then sites,
// tree lines and paint for each. grass is the percentage of sites that become grass patches.
void LayOutFields(int16_t grass) {
    if (BattleLocation() == kNoFieldsLocation) return;
    const int climate = BattleClimate();
    const int month = BattleMonth();
    int e = 9;
    if (IsMonthIn(month, 8, 10) && RandomBelow(99) < 67) e = 55;
    // Later lines win: in October this replaces a 55 drawn above, and the jungle zone below
    // replaces both.
    if (gJungle == 0 && (IsMonthIn(month, 1, 4) || IsMonthIn(month, 10, 12))) e = 301;
    if (BattleZone() == kZoneJungle) e = gNoTropicalCrops == 1 ? 9 : 230;
    bool snow = false;
    // Level 0 gives 9 to 20. A level of 6 gives a die of 3 plus 5, so 6 to 8.
    int h = gFieldLevel == 0 ? RollDie(12) + 8
                             : RollDie(static_cast<int16_t>(gFieldLevel / 2)) + gFieldLevel / 2 + 2;
    const bool winter = climate == kClimateWinter;
    if (winter) {
        if (IsMonthIn(month, 3, 11)) {
            snow = RandomBelow(99) < 40;
            e = snow ? 31 : 415;
        } else {
            snow = true;
            e = 317;
        }
        // Whole-number halving, so 9 becomes 4; it happens before the doubling below.
        h /= 2;
    }
    int count = h;
    // From April on the number doubles: h = 12 gives 24 fields in June and 12 in February.
    if (!(winter && (month == 1 || month == 2)) && (month > 3 || climate == kClimateDesert)) count = 2 * h;
    if (climate == kClimateDesert) return;
    // Replaces any crop chosen so far. RotateCrop matches neither 153 nor 12, so all fields of the
    // map keep it.
    if (gPlainFieldsOnly == 1) {
        e = winter ? 153 : 12;
        snow = winter;
    }
    bool rotation = false;
    for (int s = 0; s < count; ++s) {
        int u = RollDie(2) + 2;
        int x, y;
        DrawFieldSite(u, count, &s, &x, &y);
        const bool grassPatch = RandomBelow(100) < grass;
        if (grassPatch)
            u += RandomBelow(static_cast<int16_t>(u + 1));
        else
            RotateCrop(e, rotation, month);
        if (!grassPatch && gGenTrees > 0) PlantFieldTreeLines(x, y, u);
        PaintField(x, y, u, grassPatch, e, snow);
    }
}

void PlantFieldTreeLines(int x, int y, int u) {
    for (const TreeLineStart& line : kTreeLines)
        if (RandomBelow(static_cast<int16_t>(line.die)) < 2 * gGenTrees)
            PlantTreeLine(x + line.dx * u, y + line.dy * u, line.direction);
}

// The step comes before the planting, so the starting hex stays bare. The line ends at the first
// hex that is not free, which includes a tree it planted itself.
void PlantTreeLine(int x, int y, int d) {
    const int t = SeasonalTreeType();
    int c = 0;
    // A line with gaps may wind back over its own bare hexes; it ends after as many steps as
    // any other line.
    for (int step = 0; step < kLineStepLimit; ++step) {
        StepHex(d, 1, x, y);
        if (!IsFreeTreeGround(x, y)) return;
        ++c;
        if (RandomBelow(99) < 75) PlantTreeObject(x, y, t, 25);
        if (c > 9) {
            c = 0;
            // Every tenth step turns the line by one direction; the wrap is needed because d may
            // leave the range at either end.
            d = WrapDirection(RandomBelow(99) < 50 ? d + 1 : d - 1);
        }
    }
}

void PlaceRoadsideTrees(int x, int y) {
    const int t = SeasonalTreeType();
    for (int d = 0; d < 6; ++d) {
        int nx, ny;
        NeighbourHex(d, x, y, &nx, &ny);
        // Each free neighbour is drawn for separately: gGenTrees of 3 gives 3 chances in 11, and 0
        // plants none.
        if (IsFreeTreeGround(nx, ny) && RandomBelow(11) < gGenTrees) PlantTreeObject(nx, ny, t, 25);
    }
}

void PlantWoods(int16_t trees) {
    const int w = TreeTypeOfSeason(true);
    const int first = RollDie(3);
    // The factor runs from 2 to 6, so trees = 3 with dice of 2 and 1 gives 18 woods, or 36 when
    // gGenUrban is 0. The desert line then puts the bare number in place of all this.
    int count = 2 * trees * (first + RollDie(3));
    if (gGenUrban == 0) count *= 2;
    if (BattleClimate() == kClimateDesert) count = trees;
    for (int i = 0; i < count; ++i) {
        const bool pine = RandomBelow(99) < gPineWoodPercent && w != 53 && gAridTerrain == 0;
        int x, y;
        for (int rejected = 0;; ++rejected) {
            // Snaps centres to a grid of ten, so 137 becomes 135, which keeps different woods from
            // starting side by side.
            x = RandomBelow(static_cast<int16_t>(MapCols())) / 10 * 10 + 5;
            y = RandomBelow(static_cast<int16_t>(MapRows())) / 10 * 10 + 5;
            // After 1000 redraws a centre with trees is accepted, so a densely wooded map cannot
            // hold up the loop.
            if (!HasFlag(x, y, HEX_TREES) || rejected >= kWoodCentreRedraws) break;
        }
        PlantWood(x, y, RollDie(4) + 4, w, pine);
    }
}

void PlantOrchards(int16_t orchards) {
    // Leaves before the choice and the request are reset at the end, so both keep their values in
    // this case.
    if (orchards < 1) return;
    const int count = RollDie(orchards) + 2;
    for (int s = 0; s < count; ++s) {
        const int u = RollDie(2) + 2;
        // About two draws in three follow the request. The choice is not reset between groups, so
        // once taken it stays for the later ones unless the jungle case replaces it.
        if (gPlantationRequest > 0 && RandomBelow(99) > 30) {
            if (gPlantationRequest == 2)
                gOrchardChoice = 2;
            else if (gPlantationRequest == 4)
                gOrchardChoice = 3;
        }
        if (gJungle != 0) {
            const bool temperateCrops =
                BattleClimate() == kClimateWinter || gNoTropicalCrops == 1 || gClimateZoneCode == 2;
            gOrchardChoice = temperateCrops ? 1 : 3;
        }
        int x, y;
        DrawFieldSite(u, count, &s, &x, &y);
        PlantOrchardGroup(x, y, u + RandomBelow(static_cast<int16_t>(u + 1)));
    }
    // Both are shared settings and go back to their defaults, so one call's choice does not carry
    // into the next.
    gOrchardChoice = 1;
    gPlantationRequest = 0;
}

void PlantPlantationObject(int x, int y, int page) {
    // Any value other than 2 or 3 counts as 1, which keeps the tile within the first three of the
    // page.
    const int choice = gOrchardChoice == 2 || gOrchardChoice == 3 ? gOrchardChoice : 1;
    BlockRec& hex = BlockAt(x, y);
    FieldAt(x, y) = static_cast<int16_t>(page * kTilesPerPage + choice - 1);
    if (choice == 2) {
        hex.obstacle = 3;
        hex.density = static_cast<int16_t>(7 + RandomBelow(4));
        hex.treeKind = 2;
    } else if (choice == 3) {
        hex.obstacle = 10;
        hex.density = static_cast<int16_t>(12 + RandomBelow(4));
        hex.treeKind = 4;
    } else {
        hex.obstacle = static_cast<int16_t>(5 + RandomBelow(2));
        hex.density = static_cast<int16_t>(27 + RandomBelow(4));
        hex.treeKind = 1;
    }
    // The flag is also what makes a later orchard group pass over this hex.
    hex.flags |= HEX_TREES;
}
