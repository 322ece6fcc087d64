#include "engine/render/compositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The loops below are written once over the compiler's vector types; on x86-64 each is also
// built for AVX2 and the best one is picked when the program loads.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define VM_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VM_CLONES
#endif

namespace engine::compositor {

namespace {

using u16x16 = uint16_t __attribute__((vector_size(32)));
using i64 = int64_t;

constexpr int kOne = 1 << 16;   // 16.16 fixed point

// ---- one pixel at a time (edges, short tails) ------------------------------------------------

inline uint32_t div255(uint32_t t) { return (t + 128 + ((t + 128) >> 8)) >> 8; }

inline uint32_t modulate(uint32_t p, Modulation m) {
    return div255(((p >> 24) & 0xFF) * m.a) << 24 | div255(((p >> 16) & 0xFF) * m.r) << 16 |
           div255(((p >> 8) & 0xFF) * m.g) << 8 | div255((p & 0xFF) * m.b);
}

inline uint32_t over(uint32_t s, uint32_t d) {
    const uint32_t ia = 255 - (s >> 24);
    uint32_t out = 0;
    for (int sh = 0; sh < 32; sh += 8) out |= (((s >> sh) & 0xFF) + div255(((d >> sh) & 0xFF) * ia)) << sh;
    return out;
}

inline void drawOne(uint32_t* d, uint32_t s, Modulation m, bool modulated) {
    if (modulated) s = modulate(s, m);
    if (s >> 24 == 255) *d = s;
    else if (s) *d = over(s, *d);
}

/// The k-range [lo, hi] (inclusive, within [0, n)) where lo ≤ f0 + k·df ≤ hi.
struct Range {
    i64 first = 0, last = -1;
    bool empty() const { return first > last; }
    Range operator&(Range o) const { return {std::max(first, o.first), std::min(last, o.last)}; }
};

i64 floorDiv(i64 a, i64 b) {
    i64 q = a / b;
    if (a % b != 0 && ((a % b < 0) != (b < 0))) --q;
    return q;
}
i64 ceilDiv(i64 a, i64 b) {
    i64 q = a / b;
    if (a % b != 0 && ((a % b < 0) == (b < 0))) ++q;
    return q;
}

Range solve(i64 f0, i64 df, i64 lo, i64 hi, i64 n) {
    Range r{0, n - 1};
    if (df == 0) return (f0 < lo || f0 > hi) ? Range{} : r;
    if (df > 0) return r & Range{ceilDiv(lo - f0, df), floorDiv(hi - f0, df)};
    return r & Range{ceilDiv(hi - f0, df), floorDiv(lo - f0, df)};
}


// Eight pixels at a time, two channels per 32-bit lane (0x00RR00BB and 0x00AA00GG): each 16-bit
// half holds one channel, so 16-bit multiplies weigh both at once.
using u32x8 = uint32_t __attribute__((vector_size(32)));
using i32x8 = int32_t __attribute__((vector_size(32)));
using u64x4 = uint64_t __attribute__((vector_size(32)));

constexpr uint32_t kPairs = 0x00FF00FFu;

inline u16x16 div255(u16x16 t) {
    t += 128;
    return (t + (t >> 8)) >> 8;
}

inline u32x8 halves(u32x8 w) { return w | (w << 16); }
inline u32x8 weigh(u32x8 x, u32x8 w) { return (u32x8)((u16x16)x * (u16x16)w); }
inline u32x8 lerp(u32x8 a, u32x8 b, u32x8 w) { return (u32x8)((u16x16)(weigh(a, 0x00800080u - w) + weigh(b, w)) >> 7); }
inline u32x8 scale255(u32x8 x, u32x8 w) { return (u32x8)div255((u16x16)weigh(x, w)); }

/// Bilinear mix of the four texels of eight samples; weights 0–128 in both halves of each lane.
inline u32x8 mix(u32x8 tl, u32x8 tr, u32x8 bl, u32x8 br, u32x8 fx, u32x8 fy) {
    const u32x8 rb = lerp(lerp(tl & kPairs, bl & kPairs, fy), lerp(tr & kPairs, br & kPairs, fy), fx);
    const u32x8 ag = lerp(lerp((tl >> 8) & kPairs, (bl >> 8) & kPairs, fy), lerp((tr >> 8) & kPairs, (br >> 8) & kPairs, fy), fx);
    return rb | (ag << 8);
}

inline u32x8 load32(const uint32_t* p) {
    u32x8 v;
    std::memcpy(&v, p, 32);
    return v;
}
inline void store32(uint32_t* p, u32x8 v) { std::memcpy(p, &v, 32); }

struct Lanes {
    u32x8 rb, ag;   // the modulation's factors, laid out as the pixel pairs
    explicit Lanes(Modulation m) : rb(u32x8{} + (uint32_t(m.r) << 16 | m.b)), ag(u32x8{} + (uint32_t(m.a) << 16 | m.g)) {}
};

/// Eight source pixels drawn over frame pixels d[0..7].
inline void drawEight(uint32_t* d, u32x8 s, bool modulated, const Lanes& mod) {
    if (modulated) s = scale255(s & kPairs, mod.rb) | (scale255((s >> 8) & kPairs, mod.ag) << 8);
    const u64x4 w = (u64x4)s;
    if ((w[0] | w[1] | w[2] | w[3]) == 0) return;   // all transparent
    const u64x4 opaque = w & 0xFF000000FF000000ull;
    if ((opaque[0] & opaque[1] & opaque[2] & opaque[3]) == 0xFF000000FF000000ull) {
        store32(d, s);
        return;
    }
    const u32x8 dst = load32(d);
    const u32x8 keep = halves(255 - (s >> 24));
    store32(d, s + (scale255(dst & kPairs, keep) | (scale255((dst >> 8) & kPairs, keep) << 8)));
}

inline uint64_t load8(const uint32_t* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

/// Any run: texels outside the picture count as transparent. The last group of a run shorter
/// than eight repeats its last sample and writes only its own pixels.
VM_CLONES void edgeRun(uint32_t* d, const Picture& p, i64 u64, i64 v64, i64 du64, i64 dv64, i64 count, Modulation m, bool modulated) {
    const Lanes mod(m);
    const int32_t du = int32_t(du64), dv = int32_t(dv64);
    const i32x8 steps{0, 1, 2, 3, 4, 5, 6, 7};
    const i32x8 w = i32x8{} + p.width, h = i32x8{} + p.height;
    for (i64 k = 0; k < count; k += 8) {
        const int32_t rem = int32_t(std::min<i64>(8, count - k));
        const i32x8 lane = steps < rem ? steps : i32x8{} + (rem - 1);
        const int32_t u = int32_t(u64 + k * du64), v = int32_t(v64 + k * dv64);
        const i32x8 us = u + lane * du, vs = v + lane * dv;
        const i32x8 x0 = us >> 16, y0 = vs >> 16, x1 = x0 + 1, y1 = y0 + 1;
        // Unsigned compares: -1 is out of range too.
        const i32x8 inX0 = (u32x8)x0 < (u32x8)w, inX1 = (u32x8)x1 < (u32x8)w;
        const i32x8 inY0 = (u32x8)y0 < (u32x8)h, inY1 = (u32x8)y1 < (u32x8)h;
        const i32x8 cx0 = x0 < 0 ? 0 : x0, cx1 = x1 >= w ? w - 1 : x1;
        const i32x8 r0 = (y0 < 0 ? 0 : y0) * p.stride, r1 = (y1 >= h ? h - 1 : y1) * p.stride;
        const auto gather = [&](i32x8 at, i32x8 valid) {
            const uint32_t* q = p.pixels;
            return u32x8{q[at[0]], q[at[1]], q[at[2]], q[at[3]], q[at[4]], q[at[5]], q[at[6]], q[at[7]]} & (u32x8)valid;
        };
        const u32x8 tl = gather(r0 + cx0, inX0 & inY0), tr = gather(r0 + cx1, inX1 & inY0);
        const u32x8 bl = gather(r1 + cx0, inX0 & inY1), br = gather(r1 + cx1, inX1 & inY1);
        const u32x8 fx = halves((u32x8)((us >> 9) & 127)), fy = halves((u32x8)((vs >> 9) & 127));
        const u32x8 s = mix(tl, tr, bl, br, fx, fy);
        if (rem == 8) {
            drawEight(d + k, s, modulated, mod);
        } else {
            uint32_t part[8] = {};
            std::memcpy(part, d + k, size_t(rem) * 4);
            drawEight(part, s, modulated, mod);
            std::memcpy(d + k, part, size_t(rem) * 4);
        }
    }
}

/// Every sample of the run has its four texels inside the picture.
VM_CLONES void interiorRun(uint32_t* d, const Picture& p, i64 u64, i64 v64, i64 du64, i64 dv64, i64 count,
                           Modulation m, bool modulated) {
    const Lanes mod(m);
    int32_t u = int32_t(u64), v = int32_t(v64);
    const int32_t du = int32_t(du64), dv = int32_t(dv64);
    const int32_t stride = p.stride;
    i64 k = 0;
    if (du == kOne && dv == 0) {
        // Along a picture row one texel per pixel: both weights stay, the texels are neighbours.
        const u32x8 fx = halves(u32x8{} + uint32_t((u >> 9) & 127)), fy = halves(u32x8{} + uint32_t((v >> 9) & 127));
        const uint32_t* top = p.pixels + size_t(v >> 16) * size_t(stride) + (u >> 16);
        const uint32_t* bottom = top + stride;
        if (((u >> 9) & 127) == 0) {
            // Columns land on whole texels: only the rows are mixed.
            for (; k + 8 <= count; k += 8) {
                const u32x8 t = load32(top + k), b = load32(bottom + k);
                const u64x4 any = (u64x4)(t | b);
                if ((any[0] | any[1] | any[2] | any[3]) == 0) continue;
                drawEight(d + k, lerp(t & kPairs, b & kPairs, fy) | (lerp((t >> 8) & kPairs, (b >> 8) & kPairs, fy) << 8),
                          modulated, mod);
            }
        } else {
            for (; k + 8 <= count; k += 8) {
                const u32x8 tl = load32(top + k), tr = load32(top + k + 1), bl = load32(bottom + k), br = load32(bottom + k + 1);
                const u64x4 any = (u64x4)(tl | tr | bl | br);
                if ((any[0] | any[1] | any[2] | any[3]) == 0) continue;
                drawEight(d + k, mix(tl, tr, bl, br, fx, fy), modulated, mod);
            }
        }
        u += int32_t(k) * du;
    } else {
        const i32x8 steps{0, 1, 2, 3, 4, 5, 6, 7};
        for (; k + 8 <= count; k += 8, u += 8 * du, v += 8 * dv) {
            const i32x8 us = u + steps * du, vs = v + steps * dv;
            const i32x8 at = (vs >> 16) * stride + (us >> 16);
            const uint32_t* q = p.pixels;
            // Each sample's top and bottom texel pairs, then split into left and right texels.
            const u32x8 t0 = (u32x8)u64x4{load8(q + at[0]), load8(q + at[1]), load8(q + at[2]), load8(q + at[3])};
            const u32x8 t1 = (u32x8)u64x4{load8(q + at[4]), load8(q + at[5]), load8(q + at[6]), load8(q + at[7])};
            q += stride;
            const u32x8 b0 = (u32x8)u64x4{load8(q + at[0]), load8(q + at[1]), load8(q + at[2]), load8(q + at[3])};
            const u32x8 b1 = (u32x8)u64x4{load8(q + at[4]), load8(q + at[5]), load8(q + at[6]), load8(q + at[7])};
            const u64x4 any = (u64x4)(t0 | t1 | b0 | b1);
            if ((any[0] | any[1] | any[2] | any[3]) == 0) continue;   // nothing there to draw
            const u32x8 tl = __builtin_shufflevector(t0, t1, 0, 2, 4, 6, 8, 10, 12, 14);
            const u32x8 tr = __builtin_shufflevector(t0, t1, 1, 3, 5, 7, 9, 11, 13, 15);
            const u32x8 bl = __builtin_shufflevector(b0, b1, 0, 2, 4, 6, 8, 10, 12, 14);
            const u32x8 br = __builtin_shufflevector(b0, b1, 1, 3, 5, 7, 9, 11, 13, 15);
            const u32x8 fx = halves((u32x8)((us >> 9) & 127)), fy = halves((u32x8)((vs >> 9) & 127));
            drawEight(d + k, mix(tl, tr, bl, br, fx, fy), modulated, mod);
        }
    }
    edgeRun(d + k, p, u, v, du, dv, count - k, m, modulated);
}

VM_CLONES void copyRow(uint32_t* d, const uint32_t* s, int count, Modulation m, bool modulated, bool overBlack) {
    const Lanes mod(m);
    int k = 0;
    for (; k + 8 <= count; k += 8) {
        u32x8 v = load32(s + k);
        if (overBlack) {
            if (modulated) v = scale255(v & kPairs, mod.rb) | (scale255((v >> 8) & kPairs, mod.ag) << 8);
            store32(d + k, v | 0xFF000000u);
        } else {
            drawEight(d + k, v, modulated, mod);
        }
    }
    for (; k < count; ++k) {
        if (overBlack) d[k] = (modulated ? modulate(s[k], m) : s[k]) | 0xFF000000u;
        else drawOne(d + k, s[k], m, modulated);
    }
}

VM_CLONES void darkenRows(uint32_t* d, size_t count, uint8_t alpha) {
    const u32x8 keep = u32x8{} + uint32_t(255 - alpha) * 0x00010001u;
    size_t k = 0;
    for (; k + 8 <= count; k += 8) {
        const u32x8 v = load32(d + k);
        store32(d + k, (scale255(v & kPairs, keep) | (scale255((v >> 8) & kPairs, keep) << 8)) + (uint32_t(alpha) << 24));
    }
    for (; k < count; ++k) d[k] = over(uint32_t(alpha) << 24, d[k]);
}

}  // namespace

void fill(Frame frame, uint32_t pixel) { std::fill_n(frame.pixels, size_t(frame.width) * size_t(frame.height), pixel); }

namespace {

struct Run {
    int x0, x1;
};

/// [x0, x1) of row y less the holes across it, left to right; returns how many runs.
int visibleRuns(int y, int x0, int x1, std::span<const Box> holes, Run* out) {
    Run cut[kMaxHoles];
    int cuts = 0;
    for (const Box& h : holes.first(std::min<size_t>(holes.size(), kMaxHoles)))
        if (y >= h.y0 && y < h.y1 && h.x1 > x0 && h.x0 < x1) cut[cuts++] = {std::max(h.x0, x0), std::min(h.x1, x1)};
    for (int i = 1; i < cuts; ++i)   // a handful: insertion sort by left edge
        for (int j = i; j > 0 && cut[j].x0 < cut[j - 1].x0; --j) std::swap(cut[j], cut[j - 1]);
    int runs = 0;
    for (int i = 0; i < cuts; ++i) {
        if (cut[i].x0 > x0) out[runs++] = {x0, cut[i].x0};
        x0 = std::max(x0, cut[i].x1);
    }
    if (x0 < x1) out[runs++] = {x0, x1};
    return runs;
}

}  // namespace

void copy(Frame frame, const Picture& picture, int dx, int dy, Box box, std::span<const Box> holes, Modulation m,
          bool overBlack) {
    const int x0 = std::max({box.x0, dx, 0}), x1 = std::min({box.x1, dx + picture.width, frame.width});
    const int y0 = std::max({box.y0, dy, 0}), y1 = std::min({box.y1, dy + picture.height, frame.height});
    if (x0 >= x1 || y0 >= y1) return;
    Run runs[kMaxHoles + 1];
    for (int y = y0; y < y1; ++y) {
        const int n = visibleRuns(y, x0, x1, holes, runs);
        for (int r = 0; r < n; ++r)
            copyRow(frame.pixels + size_t(y) * size_t(frame.width) + size_t(runs[r].x0),
                    picture.pixels + size_t(y - dy) * size_t(picture.stride) + size_t(runs[r].x0 - dx),
                    runs[r].x1 - runs[r].x0, m, !m.none(), overBlack);
    }
}

void sample(Frame frame, const Picture& p, const Affine& inv, Box box, std::span<const Box> holes, Modulation m) {
    box = {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, frame.width), std::min(box.y1, frame.height)};
    if (box.empty() || p.width <= 0 || p.height <= 0) return;
    const bool modulated = !m.none();
    const auto fixed = [](double v) { return i64(std::llround(v * kOne)); };
    const i64 du = fixed(inv.a), dv = fixed(inv.b);
    const i64 n = box.x1 - box.x0;
    const i64 w = p.width, h = p.height;
    Run runs[kMaxHoles + 1];
    for (int y = box.y0; y < box.y1; ++y) {
        // Texel centres sit on whole numbers: the pixel centre's point, less half a texel.
        const double cx = box.x0 + 0.5, cy = y + 0.5;
        const i64 u0 = fixed(double(inv.a) * cx + double(inv.c) * cy + double(inv.tx) - 0.5);
        const i64 v0 = fixed(double(inv.b) * cx + double(inv.d) * cy + double(inv.ty) - 0.5);
        // Pixels whose samples touch the picture, and those whose four texels are all inside it.
        const Range touch = solve(u0, du, 1 - kOne, w * kOne - 1, n) & solve(v0, dv, 1 - kOne, h * kOne - 1, n);
        if (touch.empty()) continue;
        const Range inside = solve(u0, du, 0, (w - 1) * kOne - 1, n) & solve(v0, dv, 0, (h - 1) * kOne - 1, n) & touch;
        uint32_t* row = frame.pixels + size_t(y) * size_t(frame.width) + size_t(box.x0);
        const auto edge = [&](i64 first, i64 last) {
            if (first <= last) edgeRun(row + first, p, u0 + first * du, v0 + first * dv, du, dv, last - first + 1, m, modulated);
        };
        const int count = visibleRuns(y, box.x0 + int(touch.first), box.x0 + int(touch.last) + 1, holes, runs);
        for (int r = 0; r < count; ++r) {
            const Range t = touch & Range{runs[r].x0 - box.x0, runs[r].x1 - 1 - box.x0};
            const Range i = inside & t;
            if (i.empty()) {
                edge(t.first, t.last);
                continue;
            }
            edge(t.first, i.first - 1);
            interiorRun(row + i.first, p, u0 + i.first * du, v0 + i.first * dv, du, dv, i.last - i.first + 1, m, modulated);
            edge(i.last + 1, t.last);
        }
    }
}

void darken(Frame frame, uint8_t alpha) {
    if (alpha == 0) return;
    darkenRows(frame.pixels, size_t(frame.width) * size_t(frame.height), alpha);
}

}  // namespace engine::compositor
