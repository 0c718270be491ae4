// The block table of the named data blocks and the helpers over chunk ids.
#include "data/chunks.h"
#include "data/gamestate.h"

// Builds a table entry from a global block: its address, its sizeof and a name. Save and load copy
// bytes straight to and from that address, so the memory layout of a block is also its stored
// form, and changing a record type changes what a file must hold.
#define FIXED(id, block, name)                                                                               \
    { id, (void*)&(block), (int32_t)sizeof(block), nullptr, nullptr, 0, name "\n" }

// The row with id 0 ends the search in FindChunk, so new rows must go before it. Rows 49 and 50
// have no storage of their own until PrepareRecorderChunks or a load gives them some. Ids 44 to 47
// have no row; a chunk list may still name one, and the writer then skips it.
ChunkRec gChunkTable[CHUNK_TABLE_SLOTS] = {
    FIXED(1, gUnit, "gUnit"),
    FIXED(2, gTerrain, "gTerrain"),
    FIXED(3, gRiver, "gRiver"),
    FIXED(4, gRoad, "gRoad"),
    FIXED(5, gPaved, "gPaved"),
    FIXED(6, gField, "gField"),
    FIXED(7, gSmoke, "gSmoke"),
    FIXED(8, gBlock, "gBlock"),
    FIXED(9, gMine, "gMine"),
    FIXED(10, gMineBuy2, "gMineBuy2"),
    FIXED(11, gLosList, "gLosList"),
    FIXED(12, gMineBuy, "gMineBuy"),
    FIXED(13, OldgAllowed, "OldgAllowed"),
    FIXED(14, OldgSpent, "OldgSpent"),
    FIXED(15, gCamp, "gCamp"),
    FIXED(16, gBeach, "gBeach"),
    FIXED(17, gLoc, "gLoc"),
    FIXED(18, gWay, "gWay"),
    FIXED(19, gFormCon, "gFormCon"),
    FIXED(20, gWideRiver, "gWideRiver"),
    FIXED(21, gCampNum, "gCampNum"),
    FIXED(22, gMech, "gMech"),
    FIXED(23, gNameUsed, "gNameUsed"),
    FIXED(24, gLeadExp, "gLeadExp"),
    FIXED(25, gUnitExp, "gUnitExp"),
    FIXED(26, gMoney, "gMoney"),
    FIXED(27, gSpecialBattle, "gSpecialBattle"),
    FIXED(28, gEdge, "gEdge"),
    FIXED(29, gTerId, "gTerId"),
    FIXED(30, gMapName, "gMapName"),
    FIXED(31, gScenName, "gScenName"),
    FIXED(32, gScenNotes, "gScenNotes"),
    FIXED(33, gEmail, "gEmail"),
    FIXED(34, gLeader, "gLeader"),
    FIXED(35, gForm, "gForm"),
    FIXED(36, gHQ, "gHQ"),
    FIXED(37, gScenario, "gScenario"),
    FIXED(38, gMaxX, "gMaxX"),
    FIXED(39, gMaxY, "gMaxY"),
    FIXED(40, gPri, "gPri"),
    FIXED(41, gPref, "gPref"),
    FIXED(42, gCompDeploy, "gCompDeploy"),
    FIXED(43, gCompBuy, "gCompBuy"),
    FIXED(48, gRecChannel, "gRecChannel"),
    {49, nullptr, CHUNK_SIZE_NONE, nullptr, nullptr, 0, "NULL\n"},
    {50, nullptr, CHUNK_SIZE_NONE, nullptr, nullptr, 0, "NULL-2\n"},
    FIXED(51, gAirControl, "gAirControl"),
    FIXED(52, gDragon, "gDragon"),
    FIXED(53, gUsrCampNum, "gUsrCampNum"),
    FIXED(54, gMapText, "gMapText"),
    FIXED(55, gPbemBlock, "PBEM BLOCK"),
    FIXED(56, gWire, "gWire"),
    FIXED(57, gMineDetect, "gMineDetect"),
    FIXED(58, gPBEMMode, "gPBEMMode"),
    FIXED(59, gExtraBlock, "gExtraBlock"),
    FIXED(60, gMoney2, "gMoney2"),
    FIXED(61, gSpent, "gSpent"),
    FIXED(62, gAllowed, "gAllowed"),
    {0, nullptr, CHUNK_SIZE_NONE, nullptr, nullptr, 0, ""},
};

