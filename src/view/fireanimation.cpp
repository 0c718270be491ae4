// Weapon-fire and explosion animations over the map pane: the projectile's flight along the
// traced line, the impact burst from the unit and object graphics, and the impact sound.
#include "view/fireanimation.h"

#include <cmath>

#include "view/mapview.h"
#include "data/battlestate.h"
#include "data/recorder.h"
#include "view/sprites.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "ui/resources.h"
#include "data/shapecache.h"
#include "ui/soundfx.h"
#include "settings/config.h"
#include "settings/preferences.h"
#include "ui/screen.h"

namespace {

enum : int { MG_SPRITE = 1561, LONG_BURST_SPRITE = 6415, MAX_BURST = 9, MAX_PROJECTILES = 3 };

// Callers pass -1 when there is no weapon; it matches nothing here, so such a shot is treated as
// unguided.
bool IsGuidedClass(int c) {
    return c == 12 || c == 13 || c == 16 || c == 17 || c == 20 || c == 21 || c == 27;
}

int AtLeastOne(int v) {
    return v < 1 ? 1 : v;
}

// Pixel bearing from (x1, y1) to (x2, y2) in whole degrees, 0 east, 90 south.
int PixelBearing(int x1, int y1, int x2, int y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double h = std::hypot(dx, dy);
    if (h == 0.0) return 0;
    double degrees = std::acos(dx / h) * 180.0 / 3.14159265358979;
    // The arc cosine covers only 0..180, so a target higher on the screen is mirrored: straight up
    // gives 90, then 270. The final remainder turns a rounded 360 into 0.
    if (dy < 0) degrees = 360.0 - degrees;
    return static_cast<int>(degrees + 0.5) % 360;
}

// Gives the cell's own origin relative to the scrolled view; callers add the centre offsets
// themselves.
void HexCellPixel(int x, int y, int* px, int* py) {
    HexToScreen(x - gViewX, y - gViewY, px, py);
}

// The unit as it is drawn: cell left + centre x offset, y stacked within the cell.
bool UnitPixel(int u, int* px, int* py) {
    if (!IsUnitSlot(u) || u >= gUnitCount) return false;
    const LocRec& loc = gLoc[u];
    int cx = 0, cy = 0;
    HexCellPixel(loc.x, loc.y, &cx, &cy);
    // Count and index are forced into range before dividing the cell height. If CellByte(2) is 29,
    // two stacked units sit at 10 and 20 pixels down.
    const int n = loc.stackCount < 1 ? 1 : loc.stackCount;
    const int k = loc.stackIndex < n ? loc.stackIndex : n - 1;
    *px = cx + CellCentreX();
    *py = cy + (CellByte(2) + 1) * (k + 1) / (n + 1);
    return true;
}

int SoundBySprite(int sprite, bool withFlag) {
    if (sprite == 1526) return 4;
    if (sprite == MG_SPRITE) return 9;
    if (withFlag && (sprite == 1574 || sprite == 6400)) return 10;
    return 2;
}

} // namespace

