// PBEM security: the side-record file, the copies between the live record and the "PBEM BLOCK",
// the checks at the start of a turn and the folder report.
#include "data/pbemsecurity.h"
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sodium.h>
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/passwords.h"
#include "data/random.h"
#include "data/units.h"
#include "platform/files.h"

// Keeps each PBEM game's counts of loads, quits and failed checks in the live gPbemSecurity, in
// gPbemBlock and in one record of the side file, and compares them at the start of a turn.
// UpdatePbemSecurity raises the live counters, copies them to the block and rewrites the file;
// CheckPbemSecurity restores them from the block and compares them with the file. gPbemSideRec is
// a shared work record that ReadSideRecord replaces and WriteSideRecord stores, so a caller reads,
// edits and writes in that order. Checksums and folder digests travel through the live record and
// the block.
int32_t gPbemSlot = -1;
int32_t gTournamentGame;
PbemSecurityRec gPbemSecurity;
PbemSideRec gPbemSideRec;
PbemSideRec gPbemSideTable[PBEM_SLOTS];

const char kPbemSideFile[] = "DxScreens.dll";
const char kPbemPathsFile[] = "PBEMPaths.txt";

// Starting values of the six counter words of record n are n plus these.
static const int32_t kCounterStart[6] = {1307, 2411, 3529, 4673, 5791, 6883};
// Runs parallel to kCounterStart: in record 3 the loads of player 1 start at 3 + 1307 = 1310.
static const int kCounterWord[6] = {SIDE_WORD_LOADS_P1, SIDE_WORD_QUITS_P1, SIDE_WORD_LOADS_P2,
                                    SIDE_WORD_QUITS_P2, SIDE_WORD_FAILS_P1, SIDE_WORD_FAILS_P2};

static bool IsPbemSlot(int slot) {
    return slot >= 0 && slot < PBEM_SLOTS;
}

static void Resolve(const char* path, char* out, size_t size) {
    // An empty result marks a path that could not be resolved; callers test the first character
    // before they open the file.
    if (ResolveGamePath(path, out, size) != 0) out[0] = 0;
}

void CreateEmptyFile(const char* path) {
    char real[1024];
    Resolve(path, real, sizeof real);
    if (real[0] == 0) return;
    // Mode "wb" also empties a file that already exists, which is how the paths report is started
    // afresh.
    if (std::FILE* f = std::fopen(real, "wb")) std::fclose(f);
}

void AppendTextToFile(const char* path, const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 511 characters.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    char real[1024];
    Resolve(path, real, sizeof real);
    if (real[0] == 0) return;
    std::FILE* f = std::fopen(real, "ab");
    if (f == nullptr) return;
    // The text is already formatted, so it goes out through fputs; a percent sign in it must not
    // be taken as a format again.
    std::fputs(line, f);
    std::fclose(f);
}

void StampPbemSideFile() {
    char real[1024];
    Resolve(kPbemSideFile, real, sizeof real);
    if (real[0] == 0) return;
    // Append mode creates a missing file and leaves the content of an existing one alone, so there
    // is a file to date.
    if (std::FILE* f = std::fopen(real, "ab")) std::fclose(f);
    // A fixed date and time of our own: 14 March 2003, 09:30:00 UTC.
    using namespace std::chrono;
    const sys_seconds when = sys_days{year{2003} / March / 14} + hours{9} + minutes{30};
    std::error_code error;
    // The overload with an error code is used so that a failure is ignored and throws nothing.
    std::filesystem::last_write_time(real, file_clock::from_sys(when), error);
}

static int StampedResult() {
    StampPbemSideFile();
    return GameFileExists(kPbemSideFile) ? 1 : 0;
}

