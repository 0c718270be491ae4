// The first purchase of every side: its force headquarters.
#pragma once

// Chooses the units of template 1 of the side's order of battle and buys it for the side.
void BuyFirstFormation(int side);
