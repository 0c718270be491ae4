// Backdrops and panel elements of the screens.
#pragma GCC optimize("O2")
#include "panels.h"
#include "makedata.h"
#include "palettedata.h"

void PaintSteel(ArtImage* image, int x, int y, int w, int h, int seed) {
    DataRandom random;
    SeedDataRandom(&random, 500 + (uint64_t)seed);
    for (int yy = y; yy < y + h; yy++) {
        // Brushed metal: each row keeps a slight tone of its own, with sparse flecks.
        int rowTone = DataRandomBelow(&random, 5) == 0 ? 3 : 2;
        for (int xx = x; xx < x + w; xx++) {
            int c = rowTone;
            int r = DataRandomBelow(&random, 64);
            if (r == 0)
                c = 4;
            else if (r == 1)
                c = 1;
            PutArtPixel(image, xx, yy, c);
        }
    }
}

void PaintRivets(ArtImage* image, int x, int y, int w, int h) {
    const int spots[4][2] = {{x + 5, y + 5}, {x + w - 6, y + 5}, {x + 5, y + h - 6}, {x + w - 6, y + h - 6}};
    for (auto& s : spots) {
        FillArtCircle(image, s[0], s[1], 2, 5);
        PutArtPixel(image, s[0] - 1, s[1] - 1, 8);
        PutArtPixel(image, s[0] + 1, s[1] + 1, 1);
    }
}

void PaintInset(ArtImage* image, int x, int y, int w, int h) {
    DrawArtBevel(image, x - 2, y - 2, w + 4, h + 4, PAL_PANEL_DEEP, 1, 1, 5, 5, 2);
    FillArtRect(image, x, y, w, h, PAL_PANEL_DEEP);
    DrawArtRect(image, x, y, w, h, PAL_PANEL_MID);
}

void PaintPlate(ArtImage* image, int x, int y, int w, int h) {
    DrawArtBevel(image, x, y, w, h, 3, 5, 5, 1, 1, 2);
    PaintRivets(image, x, y, w, h);
}

ArtImage MakeBackdrop(const PanelRect* plates, int plateCount, const PanelRect* insets, int insetCount,
                      int seed) {
    ArtImage image = MakeArtImage(640, 480, 0);
    PaintSteel(&image, 0, 0, 640, 480, seed);
    for (int d = 0; d < 3; d++) {
        DrawArtRect(&image, d, d, 640 - 2 * d, 480 - 2 * d, d == 1 ? 5 : 1);
    }
    PaintRivets(&image, 3, 3, 634, 474);
    for (int i = 0; i < plateCount; i++)
        PaintPlate(&image, plates[i].x, plates[i].y, plates[i].w, plates[i].h);
    for (int i = 0; i < insetCount; i++)
        PaintInset(&image, insets[i].x, insets[i].y, insets[i].w, insets[i].h);
    return image;
}

ArtImage MakeBattleFrame(int kind) {
    ArtImage image = MakeArtImage(640, 480, 0);
    PaintSteel(&image, 0, 0, 640, 480, 40 + kind);
    // The help line along the top, and a deep panel in the top-left corner that the map covers
    // on the battle screen: the message panel draws this frame at its own origin as a backdrop.
    PaintInset(&image, 2, 2, 636, 14);
    FillArtRect(&image, 0, 18, 534, 24, PAL_PANEL_DEEP);
    FillArtRect(&image, 0, 0, 534, 18, PAL_PANEL_DEEP);
    DrawArtRect(&image, 0, 0, 534, 42, PAL_PANEL_MID);
    // The map area: the same steel, with a dark edge where the map sits.
    DrawArtRect(&image, 0, 18, 534, 420, 1);
    // Right command panel: raised, with a groove every 30 px behind the button rows.
    int panelTone = kind == 1 ? 4 : (kind == 2 || kind == 3 ? 5 : (kind == 12 ? 3 : 3));
    DrawArtBevel(&image, 534, 18, 106, 420, panelTone, 6, 6, 1, 1, 2);
    for (int y = 24; y < 430; y += 30)
        FillArtRect(&image, 540, y, 94, 1, 2);
    PaintRivets(&image, 534, 18, 106, 420);
    // Message panel along the bottom.
    PaintInset(&image, 4, 441, 526, 36);
    DrawArtBevel(&image, 534, 438, 106, 42, 3, 5, 5, 1, 1, 2);
    if (kind == 3 || kind == 2) { // the PBEM security screens carry a warning stripe
        for (int x = 540; x < 634; x += 8)
            FillArtPolygon(&image, {x, 470, x + 4, 470, x + 8, 446, x + 4, 446}, PAL_HIGHLIGHT);
    }
    return image;
}
