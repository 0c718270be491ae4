// The game-file container: writing the chosen blocks of the block table as chunks, and reading
// a file back through staging buffers so that a damaged or refused file changes nothing.
#include "data/gamefiles.h"
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "data/recorderbuffers.h"
#include "data/campaignfields.h"
#include "data/campaignfields.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/loadrepair.h"
#include "data/oob.h"
#include "data/passwords.h"
#include "data/pbemsecurity.h"
#include "data/scramble.h"
#include "data/figurestyles.h"
#include "data/opfirefilters.h"
#include "platform/files.h"

// Fifteen characters and the closing zero make the 16 bytes that HeaderLengthOf compares.
// WriteGameFile puts them in front of the chunks. A read goes the other way in stages: StageChunks
// copies the chunks aside, CheckStaged judges the result, CommitStaged replaces the live blocks,
// and repairs and per-type steps follow.
const char kGameFileSignature[GAMEFILE_HEADER_BYTES] = "ZKCTS_SAVE_V100";
// Compared without its closing zero, so any text may follow the prefix.
static const char kOldSignature[] = "ZKCTS_SAVE_";
static constexpr size_t kMaxGameFileBytes = 64u << 20;

// The default list for reading and writing. It uses 53 of the 61 entries, and the zero entries
// behind them are the free ones MakeSavedGameList fills. The recorder chunks 48 to 50 and the PBEM
// chunks 55 and 58 are left out.
const int32_t gChunkListAll[CHUNK_LIST_LEN] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                               15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                                               29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42,
                                               43, 51, 52, 53, 54, 56, 57, 59, 60, 61, 62};
const int32_t gChunkListMapSave[CHUNK_LIST_LEN] = {2, 3, 4, 5, 6, 7, 8, 16, 20, 28, 29, 38, 39, 47, 48, 54};
// Also accepts chunk 17, the locations, which the list for saving a map does not write.
const int32_t gChunkListMapLoad[CHUNK_LIST_LEN] = {2,  3,  4,  5,  6,  7,  8,  16, 17,
                                                   20, 28, 29, 38, 39, 47, 48, 54};
const int32_t gChunkListCampBattle[CHUNK_LIST_LEN] = {2,  3,  4,  5,  6,  7,  8,  9,  16,
                                                      17, 20, 28, 29, 38, 39, 46, 47, 52};

// Adds the recorder channels before their data, an order the loader relies on: reading chunk 48
// clears the buffer pointers that chunks 49 and 50 then set.
void MakeSavedGameList(int32_t* list, int pbem) {
    std::memcpy(list, gChunkListAll, sizeof gChunkListAll);
    AddChunkId(48, list);
    AddChunkId(49, list);
    AddChunkId(50, list);
    if (pbem) {
        AddChunkId(55, list);
        AddChunkId(58, list);
    }
}

// Leaves the buffer untouched for an unknown type, so callers start with an empty string and treat
// it as failure. Slot 7 of a saved game gives "saved games/ZkSv007.dat"; only the campaign names
// use the battle number.
void GameFileName(char* buffer, size_t size, int type, int slot, int battle) {
    switch (type) {
    case GAMEFILE_SAVED:
        std::snprintf(buffer, size, "saved games/ZkSv%3.3d.dat", slot);
        break;
    case GAMEFILE_SCENARIO:
        std::snprintf(buffer, size, "scenarios/zkscn%3.3d.dat", slot);
        break;
    case GAMEFILE_MAP:
        std::snprintf(buffer, size, "maps/zkmap%2.2d.dat", slot);
        break;
    case GAMEFILE_CAMPAIGN:
    case GAMEFILE_CAMPAIGN_PLAIN:
        std::snprintf(buffer, size, "campaigns/C%.3ds%.3d.dat", slot, battle);
        break;
    case GAMEFILE_PBEM:
        std::snprintf(buffer, size, "PBEM Games/ZkEml%.3d.dat", slot);
        break;
    case GAMEFILE_TOURNAMENT:
        std::snprintf(buffer, size, "Tournaments/ZkTScn%3.3d.dat", slot);
        break;
    default:
        break;
    }
}

// ---- Run-length packing ----

static uint8_t* sPackWork;

// Invalidates the data pointer of a packed result that still points into the buffer, so call it
// after the last one has been copied. The next PackChunk allocates a new buffer.
void ReleasePackBuffer() {
    std::free(sPackWork);
    sPackWork = nullptr;
}

