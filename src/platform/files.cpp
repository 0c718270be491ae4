// Files for the game: the resolver from the game's Windows-style paths to real files (case-blind
// component matching, so every spelling the game uses finds the one file on disk), whole-file reads
// with a size limit, and atomic writes through a temporary file beside the target.
#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Resolves game paths to real ones and carries out file operations on the result. An operation
// that takes a game path first runs ResolveGamePath into a PATH_CAPACITY stack buffer and gives up
// if that fails, before any file is touched. The resolver takes the path one component at a time
// and asks FindEntryIgnoringCase for the spelling on disk. Both whole-file readers share
// OpenRegularFile and ReadAll, while the atomic writer fills a temporary file, syncs it, renames
// it and then syncs the folder. The sole state kept between calls is the counter of writes that
// must fail.
enum { PATH_CAPACITY = 4096 };

// Set by FailNextAtomicWrites and counted down by WriteWholeFileAtomic; zero means writes run
// normally.
int gFailingAtomicWrites;

// Appends text to a bounded path buffer; 0 when it fitted.
int AppendToPath(char* out, size_t outSize, size_t* length, const char* text, size_t textLength) {
    // The extra 1 keeps room for the terminator: with outSize 8 and length 5, two more characters
    // fit but three do not. On failure neither the buffer nor the length has changed.
    if (*length + textLength + 1 > outSize) return -1;
    memcpy(out + *length, text, textLength);
    *length += textLength;
    out[*length] = 0;
    return 0;
}

// Looks in folder for an entry named like component without regard to case. The exact spelling
// wins; among several case-blind matches the smallest name is taken so that the choice is stable.
int FindEntryIgnoringCase(const char* folder, const char* component, char* found, size_t foundSize) {
    char exact[PATH_CAPACITY];
    struct stat info;
    // Trying the exact name first avoids scanning the folder. lstat does not follow links, so a
    // link whose target is gone still counts as an existing entry.
    if ((size_t)snprintf(exact, sizeof exact, "%s/%s", folder, component) < sizeof exact &&
        lstat(exact, &info) == 0 && strlen(component) < foundSize) {
        memcpy(found, component, strlen(component) + 1);
        return 1;
    }
    DIR* dir = opendir(folder);
    if (!dir) return 0;
    int matched = 0;
    while (struct dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, component) != 0) continue;
        size_t length = strlen(entry->d_name);
        // A name that would not fit in found is passed over rather than cut short, since a cut
        // name would point at no file.
        if (length + 1 > foundSize) continue;
        if (strcmp(entry->d_name, component) == 0) {
            memcpy(found, entry->d_name, length + 1);
            matched = 1;
            break;
        }
        // The order of readdir is not defined, so the smallest name in byte order is kept. For
        // "data" with both "Data" and "DATA" on disk, "DATA" wins because 'A' sorts before 'a'.
        if (!matched || strcmp(entry->d_name, found) < 0) {
            memcpy(found, entry->d_name, length + 1);
            matched = 1;
        }
    }
    closedir(dir);
    return matched;
}

// write may accept fewer bytes than asked, so the loop advances by what was taken. A call
// interrupted by a signal is repeated, not reported as a failure.
int WriteAll(int fd, const unsigned char* data, size_t size) {
    while (size > 0) {
        ssize_t written = write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        data += written;
        size -= (size_t)written;
    }
    return 0;
}

// Returns fewer bytes than size when the file ends early, for example because it shrank after its
// size was taken; callers get the real count.
long ReadAll(int fd, unsigned char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t got = read(fd, data + done, size - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (got == 0) break;
        done += (size_t)got;
    }
    return (long)done;
}

// Opens a resolved regular file for reading and gives its size; -1 when missing or not a file.
int OpenRegularFile(const char* gamePath, size_t* size) {
    char path[PATH_CAPACITY];
    if (ResolveGamePath(gamePath, path, sizeof path) != 0) return -1;
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info;
    // Asking the open descriptor, not the path, ensures that the type and size belong to the very
    // file that will be read. On success the caller must close the descriptor.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return -1;
    }
    *size = (size_t)info.st_size;
    return fd;
}

