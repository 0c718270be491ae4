// The objective editor of the scenario editor (SET OBJ): the 21 victory objectives placed on
// the map by clicks, their values and owners stepped, or all of them cleared and set at once.
#pragma once

// Runs the screen until q or Esc.
void RunObjectiveEditor();
