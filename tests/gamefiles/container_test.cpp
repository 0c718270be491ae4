// Round trips of every kind of game file, the run-length packing, and the refusal or repair of
// damaged files.
#include "gamefilesfixture.h"
#include "data/units.h"
#include "mapgen/hexmap.h"
#include "data/opfirefilters.h"

namespace {

// Drives the game-file reader and writer through real files and hand-built byte images and
// compares global state before and after. A typical test fills the globals, writes a file, resets
// the globals, loads the file and then compares blocks or single fields; without the reset in
// between, a load that did nothing would pass. Damaged files come from a good save passed through
// a table of small functions, while ImageBuilder assembles images chunk by chunk. The tests share
// the global game state, so each one sets up what it relies on, and loops over cases reset it on
// every pass where cases could affect each other.
std::vector<uint8_t> Bytes(std::initializer_list<int> v) {
    std::vector<uint8_t> out;
    for (int b : v)
        out.push_back(static_cast<uint8_t>(b));
    return out;
}

// The stored form is a series of control bytes: 128 or more means a run of (value - 128) copies of
// the next byte, a smaller value means that many literal bytes follow. So 134, 7 is six sevens and
// 2, 1, 2 is the literals 1 and 2. When packed is 0, stored is the block itself.
struct PackCase {
    const char* name;
    std::vector<uint8_t> block;
    std::vector<uint8_t> stored;
    uint8_t packed;
};

TEST(PackChunkTest, StoresTheShorterForm) {
    std::vector<uint8_t> zeros(1000, 0);
    std::vector<uint8_t> zerosPacked;
    // A run holds at most 127 bytes (255 - 128), so 1000 zeros need seven full runs, 7 x 127 =
    // 889, and a last one of 111, whose control byte is 128 + 111 = 239.
    for (int i = 0; i < 7; ++i)
        zerosPacked.insert(zerosPacked.end(), {255, 0});
    zerosPacked.insert(zerosPacked.end(), {239, 0});
    std::vector<uint8_t> same130(130, 9);
    // The last case packs to 131, 7, 2, 1, 2, which is five bytes for a block of five; a tie keeps
    // the raw form. The 130 equal bytes split into runs of 127 and 3.
    const PackCase cases[] = {
        {"thousand zeros", zeros, zerosPacked, 1},
        {"five distinct", Bytes({1, 2, 3, 4, 5}), Bytes({1, 2, 3, 4, 5}), 0},
        {"run then literals", Bytes({7, 7, 7, 7, 7, 7, 1, 2}), Bytes({134, 7, 2, 1, 2}), 1},
        {"literals then run", Bytes({1, 2, 9, 9, 9, 9, 9, 9}), Bytes({2, 1, 2, 134, 9}), 1},
        {"130 equal", same130, Bytes({255, 9, 131, 9}), 1},
        {"a run of 20 between literals",
         Bytes({1, 2, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 3}),
         Bytes({2, 1, 2, 148, 5, 1, 3}), 1},
        {"not shorter", Bytes({7, 7, 7, 1, 2}), Bytes({7, 7, 7, 1, 2}), 0},
    };
    for (const PackCase& c : cases) {
        PackedChunk p = PackChunk(c.block.data(), static_cast<int32_t>(c.block.size()));
        std::vector<uint8_t> got(p.data, p.data + p.length);
        EXPECT_EQ(got, c.stored) << c.name;
        EXPECT_EQ(p.packed, c.packed) << c.name;
        if (p.packed) {
            // No block in the table contains 0xEE, so a byte the unpacker leaves unwritten shows
            // up in the comparison.
            std::vector<uint8_t> back(c.block.size(), 0xEE);
            EXPECT_EQ(UnpackChunk(p.data, p.length, back.data(), static_cast<int32_t>(back.size())),
                      static_cast<int32_t>(c.block.size()))
                << c.name;
            EXPECT_EQ(back, c.block) << c.name;
        }
    }
    ReleasePackBuffer();
}

// The generator has a fixed seed, so a failing round number names the same block on every run.
TEST(PackChunkTest, RandomBlocksComeBackWhole) {
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<uint8_t> block(rng() % 2000 + 1);
        // The loop has no step of its own: i moves on by n, which is at least 1 and is cut to what
        // is left of the block, so the loop ends exactly at the block's size.
        for (size_t i = 0; i < block.size();) {
            // Lengths go up to 140, beyond the 127 bytes one control byte can describe, so the
            // splitting of long runs and long literal stretches is reached too.
            size_t n = std::min<size_t>(rng() % 140 + 1, block.size() - i);
            uint8_t v = static_cast<uint8_t>(rng() % 3);
            bool run = rng() % 2;
            // Literal stretches draw from just three values, so short accidental runs turn up
            // inside them and test the choice between run and literal.
            for (size_t k = 0; k < n; ++k)
                block[i + k] = run ? v : static_cast<uint8_t>(rng() % 3);
            i += n;
        }
        PackedChunk p = PackChunk(block.data(), static_cast<int32_t>(block.size()));
        std::vector<uint8_t> back(block.size());
        if (p.packed) {
            // Packed must mean strictly shorter; a chunk of equal length has to be stored raw.
            ASSERT_LT(p.length, static_cast<int32_t>(block.size()));
            ASSERT_EQ(UnpackChunk(p.data, p.length, back.data(), static_cast<int32_t>(back.size())),
                      static_cast<int32_t>(block.size()));
        } else {
            back.assign(p.data, p.data + p.length);
        }
        ASSERT_EQ(back, block) << "round " << round;
    }
    ReleasePackBuffer();
}

