// The paved and secondary road networks.
#include "mapgen/roadnetworks.h"
#include "data/mapaccess.h"
#include "mapgen/mapgenerator.h"
#include "data/mapsettings.h"
#include "mapgen/roadlines.h"

namespace {

enum RoadDirection : int { kNorthSouth = 1, kWestEast = 2 };
constexpr int kPointTries = 99;
constexpr int kViaSnapTries = 9;

int16_t Draw(int n) {
    return RandomBelow(static_cast<int16_t>(n));
}

// Sector counts of gTownGrid; a sector outside the grid reads 0 and takes nothing.
void AddToSector(int cx, int cy, int v) {
    MarkSectorCell(gTownGrid, cx, cy, SectorCell(gTownGrid, cx, cy) + v);
}
// Counts are sums of direction numbers: an empty sector takes both kinds, a 1 takes only a
// west-east road and a 2 only a north-south one, and 3 or more is closed.
bool SectorTakes(int cx, int cy, int e) {
    const int c = SectorCell(gTownGrid, cx, cy);
    return c <= 2 && c != e;
}
// The neighbours raised lie along the edge the road starts from, so a later road of the same
// direction is pushed away from this end.
void MarkEndSectors(int cx, int cy, int e) {
    AddToSector(cx, cy, e);
    if (e == kNorthSouth) {
        AddToSector(cx - 1, cy, e);
        AddToSector(cx + 1, cy, e);
    } else {
        AddToSector(cx, cy - 1, e);
        AddToSector(cx, cy + 1, e);
    }
}

// The three steps must run in order: the second point starts from the first, the via point from
// both, and each one tests the sector counts the earlier ones raised.
struct NetworkRoad {
    bool paved;
    int code;
    int index; // 0 for the road tied to objective 0
    int e;     // kWestEast for even roads, kNorthSouth for odd ones
    int w, h;  // map size
    int vx, vy;
    bool waterMap;
    // The divisor turns a coordinate into a sector number: column 60 is sector 6 with a divisor of
    // 10, but sector 3 with 20, so the divisor also changes which count is tested.
    int px = 0, py = 0, ps = 10; // first end point and its divisor
    int qx = 0, qy = 0, qs = 10;

    int Share(int n, double f) const { return TruncatedShare(n, f); }
    // The row of the first secondary road's ends: near the top or further down, by where the
    // objective lies and how built up the map is.
    int FirstSecondaryRow() const {
        // The near rows are 10 to 29, the further ones 50 to 69.
        const bool near = (vy < 40 && code < 3) || (vy >= 40 && code >= 3);
        return near ? Draw(20) + 10 : Draw(20) + 50;
    }
    // Moves a west-east secondary road's end down the map on tall maps.
    int SpreadRow(int row, int t) const {
        // On a map 100 rows high, row 30 first becomes 30 to 99; the later shifts may carry it
        // past the bottom, and then it is set 1 to 6 rows above h.
        if (h > 80) row += Draw(h - row);
        if (RollDie(3) == 1) row += h / 5;
        if (t == 2) row += Draw(15) + h / 4;
        if (row > h) row = h - RollDie(6);
        return row;
    }

    void DrawFirstPoint() {
        // t counts only the passes in which one of the three separate rolls hit. In about 8 of 27
        // none does, and the point of the pass before goes through the edge rules again.
        int t = 0, cx = 0, cy = 0;
        for (;;) {
            if (RollDie(3) == 1) {
                ++t;
                px = Draw(Share(w, 0.75)) + Share(w, 0.15);
                py = Draw(Share(h, 0.75)) + Share(h, 0.15);
                ps = 10;
            } else if (RollDie(3) == 2) {
                ++t;
                px = paved ? Draw(Share(w, 0.65)) + Share(w, 0.2) : Draw(Share(w, 0.75)) + Share(w, 0.2);
                py = paved ? Draw(Share(h, 0.75)) + Share(h, 0.25) : Draw(Share(h, 0.65)) + Share(h, 0.25);
                ps = 15;
            } else if (RollDie(3) == 3) {
                ++t;
                px = Draw(Share(w, 0.75)) + Share(w, 0.25);
                py = Draw(Share(h, 0.85)) + Share(h, 0.2);
                ps = 20;
            }
            // One coordinate is forced onto the top or west edge, so only the other one drawn
            // above has an effect.
            if (e == kNorthSouth) {
                py = 0;
                if (!paved && waterMap) px = Draw(10) + vx - 5;
            } else {
                px = 0;
                // With 100 rows, an objective at row 30 gives rows 10 to 34, and one at row 60
                // gives rows 60 to 92.
                if (paved && index == 0) py = vy < h / 2 ? Draw(h / 4) + 10 : Draw(h / 3) + h / 2 + 10;
                if (!paved && index == 0) py = FirstSecondaryRow();
                if (!paved) py = SpreadRow(py, t);
            }
            cx = px / ps;
            cy = py / ps;
            if (SectorTakes(cx, cy, e) || t >= kPointTries) break;
        }
        MarkEndSectors(cx, cy, e);
    }

