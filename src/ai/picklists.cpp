// Pick-list files of the computer's purchase: the index, variant and pick-list readers, the
// built-in values and the fixed overrides that no file can change.
#include "ai/picklists.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "data/gamestate.h"
#include "platform/files.h"

namespace {

// Built-in column and nation-93 column, values 1..146 (index 0 unused).
const int32_t kBuiltIn[kPickListValues + 1] = {
    0,
    1, 6, 7, 1600, 20, 0, 0, 0, 39, 4,             // 1-10
    0, 0, 0, 0, 0, 0, 37, 63, 41, 65,              // 11-20
    0, 4, 43, 0, 2500, 10, 2, 30, 33, 18,          // 21-30
    0, 19, 0, 20, 29, 0, 20, 49, 55, 600,          // 31-40
    50, 56, 1000, 51, 57, 1500, 47, 53, 1500, 0,   // 41-50
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                  // 51-60
    0, 0, 0, 0, 9, 300, 0, 0, 0, 0,                // 61-70
    0, 0, 2, 850, 0, 0, 0, 0, 0, 0,                // 71-80
    0, 15, 0, 0, 0, 0, 0, 0, 150, 150,             // 81-90
    31, 0, 0, 0, 81, 0, 0, 0, 34, 0,               // 91-100
    17, 500, 0, 0, 0, 0, 0, 0, 0, 80,              // 101-110
    0, 46, 45, 0, 30, 35, 0, 8, 16, 0,             // 111-120
    0, 0, 30, 60, 0, 0, 3, 21, 0, 300,             // 121-130
    0, 0, 0, 0, 0, 0, 0, 0, 0, 2,                  // 131-140
    32, 0, 42, 0, 0, 0,                            // 141-146
};

// A number's position is its meaning, so inserting or dropping one shifts every value after it,
// and a short table would end in zeros without an error. Value 4, for example, is 1200 here and
// 1600 in the general column.
const int32_t kBuiltIn93[kPickListValues + 1] = {
    0,
    4, 13, 6, 1200, 75, 0, 0, 0, 39, 14,             // 1-10
    7, 1000, 80, 0, 0, 0, 38, 63, 34, 112,           // 11-20
    0, 2, 47, 0, 1500, 10, 2, 273, 305, 260,         // 21-30
    0, 264, 0, 306, 274, 270, 30, 300, 299, 1000,    // 31-40
    300, 299, 1000, 302, 301, 2500, 317, 316, 1500, 0,  // 41-50
    0, 0, 0, 0, 0, 0, 0, 0, 0, 253,                  // 51-60
    200, 0, 0, 0, 108, 500, 107, 1000, 95, 0,        // 61-70
    0, 0, 2, 2000, 60, 0, 0, 0, 0, 0,                // 71-80
    0, 253, 250, 70, 250, 1000, 70, 0, 150, 150,     // 81-90
    284, 283, 287, 286, 81, 0, 0, 0, 295, 294,       // 91-100
    311, 500, 314, 33, 310, 0, 313, 30, 0, 0,        // 101-110
    0, 46, 45, 0, 50, 271, 272, 4, 274, 0,           // 111-120
    0, 500, 30, 60, 0, 0, 3, 43, 44, 300,            // 121-130
    0, 0, 0, 43, 0, 0, 0, 0, 0, 2,                   // 131-140
    292, 0, 42, 0, 0, 0,                             // 141-146
};

// The index n must lie within the list, as ApplyPairs writes it without a check. The order of the
// pairs matters only if an index appears twice.
struct PickPair {
    int n;
    int32_t value;
};

// Nation 40 buying as side 1 against nation 40 in 2/2011-10/2011; every other value 0.
const PickPair kNation40Set[] = {
    {1, 6},     {2, 503},   {3, 31},    {4, 1000},  {5, 20},    {9, 501},   {10, 519},  {11, 520},
    {12, 750},  {13, 70},   {17, 519},  {18, 125},  {19, 500},  {20, 23},   {22, 2},    {28, 216},
    {29, 241},  {30, 241},  {35, 504},  {36, 500},  {60, 183},  {61, 200},  {65, 26},   {66, 1000},
    {82, 183},  {89, 150},  {90, 150},  {91, 226},  {92, 225},  {93, 231},  {94, 266},  {95, 81},
    {96, 171},  {99, 236},  {100, 234}, {101, 262}, {102, 500}, {116, 175}, {117, 206}, {118, 513},
    {119, 511}, {120, 509}, {121, 509}, {122, 60},  {123, 70},  {124, 60},  {125, 60},  {126, 60},
    {127, 6},   {128, 505}, {129, 517}, {130, 300}, {134, 505}, {135, 516}, {140, 5},   {141, 103},
    {143, 206},
};
// Laid over the list as it stands after the file was read, so just values 10 to 16 change. The set
// above differs in that the list is zeroed before it is applied.
const PickPair kNation40Late[] = {
    {10, 520}, {11, 36}, {12, 1250}, {13, 50}, {14, 40}, {15, 1750}, {16, 40},
};
// Goes on after the file is read, so these values win over the file and the rest of the list keeps
// what it had.
const PickPair kNation22Set[] = {
    {2, 19},    {3, 24},    {6, 24},    {9, 44},    {10, 24},   {11, 24},   {14, 24},
    {30, 7},    {31, 173},  {32, 173},  {34, 175},  {36, 5},    {67, 3},    {99, 131},
    {100, 130}, {101, 131}, {102, 500}, {103, 241}, {104, 33},  {118, 130},
};
// Unlike the other sets this one is applied before the pick-list file is read, so the file can
// still replace any of its values.
const PickPair kNation93Enemy[] = {
    {2, 10},  {3, 18},  {10, 8},  {11, 20}, {28, 4},  {30, 4},  {31, 4},  {32, 4},
    {33, 4},  {34, 4},  {65, 52}, {67, 52}, {73, 8},  {76, 8},  {83, 107},
};

// The array length is deduced from the argument, so pairs can be added to a set without keeping a
// count.
template <int N>
void ApplyPairs(PickList* list, const PickPair (&pairs)[N]) {
    for (const PickPair& p : pairs) list->v[p.n] = p.value;
}

// A small cursor over a text file read whole, converting integers the way "%d" does.
struct NumberReader {
    // Both pointers refer to the buffer from LoadPickFile and are valid until it is freed. Reading
    // is bounded by end, so the text needs no terminating zero.
    const char* p;
    const char* end;

