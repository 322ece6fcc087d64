/*
 * Gives the promotion service its one instance and binds the download client's three handlers to
 * empty callbacks, so requests, responses and downloads change nothing.
 */
#include "game/ads/Promotion.h"

namespace game {

Promotion& Promotion::instance() {
    static Promotion service;
    return service;
}

// The handlers capture this, which stays valid because the object is a function-local static and
// cannot be copied, so downloader_ never ends up calling another instance.
Promotion::Promotion() {
    downloader_.onError = [this](const std::string& id) { errorCallback(id); };
    downloader_.onProgress = [this](double total, double done, const std::string& id) { progressCallback(total, done, id); };
    downloader_.onSuccess = [this](const std::string& id) { successCallback(id); };
}

void Promotion::callforMoreApps() {}
void Promotion::callForLinks() {}
void Promotion::getData() {}
std::string Promotion::stripTags(const std::string& html) { return html; }
void Promotion::downloadImageFromUrlForNewClient(const std::string&) {}
void Promotion::downloadImageMoreAppFromUrl(const std::string&) {}
void Promotion::onMoreAppsResponse(const std::string&) {}
void Promotion::onLinksResponse(const std::string&) {}
void Promotion::errorCallback(const std::string&) {}
void Promotion::progressCallback(double, double, const std::string&) {}
void Promotion::successCallback(const std::string&) {}

}  // namespace game
