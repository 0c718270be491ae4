// The user campaign record on disk: the serializer that puts every field at its offset, the
// repairs of a record read from a file that came from another player, the one bounded reader,
// and the small rules the runner and the purchase read from the record.
#include "frontend/usercampfile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "data/gamestate.h"
#include "frontend/slotlists.h"
#include "platform/files.h"

namespace {

// Either direction of the serializer over the stored image.
struct Codec {
    uint8_t* image;
    bool write; // record -> image; else image -> record
};

// count integers of width bytes (1, 2 or 4) at the field's address, stored little-endian from
// byte at on.
void CodeInts(Codec& c, int at, void* field, int width, int count) {
    // Works on raw bytes so that one routine serves fields of different types; width must equal
    // the size of the field's element, because both the record and the image advance by it. A
    // two-dimensional array is coded as one run, with count covering all its elements.
    uint8_t* mem = static_cast<uint8_t*>(field);
    for (int i = 0; i < count; ++i) {
        uint8_t* slot = c.image + at + static_cast<ptrdiff_t>(i) * width;
        uint8_t* value = mem + static_cast<ptrdiff_t>(i) * width;
        uint32_t v = 0;
        if (c.write) {
            if (width == 1) v = value[0];
            if (width == 2) {
                // The copy goes through memcpy because the field arrives as an untyped address, so
                // its alignment and type are not known here.
                uint16_t w16;
                std::memcpy(&w16, value, 2);
                v = w16;
            }
            if (width == 4) std::memcpy(&v, value, 4);
            // The lowest byte goes first whatever the machine's own byte order: the 16-bit value
            // 0x1234 is stored as 34 12.
            for (int k = 0; k < width; ++k)
                slot[k] = static_cast<uint8_t>(v >> (8 * k));
        } else {
            // The bytes are joined into v, which must start at 0. Signed fields need no case of
            // their own, since the same bit pattern is copied back into them.
            for (int k = 0; k < width; ++k)
                v |= static_cast<uint32_t>(slot[k]) << (8 * k);
            if (width == 1) value[0] = static_cast<uint8_t>(v);
            if (width == 2) {
                const uint16_t w16 = static_cast<uint16_t>(v);
                std::memcpy(value, &w16, 2);
            }
            if (width == 4) std::memcpy(value, &v, 4);
        }
    }
}

constexpr int N = USER_CAMP_NODES;

// The stored layout, one line per field.
void CodeRecord(Codec& c, UserCampRec& r) {
    // Both directions run through this one list, so a field added here is written and read at the
    // same place. The two reserved stretches have no line and are not touched.
    CodeInts(c, UCAMP_AT_NAME, r.name, 1, 32);
    CodeInts(c, UCAMP_AT_NODE_COUNT, &r.nodeCount, 2, 1);
    CodeInts(c, UCAMP_AT_NATION, &r.nation, 1, 1);
    CodeInts(c, UCAMP_AT_LEVELS, r.levels, 2, 5);
    CodeInts(c, UCAMP_AT_YEAR, r.nodeYear, 2, N);
    CodeInts(c, UCAMP_AT_MONTH, r.nodeMonth, 2, N);
    CodeInts(c, UCAMP_AT_ENEMY, r.nodeEnemyNation, 2, N);
    // Two values per node, stored node by node: with node n and side s the value lies at
    // UCAMP_AT_MISSIONS + 2 * (2 * n + s).
    CodeInts(c, UCAMP_AT_MISSIONS, r.nodeMissions, 2, 2 * N);
    CodeInts(c, UCAMP_AT_LENGTH, r.nodeLength, 2, N);
    CodeInts(c, UCAMP_AT_VISIBILITY, r.nodeVisibility, 2, N);
    CodeInts(c, UCAMP_AT_SCENARIO_NAME, r.scenarioName, 1, 32 * N);
    CodeInts(c, UCAMP_AT_LINKED, r.linked, 1, N);
    CodeInts(c, UCAMP_AT_WIDE_RIVER, r.nodeWideRiver, 1, N);
    CodeInts(c, UCAMP_AT_BEACH, r.nodeBeach, 1, N);
    CodeInts(c, UCAMP_AT_BRANCH, r.branch, 2, 5 * N);
    CodeInts(c, UCAMP_AT_SUPPORT, r.supportPoints, 4, N);
    CodeInts(c, UCAMP_AT_BUILD, r.buildPoints, 4, N);
    CodeInts(c, UCAMP_AT_DEPLOY_LINE, r.nodeDeployLine, 2, 2 * N);
    CodeInts(c, UCAMP_AT_FLIGHTS, r.flights, 2, N);
    CodeInts(c, UCAMP_AT_CORE_TYPE, &r.coreType, 2, 1);
}

// The offsets follow from the widths: each field ends where the next begins.
static_assert(UCAMP_AT_NAME + 32 == UCAMP_AT_NODE_COUNT && UCAMP_AT_NODE_COUNT + 2 == UCAMP_AT_NATION);
// With 999 nodes the years take 1998 bytes, so 46 + 1998 = 2044 is where the months start. A
// changed width or node count stops the build here instead of shifting the fields of existing
// files.
static_assert(UCAMP_AT_NATION + 1 == UCAMP_AT_LEVELS && UCAMP_AT_LEVELS + 10 == UCAMP_AT_YEAR);
static_assert(UCAMP_AT_YEAR + 2 * N == UCAMP_AT_MONTH && UCAMP_AT_MONTH + 2 * N == UCAMP_AT_ENEMY);
static_assert(UCAMP_AT_ENEMY + 2 * N == UCAMP_AT_MISSIONS && UCAMP_AT_MISSIONS + 4 * N == UCAMP_AT_LENGTH);
static_assert(UCAMP_AT_LENGTH + 2 * N == UCAMP_AT_VISIBILITY);
static_assert(UCAMP_AT_VISIBILITY + 2 * N == UCAMP_AT_RESERVED1);
static_assert(UCAMP_AT_RESERVED1 + 49950 == UCAMP_AT_SCENARIO_NAME);
static_assert(UCAMP_AT_SCENARIO_NAME + 32 * N == UCAMP_AT_LINKED &&
              UCAMP_AT_LINKED + N == UCAMP_AT_WIDE_RIVER);
static_assert(UCAMP_AT_WIDE_RIVER + N == UCAMP_AT_BEACH && UCAMP_AT_BEACH + N == UCAMP_AT_BRANCH);
static_assert(UCAMP_AT_BRANCH + 10 * N == UCAMP_AT_SUPPORT && UCAMP_AT_SUPPORT + 4 * N == UCAMP_AT_BUILD);
static_assert(UCAMP_AT_BUILD + 4 * N == UCAMP_AT_DEPLOY_LINE);
static_assert(UCAMP_AT_DEPLOY_LINE + 4 * N == UCAMP_AT_FLIGHTS &&
              UCAMP_AT_FLIGHTS + 2 * N == UCAMP_AT_CORE_TYPE);
// The last check ties the layout to the file size: 122925 + 17980 = 140905 bytes.
static_assert(UCAMP_AT_CORE_TYPE + 2 == UCAMP_AT_RESERVED2 && UCAMP_AT_RESERVED2 + 17980 == USER_CAMP_BYTES);

// Compares as long, so a limit is not narrowed to the field's type before the comparison. Both
// limits must fit T, as the result is cast back.
template <class T> void Clamp(T& v, long lo, long hi) {
    v = static_cast<T>(std::clamp(static_cast<long>(v), lo, hi));
}

bool IsNode(int n) {
    return n >= 0 && n < USER_CAMP_NODES;
}

} // namespace

