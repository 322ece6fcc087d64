/*
 * Loads a picture in two stages: a lookup reads the size from the PNG header and caches the record
 * under the requested name, and the first request for pixels decodes the file through SDL_image.
 * The header size then checks the decoded surface, so the pixel array is either empty or exactly
 * width times height.
 */
#include "engine/core/texture.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/files.h"

namespace engine {

bool readPngSize(const std::string& path, int& width, int& height) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char h[24];
    const size_t n = std::fread(h, 1, sizeof h, f);
    std::fclose(f);
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length test comes first, since a short read leaves the rest of h unset. The 24 bytes are
    // the signature (8), chunk length (4), type (4), width (4) and height (4).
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
    // Failures are not cached, so a later request tries the file again.
    if (path.empty() || !readPngSize(path, w, h)) return nullptr;
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->path = path;
    t->width = w;
    t->height = h;
    cache_[name] = t;
    return t;
}

const std::vector<uint32_t>& Texture::pixels() const {
    if (decoded_) return pixels_;
    // Set before decoding, so a file that fails is not decoded again at each call.
    decoded_ = true;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return pixels_;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return pixels_;
    if (s->w == width && s->h == height) {
        pixels_.resize(size_t(width) * size_t(height));
        SDL_LockSurface(s);
        for (int y = 0; y < height; ++y) {
            // Rows may be padded, so they are stepped by pitch in bytes, not by width.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < width; ++x) {
                const uint32_t p = row[x];
                const uint32_t a = p >> 24;
                // Scales by alpha, rounded to nearest: c = 200 at a = 128 gives 25727 / 255 = 100,
                // and a = 255 leaves c as it is.
                auto pm = [&](uint32_t c) { return (c * a + 127) / 255; };
                pixels_[size_t(y) * size_t(width) + size_t(x)] =
                    (a << 24) | (pm((p >> 16) & 0xFF) << 16) | (pm((p >> 8) & 0xFF) << 8) | pm(p & 0xFF);
            }
        }
        SDL_UnlockSurface(s);
    }
    SDL_FreeSurface(s);
    return pixels_;
}

}  // namespace engine
