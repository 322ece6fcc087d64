#include "engine/web/page.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(char*, vm_page_query, (const char* name), {
    const v = new URLSearchParams(location.search).get(UTF8ToString(name)) || "";
    const n = lengthBytesUTF8(v) + 1;
    const p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
});
EM_JS(void, vm_page_console, (const char* line), { console.log(UTF8ToString(line)); });
EM_JS(void, vm_page_sync, (), { Module.vmPage.syncData(); });
EM_JS(void, vm_page_photo, (const char* path, const char* name), {
    Module.vmPage.offerPhoto(UTF8ToString(path), UTF8ToString(name));
});
EM_JS(void, vm_page_link, (const char* url), { Module.vmPage.openLink(UTF8ToString(url)); });
EM_JS(void, vm_page_goodbye, (), { Module.vmPage.goodbye(); });
EM_JS(void, vm_page_audio, (int on), { Module.vmPage.audioOutput(!!on); });
// clang-format on

namespace engine::web::page {

std::string query(const char* name) {
    char* p = vm_page_query(name);
    std::string v = p ? p : "";
    std::free(p);
    return v;
}

void console(const std::string& line) { vm_page_console(line.c_str()); }
void syncData() { vm_page_sync(); }
void offerPhoto(const std::string& path, const std::string& fileName) { vm_page_photo(path.c_str(), fileName.c_str()); }
void openLink(const std::string& url) { vm_page_link(url.c_str()); }
void goodbye() { vm_page_goodbye(); }
void audioOutput(bool on) { vm_page_audio(on ? 1 : 0); }

}  // namespace engine::web::page