// How many of the first `most` bytes equal the first, eight at a time while they can: a game file
// is mostly long runs of zeros.
static int32_t EqualRunLength(const uint8_t* d, int32_t most) {
    // The multiplication repeats the first byte in all eight positions: 0x07 becomes
    // 0x0707070707070707.
    const uint64_t pattern = 0x0101010101010101ull * d[0];
    int32_t k = 0;
    for (uint64_t word; k + 8 <= most; k += 8) {
        // Copying into a word avoids a misaligned read, since d can point anywhere in a block.
        std::memcpy(&word, d + k, sizeof word);
        if (word != pattern) break;
    }
    // Finishes byte by byte, both for a tail shorter than eight bytes and for the word in which
    // the run ended.
    while (k < most && d[k] == d[0])
        ++k;
    return k;
}

// Packs a block into tokens: a byte above 128 means "repeat the next byte that many times less
// 128", a byte up to 127 means "that many plain bytes follow". The result points either at the
// caller's block or at the shared work buffer, which the next call overwrites, so use it at once.
// When packing does not shorten the block, or memory is lacking, the block itself is returned with
// packed 0.
PackedChunk PackChunk(const void* block, int32_t n) {
    const uint8_t* d = static_cast<const uint8_t*>(block);
    PackedChunk plain{d, n, 0};
    if (n <= 1) return plain;
    if (sPackWork == nullptr) sPackWork = static_cast<uint8_t*>(std::malloc(PACK_WORK_BYTES));
    if (sPackWork == nullptr) return plain;
    // The packed form is used only when shorter, so packing stops as soon as it is not.
    const int32_t limit = n - 1 < PACK_WORK_BYTES - 1 ? n - 1 : PACK_WORK_BYTES - 1;
    uint8_t* out = sPackWork;
    int32_t o = 0;
    int32_t p = 0;
    while (p < n) {
        // Three equal bytes start a run token of up to 127 bytes.
        if (p + 2 < n && d[p] == d[p + 1] && d[p] == d[p + 2]) {
            const int32_t run = EqualRunLength(d + p, n - p < 127 ? n - p : 127);
            if (o + 2 > limit) return plain;
            // Five zeros become the two bytes 133 and 0. The cap of 127 keeps the token within one
            // byte.
            out[o++] = static_cast<uint8_t>(128 + run);
            out[o++] = d[p];
            p += run;
            continue;
        }
        // Collects plain bytes until three equal ones appear. runStart marks where the latest
        // group of equal bytes began, so those bytes can be left for the next token.
        int32_t count = 0, run = 0, runStart = p, i = p;
        for (;;) {
            if (count > 0 && d[i] == d[i - 1]) {
                ++run;
                ++count;
                ++i;
                if (run == 3 && runStart > p) break;
            } else {
                if (run >= 3) break;
                run = 1;
                runStart = i;
                ++count;
                ++i;
            }
            // The end test comes before the next read of d[i], so the scan does not pass the
            // block. At 127 the count must stop, because 128 and above mean a run.
            if (count == 127 || i == n) break;
        }
        if (run >= 3 && runStart == p) {
            if (o + 2 > limit) return plain;
            out[o++] = static_cast<uint8_t>(128 + run);
            out[o++] = d[p];
            p += run;
        } else {
            // With the bytes 1 2 7 7 7 the scan stops at the third 7 with runStart two past p: a
            // token of two plain bytes is written, and the next round packs the three sevens as a
            // run.
            const int32_t literal = run >= 3 ? runStart - p : count;
            if (o + 1 + literal > limit) return plain;
            out[o++] = static_cast<uint8_t>(literal);
            std::memcpy(out + o, d + p, static_cast<size_t>(literal));
            o += literal;
            p += literal;
        }
    }
    return PackedChunk{out, o, 1};
}

