// The generated order-of-battle files: every nation's file loads, holds the entries the rules
// hard-code, and every unit entry makes a unit whose icons and picture exist.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "data/iconpairs.h"
#include "data/oobformat.h"
#include "data/unitinit.h"
#include "data/units.h"
#include "oob_fixture.h"
#include "oob_nationforces.h"
#include "platform/files.h"
#include "platform/shapefile.h"

namespace {

// An entry counts as used when the first byte of its name is not zero. The loops below skip
// entries that fail this, so a nameless entry is left out of their checks, whatever its other
// bytes hold.
bool EntryUsed(const uint8_t* f, int e) {
    return f[OobUnitNameAt(e)] != 0;
}
// The same rule for templates: an empty name marks a free slot.
bool TemplateUsed(const uint8_t* f, int t) {
    return f[OobTemplateNameAt(t)] != 0;
}

// Frame counts of the unit graphics files, read once.
int FrameCount(int file) {
    // The map lives for the whole test run. Failed lookups are stored too, so a missing file is
    // looked for once, not again for each icon that names it.
    static std::map<int, int> counts;
    auto it = counts.find(file);
    if (it != counts.end()) return it->second;
    char path[64];
    std::snprintf(path, sizeof path, "game data\\graphics\\icon%4.4d.shp", file);
    char real[512];
    // Stays -1 when the file is missing, cut short or lacks the ZKSH mark. No frame number is
    // below -1, so each graphic in such a file then counts as missing.
    int count = -1;
    if (ResolveGamePath(path, real, sizeof real) == 0) {
        if (FILE* fp = std::fopen(real, "rb")) {
            ShapeFileHeader h{};
            if (std::fread(&h, sizeof h, 1, fp) == 1 && std::memcmp(h.magic, "ZKSH", 4) == 0)
                count = (int)h.frameCount;
            std::fclose(fp);
        }
    }
    counts[file] = count;
    return count;
}

// A unit graphic code names a frame that exists: file (code + 1) / 100, frame (code + 1) % 100.
bool GraphicExists(int code) {
    // Without this check a code of -1 would become file 0, frame 0 and could pass as a real
    // graphic.
    if (code < 0) return false;
    // Code 1234 gives 1235, so file 12 and frame 35, looked up in icon0012.shp. Code 99 gives 100,
    // so file 1 and frame 0. Frames count from zero, so the frame must be below the count.
    int file = (code + 1) / 100, frame = (code + 1) % 100;
    return frame < FrameCount(file);
}

// The hull graphic must exist. A turret of -1 means the icon has none and is accepted; another
// turret code must name a real frame.
bool IconResolves(int icon) {
    IconPair p = GetIconPair(icon);
    if (!GraphicExists(p.hull)) return false;
    return p.turret == -1 || GraphicExists(p.turret);
}

// The number is padded to five digits, so picture 42 is looked for as pm00042.lbm.
bool PictureExists(int number) {
    char path[64];
    std::snprintf(path, sizeof path, "game data\\pictures\\pm%5.5d.lbm", number);
    return GameFileExists(path) != 0;
}

class OobFiles : public GeneratedGameFolder {};

TEST_F(OobFiles, EveryNationHoldsTheFixedEntries) {
    for (int n = 0; n < kNations; ++n) {
        SCOPED_TRACE(n);
        const uint8_t* f = LoadOobFile(n);
        ASSERT_NE(f, nullptr);
        // Loading also records which nation's file is current, and the number must follow each
        // load.
        EXPECT_EQ(gOobFileNum, n);
        // Placeholders.
        EXPECT_EQ(f[OOB_WPN_WARHEAD + 0], 0);
        // Number 0 stands for "none" in weapon slots and template members, so weapon 0, entry 0
        // and template 0 have to stay empty. The other loops start at 1 for the same reason.
        EXPECT_FALSE(EntryUsed(f, 0));
        for (int m = 0; m < OOB_TEMPLATE_MEMBERS; ++m)
            EXPECT_EQ(OobWord(f, OobTemplateMemberAt(0, m)), 0);
        // Raft: a boat with a water speed that takes a squad.
        EXPECT_EQ(f[OOB_UNIT_CLASS + (int)OOB_ENTRY_RAFT], 42);
        EXPECT_GT(f[OOB_UNIT_WATER_SPEED + (int)OOB_ENTRY_RAFT], 0);
        // The capacity byte holds two figures, split by 100. A value of 210 would read as 2 in the
        // hundreds and 10 in the remainder; the raft is tested on the remainder and the barge on
        // the hundreds.
        EXPECT_GE(f[OOB_UNIT_CARRY_CAPACITY + (int)OOB_ENTRY_RAFT] % 100, 10);
        // Barge: class 41 with a water speed, carrying vehicles.
        EXPECT_EQ(f[OOB_UNIT_CLASS + (int)OOB_ENTRY_BARGE], 41);
        EXPECT_GT(f[OOB_UNIT_WATER_SPEED + (int)OOB_ENTRY_BARGE], 0);
        EXPECT_EQ(f[OOB_UNIT_CARRY_CAPACITY + (int)OOB_ENTRY_BARGE] / 100, 2);
        EXPECT_EQ(f[OOB_UNIT_CLASS + (int)OOB_ENTRY_CREW], 54);
        // Template 1: the force HQ, cheap, at every date.
        int hq = OobWord(f, OobTemplateMemberAt(OOB_TEMPLATE_HQ, 0));
        // The class and cost checks below index the file by this number, so the test stops here if
        // it is not an entry.
        ASSERT_TRUE(IsOobMemberEntry(hq));
        EXPECT_EQ(f[OOB_UNIT_CLASS + hq], 55);
        EXPECT_LE(OobWord(f, OobUnitWordAt(OOB_UNIT_COST, hq)), 50);
        // ... in every year of the nation's date window.
        int m1, y1, m2, y2;
        GetNationDateWindow(n, &m1, &y1, &m2, &y2);
        // Years count from 1900. A nation whose window opens before 1946 may have its HQ from 1946
        // at the latest: with y1 at 40 the limit is 46, with y1 at 60 it is 60.
        EXPECT_LE(f[OOB_TPL_START_YEAR + (int)OOB_TEMPLATE_HQ], std::max(46, y1));
        EXPECT_GE(f[OOB_TPL_END_YEAR + (int)OOB_TEMPLATE_HQ], y2);
        // Classes the rules single out for aircraft, helicopters, off-map artillery, observers,
        // demolition charges, landing craft, air defence and engineers.
        std::vector<int> classes;
        // Dates are ignored here: a class counts as present if a used entry has it in whatever
        // year.
        for (int e = 1; e < OOB_ENTRIES; ++e)
            if (EntryUsed(f, e)) classes.push_back(f[OOB_UNIT_CLASS + e]);
        // True when at least one used entry has one of the listed classes; the classes in a set
        // are alternatives, not all required.
        auto has = [&](std::initializer_list<int> set) {
            for (int c : classes)
                for (int s : set)
                    if (c == s) return true;
            return false;
        };
        // Aircraft and helicopters, but for the forces that had none: the Palestinian and Viet
        // Cong guerrillas, and the Cypriot and Bosnian armies without combat aircraft.
        bool noAircraft = n == 8 || n == 72 || n == 47 || n == 57, noHelicopters = n == 8 || n == 72;
        // The comparison works both ways: a nation marked as having no aircraft fails if it holds
        // one, just as the others fail if they hold none.
        EXPECT_EQ(has({44, 62, 214, 215, 223, 253}), !noAircraft) << "aircraft";
        EXPECT_EQ(has({53, 203, 204, 205, 221, 222}), !noHelicopters) << "helicopters";
        EXPECT_TRUE(has({10, 155, 156, 31})) << "off-map artillery";
        EXPECT_TRUE(has({63, 57})) << "observers";
        EXPECT_TRUE(has({134})) << "demolition";
        EXPECT_TRUE(has({41, 239})) << "landing craft";
        EXPECT_TRUE(has({8, 16, 22, 29, 30, 128, 181})) << "air defence";
        EXPECT_TRUE(has({20, 140})) << "engineers";
        EXPECT_TRUE(has({56})) << "ammunition carriers";
    }
}

TEST_F(OobFiles, EntriesAndTemplatesAreConsistent) {
    for (int n = 0; n < kNations; ++n) {
        SCOPED_TRACE(n);
        const uint8_t* f = LoadOobFile(n);
        ASSERT_NE(f, nullptr);
        for (int e = 1; e < OOB_ENTRIES; ++e) {
            if (!EntryUsed(f, e)) continue;
            SCOPED_TRACE(e);
            EXPECT_EQ(f[OOB_UNIT_NATION + e], n);
            // The cost is read as a word because its upper limit of 999 does not fit in one byte.
            int cost = OobWord(f, OobUnitWordAt(OOB_UNIT_COST, e));
            EXPECT_GE(cost, 1);
            EXPECT_LE(cost, 999);
            EXPECT_GE(f[OOB_UNIT_START_YEAR + e], 10);
            EXPECT_LE(f[OOB_UNIT_START_YEAR + e], f[OOB_UNIT_END_YEAR + e]);
            EXPECT_GE(f[OOB_UNIT_SIZE + e], 1);
            EXPECT_LE(f[OOB_UNIT_SIZE + e], 6);
            EXPECT_NE(gClassCategory[f[OOB_UNIT_CLASS + e]], CAT_ERROR);
            for (int k = 0; k < 7; ++k)
                EXPECT_LE(f[OobUnitEraAt(e, k)], 20);
            for (int k = 0; k < 6; ++k)
                EXPECT_LE(f[OobUnitSlopeAt(e, k)], 80);
            for (int i = 0; i < 4; ++i) {
                int w = f[OobUnitWeaponAt(e, i)];
                if (w == 0) continue;
                // Asserted before the number is used as an index into the weapon table on the next
                // line.
                ASSERT_TRUE(IsOobWeaponNumber(w));
                EXPECT_GE(f[OOB_WPN_WARHEAD + w], 1);
            }
        }
        for (int t = 1; t < OOB_TEMPLATES; ++t) {
            if (!TemplateUsed(f, t)) continue;
            SCOPED_TRACE(t);
            EXPECT_EQ(f[OOB_TPL_NATION + t], n);
            int y1 = f[OOB_TPL_START_YEAR + t], y2 = f[OOB_TPL_END_YEAR + t];
            EXPECT_LE(y1, y2);
            EXPECT_LE(f[OOB_TPL_SIZE + t], 5);
            EXPECT_LE(f[OOB_TPL_LIST + t], 5);
            int members = 0;
            // Empty member slots are skipped and do not end the list, so a member after a gap is
            // still checked.
            for (int m = 0; m < OOB_TEMPLATE_MEMBERS; ++m) {
                int v = OobWord(f, OobTemplateMemberAt(t, m));
                if (v == 0) continue;
                ++members;
                // Every member exists whenever the template may be bought.
                if (IsOobMemberEntry(v)) {
                    ASSERT_TRUE(EntryUsed(f, v));
                    // The member's years must enclose the template's. A template for 60 to 75 with
                    // a member for 62 to 80 fails here, since it could be bought in 60 without
                    // that member.
                    EXPECT_LE(f[OOB_UNIT_START_YEAR + v], y1);
                    EXPECT_GE(f[OOB_UNIT_END_YEAR + v], y2);
                } else {
                    // Values that are not entries must be nested templates, stored as the template
                    // number plus 1000: 1005 means template 5. Only one level is followed, which
                    // is enough because the outer loop checks the nested template's own members in
                    // turn.
                    ASSERT_TRUE(IsOobMemberTemplate(v)) << v;
                    ASSERT_TRUE(TemplateUsed(f, v - 1000));
                    EXPECT_LE(f[OOB_TPL_START_YEAR + v - 1000], y1);
                    EXPECT_GE(f[OOB_TPL_END_YEAR + v - 1000], y2);
                }
            }
            EXPECT_GT(members, 0);
        }
    }
}

TEST_F(OobFiles, EveryEntryMakesAUnitWithGraphics) {
    for (int n = 0; n < kNations; ++n) {
        SCOPED_TRACE(n);
        ResetGameState();
        const uint8_t* f = LoadOobFile(n);
        ASSERT_NE(f, nullptr);
        std::vector<int> entries;
        for (int e = 1; e < OOB_ENTRIES; ++e)
            if (EntryUsed(f, e)) entries.push_back(e);
        for (int e : entries) {
            SCOPED_TRACE(e);
            int u = AllocateUnit(0);
            ASSERT_GE(u, 0);
            UnitRec& unit = gUnit[u];
            // InitUnitFromOob is given the unit's index but not its nation or entry, so the record
            // must name both before the call.
            unit.inUse = 1;
            unit.side = 0;
            unit.oobNation = (uint8_t)n;
            unit.oobEntry = (uint16_t)e;
            CountUnits(-1);
            int slot = InitUnitFromOob(u, 1, 1);
            ASSERT_GE(slot, 0);
            EXPECT_EQ(unit.unitClass, f[OOB_UNIT_CLASS + e]);
            // Checked one way only: a weapon in the file must give the unit a weapon index of zero
            // or more, while empty slots are not looked at.
            for (int i = 0; i < 4; ++i) {
                if (f[OobUnitWeaponAt(e, i)]) {
                    EXPECT_GE(unit.weapon[i], 0) << "slot " << i;
                }
            }
            EXPECT_TRUE(IconResolves(unit.iconNormal)) << unit.iconNormal;
            EXPECT_TRUE(IconResolves(unit.iconWinter)) << unit.iconWinter;
            EXPECT_TRUE(IconResolves(unit.iconDesert)) << unit.iconDesert;
            EXPECT_TRUE(PictureExists(unit.picture)) << unit.picture;
            // Removing the unit after each entry keeps the unit table from filling up over a
            // nation's whole list.
            RemoveUnit(u);
        }
    }
}

} // namespace

namespace {

TEST_F(OobFiles, UnitAndFormationTextsExist) {
    for (int n : {7, 11, 12, 22}) {
        const uint8_t* f = LoadOobFile(n);
        ASSERT_NE(f, nullptr);
        char path[64];
        for (int e = 1; e < OOB_ENTRIES; ++e) {
            if (!EntryUsed(f, e)) continue;
            // The precision pads both numbers to three digits, so nation 7, entry 12 is
            // et007012.txt.
            std::snprintf(path, sizeof path, "game data/text/et%-.3d%-.3d.txt", n, e);
            EXPECT_TRUE(GameFileExists(path)) << path;
        }
        // Counted so that the test cannot pass merely because a nation has no company template to
        // look at.
        int companies = 0;
        for (int t = 1; t < OOB_TEMPLATES; ++t) {
            if (!TemplateUsed(f, t) || f[OOB_TPL_SIZE + t] != OOB_SIZE_COMPANY) continue;
            ++companies;
            std::snprintf(path, sizeof path, "game data/text/ft%-.3d%-.3d.txt", n, t);
            EXPECT_TRUE(GameFileExists(path)) << path;
        }
        EXPECT_GT(companies, 0) << n;
    }
}

} // namespace
