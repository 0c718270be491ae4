// A byte link between two stations over a connected pair of local stream sockets: bytes go out
// whole or the send fails, and every read waits at most its time-out.
#pragma once
#include <cstdint>

// Two connected ends; 1 on success (handles in a and b), 0 on failure.
int OpenByteLinkPair(int* a, int* b);
void CloseByteLink(int handle);
// 1 when all n bytes went out; 0 when the peer is gone or the handle is bad.
int ByteLinkSend(int handle, const uint8_t* data, int n);
// The next byte 0..255; -1 after timeoutMs without a byte, or when the peer has closed.
int ByteLinkReceive(int handle, uint32_t timeoutMs);
