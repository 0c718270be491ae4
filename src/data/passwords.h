// PBEM passwords. A password is never stored: the 10-byte field of EmailRec holds a version
// marker, a salt and the start of an Argon2id hash of the upper-cased password, and a typed
// entry is hashed the same way and compared.
#pragma once
#include <cstdint>

enum : int {
    PASSWORD_FIELD_BYTES = 10,
    PASSWORD_MAX_CHARS = 9,
    PASSWORD_VERSION = 1,
    PASSWORD_UNKNOWN_VERSION = -1,
};

// Set when byte 0 (the version marker) is not zero.
int IsPasswordFieldSet(const char* field);
int IsPasswordSet(int side);
// A PBEM game is one in which either side's password is set.
int IsPbemGame();

// Stores the hash of the text (at most 9 characters are taken) in the field with a new salt;
// an empty text clears all 10 bytes. 1 done, 0 when hashing failed (the field is then cleared,
// so no password is set). The caller wipes its own copy of the text.
int SetPasswordField(char* field, const char* text);
// 1 when the typed text matches the field, 0 when not, PASSWORD_UNKNOWN_VERSION when the field
// was made by a scheme this program does not know. A field that is not set matches only "".
int MatchPasswordField(const char* field, const char* typed);

int SetPbemPassword(int side, const char* text);
int CheckPbemPassword(int side, const char* typed);

// Starts libsodium once; 1 when it is usable.
int StartSodium();
// Wipes a buffer that held a typed password.
void WipeSecret(void* data, uint32_t size);