// The unpacker returns the number of bytes it wrote and is bounded on both sides, by the room in
// the block and by the input that is left.
TEST(UnpackChunkTest, StopsAtTheBlockAndAtTheInput) {
    uint8_t block[4] = {1, 1, 1, 1};
    const uint8_t run[] = {250, 5};
    // 250 asks for a run of 122 bytes, but the block is given as 3 long: three are written and the
    // fourth byte keeps its 1.
    EXPECT_EQ(UnpackChunk(run, 2, block, 3), 3);
    EXPECT_EQ(block[2], 5);
    EXPECT_EQ(block[3], 1);
    const uint8_t shortLiteral[] = {9, 8, 7}; // claims 9 bytes, holds 2
    EXPECT_EQ(UnpackChunk(shortLiteral, 3, block, 4), 2);
    // 200 starts a run of 72, but the value byte is missing, so nothing is written and the result
    // is 0.
    const uint8_t lonelyRun[] = {200};
    EXPECT_EQ(UnpackChunk(lonelyRun, 1, block, 4), 0);
}

// Slot numbers are padded to three digits except for maps, which use at least two and grow when
// needed: 7 gives 07, 123 stays 123. The battle number appears in the names of types 4 and 5.
TEST(GameFileNameTest, NamesEveryType) {
    char b[64];
    const struct {
        int type, slot, battle;
        const char* name;
    } cases[] = {
        {1, 7, 0, "saved games/ZkSv007.dat"}, {2, 12, 0, "scenarios/zkscn012.dat"},
        {3, 7, 0, "maps/zkmap07.dat"},        {3, 123, 0, "maps/zkmap123.dat"},
        {4, 3, 2, "campaigns/C003s002.dat"},  {5, 1, 9, "campaigns/C001s009.dat"},
        {6, 4, 0, "PBEM Games/ZkEml004.dat"}, {7, 999, 0, "Tournaments/ZkTScn999.dat"},
    };
    for (const auto& c : cases) {
        GameFileName(b, sizeof b, c.type, c.slot, c.battle);
        EXPECT_STREQ(b, c.name);
    }
    // An unknown type must leave the caller's buffer as it was, so callers cannot count on getting
    // an empty string back.
    std::snprintf(b, sizeof b, "unchanged");
    GameFileName(b, sizeof b, 8, 1, 0);
    EXPECT_STREQ(b, "unchanged");
}

struct RoundTrip {
    const char* name;
    int type;
    int slot;
    int listKind; // 0 default, 1 saved game, 2 PBEM game, 3 map save/load, 4 campaign battle read
    bool scrambled;
};

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ContainerTest : public GameFilesTest {};

