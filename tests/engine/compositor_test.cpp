// The compositor's vector loops against one plain per-pixel rule, over transforms that take each of
// its paths (whole-texel rows, shifted rows, enlarged, shrunk, mirrored, turned, sheared, clipped),
// with and without tint and left-out boxes; the opaque box of a picture; and the frame renderer
// leaving out what an opaque picture covers without changing a pixel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/core/sprite.h"
#include "engine/render/compositor.h"
#include "engine/render/frame_renderer.h"
#include "tests/engine/engine_fixture.h"

using namespace engine;
namespace cp = engine::compositor;

namespace {

// ---- the plain rule ---------------------------------------------------------------------------

uint32_t div255(uint32_t t) { return (t + 128 + ((t + 128) >> 8)) >> 8; }

uint32_t channel(uint32_t p, int i) { return (p >> (8 * i)) & 0xFF; }

uint32_t modulate(uint32_t p, cp::Modulation m) {
    const uint32_t f[4] = {m.b, m.g, m.r, m.a};
    uint32_t out = 0;
    for (int i = 0; i < 4; ++i) out |= div255(channel(p, i) * f[i]) << (8 * i);
    return out;
}

uint32_t over(uint32_t s, uint32_t d) {
    uint32_t out = 0;
    for (int i = 0; i < 4; ++i) out |= (channel(s, i) + div255(channel(d, i) * (255 - (s >> 24)))) << (8 * i);
    return out;
}

/// Rows first, then columns, each rounded down; texels outside the picture are transparent.
uint32_t bilinear(const cp::Picture& p, int64_t u, int64_t v) {
    const int x = int(u >> 16), y = int(v >> 16);
    const uint32_t fx = uint32_t(u >> 9) & 127, fy = uint32_t(v >> 9) & 127;
    auto at = [&](int i, int j) {
        return i < 0 || j < 0 || i >= p.width || j >= p.height ? 0u : p.pixels[size_t(j) * size_t(p.stride) + size_t(i)];
    };
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c) {
        const uint32_t l = (channel(at(x, y), c) * (128 - fy) + channel(at(x, y + 1), c) * fy) >> 7;
        const uint32_t r = (channel(at(x + 1, y), c) * (128 - fy) + channel(at(x + 1, y + 1), c) * fy) >> 7;
        out |= ((l * (128 - fx) + r * fx) >> 7) << (8 * c);
    }
    return out;
}

bool inHole(int x, int y, const std::vector<cp::Box>& holes) {
    for (const auto& h : holes)
        if (x >= h.x0 && x < h.x1 && y >= h.y0 && y < h.y1) return true;
    return false;
}

/// What sample() must leave: each pixel of the box outside the holes, the sample at its centre
/// (stepped along the row from the box's left edge in 16.16) over what was there.
std::vector<uint32_t> referenceSample(std::vector<uint32_t> frame, int width, int height, const cp::Picture& p,
                                      const Affine& inv, cp::Box box, const std::vector<cp::Box>& holes, cp::Modulation m) {
    box = {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, width), std::min(box.y1, height)};
    const auto fixed = [](double v) { return int64_t(std::llround(v * 65536)); };
    for (int y = box.y0; y < box.y1; ++y) {
        const int64_t u0 = fixed(double(inv.a) * (box.x0 + 0.5) + double(inv.c) * (y + 0.5) + double(inv.tx) - 0.5);
        const int64_t v0 = fixed(double(inv.b) * (box.x0 + 0.5) + double(inv.d) * (y + 0.5) + double(inv.ty) - 0.5);
        for (int x = box.x0; x < box.x1; ++x) {
            if (inHole(x, y, holes)) continue;
            const int64_t k = x - box.x0;
            const uint32_t s = modulate(bilinear(p, u0 + k * fixed(inv.a), v0 + k * fixed(inv.b)), m);
            uint32_t& d = frame[size_t(y) * size_t(width) + size_t(x)];
            d = over(s, d);
        }
    }
    return frame;
}

