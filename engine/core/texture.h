#pragma once
// Pictures by file name. Only the size is read when a picture is first asked for; the pixels
// are decoded when something draws it.

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/services.h"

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
    /// Whether the pixels are at hand without decoding.
    bool decoded() const { return decoded_ || ahead_; }
    /// The largest box of fully opaque pixels (empty when none), worked out once: what is drawn
    /// under it unturned and at full opacity cannot be seen.
    PixelBox opaqueBox() const;

private:
    friend class TextureCache;
    const PictureDecoder* decoder_ = nullptr;
    mutable std::vector<uint32_t> pixels_;
    mutable bool decoded_ = false;
    // Decoded ahead of the first draw; checked (and any problem said) when first drawn.
    mutable std::shared_ptr<DecodedPicture> ahead_;
    mutable std::optional<PixelBox> opaque_;
    int64_t stamp_ = 0;   // the file's change time when it was read
};

class TextureCache {
public:
    TextureCache(const Files& files, const PictureDecoder& decoder) : files_(files), decoder_(decoder) {}
    /// The picture, or nullptr when it is missing or not a PNG we can read. A file that is there
    /// but refused (not a PNG, larger than kLargestPictureSide) is said once in the log.
    std::shared_ptr<Texture> get(const std::string& name);
    /// Forgets every picture. Decoded ones are kept aside up to kKeptBytes, newest first, and
    /// given back by get() while their file is unchanged: the next scene often shows them too.
    void removeAll();
    /// The same picture drawn at twice the size ("NAME@2x.png" beside its file), for frames drawn
    /// at twice the design size; nullptr when there is none or it is not exactly twice as large.
    std::shared_ptr<Texture> twice(const Texture& picture);
    size_t size() const { return cache_.size(); }
    /// Decodes pictures asked for but not yet drawn until `budget` is spent; false when none is left.
    bool decodeAhead(std::chrono::microseconds budget);
    /// Whether the director decodes the next scene's pictures during its fade (runs that draw).
    void setDecodingAhead(bool on) { decodingAhead_ = on; }
    bool decodingAhead() const { return decodingAhead_; }
    /// Whether decoding ahead prepares the twice-size twins (frames drawn at twice the size).
    void setTwiceAhead(bool on) { twiceAhead_ = on; }

    static constexpr size_t kKeptBytes = size_t(24) << 20;

private:
    const Files& files_;
    const PictureDecoder& decoder_;
    std::map<std::string, std::shared_ptr<Texture>> cache_;
    std::deque<std::shared_ptr<Texture>> kept_;          // removed but decoded, newest last
    std::deque<std::weak_ptr<Texture>> undecoded_;       // asked for, in order
    bool decodingAhead_ = false;
    bool twiceAhead_ = false;
    std::map<std::string, std::shared_ptr<Texture>> twice_;   // by the 1x file; nullptr when none
    std::set<std::string> refused_;   // said once, also across removeAll()
};

/// No picture of the game is larger on a side; a larger one would take gigabytes to draw.
constexpr int kLargestPictureSide = 4096;

/// Width and height from a PNG file's header; false with `problem` said when it cannot be
/// opened, is not a PNG or is larger than kLargestPictureSide on a side.
bool readPngSize(const std::string& path, int& width, int& height, std::string* problem = nullptr);

}  // namespace engine
