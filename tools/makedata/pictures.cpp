// Decoration pictures pm00001.lbm and pm11211..pm11485.lbm (160 x 80): small scenes of
// vehicles, soldiers and aircraft in landscapes of every climate, against the game palette.
#include "makedata.h"
#include "ui/listpictures.h"
#include "palettedata.h"
#include "scenery.h"
#include <cstdio>

namespace {

struct Climate {
    int skyTop, skyBottom; // a run of the blue ramp, light to dark read bottom to top
    int far, near, ground; // ridge and ground colours
};

const Climate kClimates[5] = {
    {45, 41, 26, 19, 31}, // temperate summer
    {44, 40, 92, 91, 90}, // desert
    {43, 41, 37, 36, 39}, // winter
    {46, 42, 23, 22, 98}, // jungle
    {47, 44, 70, 69, 65}, // dry steppe at dusk
};

ArtImage MakeScene(int number) {
    DataRandom random;
    SeedDataRandom(&random, 9000 + (uint64_t)number);
    const Climate& climate = kClimates[DataRandomBelow(&random, 5)];
    ArtImage image = MakeArtImage(160, 80, 0);
    FillArtGradient(&image, 0, 0, 160, 48, climate.skyTop, climate.skyBottom);
    if (DataRandomBelow(&random, 3) == 0)
        FillArtCircle(&image, 20 + DataRandomBelow(&random, 120), 12, 5, PAL_GOLDS);
    DrawRidge(&image, 44, 6, 0.04 + DataRandomUnit(&random) * 0.03, DataRandomUnit(&random) * 6, climate.far);
    DrawRidge(&image, 56, 4, 0.06, DataRandomUnit(&random) * 6, climate.near);
    FillArtRect(&image, 0, 64, 160, 16, climate.ground);
    for (int i = 0; i < 60; i++)
        PutArtPixel(&image, DataRandomBelow(&random, 160), 58 + DataRandomBelow(&random, 22), climate.near);
    int dark = PAL_GREYS; // silhouettes in dark concrete grey read on every climate
    int subject = DataRandomBelow(&random, 8);
    int x = 20 + DataRandomBelow(&random, 60);
    switch (subject) {
    case 0:
        DrawTankSilhouette(&image, x, 68, 12, dark);
        break;
    case 1:
        for (int k = 0; k < 4; k++)
            DrawSoldierSilhouette(&image, x + k * 14 + DataRandomBelow(&random, 5), 70, 9, dark);
        break;
    case 2:
        DrawHelicopterSilhouette(&image, x, 22 + DataRandomBelow(&random, 10), 11, dark);
        break;
    case 3:
        DrawJetSilhouette(&image, x, 18 + DataRandomBelow(&random, 10), 10, dark);
        DrawJetSilhouette(&image, x + 40, 30, 7, dark);
        break;
    case 4:
        DrawGunSilhouette(&image, x, 70, 11, dark);
        break;
    case 5:
        DrawTruckSilhouette(&image, x - 10, 70, 9, dark);
        DrawTruckSilhouette(&image, x + 28, 70, 9, dark);
        break;
    case 6:
        for (int k = 0; k < 5; k++)
            DrawHouseSilhouette(&image, 10 + k * 28 + DataRandomBelow(&random, 8), 66,
                                9 + DataRandomBelow(&random, 5), dark);
        DrawTankSilhouette(&image, x + 30, 74, 7, 0);
        break;
    default:
        for (int k = 0; k < 6; k++) {
            int tx = 8 + k * 27 + DataRandomBelow(&random, 8);
            if (climate.ground == 90)
                DrawPalmSilhouette(&image, tx, 68, 8, dark);
            else
                DrawPineSilhouette(&image, tx, 68, 9 + DataRandomBelow(&random, 4), PAL_GREENS + 7);
        }
        DrawSoldierSilhouette(&image, x + 20, 74, 8, dark);
        break;
    }
    return image;
}

} // namespace

int GeneratePictures(const char* outDir) {
    int result = 0;
    char rel[48];
    std::snprintf(rel, sizeof rel, "pictures/pm%5.5d.lbm", 1);
    result |= WriteArtPicture(outDir, rel, MakeScene(1));
    for (int number = LIST_PICTURE_FIRST; number <= LIST_PICTURE_LAST; number++) {
        std::snprintf(rel, sizeof rel, "pictures/pm%5.5d.lbm", number);
        result |= WriteArtPicture(outDir, rel, MakeScene(number));
    }
    return result ? -1 : 0;
}
