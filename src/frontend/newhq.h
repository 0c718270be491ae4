// The GET NEW HQ screen of deployment: the player clicks a unit of the wanted formation and the
// deploy screen's current unit joins that formation as its last member.
#pragma once

// Refuses support units and formation HQ units with a notice; otherwise runs the screen until a
// unit joins a formation, the core rule refuses it, or the player quits.
void RunNewHqScreen(int unit);

// What a click on the picked unit does for the unit joining.
enum NewHqResult : int {
    NEW_HQ_NOTHING = 0,      // not a unit of another formation of the side giving orders
    NEW_HQ_JOINED = 1,       // the unit is the last member of the picked unit's formation
    NEW_HQ_CORE_REFUSED = 2, // a core unit may not join a formation of non-core units
};
// The rule of one pick, without the screen's messages.
NewHqResult JoinPickedFormation(int unit, int picked);
