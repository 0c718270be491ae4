// Starting an external program (the map editor) by its path: no shell, no arguments, no waiting.
// Children that have ended are reaped at the next start, so none lingers for long.
#include "platform/launch.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"

extern char** environ;

namespace {

enum { MAX_CHILDREN = 16 };
pid_t gChildren[MAX_CHILDREN];

void ReapEndedChildren() {
    for (pid_t& child : gChildren) {
        if (child > 0 && waitpid(child, nullptr, WNOHANG) != 0) child = 0;
    }
}

void RememberChild(pid_t pid) {
    for (pid_t& child : gChildren) {
        if (child == 0) {
            child = pid;
            return;
        }
    }
    // More children running than we track: the oldest stays a zombie until the program ends.
}

} // namespace

int LaunchProgram(const char* path) {
    ReapEndedChildren();
    char program[4096];
    if (ResolveGamePath(path, program, sizeof program) != 0) return -1;
    struct stat info;
    if (stat(program, &info) != 0 || !S_ISREG(info.st_mode) || access(program, X_OK) != 0) return -1;

    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) return -1;
    sigset_t noSignals, defaultSignals;
    sigemptyset(&noSignals);
    sigemptyset(&defaultSignals);
    sigaddset(&defaultSignals, SIGPIPE);
    sigaddset(&defaultSignals, SIGCHLD);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setsigdefault(&attributes, &defaultSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    char* arguments[] = {program, nullptr};
    pid_t pid = 0;
    int result = posix_spawn(&pid, program, nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (result != 0) return -1;
    RememberChild(pid);
    return 0;
}
