// Line pieces of streams, hedgerows, trenches, roads, railways and tramlines: which directions
// each piece joins, the tables the line drawers place pieces from, the pickers that choose the
// piece of one hex from its neighbours, road junctions and the whole-map re-fit of road pieces.
#pragma once
#include <cstdint>

enum RoadKind : int { kRoadSecondary = 0, kRoadPaved = 1, kRoadRailway = 2, kRoadTramline = 3 };
enum LineTurn : int { kTurnLeft = -1, kTurnStraight = 0, kTurnRight = 1 };

// Side mask (bit 1 << d) of the directions a piece joins; 0 when the code is no piece.
int WaterPieceJoins(int code);
int RoadPieceJoins(int baseCode); // base codes 936..985

// Drawing tables: the piece placed on a hex entered in direction d whose next step goes straight
// on, turns left (to d + 5) or right (to d + 1). Road codes are of the kind (paved and tramline
// codes are base + 52).
int WaterLinePiece(int d, int turn);
int RoadLinePiece(int kind, int d, int turn);
int RoadBridgePiece(int kind, int d); // a line crossing water in direction d
int RoadColumnPiece(int kind, int y); // a line running straight down one column, on row y
// Tile of a road code of the kind (the code as the tables above give it).
int16_t RoadPieceTile(int kind, int code);

// Pickers: the tile the hex should show, from its neighbours' pieces. joinDir is set to 99, or
// to the one connected direction when the piece just runs straight on. The water pickers answer
// -1 when no neighbour connects; the road pickers answer -1 when no piece fits.
int16_t PickStreamTile(int x, int y, int* joinDir);
int16_t PickHedgeTile(int x, int y, int* joinDir);
int16_t PickTrenchTile(int x, int y, int* joinDir);
int16_t PickSecondaryTile(int x, int y, int* joinDir);
int16_t PickPavedTile(int x, int y, int* joinDir);
int16_t PickRailTile(int x, int y, int* joinDir);
int16_t PickTramTile(int x, int y, int* joinDir);

// Water ground, which road and rail lines bridge: below height 0, or swamp, stream, frozen
// stream, thick ice or deep water ground; a hex outside the storage is none.
bool IsWaterGround(int x, int y);

// Replaces two road pieces lying on one hex by their junction piece.
void MergeRoadPieces(int x, int y);
// Re-picks the pieces of every paved road, secondary road and railway hex of the interior.
void RefitLineTiles();
