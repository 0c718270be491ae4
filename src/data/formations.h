// Formations: creating, clearing, walking, counting, lettering and repairing the formation
// records of gForm, and handing a formation to a new headquarters unit.
#pragma once
#include <cstdint>

// Formation levels (FormRec.level).
enum : uint8_t { FORM_PLATOON = 0, FORM_COMPANY = 1, FORM_BATTLE_GROUP = 3 };

// Slot reserved for the side (not yet in use), or -1 at 200 formations of the side or no free slot.
int CreateFormation(int side);
void ClearFormation(int f);
// When a unit loses its leader: its formations get the first fit unit as the new HQ.
void ReplaceFormationLeader(int u, int announce);
// Designation letters in a 5-byte buffer that the next call overwrites; "" when not in use.
const char* GetFormationLetters(int f);
int NextSideFormation(int f, int side);
int PrevSideFormation(int f, int side);
int CountFormations(int side);
// After a scenario or campaign battle is loaded: fresh leaders, distinct numbers, valid higher HQs.
void RepairFormations();

// Re-chooses each formation's head unit and numbers its members in slot order.
void RenumberFormations();
// Called when a formation's leader is replaced (kind 2) with the leader, formation and unit; set
// by the battle's aftermath screens (flow/aftermath.cpp), which show promotions, when the program
// is linked.
extern void (*gLeaderChangeHook)(int leader, int formation, int unit, int kind);