    void DrawSecondPoint() {
        int t = 0, cx = 0, cy = 0;
        qx = px;
        qy = py;
        qs = ps;
        for (;;) {
            if (RollDie(3) == 1) {
                ++t;
                qx = Draw(w / 3) + px - w / 6;
                qy = Draw(h / 2) + py - h / 4;
            } else if (RollDie(3) == 2) {
                ++t;
                qx = Draw(w / 5) + px + w;
                qy = Draw(h / 4) + py + h;
            } else if (RollDie(3) == 3) {
                ++t;
                qx = Draw(w / 4) + px - w;
                qy = Draw(h / 3) + py - h;
            }
            // The divisor is rolled apart from the point, and when no roll hits it keeps its last
            // value, at first that of the first point.
            if (RollDie(3) == 1)
                qs = 10;
            else if (RollDie(3) == 2)
                qs = 5;
            else if (RollDie(3) == 3)
                qs = 15;
            // The far edge is chosen by px and not by e: a start on the west edge ends on the east
            // edge, other starts end at the bottom.
            if (paved ? px == 0 : px < 2) {
                qx = w - 1;
                if (paved && index == 0) qy = vy < h / 2 ? Draw(h / 4) + h / 8 : Draw(h / 4) + Share(h, 0.6);
                if (!paved && index == 0) qy = FirstSecondaryRow();
                if (!paved && h > 80) {
                    // Half the time the far end stays within 23 rows of the first point, apart
                    // from the small push at the map's edge; otherwise it is spread like the first
                    // one.
                    if (RollDie(2) == 1) {
                        const int down = RollDie(24);
                        qy = py + down - RollDie(24);
                        if (qy < 1)
                            qy += RollDie(4);
                        else if (qy > h - 2)
                            qy -= RollDie(4);
                    } else {
                        qy = SpreadRow(qy, t);
                    }
                }
                cx = qx / 10;
                cy = qy / qs;
            } else {
                qy = h - 1;
                if (!paved && waterMap) qx = Draw(10) + vx - 5;
                cx = qx / qs;
                cy = qy / 10;
            }
            if (SectorTakes(cx, cy, e) || t >= kPointTries) break;
        }
        MarkEndSectors(cx, cy, e);
    }

    // The via point only raises the sector counts between the ends.
    void MarkViaPoint() {
        int t = 0, cx = 0, cy = 0;
        for (;;) {
            ++t;
            int mx, my;
            if (paved) {
                mx = (px + qx) / 2 + Draw(w / 3) - w / 6;
                my = (py + qy) / 2 + Draw(h / 3) - h / 6;
                mx = mx > w - 4 ? mx - 2 : (mx < 3 ? mx + 2 : mx);
                my = my > h - 4 ? my - 2 : (my < 3 ? my + 2 : my);
            } else {
                mx = (px + qx) / 2 + 20 - Draw(40);
                my = (py + qy) / 2 + 15 - Draw(30);
                if (waterMap) mx = Draw(16) + vx - 8;
                mx = mx > w - 2 ? mx - 2 : (mx < 1 ? mx + 2 : mx);
                my = my > h - 2 ? my - 2 : (my < 1 ? my + 2 : my);
            }
            // The first eight tries snap to a grid of six: row 47 becomes 42, and column 47 of a
            // paved north-south road becomes 45. Later tries drop the grid to find more sectors.
            if (code > 3 && t < kViaSnapTries) {
                if (paved && e == kWestEast) {
                    my = my / 6 * 6;
                } else if (paved) {
                    mx = mx / 6 * 6 + 3;
                } else if (e == kWestEast) {
                    my = my / 6 * 6;
                    mx = mx / 6 * 6;
                }
            }
            // This overrides the draws above, so the sector is the same in each pass and only the
            // growing t can change the answer below.
            if (index == 0 && (paved || code < 3)) {
                mx = vx;
                my = vy;
            }
            cx = mx / 10;
            cy = my / 10;
            const int c = SectorCell(gTownGrid, cx, cy);
            // An empty sector is taken at once, one holding only the other direction from the
            // ninth try, and whatever is there at try 99, which ends the loop.
            if ((c <= 2 && c != e && (c == 0 || t >= kViaSnapTries)) || t >= kPointTries) break;
        }
        AddToSector(cx, cy, e);
        AddToSector(cx - 1, cy, e);
        AddToSector(cx + 1, cy, e);
        AddToSector(cx, cy - 1, e);
        AddToSector(cx, cy + 1, e);
    }
};

void BuildNetworkRoad(bool paved, int code, int index) {
    NetworkRoad road{paved,
                     code,
                     index,
                     index % 2 == 0 ? kWestEast : kNorthSouth,
                     MapCols(),
                     MapRows(),
                     gScenario.vhX[0],
                     gScenario.vhY[0],
                     gWideRiver == 1 || gBeach == 1};
    road.DrawFirstPoint();
    road.DrawSecondPoint();
    road.MarkViaPoint();
    // The sector counts are already raised and the drawer's answer is dropped, so a road that
    // breaks off still keeps later ones away from its sectors.
    if (paved) {
        TraceGeneratorStep("DrawPavedRoad", {road.px, road.py, road.qx, road.qy});
        DrawPavedRoad(road.px, road.py, road.qx, road.qy, -1);
    } else {
        TraceGeneratorStep("DrawSecondaryRoad", {road.px, road.py, road.qx, road.qy});
        DrawSecondaryRoad(road.px, road.py, road.qx, road.qy, -1);
    }
}

} // namespace

void BuildPavedRoadNetwork(int16_t code) {
    int n = code - 2;
    if (n < 1) return;
    // Code 3 gives one road, and codes 4 and 5 give two; a third needs code 6 or more and a map of
    // over 80 rows.
    if (n > 2) n = MapRows() > 80 && n > 3 ? 3 : 2;
    for (int i = 0; i < n; ++i)
        BuildNetworkRoad(true, code, i);
}

void BuildSecondaryRoadNetwork(int16_t code) {
    if (code == 0) return;
    // Code 1 gives two roads and higher codes three, cut to two on maps of over 50 rows.
    int n = code + 1 > 3 ? 3 : code + 1;
    if (MapRows() > 50 && n > 2) n = 2;
    for (int i = 0; i < n; ++i)
        BuildNetworkRoad(false, code, i);
}