int ReadSideRecord(int slot) {
    // Cleared before the checks, so a failed call leaves zeros and not the previous slot's
    // counters.
    std::memset(&gPbemSideRec, 0, sizeof gPbemSideRec);
    if (!IsPbemSlot(slot)) return 0;
    char real[1024];
    Resolve(kPbemSideFile, real, sizeof real);
    std::FILE* f = real[0] ? std::fopen(real, "rb") : nullptr;
    if (f == nullptr) return 0;
    // Read into a local first, so a record cut short by the end of the file never reaches
    // gPbemSideRec half filled.
    PbemSideRec rec{};
    if (std::fseek(f, static_cast<long>(slot) * PBEM_SIDE_REC_BYTES, SEEK_SET) == 0 &&
        std::fread(&rec, sizeof rec, 1, f) == 1)
        gPbemSideRec = rec;
    std::fclose(f);
    StampPbemSideFile();
    // 1 means that the file could be opened; a slot past its end also gives 1, with a record of
    // zeros.
    return 1;
}

// Every rewrite draws some 97,000 filler values. Their words come at once from a stream keyed
// afresh from the system, not from a system call each: 389 words a record, word 1 taking two.
constexpr int kFillerWordsPerRec = 389;
// A record uses 2 words for word 1, then 43, 1, 87, 132 and 124 for the ranges in
// RefillSideFiller, 389 in all. A range changed there needs the count changed too, or the reads
// run past this array.
static uint32_t gFillerWords[PBEM_SLOTS * kFillerWordsPerRec];

// 0 .. below - 1 from one random word (the scaled word: no value is favoured by more than one
// part in 2^32 / below).
static int32_t Scale(uint32_t word, uint32_t below) {
    // The product needs 64 bits. With below = 1000, the word 0x80000000 gives 500 and 0xFFFFFFFF
    // gives 999.
    return static_cast<int32_t>((static_cast<uint64_t>(word) * below) >> 32);
}

void RefillSideFiller() {
    StartSodium();
    uint8_t key[randombytes_SEEDBYTES];
    randombytes_buf(key, sizeof key);
    randombytes_buf_deterministic(gFillerWords, sizeof gFillerWords, key);
    sodium_memzero(key, sizeof key);
    const uint32_t* r = gFillerWords;
    for (PbemSideRec& rec : gPbemSideTable) {
        int32_t* w = rec.word;
        // In 21 of 99 cases the word is 199, otherwise 0..86. Two random words are passed over
        // either way, so each record uses the same number.
        w[1] = Scale(r[0], 99) < 21 ? 199 : Scale(r[1], 87);
        r += 2;
        // The fills skip words 0, 2, 47, 135, 136 and 269, which keep their values. A word that
        // has to survive a rewrite, such as a counter, must lie outside the filled ranges.
        for (int i = 3; i <= 45; ++i)
            w[i] = Scale(*r++, 1000);
        w[46] = Scale(*r++, 8);
        for (int i = 48; i <= 134; ++i)
            w[i] = Scale(*r++, 255);
        for (int i = 137; i <= 268; ++i)
            w[i] = Scale(*r++, 127);
        for (int i = 270; i <= 393; ++i)
            w[i] = Scale(*r++, 128);
    }
}

static int WriteSideTable() {
    return WriteWholeFileAtomic(kPbemSideFile, gPbemSideTable, sizeof gPbemSideTable) == 0;
}

// Reads the whole side-record file into gPbemSideTable. A missing file gives an empty table; a file
// that cannot be read whole, or that is larger than the table, is no table at all: rewriting it
// would wipe the counters of every other PBEM game. Records past the end of a short file stay
// zero, as ReadSideRecord reads them.
static bool ReadSideTable() {
    std::memset(gPbemSideTable, 0, sizeof gPbemSideTable);
    if (!GameFileExists(kPbemSideFile)) return true;
    static PbemSideRec staging[PBEM_SLOTS];
    // Goes through a staging buffer, so a failed read leaves the table all zero and not partly
    // filled.
    const long got = ReadWholeFile(kPbemSideFile, staging, sizeof staging);
    if (got < 0) return false;
    // The division drops an incomplete last record: a file of two and a half records yields two.
    const size_t whole = static_cast<size_t>(got) / PBEM_SIDE_REC_BYTES * PBEM_SIDE_REC_BYTES;
    std::memcpy(gPbemSideTable, staging, whole);
    return true;
}