// Each case saves a filled state, resets, loads the image and then decides block by block what to
// expect: the saved bytes if both the write and the read list name the block, otherwise the bytes
// it had just before the load.
TEST_F(ContainerTest, EveryKindOfFileComesBackByteForByte) {
    const RoundTrip cases[] = {
        {"saved game", GAMEFILE_SAVED, 3, 1, false}, {"scenario", GAMEFILE_SCENARIO, 4, 0, false},
        {"map", GAMEFILE_MAP, 5, 3, false},          {"campaign battle", GAMEFILE_CAMPAIGN, 2, 4, false},
        {"PBEM game", GAMEFILE_PBEM, 6, 2, true},    {"tournament", GAMEFILE_TOURNAMENT, 7, 0, true},
    };
    static uint8_t channel0[5000];
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGameState();
        FillValidState(static_cast<uint32_t>(c.type) * 101u);
        // With gComputerSide at 2, a PBEM file is scrambled once side 0's password is set; without
        // this mark the scrambled expectation of this case would fail.
        if (c.type == GAMEFILE_PBEM) {
            MarkPasswordSet(0);
            gComputerSide = 2;
            gScenario.pbemResult = 0; // a PBEM game never carries a forced result
        }
        // Every 251 bytes begin with 50 zeros followed by changing values, so the recorder data
        // holds long runs as well as literals.
        for (size_t i = 0; i < sizeof channel0; ++i)
            channel0[i] = static_cast<uint8_t>(i % 251 < 50 ? 0 : i);
        gRecBuffer[0] = channel0;
        gRecChannel[0].open = 1;
        gRecChannel[0].write = 4000;
        gRecChannel[0].read = 100;
        gRecChannel[2].open = 1; // no buffer behind it: must not come back open
        int32_t list[CHUNK_LIST_LEN] = {};
        const int32_t* writeList = nullptr;
        const int32_t* readList = nullptr;
        // A null list stands for gChunkListAll. The campaign battle case therefore writes every
        // chunk and leaves the selection to the read list, while the map case uses different lists
        // for saving and loading.
        if (c.listKind == 1 || c.listKind == 2) {
            MakeSavedGameList(list, c.listKind == 2);
            writeList = readList = list;
        } else if (c.listKind == 3) {
            writeList = gChunkListMapSave;
            readList = gChunkListMapLoad;
        } else if (c.listKind == 4) {
            readList = gChunkListCampBattle;
        }
        ASSERT_EQ(WriteGameFile(c.type, c.slot, 0, writeList), 1);
        const std::string path = GamePath(c.type, c.slot);
        EXPECT_EQ(IsScrambled(path.c_str()), c.scrambled ? 1 : 0);
        // Indexed directly by block id; the ids go into the sixties, so the vector must stay
        // larger than the highest id in the table.
        std::vector<std::vector<uint8_t>> saved(64);
        for (const ChunkRec& e : gChunkTable) {
            // An entry with id 0 ends the chunk table.
            if (e.id == 0) break;
            if (IsFixedBlock(e)) saved[e.id] = BlockBytes(e.id);
        }
        const std::vector<uint8_t> onDisk = FileBytes(path);

        // The pointer refers to this test's static array, so it is detached before the reset; the
        // load has to supply a buffer of its own.
        gRecBuffer[0] = nullptr;
        ResetGameState();
        // Every load clears the op-fire filters before the file's blocks are applied, so a file
        // without block 59 leaves them cleared (no overwatch hex), not zeroed.
        ClearAllOpFireFilters();
        std::vector<std::vector<uint8_t>> cleared(64);
        for (const ChunkRec& e : gChunkTable) {
            if (e.id == 0) break;
            if (IsFixedBlock(e)) cleared[e.id] = BlockBytes(e.id);
        }
        std::vector<uint8_t> image = onDisk;
        // ScrambleBuffer with the file's slot number turns the scrambled bytes back into the plain
        // image that LoadGameFileImage takes. It works on a copy, because onDisk is needed
        // unchanged for the last check.
        if (c.scrambled) ScrambleBuffer(image.data(), image.size(), c.slot);
        ASSERT_EQ(LoadGameFileImage(c.type, image.data(), image.size(), readList), 1);
        const int32_t* effectiveWrite = writeList ? writeList : gChunkListAll;
        const int32_t* effectiveRead = readList ? readList : gChunkListAll;
        for (const ChunkRec& e : gChunkTable) {
            if (e.id == 0) break;
            // The channel table is left out because a load corrects it, for example by closing
            // channel 2, so it need not match the saved bytes; its fields are checked one by one
            // below.
            if (!IsFixedBlock(e) || e.id == CHUNK_REC_CHANNELS) continue;
            const bool expectLoaded = FindChunkId(e.id, effectiveWrite) && FindChunkId(e.id, effectiveRead);
            // Comparing the result of == with true keeps a failure to one line; comparing the
            // vectors directly would print whole blocks.
            EXPECT_EQ(BlockBytes(e.id) == (expectLoaded ? saved[e.id] : cleared[e.id]), true)
                << "block " << e.id << (expectLoaded ? " not as saved" : " should not have changed");
        }
        const bool recorderSaved = FindChunkId(49, effectiveWrite) != 0;
        if (recorderSaved) {
            ASSERT_NE(gRecBuffer[0], nullptr);
            EXPECT_EQ(std::memcmp(gRecBuffer[0], channel0, 4000), 0);
            EXPECT_EQ(gRecChannel[0].write, 4000);
            EXPECT_EQ(gRecChannel[0].read, 100);
            // The size is that of the full recorder buffer, not the 4000 bytes that were stored,
            // so recording can go on after a load.
            EXPECT_EQ(gRecChannel[0].size, REC_BUFFER_BYTES);
        }
        if (FindChunkId(48, effectiveRead) && FindChunkId(48, effectiveWrite)) {
            EXPECT_EQ(gRecChannel[2].open, 0);
            EXPECT_EQ(gRecBuffer[2], nullptr);
        }
        EXPECT_EQ(FileBytes(path), onDisk);
    }
}

// Unlike the round trip above, this goes through ReadGameFile, which has to undo the scramble
// itself and must do so in memory, leaving the file as it was.
TEST_F(ContainerTest, ScrambledFilesReadThroughReadGameFileAndStayScrambled) {
    FillValidState(11);
    MarkPasswordSet(1); // a tournament with player 2's password
    ASSERT_EQ(WriteGameFile(GAMEFILE_TOURNAMENT, 12, 0, nullptr), 1);
    const std::string path = GamePath(GAMEFILE_TOURNAMENT, 12);
    const std::vector<uint8_t> onDisk = FileBytes(path);
    const std::vector<uint8_t> formations = BlockBytes(35);
    ResetGameState();
    ASSERT_EQ(ReadGameFile(GAMEFILE_TOURNAMENT, 12, 0, nullptr), 1);
    EXPECT_EQ(BlockBytes(35), formations);
    EXPECT_EQ(FileBytes(path), onDisk);
    EXPECT_EQ(IsScrambled(path.c_str()), 1);
}

// ReadFileHeader returns the length of the header, which is where the first chunk starts: 20 for
// the current signature, 12 for the old one, -1 for anything else or no file.
TEST_F(ContainerTest, HeadersAreRecognised) {
    PutFileBytes("current.dat", std::vector<uint8_t>(kGameFileSignature, kGameFileSignature + 20));
    std::vector<uint8_t> old = {'Z', 'K', 'C', 'T', 'S', '_', 'S', 'A', 'V', 'E', '_', 'X'};
    PutFileBytes("old.dat", old);
    PutFileBytes("other.dat", std::vector<uint8_t>(30, 'x'));
    EXPECT_EQ(ReadFileHeader("current.dat"), 20);
    EXPECT_EQ(ReadFileHeader("old.dat"), 12);
    EXPECT_EQ(ReadFileHeader("other.dat"), -1);
    EXPECT_EQ(ReadFileHeader("missing.dat"), -1);
    EXPECT_EQ(IsScrambled("current.dat"), 0);
    EXPECT_EQ(IsScrambled("old.dat"), 1);
    // A missing file also counts as scrambled, so a result of 1 does not prove that the file
    // exists.
    EXPECT_EQ(IsScrambled("missing.dat"), 1);
}

