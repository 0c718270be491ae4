// PBEM passwords. A password is never stored: the 10-byte field of EmailRec holds a version
// marker, a salt and the start of an Argon2id hash of the upper-cased password, and a typed
// entry is hashed the same way and compared.
#pragma once
#include <cstdint>

enum : int {
    PASSWORD_FIELD_BYTES = 10,
    PASSWORD_MAX_CHARS = 9,
    PASSWORD_VERSION = 1,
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
// 1 when the typed text matches the field, else 0. A field that is not set matches only "", and a
// field made by a scheme this program does not know matches nothing (IsPasswordFieldUnknown tells
// the screen why).
int MatchPasswordField(const char* field, const char* typed);
// 1 when the field is set by a scheme this program does not know, so that no entry can match it.
int IsPasswordFieldUnknown(const char* field);

int SetPbemPassword(int side, const char* text);
// 1 when the typed text is the side's password, else 0 (an unknown scheme included).
int CheckPbemPassword(int side, const char* typed);
// 1 when the side's password was set by a scheme this program does not know.
int IsPbemPasswordUnknown(int side);

// Starts libsodium once; 1 when it is usable.
int StartSodium();
// Wipes a buffer that held a typed password.
void WipeSecret(void* data, uint32_t size);