// Stores gPbemSideRec as the slot's record by reading the whole table, replacing that one entry,
// renewing the filler in all records and writing everything back. The other slots' counters
// survive because they were read first.
int WriteSideRecord(int slot) {
    if (!IsPbemSlot(slot)) return 0;
    const PbemSideRec kept = gPbemSideRec;
    if (!ReadSideTable()) {
        ShowGameFileMessage(PbemSecurityMessage(PBEM_SIDE_FILE_BAD));
        return 0;
    }
    // Only the table's copy gets new filler; gPbemSideRec keeps the words the caller put there and
    // can be used after the call.
    gPbemSideTable[slot] = kept;
    RefillSideFiller();
    const int written = WriteSideTable();
    StampPbemSideFile();
    gPbemSideRec = kept;
    return written;
}

void CreatePbemSideFile() {
    for (int n = 0; n < PBEM_SLOTS; ++n)
        for (int k = 0; k < 6; ++k)
            gPbemSideTable[n].word[kCounterWord[k]] = n + kCounterStart[k];
    RefillSideFiller();
    // An existing file keeps its counters, though gPbemSideTable in memory has been given the
    // starting values by now in either case.
    if (!GameFileExists(kPbemSideFile)) WriteSideTable();
    StampPbemSideFile();
}

int32_t OobChecksum(int nation) {
    char path[64];
    std::snprintf(path, sizeof path, "game data/OObs/obat%.3d.obf", nation);
    size_t size = 0;
    // Nation 7 gives obat007.obf. A number outside 0..99 is not looked up, and at most 16 MiB are
    // asked for.
    uint8_t* data = nation >= 0 && nation <= 99 ? LoadWholeFile(path, 16u << 20, &size) : nullptr;
    if (data == nullptr) return 1;
    uint32_t sum = 0;
    for (size_t i = 0; i < size; ++i)
        sum += data[i];
    FreeFileData(data);
    // The sum is unsigned, so it wraps without overflow: bytes 10, 20 and 30 give 59, and a sum of
    // 0 gives -1.
    return static_cast<int32_t>(sum - 1u);
}

static bool OobFileMissing(int nation) {
    char path[64];
    std::snprintf(path, sizeof path, "game data/OObs/obat%.3d.obf", nation);
    return !GameFileExists(path);
}

void FolderDigest(const char* folder, char* out33) {
    StartSodium();
    std::string lower(folder ? folder : "");
    // Lower-casing first gives the same folder the same digest however its letters are typed; only
    // A to Z are changed.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    uint8_t digest[16];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const uint8_t*>(lower.data()), lower.size(),
                       nullptr, 0);
    // 16 bytes become 32 hex digits plus a terminator, so the caller's buffer must hold 33
    // characters.
    sodium_bin2hex(out33, FOLDER_DIGEST_CHARS + 1, digest, sizeof digest);
}

void CurrentFolderDigest(char* out33) {
    char folder[1024];
    // When the folder cannot be found out, an empty path is hashed, so out33 is filled in any
    // case.
    if (CurrentFolder(folder, sizeof folder) != 0) folder[0] = 0;
    FolderDigest(folder, out33);
}

static bool SameDigest(const char* a, const char* b) {
    // Bounded by the field size, so a field without a terminator is not read past its end.
    for (int i = 0; i < PBEM_FOLDER_BYTES; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
        if (x == 0) return true;
    }
    return true;
}

static void SetFolder(char* field, const char* digest) {
    // CopyLiveToBlock copies the whole field, so the bytes after the text are cleared and no old
    // digest remains behind a shorter one.
    std::memset(field, 0, PBEM_FOLDER_BYTES);
    std::snprintf(field, PBEM_FOLDER_BYTES, "%s", digest);
}

