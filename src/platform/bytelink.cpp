// A byte link over a connected pair of local stream sockets.
#include "platform/bytelink.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// Joins two local stream sockets, sends whole buffers through either end and reads single bytes;
// the caller owns both handles and closes each with CloseByteLink.
int OpenByteLinkPair(int* a, int* b) {
    if (a == nullptr || b == nullptr) return 0;
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return 0;
    *a = fds[0];
    *b = fds[1];
    return 1;
}

void CloseByteLink(int handle) {
    if (handle >= 0) close(handle);
}

int ByteLinkSend(int handle, const uint8_t* data, int n) {
    if (handle < 0 || n < 0 || (data == nullptr && n > 0)) return 0;
    int sent = 0;
    while (sent < n) {
        // The socket may take only part: 3 of 10 bytes sent leaves 7 from data + 3. MSG_NOSIGNAL
        // turns a closed peer into an error instead of SIGPIPE.
        ssize_t k = send(handle, data + sent, static_cast<size_t>(n - sent), MSG_NOSIGNAL);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return 0;
        sent += static_cast<int>(k);
    }
    return 1;
}

int ByteLinkReceive(int handle, uint32_t timeoutMs) {
    if (handle < 0) return -1;
    pollfd p{handle, POLLIN, 0};
    // Capped because a negative time-out would make poll wait for ever.
    int timeout = timeoutMs > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(timeoutMs);
    for (;;) {
        int r = poll(&p, 1, timeout);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return -1;
        uint8_t b = 0;
        ssize_t k = recv(handle, &b, 1, 0);
        if (k < 0 && errno == EINTR) continue;
        // Zero bytes read means the peer has closed.
        return k == 1 ? b : -1;
    }
}
