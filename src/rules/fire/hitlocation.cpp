// Hit location: which part and face of a unit a round strikes and at what angle, the quick
// penetration test against the weakest plate, and the cover test shared with the hit chance.
#include "rules/fire/hitlocation.h"

#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "rules/fire/penetration.h"
#include "data/weaponclasses.h"

namespace {

// The height of a unit's hex; false when the unit stands outside the map storage.
bool UnitHexHeight(int u, int& height) {
    const LocRec& loc = gLoc[u];
    if (!IsStoreHex(loc.x, loc.y)) return false;
    height = BlockAt(loc.x, loc.y).height;
    return true;
}

// Whether the firer looks down on the target's roof from well above.
bool SeesTheTop(int target, int firer) {
    int th, fh;
    return UnitHexHeight(target, th) && UnitHexHeight(firer, fh) && th + 9 < fh;
}

int PartFacing(const UnitRec& t, int part) {
    return part == HIT_PART_TURRET ? t.turretAngle : t.hullAngle;
}

int BearingToFirer(int target, int firer) {
    return HexBearing(gLoc[target].x, gLoc[target].y, gLoc[firer].x, gLoc[firer].y);
}

} // namespace

int RollHitLocation(int target, int firer, int* part, int indirect) {
    int dummy;
    if (!part) part = &dummy;
    if (!IsUnitSlot(target) || !IsUnitSlot(firer)) {
        *part = HIT_PART_HULL;
        return HIT_FACE_FRONT;
    }
    int a = RollDie(90);
    int b = RandomBelow(100);
    if (SeesTheTop(target, firer)) b += 10;
    if (indirect && gUnit[firer].canIndirect) b += 30;
    *part = b < 70 ? HIT_PART_HULL : (b < 100 ? HIT_PART_TURRET : HIT_PART_TOP);
    if (*part == HIT_PART_HULL && IsInCover(target, firer)) *part = HIT_PART_TURRET;
    bool top = *part == HIT_PART_TOP;
    if (gUnit[firer].unitClass == 44 && RandomBelow(100) < 67)
        top = true; // a fighter-bomber dives on the roof
    if (top) return HIT_FACE_TOP;
    const int bearing = BearingToFirer(target, firer);
    const int facing = PartFacing(gUnit[target], *part);
    for (int face = 0; face < 4; ++face) {
        int u = AngleBetween(WrapDegrees(facing + face * 90), bearing);
        if (u >= 90) continue;
        if (a >= u) return face;
        a += 99;
    }
    return HIT_FACE_TOP;
}

int ComputeHitAngle(int target, int firer, int face, int part) {
    if (!IsUnitSlot(target) || !IsUnitSlot(firer)) return 0;
    if (part == HIT_PART_TOP) return gUnit[firer].unitClass == 44 ? 30 : 70;
    return AngleBetween(WrapDegrees(PartFacing(gUnit[target], part) + face * 90),
                        BearingToFirer(target, firer));
}

bool PenetratesWeakestArmour(int weapon, int range, int kind, int firer, int target) {
    if (!IsUnitSlot(target) || !IsUnitSlot(firer) || !IsWeaponSlot(weapon) || kind < 0 || kind > 3)
        return false;
    uint16_t r = static_cast<uint16_t>(range < 0 ? 0 : (range > 65535 ? 65535 : range));
    long long p =
        ScaleTrunc(PenetrationAtRange(static_cast<int16_t>(weapon), r, static_cast<int16_t>(kind)), 1.15);
    const UnitRec& t = gUnit[target];
    int weakest = t.armour[0][kind];
    const int rows = SeesTheTop(target, firer) ? 9 : 8;
    for (int row = 1; row < rows; ++row)
        if (t.armour[row][kind] < weakest) weakest = t.armour[row][kind];
    return p >= weakest;
}

bool IsInCover(int unit, int observer) {
    if (!IsUnitSlot(unit)) return false;
    const UnitRec& u = gUnit[unit];
    if (u.dugIn == 1) return true;
    if (u.hexesMoved || u.isAir) return false;
    const LocRec& loc = gLoc[unit];
    if (!IsStoreHex(loc.x, loc.y)) return false;
    const BlockRec& block = BlockAt(loc.x, loc.y);
    if (block.flags & (HEX_BUILDING | HEX_ROUGH)) return true;
    int observerHeight;
    return IsUnitSlot(observer) && UnitHexHeight(observer, observerHeight) &&
           block.height > observerHeight + 1;
}
