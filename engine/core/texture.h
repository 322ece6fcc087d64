#pragma once
// Pictures by file name. Only the size is read when a picture is first asked for; the pixels
// are decoded when something draws it.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Files;
class PictureDecoder;

struct Texture {
    std::string name;   // as the game asked for it
    std::string path;   // resolved file
    int width = 0;
    int height = 0;
    /// Premultiplied ARGB32 pixels, decoded on first use; empty when the file cannot be decoded.
    const std::vector<uint32_t>& pixels() const;

private:
    friend class TextureCache;
    const PictureDecoder* decoder_ = nullptr;
    mutable std::vector<uint32_t> pixels_;
    mutable bool decoded_ = false;
};

class TextureCache {
public:
    TextureCache(const Files& files, const PictureDecoder& decoder) : files_(files), decoder_(decoder) {}
    /// The picture, or nullptr when it is missing or not a PNG we can read. A file that is there
    /// but refused (not a PNG, larger than kLargestPictureSide) is said once in the log.
    std::shared_ptr<Texture> get(const std::string& name);
    void removeAll() { cache_.clear(); }
    size_t size() const { return cache_.size(); }

private:
    const Files& files_;
    const PictureDecoder& decoder_;
    std::map<std::string, std::shared_ptr<Texture>> cache_;
    std::set<std::string> refused_;   // said once, also across removeAll()
};

/// No picture of the game is larger on a side; a larger one would take gigabytes to draw.
constexpr int kLargestPictureSide = 4096;

/// Width and height from a PNG file's header; false with `problem` said when it cannot be
/// opened, is not a PNG or is larger than kLargestPictureSide on a side.
bool readPngSize(const std::string& path, int& width, int& height, std::string* problem = nullptr);

}  // namespace engine