void RestorePbemBlock(int) {
    const PbemBlockRec& b = gPbemBlock;
    gPbemSecurity.loads[0] = b.loads[0];
    gPbemSecurity.loads[1] = b.loads[1];
    gPbemSecurity.quits[0] = b.quitsP1;
    gPbemSecurity.quits[1] = b.quitsP2;
    gPbemSecurity.fails[0] = b.failsP1;
    gPbemSecurity.fails[1] = b.failsP2;
    gTournamentGame = b.tournamentGame;
    gPbemSecurity.oobChecksum[0] = b.oobChecksum[0];
    gPbemSecurity.oobChecksum[1] = b.oobChecksum[1];
    std::memcpy(gPbemSecurity.folder[0], b.folderP1, PBEM_FOLDER_BYTES);
    std::memcpy(gPbemSecurity.folder[1], b.folderP2, PBEM_FOLDER_BYTES);
    // The block's bytes are copied as they are, and the paths report prints these fields as
    // strings, so a terminator is forced into the last byte.
    gPbemSecurity.folder[0][PBEM_FOLDER_BYTES - 1] = 0;
    gPbemSecurity.folder[1][PBEM_FOLDER_BYTES - 1] = 0;
}

// The reverse of RestorePbemBlock: a field added to one must be added to the other, or its value
// is lost between turns.
static void CopyLiveToBlock() {
    PbemBlockRec& b = gPbemBlock;
    b.loads[0] = gPbemSecurity.loads[0];
    b.loads[1] = gPbemSecurity.loads[1];
    b.quitsP1 = gPbemSecurity.quits[0];
    b.quitsP2 = gPbemSecurity.quits[1];
    b.failsP1 = gPbemSecurity.fails[0];
    b.failsP2 = gPbemSecurity.fails[1];
    b.tournamentGame = gTournamentGame;
    b.oobChecksum[0] = gPbemSecurity.oobChecksum[0];
    b.oobChecksum[1] = gPbemSecurity.oobChecksum[1];
    std::memcpy(b.folderP1, gPbemSecurity.folder[0], PBEM_FOLDER_BYTES);
    std::memcpy(b.folderP2, gPbemSecurity.folder[1], PBEM_FOLDER_BYTES);
}

// Replaces only the six counter words, so the slot's record has to be read into gPbemSideRec
// beforehand.
static void PutCountersIntoRecord() {
    int32_t* w = gPbemSideRec.word;
    w[SIDE_WORD_LOADS_P1] = gPbemSecurity.loads[0];
    w[SIDE_WORD_QUITS_P1] = gPbemSecurity.quits[0];
    w[SIDE_WORD_LOADS_P2] = gPbemSecurity.loads[1];
    w[SIDE_WORD_QUITS_P2] = gPbemSecurity.quits[1];
    w[SIDE_WORD_FAILS_P1] = gPbemSecurity.fails[0];
    w[SIDE_WORD_FAILS_P2] = gPbemSecurity.fails[1];
}

// Adds to one player's counters and brings block and file into line with the live record. With
// loads and quits of 0 it only does the latter, as CheckPbemSecurity uses it.
int UpdatePbemSecurity(int slot, int player, int loads, int quits) {
    if (!IsPbemGame() || !IsPbemSlot(slot) || !IsSide(player)) return 0;
    gPbemSecurity.loads[player] += loads;
    gPbemSecurity.quits[player] += quits;
    const int phase = gScenario.phase;
    char digest[FOLDER_DIGEST_CHARS + 1];
    // Phases 6 and 11 record the slot, both checksums and player 1's folder, and empty player 2's;
    // phase 1 fills that in. CheckPbemSecurity compares against these values.
    if (phase == 6 || phase == 11) {
        gPbemBlock.slot = slot;
        gPbemSecurity.oobChecksum[0] = OobChecksum(gScenario.nation[0]);
        gPbemSecurity.oobChecksum[1] = OobChecksum(gScenario.nation[1]);
        CurrentFolderDigest(digest);
        SetFolder(gPbemSecurity.folder[0], digest);
        SetFolder(gPbemSecurity.folder[1], "");
    } else if (phase == 1) {
        CurrentFolderDigest(digest);
        SetFolder(gPbemSecurity.folder[1], digest);
    }
    // The block is brought up to date before the file, so live record and block keep the new
    // counts even when the file write fails and 0 is returned.
    CopyLiveToBlock();
    ReadSideRecord(slot);
    PutCountersIntoRecord();
    if (!WriteSideRecord(slot)) return 0;
    return StampedResult();
}

