#pragma once
// PNG files to and from premultiplied ARGB32 pixels (top row first), through libpng.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/services.h"

namespace engine {

/// Decoded pixels, or empty with `error` set when the file cannot be read as a PNG.
DecodedPicture decodePng(const std::string& path);

/// The PNG file bytes of width × height premultiplied pixels (un-premultiplied in the file);
/// empty when libpng fails.
std::vector<uint8_t> encodePng(const uint32_t* pixels, int width, int height);

/// Decodes PNG files for the engine's pictures.
class PngDecoder : public PictureDecoder {
public:
    DecodedPicture decode(const std::string& path) const override { return decodePng(path); }
};

}  // namespace engine
