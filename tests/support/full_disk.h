#pragma once
// A full disk for the length of a scope: no file of this process may grow past `bytes`, so a
// write beyond that fails (EFBIG) as it would with no space left.

#include <csignal>
#include <sys/resource.h>

namespace testing_support {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 16) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);   // the write fails instead of killing us
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace testing_support
