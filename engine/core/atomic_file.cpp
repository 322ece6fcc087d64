#include "engine/core/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

std::string folderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

bool writeAll(int fd, const char* data, size_t len) {
    while (len > 0) {
        const ssize_t n = ::write(fd, data, len);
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
    }
    return true;
}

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
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return fail("syncing", err);
    }
    if (::close(fd) != 0) return fail("closing", errno);
    const int moved = replace == Replace::Never ? renameNoReplace(temp.c_str(), path.c_str())
                                                : std::rename(temp.c_str(), path.c_str());
    if (moved != 0) return fail("renaming into place", errno);
    temp.clear();

    // The rename is durable only once the folder's entry is on disk.
    const int dirFd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return fail("opening the folder", errno);
    if (::fsync(dirFd) != 0) {
        const int err = errno;
        ::close(dirFd);
        return fail("syncing the folder", err);
    }
    ::close(dirFd);
    return true;
}

}  // namespace engine
