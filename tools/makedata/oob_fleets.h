// The nations of the order-of-battle generator, one file per part of the world: for each its
// title, colour scheme, infantry kit families, the family whose whole list it fields (if any),
// the types it fielded with the years it did, and its own infantry weapons.
#pragma once
#include "oob_catalogue.h"

struct NationList {
    const NationSpec* nations;
    int count;
};

NationList GetMajorNations();
NationList GetEuropeanNations();
NationList GetEasternNations();
NationList GetMideastNations();
NationList GetAsianNations();
NationList GetAfricanNations();
NationList GetAmericanNations();

// Rows of the tables.
#define F(type, y1, y2)                                                                                      \
    { type, y1, y2, nullptr }
#define FA(type, y1, y2, as)                                                                                 \
    { type, y1, y2, as }
#define K(slot, weapon, y1, y2, tag)                                                                         \
    { slot, weapon, y1, y2, tag }
#define P(bloc, y1, y2)                                                                                      \
    { bloc, y1, y2 }
#define TABLE(a) a, (int)(sizeof a / sizeof a[0])
#define NONE nullptr, 0
#define NATIONS(a)                                                                                           \
    NationList {                                                                                             \
        a, (int)(sizeof a / sizeof a[0])                                                                     \
    }
