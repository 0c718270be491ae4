// The years in which a nation of the generated orders of battle fields forces.
#pragma once
#include "data/nationdates.h"
#include "oob_catalogue.h"

// Whether a nation fields forces in a year: inside its date window, from the year its armed forces
// were raised.
inline bool NationFieldsForcesIn(int nation, int year) {
    int m1, y1, m2, y2;
    GetNationDateWindow(nation, &m1, &y1, &m2, &y2);
    return year >= y1 && year >= NationOf(nation).forcesFrom && year <= y2;
}
