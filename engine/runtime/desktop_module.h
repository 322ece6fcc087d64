#pragma once
// Finds and loads the desktop runtime module beside the program (or in its installed library
// folder), so that only a windowed run loads the window and sound libraries.

#include <string>

#include "engine/runtime/options.h"

namespace engine::runtime {

class DesktopModule {
public:
    /// Loads "<program>-desktop.so"; loaded() says whether it worked, error() why not.
    explicit DesktopModule(const std::string& program);
    ~DesktopModule();
    DesktopModule(const DesktopModule&) = delete;
    DesktopModule& operator=(const DesktopModule&) = delete;

    bool loaded() const { return run_ != nullptr; }
    const std::string& error() const { return error_; }
    /// Whether a window can be opened here.
    bool available() const { return loaded() && available_() != 0; }
    /// Plays in a window; the exit status.
    int run(const Options& options, const Program& program) const { return run_(&options, &program); }

private:
    void* handle_ = nullptr;
    int (*available_)() = nullptr;
    int (*run_)(const Options*, const Program*) = nullptr;
    std::string error_;
};

}  // namespace engine::runtime
