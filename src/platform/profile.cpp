// INI ("profile") files read and written the way the Windows profile functions do it: sections and
// keys match without regard to case, values are trimmed and lose one pair of enclosing quotes, and a
// write changes only the line of its key, keeping comments, other sections and their order.
#include "platform/profile.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <string>
#include <vector>

#include "platform/files.h"

namespace {

// Larger files are not profile files: they read as empty and are never rewritten.
constexpr size_t PROFILE_MAX_SIZE = 1 << 20;

struct ProfileLine {
    size_t start, length; // the line's text without its line end
};

struct ProfileText {
    std::string text;
    std::vector<ProfileLine> lines;
    const char* newline = "\n";
    int endsWithNewline = 1;
};

int IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

void Trim(const char*& begin, const char*& end) {
    while (begin < end && IsBlank(*begin))
        begin++;
    while (end > begin && IsBlank(end[-1]))
        end--;
}

int EqualsIgnoringCase(const char* begin, const char* end, const char* name) {
    size_t length = (size_t)(end - begin);
    return strlen(name) == length && strncasecmp(begin, name, length) == 0;
}

// Splits profile->text into its lines and notes its line ends.
void ParseProfile(ProfileText* profile) {
    profile->lines.clear();
    profile->newline = "\n";
    const std::string& text = profile->text;
    size_t start = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3; // a byte-order mark from an editor
    profile->endsWithNewline = text.empty() || text.back() == '\n';
    int crlf = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        size_t length = end - start;
        if (length > 0 && text[start + length - 1] == '\r') {
            length--;
            if (end < text.size()) crlf = 1;
        }
        profile->lines.push_back({start, length});
        start = end + 1;
    }
    if (crlf) profile->newline = "\r\n";
}

// 1 when loaded (a missing file loads as empty), 0 when the file exists but cannot be used.
int LoadProfile(const char* path, ProfileText* profile) {
    profile->text.clear();
    if (GameFileExists(path)) {
        size_t size = 0;
        uint8_t* data = LoadWholeFile(path, PROFILE_MAX_SIZE, &size);
        if (!data) return 0;
        profile->text.assign((const char*)data, size);
        FreeFileData(data);
    }
    ParseProfile(profile);
    return 1;
}

// The section name of a "[name]" line (trimmed), or 0 when the line is not a section header.
int SectionHeader(const char* line, size_t length, const char** nameBegin, const char** nameEnd) {
    const char* begin = line;
    const char* end = line + length;
    Trim(begin, end);
    if (begin == end || *begin != '[') return 0;
    const char* close = end;
    while (close > begin && close[-1] != ']')
        close--;
    if (close == begin) return 0;
    *nameBegin = begin + 1;
    *nameEnd = close - 1;
    Trim(*nameBegin, *nameEnd);
    return 1;
}

// Splits a "key = value" line; 0 for blank lines, comments and lines without '='.
int KeyLine(const char* line, size_t length, const char** keyBegin, const char** keyEnd,
            const char** valueBegin, const char** valueEnd) {
    const char* begin = line;
    const char* end = line + length;
    Trim(begin, end);
    if (begin == end || *begin == ';') return 0;
    const char* equals = (const char*)memchr(begin, '=', (size_t)(end - begin));
    if (!equals) return 0;
    *keyBegin = begin;
    *keyEnd = equals;
    Trim(*keyBegin, *keyEnd);
    *valueBegin = equals + 1;
    *valueEnd = end;
    Trim(*valueBegin, *valueEnd);
    return *keyBegin < *keyEnd;
}

struct KeyPlace {
    int sectionLine = -1;       // header line of the first section of that name
    int lastLineOfSection = -1; // last line of that section that is not blank or a comment
    int keyLine = -1;           // the line holding the key, -1 when absent
    const char *valueBegin = nullptr, *valueEnd = nullptr;
    std::string keySpelling;
};

// Finds the key in the sections of that name (the first occurrence counts, as Windows reads it).
KeyPlace FindKey(const ProfileText& profile, const char* section, const char* key) {
    KeyPlace place;
    int inSection = 0;
    int inFirstSection = 0; // only the first section of that name receives new keys
    for (size_t i = 0; i < profile.lines.size(); i++) {
        const char* line = profile.text.data() + profile.lines[i].start;
        size_t length = profile.lines[i].length;
        const char *nameBegin, *nameEnd;
        if (SectionHeader(line, length, &nameBegin, &nameEnd)) {
            inSection = EqualsIgnoringCase(nameBegin, nameEnd, section);
            inFirstSection = inSection && place.sectionLine < 0;
            if (inFirstSection) {
                place.sectionLine = (int)i;
                place.lastLineOfSection = (int)i;
            }
            continue;
        }
        if (!inSection) continue;
        const char* begin = line;
        const char* end = line + length;
        Trim(begin, end);
        // Comments after the last key usually introduce the next section: new keys go before them.
        if (inFirstSection && begin < end && *begin != ';') place.lastLineOfSection = (int)i;
        const char *keyBegin, *keyEnd, *valueBegin, *valueEnd;
        if (place.keyLine < 0 && KeyLine(line, length, &keyBegin, &keyEnd, &valueBegin, &valueEnd) &&
            EqualsIgnoringCase(keyBegin, keyEnd, key)) {
            place.keyLine = (int)i;
            place.valueBegin = valueBegin;
            place.valueEnd = valueEnd;
            place.keySpelling.assign(keyBegin, keyEnd);
        }
    }
    return place;
}