    void SkipSpace() {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f')) ++p;
    }
    bool AtEnd() {
        SkipSpace();
        return p >= end;
    }
    // 1 converted, 0 not a number, -1 end of file before any character.
    int Next(int32_t* out) {
        // The position moves past a number only when one was converted. After a 0 the reader stays
        // at the offending text and would return 0 again, so callers have to stop rather than
        // retry.
        SkipSpace();
        if (p >= end) return -1;
        const char* q = p;
        bool negative = false;
        if (*q == '+' || *q == '-') {
            negative = *q == '-';
            ++q;
        }
        // A sign without a digit behind it is not a number, even at the end of the file.
        if (q >= end || *q < '0' || *q > '9') return 0;
        long long value = 0;
        while (q < end && *q >= '0' && *q <= '9') {
            // Stops accumulating once the value is past the int range, so the long long cannot
            // overflow, while the remaining digits are still consumed. "99999999999" stops at
            // 9999999999 and is then clamped to 2147483647.
            if (value <= (long long)INT_MAX + 1) value = value * 10 + (*q - '0');
            ++q;
        }
        // The sign goes on before the clamp, which lets -2147483648 through exactly.
        if (negative) value = -value;
        if (value > INT_MAX) value = INT_MAX;
        if (value < INT_MIN) value = INT_MIN;
        *out = (int32_t)value;
        p = q;
        return 1;
    }
};

// The size limit of 1 MiB handed to LoadWholeFile.
constexpr size_t kMaxPickFile = 1 << 20;

// On success the caller owns the buffer and must release it with FreeFileData after the last read.
// On null the reader is left unset and must not be used.
uint8_t* LoadPickFile(const char* path, NumberReader* reader) {
    char real[512];
    if (ResolveGamePath(path, real, sizeof real) != 0) return nullptr;
    size_t size = 0;
    uint8_t* data = LoadWholeFile(real, kMaxPickFile, &size);
    if (!data) return nullptr;
    reader->p = (const char*)data;
    reader->end = (const char*)data + size;
    return data;
}

}  // namespace

