// Stand-in for the program reset's recorder switch until the shell's resources are merged.
#include "media/recorderallowed_standin.h"

uint8_t gRecorderAllowed = 1;
