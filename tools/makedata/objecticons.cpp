// Map object and explosion icons (icon0014: craters, obstacles, pits, rubble, wrecks, wire;
// icon0015: the impact explosions; icon0018: plan and target markers; icon0064: charges and
// the close-in weapon burst) and the projectile sprites of anim0000. All are sprites drawn at
// their centre and scaled by the zoom level, so they are drawn at full size (zoom level 4).
// The art touches some eighty million pixels; the loops are optimised even in debug builds so
// that the data folder still generates in seconds.
#pragma GCC optimize("O2")
#include "terrain.h"
#include "art.h"
#include "terrainart.h"
#include "palettedata.h"
#include <algorithm>
#include <cmath>

namespace {

ArtImage Sprite(int w, int h) {
    ArtImage image = MakeArtImage(w, h, -1);
    image.hotX = w / 2;
    image.hotY = h / 2;
    return image;
}

ArtImage EmptySprite() {
    return Sprite(1, 1);
}

// A soft round blob shaded across a ramp, thinned by dithering where fade is high.
void DrawBlob(ArtImage* image, double cx, double cy, double r, const ColourRamp& ramp, double fade,
              uint32_t seed) {
    int reach = (int)std::ceil(r) + 1;
    for (int y = (int)cy - reach; y <= (int)cy + reach; y++)
        for (int x = (int)cx - reach; x <= (int)cx + reach; x++) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy, q = std::hypot(dx, dy) / std::max(r, 0.5);
            double edge = 0.85 + 0.3 * ArtHashUnit((uint32_t)(std::atan2(dy, dx) * 4 + 20), seed, 3);
            if (q > edge) continue;
            if (fade > 0 && ArtHashUnit(x, y, seed) < fade * (0.5 + q * 0.6)) continue;
            PutArtPixel(image, x, y, RampEntry(ramp, q * 0.7 + (dx + dy) / (4 * std::max(r, 0.5)) + 0.15));
        }
}

// A fireball: fire colours (cycled, so it flickers) inside, smoke outside, fading with age.
void DrawFireball(ArtImage* image, double cx, double cy, double r, double age, uint32_t seed) {
    ColourRamp smoke = MakeColourRamp(150, 146, 140, 64, 62, 60, 5);
    DrawBlob(image, cx, cy, r, smoke, std::max(0.0, age - 0.4) * 1.4, seed);
    const double core = r * std::max(0.0, 0.85 - age);
    int reach = (int)std::ceil(core) + 1;
    for (int y = (int)cy - reach; y <= (int)cy + reach; y++)
        for (int x = (int)cx - reach; x <= (int)cx + reach; x++) {
            double q = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / std::max(core, 0.5);
            if (q > 1 || ArtHashUnit(x, y, seed + 1) < age * 0.5) continue;
            PutArtPixel(image, x, y,
                        PAL_FIRE_FIRST + std::clamp((int)(q * 5 + ArtHashUnit(x, y, seed) * 1.2), 0, 5));
        }
}

// Explosion sequences of 13 frames: the look decides size, colour and debris.
enum Blast : int {
    kBlastSmoke,
    kBlastSmall,
    kBlastLarge,
    kBlastMedium,
    kBlastStrike,
    kBlastFlame,
    kBlastCharge
};