int32_t PickListBuiltIn(int n, int nation93) {
    // Keeps the index inside both tables; element 0 is refused as well.
    if (n < 1 || n > kPickListValues) return 0;
    return nation93 ? kBuiltIn93[n] : kBuiltIn[n];
}

// Searches a fixed list, so a number outside 1 to 146 gives false without a range check. A change
// in what a value is used for has to be repeated here.
bool IsPickListTemplateValue(int n) {
    static const int kTemplates[] = {2,   3,   6,   9,   10,  11,  14,  17,  18,  19,  20,  21,  23,  24,  28,
                                     29,  30,  31,  32,  33,  34,  35,  36,  38,  39,  41,  42,  44,  45,  47,
                                     48,  50,  52,  55,  58,  60,  62,  65,  67,  70,  73,  76,  79,  82,  83,
                                     85,  88,  89,  90,  91,  92,  93,  94,  95,  96,  97,  98,  99,  100, 101,
                                     103, 109, 110, 112, 113, 114, 116, 117, 118, 119, 120, 121, 128, 129, 131,
                                     132, 134, 135, 136, 141, 142, 143, 144, 145, 146};
    for (int t : kTemplates)
        if (t == n) return true;
    return false;
}

int16_t ReadPickIndex(int nation, int enemy) {
    // The limit on enemy also bounds the reading loop below.
    if (nation < 1 || nation > 99 || enemy < 1 || enemy > 99) return 0;
    char path[64];
    std::snprintf(path, sizeof path, "game data\\picklists\\PK2%3.3d00.dat", nation);
    NumberReader reader;
    uint8_t* data = LoadPickFile(path, &reader);
    if (!data) return 0;
    int32_t result = 0;
    // The file is a plain row of numbers, and the one at the enemy's position is the answer. If
    // the row ends early the last number read stands: enemy 5 with a file of "1 2 3" gives 3, and
    // an empty file gives 0.
    for (int i = 0; i < enemy; ++i) {
        int32_t value = 0;
        if (reader.Next(&value) != 1) break;
        result = value;
    }
    FreeFileData(data);
    // Keeps the low 16 bits, so 65537 becomes 1.
    return (int16_t)(uint16_t)(uint32_t)result;
}

int16_t ReadPickVariantAt(int nation, int enemy, int month, int year) {
    // The window starts open over every date with value -1: an empty file gives -1.
    int32_t field[5] = {1, 0, 12, 255, -1};
    // A missing index file gives 0, which is still used to build a file name, here ending in 000.
    int index = ReadPickIndex(nation, enemy);
    char path[64];
    std::snprintf(path, sizeof path, "game data\\picklists\\PK%3.3d%3.3d.dat", nation, index);
    NumberReader reader;
    uint8_t* data = LoadPickFile(path, &reader);
    // List number 1 is the fallback, both for a missing file and when no window holds the date.
    if (!data) return 1;
    int32_t result = 1;
    // The limit also ends the search after the end of the file. There the reader returns -1,
    // neither break for bad text applies, and the same window is tested until the passes run out.
    for (int line = 0; line < 300; ++line) {
        int converted = 0;
        int status = 0;
        for (int k = 0; k < 5; ++k) {
            // A field that could not be read keeps its value from the line before, so a short line
            // is tested with a mixture of the two.
            status = reader.Next(&field[k]);
            if (status != 1) break;
            ++converted;
        }
        if (converted == 0 && status == 0) break;  // not a number: stop
        // A read at the end of the file tests the last window again.
        if (IsDateInWindowAt(month, year, field[0], field[1], field[2], field[3])) {
            result = field[4];
            break;
        }
        // A line broken off by bad text has been tested once by now; reading ends because the
        // reader cannot get past that text.
        if (converted < 5 && status == 0) break;
    }
    FreeFileData(data);
    return (int16_t)(uint16_t)(uint32_t)result;
}

int16_t ReadPickVariant(int nation, int enemy) {
    return ReadPickVariantAt(nation, enemy, gScenario.month, gScenario.year);
}

// Overlays the list in place. A file of 20 numbers replaces values 1 to 20 and leaves 21 to 146 as
// they were, so the list has to be filled beforehand.
int ReadPickListFile(int nation, int number, PickList* list) {
    char path[64];
    std::snprintf(path, sizeof path, "game data\\picklists\\P%3.3d%4.4d.dat", nation, number);
    NumberReader reader;
    uint8_t* data = LoadPickFile(path, &reader);
    if (!data) return 0;
    int count = 0;
    for (int n = 1; n <= kPickListValues; ++n) {
        int32_t value = 0;
        if (reader.Next(&value) != 1) break;
        list->v[n] = value;
        ++count;
    }
    FreeFileData(data);
    return count;
}

