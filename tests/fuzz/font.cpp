// Fuzz target for the fonts: any bytes as every font file the game loads. A set that the loader
// takes (the font check and the colour value at offset 12) is then used as the game uses it:
// text printed, centred and measured in every font, every character included.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzzsupport.h"
#include "data/arena.h"
#include "ui/resources.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

const char* const kFontFiles[] = {"font1.dat",   "font2.dat",   "zkfont1.dat", "zkfont4.dat",
                                  "zkfont6.dat", "zkfont7.dat", "zkfont8.dat", "zkfont9.dat"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Begin(false, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const char* name : kFontFiles)
        fuzz::PutFile(std::string("game data/fonts/") + name, data, size);
    uint8_t* const fonts[] = {gFontFile1, gFontFile2, gTextFont, gZkFont6,
                              gZkFont1,   gZkFont7,   gZkFont8,  gZkFont9};
    for (uint8_t* font : fonts)
        if (font != nullptr) FreeToArena(font);
    gFontFile1 = gFontFile2 = gTextFont = gDefaultFont = nullptr;
    gZkFont6 = gZkFont1 = gZkFont7 = gZkFont8 = gZkFont9 = nullptr;
    SelectFont(nullptr);
    if (LoadGameFonts() != 0) return 0;
    char every[256];
    for (int c = 1; c < 256; ++c)
        every[c - 1] = static_cast<char>(c);
    every[255] = 0;
    gCurrentPane = PANE_SCREEN;
    for (const uint8_t* font :
         {gFontFile1, gFontFile2, gTextFont, gZkFont6, gZkFont1, gZkFont7, gZkFont8, gZkFont9}) {
        SelectFont(font);
        TextWidth(every);
        PrintTextAt(-20, 470, "%s", every);
        PrintTextAt(3, 5, "%s", every);
        PrintTextCentred(100, 100, 300, 120, "%s", every);
        gFixedPitch = 1;
        PrintTextAt(600, -3, "%s", every);
        gFixedPitch = 0;
    }
    SelectFont(nullptr);
    return 0;
}