/// Premultiplied pixels with stretches of clear and of opaque ones, as pictures have.
std::vector<uint32_t> somePixels(size_t n, unsigned seed, bool opaqueOnly = false) {
    std::mt19937 rng(seed);
    std::vector<uint32_t> px(n);
    uint32_t kind = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i % 11 == 0) kind = rng() % 3;
        const uint32_t a = opaqueOnly || kind == 1 ? 255 : kind == 0 ? 0 : rng() % 256;
        const auto c = [&] { return a ? uint32_t(rng() % (a + 1)) : 0u; };
        px[i] = a << 24 | c() << 16 | c() << 8 | c();
    }
    return px;
}

Affine turned(float degrees, float sx, float sy, float tx, float ty) {
    const double r = degrees * M_PI / 180;
    return {float(std::cos(r) * sx), float(std::sin(r) * sx), float(-std::sin(r) * sy), float(std::cos(r) * sy), tx, ty};
}

struct SampleCase {
    const char* what;
    int width, height;   // of the picture
    Affine toFrame;      // picture point → frame point
};

const SampleCase kSampleCases[] = {
    {"rows on whole texels, stretched a little", 37, 29, {1, 0, 0, 1.004f, 10, 5.3f}},
    {"shifted half a texel", 37, 29, {1, 0, 0, 1, 10.5f, 7.25f}},
    {"enlarged", 37, 29, {1.1f, 0, 0, 1.1f, 3.3f, 2.7f}},
    {"shrunk", 131, 29, {0.45f, 0, 0, 0.6f, 20, 10}},
    {"mirrored", 37, 29, {-1.3f, 0, 0, 1.2f, 150, 4}},
    {"slightly turned", 37, 131, turned(2, 1, 1, 40, -20)},
    {"turned and squashed", 37, 29, turned(45, 0.7f, 1.3f, 60, 10)},
    {"sheared", 37, 29, {1, 0.3f, 0.2f, 1, 30, 20}},
    {"hanging off the frame's corner", 131, 29, {1.2f, 0, 0, 1.2f, -40, -9.5f}},
    {"one texel wide", 1, 29, {3, 0, 0, 1, 50, 50}},
};

void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.what; }

class SampleTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SampleTest, MatchesThePlainRuleInEveryPixel) {
    const SampleCase& c = GetParam();
    constexpr int W = 200, H = 150;
    const auto picturePixels = somePixels(size_t(c.width) * size_t(c.height), 7);
    const cp::Picture picture{picturePixels.data(), c.width, c.height, c.width};
    const Affine inv = c.toFrame.inverse();
    const Rect r = c.toFrame.applyToRect({0, 0, float(c.width), float(c.height)});
    const cp::Box box{int(std::floor(r.minX())), int(std::floor(r.minY())), int(std::ceil(r.maxX())), int(std::ceil(r.maxY()))};
    struct Variant {
        cp::Modulation m;
        std::vector<cp::Box> holes;
    };
    const Variant variants[] = {
        {{}, {}},
        {cp::Modulation::of(200, 120, 60, 180), {}},
        {{}, {{box.x0 + 5, box.y0 + 3, box.x0 + 23, box.y1 - 2}, {box.x0 + 15, 0, box.x0 + 30, box.y0 + 9}}},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(testing::Message() << c.what << ", modulated " << !v.m.none() << ", holes " << v.holes.size());
        std::vector<uint32_t> frame = somePixels(size_t(W) * H, 3, true);
        const auto expected = referenceSample(frame, W, H, picture, inv, box, v.holes, v.m);
        cp::sample({frame.data(), W, H}, picture, inv, box, v.holes, v.m);
        int wrong = 0;
        for (size_t i = 0; i < frame.size(); ++i)
            if (frame[i] != expected[i] && ++wrong <= 3)
                ADD_FAILURE() << "pixel (" << i % W << ", " << i / W << "): " << std::hex << frame[i] << " not " << expected[i];
        EXPECT_EQ(wrong, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, SampleTest, ::testing::ValuesIn(kSampleCases));

TEST(Compositor, CopyDrawsOverOrOntoBlackAndLeavesHolesAlone) {
    constexpr int W = 90, H = 40, PW = 53, PH = 17;   // rows of three and a half groups
    const auto pic = somePixels(size_t(PW) * PH, 11);
    const cp::Picture picture{pic.data(), PW, PH, PW};
    const std::vector<cp::Box> holes{{20, 10, 31, 20}};
    for (const bool onBlack : {false, true}) {
        for (const cp::Modulation m : {cp::Modulation{}, cp::Modulation::of(90, 255, 30, 200)}) {
            SCOPED_TRACE(testing::Message() << "onto black " << onBlack << ", modulated " << !m.none());
            const std::vector<uint32_t> before = somePixels(size_t(W) * H, 5, true);
            std::vector<uint32_t> frame = before;
            cp::copy({frame.data(), W, H}, picture, 7, -3, {7, 0, 7 + PW, PH - 3}, holes, m, onBlack);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    uint32_t want = before[size_t(y) * W + size_t(x)];
                    if (x >= 7 && x < 7 + PW && y < PH - 3 && !inHole(x, y, holes)) {
                        const uint32_t s = modulate(pic[size_t(y + 3) * PW + size_t(x - 7)], m);
                        want = over(s, onBlack ? 0xFF000000u : want);
                    }
                    ASSERT_EQ(frame[size_t(y) * W + size_t(x)], want) << "at (" << x << ", " << y << ")";
                }
        }
    }
}

TEST(Compositor, DarkenMixesEveryPixelWithBlack) {
    for (const uint8_t alpha : {uint8_t(1), uint8_t(128), uint8_t(255)}) {
        std::vector<uint32_t> frame = somePixels(37 * 3, 9, true);
        const auto before = frame;
        cp::darken({frame.data(), 37, 3}, alpha);
        for (size_t i = 0; i < frame.size(); ++i) ASSERT_EQ(frame[i], over(uint32_t(alpha) << 24, before[i])) << i;
    }
}

// ---- the opaque box -----------------------------------------------------------------------------

class OpaqueBoxTest : public EngineTest {
protected:
    /// A picture drawn as rows of '#' (opaque), '+' (half) and '.' (clear).
    PixelBox boxOf(const std::vector<std::string>& rows) {
        const int w = int(rows[0].size()), h = int(rows.size());
        std::vector<uint32_t> px;
        for (const auto& row : rows)
            for (char ch : row) px.push_back(ch == '#' ? 0xFF336699u : ch == '+' ? 0x80102030u : 0u);
        const std::string name = "opaque" + std::to_string(++pictures_) + ".png";
        EXPECT_TRUE(headless::writePng(dataDir_ + "/" + name, px.data(), w, h));
        const auto texture = e().textures().get(dataDir_ + "/" + name);
        return texture ? texture->opaqueBox() : PixelBox{-1, -1, -1, -1};
    }
    int pictures_ = 0;
};

TEST_F(OpaqueBoxTest, IsTheLargestFullyOpaqueRectangle) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        PixelBox box;
    };
    const Case cases[] = {
        {"all opaque", {"####", "####"}, {0, 0, 4, 2}},
        {"nothing opaque", {"++..", "..++"}, {}},
        {"rounded corners: the full height beats the full width", {".####.", "######", "######", ".####."}, {1, 0, 5, 4}},
        {"a half-clear pixel splits it", {"######", "###+##", "######"}, {0, 0, 3, 3}},
        {"an L: its larger arm", {"##....", "##....", "######", "######"}, {0, 2, 6, 4}},
        {"a tall column wins over a short row", {"#..", "#..", "#..", "###"}, {0, 0, 1, 4}},
    };
    for (const Case& c : cases) {
        const PixelBox b = boxOf(c.rows);
        EXPECT_EQ(b.area(), c.box.area()) << c.what;
        if (!c.box.empty()) {
            EXPECT_TRUE(b.x0 == c.box.x0 && b.y0 == c.box.y0 && b.x1 == c.box.x1 && b.y1 == c.box.y1)
                << c.what << ": " << b.x0 << "," << b.y0 << " - " << b.x1 << "," << b.y1;
        }
    }
}

