// Fuzz target for the computer's pick lists: the input is a nation byte, an enemy byte and three
// files separated by 0xFF bytes: the variant index file "PK2nnn00.dat", the variant file it
// names and the pick list the variant names. The whole preparation of a purchase reads them; every
// template and draw bound taken from the list must then be in range.
// Seeds (ZK_FUZZ_SEED_DIR): the three files of a few nations of the generated data.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ai/picklists.h"
#include "data/gamestate.h"
#include "fuzz/fuzzsupport.h"

namespace {

std::string PickPath(const char* format, int a, int b) {
    char name[64];
    std::snprintf(name, sizeof name, format, a, b);
    return std::string("game data/picklists/") + name;
}
std::string IndexPath(int nation) {
    return PickPath("pk2%3.3d%2.2d.dat", nation, 0);
}
std::string VariantPath(int nation, int index) {
    return PickPath("pk%3.3d%3.3d.dat", nation, index);
}
std::string ListPath(int nation, int number) {
    return PickPath("p%3.3d%4.4d.dat", nation, number);
}

// Writes the three files as the game would find them; the later names follow from the earlier files.
void PutFiles(int nation, int enemy, const std::vector<uint8_t> parts[3]) {
    fuzz::PutFile(IndexPath(nation), parts[0].data(), parts[0].size());
    fuzz::PutFile(VariantPath(nation, ReadPickIndex(nation, enemy)), parts[1].data(), parts[1].size());
    const int number = static_cast<uint16_t>(ReadPickVariantAt(nation, enemy, 6, 85));
    fuzz::PutFile(ListPath(nation, number), parts[2].data(), parts[2].size());
}

void WriteSeeds() {
    const std::filesystem::path data = fuzz::GameData();
    if (std::getenv("ZK_FUZZ_SEED_DIR") == nullptr || data.empty()) return;
    const int pairs[][2] = {{1, 2}, {2, 1}, {12, 5}, {93, 17}, {40, 40}, {22, 3}};
    for (const auto& p : pairs) {
        const int nation = p[0], enemy = p[1];
        std::vector<uint8_t> seed = {static_cast<uint8_t>(nation - 1), static_cast<uint8_t>(enemy - 1)};
        std::vector<uint8_t> index = fuzz::GetFile((data / IndexPath(nation).substr(10)).string());
        fuzz::PutFile(IndexPath(nation), index.data(), index.size());
        const int variant = ReadPickIndex(nation, enemy);
        std::vector<uint8_t> list = fuzz::GetFile((data / VariantPath(nation, variant).substr(10)).string());
        fuzz::PutFile(VariantPath(nation, variant), list.data(), list.size());
        const int number = static_cast<uint16_t>(ReadPickVariantAt(nation, enemy, 6, 85));
        std::vector<uint8_t> picks = fuzz::GetFile((data / ListPath(nation, number).substr(10)).string());
        for (const std::vector<uint8_t>* part : {&index, &list, &picks}) {
            seed.insert(seed.end(), part->begin(), part->end());
            if (part != &picks) seed.push_back(0xFF);
        }
        fuzz::PutSeed("picks-" + std::to_string(nation) + "-" + std::to_string(enemy), seed);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterFolder(false);
    WriteSeeds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int nation = 1 + data[0] % 99, enemy = 1 + data[1] % 99;
    std::vector<uint8_t> parts[3];
    int part = 0;
    for (size_t i = 2; i < size; ++i) {
        if (data[i] == 0xFF && part < 2) {
            ++part;
            continue;
        }
        parts[part].push_back(data[i]);
    }
    std::error_code ignored;
    std::filesystem::remove_all("game data/picklists", ignored);
    PutFiles(nation, enemy, parts);
    PickList list{};
    int airDefenceLimit = 0;
    for (int side = 0; side < 2; ++side) {
        PreparePickListAt(nation, enemy, side, side, 70, 6, 85, &list, &airDefenceLimit);
        for (int n = 1; n <= kPickListValues; ++n) {
            const int t = PickTemplate(list.v[n]);
            const int bound = PickDrawBound(list.v[n]);
            if (t < 0 || t > 999 || bound < 1 || bound > 32767) std::abort();
        }
    }
    return 0;
}
