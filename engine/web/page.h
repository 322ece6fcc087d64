#pragma once
// What the runtime asks of the page around the canvas (web/shell/boot.js answers).

#include <string>

namespace engine::web::page {

/// The value of a parameter of the page's address, or "".
std::string query(const char* name);
/// One line on the browser's console.
void console(const std::string& line);
/// Writes the data folder's changes to IndexedDB (coalesced; a sync already running is followed
/// by one more).
void syncData();
/// Offers a PNG file to the device: the share sheet where there is one, otherwise a download.
void offerPhoto(const std::string& path, const std::string& fileName);
/// Opens an address in a new tab once a grown-up has passed the check.
void openLink(const std::string& url);
/// The game has ended: the goodbye screen with its play-again button.
void goodbye();
/// Suspends or resumes the page's audio output.
void audioOutput(bool on);

}  // namespace engine::web::page