// ---- leaving out what is covered ----------------------------------------------------------------

class CoverTest : public EngineTest {
protected:
    Sprite::Ptr add(const std::string& name, const std::vector<uint32_t>& px, int w, int h, Vec2 at) {
        EXPECT_TRUE(headless::writePng(dataDir_ + "/" + name, px.data(), w, h));
        auto s = Sprite::create(dataDir_ + "/" + name);
        s->setAnchor({0, 0});
        s->setPosition(at);
        scene_->addChild(s);
        return s;
    }
};

/// Draws the list item by item with nothing left out, as the renderer's plain meaning says.
std::vector<uint32_t> drawnWithoutLeavingOut(const std::vector<DrawItem>& items, int W, int H) {
    std::vector<uint32_t> frame(size_t(W) * H, 0xFF000000u);
    for (const DrawItem& it : items) {
        const auto& px = it.texture->pixels();
        const int w = it.texture->width, h = it.texture->height;
        const Affine local{float(double(it.size.width) / w), 0, 0, float(-(double(it.size.height) / h)), 0, it.size.height};
        const Affine m = Affine{1, 0, 0, -1, 0, float(H)} * it.transform * local;
        const Rect r = m.applyToRect({0, 0, float(w), float(h)});
        const cp::Box box{std::clamp(int(std::floor(r.minX())), 0, W), std::clamp(int(std::floor(r.minY())), 0, H),
                          std::clamp(int(std::ceil(r.maxX())), 0, W), std::clamp(int(std::ceil(r.maxY())), 0, H)};
        const auto mod = cp::Modulation::of(it.color.r, it.color.g, it.color.b, it.color.a);
        cp::sample({frame.data(), W, H}, {px.data(), w, h, w}, m.inverse(), box, {}, mod);
    }
    return frame;
}

TEST_F(CoverTest, AnOpaquePanelHidesWhatIsUnderItAndChangesNoPixel) {
    constexpr int W = 160, H = 120;
    // A panel with a soft, clear border over a background and a picture partly under it.
    std::vector<uint32_t> panel(60 * 50, 0xFFE0C0A0u);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 60; ++x)
            if (x < 3 || y < 3 || x >= 57 || y >= 47) panel[size_t(y) * 60 + size_t(x)] = x == 0 || y == 0 ? 0 : 0x80706050u;
    add("background.png", somePixels(size_t(W) * H, 1, true), W, H, {0, 0});
    auto under = add("under.png", somePixels(70 * 40, 2), 70, 40, {30.5f, 40.25f});
    under->setScale(1.3f);
    auto top = add("panel.png", panel, 60, 50, {40.3f, 30.6f});
    top->setScale(1.5f);   // bilinear edges all round the part it covers
    const auto items = buildDrawList(scene_.get());
    ASSERT_EQ(items.size(), 3u);
    FrameRenderer renderer(W, H);
    renderer.render(items);
    const auto expected = drawnWithoutLeavingOut(items, W, H);
    int wrong = 0;
    for (size_t i = 0; i < expected.size(); ++i)
        if (renderer.pixels()[i] != expected[i] && ++wrong <= 3)
            ADD_FAILURE() << "pixel (" << i % W << ", " << i / W << "): " << std::hex << renderer.pixels()[i] << " not " << expected[i];
    EXPECT_EQ(wrong, 0);
}

}  // namespace
