// The unit-type catalogue of the order-of-battle generator: the lists of the equipment
// families, the fixed entries every file holds, and the look-ups over them.
#include <cstring>

#include "oob_lists.h"

// Every file holds these at their fixed entries.
// clang-format off
const UnitSpec kRaftSpec = {"Inflatable Raft", 42, R_RAFT, 10, 125, 5, 3, 0, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 12, 0, 0, MK_LIST, L_RAFT};
// This entry stands outside the family lists, as do the raft and the crew, so FindUnitSpec does
// not return it; use the constant itself.
const UnitSpec kBargeSpec = {"River Barge", 41, R_BARGE, 10, 125, 30, 4, 0, W(), A(1, 1, 0, 0), A(0, 0), 0, 0, 0, 0, 230, 0, 0, MK_LIST, L_BARGE};
const UnitSpec kCrewSpec = {"Crew", 54, R_CREW, 10, 125, 10, 3, 5, W("Carbine"), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 0, 0, 0, MK_LIST, L_CREW};
// clang-format on

BlocList GetBlocList(Bloc bloc) {
    switch (bloc) {
    case B_US:
        return GetUsList();
    case B_SOV:
        return GetSovList();
    case B_UK:
        return GetUkList();
    case B_GER:
        return GetGerList();
    case B_FRA:
        return GetFraList();
    case B_CHN:
        return GetChnList();
    case B_ISR:
        return GetIsrList();
    case B_IRREG:
        return GetIrregList();
    case B_WEST:
        return GetWestList();
    case B_EAST:
        return GetEastList();
    default:
        // A count of 0 lets callers loop over the result without testing the pointer.
        return {nullptr, 0};
    }
}

Maker MakerOfBloc(Bloc bloc) {
    switch (bloc) {
    case B_US:
        return MK_US;
    case B_SOV:
        return MK_SU;
    case B_UK:
        return MK_UK;
    case B_GER:
        return MK_DE;
    case B_FRA:
        return MK_FR;
    case B_CHN:
        return MK_CN;
    case B_ISR:
        return MK_IL;
    case B_IRREG:
        return MK_IRREG;
    default:
        // B_WEST and B_EAST mix makers, so they have none of their own and MK_LIST comes back
        // unresolved.
        return MK_LIST;
    }
}

Maker MakerOfUnit(const UnitSpec& s, Bloc list) {
    // Pass the bloc whose list holds the row: Tiran-5 keeps its own MK_SU, while Merkava Mk1 under
    // B_ISR becomes MK_IL.
    return s.maker != MK_LIST ? s.maker : MakerOfBloc(list);
}

// The preferred list decides between equal names, such as "Ammo Truck" in several families; the
// others follow in enum order.
const UnitSpec* FindUnitSpec(const char* name, Bloc preferred, Bloc* found) {
    for (int pass = 0; pass < 2; ++pass)
        for (int b = 0; b < B_BLOCS; ++b) {
            // Pass 0 skips all but the preferred list, and pass 1 skips only that one, so no list
            // is searched twice.
            if ((pass == 0) != (b == preferred)) continue;
            BlocList list = GetBlocList((Bloc)b);
            for (int i = 0; i < list.count; ++i)
                if (std::strcmp(list.units[i].name, name) == 0) {
                    if (found) *found = (Bloc)b;
                    return &list.units[i];
                }
        }
    // On failure *found keeps its old value, so test the returned pointer first.
    return nullptr;
}

// Air transport roles such as R_AIRLIFT and R_TRHELO do not count as support here.
bool IsSupportRole(Role role) {
    switch (role) {
    case R_TRUCK:
    case R_AMMO:
    case R_JEEP:
    case R_FERRY:
    case R_LANDING:
    case R_OFFMAP:
    case R_OFFROCKET:
        return true;
    default:
        return false;
    }
}
