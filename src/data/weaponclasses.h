// Weapon and unit class groups that several fire rules test in the same way.
#pragma once
#include <initializer_list>

inline bool IsClassIn(int c, std::initializer_list<int> list) {
    for (int v : list)
        if (v == c) return true;
    return false;
}
// Weapon classes that steer to the target: surface-to-air, anti-tank, anti-radar and stand-off.
inline bool IsGuidedWeaponClass(int c) {
    return IsClassIn(c, {12, 13, 16, 17, 20, 21, 27});
}
// Anti-tank guided weapon classes.
inline bool IsAtgmWeaponClass(int c) {
    return IsClassIn(c, {13, 20, 21, 27});
}
inline bool IsSniperClass(int c) {
    return IsClassIn(c, {45, 143, 147, 164, 235, 242, 249});
}
// Long products in the rules: a decimal fraction times an integer, truncated toward zero at once.
// The factor is the double nearest the decimal fraction; the product is taken in long double.
inline long long ScaleTrunc(long long n, double factor) {
    return static_cast<long long>(static_cast<long double>(n) * static_cast<long double>(factor));
}
