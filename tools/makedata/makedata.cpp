// Generator of the whole "game data" folder: makedata OUTPUT-FOLDER
#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: makedata OUTPUT-FOLDER\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    return ec ? 1 : 0;
}
