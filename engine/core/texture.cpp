#include "engine/core/texture.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/printable.h"
#include "engine/core/services.h"

namespace engine {

namespace {

void logPicture(const std::string& path, const std::string& problem) {
    if (Engine::exists()) Engine::current().log("picture", "picture file " + printable(path) + ": " + problem);
}

/// The largest rectangle under the histogram of opaque run heights, row by row.
PixelBox largestOpaqueBox(const uint32_t* px, int width, int height) {
    PixelBox best;
    std::vector<int> heights(size_t(width) + 1, 0);
    std::vector<int> stack;
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = px + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) heights[size_t(x)] = (row[x] >> 24) == 255 ? heights[size_t(x)] + 1 : 0;
        stack.clear();
        for (int x = 0; x <= width; ++x) {
            while (!stack.empty() && heights[size_t(stack.back())] >= heights[size_t(x)]) {
                const int h = heights[size_t(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const PixelBox box{left, y + 1 - h, x, y + 1};
                if (box.area() > best.area()) best = box;
            }
            stack.push_back(x);
        }
    }
    return best;
}

/// Decodes a picture ahead of its first draw, with its opaque box, so neither costs a frame.
void decodeInto(Texture& t, const PictureDecoder& decoder, std::shared_ptr<DecodedPicture>& ahead,
                std::optional<PixelBox>& opaque) {
    ahead = std::make_shared<DecodedPicture>(decoder.decode(t.path));
    if (ahead->width == t.width && ahead->height == t.height && ahead->pixels.size() == size_t(t.width) * size_t(t.height))
        opaque = largestOpaqueBox(ahead->pixels.data(), t.width, t.height);
}

}  // namespace

bool readPngSize(const std::string& path, int& width, int& height, std::string* problem) {
    auto refuse = [&](std::string why) {
        if (problem) *problem = std::move(why);
        return false;
    };
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return refuse(std::string("cannot be opened (") + std::strerror(errno) + ")");
    unsigned char h[24];
    const size_t n = std::fread(h, 1, sizeof h, f);
    std::fclose(f);
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (n < 24 || std::equal(sig, sig + 8, h) == false || std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR")
        return refuse("is not a PNG");
    auto be32 = [](const unsigned char* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; };
    const uint32_t w = be32(h + 16), hh = be32(h + 20);
    if (w == 0 || hh == 0) return refuse("declares an empty picture");
    if (w > uint32_t(kLargestPictureSide) || hh > uint32_t(kLargestPictureSide))
        return refuse("declares " + std::to_string(w) + " x " + std::to_string(hh) + ", larger than " +
                      std::to_string(kLargestPictureSide) + " on a side; not loaded");
    width = int(w);
    height = int(hh);
    return true;
}

namespace {

int64_t changeStamp(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return -1;
    return int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec + int64_t(st.st_size) * 31;
}

size_t bytesOf(const Texture& t) { return size_t(t.width) * size_t(t.height) * 4; }

}  // namespace

void TextureCache::removeAll() {
    for (auto& [name, t] : cache_)
        if (t->decoded()) kept_.push_back(std::move(t));
    cache_.clear();
    twice_.clear();
    undecoded_.clear();
    size_t bytes = 0;
    for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) {
        bytes += bytesOf(**it);
        if (bytes > kKeptBytes) {
            kept_.erase(kept_.begin(), it.base());
            break;
        }
    }
}

bool TextureCache::decodeAhead(std::chrono::microseconds budget) {
    const auto until = std::chrono::steady_clock::now() + budget;
    while (!undecoded_.empty()) {
        if (std::chrono::steady_clock::now() >= until) return true;
        std::shared_ptr<Texture> t = undecoded_.front().lock();
        undecoded_.pop_front();
        if (!t) continue;
        // Frames drawn at twice the size show the twin instead: decode that one.
        if (twiceAhead_)
            if (const std::shared_ptr<Texture> twin = twice(*t)) {
                if (!twin->decoded()) decodeInto(*twin, decoder_, twin->ahead_, twin->opaque_);
                continue;
            }
        if (t->decoded()) continue;
        decodeInto(*t, decoder_, t->ahead_, t->opaque_);
    }
    return false;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    const std::string path = files_.resolve(name);
    if (path.empty()) return nullptr;   // missing: whoever asked says so
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        if ((*it)->name != name) continue;
        std::shared_ptr<Texture> t = std::move(*it);
        kept_.erase(it);
        if (t->path != path || t->stamp_ != changeStamp(path)) break;   // changed meanwhile: read anew
        cache_[name] = t;
        return t;
    }
    int w = 0, h = 0;
    std::string problem;
    if (!readPngSize(path, w, h, &problem)) {
        if (refused_.insert(path).second) logPicture(path, problem);
        return nullptr;
    }
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->path = path;
    t->width = w;
    t->height = h;
    t->decoder_ = &decoder_;
    t->stamp_ = changeStamp(path);
    cache_[name] = t;
    undecoded_.push_back(t);
    return t;
}

std::shared_ptr<Texture> TextureCache::twice(const Texture& picture) {
    if (auto it = twice_.find(picture.path); it != twice_.end()) return it->second;
    std::shared_ptr<Texture>& slot = twice_[picture.path];
    const std::string& p = picture.path;
    if (p.size() < 4 || p.compare(p.size() - 4, 4, ".png") != 0) return nullptr;
    const std::string path = p.substr(0, p.size() - 4) + "@2x.png";
    int w = 0, h = 0;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) std::fclose(f);
    else return nullptr;   // no large picture: the 1x one is drawn scaled
    if (!readPngSize(path, w, h) || w != 2 * picture.width || h != 2 * picture.height) return nullptr;
    slot = std::make_shared<Texture>();
    slot->name = picture.name;
    slot->path = path;
    slot->width = w;
    slot->height = h;
    slot->decoder_ = &decoder_;
    return slot;
}

const std::vector<uint32_t>& Texture::pixels() const {
    if (decoded_) return pixels_;
    decoded_ = true;
    DecodedPicture d = ahead_ ? std::move(*ahead_) : decoder_->decode(path);
    ahead_.reset();
    if (d.width == width && d.height == height) pixels_ = std::move(d.pixels);
    else if (!d.error.empty()) logPicture(path, "cannot be decoded (" + printable(d.error) + "); drawn as nothing");
    else logPicture(path, "decodes to another size than its header says; drawn as nothing");
    return pixels_;
}

PixelBox Texture::opaqueBox() const {
    if (!opaque_) {
        const auto& px = pixels();
        opaque_ = px.size() == size_t(width) * size_t(height) ? largestOpaqueBox(px.data(), width, height) : PixelBox{};
    }
    return *opaque_;
}

}  // namespace engine