// A hand-built file image: a header and chunks of (id, stored length, packed flag, data).
struct ImageBuilder {
    std::vector<uint8_t> bytes;
    explicit ImageBuilder(bool old = false) {
        if (old) {
            const char h[] = "ZKCTS_SAVE_Q";
            // Twelve bytes leave off the string's terminating zero, which would otherwise be read
            // as the start of the first chunk id.
            bytes.assign(h, h + 12);
        } else {
            bytes.assign(kGameFileSignature, kGameFileSignature + 20);
        }
    }
    // A negative storedLength means the real size of data; any other value goes into the header as
    // given, so a chunk can claim a length it does not have. Returning the builder lets calls be
    // chained.
    ImageBuilder& Chunk(int32_t id, const std::vector<uint8_t>& data, uint8_t packed = 0,
                        int64_t storedLength = -1) {
        int32_t len =
            storedLength < 0 ? static_cast<int32_t>(data.size()) : static_cast<int32_t>(storedLength);
        // The header is 9 bytes without padding, id at 0, length at 4 and packed flag at 8, so it
        // is put together by hand; a plain struct of these fields would normally be padded to 12.
        uint8_t h[9];
        std::memcpy(h, &id, 4);
        std::memcpy(h + 4, &len, 4);
        h[8] = packed;
        bytes.insert(bytes.end(), h, h + 9);
        bytes.insert(bytes.end(), data.begin(), data.end());
        return *this;
    }
    ImageBuilder& Int32(int32_t id, int32_t v) {
        std::vector<uint8_t> d(4);
        std::memcpy(d.data(), &v, 4);
        return Chunk(id, d);
    }
};

TEST_F(ContainerTest, ChunkLengthsOtherThanTheBlockFillOnlyTheBlock) {
    // Both words get known values first, so that the 22 still in the second one proves a short
    // chunk leaves the rest of its block alone.
    gMineBuy2[0] = 11;
    gMineBuy2[1] = 22;
    // A 2-byte chunk for the 4-byte block 10 fills its front; a 6-byte chunk for block 12
    // (2 bytes) fills it and the rest is skipped, so chunk 26 after it is read correctly.
    ImageBuilder image;
    image.Chunk(10, Bytes({5, 0})).Chunk(12, Bytes({7, 0, 99, 99, 99, 99})).Int32(26, 54321);
    ASSERT_EQ(LoadGameFileImage(GAMEFILE_CAMPAIGN_PLAIN, image.bytes.data(), image.bytes.size(), nullptr), 1);
    EXPECT_EQ(gMineBuy2[0], 5);
    EXPECT_EQ(gMineBuy2[1], 22);
    EXPECT_EQ(gMineBuy, 7);
    EXPECT_EQ(gMoney, 54321);
}

TEST_F(ContainerTest, OldHeadersChunksNotAskedForAndExtraChunks) {
    ImageBuilder image(true);
    image.Int32(26, 77).Int32(62, 55);
    // Chunk 62 is in the image but not in this list, so its 55 must not reach gAllowed.
    int32_t list[CHUNK_LIST_LEN] = {26};
    ASSERT_EQ(LoadGameFileImage(GAMEFILE_CAMPAIGN_PLAIN, image.bytes.data(), image.bytes.size(), list), 1);
    EXPECT_EQ(gMoney, 77);
    EXPECT_EQ(gAllowed, 0) << "a chunk not in the list is dropped";

    ImageBuilder many;
    // Repeated chunks are applied in order and the last one wins: 61 chunks with the values 0 to
    // 60 leave gMoney at 60. A chunk beyond the 61st is ignored, and the load still succeeds.
    for (int i = 0; i < 61; ++i)
        many.Int32(26, i);
    many.Int32(62, 999); // the 62nd chunk is not read
    ASSERT_EQ(LoadGameFileImage(GAMEFILE_CAMPAIGN_PLAIN, many.bytes.data(), many.bytes.size(), nullptr), 1);
    EXPECT_EQ(gMoney, 60);
    EXPECT_EQ(gAllowed, 0);
}

// Chunk 13 carries the older, two-byte total. When present it replaces the 5 from chunk 62, and
// its own variable is cleared after the transfer.
TEST_F(ContainerTest, OlderPurchaseTotalsReplaceTheCurrentOnes) {
    ImageBuilder image;
    std::vector<uint8_t> sixty = {60, 0};
    image.Int32(62, 5).Chunk(13, sixty);
    ASSERT_EQ(LoadGameFileImage(GAMEFILE_CAMPAIGN_PLAIN, image.bytes.data(), image.bytes.size(), nullptr), 1);
    EXPECT_EQ(gAllowed, 60);
    EXPECT_EQ(OldgAllowed, 0);
}

// make gets the good file and returns a damaged copy; the good one is reused for each case and
// must not be changed.
struct Damage {
    const char* name;
    std::vector<uint8_t> (*make)(const std::vector<uint8_t>& good);
};

