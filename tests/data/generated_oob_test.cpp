// The generated order-of-battle files of the game folder, read through the game's own reader:
// the entries the rules rely on exist, and every entry of a nation sets up a unit.
#include <cstring>
#include <filesystem>
#include "data/unitinit.h"
#include "data/units.h"
#include "statefixture.h"

// Runs inside the generated game folder, because the reader finds its files relative to the
// current directory.
class GeneratedOob : public GameStateTest {
  protected:
    std::filesystem::path oldDir;
    void SetUp() override {
        GameStateTest::SetUp();
        // Stored before the check below, because TearDown also runs for a skipped test and goes
        // back to this folder.
        oldDir = std::filesystem::current_path();
        if (!std::filesystem::exists(std::filesystem::path(ZK_TEST_GAME_DIR) / "game data" / "oobs"))
            GTEST_SKIP() << "no generated order-of-battle files in this build";
        std::filesystem::current_path(ZK_TEST_GAME_DIR);
    }
    void TearDown() override {
        std::filesystem::current_path(oldDir);
        ForgetOobFile();
    }
};

TEST_F(GeneratedOob, EveryNationHasTheEntriesTheRulesName) {
    for (int nation = 0; nation <= 93; ++nation) {
        const uint8_t* f = LoadOobFile(nation);
        ASSERT_NE(f, nullptr) << LastOobLoadError();
        // The file keeps one table per field, so a value is found at the field's offset plus the
        // entry number.
        int raft = f[OOB_UNIT_CLASS + OOB_ENTRY_RAFT];
        int barge = f[OOB_UNIT_CLASS + OOB_ENTRY_BARGE];
        EXPECT_TRUE(gClassMobility[raft] >= MOVE_BARGE && gClassMobility[raft] <= MOVE_AMPHIBIOUS) << nation;
        EXPECT_GT(+f[OOB_UNIT_WATER_SPEED + OOB_ENTRY_RAFT], 0) << nation;
        EXPECT_GT(+f[OOB_UNIT_CARRY_CAPACITY + OOB_ENTRY_RAFT], 0) << nation;
        EXPECT_EQ(+gClassMobility[barge], MOVE_BARGE) << nation;
        EXPECT_EQ(+f[OOB_UNIT_CLASS + OOB_ENTRY_CREW], 54) << nation;
        int hq = OobWord(f, OobTemplateMemberAt(OOB_TEMPLATE_HQ, 0));
        // Checked with ASSERT because the number serves as an index in the next line.
        ASSERT_TRUE(IsOobMemberEntry(hq)) << nation;
        EXPECT_EQ(+f[OOB_UNIT_CLASS + hq], 55) << nation;
        // Entry 0 and template 0 are the empty ones: no weapons, and no member above 0.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(+f[OobUnitWeaponAt(0, i)], 0) << nation;
        for (int m = 0; m < OOB_TEMPLATE_MEMBERS; ++m)
            EXPECT_LE(OobWord(f, OobTemplateMemberAt(0, m)), 0) << nation;
    }
}

TEST_F(GeneratedOob, EveryEntryOfANationSetsUpAUnit) {
    const uint8_t* f = LoadOobFile(12);
    ASSERT_NE(f, nullptr) << LastOobLoadError();
    int made = 0;
    for (int entry = 1; entry < OOB_ENTRIES; ++entry) {
        // An entry whose name starts with a zero byte is unused.
        if (f[OobUnitNameAt(entry)] == 0) continue;
        // Cleared for each entry, so the units and weapons set up for earlier ones cannot fill
        // these tables during the loop.
        std::memset(gOobUnit, 0, sizeof gOobUnit);
        std::memset(gWeapon, 0, sizeof gWeapon);
        int u = MakeTestUnit(0);
        gUnit[u].oobNation = 12;
        gUnit[u].oobEntry = static_cast<uint16_t>(entry);
        for (int i = 0; i < 4; ++i)
            gUnit[u].weapon[i] = -1;
        ASSERT_GE(InitUnitFromOob(u, 1, 1), 0) << entry;
        const UnitRec& unit = gUnit[u];
        EXPECT_LE(+unit.moveClass, 8) << entry;
        // Compares all 15 bytes of the name, including those after a terminator.
        EXPECT_EQ(std::memcmp(unit.name, f + OobUnitNameAt(entry), 15), 0) << entry;
        for (int i = 0; i < 4; ++i) {
            int e = f[OobUnitWeaponAt(entry, i)];
            // A valid weapon number must have received a weapon slot; for any other the -1 set
            // above has to remain.
            if (IsOobWeaponNumber(e))
                EXPECT_TRUE(IsWeaponSlot(unit.weapon[i])) << entry << " slot " << i;
            else
                EXPECT_EQ(+unit.weapon[i], -1) << entry << " slot " << i;
        }
        // Frees the unit's slot for the next entry.
        RemoveUnit(u);
        ++made;
    }
    // Without this the test would also pass on a file in which every name is empty.
    EXPECT_GT(made, 10);
}