// Returns 0 when there is nothing to show, 1 when the impact should follow without a flight, and 2
// when sprites are in flight and the caller must run the animation loop.
int AnimateProjectile(int x1, int y1, int x2, int y2, int exact, int sprite, int weapon, int* impactX,
                      int* impactY) {
    int frame = 0, speed = gDefaultSpeed, delay = gDefaultShotDelay, sprites = 1;
    const int weaponClass = IsWeaponSlot(weapon) ? gWeapon[weapon].weaponClass : -1;
    if (IsGuidedClass(weaponClass)) {
        frame = 2;
        speed = gMissilesSpeed;
        // The additions stack: classes 12 and 16 gain 7, classes 17 and 27 gain 3, and the other
        // guided classes nothing.
        if (weaponClass == 12 || weaponClass == 16 || weaponClass == 17 || weaponClass == 27) speed += 3;
        if (weaponClass == 12 || weaponClass == 16) speed += 4;
    } else if (sprite == MG_SPRITE) {
        frame = 1;
        speed = gMGSpeed;
        delay = gMGShotDelay;
        sprites = MAX_PROJECTILES;
    }
    // The speed is both the step along the line and a divisor below, so a configured 0 must not
    // get through.
    speed = AtLeastOne(speed);
    const int w = CellByte(0), h = CellByte(2);
    int sx = 0, sy = 0, tx = 0, ty = 0;
    // Two non-negative values are a hex. Otherwise both are negated unit numbers and x2, y2 are
    // ignored: -5 and -8 fire from unit 5 at unit 8.
    if (x1 >= 0 && y1 >= 0) {
        if (IsOffMapHex(x1, y1) || IsOffMapHex(x2, y2)) return 0;
        HexCellPixel(x1, y1, &sx, &sy);
        sx += CellCentreX();
        sy += CellCentreY();
        HexCellPixel(x2, y2, &tx, &ty);
        if (exact) {
            tx += CellCentreX();
            ty += CellCentreY();
        } else {
            tx += w / 2 - RandomBelow(static_cast<int16_t>(w));
            ty += h / 2 - RandomBelow(static_cast<int16_t>(h));
        }
    } else {
        if (!UnitPixel(-x1, &sx, &sy) || !UnitPixel(-y1, &tx, &ty)) return 0;
        if (!exact) {
            tx += w / 2 - RandomBelow(static_cast<int16_t>(w));
            ty += h / 2 - RandomBelow(static_cast<int16_t>(h));
        }
    }
    // Stored before the later exits, so that a shot without a flight still has a place for its
    // explosion. The point includes the random scatter.
    if (impactX != nullptr) *impactX = tx;
    if (impactY != nullptr) *impactY = ty;
    if (x1 >= 0 && y1 >= 0 && x1 == x2 && y1 == y2) return 1;

    const PaneRec* pane = PaneAt(PANE_MAP);
    if (pane == nullptr) return 0;
    const int paneW = pane->x2 - pane->x1 + 1, paneH = pane->y2 - pane->y1 + 1;
    // Traced from target to shooter, so the flight runs down through the indices.
    int steps = TraceLinePoints(tx, ty, sx, sy, 0);
    if (steps > LINE_POINTS - 1) steps = LINE_POINTS - 1;
    int last = -1;
    // Finds the point inside the pane nearest the shooter, so a shot from outside the view starts
    // where its line enters it.
    for (int i = steps - 1; i >= 0 && last < 0; --i)
        if (gLinePoints[i].x >= 0 && gLinePoints[i].x < paneW && gLinePoints[i].y >= 0 &&
            gLinePoints[i].y < paneH)
            last = i;
    if (last < 0) return 0;
    const int angle = PixelBearing(sx, sy, tx, ty) * 10;
    // With last 100 and speed 8 there are 13 frames: twelve at points 100 down to 12, then the end
    // marker. A line shorter than one step gets the marker alone.
    const int n = last / speed + 1;

    AnimFrameRec* lists[MAX_PROJECTILES] = {};
    for (int k = 0; k < sprites; ++k) {
        lists[k] = MakeFrameList(0, delay, n, gSpriteScale, gSpriteScale);
        if (lists[k] == nullptr) {
            // Nothing has been started yet, so the lists made so far are still owned here and must
            // be freed. Returning 1 lets the impact play anyway.
            for (int j = 0; j < k; ++j)
                FreeFrameList(lists[j]);
            return 1;
        }
        for (int i = 0; i < n; ++i) {
            AnimFrameRec& f = lists[k][i];
            const int p = last - i * speed;
            if (i < n - 1 && p > 0) {
                f.frame = static_cast<int16_t>(frame);
                f.angle = angle;
                // Offsets are relative to the shooter's pixel, the position StartAnimation is
                // given below.
                f.dx = static_cast<int16_t>(gLinePoints[p].x - sx);
                f.dy = static_cast<int16_t>(gLinePoints[p].y - sy);
            } else {
                f.frame = ANIM_END_FRAME;
            }
        }
    }
    // Animations already running are played out first, since the clearing that follows would cut
    // them short.
    while (IsAnimationActive())
        RunAnimationLoop();
    ClearAllAnimations();
    // A list that StartAnimation turns down stays with this function, which frees it.
    for (int k = 0; k < sprites; ++k)
        if (StartAnimation(pane, sx, sy, 0, lists[k], 0, 0, nullptr, nullptr) < 0) FreeFrameList(lists[k]);
    GiveFrameListsToSlots(-1);
    return IsAnimationActive() ? 2 : 1;
}

