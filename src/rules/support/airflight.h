// The pieces every air run shares: the interior the aircraft flies in, its entry hex, the engine
// sound, the aircraft shown on its hex, going down and the crash.
#pragma once
#include <cstdint>

namespace air_flight {

bool IsSideComputer(int side);
// The side whose view an attack or bomb run is shown from: the side's enemy, or the enemy of a
// computer side acting now; side 0 on turn 0.
int StrikeViewSide(int side);
// Columns 1..gMaxX - 2 and rows 1..gMaxY - 2: where an aircraft keeps flying.
bool IsFlightInterior(int x, int y);
// The hex from (x, y) in the direction, at most maxSteps steps, where the track comes within 2
// hexes of the map edge; it is kept on the map.
void FindEntryHex(int direction, int maxSteps, int& x, int& y);
// The hex direction a run enters by (in 1) or leaves by (in 0): a computer side's stored
// direction, a human side's zone through the zone table.
int RunDirection(int u, int in);
// Engine sound by speed and size: 7 slow, 84 fast and small, 201 fast and large.
int EngineSound(int u);
// Puts the aircraft on the hex facing the direction and keeps it in view.
void PlaceAircraft(int u, int x, int y);
// The aircraft's hull and turret point one hex along the direction.
void PointAircraft(int u, int direction);
// Damage at or above the first armour value: the aircraft is going down.
bool IsStricken(int u);
// The aircraft goes down: Retreating, smoke trail, the message on the panel.
void ShowGoingDown(int u);
// Explosions on the hex, the aircraft destroyed and the hex blasted; pauseMs after each blast.
void CrashAircraft(int u, int x, int y, uint32_t pauseMs);
// Off the map after the run: a stricken aircraft is lost, any other waits off the map again.
void ReturnAircraftToBase(int u);
// The line on the message panel at (x, y) in colour 14, presented.
void ShowRunLine(int x, int y, const char* text);

} // namespace air_flight

namespace air_flight {
// The landing risk that dragon's teeth on the hex add: 15 x the strength of their object + 40;
// 0 without dragon's teeth.
int DragonsTeethRisk(int x, int y);
} // namespace air_flight

namespace air_flight {
// Hands the aircraft to the step hook, if one is set (support/airmissions.h).
void NoteFlightStep(int u);
} // namespace air_flight