void SetPickListBuiltIns(int nation, PickList* list) {
    const int32_t* column = nation == 93 ? kBuiltIn93 : kBuiltIn;
    // Covers element 0 too, so the whole list is defined whatever the caller passed in.
    for (int n = 0; n <= kPickListValues; ++n) list->v[n] = column[n];
}

void ApplyPickListNation93Rules(PickList* list, int enemy, int delayOrDefend, int roll99, int month,
                                int year) {
    // A roll of 51 to 98 passes, 48 cases in 99. From the built-ins, values 10 and 11 go from 14
    // and 7 to 6, and value 118 goes from 4 to 39.
    if (delayOrDefend && roll99 > 50) {
        list->v[10] = list->v[3];
        list->v[11] = list->v[3];
        list->v[118] = list->v[9];
    }
    // Comes after the copies above, so its own values 10 and 11 (8 and 20) win, while value 118
    // keeps the copied 39. Years count from 1900: January 2006 to December 2020.
    if ((enemy == 17 || enemy == 22) && IsDateInWindowAt(month, year, 1, 106, 12, 120)) ApplyPairs(list, kNation93Enemy);
}

// The nation-40 cases are tried in order, the narrower one first; their date windows do not
// overlap. The nation-22 case stands apart, so at most one set is applied in a call.
void ApplyPickListOverrides(PickList* list, int nation, int enemy, int side, int month, int year,
                            int* airDefenceLimit) {
    if (nation == 40 && enemy == 40 && side == 1 && IsDateInWindowAt(month, year, 2, 111, 10, 111)) {
        // Wipes the built-ins and whatever the file supplied, so values missing from the set end
        // as 0.
        for (int n = 0; n <= kPickListValues; ++n) list->v[n] = 0;
        ApplyPairs(list, kNation40Set);
        // The pointer may be null. In the other cases the limit is not touched, so the caller must
        // give it a starting value.
        if (airDefenceLimit) *airDefenceLimit = 1;
    } else if (nation == 40 && IsDateInWindowAt(month, year, 11, 111, 3, 113)) {
        // Holds for either buying side and whatever the enemy, from November 2011 to March 2013.
        ApplyPairs(list, kNation40Late);
    }
    if (nation == 22 && IsDateInWindowAt(month, year, 1, 114, 12, 120)) {
        switch (enemy) {
            case 3: case 4: case 9: case 16: case 17: case 22: case 32: case 64: case 68:
                ApplyPairs(list, kNation22Set);
                break;
            default:
                break;
        }
    }
}

// Each stage writes over the one before, so the order is the priority: built-ins, nation-93 rules,
// file, fixed overrides. Moving the file read to the end would let a file undo the overrides.
int PreparePickListAt(int nation, int enemy, int side, int delayOrDefend, int roll99, int month,
                      int year, PickList* list, int* airDefenceLimit) {
    SetPickListBuiltIns(nation, list);
    if (nation == 93) ApplyPickListNation93Rules(list, enemy, delayOrDefend, roll99, month, year);
    int number = ReadPickVariantAt(nation, enemy, month, year);
    // The count is not needed: with a missing file the list simply keeps its values, and the
    // number is returned all the same.
    ReadPickListFile(nation, number, list);
    ApplyPickListOverrides(list, nation, enemy, side, month, year, airDefenceLimit);
    return number;
}

int PreparePickList(int nation, int enemy, int side, int delayOrDefend, int roll99, PickList* list,
                    int* airDefenceLimit) {
    return PreparePickListAt(nation, enemy, side, delayOrDefend, roll99, gScenario.month, gScenario.year, list,
                             airDefenceLimit);
}

// Values out of range become 0 instead of being clamped, so 1000 names no template rather than
// 999.
int PickTemplate(int32_t value) { return value >= 1 && value <= 999 ? (int)value : 0; }

// Never gives 0, so the result can be used directly as the bound of a draw. 40000 also becomes 1,
// not 32767.
int PickDrawBound(int32_t value) { return value >= 1 && value <= 32767 ? (int)value : 1; }