// Reverses PackChunk and returns how many bytes were placed. Input from a damaged file cannot lead
// it past length or capacity: each token is cut to the room and data left. With a null block it
// only counts, which the recorder chunks use to learn their size first.
int32_t UnpackChunk(const uint8_t* data, int32_t length, uint8_t* block, int32_t capacity) {
    int32_t i = 0, placed = 0;
    while (i < length && placed < capacity) {
        const int c = data[i++];
        const int32_t room = capacity - placed;
        if (c >= 128) {
            // A run token at the very end has no value byte, so nothing is placed for it.
            if (i >= length) break;
            const uint8_t v = data[i++];
            // With room for 4 bytes, the token 133 places 4 instead of 5.
            const int32_t k = c - 128 < room ? c - 128 : room;
            if (block) std::memset(block + placed, v, static_cast<size_t>(k));
            placed += k;
        } else {
            int32_t k = c < room ? c : room;
            // A plain token that promises more bytes than remain is shortened to those present.
            if (k > length - i) k = length - i;
            if (block) std::memcpy(block + placed, data + i, static_cast<size_t>(k));
            placed += k;
            i += c < length - i ? c : length - i;
        }
    }
    return placed;
}

// ---- Headers ----

int HeaderLengthOf(const uint8_t* data, size_t size) {
    if (data == nullptr) return -1;
    // The full signature is tried first, because the older one is a prefix of it and would match
    // as well. The size tests come before the comparisons, so a short file is not read past its
    // end.
    if (size >= GAMEFILE_HEADER_BYTES && std::memcmp(data, kGameFileSignature, 16) == 0)
        return GAMEFILE_HEADER_BYTES;
    if (size >= GAMEFILE_OLD_HEADER_BYTES && std::memcmp(data, kOldSignature, sizeof kOldSignature - 1) == 0)
        return GAMEFILE_OLD_HEADER_BYTES;
    return -1;
}

// Returns the number of bytes read, which may be less than n; 0 also covers a path that cannot be
// resolved or opened. Callers must pass the count on and not assume a full buffer.
size_t ReadFileStart(const char* path, uint8_t* out, size_t n) {
    char real[1024];
    if (ResolveGamePath(path, real, sizeof real) != 0) return 0;
    std::FILE* f = std::fopen(real, "rb");
    if (f == nullptr) return 0;
    size_t got = std::fread(out, 1, n, f);
    std::fclose(f);
    return got;
}

int ReadFileHeader(const char* path) {
    uint8_t start[GAMEFILE_HEADER_BYTES];
    size_t got = ReadFileStart(path, start, sizeof start);
    return HeaderLengthOf(start, got);
}

// Answers 1 for everything that lacks the current header, which includes an older file and one
// that cannot be opened.
int IsScrambled(const char* path) {
    uint8_t start[GAMEFILE_HEADER_BYTES];
    size_t got = ReadFileStart(path, start, sizeof start);
    return HeaderLengthOf(start, got) == GAMEFILE_HEADER_BYTES ? 0 : 1;
}

// ---- Recorder ----

void ResetRecorderForLoad() {
    // Without a recorder the channels are left as they are. Otherwise both flags and the buffer
    // pointer of each channel are cleared, so CommitStaged must call this before it attaches the
    // new buffers.
    if (!IsRecorderAvailable()) return;
    for (int c = 0; c < REC_CHANNELS; ++c) {
        gRecChannel[c].open = 0;
        gRecChannel[c].recording = 0;
        gRecBuffer[c] = nullptr;
    }
}

// ---- Writing ----

static void PutInt32(std::vector<uint8_t>& out, int32_t v) {
    uint8_t b[4];
    std::memcpy(b, &v, 4);
    out.insert(out.end(), b, b + 4);
}

// A tournament file is always scrambled; a PBEM file only when gComputerSide is 2 and password 0
// is set. WriteGameFile stores that same PBEM condition in pbemFileMark, so the two must change
// together.
static int NeedsScramble(int type) {
    if (type == GAMEFILE_TOURNAMENT) return 1;
    return type == GAMEFILE_PBEM && gComputerSide == 2 && IsPasswordSet(0);
}

// The folder part of a game path ("saved games/ZkSv001.dat" -> "saved games").
static void MakeFolderOf(const char* path) {
    char folder[128];
    std::snprintf(folder, sizeof folder, "%s", path);
    char* slash = std::strrchr(folder, '/');
    if (slash == nullptr) return;
    *slash = 0;
    MakeGameFolder(folder);
}

