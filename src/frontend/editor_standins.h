// Screens of the scenario editor that the deploy screen opens: the unit editor, the objective
// editor and the change unit menu. Weak stand-ins until the editor's screens are built.
#pragma once

// EDIT UNIT DATA: the unit's data groups edited one prompt after the other.
void RunEditUnitScreen(int unit);
// SET OBJ: the 21 victory objectives moved, valued and owned.
void RunObjectiveEditor();
// CHANGE UNIT MENU: the unit's equipment replaced by another entry of its nation.
void ChangeUnitMenu(int unit);