int32_t ReadI32(const std::vector<uint8_t>& b, size_t at) {
    int32_t v;
    // Chunk headers start at arbitrary offsets, so the value is copied out rather than read
    // through a pointer that might be misaligned.
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// The offset of the n-th chunk header of a good image.
size_t ChunkAt(const std::vector<uint8_t>& b, int n) {
    size_t pos = 20;
    for (int i = 0; i < n; ++i)
        pos += 9 + static_cast<size_t>(ReadI32(b, pos + 4));
    return pos;
}

// Going up one chunk at a time and stopping when no full header fits keeps ChunkAt within the
// image. 0 means not found, which is unambiguous because the signature is at offset 0.
size_t ChunkOfId(const std::vector<uint8_t>& b, int32_t id) {
    for (int n = 0; n < 70; ++n) {
        size_t at = ChunkAt(b, n);
        if (at + 9 > b.size()) break;
        if (ReadI32(b, at) == id) return at;
    }
    return 0;
}

std::vector<uint8_t> SetMapWidth(std::vector<uint8_t> b, int32_t width) {
    size_t at = ChunkOfId(b, 38);
    // The 9 skips the chunk header, so the new width replaces the first four data bytes.
    std::memcpy(b.data() + at + 9, &width, 4);
    return b;
}

const Damage kDamages[] = {
    {"truncated in the signature",
     [](const std::vector<uint8_t>& g) { return std::vector<uint8_t>(g.begin(), g.begin() + 10); }},
    {"truncated in a chunk header",
     [](const std::vector<uint8_t>& g) {
         // Four bytes of the header remain: the id is there but the length is cut off.
         return std::vector<uint8_t>(g.begin(), g.begin() + ChunkAt(g, 3) + 4);
     }},
    {"truncated in chunk data",
     [](const std::vector<uint8_t>& g) {
         // Keeps the complete 9-byte header and three bytes after it, so the length can be read
         // but the data cannot be.
         return std::vector<uint8_t>(g.begin(), g.begin() + ChunkAt(g, 1) + 12);
     }},
    {"last byte missing",
     [](const std::vector<uint8_t>& g) { return std::vector<uint8_t>(g.begin(), g.end() - 1); }},
    {"trailing bytes",
     [](const std::vector<uint8_t>& g) {
         auto b = g;
         // Three bytes are too few for another chunk header, and such a remainder makes the whole
         // file invalid.
         b.insert(b.end(), {1, 2, 3});
         return b;
     }},
    {"stored length past the end",
     [](const std::vector<uint8_t>& g) {
         auto b = g;
         // Added to the chunk's offset, this passes the largest 32-bit signed value, so a bounds
         // check done in 32 bits would wrap and let it through.
         int32_t huge = 0x7FFFFFF0;
         std::memcpy(b.data() + ChunkAt(b, 2) + 4, &huge, 4);
         return b;
     }},
    {"negative stored length past the end",
     [](const std::vector<uint8_t>& g) {
         auto b = g;
         // A negative length is below any upper limit, and this one has no positive counterpart in
         // 32 bits, so neither a plain comparison nor a change of sign copes with it.
         int32_t neg = INT32_MIN;
         std::memcpy(b.data() + ChunkAt(b, 2) + 4, &neg, 4);
         return b;
     }},
    {"packed chunk too large",
     [](const std::vector<uint8_t>& g) {
         std::vector<uint8_t> b(g.begin(), g.begin() + ChunkAt(g, 2));
         ImageBuilder extra;
         // Drops the signature the constructor put in, as this chunk is appended to an image that
         // already has one.
         extra.bytes.clear();
         // All 6000001 bytes are really in the file, so it is not merely truncated. 0x81 is a
         // valid run of one byte, so the refusal has to come from the size.
         extra.Chunk(11, std::vector<uint8_t>(6000001, 0x81), 1);
         b.insert(b.end(), extra.bytes.begin(), extra.bytes.end());
         return b;
     }},
    {"wrong signature",
     [](const std::vector<uint8_t>& g) {
         auto b = g;
         b[3] = 'x';
         return b;
     }},
    {"unknown chunk id",
     [](const std::vector<uint8_t>& g) {
         auto b = g;
         int32_t id = 47;
         // Only the id changes; the length stays right, so the chunks after it still line up.
         std::memcpy(b.data() + ChunkAt(b, 4), &id, 4);
         return b;
     }},
    {"map too narrow", [](const std::vector<uint8_t>& g) { return SetMapWidth(g, 19); }},
    {"map too wide", [](const std::vector<uint8_t>& g) { return SetMapWidth(g, 161); }},
    {"random bytes",
     [](const std::vector<uint8_t>& g) {
         std::mt19937 rng(3);
         std::vector<uint8_t> b(g.size() < 20000 ? g.size() : 20000);
         for (auto& x : b)
             x = static_cast<uint8_t>(rng());
         return b;
     }},
    {"random bytes after the signature",
     [](const std::vector<uint8_t>& g) {
         std::mt19937 rng(5);
         // The valid signature gets these bytes past the header check, so the chunk walk itself
         // has to reject them.
         std::vector<uint8_t> b(g.begin(), g.begin() + 20);
         for (int i = 0; i < 4000; ++i)
             b.push_back(static_cast<uint8_t>(rng()));
         return b;
     }},
    {"empty file", [](const std::vector<uint8_t>&) { return std::vector<uint8_t>(); }},
};

TEST_F(ContainerTest, DamagedFilesAreRefusedAndChangeNothing) {
    FillValidState(21);
    int32_t list[CHUNK_LIST_LEN];
    MakeSavedGameList(list, 0);
    ASSERT_EQ(WriteGameFile(GAMEFILE_SAVED, 1, 0, list), 1);
    const std::vector<uint8_t> good = FileBytes(GamePath(GAMEFILE_SAVED, 1));
    ResetGameState();
    // A different seed and map size from the saved file make even a partly applied load show in
    // the checksum.
    FillValidState(22); // the game in progress, which a bad file must not touch
    gMaxX = 100;
    gMaxY = 90;
    const std::string before = StateChecksum();
    const std::vector<uint8_t> prefs = BlockBytes(41);
    // There is no reset between cases: since every one must change nothing, the same checksum
    // holds for all of them.
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.name);
        PutFileBytes(GamePath(GAMEFILE_SAVED, 2), d.make(good));
        EXPECT_EQ(ReadGameFile(GAMEFILE_SAVED, 2, 0, list), 0);
        EXPECT_EQ(StateChecksum(), before);
        EXPECT_EQ(BlockBytes(41), prefs);
    }
    EXPECT_EQ(ReadGameFile(GAMEFILE_SAVED, 77, 0, list), 0) << "missing file";
    EXPECT_EQ(ReadGameFile(GAMEFILE_SAVED, -1, 0, list), 0) << "negative slot";
    EXPECT_EQ(StateChecksum(), before);
}