// Builds the whole file in memory and writes it in one step at the end. Returns 1 on success and 0
// when the type is not allowed, the slot is negative, the type has no file name or the write
// fails.
int WriteGameFile(int type, int slot, int battle, const int32_t* list) {
    // A PBEM game may be saved only as a PBEM or tournament file, and as a tournament file only
    // while password 0 is not set.
    if (IsPbemGame()) {
        if (type == GAMEFILE_TOURNAMENT && IsPasswordSet(0)) {
            ShowGameFileMessage("File save failed!.  Press any key to continue ...");
            return 0;
        }
        if (type != GAMEFILE_PBEM && type != GAMEFILE_TOURNAMENT) {
            ShowGameFileMessage(
                "Email Games may only be saved in first 5 slots.  Press any key to continue playing...");
            return 0;
        }
    }
    if (slot < 0) return 0;
    char path[128] = "";
    GameFileName(path, sizeof path, type, slot, battle);
    if (path[0] == 0) return 0;
    // Must run before sizes are taken, because it gives chunks 49 and 50 their address and size.
    PrepareRecorderChunks();
    // Set before the image is built, since gScenario is itself one of the chunks written.
    gScenario.pbemFileMark =
        static_cast<uint8_t>(type == GAMEFILE_PBEM && gComputerSide == 2 && IsPasswordSet(0));
    if (list == nullptr) list = gChunkListAll;

    // Adds up the unpacked sizes. PackChunk never lengthens a block, so this is an upper limit and
    // the vector does not have to grow while it is filled.
    size_t total = GAMEFILE_HEADER_BYTES;
    for (int i = 0; i < CHUNK_LIST_LEN; ++i) {
        int index = FindChunk(list[i]);
        if (index >= 0) total += CHUNK_HEADER_BYTES + static_cast<size_t>(ChunkByteSize(gChunkTable[index]));
    }
    std::vector<uint8_t> image;
    image.reserve(total);
    image.insert(image.end(), kGameFileSignature, kGameFileSignature + GAMEFILE_HEADER_BYTES);
    for (int i = 0; i < CHUNK_LIST_LEN; ++i) {
        int index = FindChunk(list[i]);
        // Passes over the zero entries of the list and ids without a row in the table.
        if (index < 0) continue;
        const ChunkRec& chunk = gChunkTable[index];
        int32_t size = ChunkByteSize(chunk);
        // A block with nothing to store gets no chunk header either, so after a load the block
        // keeps what it held.
        if (size <= 0 || chunk.address == nullptr) continue;
        PackedChunk packed = PackChunk(chunk.address, size);
        PutInt32(image, chunk.id);
        // This is the length as stored, after packing. The original size is not written; the
        // loader takes it from its own table.
        PutInt32(image, packed.length);
        image.push_back(packed.packed);
        // The bytes are copied at once because the next PackChunk reuses the work buffer.
        image.insert(image.end(), packed.data, packed.data + packed.length);
    }
    ReleasePackBuffer();
    // The header is scrambled with the rest, which is how ReadGameFile can tell that the buffer
    // must be treated before it is parsed.
    if (NeedsScramble(type)) ScrambleBuffer(image.data(), image.size(), slot);
    MakeFolderOf(path);
    return WriteWholeFileAtomic(path, image.data(), image.size()) == 0;
}

// ---- Reading ----

