// IFF pictures: checking, decoding and drawing "FORM ILBM" (planar, 1..8 planes, optional mask
// plane) and "FORM PBM " (chunky) files, uncompressed or ByteRun1, reading their CMAP, and
// building such files for the data generator. A checked file is bounded by its FORM length.
#include "platform/ilbm.h"
#include <cstring>
#include "platform/gfx.h"
#include "platform/gfx_internal.h"

namespace {

// Assembles the value from single bytes, so neither the host's byte order nor the alignment of p
// matters. The casts come before the shifts because a first byte of 0x80 or more would not fit a
// signed int at bit 24. The caller guarantees four readable bytes.
uint32_t ReadBE32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
uint16_t ReadBE16(const uint8_t* p) {
    return uint16_t(p[0] << 8 | p[1]);
}

// What ParsePicture learns from the chunks. cmap and body point into the caller's file and are not
// owned, so a layout is usable only while that file stays in memory; cmap is null when there is no
// CMAP.
struct PictureLayout {
    bool planar;
    int width, height, planes, masking, compression;
    const uint8_t* cmap;
    size_t cmapSize;
    const uint8_t* body;
    size_t bodySize;
};

// Walks the chunks of a FORM of at most size bytes. 0 = found BMHD and BODY with sane values.
int ParsePicture(const uint8_t* data, size_t size, PictureLayout* out) {
    if (!data || size < 12 || std::memcmp(data, "FORM", 4) != 0) return -1;
    // The FORM length leaves out its own 8-byte head, hence the + 8. Bytes after formEnd are
    // ignored.
    size_t formEnd = size_t(ReadBE32(data + 4)) + 8;
    if (formEnd > size || formEnd < 12) return -1;
    PictureLayout l{};
    if (std::memcmp(data + 8, "ILBM", 4) == 0)
        l.planar = true;
    else if (std::memcmp(data + 8, "PBM ", 4) != 0)
        return -1;
    bool haveHeader = false;
    size_t pos = 12;
    // Unsigned arithmetic: this relies on pos never passing formEnd, which the clamp at the loop's
    // end keeps true.
    while (formEnd - pos >= 8) {
        const uint8_t* chunk = data + pos;
        size_t length = ReadBE32(chunk + 4);
        // Compared by subtraction, so a huge length cannot wrap around and pass.
        if (length > formEnd - pos - 8) return -1;
        const uint8_t* body = chunk + 8;
        // Chunks with other ids are skipped, and a repeated chunk replaces the earlier one.
        if (std::memcmp(chunk, "BMHD", 4) == 0) {
            if (length < sizeof(IlbmBitmapHeader)) return -1;
            l.width = ReadBE16(body);
            l.height = ReadBE16(body + 2);
            l.planes = body[8];
            l.masking = body[9];
            l.compression = body[10];
            haveHeader = true;
        } else if (std::memcmp(chunk, "CMAP", 4) == 0) {
            l.cmap = body;
            l.cmapSize = length;
        } else if (std::memcmp(chunk, "BODY", 4) == 0) {
            l.body = body;
            l.bodySize = length;
        }
        // Chunks are padded to an even length that the length field does not count: a length of 5
        // advances 8 + 5 + 1 = 14. If the last chunk lacks its pad byte, pos would land one past
        // formEnd, so it is pulled back.
        pos += 8 + length + (length & 1);
        if (pos > formEnd) pos = formEnd;
    }
    if (!haveHeader || !l.body) return -1;
    if (l.width < 1 || l.height < 1 || l.width > PICTURE_MAX_SIZE || l.height > PICTURE_MAX_SIZE) return -1;
    if (l.compression > 1 || l.masking > 3) return -1;
    // A chunky row holds one byte per pixel, so PBM is accepted only with 8 planes.
    if (l.planar ? (l.planes < 1 || l.planes > 8) : l.planes != 8) return -1;
    *out = l;
    return 0;
}

// A ByteRun1 (or plain) reader over the BODY that never reads past its end; runs may cross rows.
struct BodyReader {
    const uint8_t* data;
    size_t size, pos;
    bool packed;
    // What is left of the current run; at most one of the two is above zero. They outlive a Read
    // call, which is how a run may continue into the next row.
    int literal = 0, repeat = 0;
    uint8_t repeatByte = 0;