// A rename changes the folder, so the folder itself must be synced for the new name to survive a
// power loss. This is best effort: the file is already in place, so errors are not reported.
void SyncFolderOf(const char* path) {
    char folder[PATH_CAPACITY];
    snprintf(folder, sizeof folder, "%s", path);
    char* slash = strrchr(folder, '/');
    // "save/a.dat" gives "save", "a.dat" gives "." and "/a.dat" gives "/", which must keep its
    // slash.
    if (!slash)
        snprintf(folder, sizeof folder, ".");
    else if (slash == folder)
        folder[1] = 0;
    else
        *slash = 0;
    int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

} // namespace

// A leading backslash (the game's "\game data\...") starts at the working folder; a leading
// slash is an absolute path of this system (a program folder taken from CurrentFolder).
int ResolveGamePath(const char* gamePath, char* out, size_t outSize) {
    if (!out || outSize == 0) return -1;
    out[0] = 0;
    if (!gamePath) return -1;
    size_t length = 0;
    int absolute = gamePath[0] == '/';
    if (absolute && AppendToPath(out, outSize, &length, "/", 1) != 0) return -1;

    int matching = 1; // becomes 0 once a component has no entry on disk
    const char* cursor = gamePath;
    // With "Game Data/graphics" on disk, "\game data\Graphics\new.shp" first becomes "Game Data",
    // then "Game Data/graphics". If new.shp has no entry, matching drops to 0 and the name is
    // added as written.
    while (*cursor) {
        while (*cursor == '/' || *cursor == '\\')
            cursor++;
        if (!*cursor) break;
        const char* end = cursor;
        while (*end && *end != '/' && *end != '\\')
            end++;
        size_t componentLength = (size_t)(end - cursor);
        char component[256];
        if (componentLength >= sizeof component) {
            out[0] = 0;
            return -1;
        }
        memcpy(component, cursor, componentLength);
        component[componentLength] = 0;
        cursor = end;
        if (strcmp(component, ".") == 0) continue;

        const char* spelling = component;
        char found[256];
        // ".." is copied without a lookup and leaves matching as it was. Once matching is 0 the
        // folder built so far does not exist, so further lookups would be pointless.
        if (matching && strcmp(component, "..") != 0) {
            const char* folder = length == 0 ? "." : out;
            if (FindEntryIgnoringCase(folder, component, found, sizeof found))
                spelling = found;
            else
                matching = 0;
        }
        // No separator goes before the first component of a relative path or straight after the
        // root slash, so "/usr" does not turn into "//usr".
        int needsSeparator = length > 0 && out[length - 1] != '/';
        if ((needsSeparator && AppendToPath(out, outSize, &length, "/", 1) != 0) ||
            AppendToPath(out, outSize, &length, spelling, strlen(spelling)) != 0) {
            out[0] = 0;
            return -1;
        }
    }
    // An empty path, or one made of only backslashes or "." parts, means the working folder.
    if (length == 0 && AppendToPath(out, outSize, &length, ".", 1) != 0) return -1;
    return 0;
}

// Folders count as existing here, unlike in GameFileSize, which gives -1 for anything but a
// regular file.
int GameFileExists(const char* gamePath) {
    char path[PATH_CAPACITY];
    if (ResolveGamePath(gamePath, path, sizeof path) != 0) return 0;
    struct stat info;
    return stat(path, &info) == 0 ? 1 : 0;
}

