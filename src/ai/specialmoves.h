// The computer's water and helicopter moves: boarding a landing barge, landing troops from a
// helicopter near the focal hex, and telling an armed helicopter from a transport.
#pragma once

// Takes the unit aboard a free barge next to it (0), or names the barge it should make for and
// links it there (its slot); 0 when there is none. Barges in slots above 255 are not linked.
int BoardLandingBarge(int unit);
// A helicopter of the computer flies its passengers to a clear hex near its side's focal hex,
// sets them down and breaks away.
void LandHelicopterTroops(int unit);
// A gunship (classes 53 and 204) with a weapon of real punch or a guided anti-tank weapon.
bool IsArmedHelicopter(int unit);