ArtImage DrawBlastFrame(int blast, int step, int steps) {
    const double maxR[7] = {12, 9, 22, 15, 5, 14, 16};
    const int size = (int)(maxR[blast] * 2.6) + 4;
    ArtImage image = Sprite(size, size);
    const double age = (double)step / (steps - 1), c = size / 2.0;
    const uint32_t seed = ArtHash(blast, step, 15);
    const double r = maxR[blast] * std::sqrt(std::min(1.0, 0.15 + age * 2.2));
    switch (blast) {
    case kBlastSmoke: {
        ColourRamp grey = MakeColourRamp(214, 214, 210, 110, 110, 112, 5);
        DrawBlob(&image, c, c - age * 3, r, grey, age * 0.9, seed);
        break;
    }
    case kBlastStrike: {
        // Dust kicked up by bullets and the odd spark.
        ColourRamp dust = MakeColourRamp(200, 180, 130, 130, 110, 80, 4);
        for (int k = 0; k < 4; k++)
            DrawBlob(&image, c + (ArtHashUnit(k, 1, seed) - 0.5) * 8, c + (ArtHashUnit(k, 2, seed) - 0.5) * 8,
                     r * (0.5 + ArtHashUnit(k, 3, seed) * 0.5), dust, age * 0.8, seed + k);
        if (age < 0.4) PutArtPixel(&image, (int)c, (int)c, PAL_FIRE_FIRST);
        break;
    }
    case kBlastMedium:
    case kBlastCharge: {
        // Earth thrown up round a flash.
        ColourRamp earth = MakeColourRamp(150, 118, 80, 70, 54, 40, 5);
        for (int k = 0; k < 10; k++) {
            double a = ArtHashUnit(k, 4, seed) * 6.2832, d = r * (0.6 + age * 0.6);
            PutArtPixel(&image, (int)(c + std::cos(a) * d), (int)(c + std::sin(a) * d),
                        RampEntry(earth, 0.6));
        }
        DrawFireball(&image, c, c, r, age, seed);
        break;
    }
    case kBlastFlame: {
        DrawFireball(&image, c, c, r * 0.8, age * 0.8, seed);
        for (int k = 0; k < 3; k++) {
            double x = c + (k - 1) * r * 0.4;
            for (int y = 0; y < (int)(r * (1.2 - age)); y++)
                PutArtPixel(&image, (int)x, (int)(c - y),
                            PAL_FIRE_FIRST + std::min(5, y * 5 / (int)std::max(1.0, r)));
        }
        break;
    }
    default:
        DrawFireball(&image, c, c, r, age, seed);
        break;
    }
    return image;
}

ArtImage DrawCrater(int frame) {
    ArtImage image = Sprite(26, 26);
    const double r = 3.0 + (frame % 7) * 1.4;
    const uint32_t seed = ArtHash(14, frame, 1);
    ColourRamp earth = frame / 7 == 1 ? MakeColourRamp(140, 120, 100, 60, 50, 44, 5)
                                      : MakeColourRamp(150, 118, 80, 60, 44, 30, 5);
    for (int y = 0; y < 26; y++)
        for (int x = 0; x < 26; x++) {
            double dx = x + 0.5 - 13, dy = (y + 0.5 - 13) * 1.15, q = std::hypot(dx, dy) / r;
            double edge = 1.0 + 0.25 * ArtHashUnit((uint32_t)(std::atan2(dy, dx) * 3 + 10), seed, 2);
            if (q < 0.75)
                PutArtPixel(&image, x, y, RampEntry(earth, 0.75 + (dx + dy) / (6 * r)));
            else if (q < edge)
                PutArtPixel(&image, x, y, RampEntry(earth, 0.15 + (-dx - dy) / (6 * r)));
            else if (q < edge + 0.5 && ArtHashUnit(x, y, seed) > 0.7)
                PutArtPixel(&image, x, y, RampEntry(earth, 0.4));
        }
    return image;
}

ArtImage DrawDragonsTeeth(int frame) {
    ArtImage image = Sprite(30, 22);
    const int rows = frame >= 23 ? 2 : 1;
    ColourRamp concrete = MakeColourRamp(200, 200, 196, 100, 100, 104, 4);
    for (int row = 0; row < rows; row++)
        for (int k = 0; k < 5; k++) {
            int x = 3 + k * 5 + row * 2, y = 9 + row * 6;
            std::vector<int> light = {x, y + 3, x + 2, y - 1, x + 2, y + 3};
            std::vector<int> dark = {x + 2, y - 1, x + 4, y + 3, x + 2, y + 3};
            FillArtPolygon(&image, light, RampEntry(concrete, 0.1));
            FillArtPolygon(&image, dark, RampEntry(concrete, 0.8));
        }
    return image;
}

ArtImage DrawMinefield(int frame) {
    ArtImage image = Sprite(26, 22);
    const int stage = frame - 26;
    const int mines = 3 + stage * 2;
    for (int k = 0; k < mines; k++) {
        int x = 4 + (int)(ArtHashUnit(k, 1, 26) * 18), y = 5 + (int)(ArtHashUnit(k, 2, 26) * 13);
        FillArtCircle(&image, x, y, 1, PaletteNear(70, 76, 50));
        PutArtPixel(&image, x, y, PaletteNear(160, 160, 120));
    }
    // A warning sign on a post.
    DrawArtLine(&image, 13, 8, 13, 14, PaletteNear(92, 62, 42));
    FillArtPolygon(&image, {10, 8, 13, 2, 16, 8}, PAL_ACCENT_RED);
    PutArtPixel(&image, 13, 6, PAL_WHITE);
    return image;
}