int ClampUserCampSlot(int slot) {
    return std::clamp(slot, 0, static_cast<int>(UCAMP_MAX_SLOT));
}

// Three digits are a minimum: slot 7 gives ucamp007.dat and slot 1000 gives ucamp1000.dat. A slot
// out of range names the file of the nearest valid slot.
void UserCampaignPath(char* out, size_t size, int slot) {
    std::snprintf(out, size, "campaigns/ucamp%3.3d.dat", ClampUserCampSlot(slot));
}

void EncodeUserCampaign(const UserCampRec& rec, uint8_t* out) {
    // Clearing first is what makes byte 0 and the reserved stretches zero, since no field covers
    // them. The caller must provide USER_CAMP_BYTES bytes.
    std::memset(out, 0, USER_CAMP_BYTES);
    Codec c{out, true};
    CodeRecord(c, const_cast<UserCampRec&>(rec)); // the write direction only reads the record
}

void DecodeUserCampaign(const uint8_t* in, size_t size, UserCampRec& rec) {
    // Decoding runs on a full-size zeroed copy, so a short or null input yields zeros for the
    // absent fields and CodeRecord does not read past the input.
    std::vector<uint8_t> image(USER_CAMP_BYTES, 0);
    if (in != nullptr) std::memcpy(image.data(), in, std::min(size, static_cast<size_t>(USER_CAMP_BYTES)));
    rec = UserCampRec{};
    Codec c{image.data(), false};
    CodeRecord(c, rec);
}

