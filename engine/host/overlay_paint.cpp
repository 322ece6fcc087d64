#include "engine/host/overlay_paint.h"

#include <array>
#include <cmath>

namespace engine::host {

namespace {

constexpr float kDesignW = 960, kDesignH = 640;

struct Glyph {
    char c;
    std::array<uint8_t, 7> rows;   // five bits a row, the leftmost the highest
};

constexpr Glyph kGlyphs[] = {
    {'A', {0b01110, 0b10001, 0b10001, 0b11111, 0b10001, 0b10001, 0b10001}},
    {'B', {0b11110, 0b10001, 0b10001, 0b11110, 0b10001, 0b10001, 0b11110}},
    {'C', {0b01110, 0b10001, 0b10000, 0b10000, 0b10000, 0b10001, 0b01110}},
    {'D', {0b11110, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b11110}},
    {'E', {0b11111, 0b10000, 0b10000, 0b11110, 0b10000, 0b10000, 0b11111}},
    {'F', {0b11111, 0b10000, 0b10000, 0b11110, 0b10000, 0b10000, 0b10000}},
    {'G', {0b01110, 0b10001, 0b10000, 0b10111, 0b10001, 0b10001, 0b01111}},
    {'H', {0b10001, 0b10001, 0b10001, 0b11111, 0b10001, 0b10001, 0b10001}},
    {'I', {0b01110, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110}},
    {'J', {0b00111, 0b00010, 0b00010, 0b00010, 0b00010, 0b10010, 0b01100}},
    {'K', {0b10001, 0b10010, 0b10100, 0b11000, 0b10100, 0b10010, 0b10001}},
    {'L', {0b10000, 0b10000, 0b10000, 0b10000, 0b10000, 0b10000, 0b11111}},
    {'M', {0b10001, 0b11011, 0b10101, 0b10101, 0b10001, 0b10001, 0b10001}},
    {'N', {0b10001, 0b10001, 0b11001, 0b10101, 0b10011, 0b10001, 0b10001}},
    {'O', {0b01110, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01110}},
    {'P', {0b11110, 0b10001, 0b10001, 0b11110, 0b10000, 0b10000, 0b10000}},
    {'Q', {0b01110, 0b10001, 0b10001, 0b10001, 0b10101, 0b10010, 0b01101}},
    {'R', {0b11110, 0b10001, 0b10001, 0b11110, 0b10100, 0b10010, 0b10001}},
    {'S', {0b01111, 0b10000, 0b10000, 0b01110, 0b00001, 0b00001, 0b11110}},
    {'T', {0b11111, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100}},
    {'U', {0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01110}},
    {'V', {0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01010, 0b00100}},
    {'W', {0b10001, 0b10001, 0b10001, 0b10101, 0b10101, 0b10101, 0b01010}},
    {'X', {0b10001, 0b10001, 0b01010, 0b00100, 0b01010, 0b10001, 0b10001}},
    {'Y', {0b10001, 0b10001, 0b01010, 0b00100, 0b00100, 0b00100, 0b00100}},
    {'Z', {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b10000, 0b11111}},
    {'0', {0b01110, 0b10001, 0b10011, 0b10101, 0b11001, 0b10001, 0b01110}},
    {'1', {0b00100, 0b01100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110}},
    {'2', {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b01000, 0b11111}},
    {'3', {0b11111, 0b00010, 0b00100, 0b00010, 0b00001, 0b10001, 0b01110}},
    {'4', {0b00010, 0b00110, 0b01010, 0b10010, 0b11111, 0b00010, 0b00010}},
    {'5', {0b11111, 0b10000, 0b11110, 0b00001, 0b00001, 0b10001, 0b01110}},
    {'6', {0b00110, 0b01000, 0b10000, 0b11110, 0b10001, 0b10001, 0b01110}},
    {'7', {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b01000, 0b01000}},
    {'8', {0b01110, 0b10001, 0b10001, 0b01110, 0b10001, 0b10001, 0b01110}},
    {'9', {0b01110, 0b10001, 0b10001, 0b01111, 0b00001, 0b00010, 0b01100}},
    {'?', {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b00000, 0b00100}},
    {'-', {0b00000, 0b00000, 0b00000, 0b11111, 0b00000, 0b00000, 0b00000}},
    {'_', {0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b11111}},
    {'\'', {0b00100, 0b00100, 0b01000, 0b00000, 0b00000, 0b00000, 0b00000}},
    {'.', {0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b01100, 0b01100}},
};

const Glyph* glyph(char c) {
    for (const Glyph& g : kGlyphs)
        if (g.c == c) return &g;
    return nullptr;
}

uint32_t over(uint32_t dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    // Source premultiplied by a; the destination keeps (255 - a) of itself.
    auto ch = [&](int shift, uint32_t src) {
        const uint32_t d = (dst >> shift) & 0xFF;
        return std::min<uint32_t>(255, (src * a + d * (255 - a) + 127) / 255);
    };
    return (ch(24, 255) << 24) | (ch(16, r) << 16) | (ch(8, g) << 8) | ch(0, b);
}

/// The pixel span of a design box, clipped to the canvas: [x0, x1) x [y0, y1), rows top down.
struct Span {
    int x0, y0, x1, y1;
};
Span span(const Canvas& c, Rect box) {
    const float sx = float(c.width) / kDesignW, sy = float(c.height) / kDesignH;
    Span s{int(std::lround(box.minX() * sx)), int(std::lround((kDesignH - box.maxY()) * sy)),
           int(std::lround(box.maxX() * sx)), int(std::lround((kDesignH - box.minY()) * sy))};
    s.x0 = std::clamp(s.x0, 0, c.width);
    s.x1 = std::clamp(s.x1, 0, c.width);
    s.y0 = std::clamp(s.y0, 0, c.height);
    s.y1 = std::clamp(s.y1, 0, c.height);
    return s;
}

void frame(Canvas& c, Rect box, float width, Color4 colour) {
    fillRect(c, {box.minX(), box.minY(), box.size.width, width}, colour);
    fillRect(c, {box.minX(), box.maxY() - width, box.size.width, width}, colour);
    fillRect(c, {box.minX(), box.minY() + width, width, box.size.height - 2 * width}, colour);
    fillRect(c, {box.maxX() - width, box.minY() + width, width, box.size.height - 2 * width}, colour);
}

}  // namespace

void fillRect(Canvas& c, Rect box, Color4 colour) {
    if (!c.pixels || colour.a == 0) return;
    const Span s = span(c, box);
    for (int y = s.y0; y < s.y1; ++y) {
        uint32_t* row = c.pixels + size_t(y) * size_t(c.width);
        for (int x = s.x0; x < s.x1; ++x) row[x] = over(row[x], colour.r, colour.g, colour.b, colour.a);
    }
}

void drawText(Canvas& c, Vec2 centre, const std::string& text, float size, Color4 colour) {
    const float unit = size / 7;
    const float width = (float(text.size()) * 6 - 1) * unit;
    float x = centre.x - width / 2;
    const float top = centre.y + size / 2;
    for (char ch : text) {
        if (const Glyph* g = glyph(ch))
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g->rows[size_t(row)] & (0x10 >> col))
                        fillRect(c, {x + float(col) * unit, top - float(row + 1) * unit, unit, unit}, colour);
        x += 6 * unit;
    }
}

