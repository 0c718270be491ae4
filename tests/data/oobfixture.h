// Order-of-battle files written by the tests with the shared layout header, in a temporary
// game folder that becomes the working folder while a test runs.
#pragma once
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>
#include "data/oob.h"
#include "data/oobformat.h"
#include "statefixture.h"

// Builds order-of-battle files in memory and puts them on disk where the loader looks for them. A
// test fills an OobImage, which starts as all zero bytes of the full file size, then calls Write
// and loads by nation number. OobTest makes its own temporary folder the working folder, because
// the loader opens its files by a relative path.
struct OobImage {
    std::vector<uint8_t> bytes = std::vector<uint8_t>(OOB_FILE_SIZE, 0);
    uint8_t* f() { return bytes.data(); }

    void Weapon(int w, const char* name, int weaponClass, int warhead, int maxRange) {
        PutOobName(f(), OobWeaponNameAt(w), name);
        PutOobByte(f(), OOB_WPN_CLASS + w, static_cast<uint8_t>(weaponClass));
        PutOobByte(f(), OOB_WPN_WARHEAD + w, static_cast<uint8_t>(warhead));
        PutOobByte(f(), OOB_WPN_MAX_RANGE + w, static_cast<uint8_t>(maxRange));
    }
    void Unit(int u, const char* name, int unitClass, int nation) {
        PutOobName(f(), OobUnitNameAt(u), name);
        PutOobByte(f(), OOB_UNIT_CLASS + u, static_cast<uint8_t>(unitClass));
        PutOobByte(f(), OOB_UNIT_NATION + u, static_cast<uint8_t>(nation));
        // Size, men, speed, cost and icon are the same for all units made here; tests compare
        // against the cost of 120 and the icon of 301.
        PutOobByte(f(), OOB_UNIT_SIZE + u, 3);
        PutOobByte(f(), OOB_UNIT_MEN + u, 4);
        PutOobByte(f(), OOB_UNIT_SPEED + u, 6);
        PutOobWord(f(), OobUnitWordAt(OOB_UNIT_COST, u), 120);
        PutOobWord(f(), OobUnitWordAt(OOB_UNIT_ICON, u), 301);
    }
    void UnitWeapon(int u, int slot, int weapon, int he, int ap) {
        PutOobByte(f(), OobUnitWeaponAt(u, slot), static_cast<uint8_t>(weapon));
        PutOobByte(f(), OobUnitRoundsAt(u, slot, 0), static_cast<uint8_t>(he));
        PutOobByte(f(), OobUnitRoundsAt(u, slot, 1), static_cast<uint8_t>(ap));
    }
    // Sets one byte of a column. Values wrap at 256, so 300 would be stored as 44; word columns
    // need PutOobWord.
    void Set(int32_t column, int u, int value) { PutOobByte(f(), column + u, static_cast<uint8_t>(value)); }
};

class OobTest : public GameStateTest {
  protected:
    std::filesystem::path oldDir;
    std::filesystem::path dir;

    void SetUp() override {
        GameStateTest::SetUp();
        oldDir = std::filesystem::current_path();
        static int serial = 0;
        // The clock value separates test runs and the counter separates tests within one run, so
        // two tests do not share a folder.
        long long stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        dir = std::filesystem::temp_directory_path() /
              ("zk_state_oob_" + std::to_string(stamp) + "_" + std::to_string(++serial));
        std::filesystem::create_directories(dir / "game data" / "oobs");
        std::filesystem::current_path(dir);
    }
    void TearDown() override {
        // Leave the folder before deleting it, since some systems refuse to remove the current
        // folder. The error code form keeps a failed removal from throwing.
        std::filesystem::current_path(oldDir);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        // The file buffer is global; dropping it keeps the next test from starting with this
        // test's file.
        ForgetOobFile();
    }
    // Writes the image as the nation's file, replacing an earlier one. A smaller size cuts the end
    // off and a larger one pads with zeros; the resize works on a copy, so the same image can be
    // written again in full. The assertion returns from this helper, not from the calling test.
    void Write(int nation, const OobImage& image, long size = OOB_FILE_SIZE) {
        char name[32];
        std::snprintf(name, sizeof name, "obat%.3d.obf", nation);
        std::FILE* out = std::fopen((dir / "game data" / "oobs" / name).c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::vector<uint8_t> bytes = image.bytes;
        bytes.resize(static_cast<size_t>(size), 0);
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
    // A unit in use of the nation's entry, its formation HQ unless formPos says otherwise.
    int MakeOobUnit(int side, int nation, int entry, int formPos = 0) {
        int u = MakeTestUnit(side);
        gUnit[u].oobNation = static_cast<uint8_t>(nation);
        gUnit[u].oobEntry = static_cast<uint16_t>(entry);
        gUnit[u].formPos = static_cast<uint8_t>(formPos);
        // -1 marks an empty weapon slot; LoadOobUnit fills the slots from the file.
        for (int i = 0; i < 4; ++i)
            gUnit[u].weapon[i] = -1;
        return u;
    }
};