    // Fills n bytes; false when the body runs out first.
    bool Read(uint8_t* dst, size_t n) {
        if (!packed) {
            if (size - pos < n) return false;
            std::memcpy(dst, data + pos, n);
            pos += n;
            return true;
        }
        while (n > 0) {
            if (literal > 0) {
                size_t k = size_t(literal) < n ? size_t(literal) : n;
                // A literal run may promise more bytes than the body holds. On failure dst may
                // already be partly filled.
                if (size - pos < k) return false;
                std::memcpy(dst, data + pos, k);
                pos += k, dst += k, n -= k, literal -= int(k);
            } else if (repeat > 0) {
                size_t k = size_t(repeat) < n ? size_t(repeat) : n;
                std::memset(dst, repeatByte, k);
                dst += k, n -= k, repeat -= int(k);
            } else {
                if (pos >= size) return false;
                // The code byte is signed: 0..127 announces code + 1 literal bytes, -1..-127
                // announces 1 - code copies of the next byte. 0xFE is -2 and gives 3 copies. -128
                // does nothing and the loop reads the next code.
                int8_t code = int8_t(data[pos++]);
                if (code >= 0) {
                    literal = code + 1;
                } else if (code != -128) {
                    if (pos >= size) return false;
                    repeatByte = data[pos++];
                    repeat = 1 - code;
                }
            }
        }
        return true;
    }
};

// Decodes the picture row by row into chunky indexes; calls row(y, pixels) for each. False when
// the body is short.
template <typename RowFn> bool DecodePicture(const PictureLayout& l, RowFn row) {
    BodyReader r{l.body, l.bodySize, 0, l.compression == 1};
    std::vector<uint8_t> line(size_t(l.width) + 1), planes;
    if (!l.planar) {
        // Chunky rows are padded to an even length, so a width of 5 reads 6 bytes; the pad byte
        // must be consumed or later rows would shift.
        size_t rowBytes = size_t(l.width) + (l.width & 1);
        line.resize(rowBytes);
        for (int y = 0; y < l.height; ++y) {
            if (!r.Read(line.data(), rowBytes)) return false;
            row(y, line.data());
        }
        return true;
    }
    // Each plane's row is padded to whole 16-bit words: a width of 17 takes 4 bytes.
    size_t planeBytes = size_t((l.width + 15) / 16) * 2;
    // The mask plane is read only to keep the next row in step; its bits never reach the pixels.
    int planeCount = l.planes + (l.masking == 1 ? 1 : 0);
    planes.resize(planeBytes * size_t(planeCount));
    for (int y = 0; y < l.height; ++y) {
        if (!r.Read(planes.data(), planes.size())) return false;
        for (int x = 0; x < l.width; ++x) {
            uint8_t v = 0;
            // The leftmost pixel is the top bit of its byte: x = 10 tests 0x20 in byte 1. Plane p
            // supplies bit p of the colour index.
            const uint8_t bit = uint8_t(0x80 >> (x & 7));
            for (int p = 0; p < l.planes; ++p)
                if (planes[size_t(p) * planeBytes + size_t(x >> 3)] & bit) v |= uint8_t(1 << p);
            line[size_t(x)] = v;
        }
        row(y, line.data());
    }
    return true;
}

// The size bound of a checked picture: its FORM.
size_t CheckedSize(const uint8_t* picture) {
    // Takes the length from the file itself, so the picture must have passed CheckPictureFile,
    // which compares that length with the real size.
    return size_t(ReadBE32(picture + 4)) + 8;
}

void PutBE32(std::vector<uint8_t>& out, uint32_t v) {
    out.insert(out.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
}
void PutBE16(std::vector<uint8_t>& out, uint16_t v) {
    out.insert(out.end(), {uint8_t(v >> 8), uint8_t(v)});
}

// The length written is that of the unpadded body; the pad byte follows it uncounted, as
// ParsePicture expects.
void PutChunk(std::vector<uint8_t>& out, const char* id, const std::vector<uint8_t>& body) {
    out.insert(out.end(), id, id + 4);
    PutBE32(out, uint32_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() & 1) out.push_back(0);
}

} // namespace

// Decodes every row into a callback that does nothing, so a body that runs out early is rejected
// here and not while drawing. Surplus body bytes are accepted.
int CheckPictureFile(const uint8_t* data, size_t size) {
    PictureLayout l;
    if (ParsePicture(data, size, &l) != 0) return -1;
    return DecodePicture(l, [](int, const uint8_t*) {}) ? 0 : -1;
}

// Parses the chunks again on each call; 0 for null or a file that does not parse.
int PictureWidth(const uint8_t* picture) {
    PictureLayout l;
    return picture && ParsePicture(picture, CheckedSize(picture), &l) == 0 ? l.width : 0;
}

int PictureHeight(const uint8_t* picture) {
    PictureLayout l;
    return picture && ParsePicture(picture, CheckedSize(picture), &l) == 0 ? l.height : 0;
}

void DrawPicture(const PaneRec* pane, const uint8_t* picture) {
    PictureLayout l;
    GfxTarget t;
    if (!picture || ParsePicture(picture, CheckedSize(picture), &l) != 0) return;
    if (ResolvePaneTarget(pane, &t) != 0) return;
    // The columns are clipped once for all rows. With originX 10 and clipX1 15, x1 is 15 and each
    // row is copied from its pixel 5 on.
    int64_t x1 = t.originX > t.clipX1 ? t.originX : t.clipX1;
    int64_t x2 = t.originX + l.width - 1 < t.clipX2 ? t.originX + l.width - 1 : t.clipX2;
    if (x1 > x2) return;
    ReportCover(t, GFX_COVER_PICTURE, x1, t.originY, x2, t.originY + l.height - 1, false);
    DecodePicture(l, [&](int y, const uint8_t* line) {
        int64_t wy = t.originY + y;
        // Rows outside the clip are still decoded, since packed rows can only be read in order;
        // just the copy is skipped.
        if (wy < t.clipY1 || wy > t.clipY2) return;
        std::memcpy(t.pixels + wy * t.stride + x1, line + (x1 - t.originX), size_t(x2 - x1 + 1));
    });
}

int ReadPicturePalette(const uint8_t* picture, uint8_t rgb[768]) {
    PictureLayout l;
    if (!picture || !rgb || ParsePicture(picture, CheckedSize(picture), &l) != 0 || !l.cmap) return -1;
    // Keeps whole RGB triples only, at most 256: a 100-byte map gives 99 bytes. The remaining
    // entries become black.
    size_t n = l.cmapSize < 768 ? l.cmapSize / 3 * 3 : 768;
    std::memcpy(rgb, l.cmap, n);
    std::memset(rgb + n, 0, 768 - n);
    return 0;
}

void PackByteRun1(const uint8_t* data, size_t n, std::vector<uint8_t>& out) {
    size_t i = 0;
    while (i < n) {
        size_t run = 1;
        // A run stops at 128, whose code is -127, so the do-nothing code -128 is never written.
        while (i + run < n && run < 128 && data[i + run] == data[i])
            ++run;
        // A pair is packed as a run only at the very end of the data; elsewhere it joins a literal
        // stretch. 1 1 2 2 2 becomes 1, 1, 1, 0xFE, 2.
        if (run >= 3 || (run == 2 && i + run == n)) {
            out.push_back(uint8_t(int8_t(1 - int(run))));
            out.push_back(data[i]);
            i += run;
            continue;
        }
        // A literal stretch up to the next run of three equal bytes.
        size_t start = i, len = 0;
        while (i < n && len < 128) {
            // Cannot stop on the first byte, because a run of three there was taken above; len is
            // therefore at least 1 and len - 1 does not wrap.
            if (i + 2 < n && data[i] == data[i + 1] && data[i] == data[i + 2]) break;
            ++i, ++len;
        }
        out.push_back(uint8_t(len - 1));
        out.insert(out.end(), data + start, data + start + len);
    }
}

int BuildPictureFile(const uint8_t* pixels, int width, int height, const uint8_t* rgb768, int kind,
                     int compress, std::vector<uint8_t>& out) {
    // Cleared before the checks, so out is empty after a failure.
    out.clear();
    if (!pixels || width < 1 || height < 1 || width > PICTURE_MAX_SIZE || height > PICTURE_MAX_SIZE)
        return -1;
    if (kind != PICTURE_PBM && kind != PICTURE_ILBM) return -1;
    std::vector<uint8_t> header, body, row;
    PutBE16(header, uint16_t(width));
    PutBE16(header, uint16_t(height));
    PutBE16(header, 0);
    PutBE16(header, 0);
    // Planes, masking, compression and pad; the fields must follow IlbmBitmapHeader's order and
    // add up to its 20 bytes.
    header.insert(header.end(), {8, 0, uint8_t(compress ? 1 : 0), 0});
    PutBE16(header, 0);
    header.insert(header.end(), {1, 1});
    PutBE16(header, uint16_t(width));
    PutBE16(header, uint16_t(height));
    // Same row padding as DecodePicture assumes.
    size_t rowBytes = kind == PICTURE_PBM ? size_t(width) + (width & 1) : size_t((width + 15) / 16) * 2;
    for (int y = 0; y < height; ++y) {
        const uint8_t* src = pixels + size_t(y) * width;
        // Planar rows are interleaved: all 8 plane rows of one picture row come before the next
        // picture row.
        for (int p = 0; p < (kind == PICTURE_PBM ? 1 : 8); ++p) {
            // Zeroing again for each plane row keeps the padding zero and gives the OR below a
            // clean start.
            row.assign(rowBytes, 0);
            if (kind == PICTURE_PBM) {
                std::memcpy(row.data(), src, size_t(width));
            } else {
                for (int x = 0; x < width; ++x)
                    if (src[x] & (1 << p)) row[size_t(x >> 3)] |= uint8_t(0x80 >> (x & 7));
            }
            // Each row is packed separately, so no run crosses a row here.
            if (compress)
                PackByteRun1(row.data(), row.size(), body);
            else
                body.insert(body.end(), row.begin(), row.end());
        }
    }
    // The length stays zero until all chunks are in place and is filled in at the end.
    out.insert(out.end(), {'F', 'O', 'R', 'M', 0, 0, 0, 0});
    const char* type = kind == PICTURE_PBM ? "PBM " : "ILBM";
    out.insert(out.end(), type, type + 4);
    PutChunk(out, "BMHD", header);
    if (rgb768) PutChunk(out, "CMAP", std::vector<uint8_t>(rgb768, rgb768 + 768));
    PutChunk(out, "BODY", body);
    uint32_t formLength = uint32_t(out.size() - 8);
    out[4] = uint8_t(formLength >> 24), out[5] = uint8_t(formLength >> 16), out[6] = uint8_t(formLength >> 8);
    out[7] = uint8_t(formLength);
    return 0;
}
