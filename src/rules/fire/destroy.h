// Destroying a unit: the one way a unit leaves the battle as a loss, with its explosive load,
// its passengers, the kill credit, the leader hand-over, its map marks and the replay records.
#pragma once

// How deep destructions are nested (an exploding load may destroy further units); while it is
// above 0 a demolition charge that goes off does not destroy its carrier a second time.
extern int gDestroyingUnit;

// Destroys the unit (and, with passengers 1, what it carries); killer -1 = no one.
void DestroyUnit(int unit, int passengers, int killer);
// 1 when the unit carried an active, intact demolition charge with rounds and set it off.
int DetonateDemolitionCharge(int unit);
// Sets off the explosive (class 18) or demolition charge (class 25) of the slot, round by round:
// 1 after the explosions, 0 when the slot holds neither or has no rounds. A charge that went off
// is used up.
int DetonateCarriedExplosive(int unit, int slot);
// Puts the unit's wreck or immobilised marker (icon base, number of variants) on its hex; a
// burning wreck in deep water sinks instead and leaves no marker.
void PlaceUnitMarker(int unit, int icon, int variants);
