// The player nationality picker: one flag for every nation that exists at the battle date, the
// flag of the nation now chosen, EXIT and CONTINUE. The campaign editor and the encyclopaedia
// use it for player 0.
#pragma once

enum : int { PICKER_EXIT_ID = 300, PICKER_CONTINUE_ID = 301, PICKER_CHOSEN_ID = 302 };

// Edits ScenarioRec.nation[player] (player 0 or 1; anything else counts as 0) in place and gives
// it back: the nation chosen after CONTINUE, the one it had on entry after EXIT.
int PlayerNationalityScreen(int player);
// The picker's hover text of a nation's flag: the nation's full name.
const char* PickerNationName(int nation);