TEST_F(ContainerTest, AScenarioCarryingAPasswordIsRefused) {
    ImageBuilder image;
    EmailRec email{};
    email.password[1][0] = 1;
    std::vector<uint8_t> e(reinterpret_cast<uint8_t*>(&email),
                           reinterpret_cast<uint8_t*>(&email) + sizeof email);
    // The harmless money chunk comes first, so a loader that applied chunks before checking the
    // whole file would leave gMoney at 5 and change the checksum.
    image.Int32(26, 5).Chunk(33, e);
    PutFileBytes(GamePath(GAMEFILE_SCENARIO, 3), image.bytes);
    const std::string before = StateChecksum();
    EXPECT_EQ(ReadGameFile(GAMEFILE_SCENARIO, 3, 0, nullptr), 0);
    EXPECT_EQ(StateChecksum(), before);
}

// The save writes these values as they are and the load repairs them. Valid neighbours are set
// beside the bad ones, such as target 1004 beside 1010, text 99 beside 150 and terrain 598 beside
// 700, to show that the repair does not reach too far.
TEST_F(ContainerTest, OutOfRangeValuesAreRepairedOnLoad) {
    gMaxX = 60;
    gMaxY = 50;
    UnitRec& u = gUnit[4];
    u.inUse = 1;
    u.formation = 999;
    u.leader = 5000;
    u.carrier = -7;
    u.passenger = 1000;
    u.crewOf = 3;
    u.spotter = -2;
    u.transportPartner = 30000;
    u.target = 1010;
    u.status = 9;
    u.oobNation = 200;
    u.reinforceTurn = 3;
    u.reinforceX = 70; // past the 60 columns
    // Fills the name without a terminating zero; the load must put one in the last byte. The map
    // text, location name and folder below are treated the same way.
    std::memset(u.name, 'A', sizeof u.name);
    gUnit[5].inUse = 1;
    gUnit[5].target = 1004;
    gUnit[5].formation = 12;
    gForm[2].template_ = 1500;
    gForm[2].hqUnit = -9;
    gForm[2].firstUnit = 999;
    gForm[2].higherHq = 4000;
    gBlock[10].text = 150;
    gBlock[11].text = 99;
    gTerId[5] = 700;
    gTerId[6] = -3;
    gTerId[7] = 598;
    gEdge[3].count = 9;
    std::memset(gMapText[4], 'x', MAP_TEXT_LEN);
    gWay[1].point[0] = {58, 48};
    // With 60 columns the last valid x is 59, so this point is off the map and becomes -1, -1,
    // while 58, 48 before it stays.
    gWay[1].point[1] = {60, 10};
    gWay[1].point[2] = {-1, -1};
    // 55 lies past the 50 rows, so this slot loses its kind; the next one, at 10, 20, keeps kind
    // 2.
    gExtraBlock.fireMission[8].slot[0] = {3, 10, 55, 1, {}};
    gExtraBlock.fireMission[8].slot[1] = {4, 10, 20, 2, {}};
    std::memset(gScenario.locationName, 'L', sizeof gScenario.locationName);
    gScenario.nation[1] = 150;
    gRecChannel[1].open = 1;
    gRecChannel[1].recording = 1;
    gRecChannel[1].write = 500;
    std::memset(gPbemBlock.folderP1, 'f', sizeof gPbemBlock.folderP1);
    int32_t list[CHUNK_LIST_LEN];
    MakeSavedGameList(list, 1);
    ASSERT_EQ(WriteGameFile(GAMEFILE_CAMPAIGN_PLAIN, 1, 1, list), 1);
    ResetGameState();
    ASSERT_EQ(ReadGameFile(GAMEFILE_CAMPAIGN_PLAIN, 1, 1, list), 1);
    const UnitRec& r = gUnit[4];
    // The unary plus promotes small integers to int, so a failing byte-wide field is printed as a
    // number and not as a character.
    EXPECT_EQ(+r.formation, 0);
    EXPECT_EQ(+r.leader, -1);
    EXPECT_EQ(+r.carrier, -1);
    EXPECT_EQ(+r.passenger, -1);
    EXPECT_EQ(+r.crewOf, 3);
    EXPECT_EQ(+r.spotter, -1);
    EXPECT_EQ(+r.transportPartner, -1);
    EXPECT_EQ(+r.target, -1);
    EXPECT_EQ(+r.status, UNIT_READY);
    EXPECT_EQ(+r.oobNation, 0);
    EXPECT_EQ(+r.reinforceChance, 0) << "an arrival hex off the map keeps the unit waiting";
    EXPECT_EQ(+r.name[15], 0);
    EXPECT_EQ(+gUnit[5].target, 1004);
    EXPECT_EQ(+gUnit[5].formation, 12);
    EXPECT_EQ(+gForm[2].template_, 0);
    EXPECT_EQ(+gForm[2].hqUnit, -1);
    EXPECT_EQ(+gForm[2].firstUnit, 999);
    EXPECT_EQ(+gForm[2].higherHq, -1);
    EXPECT_EQ(+gBlock[10].text, 0);
    EXPECT_EQ(+gBlock[11].text, 99);
    EXPECT_EQ(+gTerId[5], gBaseTerrain) << "the base terrain";
    EXPECT_EQ(+gTerId[6], gBaseTerrain);
    EXPECT_EQ(+gTerId[7], 598);
    EXPECT_EQ(+gEdge[3].count, 0);
    EXPECT_EQ(+gMapText[4][MAP_TEXT_LEN - 1], 0);
    EXPECT_EQ(+gWay[1].point[0].x, 58);
    EXPECT_EQ(+gWay[1].point[1].x, -1);
    EXPECT_EQ(+gWay[1].point[1].y, -1);
    EXPECT_EQ(+gExtraBlock.fireMission[8].slot[0].kind, 0);
    EXPECT_EQ(+gExtraBlock.fireMission[8].slot[1].kind, 2);
    EXPECT_EQ(+gScenario.locationName[29], 0);
    EXPECT_EQ(+gScenario.nation[1], 0);
    EXPECT_EQ(+gRecChannel[1].open, 0) << "no buffer came with the channel";
    EXPECT_EQ(+gRecChannel[1].recording, 0);
    EXPECT_EQ(+gRecBuffer[1], nullptr);
    EXPECT_EQ(+gPbemBlock.folderP1[255], 0);
}

