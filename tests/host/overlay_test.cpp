// The photo sign's course and what the overlays put into a frame.

#include <gtest/gtest.h>

#include <vector>

#include "engine/host/overlay_paint.h"

using namespace engine;
using namespace engine::host;

namespace {

struct Frame {
    std::vector<uint32_t> pixels;
    Canvas canvas;
    explicit Frame(int w = 960, int h = 640, uint32_t fill = 0xFF000000u) : pixels(size_t(w) * size_t(h), fill), canvas{pixels.data(), w, h} {}
    /// The pixel under a design point.
    uint32_t at(Vec2 p) const {
        const int x = int(p.x * float(canvas.width) / 960), y = int((640 - p.y) * float(canvas.height) / 640);
        return pixels[size_t(y) * size_t(canvas.width) + size_t(x)];
    }
};

int brightness(uint32_t p) { return int((p >> 16) & 0xFF) + int((p >> 8) & 0xFF) + int(p & 0xFF); }

TEST(PhotoSign, FlashesThenFliesToTheCornerAndIsGoneInAboutASecond) {
    PhotoSign sign;
    EXPECT_FALSE(sign.shown());
    sign.start(Thumbnail{std::vector<uint32_t>(4, 0xFF00FF00u), 2, 2});
    EXPECT_GT(sign.flash(), 200);
    int frames = 0;
    Rect last;
    while (sign.shown()) {
        last = sign.pictureBox();
        sign.tick();
        ++frames;
        if (frames == PhotoSign::kFlashFrames) {
            EXPECT_EQ(sign.flash(), 0);
        }
    }
    EXPECT_GE(frames, 25);
    EXPECT_LE(frames, 40);
    EXPECT_GT(last.minX(), 700) << "ends in the right-hand corner";
    EXPECT_GT(last.minY(), 450) << "at the top";
    EXPECT_LT(last.size.width, 250) << "small";
}

TEST(PhotoSign, DrawsTheFlashAndThePictureOnlyWhileShown) {
    PhotoSign sign;
    Frame idle;
    drawPhotoSign(idle.canvas, sign);
    EXPECT_EQ(idle.at({480, 320}), 0xFF000000u);

    sign.start(Thumbnail{std::vector<uint32_t>(4, 0xFF00FF00u), 2, 2});
    Frame flash;
    drawPhotoSign(flash.canvas, sign);
    EXPECT_GT(brightness(flash.at({20, 20})), 500) << "white over everything";
    for (int i = 0; i < PhotoSign::kFlashFrames + 16; ++i) sign.tick();
    Frame flying;
    drawPhotoSign(flying.canvas, sign);
    EXPECT_EQ(flying.at(sign.pictureBox().center()) & 0x00FFFFFFu, 0x0000FF00u) << "the green picture";
    EXPECT_EQ(flying.at({20, 20}), 0xFF000000u) << "the flash is over";
}

TEST(Thumbnail, AveragesTheFrameDown) {
    const std::vector<uint32_t> frame = {0xFF000000u, 0xFFFFFFFFu, 0xFF000000u, 0xFFFFFFFFu,
                                         0xFF000000u, 0xFFFFFFFFu, 0xFF000000u, 0xFFFFFFFFu};
    const Thumbnail t = makeThumbnail(frame.data(), 4, 2, 2, 1);
    ASSERT_EQ(t.pixels.size(), 2u);
    EXPECT_EQ(t.pixels[0], 0xFF808080u);
    EXPECT_EQ(t.pixels[1], 0xFF808080u);
}

TEST(GateDrawing, KeysAndQuestionLandWhereTheGateHitTestsAtAnyFrameSize) {
    for (int scale : {1, 2}) {
        ParentalGate gate(9);
        Frame f(960 * scale, 640 * scale, 0xFF000000u);
        drawGate(f.canvas, gate);
        EXPECT_EQ(f.at({480, 320}), 0xFF000000u) << "nothing while closed";
        gate.open("https://store.example/");
        drawGate(f.canvas, gate);
        for (const auto& k : ParentalGate::keys()) {
            const uint32_t p = f.at({k.box.minX() + 6, k.box.minY() + 6});
            EXPECT_GT((p >> 16) & 0xFF, 90u) << k.label << " at scale " << scale;
        }
        EXPECT_LT(brightness(f.at({20, 20})), 120) << "the game is dimmed, not hidden";
        // The question is written in dark ink across the panel's middle.
        int ink = 0;
        for (float x = 250; x < 710; x += 1)
            for (float y = 440; y < 460; y += 1) ink += brightness(f.at({x, y})) < 400;
        EXPECT_GT(ink, 500);
    }
}

}  // namespace
