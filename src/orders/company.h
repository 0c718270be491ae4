// The company structure page of the Headquarters menu and the cross-attachment page that moves
// a platoon under another company HQ.
#pragma once

// The company of the formation (the formation itself for a company or battle-group HQ, else the
// company of its higher HQ) with its HQ platoon and the platoons it commands; modal.
void ShowCompanyStructure(int formation, int side);
// Lists the side's company and battle-group HQs (other than the excluded formation, and only core
// ones for a core platoon) and puts the platoon under the one chosen. 1 when left with CANCEL, 0
// when a company was assigned or the page was left with Esc.
int CrossAttachPlatoon(int platoon, int unit, int excluded, int side);