void RepairUserCampaign(UserCampRec& r) {
    r.name[31] = 0;
    Clamp(r.nation, 0, UCAMP_MAX_NATION);
    // The first four entries are the thresholds JudgeUserCampaign compares with; the fifth is the
    // divisor and has its own limit.
    for (int k = 0; k < 4; ++k)
        Clamp(r.levels[k], 0, UCAMP_MAX_LEVEL);
    Clamp(r.levels[4], 0, UCAMP_MAX_DIVISOR);
    for (int n = 0; n < N; ++n) {
        // Zero is outside this range and the month's, so an all-zero record comes out with year 46
        // and month 1 in all nodes.
        Clamp(r.nodeYear[n], 46, 125);
        Clamp(r.nodeMonth[n], 1, 12);
        Clamp(r.nodeEnemyNation[n], 0, UCAMP_MAX_NATION);
        for (int s = 0; s < 2; ++s) {
            Clamp(r.nodeMissions[n][s], 0, 3);
            Clamp(r.nodeDeployLine[n][s], 0, MAP_STORE_X - 1);
        }
        Clamp(r.nodeLength[n], 0, 255);
        Clamp(r.nodeVisibility[n], 0, 255);
        // Ends each scenario name inside its 32 bytes, so string functions stop there even when
        // the file filled the whole field.
        r.scenarioName[n][31] = 0;
        r.linked[n] = r.linked[n] != 0 ? 1 : 0;
        r.nodeWideRiver[n] = r.nodeWideRiver[n] != 0 ? 1 : 0;
        r.nodeBeach[n] = r.nodeBeach[n] != 0 ? 1 : 0;
        for (int b = 0; b < 5; ++b)
            if (!IsNode(r.branch[n][b])) r.branch[n][b] = USER_CAMP_END;
        Clamp(r.supportPoints[n], -UCAMP_MAX_POINTS, UCAMP_MAX_POINTS);
        Clamp(r.buildPoints[n], -UCAMP_MAX_POINTS, UCAMP_MAX_POINTS);
        Clamp(r.flights[n], -1, UCAMP_MAX_FLIGHTS);
    }
    // Counted after the loop has brought the flags to 0 or 1; the number stored in the file is
    // replaced.
    r.nodeCount = static_cast<int16_t>(CountLinkedNodes(r));
}

int ReadUserCampaign(int slot, int message) {
    char path[64];
    UserCampaignPath(path, sizeof path, slot);
    // A missing file counts as success, and its empty record returns without RepairUserCampaign,
    // so its years and months are not raised to their lower limits.
    if (!GameFileExists(path)) {
        gUserCamp = UserCampRec{};
        return 1;
    }
    std::vector<uint8_t> image(USER_CAMP_BYTES, 0);
    // The file is read into a separate buffer, so a refusal below leaves gUserCamp as it was. A
    // file shorter than the record is accepted and the rest stays zero.
    const long size = ReadWholeFile(path, image.data(), image.size());
    if (size < 0) {
        if (message) {
            char text[96];
            std::snprintf(text, sizeof text, "Error loading %s [enter]!", path);
            ShowFilePopup(120, 520, text, 0);
        }
        return 0;
    }
    DecodeUserCampaign(image.data(), static_cast<size_t>(size), gUserCamp);
    RepairUserCampaign(gUserCamp);
    return 1;
}

int CountLinkedNodes(const UserCampRec& rec) {
    int count = 0;
    for (int n = 0; n < N; ++n)
        count += rec.linked[n] != 0 ? 1 : 0;
    return count;
}

int UserCampaignNextNode(const UserCampRec& rec, int node, int result) {
    if (!IsNode(node) || result < -2 || result > 2) return node;
    // The result -2..2 becomes the index 0..4: a draw, 0, reads branch 2.
    const int next = rec.branch[node][result + 2];
    return IsNode(next) ? next : static_cast<int>(USER_CAMP_END);
}

int32_t ApplyUserCampaignPoints(int32_t rule, int32_t figure) {
    // Bounding comes first so that the negation below cannot overflow. With a figure of 1200, rule
    // -500 gives 500, rule 500 gives 500 and rule 0 gives 1200; with a figure of 300, rule 500
    // gives 300.
    rule = std::clamp(rule, -static_cast<int32_t>(UCAMP_MAX_POINTS), static_cast<int32_t>(UCAMP_MAX_POINTS));
    if (rule == 0) return figure;
    if (rule < 0) return -rule;
    return std::min(rule, figure);
}

// The 0 for a bad node is also the rule that makes ApplyUserCampaignPoints return the game's own
// figure.
int32_t UserCampaignBuildPoints(const UserCampRec& rec, int node) {
    return IsNode(node) ? rec.buildPoints[node] : 0;
}

int32_t UserCampaignSupportPoints(const UserCampRec& rec, int node) {
    return IsNode(node) ? rec.supportPoints[node] : 0;
}

int JudgeUserCampaign(const UserCampRec& rec, int score) {
    const uint16_t s = static_cast<uint16_t>(score);
    int verdict = 0;
    // Climbs until a level is not reached, so the levels are expected in ascending order. With
    // levels 100, 200, 300 and 400 a score of 250 passes two and gives 2; a score equal to a level
    // has reached it.
    while (verdict < 4 && s >= rec.levels[verdict])
        ++verdict;
    return verdict;
}

const char* UserCampaignVerdictText(int verdict) {
    static constexpr const char* kTexts[5] = {"Decisively beaten", "Marginally beaten", "A draw",
                                              "Marginal win", "Decisive victory"};
    return kTexts[std::clamp(verdict, 0, 4)];
}
