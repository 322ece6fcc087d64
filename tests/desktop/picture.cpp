/*
 * Decodes an image file into packed pixels for tests to compare, and averages their colours. A
 * file that cannot be loaded or converted gives an empty picture.
 */
#include "tests/desktop/picture.h"

#include <SDL2/SDL_image.h>

namespace testing_support {

Picture loadPicture(const std::string& path) {
    Picture p;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return p;
    // One fixed format puts red, green and blue at shifts 16, 8 and 0 whatever the file used.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return p;
    p.width = s->w;
    p.height = s->h;
    p.argb.resize(size_t(s->w) * size_t(s->h));
    for (int y = 0; y < s->h; ++y) {
        // pitch counts bytes and may exceed 4 * width because of padding, so rows are found by
        // byte offset and copied one at a time.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        std::copy(row, row + s->w, p.argb.begin() + long(y) * s->w);
    }
    SDL_FreeSurface(s);
    return p;
}

void Picture::mean(double rgb[3]) const {
    double sum[3] = {0, 0, 0};
    for (uint32_t px : argb) {
        sum[0] += (px >> 16) & 0xFF;
        sum[1] += (px >> 8) & 0xFF;
        sum[2] += px & 0xFF;
    }
    // An empty picture gives 0 for each channel instead of dividing by zero.
    for (int i = 0; i < 3; ++i) rgb[i] = argb.empty() ? 0 : sum[i] / double(argb.size());
}

}  // namespace testing_support
