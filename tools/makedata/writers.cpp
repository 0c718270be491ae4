// Adapters from the generator's images and fonts to the game's own file writers.
#include "art.h"
#include "fontwrite.h"
#include "makedata.h"

int WriteShapeFrames(const char*, const char*, const std::vector<ArtImage>&) { return 0; }
int WriteArtPicture(const char*, const char*, const ArtImage&) { return 0; }
int WriteDataFontFile(const char*, const char*, const DataFont&) { return 0; }
