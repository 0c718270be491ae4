// The side's first formation from the generated orders of battle: every nation buys its force
// headquarters first, at every date it fights.
#include <gtest/gtest.h>

#include <cstring>

#include "rules/purchase/firstformation.h"
#include "data/nationdates.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/random.h"
#include "data/units.h"
#include "data/purchasestate.h"
#include "data/unitcost.h"
#include "ui/resources.h"
#include "oob/oob_fixture.h"
#include "settings/preferences.h"

namespace {

// For each nation and year the test resets the game, lets side 0 buy its first formation, and
// checks the first unit found with its formation, its leader and the points spent. The base
// fixture's folder has to be set up before the surnames are loaded.
class FirstFormation : public GeneratedGameFolder {
  protected:
    void SetUp() override {
        GeneratedGameFolder::SetUp();
        ResetPurchaseState();
        SeedRandom(5);
        LoadLeaderSurnames();
    }
    void TearDown() override {
        // The surname table is global and would otherwise stay filled for later tests.
        std::memset(gLeaderSurnames, 0, sizeof gLeaderSurnames);
        GeneratedGameFolder::TearDown();
    }
};

TEST_F(FirstFormation, EveryNationBuysItsHeadquartersFirst) {
    for (int nation = 0; nation < kNations; ++nation) {
        for (int year : {50, 75, 100, 120}) {
            if (!IsNationAvailableAt(nation, 6, year)) continue; // the nation did not exist then
            // Without this the force of the previous pass would remain and FirstSideUnit could
            // return its headquarters.
            ResetGameState();
            gPref[PREF_COUNTRY_EXP] = 1;
            gScenario.month = 6;
            gScenario.year = static_cast<uint8_t>(year);
            gScenario.nation[0] = static_cast<uint8_t>(nation);
            gAllowed = 30000;
            BuyFirstFormation(0);
            const int hq = FirstSideUnit(0);
            // The slot is used as an index below, so a negative one must stop the test here.
            ASSERT_GE(hq, 0) << "nation " << nation << " in " << 1900 + year;
            const FormRec& form = gForm[gUnit[hq].formation];
            EXPECT_TRUE(form.inUse);
            EXPECT_EQ(+form.template_, 1);
            EXPECT_EQ(+form.level, 3) << "nation " << nation;
            EXPECT_EQ(+form.hqUnit, hq);
            // Leaders share the index of their unit.
            EXPECT_EQ(+gLeader[hq].rank, 8) << "nation " << nation;
            EXPECT_NE(gLeader[hq].name[0], 0) << "a surname of the nation";
            // The points charged must equal the value of the units that arrived.
            EXPECT_EQ(gSpent, ComputeForceValue(0, 0)) << "nation " << nation;
        }
    }
}

} // namespace
