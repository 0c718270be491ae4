// The splash picture (splash.jpg, 640 x 480): a dusk sky over ridges, armour and helicopters in
// silhouette, and the title set smoothly in DejaVu.
#pragma GCC optimize("O2")
#include "makedata.h"
#include "palettedata.h"
#include "platform/image.h"
#include "scenery.h"
#include <ft2build.h>
#include FT_FREETYPE_H
#include <cmath>
#include <string>
#include <vector>

#ifndef ZK_DEJAVU_DIR
#define ZK_DEJAVU_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace {

const int kWidth = 640, kHeight = 480;

void Blend(std::vector<uint8_t>* rgb, int x, int y, double r, double g, double b, double alpha) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight || alpha <= 0) return;
    uint8_t* p = &(*rgb)[(y * kWidth + x) * 3];
    p[0] = (uint8_t)std::lround(p[0] + (r - p[0]) * alpha);
    p[1] = (uint8_t)std::lround(p[1] + (g - p[1]) * alpha);
    p[2] = (uint8_t)std::lround(p[2] + (b - p[2]) * alpha);
}

// Draws text with FreeType's grey coverage; returns the advance. Centred when centreX >= 0.
int DrawTitle(std::vector<uint8_t>* rgb, const char* face, int pixelSize, const char* text, int centreX,
              int baseline, double r, double g, double b, double shadow) {
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) return 0;
    FT_Face ftFace;
    std::string path = std::string(ZK_DEJAVU_DIR) + "/" + face;
    if (FT_New_Face(library, path.c_str(), 0, &ftFace) != 0) {
        FT_Done_FreeType(library);
        return 0;
    }
    FT_Set_Pixel_Sizes(ftFace, 0, (FT_UInt)pixelSize);
    int width = 0;
    for (const char* p = text; *p; p++)
        if (FT_Load_Char(ftFace, (FT_ULong)(unsigned char)*p, FT_LOAD_DEFAULT) == 0)
            width += (int)(ftFace->glyph->advance.x >> 6);
    int penX = centreX - width / 2;
    for (int pass = shadow > 0 ? 0 : 1; pass < 2; pass++) {
        int x = penX;
        for (const char* p = text; *p; p++) {
            if (FT_Load_Char(ftFace, (FT_ULong)(unsigned char)*p, FT_LOAD_RENDER) != 0) continue;
            FT_GlyphSlot slot = ftFace->glyph;
            int offset = pass == 0 ? pixelSize / 16 + 1 : 0;
            for (int row = 0; row < (int)slot->bitmap.rows; row++)
                for (int col = 0; col < (int)slot->bitmap.width; col++) {
                    double a = slot->bitmap.buffer[row * slot->bitmap.pitch + col] / 255.0;
                    int px = x + slot->bitmap_left + col + offset,
                        py = baseline - slot->bitmap_top + row + offset;
                    if (pass == 0)
                        Blend(rgb, px, py, 0, 0, 0, a * shadow);
                    else
                        Blend(rgb, px, py, r, g, b, a);
                }
            x += (int)(slot->advance.x >> 6);
        }
    }
    FT_Done_Face(ftFace);
    FT_Done_FreeType(library);
    return width;
}

} // namespace

int GenerateSplash(const char* outDir) {
    std::vector<uint8_t> rgb((size_t)kWidth * kHeight * 3);
    // Dusk: deep blue above, through rose to a warm glow at the horizon.
    for (int y = 0; y < kHeight; y++) {
        double t = y / 330.0;
        if (t > 1) t = 1;
        double r = 18 + 230 * std::pow(t, 2.2), g = 24 + 120 * std::pow(t, 2.6), b = 60 + 40 * t;
        for (int x = 0; x < kWidth; x++) {
            uint8_t* p = &rgb[(y * kWidth + x) * 3];
            p[0] = (uint8_t)std::fmin(255, r);
            p[1] = (uint8_t)std::fmin(255, g);
            p[2] = (uint8_t)std::fmin(255, b);
        }
    }
    // The low sun.
    for (int y = 228; y < 372; y++)
        for (int x = 398; x < 542; x++) {
            double d = std::hypot(x - 470, y - 300);
            if (d < 34)
                Blend(&rgb, x, y, 255, 220, 150, 1.0);
            else if (d < 70)
                Blend(&rgb, x, y, 255, 190, 120, 0.35 * (70 - d) / 36);
        }
    // Silhouettes, drawn as masks and laid over the sky in three depths.
    struct Layer {
        double r, g, b;
    };
    const Layer layers[3] = {{70, 40, 60}, {40, 24, 40}, {12, 10, 16}};
    for (int depth = 0; depth < 3; depth++) {
        ArtImage mask = MakeArtImage(kWidth, kHeight, -1);
        if (depth == 0) DrawRidge(&mask, 320, 24, 0.011, 1.3, 1);
        if (depth == 1) {
            DrawRidge(&mask, 360, 18, 0.017, 4.0, 1);
            for (int k = 0; k < 9; k++)
                DrawPineSilhouette(&mask, 20 + k * 23, 352 + (k % 3) * 3, 14 + (k * 7) % 6, 1);
            DrawHelicopterSilhouette(&mask, 120, 150, 16, 1);
            DrawHelicopterSilhouette(&mask, 560, 200, 11, 1);
        }
        if (depth == 2) {
            DrawRidge(&mask, 420, 10, 0.02, 2.0, 1);
            DrawTankSilhouette(&mask, 330, 418, 34, 1);
            DrawTankSilhouette(&mask, 90, 428, 20, 1);
            for (int k = 0; k < 5; k++)
                DrawSoldierSilhouette(&mask, 250 + k * 14, 424, 11, 1);
        }
        for (int y = 0; y < kHeight; y++)
            for (int x = 0; x < kWidth; x++)
                if (GetArtPixel(mask, x, y) >= 0)
                    Blend(&rgb, x, y, layers[depth].r, layers[depth].g, layers[depth].b, 1.0);
    }
    DrawTitle(&rgb, "DejaVuSerif-Bold.ttf", 64, "WinZKKVL", 320, 110, 255, 226, 150, 0.7);
    DrawTitle(&rgb, "DejaVuSans.ttf", 18, "Modern tactical warfare", 320, 146, 240, 230, 210, 0.6);
    std::string path = DataPath(outDir, "pictures/interface/splash.jpg");
    return WriteJpegRgb(path.c_str(), rgb.data(), kWidth, kHeight, 90);
}