ArtImage DrawPit(int frame, bool foxhole) {
    ArtImage image = Sprite(foxhole ? 14 : 26, foxhole ? 12 : 22);
    ColourRamp earth = MakeColourRamp(160, 126, 84, 70, 52, 36, 5);
    const int w = image.width, h = image.height;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            double dx = (x + 0.5 - w / 2.0) / (w / 2.0 - 1), dy = (y + 0.5 - h / 2.0) / (h / 2.0 - 1);
            double q = dx * dx + dy * dy;
            if (q > 1) continue;
            bool rim = q > 0.5 && (foxhole || dx > -0.55 || std::fabs(dy) > 0.5);
            PutArtPixel(&image, x, y,
                        rim ? RampEntry(earth, 0.1 + ArtHashUnit(x, y, frame) * 0.3) : RampEntry(earth, 0.9));
        }
    return image;
}

ArtImage DrawRubble(int frame) {
    const bool stone = frame >= 56;
    const int stage = stone ? (frame - 56) % 5 : (frame - 48) % 5;
    ArtImage image = Sprite(34, 30);
    ColourRamp ramp =
        stone ? MakeColourRamp(190, 186, 180, 80, 78, 76, 5) : MakeColourRamp(180, 130, 86, 80, 56, 40, 5);
    const uint32_t seed = ArtHash(14, frame, 7);
    const int pieces = 10 + stage * 8;
    for (int k = 0; k < pieces; k++) {
        double a = ArtHashUnit(k, 1, seed) * 6.2832, d = std::sqrt(ArtHashUnit(k, 2, seed)) * (6 + stage * 2);
        int x = 17 + (int)(std::cos(a) * d), y = 15 + (int)(std::sin(a) * d * 0.8);
        int w = 1 + (int)(ArtHashUnit(k, 3, seed) * 3), h = 1 + (int)(ArtHashUnit(k, 4, seed) * 2);
        if (!stone && k % 2)
            DrawArtLine(&image, x, y, x + w + 2, y + h, RampEntry(ramp, 0.5));
        else
            FillArtRect(&image, x, y, w, h, RampEntry(ramp, ArtHashUnit(k, 5, seed)));
    }
    return image;
}

// A dark burnt-out hulk, burning or sunk in shallow water.
ArtImage DrawWreck(int kind, int frame) {
    ArtImage image = Sprite(32, 24);
    ColourRamp hull = MakeColourRamp(90, 86, 80, 34, 32, 30, 4);
    const bool barge = kind == 2;
    int l = barge ? 28 : 18, b = barge ? 9 : 11;
    if (kind == 1 || kind == 3) {
        for (int y = 4; y < 22; y++)
            for (int x = 2; x < 30; x++)
                if (ArtHashUnit(x, y, frame) > 0.8) PutArtPixel(&image, x, y, PAL_SHALLOW + (x + y) % 3);
    }
    FillArtRect(&image, 16 - l / 2, 12 - b / 2, l, b, RampEntry(hull, 0.5));
    DrawArtRect(&image, 16 - l / 2, 12 - b / 2, l, b, RampEntry(hull, 1.0));
    if (!barge) FillArtRect(&image, 13, 10, 7, 5, RampEntry(hull, 0.2));
    if (kind == 0) {
        for (int k = 0; k < 18; k++) {
            int x = 10 + (int)(ArtHashUnit(k, frame, 1) * 12), y = 6 + (int)(ArtHashUnit(k, frame, 2) * 8);
            PutArtPixel(&image, x, y, PAL_FIRE_FIRST + k % 6);
        }
    }
    return image;
}

ArtImage DrawWire() {
    ArtImage image = Sprite(30, 14);
    const int wire = PaletteNear(172, 172, 172), post = PaletteNear(92, 62, 42);
    for (int x = 1; x < 29; x++) {
        int y = 7 + (int)std::lround(3 * std::sin(x * 1.3));
        PutArtPixel(&image, x, y, wire);
        PutArtPixel(&image, x, 14 - y, wire);
    }
    for (int x = 3; x < 29; x += 8)
        DrawArtLine(&image, x, 3, x, 11, post);
    return image;
}

ArtImage DrawSmokeTrail() {
    ArtImage image = Sprite(30, 10);
    ColourRamp grey = MakeColourRamp(200, 200, 200, 90, 90, 94, 4);
    // The aircraft faces east; its smoke streams out behind it, spreading and thinning.
    for (int k = 0; k < 6; k++)
        DrawBlob(&image, 26 - k * 4.5, 5, 1.5 + k * 0.5, grey, k * 0.12, 81 + k);
    return image;
}