void drawGate(Canvas& c, const ParentalGate& gate) {
    if (!gate.shown()) return;
    constexpr Color4 ink{70, 50, 90, 255}, rose{234, 140, 170, 255}, white{255, 255, 255, 255};
    fillRect(c, {0, 0, kDesignW, kDesignH}, {20, 10, 30, 160});
    const Rect panel = ParentalGate::panel();
    fillRect(c, panel, {255, 248, 236, 255});
    frame(c, panel, 6, rose);
    drawText(c, {480, 505}, "FOR GROWN-UPS", 28, ink);
    drawText(c, {480, 450}, gate.question(), 21, ink);
    drawText(c, {480, 412}, "TAP OR TYPE THE ANSWER", 14, {120, 100, 130, 255});
    const Rect answer = ParentalGate::answerBox();
    fillRect(c, answer, white);
    frame(c, answer, 4, rose);
    std::string shown = gate.typed();
    while (shown.size() < 2) shown += '_';
    drawText(c, answer.center(), shown, 42, ink);
    for (const ParentalGate::Key& k : ParentalGate::keys()) {
        const bool close = k.label == 'x';
        fillRect(c, k.box, close ? Color4{230, 110, 120, 255} : Color4{110, 170, 230, 255});
        frame(c, k.box, 3, close ? Color4{180, 70, 80, 255} : Color4{60, 120, 190, 255});
        drawText(c, k.box.center(), std::string(1, close ? 'X' : k.label), close ? 28 : 42, white);
    }
}

void drawPhotoSign(Canvas& c, const PhotoSign& sign) {
    if (!sign.shown() || !c.pixels) return;
    const Thumbnail& t = sign.picture();
    const uint32_t a = sign.pictureAlpha();
    const Rect box = sign.pictureBox();
    if (!t.pixels.empty() && a > 0) {
        fillRect(c, {box.minX() - 6, box.minY() - 6, box.size.width + 12, box.size.height + 12}, {255, 255, 255, uint8_t(a)});
        const Span s = span(c, box);
        for (int y = s.y0; y < s.y1; ++y) {
            const int ty = std::min(t.height - 1, (y - s.y0) * t.height / std::max(1, s.y1 - s.y0));
            uint32_t* row = c.pixels + size_t(y) * size_t(c.width);
            for (int x = s.x0; x < s.x1; ++x) {
                const int tx = std::min(t.width - 1, (x - s.x0) * t.width / std::max(1, s.x1 - s.x0));
                const uint32_t p = t.pixels[size_t(ty) * size_t(t.width) + size_t(tx)];
                // The thumbnail is premultiplied: scale all four channels by the sign's alpha.
                auto ch = [&](int shift) { return (((p >> shift) & 0xFF) * a + 127) / 255; };
                const uint32_t sa = ch(24);
                const uint32_t d = row[x];
                auto mix = [&](int shift) {
                    return std::min<uint32_t>(255, ch(shift) + (((d >> shift) & 0xFF) * (255 - sa) + 127) / 255);
                };
                row[x] = (mix(24) << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
            }
        }
    }
    if (const uint8_t f = sign.flash()) fillRect(c, {0, 0, kDesignW, kDesignH}, {255, 255, 255, f});
}

}  // namespace engine::host
