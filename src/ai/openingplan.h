// The computer's opening plan, made for each side on turn 0 before the first turn: preparatory
// fire of its off-map artillery and aircraft, early mortar smoke, air strikes into the enemy's
// rear and a goal hex for every unit.
#pragma once

// Clears every unit's goal and the recorded side; for a side the computer plays, plans smoke,
// goals, bombardments and air strikes. Draws.
void PlanOpeningBombardment(int side);
// A goal hex near the enemy's edge (infantry on foot less deep) and the turn it holds until.
void SetUnitGoals(int side);
// Preparatory fire of the side's off-map artillery (and some fighter-bombers) about the enemy's
// mean position or deep in its rear, on roads where there are some.
void PlanComputerBombardment(int side);
// The side's aircraft fly into the area round 85 % (edge 0) or 15 % (edge 1) of the map width.
void PlanComputerAirStrikes(int side);
