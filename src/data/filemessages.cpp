// The container's own failure messages: shown in the message panel, then a key is awaited.
#include "data/gamefiles.h"

void ShowGameFileMessage(const char*) {}
