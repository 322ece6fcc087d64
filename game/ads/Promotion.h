#pragma once
// The promotion service: more-apps data and links for the cross-promotion popup. The game makes no
// network request, so every operation leaves the popup on its default content.

#include <functional>
#include <string>
#include <vector>

namespace game {

class Promotion {
public:
    /// The one service of the process, made on first use.
    static Promotion& instance();

    /// Asks for the more-apps data.
    void callforMoreApps();
    /// Asks for the promotion links.
    void callForLinks();
    void getData();
    /// The text of an HTML fragment without its tags.
    std::string stripTags(const std::string& html);
    void downloadImageFromUrlForNewClient(const std::string& url);
    void downloadImageMoreAppFromUrl(const std::string& url);
    /// Handlers of the more-apps and links responses.
    void onMoreAppsResponse(const std::string& body);
    void onLinksResponse(const std::string& body);
    /// Handlers bound to the download client.
    void errorCallback(const std::string& identifier);
    void progressCallback(double total, double downloaded, const std::string& identifier);
    void successCallback(const std::string& identifier);

    Promotion(const Promotion&) = delete;
    Promotion& operator=(const Promotion&) = delete;

private:
    Promotion();

    /// Where image downloads report back.
    struct DownloadClient {
        std::function<void(const std::string&)> onError;
        std::function<void(double, double, const std::string&)> onProgress;
        std::function<void(const std::string&)> onSuccess;
    };

    std::vector<std::string> appNames_;
    std::vector<std::string> appLinks_;
    std::vector<std::string> imageUrls_;
    DownloadClient downloader_;
};

}  // namespace game
