// Runs the data generator once into a temporary folder shared by the makedata tests, and
// reads the files it wrote.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The game folder holding "game data" and "scenarios", generated on first use; empty on failure.
const std::string& GeneratedGameFolder();
// Runs the generator into a new folder under the temporary folder; returns the game folder or "".
std::string RunGenerator(const char* tag);
std::vector<uint8_t> ReadWholeBinary(const std::string& path);
std::vector<uint8_t> ReadGenerated(const std::string& relativePath); // relative to the game folder
std::string GeneratedPath(const std::string& relativePath);
std::vector<std::string> ReadLines(const std::string& relativePath); // without line ends
// Profile-file lookup with the Windows profile rules (sections and keys without regard to case,
// values trimmed); "" and false when the key is missing. Used until the profile reader of the
// platform layer is part of this branch.
bool ReadIniValue(const std::string& relativePath, const char* section, const char* key, std::string* value);
