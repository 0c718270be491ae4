// River banks: the ground by every water and stream hex levelled in steps towards the water and
// dressed with mud, marsh, rough and trees; steep slopes roughened and the steepest made cliffs;
// and the dried-up water of some locations, where every water and stream hex becomes swamp or a
// dry bed.
#pragma once

// The banks pass, then RoughenSteepSlopes.
void RiverBanks();
void RoughenSteepSlopes();
void DryUpWater();
// Swamp of type 10 on a hex at height 0 or more.
void MakeSwampHex(int x, int y);
// Trees of the battle's tree set on a hex without water or stream.
void MakeTreesHex(int x, int y);