ArtImage DrawImmobilisedMarker() {
    ArtImage image = Sprite(14, 14);
    DrawArtCircle(&image, 7, 7, 6, PAL_BLACK);
    FillArtCircle(&image, 7, 7, 5, PAL_HIGHLIGHT);
    DrawArtThickLine(&image, 4, 4, 10, 10, 2, PAL_ACCENT_RED);
    DrawArtThickLine(&image, 10, 4, 4, 10, 2, PAL_ACCENT_RED);
    return image;
}

// Digits 1..10 for the priority target markers, 3 x 5 pixels each.
const char* kDigits[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                           "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                           "111101111101111", "111101111001111"};

void DrawDigit(ArtImage* image, int digit, int x, int y, int colour) {
    for (int j = 0; j < 5; j++)
        for (int i = 0; i < 3; i++)
            if (kDigits[digit][j * 3 + i] == '1') PutArtPixel(image, x + i, y + j, colour);
}

ArtImage DrawPlanMarker(int frame) {
    ArtImage image = Sprite(24, 24);
    if (frame <= 2) {
        // Bombardment: a red target ring with cross hairs.
        DrawArtCircle(&image, 12, 12, 9, PAL_ACCENT_RED);
        DrawArtCircle(&image, 12, 12, 8, PAL_ACCENT_RED);
        DrawArtLine(&image, 12, 1, 12, 23, PAL_BLACK);
        DrawArtLine(&image, 1, 12, 23, 12, PAL_BLACK);
        FillArtCircle(&image, 12, 12, 2, PAL_HIGHLIGHT);
    } else if (frame <= 5) {
        // Smoke: a grey cloud in a ring.
        DrawArtCircle(&image, 12, 12, 9, PAL_WHITE);
        ColourRamp grey = MakeColourRamp(220, 220, 220, 120, 120, 124, 4);
        DrawBlob(&image, 10, 13, 5, grey, 0, 3);
        DrawBlob(&image, 15, 11, 4, grey, 0, 4);
    } else if (frame <= 15) {
        // Priority target k: a yellow diamond with its number.
        int k = frame - 5;
        FillArtPolygon(&image, {12, 1, 23, 12, 12, 23, 1, 12}, PAL_HIGHLIGHT);
        FillArtPolygon(&image, {12, 3, 21, 12, 12, 21, 3, 12}, PAL_HIGHLIGHT);
        if (k == 10) {
            DrawDigit(&image, 1, 8, 10, PAL_BLACK);
            DrawDigit(&image, 0, 13, 10, PAL_BLACK);
        } else {
            DrawDigit(&image, k, 11, 10, PAL_BLACK);
        }
    } else if (frame == 16 || frame == 17) {
        // Aircraft plans: a plane seen from above, larger for transports.
        const int span = frame == 16 ? 10 : 7, colour = frame == 16 ? PAL_WHITE : PAL_HIGHLIGHT;
        DrawArtThickLine(&image, 12, 12 - span, 12, 12 + span, 2, colour);
        DrawArtThickLine(&image, 12 - span, 10, 12 + span, 10, 2, colour);
        DrawArtLine(&image, 12 - span / 2, 12 + span - 1, 12 + span / 2, 12 + span - 1, colour);
        DrawArtCircle(&image, 12, 12, 11, PAL_BLACK);
    } else {
        // Rally point: a flag on a pole.
        DrawArtThickLine(&image, 7, 3, 7, 21, 2, PAL_BLACK);
        FillArtPolygon(&image, {8, 3, 20, 7, 8, 11}, PAL_ACCENT_GREEN);
    }
    return image;
}

ArtImage DrawIcon14(int frame) {
    if (frame <= 20) return DrawCrater(frame);
    if (frame <= 24) return DrawDragonsTeeth(frame);
    if (frame >= 26 && frame <= 29) return DrawMinefield(frame);
    if (frame >= 30 && frame <= 33) return DrawPit(frame, false);
    if (frame >= 48 && frame <= 63) return DrawRubble(frame);
    if (frame >= 64 && frame <= 66) return DrawPit(frame, true);
    if (frame >= 67 && frame <= 69) return DrawWreck(0, frame);
    switch (frame) {
    case 81:
        return DrawSmokeTrail();
    case 83:
        return DrawImmobilisedMarker();
    case 90:
        return DrawWreck(1, frame);
    case 91:
        return DrawWire();
    case 92:
        return DrawWreck(2, frame);
    case 93:
        return DrawWreck(3, frame);
    default:
        return EmptySprite();
    }
}

ArtImage DrawIcon15(int frame) {
    const int starts[6] = {0, 13, 26, 48, 61, 74};
    const int blasts[6] = {kBlastSmoke, kBlastSmall, kBlastLarge, kBlastMedium, kBlastStrike, kBlastFlame};
    for (int i = 0; i < 6; i++)
        if (frame >= starts[i] && frame < starts[i] + 13)
            return DrawBlastFrame(blasts[i], frame - starts[i], 13);
    return EmptySprite();
}

ArtImage DrawIcon64(int frame) {
    if (frame <= 12) return DrawBlastFrame(kBlastCharge, frame, 13);
    if (frame < 15 || frame > 44) return EmptySprite();
    // The close-in weapon burst: a flickering cloud of small flashes.
    ArtImage image = Sprite(28, 28);
    const int step = frame - 15;
    for (int k = 0; k < 14; k++) {
        double a = ArtHashUnit(k, step, 64) * 6.2832, d = ArtHashUnit(k, step, 65) * 11;
        int x = 14 + (int)(std::cos(a) * d), y = 14 + (int)(std::sin(a) * d);
        PutArtPixel(&image, x, y, PAL_FIRE_FIRST + (k + step) % 6);
        if (k % 3 == 0) PutArtPixel(&image, x + 1, y, PAL_FIRE_FIRST);
    }
    return image;
}

// Projectiles point east.
ArtImage DrawProjectile(int frame) {
    switch (frame) {
    case 0: {
        ArtImage image = Sprite(7, 3);
        FillArtRect(&image, 1, 1, 5, 1, PAL_FIRE_FIRST + 1);
        FillArtRect(&image, 2, 0, 3, 3, PAL_FIRE_FIRST);
        PutArtPixel(&image, 6, 1, PAL_WHITE);
        return image;
    }
    case 1: {
        ArtImage image = Sprite(9, 2);
        FillArtRect(&image, 0, 0, 9, 1, PAL_FIRE_FIRST + 3);
        FillArtRect(&image, 3, 0, 6, 1, PAL_FIRE_FIRST);
        FillArtRect(&image, 5, 1, 4, 1, PAL_FIRE_FIRST + 2);
        return image;
    }
    default: {
        // Missiles: a body with fins and a bright exhaust; 5 is larger, 9 dark with a flare.
        const bool big = frame >= 5 && frame < 9;
        const int length = big ? 11 : 9, body = frame >= 9 ? PaletteNear(86, 86, 90) : PAL_WHITE;
        ArtImage image = Sprite(length, 5);
        FillArtRect(&image, 2, 2, length - 3, 1, body);
        FillArtRect(&image, 3, 1, length - 5, 3, body);
        PutArtPixel(&image, length - 1, 2, PaletteNear(172, 172, 172));
        PutArtPixel(&image, 3, 0, body);
        PutArtPixel(&image, 3, 4, body);
        PutArtPixel(&image, 0, 2, PAL_FIRE_FIRST);
        PutArtPixel(&image, 1, 2, PAL_FIRE_FIRST + 1);
        if (frame >= 9) PutArtPixel(&image, 1, 1, PAL_FIRE_FIRST);
        return image;
    }
    }
}

int WriteIconFile(const char* outDir, const char* relPath, int count, ArtImage (*draw)(int)) {
    std::vector<ArtImage> frames;
    for (int f = 0; f < count; f++)
        frames.push_back(draw(f));
    return WriteShapeFrames(outDir, relPath, frames);
}

} // namespace

int GenerateObjectIcons(const char* outDir) {
    int failed = 0;
    failed |= WriteIconFile(outDir, "graphics/icon0014.shp", 94, DrawIcon14);
    failed |= WriteIconFile(outDir, "graphics/icon0015.shp", 87, DrawIcon15);
    failed |= WriteIconFile(outDir, "graphics/icon0018.shp", 19, DrawPlanMarker);
    failed |= WriteIconFile(outDir, "graphics/icon0064.shp", 45, DrawIcon64);
    return failed ? -1 : 0;
}

int GenerateAnimationSprites(const char* outDir) {
    return WriteIconFile(outDir, "graphics/anim0000.shp", 10, DrawProjectile);
}
