// Pick-list files: the computer's shopping lists of formation templates per nation, enemy and date.
// Readers of the three files, the built-in values, and the fixed overrides applied after reading.
#pragma once
#include "data/random.h" // IsDateInWindowAt
#include <cstdint>

constexpr int kPickListValues = 146;

// Values are indexed 1..146 as the purchase names them; element 0 is unused.
struct PickList {
    int32_t v[kPickListValues + 1];
};

// The built-in column, or the nation-93 column, for value n (1..146); 0 outside.
int32_t PickListBuiltIn(int n, int nation93);

// Whether value n (1..146) names a formation template (the others are thresholds, chances,
// limits and counts).
bool IsPickListTemplateValue(int n);

// Variant-file index of nation against enemy from "PK2nnn00.dat"; 0 when missing or out of range.
int16_t ReadPickIndex(int nation, int enemy);
// Pick-list number of nation against enemy for the battle date (month 1..12, year - 1900).
int16_t ReadPickVariantAt(int nation, int enemy, int month, int year);
// The same for the battle's own date (gScenario).
int16_t ReadPickVariant(int nation, int enemy);

// Reads "Pnnn%4.4d.dat" over list values 1.., stopping at the first value that is not a number.
// Returns the number of values read (0 when the file is missing).
int ReadPickListFile(int nation, int number, PickList* list);

// Fills list with the built-in values for the buying nation.
void SetPickListBuiltIns(int nation, PickList* list);

// Nation 93's rules applied before its file is read. delayOrDefend: the side's mission is Delay or
// Defend; roll99 a draw of RandomBelow(99) made by the caller for that case.
void ApplyPickListNation93Rules(PickList* list, int enemy, int delayOrDefend, int roll99, int month,
                                int year);

// The fixed overrides applied after the file is read. side is the buying side (0 or 1); the
// air-defence limit is set to 1 by the nation-40 set and left alone otherwise.
void ApplyPickListOverrides(PickList* list, int nation, int enemy, int side, int month, int year,
                            int* airDefenceLimit);

// Whole preparation for a purchase at a date: built-ins, nation-93 rules, variant and pick-list
// files, overrides. Returns the pick-list number used.
int PreparePickListAt(int nation, int enemy, int side, int delayOrDefend, int roll99, int month,
                      int year, PickList* list, int* airDefenceLimit);

// The same at the battle's own date.
int PreparePickList(int nation, int enemy, int side, int delayOrDefend, int roll99, PickList* list,
                    int* airDefenceLimit);

// Sound readings of values used as templates and as draw bounds.
int PickTemplate(int32_t value);   // the template 1..999, or 0 for none
int PickDrawBound(int32_t value);  // 1..32767; anything else counts as 1