#undef FIXED

// Zero and negative ids are refused first because 0 pads the chunk lists and also marks the end of
// the table.
int FindChunk(int32_t id) {
    if (id <= 0) return -1;
    for (int i = 0; i < CHUNK_TABLE_SLOTS; ++i) {
        if (gChunkTable[i].id == 0) break;
        if (gChunkTable[i].id == id) return i;
    }
    return -1;
}

// A positive size is taken as it is. The two counted modes read the count at the moment of the
// call, so the result can differ between calls; CHUNK_SIZE_NONE or a missing count pointer falls
// through to 0.
int32_t ChunkByteSize(const ChunkRec& chunk) {
    if (chunk.size > 0) return chunk.size;
    if (chunk.size == CHUNK_SIZE_COUNT32 && chunk.countPtr32) {
        // The product is formed in 64 bits: 100,000 elements of 30,000 bytes make 3,000,000,000,
        // which is above INT32_MAX and so gives 0 rather than a wrapped size.
        int64_t n = static_cast<int64_t>(*chunk.countPtr32) * chunk.elementSize;
        return n > 0 && n <= INT32_MAX ? static_cast<int32_t>(n) : 0;
    }
    if (chunk.size == CHUNK_SIZE_COUNT16 && chunk.countPtr16) {
        int32_t n = static_cast<int32_t>(*chunk.countPtr16) * chunk.elementSize;
        return n > 0 ? n : 0;
    }
    return 0;
}

// The row is emptied before it is filled, so an address left by an earlier save or load cannot be
// stored again. The id must be in the table, since the index is used unchecked.
static void PrepareRecorderChunk(int channel, int32_t id) {
    ChunkRec& entry = gChunkTable[FindChunk(id)];
    RecChannelRec& rec = gRecChannel[channel];
    entry.address = nullptr;
    entry.size = CHUNK_SIZE_NONE;
    if (rec.write >= 1 && rec.open && gRecBuffer[channel] != nullptr) {
        entry.address = gRecBuffer[channel];
        entry.size = rec.write;
    }
}

void PrepareRecorderChunks() {
    // A channel without a buffer has its byte count zeroed before gRecChannel is itself saved as
    // chunk 48, so the file does not announce bytes it lacks.
    for (int c = 0; c < 2; ++c)
        if (gRecBuffer[c] == nullptr) gRecChannel[c].write = 0;
    PrepareRecorderChunk(0, CHUNK_REC_DATA0);
    PrepareRecorderChunk(1, CHUNK_REC_DATA1);
}

// Id 0 is answered with 0 at once; otherwise it would match the free entries of the list.
int FindChunkId(int32_t id, const int32_t* list) {
    if (id == 0 || list == nullptr) return 0;
    for (int i = 0; i < CHUNK_LIST_LEN; ++i)
        if (list[i] == id) return 1;
    return 0;
}

int AddChunkId(int32_t id, int32_t* list) {
    if (list == nullptr) return 0;
    if (FindChunkId(id, list)) return 1;
    for (int i = 0; i < CHUNK_LIST_LEN; ++i) {
        if (list[i] == 0) {
            list[i] = id;
            return 1;
        }
    }
    return 0;
}

// The old total is zeroed once it is used, so the next save stores 0 for it and a later load of
// that file leaves the current total alone.
void ApplyOldPurchaseTotals(int32_t id) {
    if (id == 13 && OldgAllowed != 0) {
        gAllowed = static_cast<int32_t>(OldgAllowed);
        OldgAllowed = 0;
    } else if (id == 14 && OldgSpent != 0) {
        gSpent = static_cast<int32_t>(OldgSpent);
        OldgSpent = 0;
    }
}
