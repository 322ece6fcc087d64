// Picture files to premultiplied pixels and back.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/png_codec.h"
#include "tests/support/scenario.h"

using namespace engine;

TEST(PngCodec, PremultipliedPixelsSurviveAFile) {
    // Opaque, half-covered, clear and a faint pixel whose colour rounds.
    const std::vector<uint32_t> px = {0xFF102030u, 0x80402010u, 0x00000000u, 0x01010000u};
    const std::vector<uint8_t> bytes = encodePng(px.data(), 2, 2);
    ASSERT_FALSE(bytes.empty());
    const std::string path = testing_support::freshDir("png") + "/p.png";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    const DecodedPicture d = decodePng(path);
    ASSERT_EQ(d.width, 2);
    ASSERT_EQ(d.height, 2);
    EXPECT_EQ(d.pixels, px);
}

TEST(PngCodec, WhatIsNotAPictureDecodesToNothingWithAReason) {
    const std::string dir = testing_support::freshDir("png");
    std::ofstream(dir + "/text.png") << "not a picture";
    // A PNG cut off after its header: the size reads, the pixels do not.
    std::vector<uint32_t> px(64 * 64, 0xFF336699u);
    const std::vector<uint8_t> bytes = encodePng(px.data(), 64, 64);
    std::ofstream(dir + "/cut.png", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 40);
    for (const char* name : {"/text.png", "/cut.png", "/missing.png"}) {
        const DecodedPicture d = decodePng(dir + name);
        EXPECT_TRUE(d.pixels.empty()) << name;
        EXPECT_FALSE(d.error.empty()) << name;
    }
}
