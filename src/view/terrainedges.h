// Edge overlays where two kinds of ground meet (and the slopes at the foot of hills), and the
// tile numbering of line pieces: stream, road, railway, hedgerow and trench pieces.
#pragma once
#include <cstdint>

// Rebuilds gEdge for every hex of the map in play; hexes at the foot of a higher hill level
// become slopes. Only the hexes whose ground or whose neighbours' ground, edges, height or slope
// flag changed since the last run are worked again: the others would come out as they are.
void BuildTerrainEdges();
// The same, working every hex of the map.
void RebuildAllTerrainEdges();

// Edge tile of type t for arc k (0..30).
int16_t EdgeTileId(int t, int arc);
// The side mask (bit 1 << d) that arc k covers.
int EdgeArcMask(int arc);

// Tile ids of line piece codes. Stream, hedgerow and trench codes start at 133; road codes at
// 936 (a paved piece is code + 52; railway and tramline tiles are RailTileId + 8250).
int16_t StreamTileId(int code);
int16_t RailTileId(int code);
int16_t HedgeTileId(int code);
int16_t TrenchTileId(int code); // also sets the default text colour for the climate

constexpr int kRailPageOffset = 8250;
