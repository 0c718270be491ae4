// Drawing surface of the generator: palette-indexed images with per-pixel transparency,
// the primitives the interface art is drawn with, text in the generated fonts, and the
// adapters that hand finished images to the game's own shape and picture writers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ArtImage {
    int width = 0, height = 0;
    int hotX = 0, hotY = 0;      // drawing origin inside the frame
    std::vector<uint8_t> pixels; // palette indexes, row-major
    std::vector<uint8_t> opaque; // 1 = drawn, 0 = transparent
};

ArtImage MakeArtImage(int width, int height, int fill);      // fill -1 = all transparent
void PutArtPixel(ArtImage* image, int x, int y, int colour); // clipped; colour -1 clears
int GetArtPixel(const ArtImage& image, int x, int y);        // -1 transparent or outside
void FillArtRect(ArtImage* image, int x, int y, int w, int h, int colour);
void DrawArtRect(ArtImage* image, int x, int y, int w, int h, int colour); // outline
void DrawArtLine(ArtImage* image, int x1, int y1, int x2, int y2, int colour);
void DrawArtThickLine(ArtImage* image, int x1, int y1, int x2, int y2, int thickness, int colour);
void FillArtCircle(ArtImage* image, int cx, int cy, int radius, int colour);
void DrawArtCircle(ArtImage* image, int cx, int cy, int radius, int colour);
void FillArtEllipse(ArtImage* image, int cx, int cy, int rx, int ry, int colour);
// Polygon given as x0, y0, x1, y1, ... (even-odd fill).
void FillArtPolygon(ArtImage* image, const std::vector<int>& points, int colour);
// Raised (pressed = 0) or sunken bevel box: face, then top/left light and bottom/right dark.
void DrawArtBevel(ArtImage* image, int x, int y, int w, int h, int face, int top, int left, int bottom,
                  int right, int depth);
// Vertical gradient through a run of palette indexes (first..last, light or dark first).
void FillArtGradient(ArtImage* image, int x, int y, int w, int h, int firstColour, int lastColour);
void BlitArt(ArtImage* target, const ArtImage& source, int x, int y);
void BlitArtOpaqueAs(ArtImage* target, const ArtImage& source, int x, int y, int colour); // silhouette
ArtImage CropArt(const ArtImage& source, int x, int y, int w, int h);
void ReplaceArtColour(ArtImage* image, int from, int to);

// Text in one of the generated fonts (ids in fonts.h). The shadow colour, when 0 or more,
// is drawn one pixel right and below the ink where the font carries its shadow pixels.
int ArtTextWidth(int fontId, const char* text);
int ArtFontHeight(int fontId);
void DrawArtText(ArtImage* image, int fontId, int x, int y, const char* text, int colour, int shadowColour);
void DrawArtTextCentred(ArtImage* image, int fontId, int x, int y, int w, int h, const char* text, int colour,
                        int shadowColour);

// Writers: shape files (one image per frame) and pictures against the game palette.
int WriteShapeFrames(const char* outDir, const char* relPath, const std::vector<ArtImage>& frames);
int WriteArtPicture(const char* outDir, const char* relPath, const ArtImage& image);
