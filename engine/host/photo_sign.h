#pragma once
// The sign that a photo was really saved: a white flash, then a small picture of the frame that
// flies to the top-right corner and fades, about a second in all. The host starts it only when
// the copy into the photo folder succeeded, and draws it over the game (overlay_paint.h).

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine::host {

/// A small straight copy of a frame: premultiplied ARGB, rows top down.
struct Thumbnail {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
};
/// Box-filtered down to width x height.
Thumbnail makeThumbnail(const uint32_t* frame, int frameWidth, int frameHeight, int width, int height);

class PhotoSign {
public:
    static constexpr int kFlashFrames = 8;
    static constexpr int kFrames = 33;

    void start(Thumbnail picture);
    /// One frame of the sign's own time.
    void tick();
    bool shown() const { return frame_ >= 0 && frame_ < kFrames; }

    /// White over the whole frame, 0-255.
    uint8_t flash() const;
    /// Where the small picture is (design points, y up) and how opaque, 0-255.
    Rect pictureBox() const;
    uint8_t pictureAlpha() const;
    const Thumbnail& picture() const { return picture_; }

private:
    Thumbnail picture_;
    int frame_ = -1;
};

}  // namespace engine::host
