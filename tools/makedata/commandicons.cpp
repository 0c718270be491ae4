// newbut.shp: the icon buttons of the map screens, the orders phase and the map editor,
// each group of five frames drawn for what the button does.
#include "buttons.h"
#include "icons.h"
#include "makedata.h"

namespace {

// Builds a sheet of button images as one flat list of frames: blank buttons are laid down first,
// two tables of groups are painted over them, and the list is written as a single shape file. Each
// table row pairs a first frame number with a picture code, and PutButtonFrames receives
// PaintGroupIcon as painter along with that code. One integer carries both icons and terrain
// swatches, split at SWATCH_BASE, so icon kinds must stay below 1000. The blank pass has to come
// before the groups, or it would wipe out their pictures.
constexpr int SWATCH_BASE = 1000; // table values from here on are terrain swatches

struct IconGroup {
    // Index of the group's first frame in the shape file. The group runs up to first + 4, so two
    // rows must lie at least five apart.
    int first;
    int kind; // IconKind, or SWATCH_BASE + TerrainSwatch
};

// The numbers are positions in the written file, so a row's number must not move when rows are
// added. One picture may serve several numbers: ICON_NEXT is painted at 200 and again at 755.
// Numbers left out, such as 215 or 250, keep the blank button of the first pass.
const IconGroup kGroups[] = {
    {185, SWATCH_BASE + SWATCH_LIGHT_SNOW_FIELDS},
    {190, SWATCH_BASE + SWATCH_LIGHT_SNOW},
    {195, SWATCH_BASE + SWATCH_SNOWDRIFTS},
    {200, ICON_NEXT},
    {205, ICON_NEXT_FORMATION},
    {210, ICON_PREVIOUS},
    {220, ICON_LOAD},
    {230, ICON_PLAN_BOMBARD},
    {235, ICON_TARGET},
    {240, ICON_FIRE},
    {245, ICON_FIRE_RANGE},
    {260, ICON_REDRAW},
    {275, ICON_ROSTER},
    {280, ICON_APPLY_COMPANY},
    {285, ICON_OBJECTIVE_VIEW},
    {290, ICON_VISIBILITY},
    {295, ICON_ENTRENCH},
    {300, ICON_ZOOM_IN},
    {305, ICON_ZOOM_OUT},
    {310, ICON_CLEAR_DARK},
    {315, SWATCH_BASE + SWATCH_CLEAR},
    {320, SWATCH_BASE + SWATCH_SWAMP},
    {325, SWATCH_BASE + SWATCH_ROUGH},
    {330, SWATCH_BASE + SWATCH_HILL1},
    {335, SWATCH_BASE + SWATCH_HILL2},
    {340, SWATCH_BASE + SWATCH_HILL3},
    {345, SWATCH_BASE + SWATCH_STREAM},
    {350, SWATCH_BASE + SWATCH_WATER},
    {355, SWATCH_BASE + SWATCH_TREES},
    {360, SWATCH_BASE + SWATCH_WHEAT},
    {365, SWATCH_BASE + SWATCH_GREEN_CROPS},
    {370, SWATCH_BASE + SWATCH_HIGH_GRASS},
    {375, SWATCH_BASE + SWATCH_WOOD_BUILDING},
    {380, SWATCH_BASE + SWATCH_STONE_BUILDING},
    {385, SWATCH_BASE + SWATCH_LANDMARK_BUILDING},
    {390, SWATCH_BASE + SWATCH_CITY},
    {395, SWATCH_BASE + SWATCH_SECONDARY_ROAD},
    {400, SWATCH_BASE + SWATCH_PAVED_ROAD},
    {405, SWATCH_BASE + SWATCH_BEACH_STRIP},
    {410, SWATCH_BASE + SWATCH_RIVERS},
    {420, SWATCH_BASE + SWATCH_DESERT_CLEAR},
    {425, SWATCH_BASE + SWATCH_LIGHT_DAMAGE},
    {430, SWATCH_BASE + SWATCH_HEAVY_DAMAGE},
    {435, ICON_SAVE},
    {440, ICON_EXIT},
    {445, ICON_SAVE_MAP},
    {450, ICON_BUILD},
    {455, ICON_FIND},
    {460, ICON_EDIT_OBJECTIVES},
    {465, ICON_CHANGE_UNIT},
    {470, ICON_MODIFY_UNIT},
    {485, ICON_MAIN_MENU},
    {540, ICON_REINFORCE},
    {545, ICON_GAME_LENGTH},
    {550, ICON_HEX_ON},
    {555, ICON_HEX_OFF},
    {560, SWATCH_BASE + SWATCH_HEDGEROW},
    {565, SWATCH_BASE + SWATCH_TRENCH_LINE},
    {570, SWATCH_BASE + SWATCH_TRAMLINE},
    {575, SWATCH_BASE + SWATCH_RAILWAY},
    {615, ICON_DEPLOY_FORMATION},
    {620, SWATCH_BASE + SWATCH_PAVEMENT},
    {625, ICON_FILL_AREA},
    {630, ICON_FILL_RANGE},
    {635, ICON_BOOK},
    {640, ICON_VALUE_UP},
    {645, ICON_VALUE_DOWN},
    {650, ICON_CONTROL},
    {655, SWATCH_BASE + SWATCH_JUNGLE_TREES},
    {660, SWATCH_BASE + SWATCH_JUNGLE_ON},
    {665, SWATCH_BASE + SWATCH_JUNGLE_OFF},
    {675, ICON_MAP_TEXT},
    {680, ICON_AUX_STATUS},
    {700, ICON_HELP},
    {720, ICON_MAP_ID},
    {725, ICON_REDRAW},
    {730, ICON_EDIT_OBJECTIVES},
    {750, ICON_LAST_UNIT},
    {755, ICON_NEXT},
    {765, ICON_NEXT_FORMATION},
    {770, ICON_LOAD},
    {775, ICON_FIRE_RANGE},
    {780, ICON_PLAN_BOMBARD},
    {785, ICON_RALLY},
    {790, ICON_FIRE},
    {795, ICON_TARGET},
    {800, ICON_AREA_FIRE},
    {805, ICON_DIRECT_SMOKE},
    {810, ICON_ZOOM_IN},
    {815, ICON_ZOOM_OUT},
    {825, ICON_UNIT_MENU},
    {830, ICON_UNDO},
    {835, ICON_END_GAME},
    {840, ICON_HQ_MENU},
    {845, ICON_SAVE},
    {850, ICON_QUIT_ORDERS},
    {860, ICON_BOOK},
    {875, ICON_CLEAR_SMOKE},
    {880, SWATCH_BASE + SWATCH_PADDY},
    {885, SWATCH_BASE + SWATCH_IMPASSABLE},
    {890, SWATCH_BASE + SWATCH_MUD},
    {895, SWATCH_BASE + SWATCH_ORCHARD},
    {916, ICON_LANDING_ZONE},
    {921, ICON_OBSERVE_AREA},
    {926, ICON_TURN_PLUS},
    {931, ICON_TURN_MINUS},
    {936, SWATCH_BASE + SWATCH_VOLCANIC_SAND},
    {941, SWATCH_BASE + SWATCH_SOFT_SAND},
    {946, SWATCH_BASE + SWATCH_WINTER_CLEAR},
    {951, SWATCH_BASE + SWATCH_TILLED},
    {956, SWATCH_BASE + SWATCH_WINTER_FIELDS},
    {961, SWATCH_BASE + SWATCH_WINTER_SWAMP},
    {966, SWATCH_BASE + SWATCH_JUNGLE_SWAMP},
    {971, SWATCH_BASE + SWATCH_RED_SAND},
    {976, SWATCH_BASE + SWATCH_GREY_SAND},
    {981, SWATCH_BASE + SWATCH_DESERT_ROUGH},
    {986, SWATCH_BASE + SWATCH_WINTER_ROUGH},
    {991, SWATCH_BASE + SWATCH_GREY_ROUGH},
    {996, SWATCH_BASE + SWATCH_OFF_SEASON_CLEAR},
    {1001, SWATCH_BASE + SWATCH_OFF_SEASON_GRASS},
    {1006, SWATCH_BASE + SWATCH_STUBBLE},
    {1011, SWATCH_BASE + SWATCH_THICK_ICE},
    {1016, SWATCH_BASE + SWATCH_FROZEN_STREAM},
    {1021, SWATCH_BASE + SWATCH_RED_SAND_ROUGH},
    {1026, ICON_MAP_GENERATOR},
    {1031, ICON_LOAD_MAP},
    {1036, SWATCH_BASE + SWATCH_BARE_EARTH},
    {1041, SWATCH_BASE + SWATCH_BEACH_SAND},
    {1046, SWATCH_BASE + SWATCH_BRICK_COBBLES},
    {1051, SWATCH_BASE + SWATCH_STONE_COBBLES},
    {1056, SWATCH_BASE + SWATCH_SHORT_GRASS},
    {1061, SWATCH_BASE + SWATCH_SHORT_GRASS2},
    {1066, SWATCH_BASE + SWATCH_FOREST_GROUND},
    {1071, SWATCH_BASE + SWATCH_RED_EARTH},
    {1076, ICON_SIDES},
    {1081, ICON_SAVE_OPFIRE},
};

// The small row icons of the formation and bombard lists sit on 20-pixel rows; the replay button
// of the orders phase sits in the gap above the command bar's first row.
const IconGroup kRowGroups[] = {
    {505, ICON_SHOW_DATA},    {510, ICON_WAYPOINTS},  {515, ICON_HUMAN},  {520, ICON_COMPUTER},
    {525, ICON_BOMBARD},      {530, ICON_SMOKE},      {535, ICON_CANCEL}, {900, ICON_REPLAY_ON},
    {905, ICON_REPLAY_READY}, {910, ICON_REPLAY_OFF},
};

// Has the parameter list PutButtonFrames wants of a painter, with the group's code arriving as
// kind. A swatch code loses its base before the call: SWATCH_BASE + SWATCH_CLEAR reaches
// PaintTerrainSwatch as plain SWATCH_CLEAR.
void PaintGroupIcon(ArtImage* image, int x, int y, int w, int h, int kind) {
    if (kind >= SWATCH_BASE)
        PaintTerrainSwatch(image, x, y, w, h, kind - SWATCH_BASE);
    else
        PaintIcon(image, x, y, w, h, kind);
}

} // namespace

