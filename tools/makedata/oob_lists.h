// The type lists of the equipment families, one file per family or group of families. Each row:
// name, class, role, first and last year in the maker's own service (year - 1900), cost, men,
// speed, weapons, steel armour (front hull, side hull, front turret, top), armour against HEAT
// (front, side; 0 = as steel), reactive armour cells, fire control, range finder, stabiliser,
// carry code, calibre of the first weapon (tenths of a millimetre), flags, maker, look.
#pragma once
#include "oob_catalogue.h"
#include "unitlooks.h"

#define W(...)                                                                                               \
    { __VA_ARGS__ }
#define A(...)                                                                                               \
    { __VA_ARGS__ }
#define LIST(a)                                                                                              \
    BlocList {                                                                                               \
        a, (int)(sizeof a / sizeof a[0])                                                                     \
    }

BlocList GetUsList();
BlocList GetSovList();
BlocList GetUkList();
BlocList GetGerList();
BlocList GetFraList();
BlocList GetChnList();
BlocList GetIsrList();
BlocList GetIrregList();
BlocList GetWestList();
BlocList GetEastList();
