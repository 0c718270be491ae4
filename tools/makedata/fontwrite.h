// Hands a rasterised font to the game's font file writer.
#pragma once
#include "fonts.h"

int WriteDataFontFile(const char* outDir, const char* relPath, const DataFont& font);
