// Software 8-bit graphics: off-screen windows, panes, primitives, glyphs, shapes and ILBM pictures.
// Pure software with no display dependency, so it draws the same in a window and in a test.
#pragma once
#include <cstddef>
#include <cstdint>

// A window is a 32-bit handle (an index into the window table); 0 is "no window".
using GfxWindow = int32_t;

#pragma pack(push, 1)
// A pane: a rectangle of a window in window coordinates, both corners inclusive.
// The game reads x1 and y1 of its panes and builds records of its own wherever a pane is expected.
struct PaneRec {
    int32_t window;
    int32_t x1, y1, x2, y2;
};
#pragma pack(pop)
static_assert(sizeof(PaneRec) == 20);

// Windows.
GfxWindow CreateGfxWindow(int width, int height); // new window (pixels start at 0); 0 on failure
void DestroyGfxWindow(GfxWindow window);          // null allowed
void AssignWindowBuffer(GfxWindow window);      // give the window its own buffer (kept for the call sequence)
void LockGfxWindow(GfxWindow window, int flag); // around copies and pixel writes (no effect here)
void UnlockGfxWindow(GfxWindow window, int flag);
int GfxWindowWidth(GfxWindow window);
int GfxWindowHeight(GfxWindow window);
uint8_t* GfxWindowPixels(GfxWindow window); // row-major width x height bytes, null for a bad handle

// Panes. CreatePane takes right and bottom exclusive and stores them inclusive.
PaneRec* CreatePane(GfxWindow window, int x1, int y1, int x2, int y2);
void DestroyPane(PaneRec* pane); // null allowed

// Drawing; coordinates are relative to the pane's x1, y1 and everything clips to the pane
// (and to its window). A pane whose window is gone draws nothing.
void CopyPane(const PaneRec* source, int sx, int sy, const PaneRec* target, int tx, int ty);
void FillPane(const PaneRec* pane, int colour);
void DrawLine(const PaneRec* pane, int x1, int y1, int x2, int y2, int colour);    // both ends included
void DrawEllipse(const PaneRec* pane, int cx, int cy, int rx, int ry, int colour); // outline
int ReadPixel(const PaneRec* pane, int x, int y);                                  // -1 outside the pane
void WritePixel(const PaneRec* pane, int x, int y, int colour);

// Fonts: a whole font file in memory (layout in docs/formats.md). Check a file once with
// CheckFontFile before handing it to the drawing calls; those trust a checked font.
int CheckFontFile(const uint8_t* data, size_t size); // 0 = good, -1 = malformed
int FontHeight(const uint8_t* font);                 // the 16-bit value at offset 8
void DrawGlyph(const PaneRec* pane, int x, int y, const uint8_t* font, int character,
               const uint8_t* colourTable);
int GlyphWidth(const uint8_t* font, int character);

// Shapes: a whole shape file in memory (layout in docs/formats.md); checked once with CheckShapeFile.
int CheckShapeFile(const uint8_t* data, size_t size); // 0 = good, -1 = malformed
int ShapeFrameCount(const uint8_t* shape);
void DrawShape(const PaneRec* pane, const uint8_t* shape, int frame, int x, int y);
uint32_t ShapeFrameSize(const uint8_t* shape, int frame); // width << 16 | height; 0 for a bad frame
int ShapeFrameHotX(const uint8_t* shape, int frame);      // drawing origin inside the frame
int ShapeFrameHotY(const uint8_t* shape, int frame);
// Scaled and rotated frame: angle in tenths of a degree, scales in 16.16 fixed point (a negative
// x scale mirrors), translated = 1 maps every pixel through the selected translation table.
// workArea is the caller's scratch buffer (unused here; any pointer or null).
void DrawShapeTransformed(const PaneRec* pane, const uint8_t* shape, int frame, int x, int y, void* workArea,
                          int angle, int32_t xScale, int32_t yScale, int translated);
// The frame unpacked for random access, width x height values row by row: pixel | 0x100 where
// opaque, 0 where transparent. The value count, or -1 for a bad frame or more than capacity.
int UnpackShapeFrame(const uint8_t* shape, int frame, uint16_t* out, int capacity);
// DrawShapeTransformed reading the frame from its unpacked values (UnpackShapeFrame of the same
// shape and frame), for a frame drawn many times: the same pixels, without decoding its runs.
void DrawShapeTransformedUnpacked(const PaneRec* pane, const uint8_t* shape, int frame,
                                  const uint16_t* unpacked, int x, int y, int angle, int32_t xScale,
                                  int32_t yScale, int translated);
