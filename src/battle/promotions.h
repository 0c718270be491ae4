// Formations, promotions and experience after a battle: keeping formations and units
// consistent and announcing leader changes.
#pragma once

// Shows a leader's promotion (kind 1) or replacement (kind 2, which shows nothing).
void ShowLeaderChange(int leader, int formation, int unit, int kind);
// Puts each formation's stored leader back and numbers its units.
void RenumberFormations();
