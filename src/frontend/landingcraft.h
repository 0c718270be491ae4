// Landing craft for an amphibious assault: free craft from the side's order of battle, with the
// side's land units loaded into them, so that its force starts afloat at its map edge.
#pragma once

// Does nothing unless the side's mission is Assault and the map has a beach; in the scenario
// editor it asks first.
void BuyLandingCraft(int side);