int GenerateCommandIcons(const char* outDir) {
    // The last group starts at 1081 and takes five frames, 1081 to 1085, which makes 1086 entries.
    // Entries 0 to 184 stay default images because the groups begin at 185.
    std::vector<ArtImage> frames(1086);
    // The remainder picks the button state, so 185 gets state 0 and 189 state 4. From 916 on the
    // groups start one step off this cycle, as (916 - 185) % 5 is 1, but the table covers 916 to
    // 1085 without a gap, so no blank remains there.
    for (int i = 185; i < 1086; i++)
        frames[i] = MakeButtonState(30, 28, BUTTON_PLAIN, (i - 185) % 5, nullptr, 0);
    for (const IconGroup& group : kGroups)
        PutButtonFrames(&frames, group.first, 30, 28, BUTTON_PLAIN, PaintGroupIcon, group.kind);
    // These numbers, 505 to 539 and 900 to 914, fall into gaps of kGroups, so the two loops don't
    // touch each other's frames and could run in either order.
    for (const IconGroup& group : kRowGroups)
        PutButtonFrames(&frames, group.first, 20, 18, BUTTON_PLAIN, PaintGroupIcon, group.kind);
    // Holds the file to exactly 1086 frames, whatever length the vector has after the calls above.
    frames.resize(1086);
    return WriteShapeFrames(outDir, "graphics/newbut.shp", frames);
}