static int CheckOobFiles() {
    for (int player = 0; player < 2; ++player) {
        const int nation = gScenario.nation[player];
        // Tested before the checksum, because OobChecksum gives 1 for a file it cannot load and a
        // missing file would then be reported as changed.
        if (OobFileMissing(nation)) return player == 0 ? PBEM_P1_OOB_MISSING : PBEM_P2_OOB_MISSING;
        if (OobChecksum(nation) != gPbemSecurity.oobChecksum[player])
            return player == 0 ? PBEM_P1_OOB_CHANGED : PBEM_P2_OOB_CHANGED;
    }
    return PBEM_OK;
}

static void WritePathsReport(int slot, const char* current) {
    const int phase = gScenario.phase;
    // Emptied first, so the report describes only the latest check; each line is then appended by
    // a separate open and close.
    CreateEmptyFile(kPbemPathsFile);
    AppendTextToFile(kPbemPathsFile, "Game         save slot : %d\n", slot);
    AppendTextToFile(kPbemPathsFile, "Game         Turn      : %d\n", gScenario.turn);
    AppendTextToFile(kPbemPathsFile, "%s",
                     phase == 4 ? "Current Player         : Player 2\n"
                                : "Current Player         : Player 1\n");
    AppendTextToFile(kPbemPathsFile, "Current Game directory : %s\n", current);
    AppendTextToFile(kPbemPathsFile, "Player 1     directory : %s\n", gPbemSecurity.folder[0]);
    AppendTextToFile(kPbemPathsFile, "Player 2     directory : %s\n", gPbemSecurity.folder[1]);
    AppendTextToFile(kPbemPathsFile, "Player 1 nation        : %d %s\n", gScenario.nation[0],
                     NationName(gScenario.nation[0]));
    AppendTextToFile(kPbemPathsFile, "Player 2 nation        : %d %s\n", gScenario.nation[1],
                     NationName(gScenario.nation[1]));
}

