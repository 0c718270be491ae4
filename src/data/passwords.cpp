// Salted Argon2id hashes of PBEM passwords in the 10-byte fields of EmailRec: byte 0 the version,
// bytes 1-4 the salt, bytes 5-9 the first 5 bytes of the hash of the upper-cased password.
#include "data/passwords.h"
#include <cstring>
#include <sodium.h>
#include "data/gamestate.h"

// Turns a typed password into a salted hash inside a 10-byte field and checks later entries
// against it. Setting and matching share NormalisePassword and HashPassword, so both apply the
// same case folding, length cut and salt expansion. The field carries its own version and salt, so
// a check needs only the field and the typed text. The functions that take a side check its range
// and then work on that side's field in gEmail.
static constexpr int kSaltBytes = 4;
static constexpr int kHashKept = 5;
static const char kSaltContext[] = "pbem-password-v1";

int StartSodium() {
    static int started = 0;
    // Three states: 0 not tried, 1 usable, -1 failed. A failure is remembered, so sodium_init is
    // not tried again.
    if (!started) started = sodium_init() >= 0 ? 1 : -1;
    return started == 1;
}

void WipeSecret(void* data, uint32_t size) {
    // sodium_memzero is used because a plain memset of a buffer that is not read again may be
    // optimised away.
    if (data != nullptr && size > 0) sodium_memzero(data, size);
}

int IsPasswordFieldSet(const char* field) {
    return field != nullptr && field[0] != 0;
}

int IsPasswordFieldUnknown(const char* field) {
    return IsPasswordFieldSet(field) && static_cast<uint8_t>(field[0]) != PASSWORD_VERSION;
}

int IsPasswordSet(int side) {
    return IsSide(side) && IsPasswordFieldSet(gEmail.password[side]);
}

int IsPbemGame() {
    return IsPasswordSet(0) || IsPasswordSet(1);
}

// Upper-cased copy of at most 9 characters; returns its length.
static size_t NormalisePassword(const char* text, char* out) {
    size_t n = 0;
    while (text != nullptr && text[n] != 0 && n < PASSWORD_MAX_CHARS) {
        char c = text[n];
        // Only a to z are folded, whatever the locale; other bytes stay as typed. Changing this
        // would make stored hashes stop matching.
        out[n] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        ++n;
    }
    out[n] = 0;
    return n;
}

// The 16-byte hash of the password with the 4 stored salt bytes; 0 on failure.
static int HashPassword(const char* normal, size_t length, const uint8_t* salt4, uint8_t* hash16) {
    if (!StartSodium()) return 0;
    // The context without its terminator is 16 bytes, so the input is 16 + 4 = 20 bytes.
    uint8_t input[sizeof kSaltContext - 1 + kSaltBytes];
    std::memcpy(input, kSaltContext, sizeof kSaltContext - 1);
    std::memcpy(input + sizeof kSaltContext - 1, salt4, kSaltBytes);
    uint8_t salt[crypto_pwhash_SALTBYTES];
    static_assert(crypto_pwhash_SALTBYTES == 16);
    // Argon2id needs a 16-byte salt but the field has room for 4, so the rest is derived from the
    // context. Changing the context or the limits below makes existing fields unmatchable.
    crypto_generichash(salt, sizeof salt, input, sizeof input, nullptr, 0);
    return crypto_pwhash(hash16, 16, normal, length, salt, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                         crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) == 0;
}

int SetPasswordField(char* field, const char* text) {
    // Clearing first means that each failure further down leaves the field as not set.
    std::memset(field, 0, PASSWORD_FIELD_BYTES);
    char normal[PASSWORD_MAX_CHARS + 1];
    size_t length = NormalisePassword(text, normal);
    if (length == 0) return 1;
    int done = 0;
    if (StartSodium()) {
        uint8_t salt[kSaltBytes];
        uint8_t hash[16];
        randombytes_buf(salt, sizeof salt);
        if (HashPassword(normal, length, salt, hash)) {
            field[0] = static_cast<char>(PASSWORD_VERSION);
            std::memcpy(field + 1, salt, kSaltBytes);
            // 1 + 4 + 5 bytes fill the 10-byte field exactly, so there is no terminator and it
            // must not be treated as a string.
            std::memcpy(field + 1 + kSaltBytes, hash, kHashKept);
            done = 1;
        }
        sodium_memzero(hash, sizeof hash);
    }
    sodium_memzero(normal, sizeof normal);
    return done;
}

int MatchPasswordField(const char* field, const char* typed) {
    char normal[PASSWORD_MAX_CHARS + 1];
    size_t length = NormalisePassword(typed, normal);
    int result = 0;
    if (!IsPasswordFieldSet(field)) {
        result = length == 0;
    } else if (!IsPasswordFieldUnknown(field)) {
        uint8_t hash[16];
        // If hashing fails the result stays 0, so the entry is refused. Only the 5 stored bytes of
        // the 16 are compared, in constant time.
        if (HashPassword(normal, length, reinterpret_cast<const uint8_t*>(field + 1), hash))
            result = sodium_memcmp(hash, field + 1 + kSaltBytes, kHashKept) == 0;
        sodium_memzero(hash, sizeof hash);
    }
    sodium_memzero(normal, sizeof normal);
    return result;
}

int SetPbemPassword(int side, const char* text) {
    if (!IsSide(side)) return 0;
    return SetPasswordField(gEmail.password[side], text);
}

int CheckPbemPassword(int side, const char* typed) {
    if (!IsSide(side)) return 0;
    return MatchPasswordField(gEmail.password[side], typed);
}

int IsPbemPasswordUnknown(int side) {
    return IsSide(side) && IsPasswordFieldUnknown(gEmail.password[side]);
}
