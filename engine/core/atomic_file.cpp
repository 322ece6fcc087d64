#include "engine/core/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::string folderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

bool writeAll(int fd, const char* data, size_t len, off_t at = -1) {
    while (len > 0) {
        const ssize_t n = at < 0 ? ::write(fd, data, len) : ::pwrite(fd, data, len, at);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {   // no progress and no reason: call it a full disk rather than spin
            errno = ENOSPC;
            return false;
        }
        data += n;
        len -= static_cast<size_t>(n);
        if (at >= 0) at += n;
    }
    return true;
}

// The data and what reading it back needs (its size); its times are not worth a journal commit.
int syncData(int fd) {
#ifdef __linux__
    return ::fdatasync(fd);
#else
    return ::fsync(fd);
#endif
}

// The rename is durable only once the folder's entry is on disk. The failing step, or nullptr.
const char* syncFolderOf(const std::string& path) {
    const int dirFd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return "opening the folder";
    if (::fsync(dirFd) != 0) {
        const int err = errno;
        ::close(dirFd);
        errno = err;
        return "syncing the folder";
    }
    ::close(dirFd);
    return nullptr;
}

#ifndef __EMSCRIPTEN__
// The previous version opened and locked for writing, made when missing; -1 when it is not a
// plain file of ours: a link or a second name would carry the write elsewhere, and a second
// writer would mix its bytes in.
int openPrevious(const std::string& previous) {
    struct stat named{};
    int fd = -1;
    if (::lstat(previous.c_str(), &named) == 0) {
        if (!S_ISREG(named.st_mode)) return -1;
        fd = ::open(previous.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    } else if (errno == ENOENT) {
        fd = ::open(previous.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 && ::fstat(fd, &named) != 0) named = {};
    }
    if (fd < 0) return -1;
    struct stat st{};
    const bool usable = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                        st.st_nlink == 1 && st.st_uid == ::geteuid() && st.st_dev == named.st_dev &&
                        st.st_ino == named.st_ino;
    // Locked, it must still be the file under that name: another writer may have traded it away.
    struct stat now{};
    if (!usable || ::lstat(previous.c_str(), &now) != 0 || now.st_dev != st.st_dev || now.st_ino != st.st_ino) {
        ::close(fd);
        return -1;
    }
    return fd;
}
#endif

}  // namespace

int renameNoReplace(const char* temp, const char* path) {
#ifdef __EMSCRIPTEN__
    // The browser's file system has neither the flag nor hard links, and no other process:
    // looking first is enough there.
    if (::access(path, F_OK) == 0) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(temp, path);
#else
    if (::renameat2(AT_FDCWD, temp, AT_FDCWD, path, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without the flag: a hard link fails on an existing name just the same.
    if (::link(temp, path) != 0) return -1;
    ::unlink(temp);
    return 0;
#endif
}

std::string atomicTempPrefix(const std::string& path) { return path + ".tmp."; }

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error, Replace replace) {
    std::string temp;
    auto fail = [&](const char* step, int err) {
        if (!temp.empty()) ::unlink(temp.c_str());
        if (error) *error = std::string(step) + " failed (" + std::strerror(err) + ")";
        return false;
    };

    // mkostemp creates with O_EXCL: it never opens an existing name, a link included.
    temp = atomicTempPrefix(path) + "XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        temp.clear();
        return fail("creating a temporary file", err);
    }
    if (!writeAll(fd, bytes.data(), bytes.size())) {
        const int err = errno;
        ::close(fd);
        return fail("writing", err);
    }
    if (syncData(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return fail("syncing", err);
    }
    if (::close(fd) != 0) return fail("closing", errno);
    const int moved = replace == Replace::Never ? renameNoReplace(temp.c_str(), path.c_str())
                                                : std::rename(temp.c_str(), path.c_str());
    if (moved != 0) return fail("renaming into place", errno);
    temp.clear();
    if (const char* step = syncFolderOf(path)) return fail(step, errno);
    return true;
}

bool replaceFileKeepingPrevious(const std::string& path, const std::string& previous, std::string_view bytes,
                                std::string* error) {
#ifdef __EMSCRIPTEN__
    (void)previous;
    return writeFileAtomically(path, bytes, error);
#else
    const int fd = openPrevious(previous);
    if (fd < 0) return writeFileAtomically(path, bytes, error);
    bool placed = false;
    auto fail = [&](const char* step, int err) {
        if (!placed) ::unlink(previous.c_str());   // half written: the next save makes it again
        ::close(fd);
        if (error) *error = std::string(step) + " failed (" + std::strerror(err) + ")";
        return false;
    };
    // A file that keeps its size keeps its metadata as it is: the data sync then writes the data alone.
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !writeAll(fd, bytes.data(), bytes.size(), 0) ||
        (st.st_size > off_t(bytes.size()) && ::ftruncate(fd, off_t(bytes.size())) != 0))
        return fail("writing", errno);
    if (syncData(fd) != 0) return fail("syncing", errno);
    if (::renameat2(AT_FDCWD, previous.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) != 0) {
        // Nothing there to trade with yet, or a file system that cannot trade: a plain rename.
        if (errno != ENOENT && errno != EINVAL && errno != ENOSYS) return fail("renaming into place", errno);
        if (std::rename(previous.c_str(), path.c_str()) != 0) return fail("renaming into place", errno);
    }
    placed = true;
    if (const char* step = syncFolderOf(path)) return fail(step, errno);
    ::close(fd);
    return true;
#endif
}

}  // namespace engine
