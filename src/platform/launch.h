// Starting an external program by path, with no shell in between.
#pragma once

// Starts the program at path (resolved like game paths) with no arguments and does not wait.
// Returns 0 when started, -1 when the program is missing or cannot be started.
int LaunchProgram(const char* path);
