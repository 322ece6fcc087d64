#include "engine/core/texture.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/files.h"
#include "engine/core/services.h"

namespace engine {

bool readPngSize(const std::string& path, int& width, int& height) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char h[24];
    const size_t n = std::fread(h, 1, sizeof h, f);
    std::fclose(f);
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (n < 24 || std::equal(sig, sig + 8, h) == false || std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR")
        return false;
    auto be32 = [](const unsigned char* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; };
    const uint32_t w = be32(h + 16), hh = be32(h + 20);
    if (w == 0 || hh == 0 || w > 16384 || hh > 16384) return false;
    width = int(w);
    height = int(hh);
    return true;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    const std::string path = files_.resolve(name);
    int w = 0, h = 0;
    if (path.empty() || !readPngSize(path, w, h)) return nullptr;
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->path = path;
    t->width = w;
    t->height = h;
    t->decoder_ = &decoder_;
    cache_[name] = t;
    return t;
}

const std::vector<uint32_t>& Texture::pixels() const {
    if (decoded_) return pixels_;
    decoded_ = true;
    DecodedPicture d = decoder_->decode(path);
    if (d.width == width && d.height == height) pixels_ = std::move(d.pixels);
    return pixels_;
}

}  // namespace engine