namespace {

// One block as it will stand after the load, kept apart from the live one until the whole file has
// been accepted.
struct StagedChunk {
    int32_t id;
    int index;                  // into gChunkTable
    std::vector<uint8_t> bytes; // the block as it will be after the load
    int32_t placed;             // bytes the file supplied (the rest keeps the block's contents)
};

struct Staging {
    std::vector<StagedChunk> chunks; // in the order of first appearance in the file
    // The pointer is good only until the next chunk is added, which may move the vector's
    // contents.
    StagedChunk* Find(int32_t id) {
        for (StagedChunk& c : chunks)
            if (c.id == id) return &c;
        return nullptr;
    }
};

int32_t GetInt32(const uint8_t* p) {
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

bool IsRecorderChunk(int32_t id) {
    return id == CHUNK_REC_DATA0 || id == CHUNK_REC_DATA1;
}

// Reads every chunk of the image into the staging buffers. False when the file is damaged.
bool StageChunks(const uint8_t* data, size_t size, const int32_t* list, int type, Staging& staging) {
    const int header = HeaderLengthOf(data, size);
    if (header <= 0) return false;
    size_t pos = static_cast<size_t>(header);
    for (int n = 0; n < CHUNK_MAX_PER_FILE; ++n) {
        // pos never passes size, because each length is checked before pos moves on, so this
        // unsigned subtraction cannot wrap.
        const size_t left = size - pos;
        if (left == 0) return true;
        if (left < CHUNK_HEADER_BYTES) return false;
        const int32_t id = GetInt32(data + pos);
        // Held in 64 bits so that the most negative 32-bit value can be negated below.
        const int64_t stored = GetInt32(data + pos + 4);
        const uint8_t packed = data[pos + 8];
        pos += CHUNK_HEADER_BYTES;
        const int index = FindChunk(id);
        // An id without a table row means a damaged file, and the whole load is refused. A known
        // id that is not in the list is merely skipped further down, after pos has moved past its
        // body.
        if (index < 0) return false;
        const int64_t length = stored < 0 ? -stored : stored;
        if (length > static_cast<int64_t>(size - pos)) return false;
        if (packed && length > PACK_WORK_BYTES) return false;
        const uint8_t* body = data + pos;
        const int32_t len = static_cast<int32_t>(length);
        pos += static_cast<size_t>(length);
        if (!FindChunkId(id, list)) continue;
        if (IsRecorderChunk(id) && !IsRecorderAvailable()) return false;
        StagedChunk* staged = staging.Find(id);
        // A repeated chunk reuses the first one's buffer: the later bytes overwrite the earlier,
        // and placed keeps the larger count.
        if (staged == nullptr) {
            staging.chunks.push_back(StagedChunk{id, index, {}, 0});
            staged = &staging.chunks.back();
            if (!IsRecorderChunk(id)) {
                const ChunkRec& chunk = gChunkTable[index];
                // The live table decides the size, not the file. A block without storage gets an
                // empty buffer, so its bytes are dropped.
                int32_t blockSize = ChunkByteSize(chunk);
                if (chunk.address == nullptr || blockSize <= 0) blockSize = 0;
                staged->bytes.resize(static_cast<size_t>(blockSize));
                // The PBEM block starts cleared when a PBEM game or tournament file is read.
                const bool cleared = id == 55 && (type == GAMEFILE_PBEM || type == GAMEFILE_TOURNAMENT);
                // The buffer starts as a copy of the live block, so a chunk shorter than the block
                // changes only its beginning.
                if (blockSize > 0 && !cleared)
                    std::memcpy(staged->bytes.data(), chunk.address, static_cast<size_t>(blockSize));
            }
        }
        if (IsRecorderChunk(id)) {
            // Recorder data has no fixed size, so it is measured first and unpacked below into a
            // buffer of that length. The cap at REC_BUFFER_BYTES applies to packed and plain data
            // alike.
            const int32_t count = packed ? UnpackChunk(body, len, nullptr, REC_BUFFER_BYTES)
                                         : (len < REC_BUFFER_BYTES ? len : REC_BUFFER_BYTES);
            staged->bytes.assign(static_cast<size_t>(count), 0);
        }
        const int32_t capacity = static_cast<int32_t>(staged->bytes.size());
        int32_t placed;
        if (packed) {
            placed = UnpackChunk(body, len, staged->bytes.data(), capacity);
        } else {
            placed = len < capacity ? len : capacity;
            if (placed > 0) std::memcpy(staged->bytes.data(), body, static_cast<size_t>(placed));
        }
        if (placed > staged->placed) staged->placed = placed;
    }
    return true; // more than 61 chunks: the rest of the file is ignored
}

// The value a block of int32 will have after the load.
int32_t StagedInt32(Staging& staging, int32_t id, int32_t current) {
    // When the file does not carry the block, the current value is what the load will leave, so
    // that is the value to check.
    StagedChunk* c = staging.Find(id);
    if (c == nullptr || c->bytes.size() < 4) return current;
    return GetInt32(c->bytes.data());
}

// A byte of a block as it will be after the load.
int StagedByte(Staging& staging, int32_t id, size_t offset, int current) {
    StagedChunk* c = staging.Find(id);
    if (c == nullptr || c->bytes.size() <= offset) return current;
    return c->bytes[offset];
}

bool CheckStaged(Staging& staging, int type) {
    // Every repair after the load is made against the map size the load leaves: the file's own,
    // or the current one when the file carries none. A file that leaves no usable size is refused.
    if (!IsLoadableMapSize(StagedInt32(staging, 38, gMaxX), StagedInt32(staging, 39, gMaxY))) return false;
    // A game resumes in the driver of its kind at its phase: a kind or phase no driver has is
    // refused before anything is replaced.
    const int campNum = StagedByte(staging, 21, 0, gCampNum);
    // Read at the offset of phase inside the staged scenario record, before any live record is
    // touched.
    const int phase = StagedByte(staging, 37, offsetof(ScenarioRec, phase), gScenario.phase);
    if (!IsResumableGameKind(campNum, phase)) return false;
    // A scenario file with either password field set is refused. If it has no chunk 33, the
    // current gEmail is checked, since that would remain in force.
    if (type == GAMEFILE_SCENARIO) {
        EmailRec email = gEmail;
        if (StagedChunk* c = staging.Find(33)) std::memcpy(&email, c->bytes.data(), sizeof email);
        if (IsPasswordFieldSet(email.password[0]) || IsPasswordFieldSet(email.password[1])) return false;
    }
    return true;
}

// Replaces the blocks; the recorder bytes get fresh channel buffers. False when a recorder
// buffer cannot be had (checked before any block is replaced).
bool CommitStaged(Staging& staging, int type, LoadedBlocks& loaded) {
    // Both recorder buffers are obtained before anything is replaced. This is the only step that
    // can fail, so once the loop is done the load runs to its end.
    uint8_t* recorder[2] = {nullptr, nullptr};
    for (StagedChunk& c : staging.chunks) {
        if (!IsRecorderChunk(c.id)) continue;
        int channel = c.id == CHUNK_REC_DATA0 ? 0 : 1;
        recorder[channel] = TakeRecorderBuffer(channel);
        if (recorder[channel] == nullptr) return false;
    }
    // Clears the old channel state before the loop below attaches the new buffers; called later,
    // it would drop them again.
    ResetRecorderForLoad();
    ClearAllOpFireFilters();
    // A PBEM game or tournament file brings its own security record or none.
    if (type == GAMEFILE_PBEM || type == GAMEFILE_TOURNAMENT) std::memset(&gPbemBlock, 0, sizeof gPbemBlock);
    for (StagedChunk& c : staging.chunks) {
        ChunkRec& chunk = gChunkTable[c.index];
        // Notes which blocks came from the file, for RepairLoadedState to use.
        loaded.Mark(c.id);
        if (IsRecorderChunk(c.id)) {
            int channel = c.id == CHUNK_REC_DATA0 ? 0 : 1;
            if (!c.bytes.empty()) std::memcpy(recorder[channel], c.bytes.data(), c.bytes.size());
            gRecBuffer[channel] = recorder[channel];
            loaded.recorderBytes[channel] = static_cast<int32_t>(c.bytes.size());
            // The table rows are pointed at the loaded bytes too, so address and size match the
            // buffer just filled.
            chunk.address = recorder[channel];
            chunk.size = static_cast<int32_t>(c.bytes.size());
            continue;
        }
        if (!c.bytes.empty()) std::memcpy(chunk.address, c.bytes.data(), c.bytes.size());
        // The channel records have just been replaced by the file's, so the buffer pointers are
        // cleared. Data chunks later in the file set them again.
        if (c.id == CHUNK_REC_CHANNELS)
            for (int k = 0; k < REC_CHANNELS; ++k)
                gRecBuffer[k] = nullptr;
        // Runs in file order: in a file written from the default list, chunks 61 and 62 come later
        // and overwrite what an old total has set.
        if (c.id == 13 || c.id == 14) ApplyOldPurchaseTotals(c.id);
    }
    return true;
}

} // namespace

// Loads from memory, with the type deciding which rules apply. A 0 means that no block was
// replaced; the caller still has to run the per-type steps, which are not done here. The image
// must already be unscrambled, or its header is not recognised.
int LoadGameFileImage(int type, const uint8_t* data, size_t size, const int32_t* list) {
    if (list == nullptr) list = gChunkListAll;
    Staging staging;
    if (!StageChunks(data, size, list, type, staging)) return 0;
    if (!CheckStaged(staging, type)) return 0;
    LoadedBlocks loaded;
    if (!CommitStaged(staging, type, loaded)) return 0;
    RepairLoadedState(loaded);
    return 1;
}

// Preference words that a two-human saved game takes from the file.
static bool IsGameSettingWord(int w) {
    return (w >= 9 && w <= 16) || (w >= 20 && w <= 33) || w == 35 || w == 38 || w == 39 || w == 41 ||
           w == 80 || w == 81;
}

// Finishes a load once the blocks are in place. By now gPref may hold the file's words, so
// playerPrefs is the copy taken beforehand. A plain campaign file has no case of its own and gets
// no extra steps.
static void AfterLoad(int type, int slot, const int16_t* playerPrefs) {
    switch (type) {
    case GAMEFILE_SAVED:
    case GAMEFILE_PBEM:
        // Reads the flags of the loaded gEmail. With no computer side the file's game settings
        // stand and only the other words go back to the player's; otherwise all the player's words
        // are restored.
        if (gEmail.savedSideIsComputer[0] == 0 && gEmail.savedSideIsComputer[1] == 0) {
            for (int w = 0; w < 100; ++w)
                if (!IsGameSettingWord(w)) gPref[w] = playerPrefs[w];
        } else {
            std::memcpy(gPref, playerPrefs, sizeof gPref);
        }
        RebuildUnitTables(0);
        break;
    case GAMEFILE_SCENARIO:
        std::memcpy(gPref, playerPrefs, sizeof gPref);
        RebuildUnitTables(0);
        // Follows RebuildUnitTables because choosing leader kinds depends on the units' classes.
        RepairFormations();
        std::memset(gFormCon, 0, sizeof gFormCon);
        gScenario.turn = 0;
        gScenario.reserved472 = 0;
        break;
    case GAMEFILE_MAP:
        // Slots without a unit are moved off the map, as the location block of a map file may
        // leave positions in them.
        for (int u = 0; u < MAX_UNITS; ++u) {
            if (gUnit[u].inUse) continue;
            gLoc[u].x = -1;
            gLoc[u].y = -1;
        }
        break;
    case GAMEFILE_CAMPAIGN:
        std::memcpy(gPref, playerPrefs, sizeof gPref);
        RebuildUnitTables(0);
        // The nations may have changed with the loaded battle, so the figure sets are chosen
        // again.
        AssignSideFigureStyles();
        std::memset(gFormCon, 0, sizeof gFormCon);
        break;
    case GAMEFILE_TOURNAMENT:
        // The file's preference words stay; its units are set up from the order of battle like
        // those of every other game, so that no type or weapon slot of the file is kept.
        RebuildUnitTables(0);
        break;
    default:
        break;
    }
    if (type == GAMEFILE_PBEM && IsPbemGame()) RestorePbemBlock(slot);
    // Comes last, after the PBEM block has been restored. Its ranges need a checked phase, which
    // CheckStaged saw to before the load.
    if (type == GAMEFILE_SAVED || type == GAMEFILE_PBEM) RepairPbemCampaignAfterLoad();
}

// Reads a file from its slot, loads it and runs the per-type steps. It returns 0 for a negative
// slot, an unknown type, a file that cannot be read or one that is refused; AfterLoad is then not
// reached.
int ReadGameFile(int type, int slot, int battle, const int32_t* list) {
    if (slot < 0) return 0;
    char path[128] = "";
    GameFileName(path, sizeof path, type, slot, battle);
    if (path[0] == 0) return 0;
    if (list == nullptr) list = gChunkListAll;
    size_t size = 0;
    uint8_t* data = LoadWholeFile(path, kMaxGameFileBytes, &size);
    if (data == nullptr) return 0;
    // Only a buffer without the current header is passed through ScrambleBuffer, so a plain file
    // of these types loads as well. If the header is still wrong afterwards, StageChunks refuses
    // it.
    if ((type == GAMEFILE_PBEM || type == GAMEFILE_TOURNAMENT) &&
        HeaderLengthOf(data, size) != GAMEFILE_HEADER_BYTES)
        ScrambleBuffer(data, size, slot);
    int16_t playerPrefs[100];
    // Must be taken before the load, because chunk 41 overwrites gPref.
    std::memcpy(playerPrefs, gPref, sizeof gPref);
    const int loaded = LoadGameFileImage(type, data, size, list);
    // Freed before the result is tested, so both outcomes release it; the staging buffers hold
    // their own copies.
    FreeFileData(data);
    if (!loaded) return 0;
    AfterLoad(type, slot, playerPrefs);
    return 1;
}