int CopyOut(const char* begin, const char* end, char* out, size_t outSize) {
    size_t length = (size_t)(end - begin);
    if (length > outSize - 1) length = outSize - 1;
    memmove(out, begin, length);
    out[length] = 0;
    return (int)length;
}

int HasLineBreak(const char* text) {
    return strpbrk(text, "\r\n") != nullptr;
}

} // namespace

int ReadProfileString(const char* section, const char* key, const char* defaultValue, char* out,
                      size_t outSize, const char* path) {
    if (!out || outSize == 0) return 0;
    if (!defaultValue) defaultValue = "";
    ProfileText profile;
    if (!section || !key || !path || !LoadProfile(path, &profile))
        return CopyOut(defaultValue, defaultValue + strlen(defaultValue), out, outSize);
    KeyPlace place = FindKey(profile, section, key);
    if (place.keyLine < 0) return CopyOut(defaultValue, defaultValue + strlen(defaultValue), out, outSize);
    const char* begin = place.valueBegin;
    const char* end = place.valueEnd;
    if (end - begin > 1 && (*begin == '"' || *begin == '\'') && end[-1] == *begin) {
        begin++;
        end--;
    }
    return CopyOut(begin, end, out, outSize);
}

int ReadProfileInt(const char* section, const char* key, int defaultValue, const char* path) {
    char text[64];
    ReadProfileString(section, key, "", text, sizeof text, path);
    const char* cursor = text;
    int negative = 0;
    if (*cursor == '-' || *cursor == '+') negative = *cursor++ == '-';
    if (*cursor < '0' || *cursor > '9') return defaultValue;
    long long value = 0;
    while (*cursor >= '0' && *cursor <= '9') {
        if (value < 10000000000LL) value = value * 10 + (*cursor - '0');
        cursor++;
    }
    if (negative) value = -value;
    if (value > 2147483647LL) return 2147483647;
    if (value < -2147483648LL) return (int)-2147483648LL;
    return (int)value;
}

namespace {

// A line break, a bracket or '=' in the wrong place would make new keys or sections in the file.
int IsWritableKey(const char* section, const char* key, const char* value) {
    return section && key && value && *key && !HasLineBreak(section) && !HasLineBreak(key) &&
           !HasLineBreak(value) && !strchr(section, ']') && !strchr(key, '=') && key[0] != '[' &&
           key[0] != ';';
}

// Sets key=value in the text held in memory (the file itself is not touched); a key that already
// holds that value is left as it stands.
void SetKeyInProfile(ProfileText* profile, const char* section, const char* key, const char* value) {
    KeyPlace place = FindKey(*profile, section, key);
    if (place.keyLine >= 0 && (size_t)(place.valueEnd - place.valueBegin) == strlen(value) &&
        strncmp(place.valueBegin, value, strlen(value)) == 0)
        return;
    const std::string& text = profile->text;
    std::string result;
    result.reserve(text.size() + strlen(key) + strlen(value) + strlen(section) + 16);
    const char* newline = profile->newline;

    if (place.keyLine >= 0) {
        const ProfileLine& line = profile->lines[(size_t)place.keyLine];
        result.append(text, 0, line.start);
        size_t indent = 0;
        while (indent < line.length && IsBlank(text[line.start + indent]))
            indent++;
        result.append(text, line.start, indent);
        result += place.keySpelling;
        result += '=';
        result += value;
        result.append(text, line.start + line.length, std::string::npos);
    } else if (place.sectionLine >= 0) {
        const ProfileLine& after = profile->lines[(size_t)place.lastLineOfSection];
        size_t cut = after.start + after.length;
        // Keep the line end of the line we insert after, then add ours.
        size_t lineEnd = cut;
        if (text.compare(lineEnd, 2, "\r\n") == 0)
            lineEnd += 2;
        else if (lineEnd < text.size() && text[lineEnd] == '\n')
            lineEnd++;
        result.append(text, 0, lineEnd);
        if (lineEnd == cut) result += newline; // the file ended without a line end
        result += key;
        result += '=';
        result += value;
        result += newline;
        result.append(text, lineEnd, std::string::npos);
    } else {
        result = text;
        if (!profile->endsWithNewline) result += newline;
        if (!profile->lines.empty()) result += newline;
        result += '[';
        result += section;
        result += ']';
        result += newline;
        result += key;
        result += '=';
        result += value;
        result += newline;
    }
    profile->text.swap(result);
    ParseProfile(profile);
}

} // namespace

int WriteProfileStrings(const char* section, const char* const* keys, const char* const* values, int count,
                        const char* path) {
    if (!path || count < 0 || (count > 0 && (!keys || !values))) return 0;
    for (int i = 0; i < count; i++)
        if (!IsWritableKey(section, keys[i], values[i])) return 0;
    ProfileText profile;
    if (!LoadProfile(path, &profile)) return 0;
    const std::string before = profile.text;
    const int existed = GameFileExists(path);
    for (int i = 0; i < count; i++)
        SetKeyInProfile(&profile, section, keys[i], values[i]);
    if (existed && profile.text == before) return 1; // nothing changed: the file stays untouched
    return WriteWholeFileAtomic(path, profile.text.data(), profile.text.size()) == 0 ? 1 : 0;
}

int WriteProfileString(const char* section, const char* key, const char* value, const char* path) {
    return WriteProfileStrings(section, &key, &value, 1, path);
}
