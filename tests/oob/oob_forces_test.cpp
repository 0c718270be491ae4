// What the nations can field: formations of armour, infantry, artillery and transport at the
// dates of a few wars, and pick lists that name only templates of the nation's own file.
#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "ai/picklists.h"
#include "data/oobformat.h"
#include "data/units.h"
#include "oob_fixture.h"
#include "oob_nationforces.h"
#include "platform/files.h"

namespace {

// Each kind is a bit of its own, so the kinds found can be joined with OR and tested with a mask.
enum Need { ARMOUR = 1, INFANTRY = 2, ARTILLERY = 4, TRANSPORT = 8 };

// Guns on the map and off-map support both count as artillery. Other categories give 0, which adds
// nothing to the mask.
int NeedOfCategory(int category) {
    switch (category) {
    case CAT_ARMOUR:
        return ARMOUR;
    case CAT_INFANTRY:
    case CAT_INFANTRY_SUPPORT:
        return INFANTRY;
    case CAT_GUN:
    case CAT_OFFMAP_SUPPORT:
        return ARTILLERY;
    case CAT_CARRIER:
    case CAT_SOFT_TRANSPORT:
        return TRANSPORT;
    default:
        return 0;
    }
}

// Both end years are included and months are ignored, so a template that starts late in 75 counts
// for the whole of 75.
bool TemplateOnDate(const uint8_t* f, int t, int year) {
    return f[OobTemplateNameAt(t)] != 0 && f[OOB_TPL_START_YEAR + t] <= year &&
           f[OOB_TPL_END_YEAR + t] >= year;
}

// The kinds of force a nation can buy through its templates in a year.
int FieldedAt(const uint8_t* f, int year) {
    int found = 0;
    for (int t = 1; t < OOB_TEMPLATES; ++t) {
        if (!TemplateOnDate(f, t, year)) continue;
        for (int m = 0; m < OOB_TEMPLATE_MEMBERS; ++m) {
            int v = OobWord(f, OobTemplateMemberAt(t, m));
            // Nested templates are passed over here. Their entries are still counted when the loop
            // reaches the nested template itself, provided it is on date. Infantry and a carrier
            // together give 2 | 8 = 10.
            if (IsOobMemberEntry(v)) found |= NeedOfCategory(gClassCategory[f[OOB_UNIT_CLASS + v]]);
        }
    }
    return found;
}

class OobForces : public GeneratedGameFolder {};

TEST_F(OobForces, NationsFieldEveryArmAtEveryDate) {
    const int nations[] = {1, 4, 7, 11, 12, 14, 22, 36, 44, 52, 64, 79, 93};
    const int years[] = {50, 75, 100, 120};
    for (int n : nations) {
        const uint8_t* f = LoadOobFile(n);
        ASSERT_NE(f, nullptr) << n;
        for (int y : years) {
            // Years in which the nation has no forces are skipped, as nothing is owed for them.
            if (!NationFieldsForcesIn(n, y)) continue;
            int got = FieldedAt(f, y);
            // The mujahideen had no armour before they took it from the Soviet army.
            if (n != 22 || y >= 79) {
                EXPECT_EQ(got & ARMOUR, ARMOUR) << "nation " << n << " year " << 1900 + y << " armour";
            }
            EXPECT_EQ(got & INFANTRY, INFANTRY) << "nation " << n << " year " << 1900 + y << " infantry";
            EXPECT_EQ(got & ARTILLERY, ARTILLERY) << "nation " << n << " year " << 1900 + y << " artillery";
            EXPECT_EQ(got & TRANSPORT, TRANSPORT) << "nation " << n << " year " << 1900 + y << " transport";
        }
    }
}

TEST_F(OobForces, EveryNationHasInfantryAndArtilleryThroughout) {
    for (int n = 0; n < kNations; ++n) {
        const uint8_t* f = LoadOobFile(n);
        ASSERT_NE(f, nullptr) << n;
        for (int y = 46; y <= 125; ++y) {
            if (!NationFieldsForcesIn(n, y)) continue;
            int got = FieldedAt(f, y);
            // The mask drops the armour bit, so armour is neither required nor forbidden. A result
            // of 15 passes, while 6 fails for want of transport.
            EXPECT_EQ(got & (INFANTRY | ARTILLERY | TRANSPORT), INFANTRY | ARTILLERY | TRANSPORT)
                << "nation " << n << " year " << 1900 + y;
        }
    }
}

// Values are numbered from 1, and 0 means no template is named. The range is asserted before the
// number is used to index the file. A failed assertion leaves only this helper, so the calling
// test carries on with its next year or list.
void ExpectListNamesOwnTemplates(const uint8_t* f, const PickList& list, int year, const char* what) {
    for (int n = 1; n <= kPickListValues; ++n) {
        if (!IsPickListTemplateValue(n)) continue;
        int t = list.v[n];
        if (t == 0) continue;
        ASSERT_GE(t, 1) << what << " value " << n;
        ASSERT_LE(t, 999) << what << " value " << n;
        EXPECT_TRUE(TemplateOnDate(f, t, year))
            << what << " value " << n << " template " << t << " year " << year;
    }
}

TEST_F(OobForces, PickListsNameOwnTemplatesOnTheirDates) {
    for (int n = 0; n < kNations; ++n) {
        const uint8_t* f = LoadOobFile(n);
        ASSERT_NE(f, nullptr) << n;
        // The variant file: one window of years per pick list, covering every date.
        char path[64], real[512];
        // Nation 7 reads PK007000.dat.
        std::snprintf(path, sizeof path, "game data\\picklists\\PK%3.3d000.dat", n);
        ASSERT_EQ(ResolveGamePath(path, real, sizeof real), 0);
        FILE* fp = std::fopen(real, "r");
        ASSERT_NE(fp, nullptr) << path;
        // Starting at 45 makes the first window begin in 46 or earlier.
        int m1, y1, m2, y2, number, covered = 45;
        while (std::fscanf(fp, "%d %d %d %d %d", &m1, &y1, &m2, &y2, &number) == 5) {
            // Windows may overlap but leave no gap: after one that ends in 75, the next may start
            // in 76, while 77 fails.
            EXPECT_LE(y1, covered + 1);
            PickList list;
            // The built-in values go in before the file is read into the same list.
            SetPickListBuiltIns(n, &list);
            ASSERT_EQ(ReadPickListFile(n, number, &list), kPickListValues) << n << " list " << number;
            // Only the part of a window within 46 to 125 is checked, so one for 40 to 60 is tested
            // from 46.
            for (int y = std::max(y1, 46); y <= std::min(y2, 125); ++y)
                ExpectListNamesOwnTemplates(f, list, y, "file");
            // Inside the years the nation fields forces, every list buys infantry and mortars or guns.
            bool fields = false;
            // One year with forces inside the window is enough to make the purchases below
            // compulsory.
            for (int y = std::max(y1, 46); y <= std::min(y2, 125); ++y)
                fields |= NationFieldsForcesIn(n, y);
            if (fields) {
                EXPECT_GT(list.v[2], 0) << n << " list " << number;
                // The sum lets either value satisfy the check; both need not be set.
                EXPECT_GT(list.v[38] + list.v[41], 0) << n << " list " << number;
            }
            covered = y2;
        }
        std::fclose(fp);
        EXPECT_GE(covered, 125) << n;
        // The reader finds the list of a date.
        EXPECT_GE(ReadPickVariantAt(n, 11, 6, 75), 1);
    }
}

// Each case goes through PreparePickListAt, which takes the enemy, side and date as well as the
// nation, and the resulting list is checked for the year of the case alone. Year 111 is 2011.
TEST_F(OobForces, FixedPurchasesOfNations22And40FindTemplates) {
    struct Case {
        int nation, enemy, side, month, year;
    } cases[] = {{40, 40, 1, 5, 111},
                 {40, 12, 0, 12, 111},
                 {40, 12, 0, 3, 113},
                 {22, 17, 0, 6, 114},
                 {22, 4, 1, 6, 120}};
    for (const Case& c : cases) {
        const uint8_t* f = LoadOobFile(c.nation);
        ASSERT_NE(f, nullptr);
        PickList list;
        int adLimit = 0;
        PreparePickListAt(c.nation, c.enemy, c.side, 0, 0, c.month, c.year, &list, &adLimit);
        ExpectListNamesOwnTemplates(f, list, c.year, "override");
    }
}

} // namespace
