// Adapters from the generator's images and fonts to the game's own file writers, so a file the
// generator writes is exactly what the game's readers take.
#include "art.h"
#include "fontwrite.h"
#include "makedata.h"
#include "palettedata.h"
#include "platform/fontfile.h"
#include "platform/ilbm.h"
#include "platform/shapefile.h"
#include <cstdio>

// Turns frames, pictures and fonts into complete files in memory, then hands the bytes to
// WriteDataFile and returns its result. Each writer passes the game's builder pointers into the
// caller's data, which must stay unchanged during the call. If the builder returns nonzero, the
// writer reports the path on stderr and returns -1 before anything is written.
int WriteShapeFrames(const char* outDir, const char* relPath, const std::vector<ArtImage>& frames) {
    std::vector<ShapeFrameImage> images(frames.size());
    for (size_t i = 0; i < frames.size(); i++) {
        const ArtImage& frame = frames[i];
        bool empty = frame.width <= 0 || frame.height <= 0;
        // An empty frame becomes 0 x 0 with null pointers but keeps its place and hot spot, so the
        // numbers of the frames after it do not shift.
        images[i] = ShapeFrameImage{empty ? 0 : frame.width,
                                    empty ? 0 : frame.height,
                                    frame.hotX,
                                    frame.hotY,
                                    empty ? nullptr : frame.pixels.data(),
                                    empty ? nullptr : frame.opaque.data(),
                                    -1};
    }
    std::vector<uint8_t> out;
    if (BuildShapeFile(images.data(), (int)images.size(), out) != 0) {
        std::fprintf(stderr, "makedata: cannot build shape file %s\n", relPath);
        return -1;
    }
    return WriteDataFile(outDir, relPath, out.data(), out.size());
}

int WriteArtPicture(const char* outDir, const char* relPath, const ArtImage& image) {
    std::vector<uint8_t> out;
    if (BuildPictureFile(image.pixels.data(), image.width, image.height, GamePalette(), PICTURE_PBM, 1,
                         out) != 0) {
        std::fprintf(stderr, "makedata: cannot build picture %s\n", relPath);
        return -1;
    }
    return WriteDataFile(outDir, relPath, out.data(), out.size());
}

int WriteDataFontFile(const char* outDir, const char* relPath, const DataFont& font) {
    FontGlyphBitmap glyphs[FONT_CHAR_COUNT];
    // The builder's table needs an entry for every character, in order from FONT_FIRST_CHAR; each
    // entry borrows its pixels from the font.
    for (int i = 0; i < FONT_CHAR_COUNT; i++)
        glyphs[i] = FontGlyphBitmap{font.widths[i], font.glyphs[i].data()};
    std::vector<uint8_t> out;
    if (BuildFontFile(FONT_FIRST_CHAR, FONT_CHAR_COUNT, font.height, font.baseline, GLYPH_SHADOW, glyphs,
                      out) != 0) {
        std::fprintf(stderr, "makedata: cannot build font %s\n", relPath);
        return -1;
    }
    return WriteDataFile(outDir, relPath, out.data(), out.size());
}
