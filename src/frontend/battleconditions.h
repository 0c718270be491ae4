// Battle conditions of a generated battle: where it is fought (a row of the location tables), in
// what climate and visibility, with what water features, and the short summary the players see.
#pragma once
#include "data/mapsettings.h" // gRiverRandomCourse
#include <cstdint>

inline constexpr int kLocationStartNations = 94;

extern uint8_t gWaterCondition;    // the set-up's choice: 0 none, 1 river north to south, 2 beach,
                                   // 3 river in a random direction

// Per nation code, the location row after which the nation-pair search starts.
extern const uint8_t gLocationStart[kLocationStartNations];

// The climate of a location of the climate class in the month: 1 summer when the location
// chooser asked for summer, else 0 desert for class 0, else 2 winter with the winter chance of
// the class and month (one draw), else 1 summer.
int RollBattleClimate(int climateClass, int month);
// The zone of a location's climate class: 0 desert for class 0, 3 jungle for class 1, else 2.
int ZoneOfClass(int climateClass);
// Location, climate, zone, figure styles, visibility, name, the summary and the water features.
void GenerateBattleConditions();
// Every purchase and map-generator setting a previous battle left behind (the loaded order of
// battle, the purchase services and state, the location settings and tables, the terrain types,
// the water requests and flags, the editor and campaign marks) back to a new single battle's.
void ResetBattleBuildSettings();
// ScenarioRec.visibility := a random visibility of 1..97 hexes.
void RollRandomVisibility();
// The three-second summary pop-up as the side (0 or 1) sees it.
void ShowBattleSummary(int side);