// Every game that brings units sets them up again from the order of battle after the load, the
// tournament included; a unit whose type cannot be loaded keeps no type, weapon or movement slot
// of the file's.
TEST_F(ContainerTest, LoadedUnitsKeepNoTypeOrWeaponSlotOfTheFile) {
    const struct {
        const char* name;
        int type;
    } cases[] = {{"saved game", GAMEFILE_SAVED},
                 {"scenario", GAMEFILE_SCENARIO},
                 {"campaign battle", GAMEFILE_CAMPAIGN},
                 {"tournament", GAMEFILE_TOURNAMENT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGameState();
        gMaxX = 60;
        gMaxY = 50;
        UnitRec& u = gUnit[3];
        u.inUse = 1;
        u.side = 1;
        u.oobNation = 55; // no order of battle in this folder
        u.unitClass = 13;
        const int16_t stale[4] = {17, 250, 499, 3};
        // These slots come from another game's weapon table; kept after a load, they would point
        // at whatever weapons now occupy them.
        std::memcpy(u.weapon, stale, sizeof stale);
        u.unitType = 5;
        u.moveClass = MOVE_AIR;
        gUnitCount = 4;
        ASSERT_EQ(WriteGameFile(c.type, 1, 0, nullptr), 1);
        ResetGameState();
        ASSERT_EQ(ReadGameFile(c.type, 1, 0, nullptr), 1);
        const UnitRec& r = gUnit[3];
        EXPECT_EQ(+r.inUse, 1);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(+r.weapon[i], -1) << "slot " << i;
        EXPECT_EQ(+r.unitType, -1);
        // Without an order of battle the movement class falls back to the table entry for the
        // unit's class, 13, which replaces the MOVE_AIR from the file.
        EXPECT_EQ(+r.moveClass, gClassMobility[13]);
    }
}

// The repairs are made against the map size the load leaves: a file without a size of its own is
// checked against the current one, and refused while that is no usable size.
TEST_F(ContainerTest, AFileWithoutAMapSizeIsCheckedAgainstTheCurrentSize) {
    gMaxX = 60;
    gMaxY = 50;
    gUnit[2].inUse = 1;
    gUnit[2].target = 4000;
    gUnit[2].leader = 1200;
    gMoney = 77;
    // Only chunks 1 and 26 are written, so the file has units and money but no map size.
    int32_t withoutSize[CHUNK_LIST_LEN] = {1, 26};
    ASSERT_EQ(WriteGameFile(GAMEFILE_CAMPAIGN_PLAIN, 1, 1, withoutSize), 1);
    ResetGameState();
    // Differs from the 77 in the file, so a refused load that still applied the money would be
    // noticed.
    gMoney = 5;
    for (int32_t width : {0, 19, 161}) {
        gMaxX = width;
        gMaxY = 50;
        const std::string before = StateChecksum();
        EXPECT_EQ(ReadGameFile(GAMEFILE_CAMPAIGN_PLAIN, 1, 1, nullptr), 0) << width;
        EXPECT_EQ(StateChecksum(), before) << width;
        EXPECT_EQ(gMoney, 5);
    }
    // The height is still 50 from the loop; a usable width is all that was missing for the same
    // file to load.
    gMaxX = 40;
    ASSERT_EQ(ReadGameFile(GAMEFILE_CAMPAIGN_PLAIN, 1, 1, nullptr), 1);
    EXPECT_EQ(gMoney, 77);
    EXPECT_EQ(+gUnit[2].target, -1) << "repaired against the current 40 x 50";
    EXPECT_EQ(+gUnit[2].leader, -1);
    EXPECT_EQ(gMaxX, 40);
}

TEST_F(ContainerTest, ASaveFailingHalfWayLeavesThePreviousFile) {
    FillValidState(31);
    ASSERT_EQ(WriteGameFile(GAMEFILE_SAVED, 9, 0, nullptr), 1);
    const std::string path = GamePath(GAMEFILE_SAVED, 9);
    const std::vector<uint8_t> previous = FileBytes(path);
    // A new state makes the second save differ from the first, so a file that had been overwritten
    // would not match.
    FillValidState(32);
    FailNextAtomicWrites(1);
    EXPECT_EQ(WriteGameFile(GAMEFILE_SAVED, 9, 0, nullptr), 0);
    EXPECT_EQ(FileBytes(path), previous);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    // The failure is armed for one write at a time and was used up by the save before. Slot 10 has
    // no earlier file, so nothing at all may appear there.
    FailNextAtomicWrites(1);
    EXPECT_EQ(WriteGameFile(GAMEFILE_SAVED, 10, 0, nullptr), 0);
    EXPECT_FALSE(fs::exists(GamePath(GAMEFILE_SAVED, 10))) << "no partial file under the real name";
}

// With gComputerSide at 2, side 1's password alone leaves the file plain and unmarked; once side
// 0's is set too, the same save marks and scrambles it.
TEST_F(ContainerTest, PbemFileMarkAndScrambleFollowTheSides) {
    MarkPasswordSet(1);
    gComputerSide = 2;
    ASSERT_EQ(WriteGameFile(GAMEFILE_PBEM, 2, 0, nullptr), 1);
    EXPECT_EQ(gScenario.pbemFileMark, 0) << "side 0's password is not set";
    EXPECT_EQ(IsScrambled(GamePath(GAMEFILE_PBEM, 2).c_str()), 0);
    MarkPasswordSet(0);
    ASSERT_EQ(WriteGameFile(GAMEFILE_PBEM, 2, 0, nullptr), 1);
    EXPECT_EQ(gScenario.pbemFileMark, 1);
    EXPECT_EQ(IsScrambled(GamePath(GAMEFILE_PBEM, 2).c_str()), 1);
}

TEST_F(ContainerTest, SavedGamesKeepThePlayersOwnPreferences) {
    for (int w = 0; w < 100; ++w)
        gPref[w] = static_cast<int16_t>(1000 + w);
    int32_t list[CHUNK_LIST_LEN];
    MakeSavedGameList(list, 0);
    ASSERT_EQ(WriteGameFile(GAMEFILE_SAVED, 4, 0, list), 1);
    // The file holds 1000 + w and the player now has w, so each value shows which of the two it
    // came from.
    for (int w = 0; w < 100; ++w)
        gPref[w] = static_cast<int16_t>(w);
    ASSERT_EQ(ReadGameFile(GAMEFILE_SAVED, 4, 0, list), 1);
    EXPECT_EQ(gPref[9], 1009) << "a realism setting comes from the file";
    EXPECT_EQ(gPref[81], 1081);
    EXPECT_EQ(gPref[0], 0) << "the player's own setting stays";
    EXPECT_EQ(gPref[17], 17);
    // This flag is saved with the game. The file still holds 1009 for word 9 after the load above,
    // so getting -9 back shows that the file's value was passed over.
    gEmail.savedSideIsComputer[1] = 1;
    ASSERT_EQ(WriteGameFile(GAMEFILE_SAVED, 4, 0, list), 1);
    for (int w = 0; w < 100; ++w)
        gPref[w] = static_cast<int16_t>(-w);
    ASSERT_EQ(ReadGameFile(GAMEFILE_SAVED, 4, 0, list), 1);
    EXPECT_EQ(gPref[9], -9) << "against the computer every word is the player's";
}

// Unit 3 is not in use, so its position becomes -1 and is neither the 5 at saving nor the 8 set
// later. Unit 4 is in use and keeps its 9, since a map load leaves the units of the current game
// in place.
TEST_F(ContainerTest, MapLoadsTakeUnusedUnitsOffTheMap) {
    gLoc[3].x = 5;
    gLoc[3].y = 6;
    ASSERT_EQ(WriteGameFile(GAMEFILE_MAP, 7, 0, gChunkListMapSave), 1);
    gLoc[3].x = 8;
    gUnit[4].inUse = 1;
    gLoc[4].x = 9;
    ASSERT_EQ(ReadGameFile(GAMEFILE_MAP, 7, 0, gChunkListMapLoad), 1);
    EXPECT_EQ(+gLoc[3].x, -1);
    EXPECT_EQ(+gLoc[3].y, -1);
    EXPECT_EQ(+gLoc[4].x, 9);
}

} // namespace
