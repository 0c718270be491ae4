// Penetration of one round and the expected value of a weapon at a range. A pen entry of 222
// means the kind is fired as HEAT with the HEAT entry; SABOT measures its range against the
// weapon's minRange byte, its own range scale.
#include "rules/fire/penetration.h"

#include <algorithm>

#include "data/gamestate.h"
#include "data/random.h"
#include "rules/fire/firewords.h"
#include "data/weaponclasses.h"

namespace {

// The pen entry of the kind; a kind fired as HEAT turns into HEAT.
int TakePen(const WeaponRec& wp, int& kind) {
    int p = wp.pen[kind];
    if (p == 222) {
        kind = AMMO_HEAT;
        p = wp.pen[AMMO_HEAT];
    }
    return p;
}

// The range scale M and the scaled range d; false when a SABOT round has no scale (M of 0).
bool ScaleRange(const WeaponRec& wp, int warhead, int range, int kind, int& m, int& d) {
    m = std::max<int>(wp.maxRange, 1);
    d = range;
    // The range counts tenfold but is capped at maxRange: with a maxRange of 50, range 3 is scaled
    // to 30 and range 7 to 50.
    if (wp.weaponClass == 11 && warhead < 3) d = std::min(10 * range, m);
    // A fixed distance of 1 all but switches off the fall with range for guided weapons and
    // cluster bursts.
    if (IsGuidedWeaponClass(wp.weaponClass) || gClusterBurst) d = 1;
    if (kind == AMMO_SABOT) {
        // Only the scale changes here, d does not, so d may exceed m. The zero test must come
        // before the callers divide by m.
        m = wp.minRange;
        if (m == 0) return false;
    }
    return true;
}

int16_t ToWord(int v) {
    return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

// Entries 0 and 1 are special cases that give a small value or nothing; larger entries are drawn
// as an average and then disturbed by a die. The order and number of draws depend on the branch
// taken.
int HePenetration(const WeaponRec& wp, int p, int w, int m, int range) {
    const int cls = wp.weaponClass;
    if (p == 0) return (RandomBelow(75) <= w && w > 1) ? 1 : 0;
    if (p == 1) {
        if (w == 1 && m > 35 && range < 7 && wp.accuracy > 19 && !gInBombardment &&
            IsClassIn(cls, {3, 4, 5, 19})) {
            // Small arms with armour-piercing bullets at short range.
            int v = 1;
            if (RandomBelow(99) <= 25) ++v;
            if (RandomBelow(99) <= 25) ++v;
            if (wp.pen[AMMO_AP] >= 2 && RandomBelow(99) <= 33) ++v;
            if (range < 3 && RandomBelow(99) <= 66) ++v;
            if (RandomBelow(99) <= 25) {
                v = 0;
                if (range < 3 && RandomBelow(99) <= 66) v = 1;
            }
            return v;
        }
        if (!(RandomBelow(100) > 80)) return 0;
        int v = 1;
        if (RandomBelow(99) <= w && w > 1 && !gInBombardment) ++v;
        if (range < 3 && RandomBelow(99) <= 66 && !gInBombardment) ++v;
        return v;
    }
    // Averaging three draws pulls the result towards the middle: with p of 12, draws of 4, 7 and
    // 10 give 21 / 3 = 7.
    int a = RandomBelow(static_cast<int16_t>(p));
    int b = RollDie(static_cast<int16_t>(p));
    int c = RollDie(static_cast<int16_t>(p));
    int v = (a + b + c) / 3;
    int swing = RollDie(6);
    if (swing == 1)
        v += RollDie(static_cast<int16_t>(w));
    else if (swing == 5)
        v = 0;
    else if (swing == 6)
        v -= 1;
    double share = cls == 14 ? 0.15 : (IsClassIn(cls, {16, 17, 27}) ? 0.33 : 0.0);
    if (share > 0) {
        // A floor for these classes, applied only on a further draw. For class 16 with p of 10 it
        // is 3, and it can also lift a value that the swing of 5 has just set to 0.
        int least = static_cast<int>(ScaleTrunc(p, share));
        if (v < least && RandomBelow(99) > 60) v = least;
    }
    return v;
}

int KineticPenetration(const WeaponRec& wp, int p, int w, int m, int d, int range, int kind) {
    if (d == 0) d = 1;
    // A straight fall with range, from about p close in to a third of p at d equal to m. With p
    // 12, m 20 and d 10 it is (12 + 12) / 3 = 8; past one and a half times m it turns negative,
    // and PenetrationAtRange cuts that to 0.
    int v = ((2 * p * (m - d)) / m + p) / 3;
    if (d <= m / 10 || d < 2) v = p;
    const int base = v;
    if (w > 2) {
        if (10 * w >= d) v += RandomBelow(100) > 66 ? w - 2 : 1;
    } else if (RandomBelow(100) > 90) {
        v += 1;
    }
    if (kind == AMMO_SABOT && 2 * w >= d && RandomBelow(99) > 75) {
        v += 1;
        if (d <= w && RandomBelow(99) > 75) v += 1;
    }
    // The gains above are provisional: unless this draw is low, v returns to base. The two
    // adjustments that follow come after it, so they are not undone.
    if (v > base && !(RandomBelow(100) <= 10)) v = base;
    if (v >= 1 && d >= ScaleTrunc(m, 0.25) && RandomBelow(10) > w) v -= 1;
    if (w <= 2 && v <= 1 && range < 7 && !gInBombardment && wp.accuracy > 13 && RandomBelow(99) > 40) v += 1;
    return v;
}

int HeatPenetration(const WeaponRec& wp, int p, int w, int m, int range) {
    const int cls = wp.weaponClass;
    const int16_t w16 = static_cast<int16_t>(w);
    int a = RandomBelow(w16);
    int b = RandomBelow(w16);
    // Range plays no part in the basic value. With p 10, w 6 and draws of 2 and 5 it is 7 / 2 + 10
    // = 13.
    int v = (a + b) / 2 + p;
    if (cls == 26) { // HESH
        if (RandomBelow(100) < 20) v += RollDie(static_cast<int16_t>(w / 2));
        // Doubling comes before quartering, so both together halve the value: 12 becomes 24, then
        // 6. This class returns here and skips the quality roll below.
        if (RandomBelow(20) < w) v *= 2;
        if (RandomBelow(100) < 20) v = std::max(v / 4, 1);
        return v;
    }
    if (IsClassIn(cls, {20, 21, 22, 23, 24, 27})) v += RandomBelow(w16) + 5;
    if (cls == 2 && (w == 2 || w == 3) && m >= 5 && m <= 19 && wp.pen[AMMO_AP] == 222 &&
        wp.pen[AMMO_HEAT] < 11 && wp.accuracy > 5) {
        // An early hollow-charge launcher: unreliable fuzes, weak beyond close range.
        if (RandomBelow(99) > 66) v = 0;
        if (v > 1 && range > 3 && RandomBelow(99) > 66) v = 1;
    }
    const bool late = gScenario.year >= 70;
    // One roll decides how well the charge works: up to 17 it cuts the value, 18 to 95 leave it
    // alone, and 96 or more add to it. A value of 30 falls to 6 on a roll of 3. From year 70 on, a
    // second draw can soften several of the cuts.
    int t = RollDie(100);
    if (t == 1) {
        v = (late && RandomBelow(99) > 33) ? v / 5 : 0;
    } else if (t <= 3) {
        v /= 5;
    } else if (t <= 8) {
        v = (late && RandomBelow(99) > 33) ? v / 3 : v / 4;
    } else if (t <= 17) {
        if (late && RandomBelow(99) > 33)
            v = static_cast<int>(ScaleTrunc(v, 0.75));
        else
            v /= RollDie(3);
    } else if (t == 96) {
        if (p >= 12 && RandomBelow(99) > 80) v += RollDie(static_cast<int16_t>(p / 6));
        v += RollDie(w16);
    } else if (t >= 97) {
        v += RollDie(w16);
    }
    return v;
}

} // namespace

int16_t PenetrationAtRange(int16_t weapon, uint16_t range, int16_t kind16) {
    if (!IsWeaponSlot(weapon) || kind16 < 0 || kind16 > 3) return 0;
    const WeaponRec& wp = gWeapon[weapon];
    int kind = kind16;
    int p = TakePen(wp, kind);
    int w = wp.warhead;
    if (gClusterBurst) {
        // A cluster burst uses the AP entry as a HEAT value when there is one. This must precede
        // the choice of formula below, which goes by the changed kind.
        if (kind == AMMO_HE && wp.pen[AMMO_AP] > 0) {
            kind = AMMO_HEAT;
            p = wp.pen[AMMO_AP];
        }
        w = 3;
        if (RandomBelow(99) > 70) ++w;
        if (RandomBelow(99) > 70) ++w;
    }
    int m, d;
    if (!ScaleRange(wp, w, range, kind, m, d)) return 0;
    int v = 0;
    if (kind == AMMO_HE)
        v = HePenetration(wp, p, w, m, range);
    else if (kind == AMMO_AP || kind == AMMO_SABOT)
        v = KineticPenetration(wp, p, w, m, d, range, kind);
    else
        v = HeatPenetration(wp, p, w, m, range);
    // The formulas can go below 0, through the HE swing or a kinetic round far beyond its scale,
    // so the floor is applied once here.
    return ToWord(std::max(v, 0));
}

int16_t WeaponValueAtRange(int16_t weapon, uint16_t range, int16_t kind16) {
    if (!IsWeaponSlot(weapon) || kind16 < 0 || kind16 > 3) return 0;
    const WeaponRec& wp = gWeapon[weapon];
    int kind = kind16;
    int p = TakePen(wp, kind);
    int m, d;
    if (!ScaleRange(wp, wp.warhead, range, kind, m, d)) return 0;
    // Three times the kinetic value, using the same fall with range but no draws, so the result is
    // repeatable. With p 12, m 20 and d 10, t is 24 and the kinetic result 8.
    int t = (2 * p * (m - d)) / m + p;
    // For t of 24 and a warhead of 6 this is (24 + 19) / 6 + 3 = 10, in whole numbers throughout.
    if (kind == AMMO_HE) return ToWord((t + t * 80 / 100) / 6 + wp.warhead / 2);
    if (kind == AMMO_HEAT) return ToWord(p);
    return ToWord(t / 3);
}
