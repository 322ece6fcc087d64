#include "engine/runtime/desktop_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace engine::runtime {

DesktopModule::DesktopModule(const std::string& program) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    const std::string file = program + "-desktop.so";
    for (const fs::path& p : {exe.parent_path() / file, exe.parent_path() / ".." / "lib" / program / file}) {
        if (!fs::is_regular_file(p, ec)) continue;
        // Now: a module that cannot bind to this program must fail here, not mid-game.
        handle_ = dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_) {
            error_ = dlerror();
            return;
        }
        available_ = reinterpret_cast<int (*)()>(dlsym(handle_, "vm_desktop_available"));
        run_ = reinterpret_cast<int (*)(const Options*, const Program*)>(dlsym(handle_, "vm_desktop_run"));
        if (!available_ || !run_) {
            error_ = p.string() + " is not a desktop runtime";
            available_ = nullptr;
            run_ = nullptr;
        }
        return;
    }
    error_ = "no " + file + " beside " + exe.string();
}

DesktopModule::~DesktopModule() {
    // Left loaded: SDL's threads and atexit handlers may still point into it.
}

}  // namespace engine::runtime
