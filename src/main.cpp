// The program's entry: hands over to the start-up sequence.
#include "shell/winmain.h"

int main() { return WinMain(1, 0, "", 1); }
