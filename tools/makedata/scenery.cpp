// Silhouettes of vehicles, soldiers, aircraft, trees and houses, and rolling ridges.
#include "scenery.h"
#include <cmath>

namespace {
// The flat list alternates x and y offsets in units of size, measured from the anchor (x, y), and
// negative y goes up the image. With size 10 and anchor (100, 50), the pair 0.2, -0.7 becomes
// (102, 43). The list needs an even count, or the last x is left without its y.
std::vector<int> Scaled(std::initializer_list<double> points, int x, int y, double size) {
    std::vector<int> out;
    bool isX = true;
    for (double p : points) {
        out.push_back(isX ? x + (int)std::lround(p * size) : y + (int)std::lround(p * size));
        isX = !isX;
    }
    return out;
}
} // namespace

void DrawTankSilhouette(ArtImage* im, int x, int y, int s, int c) {
    FillArtPolygon(im, Scaled({0.2, 0, 0, -0.35, 0.3, -0.7, 3.7, -0.7, 4.1, -0.35, 3.9, 0}, x, y, s), c);
    FillArtPolygon(im, Scaled({1.1, -0.7, 1.4, -1.2, 2.9, -1.2, 3.1, -0.7}, x, y, s), c);
    // The barrel starts at 2.9 units, inside the sloping turret front, so no gap shows. The max
    // keeps it one pixel thick when s is below 6.
    FillArtRect(im, x + (int)(2.9 * s), y - (int)(1.05 * s), (int)(2.0 * s), std::max(1, s / 6), c);
}

void DrawTruckSilhouette(ArtImage* im, int x, int y, int s, int c) {
    FillArtPolygon(im, Scaled({0, -0.3, 0, -1.4, 2.4, -1.4, 2.4, -0.3}, x, y, s), c);
    FillArtPolygon(im, Scaled({2.5, -0.3, 2.5, -1.0, 2.9, -1.0, 3.3, -0.6, 3.3, -0.3}, x, y, s), c);
    // Wheel centres sit one radius above y, so the wheels touch the ground line.
    for (double wx : {0.5, 1.9, 2.9})
        FillArtCircle(im, x + (int)(wx * s), y - s / 4, std::max(1, s / 4), c);
}

void DrawGunSilhouette(ArtImage* im, int x, int y, int s, int c) {
    FillArtCircle(im, x + s, y - s / 3, std::max(1, s / 3), c);
    FillArtPolygon(im, Scaled({0.6, -0.5, 1.6, -1.1, 1.7, -0.7, 0.9, -0.3}, x, y, s), c);
    DrawArtThickLine(im, x + (int)(1.5 * s), y - (int)(0.95 * s), x + (int)(3.2 * s), y - (int)(1.8 * s),
                     std::max(1, s / 6), c);
    // The trail runs from the wheel centre back to the ground half a unit left of x, so the shape
    // extends past its anchor.
    DrawArtThickLine(im, x + s, y - s / 3, x - s / 2, y, std::max(1, s / 8), c);
}

void DrawSoldierSilhouette(ArtImage* im, int x, int y, int s, int c) {
    // Centre 1.75 and radius a quarter put the head between 1.5 and 2 units up, resting on the
    // shoulders.
    FillArtCircle(im, x + s / 2, y - (int)(1.75 * s), std::max(1, s / 4), c);
    FillArtPolygon(
        im,
        Scaled({0.25, -1.5, 0.75, -1.5, 0.8, -0.8, 0.65, 0, 0.5, 0, 0.45, -0.6, 0.35, 0, 0.15, 0, 0.2, -0.8},
               x, y, s),
        c);
    DrawArtLine(im, x + (int)(0.7 * s), y - (int)(1.3 * s), x + (int)(1.4 * s), y - (int)(1.6 * s), c);
}

void DrawHelicopterSilhouette(ArtImage* im, int x, int y, int s, int c) {
    FillArtEllipse(im, x + s, y, s, std::max(1, s / 2), c);
    FillArtPolygon(im, Scaled({1.8, -0.15, 3.6, -0.1, 3.7, -0.5, 3.9, -0.5, 3.8, 0.1, 1.8, 0.2}, x, y, s), c);
    FillArtRect(im, x - (int)(0.8 * s), y - (int)(0.75 * s), (int)(3.8 * s), std::max(1, s / 10), c);
    // The mast spans 0.75 to 0.45 units above y, overlapping the body, whose top is at 0.5.
    FillArtRect(im, x + s - 1, y - (int)(0.75 * s), std::max(1, s / 8), (int)(0.3 * s), c);
    FillArtRect(im, x + s / 3, y + s / 2 + 1, (int)(1.4 * s), std::max(1, s / 10), c);
}

void DrawJetSilhouette(ArtImage* im, int x, int y, int s, int c) {
    FillArtPolygon(im, Scaled({0, 0, 0.6, -0.15, 3.4, -0.15, 4.0, 0, 3.4, 0.15, 0.6, 0.15}, x, y, s), c);
    FillArtPolygon(im, Scaled({1.6, 0, 2.6, -0.05, 2.0, -1.0, 1.7, -1.0}, x, y, s), c);
    FillArtPolygon(im, Scaled({3.0, -0.1, 3.6, -0.1, 3.9, -0.7, 3.6, -0.7}, x, y, s), c);
}

void DrawPineSilhouette(ArtImage* im, int x, int y, int s, int c) {
    FillArtRect(im, x - std::max(1, s / 10), y - s / 2, std::max(1, s / 5), s / 2, c);
    // Each tier is one unit tall but only 0.6 above the last, so tiers overlap while the
    // half-width shrinks from 0.7 to 0.4. The last apex is 2.6 units up.
    for (int k = 0; k < 3; k++)
        FillArtPolygon(
            im,
            Scaled({-0.7 + k * 0.15, -0.4 - k * 0.6, 0, -1.4 - k * 0.6, 0.7 - k * 0.15, -0.4 - k * 0.6}, x, y,
                   s),
            c);
}

void DrawPalmSilhouette(ArtImage* im, int x, int y, int s, int c) {
    DrawArtThickLine(im, x, y, x + s / 3, y - 2 * s, std::max(1, s / 8), c);
    int tx = x + s / 3, ty = y - 2 * s;
    for (int k = 0; k < 5; k++) {
        // Fronds fan from 0.9 to 2.1 pi; sine is negative upwards here, so k = 2 points straight
        // up. The added s / 3 makes the tips droop.
        double a = M_PI * (0.9 + k * 0.3);
        DrawArtThickLine(im, tx, ty, tx + (int)(std::cos(a) * s), ty + (int)(std::sin(a) * s * 0.5) + s / 3,
                         std::max(1, s / 10), c);
    }
}

void DrawHouseSilhouette(ArtImage* im, int x, int y, int s, int c) {
    FillArtPolygon(im, Scaled({0, 0, 0, -1.0, 0.8, -1.6, 1.6, -1.0, 1.6, 0}, x, y, s), c);
}

void DrawRidge(ArtImage* im, int baseY, int amplitude, double frequency, double phase, int colour) {
    for (int x = 0; x < im->width; x++) {
        double t = x * frequency + phase;
        // The three weights add up to 1, so the crest stays within amplitude of baseY.
        int top = baseY - (int)std::lround(amplitude * (0.6 * std::sin(t) + 0.3 * std::sin(2.3 * t + 1.0) +
                                                        0.1 * std::sin(5.1 * t)));
        // Clamping to 0 skips rows above the image; a crest below the bottom draws nothing in that
        // column.
        for (int y = std::max(0, top); y < im->height; y++)
            PutArtPixel(im, x, y, colour);
    }
}
