// The unit pictures of a freshly generated folder (the build's folder may hold files of an older
// generator): every one the orders of battle name is there, and no picture is left that nothing
// names.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "data/oobformat.h"
#include "generated_folder.h"
#include "ui/listpictures.h"

namespace {

constexpr int kNationFiles = 94;

// The picture numbers named by the used entries of every order-of-battle file.
std::set<int> PicturesNamedByOrdersOfBattle(const std::string& root) {
    std::set<int> named;
    for (int nation = 0; nation < kNationFiles; ++nation) {
        char rel[64];
        std::snprintf(rel, sizeof rel, "/game data/oobs/obat%3.3d.obf", nation);
        std::vector<uint8_t> f = ReadWholeBinary(root + rel);
        EXPECT_EQ((int)f.size(), OOB_FILE_SIZE) << rel;
        if ((int)f.size() != OOB_FILE_SIZE) continue;
        for (int u = 1; u < OOB_ENTRIES; ++u) {
            if (f[OOB_UNIT_NAME + OOB_NAME_LEN * u] == 0) continue;
            int at = OOB_UNIT_PICTURE + 2 * u;
            named.insert((int16_t)(f[at] | f[at + 1] << 8));
        }
    }
    return named;
}

TEST(GeneratedUnitPictures, EveryPictureIsNamedAndEveryNamedPictureIsThere) {
    std::string root = RunGenerator("pictures");
    ASSERT_FALSE(root.empty());
    std::set<int> named = PicturesNamedByOrdersOfBattle(root);
    ASSERT_FALSE(named.empty());
    for (int number : named) {
        char rel[64];
        std::snprintf(rel, sizeof rel, "/game data/pictures/pm%5.5d.lbm", number);
        EXPECT_TRUE(std::filesystem::exists(root + rel)) << rel;
    }
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root + "/game data/pictures")) {
        std::string name = entry.path().filename().string();
        int number = 0;
        char tail[8] = "";
        if (std::sscanf(name.c_str(), "pm%5d.%3s", &number, tail) != 2 || std::strcmp(tail, "lbm") != 0)
            continue;
        ++files;
        bool decoration = number == 1 || (number >= LIST_PICTURE_FIRST && number <= LIST_PICTURE_LAST);
        EXPECT_TRUE(decoration || named.count(number)) << name << " is named by no unit type";
    }
    EXPECT_GT(files, (int)named.size() / 2);
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

} // namespace