// With soundAndRun set, this plays the sound and runs the burst to its end. Otherwise it only
// starts the sprites and notes a sound in gFireSound if none is set, leaving the caller to run the
// loop.
void AnimateExplosion(int x, int y, int sprite, int count, int spread, int soundAndRun) {
    if (PreferenceInEffect(PREF_ANIMATION) == 0 || sprite < 0 || sprite >= 30000) return;
    if (count > MAX_BURST) count = MAX_BURST;
    // The hundreds choose the file and the rest the frame: sprite 6415 is frame 15 of file 64.
    const int file = sprite / 100;
    if (gIconVxrBase < 0 || !LoadVxrSlot(gIconVxrBase, file) || gIconShape[file] == nullptr) return;
    if (soundAndRun) {
        const int sound = gFireSound != 0 ? gFireSound : SoundBySprite(sprite, true);
        PlaySoundEffect(sound);
        ClearAllAnimations();
    } else if (gFireSound == 0) {
        gFireSound = static_cast<uint8_t>(SoundBySprite(sprite, false));
    }
    // Locked after the dropped sprites let go of their files, so that it stays resident.
    LockVxrSlot(gIconVxrBase, file);
    const int frames = sprite == LONG_BURST_SPRITE ? 31 : 14;
    const int colStep = CellColumnStep();
    // Half the side of the scatter square in pixels: with a column step of 40, spread 1 gives 20
    // and spread 3 gives 100.
    const int half = spread > 0 ? (spread - 1) * colStep + colStep / 2 : 0;
    int d = 1;
    bool started = false;
    const PaneRec* pane = PaneAt(PANE_MAP);
    for (int i = 0; i < count; ++i) {
        AnimFrameRec* list = MakeFrameList(sprite % 100, d, frames, gSpriteScale, gSpriteScale);
        if (list == nullptr) break;
        list[frames - 1].frame = ANIM_END_FRAME;
        int px = x, py = y;
        if (count > 1) {
            px = x + RandomBelow(static_cast<int16_t>(2 * half)) - half;
            py = y + RandomBelow(static_cast<int16_t>(2 * half)) - half;
            d = sprite == LONG_BURST_SPRITE ? 1 : gShellExpDelayMulti;
        } else {
            d = 0;
        }
        const int slot = StartAnimation(pane, px, py, 0, list, d, 0, nullptr, gIconShape[file]);
        // A refused sprite does not end the burst; its list is freed and the others go on.
        if (slot < 0) {
            FreeFrameList(list);
            continue;
        }
        HoldCacheFileForSlot(slot, file);
        started = true;
    }
    GiveFrameListsToSlots(-1);
    // The file stays locked while a sprite uses it; the last one to end unlocks it.
    if (!started) UnlockCacheFileIfUnused(file);
    if (soundAndRun) {
        ResetAnimationClock();
        while (IsAnimationActive())
            RunAnimationLoop();
    }
}

void AnimateWeaponFire(int x1, int y1, int x2, int y2, int exact, int sprite, int weapon) {
    if (PreferenceInEffect(PREF_ANIMATION) == 0) return;
    int ix = 0, iy = 0;
    const int r = AnimateProjectile(x1, y1, x2, y2, exact, sprite, weapon, &ix, &iy);
    // The shot is recorded even when nothing could be shown, but not when animation is switched
    // off.
    RecordEvent(EVENT_FIRE, x1, y1, x2, y2, exact, sprite, weapon);
    if (r == 2) {
        ResetAnimationClock();
        while (IsAnimationActive())
            RunAnimationLoop();
    }
    // These defaults give a single burst when there is no weapon, as 1 is below 3 * 5.
    int warhead = 5, kill = 1, weaponClass = -1;
    if (IsWeaponSlot(weapon)) {
        warhead = gWeapon[weapon].warhead;
        kill = gWeapon[weapon].kill[0];
        weaponClass = gWeapon[weapon].weaponClass;
    }
    if (r == 0) return;
    // A warhead of 4 needs a kill value of 12 for the four scattered bursts; 11 gives one burst
    // exactly at the impact point.
    if (kill >= 3 * warhead && warhead > 1 && !IsGuidedClass(weaponClass))
        AnimateExplosion(ix, iy, sprite, 4, 1, 1);
    else
        AnimateExplosion(ix, iy, sprite, 1, 0, 1);
}

// Takes map hexes and joins their centres in the current view, so the line must be drawn again
// after the view scrolls.
void DrawHexLineInColour(int x1, int y1, int x2, int y2, int colour) {
    int ax = 0, ay = 0, bx = 0, by = 0;
    HexCellPixel(x1, y1, &ax, &ay);
    HexCellPixel(x2, y2, &bx, &by);
    const int cx = CellCentreX(), cy = CellCentreY();
    DrawLine(PaneAt(PANE_MAP), ax + cx, ay + cy, bx + cx, by + cy, colour);
}

void DrawHexLine(int x1, int y1, int x2, int y2) {
    DrawHexLineInColour(x1, y1, x2, y2, 15);
}