int CheckPbemSecurity(int slot) {
    if (!IsPbemSlot(slot)) return PBEM_UNKNOWN;
    // In this mode only the OOB files are checked. The checksums compared are those already in the
    // live record, because the block is not restored on this path.
    if (gPBEMMode == PBEM_BASIC_MODE) {
        const int code = CheckOobFiles();
        return code == PBEM_OK ? PBEM_BASIC_OK : code;
    }
    if (!ReadSideRecord(slot)) return PBEM_UNKNOWN;
    // Noted now because gPbemSideRec is read again below; the last check compares them with a
    // fresh read.
    const int32_t notedFails[2] = {gPbemSideRec.word[SIDE_WORD_FAILS_P1],
                                   gPbemSideRec.word[SIDE_WORD_FAILS_P2]};
    RestorePbemBlock(slot);
    // A game that was moved to another slot stops here, before its counters are held against a
    // record that belongs to a different game.
    if (gPbemBlock.slot != slot) return PBEM_WRONG_SLOT;

    if (!ReadSideRecord(slot)) return PBEM_SIDE_FILE_BAD;
    const int phase = gScenario.phase;
    if (phase == 3 || phase == 4) {
        // Phase 3 is checked as player 1's turn and phase 4 as player 2's; other phases skip both
        // counter checks and the folder checks.
        const int player = phase == 3 ? 0 : 1;
        int32_t* w = gPbemSideRec.word;
        const int32_t loads = w[player == 0 ? SIDE_WORD_LOADS_P1 : SIDE_WORD_LOADS_P2];
        const int32_t quits = w[player == 0 ? SIDE_WORD_QUITS_P1 : SIDE_WORD_QUITS_P2];
        // With 5 loads in the file and 4 in the block, the two disagree: the player's failure
        // count rises by one and the check ends.
        if (loads != gPbemSecurity.loads[player] || quits != gPbemSecurity.quits[player]) {
            // A reference into gPbemSideRec, so WriteSideRecord stores the raised count.
            int32_t& fails = w[player == 0 ? SIDE_WORD_FAILS_P1 : SIDE_WORD_FAILS_P2];
            fails += 1;
            gPbemSecurity.fails[player] = fails;
            WriteSideRecord(slot);
            // The live counters take over the file's values. Without this the two updates below
            // would write the block's differing numbers back into the file.
            gPbemSecurity.loads[0] = w[SIDE_WORD_LOADS_P1];
            gPbemSecurity.quits[0] = w[SIDE_WORD_QUITS_P1];
            gPbemSecurity.loads[1] = w[SIDE_WORD_LOADS_P2];
            gPbemSecurity.quits[1] = w[SIDE_WORD_QUITS_P2];
            UpdatePbemSecurity(slot, 0, 0, 0);
            UpdatePbemSecurity(slot, 1, 0, 0);
            int32_t list[CHUNK_LIST_LEN];
            // The block has just changed in memory, so the game file is written again before
            // returning.
            MakeSavedGameList(list, 1);
            WriteGameFile(GAMEFILE_PBEM, slot, 0, list);
            return PBEM_COUNTERS_DIFFER;
        }
    }
    const int oob = CheckOobFiles();
    if (oob != PBEM_OK) return oob;

    char current[FOLDER_DIGEST_CHARS + 1];
    CurrentFolderDigest(current);
    // Written before the folders are compared, so the report is also there when that comparison
    // fails.
    WritePathsReport(slot, current);
    if (phase == 3 && !SameDigest(current, gPbemSecurity.folder[0])) return PBEM_P1_FOLDER_MOVED;
    if (phase == 4 && !SameDigest(current, gPbemSecurity.folder[1])) return PBEM_P2_FOLDER_MOVED;

    if (phase == 3 || phase == 4) {
        ReadSideRecord(slot);
        // The player whose turn it is not: index 0 in phase 4, index 1 in phase 3.
        const int other = phase == 4 ? 0 : 1;
        const int32_t recorded = gPbemSideRec.word[other == 0 ? SIDE_WORD_FAILS_P1 : SIDE_WORD_FAILS_P2];
        // The opponent's failure count must be the same in the file now, in the file at the start
        // and in the block. A count of 1 in the file against 0 in the block is reported.
        if (recorded != gPbemSecurity.fails[other] || recorded != notedFails[other])
            return PBEM_OPPONENT_RELOADED;
    }
    // Reached only when every check has passed; the earlier returns leave the random generator as
    // it was.
    SeedRandomFromClock();
    return PBEM_OK;
}

const char* PbemSecurityMessage(int code) {
    switch (code) {
    case PBEM_COUNTERS_DIFFER:
        return "Security - Quits and Saves do not agree!\n";
    case PBEM_SIDE_FILE_BAD:
        return "Security - Executable corrupt - Reinstall Game\n";
    case PBEM_P1_OOB_MISSING:
        return "Security - Player 1 Obat file not found\n";
    case PBEM_P1_OOB_CHANGED:
        return "Security - Player 1 Obat file different or corrupt\n";
    case PBEM_P2_OOB_CHANGED:
        return "Security - Player 2 Obat file different or corrupt\n";
    case PBEM_P2_OOB_MISSING:
        return "Security - Player 2 Obat file not found\n";
    case PBEM_P1_FOLDER_MOVED:
        return "Security - Player 1 - Path to Game has Changed!\n";
    case PBEM_P2_FOLDER_MOVED:
        return "Security - Player 2 - Path to Game has Changed!\n";
    case PBEM_WRONG_SLOT:
        return "Security - Wrong Savegame Slot!\n";
    case PBEM_OPPONENT_RELOADED:
        return "Security - Has opponent reloaded?\n";
    case PBEM_UNKNOWN:
        return "Security - Cause unknown\n";
    // Codes without a text, PBEM_OK and PBEM_BASIC_OK among them, give a null pointer, so a caller
    // must test the result before showing it.
    default:
        return nullptr;
    }
}