long GameFileSize(const char* gamePath) {
    char path[PATH_CAPACITY];
    if (ResolveGamePath(gamePath, path, sizeof path) != 0) return -1;
    struct stat info;
    if (stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return (long)info.st_size;
}

long ReadWholeFile(const char* gamePath, void* buffer, size_t capacity) {
    size_t size = 0;
    int fd = OpenRegularFile(gamePath, &size);
    if (fd < 0) return -1;
    if (size > capacity) {
        close(fd);
        return -2;
    }
    // An empty file succeeds even with a null buffer, because nothing has to be stored; any other
    // size needs one.
    long got = size == 0 ? 0 : (buffer ? ReadAll(fd, (unsigned char*)buffer, size) : -1);
    close(fd);
    return got;
}

uint8_t* LoadWholeFile(const char* gamePath, size_t maxSize, size_t* sizeOut) {
    if (sizeOut) *sizeOut = 0;
    size_t size = 0;
    int fd = OpenRegularFile(gamePath, &size);
    if (fd < 0) return nullptr;
    if (size > maxSize) {
        close(fd);
        return nullptr;
    }
    // malloc(0) may return null, which callers would take for a failure, so an empty file still
    // gets one byte.
    uint8_t* data = (uint8_t*)malloc(size > 0 ? size : 1);
    long got = data ? ReadAll(fd, data, size) : -1;
    close(fd);
    if (got < 0) {
        free(data);
        return nullptr;
    }
    if (sizeOut) *sizeOut = (size_t)got;
    return data;
}

void FreeFileData(void* data) {
    free(data);
}

int WriteWholeFileAtomic(const char* gamePath, const void* data, size_t size) {
    char path[PATH_CAPACITY];
    char temporary[PATH_CAPACITY];
    if (ResolveGamePath(gamePath, path, sizeof path) != 0) return -1;
    if (!data && size > 0) return -1;
    // The temporary file sits in the target's own folder because rename can replace a file in one
    // step only within one file system.
    if ((size_t)snprintf(temporary, sizeof temporary, "%s.tmp", path) >= sizeof temporary) return -1;

    mode_t mode = 0644;
    struct stat previous;
    // An existing target passes its permission bits on to the new file, and a target that is not a
    // regular file is refused before anything is created.
    if (stat(path, &previous) == 0) {
        if (!S_ISREG(previous.st_mode)) return -1;
        mode = previous.st_mode & 0777;
    }
    int fd = open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return -1;

    const unsigned char* bytes = (const unsigned char*)data;
    int failed = 0;
    if (gFailingAtomicWrites > 0) {
        gFailingAtomicWrites--;
        WriteAll(fd, bytes, size / 2); // half the file reaches the disk, then the write fails
        failed = 1;
    } else {
        // The data must be on disk before the rename; otherwise a crash could leave the target's
        // name on an incomplete file.
        failed = WriteAll(fd, bytes, size) != 0 || fsync(fd) != 0;
    }
    // Some write errors appear only at close, so its result also decides whether the rename may
    // happen.
    if (close(fd) != 0) failed = 1;
    if (!failed && rename(temporary, path) != 0) failed = 1;
    if (failed) {
        unlink(temporary);
        return -1;
    }
    SyncFolderOf(path);
    return 0;
}

// Replaces any count still pending instead of adding to it; a negative n turns the failures off.
void FailNextAtomicWrites(int n) {
    gFailingAtomicWrites = n > 0 ? n : 0;
}

int MakeGameFolder(const char* gamePath) {
    char path[PATH_CAPACITY];
    if (ResolveGamePath(gamePath, path, sizeof path) != 0) return -1;
    // Create each level in turn; the resolver already took the existing spelling of every level.
    for (char* cursor = path + 1;; cursor++) {
        // The path is cut at each slash in turn, so "save/a/b" creates "save", "save/a" and
        // "save/a/b". Starting at path + 1 skips a root slash, which would otherwise give an empty
        // name.
        if (*cursor != '/' && *cursor != 0) continue;
        char saved = *cursor;
        *cursor = 0;
        if (mkdir(path, 0755) != 0 && errno != EEXIST) return -1;
        *cursor = saved;
        if (saved == 0) break;
    }
    struct stat info;
    // EEXIST is also reported when a plain file has the name, so only this check proves that a
    // folder is there.
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode) ? 0 : -1;
}

int RemoveGameFile(const char* gamePath) {
    char path[PATH_CAPACITY];
    if (ResolveGamePath(gamePath, path, sizeof path) != 0) return -1;
    return unlink(path) == 0 ? 0 : -1;
}

// The target is resolved too, so renaming to "SAVE.DAT" replaces an existing "save.dat" and keeps
// that spelling.
int RenameGameFile(const char* fromPath, const char* toPath) {
    char from[PATH_CAPACITY];
    char to[PATH_CAPACITY];
    if (ResolveGamePath(fromPath, from, sizeof from) != 0 || ResolveGamePath(toPath, to, sizeof to) != 0)
        return -1;
    return rename(from, to) == 0 ? 0 : -1;
}

int CurrentFolder(char* out, size_t outSize) {
    if (!out || outSize == 0) return -1;
    if (!getcwd(out, outSize)) {
        out[0] = 0;
        return -1;
    }
    return 0;
}