void SelectTranslationTable(const uint8_t* table); // 256 bytes, kept by pointer
const uint8_t* SelectedTranslationTable();         // null when none was selected
void DrawShapeTranslated(const PaneRec* pane, const uint8_t* shape, int frame, int x, int y);

// Many frames into one pane (the map's tiles). The pane is resolved once into a target; a frame
// drawn again and again is compiled once into spans for the target's window, and a frame wholly
// inside the target's clip is then drawn span by span with no decoding or clipping at all.
// A pane resolved against its window: the visible rectangle in window coordinates (inclusive,
// already inside both the pane and the window) and the pane's origin.
struct GfxTarget {
    uint8_t* pixels;
    int64_t stride;
    int64_t originX, originY; // window coordinates of the pane's (0, 0)
    int clipX1, clipY1, clipX2, clipY2;
};
// One opaque run of a compiled frame: where it goes, as a pixel offset from the frame's top-left
// in a window of the compiled stride, where its pixels lie in the shape file, and how many.
struct ShapeSpan {
    int32_t offset;
    uint32_t source;
    uint16_t count;
};
// 0 = something visible; -1 = null pane, bad window or an empty intersection.
int ResolvePaneTarget(const PaneRec* pane, GfxTarget* target);
// The frame drawn at (x, y) of the target, clipped like DrawShape; table null draws plain.
void DrawShapeOnTarget(const GfxTarget& target, const uint8_t* shape, int frame, int x, int y,
                       const uint8_t* table);
// Compiles a frame of a checked shape for windows of the stride: its spans (at most capacity,
// counting a last span of count 0 that ends them); the span count without that last one, or -1
// for a bad frame or too little room.
int CompileShapeFrame(const uint8_t* shape, int frame, int64_t stride, ShapeSpan* spans, int capacity);
// True when the frame's whole rectangle at (x, y) lies inside the target's clip.
inline bool IsFrameInsideTarget(const GfxTarget& t, int width, int height, int x, int y) {
    const int64_t left = t.originX + x, top = t.originY + y;
    return left >= t.clipX1 && left + width - 1 <= t.clipX2 && top >= t.clipY1 &&
           top + height - 1 <= t.clipY2;
}
// Draws compiled spans at (x, y) of a target of the compiled stride; the caller has checked that
// the frame lies wholly inside the clip (IsFrameInsideTarget). Table null draws plain. The spans
// are as CompileShapeFrame leaves them, spans[count] the span of count 0 that ends them.
void DrawShapeSpans(const GfxTarget& target, const uint8_t* shape, const ShapeSpan* spans, int count, int x,
                    int y, const uint8_t* table);

// ILBM pictures (IFF ILBM planar and PBM chunky, uncompressed or ByteRun1); checked once.
int CheckPictureFile(const uint8_t* data, size_t size); // 0 = good, -1 = malformed
int PictureWidth(const uint8_t* picture);
int PictureHeight(const uint8_t* picture);
void DrawPicture(const PaneRec* pane, const uint8_t* picture);    // at the pane's origin
int ReadPicturePalette(const uint8_t* picture, uint8_t rgb[768]); // 0 = copied, -1 = no palette

// What the drawing calls painted, for the tests that check where things land on a screen: the
// window and the box painted (window coordinates, inclusive, already clipped). A frame drawn plain
// also names its shape file, frame and top-left, so that its opaque pixels can be told from its
// box; sparse marks a box that is painted only in part with no pixels given (a slanting line, an
// ellipse, a turned or scaled frame, compiled spans). Lines also cover single pixels. Null in the game.
enum { GFX_COVER_FILL, GFX_COVER_COPY, GFX_COVER_SHAPE, GFX_COVER_PICTURE, GFX_COVER_LINE };
struct GfxCover {
    int kind;
    GfxWindow window;
    int x1, y1, x2, y2;
    const uint8_t* shape; // a plain frame: its file (else null), frame and top-left
    int frame, left, top;
    bool sparse;
};
using GfxCoverHook = void (*)(const GfxCover& cover);
extern GfxCoverHook gGfxCoverHook;

// Display mode and the palette that presenting uses.
void SetDisplayMode(int width, int height, int bitsPerPixel, int windowed, int flag);
void SetPaletteEntry(int index, const uint8_t rgb[3]);
void GetPaletteEntry(int index, uint8_t rgb[3]);
const uint8_t* CurrentPalette(); // 768 bytes R, G, B
int DisplayWidth();
int DisplayHeight();
int DisplayWindowed();
