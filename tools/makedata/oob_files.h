// Order-of-battle files, pick lists and the formation and unit texts of every nation.
#pragma once

int GenerateOrdersOfBattle(const char* outDir);
