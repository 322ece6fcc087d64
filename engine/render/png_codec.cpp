#include "engine/render/png_codec.h"

#include "engine/core/texture.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace engine {

namespace {

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

uint32_t premultiply(const uint8_t* rgba) {
    const uint32_t a = rgba[3];
    auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (pm(rgba[0]) << 16) | (pm(rgba[1]) << 8) | pm(rgba[2]);
}

}  // namespace

DecodedPicture decodePng(const std::string& path) {
    DecodedPicture out;
    std::unique_ptr<FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
    if (!f) {
        out.error = "cannot open";
        return out;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_stdio(&image, f.get())) {
        out.error = image.message;
        png_image_free(&image);
        return out;
    }
    if (image.width > uint32_t(kLargestPictureSide) || image.height > uint32_t(kLargestPictureSide)) {
        out.error = "larger than " + std::to_string(kLargestPictureSide) + " on a side";
        png_image_free(&image);
        return out;
    }
    image.format = PNG_FORMAT_RGBA;
    const int w = int(image.width), h = int(image.height);
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        out.error = image.message;
        png_image_free(&image);
        return out;
    }
    out.width = w;
    out.height = h;
    out.pixels.resize(size_t(w) * size_t(h));
    for (size_t i = 0; i < out.pixels.size(); ++i) out.pixels[i] = premultiply(&rgba[i * 4]);
    return out;
}

std::vector<uint8_t> encodePng(const uint32_t* pixels, int width, int height) {
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < size_t(width) * size_t(height); ++i) {
        const uint32_t p = pixels ? pixels[i] : 0xFF000000u;
        const uint32_t a = p >> 24;
        auto un = [a](uint32_t c) { return a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0; };
        rgba[i * 4 + 0] = uint8_t(un((p >> 16) & 0xFF));
        rgba[i * 4 + 1] = uint8_t(un((p >> 8) & 0xFF));
        rgba[i * 4 + 2] = uint8_t(un(p & 0xFF));
        rgba[i * 4 + 3] = uint8_t(a);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) return {};
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

}  // namespace engine
