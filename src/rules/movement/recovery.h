// Suppression recovery and command links: two turn-end passes of a side. Each unit sheds or gains
// suppression by its cover, leader, link, fire on its hex and the friends around it; then, late in
// the turn end, every formation and unit of the side is linked to its HQ for the next turn.
#pragma once

void RecoverSuppression(int side);
// Sets UnitRec.chqLink and FormRec.chqLink: 0 none, 1 radio, 2 contact.
void CheckCommandLinks(int side);
