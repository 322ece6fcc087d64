// The desktop runtime as a module the program loads only when it opens a window, so that a
// headless run never loads the window, sound and input libraries.

#include "engine/desktop/desktop.h"

extern "C" {

__attribute__((visibility("default"))) int vm_desktop_available() { return engine::desktop::available() ? 1 : 0; }

__attribute__((visibility("default"))) int vm_desktop_run(const engine::runtime::Options* options,
                                                          const engine::runtime::Program* program) {
    return engine::desktop::run(*options, *program);
}

}
