#include "engine/render/compositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

// The loops below are written once over the compiler's vector types, at a lane count that suits
// each instruction set: on x86-64 they are built for SSE2, AVX2 and AVX-512, and the best one the
// processor has is picked on first use (the sanitizer build keeps to SSE2, so the tests cover it).
// Helpers taking or giving vectors are always inlined, so each is built for the loop's target.
#define VM_INLINE __attribute__((always_inline)) inline

namespace engine::compositor {

namespace {

using i64 = int64_t;

constexpr int kOne = 1 << 16;   // 16.16 fixed point

/// Pixels first … last of a run (none when first > last).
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

/// The pixels k of [0, n) where lo ≤ f0 + k·df ≤ hi.
Range solve(i64 f0, i64 df, i64 lo, i64 hi, i64 n) {
    Range r{0, n - 1};
    if (df == 0) return (f0 < lo || f0 > hi) ? Range{} : r;
    if (df > 0) return r & Range{ceilDiv(lo - f0, df), floorDiv(hi - f0, df)};
    return r & Range{ceilDiv(hi - f0, df), floorDiv(lo - f0, df)};
}

constexpr uint32_t kPairs = 0x00FF00FFu;

/// The vector types of kLanes pixels.
template <int kLanes>
struct Vectors;
#define VM_VECTORS(LANES)                                                \
    template <>                                                          \
    struct Vectors<LANES> {                                              \
        using Px = uint32_t __attribute__((vector_size(4 * LANES)));     \
        using Ix = int32_t __attribute__((vector_size(4 * LANES)));      \
        using Halves = uint16_t __attribute__((vector_size(4 * LANES))); \
        using Pairs = uint64_t __attribute__((vector_size(4 * LANES)));  \
    };
VM_VECTORS(4)
VM_VECTORS(8)
VM_VECTORS(16)

/// The loops, kLanes pixels at a time, two channels per 32-bit lane (0x00RR00BB and 0x00AA00GG):
/// each 16-bit half holds one channel, so 16-bit multiplies weigh both at once. Everything is
/// inlined into the entry points below, so it is built for each one's instruction set.
template <int kLanes>
struct Loops {
    using Px = typename Vectors<kLanes>::Px;
    using Ix = typename Vectors<kLanes>::Ix;
    using Halves = typename Vectors<kLanes>::Halves;
    using Pairs = typename Vectors<kLanes>::Pairs;
    using Lane = std::make_index_sequence<kLanes>;
    using Pair = std::make_index_sequence<kLanes / 2>;

    static VM_INLINE Halves div255(Halves t) {
        t += 128;
        return (t + (t >> 8)) >> 8;
    }

    static VM_INLINE Px halves(Px w) { return w | (w << 16); }
    static VM_INLINE Px weigh(Px x, Px w) { return (Px)((Halves)x * (Halves)w); }
    static VM_INLINE Px lerp(Px a, Px b, Px w) { return (Px)((Halves)(weigh(a, 0x00800080u - w) + weigh(b, w)) >> 7); }
    static VM_INLINE Px lerpPixels(Px a, Px b, Px w) {
        return lerp(a & kPairs, b & kPairs, w) | (lerp((a >> 8) & kPairs, (b >> 8) & kPairs, w) << 8);
    }
    static VM_INLINE Px scale255(Px x, Px w) { return (Px)div255((Halves)weigh(x, w)); }
    static VM_INLINE Px scalePixels(Px x, Px rb, Px ag) {
        return scale255(x & kPairs, rb) | (scale255((x >> 8) & kPairs, ag) << 8);
    }

    /// Bilinear mix of the four texels of each sample, rows first; weights 0–128 in both halves.
    static VM_INLINE Px mix(Px tl, Px tr, Px bl, Px br, Px fx, Px fy) {
        return lerpPixels(lerpPixels(tl, bl, fy), lerpPixels(tr, br, fy), fx);
    }

    static VM_INLINE bool none(Px v) {
        const Pairs q = (Pairs)v;
        uint64_t any = 0;
        for (int j = 0; j < kLanes / 2; ++j) any |= q[j];
        return any == 0;
    }
    static VM_INLINE bool opaque(Px v) {
        const Pairs q = (Pairs)v;
        uint64_t all = ~uint64_t(0);
        for (int j = 0; j < kLanes / 2; ++j) all &= q[j];
        return (all & 0xFF000000FF000000ull) == 0xFF000000FF000000ull;
    }

    static VM_INLINE Px load(const uint32_t* p) {
        Px v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    static VM_INLINE void store(uint32_t* p, Px v) { std::memcpy(p, &v, sizeof v); }
    static VM_INLINE uint64_t load8(const uint32_t* p) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        return v;
    }
    template <size_t... I>
    static VM_INLINE Ix steps(std::index_sequence<I...>) {
        return Ix{int32_t(I)...};
    }

    /// Lanes of `a` where `mask` is set, of `b` elsewhere.
    static VM_INLINE Ix pick(Ix mask, Ix a, Ix b) { return (a & mask) | (b & ~mask); }

    // SSE2 has no shuffle by lanes chosen at run time: four loads are cheaper there.
    static constexpr bool kWideShuffles = kLanes >= 8;

    /// Lane j of the result: lane from[j] of a and b taken as one row of 2 × kLanes.
    static VM_INLINE Px choose(Px a, Px b, Px from) {
#if defined(__clang__)
        Px out;
        for (int j = 0; j < kLanes; ++j) out[j] = from[j] < uint32_t(kLanes) ? a[from[j]] : b[from[j] - kLanes];
        return out;
#else
        return __builtin_shuffle(a, b, from);
#endif
    }

    struct Lanes {
        Px rb, ag;   // the modulation's factors, laid out as the pixel pairs
        [[gnu::always_inline]] explicit Lanes(Modulation m)
            : rb(Px{} + (uint32_t(m.r) << 16 | m.b)), ag(Px{} + (uint32_t(m.a) << 16 | m.g)) {}
    };

    /// kLanes source pixels drawn over frame pixels d[0, kLanes).
    static VM_INLINE void drawLanes(uint32_t* d, Px s, bool modulated, const Lanes& mod) {
        if (modulated) s = scalePixels(s, mod.rb, mod.ag);
        if (none(s)) return;
        if (opaque(s)) {
            store(d, s);
            return;
        }
        const Px keep = halves(255 - (s >> 24));
        store(d, s + scalePixels(load(d), keep, keep));
    }

    /// The same for the first `count` pixels only (count < kLanes).
    static VM_INLINE void drawSome(uint32_t* d, int count, Px s, bool modulated, const Lanes& mod) {
        uint32_t part[kLanes] = {};
        std::memcpy(part, d, size_t(count) * 4);
        drawLanes(part, s, modulated, mod);
        std::memcpy(d, part, size_t(count) * 4);
    }

    /// Each sample's two neighbouring texels at `at` (left, right), from the pairs there.
    template <size_t... I>
    static VM_INLINE void pairsAt(const uint32_t* q, Ix at, Px& left, Px& right, std::index_sequence<I...>) {
        const Px a = (Px)Pairs{load8(q + at[I])...}, b = (Px)Pairs{load8(q + at[I + kLanes / 2])...};
        left = __builtin_shufflevector(a, b, (2 * I)..., (2 * I + kLanes)...);
        right = __builtin_shufflevector(a, b, (2 * I + 1)..., (2 * I + 1 + kLanes)...);
    }

    template <size_t... I>
    static VM_INLINE Px texelsAt(const uint32_t* q, Ix at, std::index_sequence<I...>) {
        return Px{q[at[I]]...};
    }

    /// Any run: texels outside the picture count as transparent. The last group of a run shorter
    /// than kLanes repeats its last sample and writes only its own pixels.
    static VM_INLINE void edgeRun(uint32_t* d, const Picture& p, i64 u64, i64 v64, i64 du64, i64 dv64, i64 count,
                                  Modulation m, bool modulated) {
        const Lanes mod(m);
        const int32_t du = int32_t(du64), dv = int32_t(dv64);
        const Ix lanes = steps(Lane{});
        const Ix w = Ix{} + p.width, h = Ix{} + p.height;
        for (i64 k = 0; k < count; k += kLanes) {
            const int32_t rem = int32_t(std::min<i64>(kLanes, count - k));
            const Ix lane = pick(lanes < rem, lanes, Ix{} + (rem - 1));
            const int32_t u = int32_t(u64 + k * du64), v = int32_t(v64 + k * dv64);
            const Ix us = u + lane * du, vs = v + lane * dv;
            const Ix x0 = us >> 16, y0 = vs >> 16, x1 = x0 + 1, y1 = y0 + 1;
            // Unsigned compares: -1 is out of range too.
            const Ix inX0 = (Px)x0 < (Px)w, inX1 = (Px)x1 < (Px)w;
            const Ix inY0 = (Px)y0 < (Px)h, inY1 = (Px)y1 < (Px)h;
            const Ix cx0 = pick(x0 < 0, Ix{}, x0), cx1 = pick(x1 >= w, w - 1, x1);
            const Ix r0 = pick(y0 < 0, Ix{}, y0) * p.stride, r1 = pick(y1 >= h, h - 1, y1) * p.stride;
            const Px tl = texelsAt(p.pixels, r0 + cx0, Lane{}) & (Px)(inX0 & inY0);
            const Px tr = texelsAt(p.pixels, r0 + cx1, Lane{}) & (Px)(inX1 & inY0);
            const Px bl = texelsAt(p.pixels, r1 + cx0, Lane{}) & (Px)(inX0 & inY1);
            const Px br = texelsAt(p.pixels, r1 + cx1, Lane{}) & (Px)(inX1 & inY1);
            const Px s = mix(tl, tr, bl, br, halves((Px)((us >> 9) & 127)), halves((Px)((vs >> 9) & 127)));
            if (rem == kLanes)
                drawLanes(d + k, s, modulated, mod);
            else
                drawSome(d + k, rem, s, modulated, mod);
        }
    }

    /// Every sample of the run has its four texels inside the picture.
    static VM_INLINE void interiorRun(uint32_t* d, const Picture& p, i64 u64, i64 v64, i64 du64, i64 dv64, i64 count,
                                      Modulation m, bool modulated) {
        const Lanes mod(m);
        int32_t u = int32_t(u64), v = int32_t(v64);
        const int32_t du = int32_t(du64), dv = int32_t(dv64);
        const int32_t stride = p.stride;
        const Ix lanes = steps(Lane{});
        i64 k = 0;
        if (du == kOne && dv == 0) {
            // Along a picture row one texel per pixel: both weights stay, the texels are neighbours.
            const Px fx = halves(Px{} + uint32_t((u >> 9) & 127)), fy = halves(Px{} + uint32_t((v >> 9) & 127));
            const uint32_t* top = p.pixels + size_t(v >> 16) * size_t(stride) + (u >> 16);
            const uint32_t* bottom = top + stride;
            if (((u >> 9) & 127) == 0) {
                // Columns land on whole texels: only the rows are mixed.
                for (; k + kLanes <= count; k += kLanes) {
                    const Px t = load(top + k), b = load(bottom + k);
                    if (!none(t | b)) drawLanes(d + k, lerpPixels(t, b, fy), modulated, mod);
                }
            } else {
                for (; k + kLanes <= count; k += kLanes) {
                    const Px tl = load(top + k), tr = load(top + k + 1), bl = load(bottom + k),
                             br = load(bottom + k + 1);
                    if (!none(tl | tr | bl | br)) drawLanes(d + k, mix(tl, tr, bl, br, fx, fy), modulated, mod);
                }
            }
            u += int32_t(k) * du;
        } else if (dv == 0 && count >= 2 * kLanes) {
            // Scaled without turning: the row's two picture rows are mixed once, then sampled along.
            const int32_t first = u >> 16, last = int32_t((u + (count - 1) * i64(du)) >> 16);
            const int32_t lo = std::min(first, last), width = std::max(first, last) + 2 - lo;
            thread_local std::vector<uint32_t> mixed;
            if (mixed.size() < size_t(width) + 2 * kLanes)
                mixed.resize(size_t(width) + 2 * kLanes);   // reads run past the end
            const Px fy = halves(Px{} + uint32_t((v >> 9) & 127));
            const uint32_t* top = p.pixels + size_t(v >> 16) * size_t(stride) + lo;
            const uint32_t* bottom = top + stride;
            int32_t x = 0;
            for (; x + kLanes <= width; x += kLanes)
                store(mixed.data() + x, lerpPixels(load(top + x), load(bottom + x), fy));
            for (; x < width; ++x) mixed[size_t(x)] = lerpPixels(Px{} + top[x], Px{} + bottom[x], fy)[0];
            const uint32_t* q = mixed.data() - lo;
            for (; k + kLanes <= count; k += kLanes, u += kLanes * du) {
                const Ix us = u + lanes * du;
                const Ix at = us >> 16;
                Px l, r;
                if (kWideShuffles && du > 0 && at[kLanes - 1] - at[0] < 2 * kLanes - 1) {
                    // Enlarged or barely shrunk: the samples lie in 2 × kLanes neighbouring columns.
                    const Px c0 = load(q + at[0]), c1 = load(q + at[0] + kLanes);
                    const Px from = (Px)(at - at[0]);
                    l = choose(c0, c1, from);
                    r = choose(c0, c1, from + 1);
                } else {
                    pairsAt(q, at, l, r, Pair{});
                }
                if (!none(l | r)) drawLanes(d + k, lerpPixels(l, r, halves((Px)((us >> 9) & 127))), modulated, mod);
            }
        } else {
            for (; k + kLanes <= count; k += kLanes, u += kLanes * du, v += kLanes * dv) {
                const Ix us = u + lanes * du, vs = v + lanes * dv;
                const Ix at = (vs >> 16) * stride + (us >> 16);
                Px tl, tr, bl, br;
                pairsAt(p.pixels, at, tl, tr, Pair{});
                pairsAt(p.pixels + stride, at, bl, br, Pair{});
                if (none(tl | tr | bl | br)) continue;   // nothing there to draw
                drawLanes(d + k, mix(tl, tr, bl, br, halves((Px)((us >> 9) & 127)), halves((Px)((vs >> 9) & 127))),
                          modulated, mod);
            }
        }
        edgeRun(d + k, p, u, v, du, dv, count - k, m, modulated);
    }

    static VM_INLINE void copyRow(uint32_t* d, const uint32_t* s, int count, Modulation m, bool modulated,
                                  bool overBlack) {
        const Lanes mod(m);
        int k = 0;
        for (; k + kLanes <= count; k += kLanes) {
            Px v = load(s + k);
            if (overBlack)
                store(d + k, (modulated ? scalePixels(v, mod.rb, mod.ag) : v) | 0xFF000000u);
            else
                drawLanes(d + k, v, modulated, mod);
        }
        if (k == count) return;
        Px rest{};
        std::memcpy(&rest, s + k, size_t(count - k) * 4);
        if (!overBlack) {
            drawSome(d + k, count - k, rest, modulated, mod);
            return;
        }
        rest = (modulated ? scalePixels(rest, mod.rb, mod.ag) : rest) | 0xFF000000u;
        std::memcpy(d + k, &rest, size_t(count - k) * 4);
    }

    static VM_INLINE void darkenRows(uint32_t* d, size_t count, uint8_t alpha) {
        const Px keep = Px{} + uint32_t(255 - alpha) * 0x00010001u;
        size_t k = 0;
        for (; k + kLanes <= count; k += kLanes)
            store(d + k, scalePixels(load(d + k), keep, keep) + (uint32_t(alpha) << 24));
        if (k == count) return;
        Px rest{};
        std::memcpy(&rest, d + k, (count - k) * 4);
        rest = scalePixels(rest, keep, keep) + (uint32_t(alpha) << 24);
        std::memcpy(d + k, &rest, (count - k) * 4);
    }
};

using EdgeLoop = void (*)(uint32_t*, const Picture&, i64, i64, i64, i64, i64, Modulation, bool);
using CopyLoop = void (*)(uint32_t*, const uint32_t*, int, Modulation, bool, bool);
using DarkenLoop = void (*)(uint32_t*, size_t, uint8_t);

/// One instruction set's loops.
struct Kernels {
    EdgeLoop edge, interior;
    CopyLoop copy;
    DarkenLoop darken;
};

#define VM_KERNELS(NAME, LANES, TARGET)                                                                          \
    TARGET void NAME##Edge(uint32_t* d, const Picture& p, i64 u, i64 v, i64 du, i64 dv, i64 n, Modulation m,     \
                           bool mod) {                                                                           \
        Loops<LANES>::edgeRun(d, p, u, v, du, dv, n, m, mod);                                                    \
    }                                                                                                            \
    TARGET void NAME##Interior(uint32_t* d, const Picture& p, i64 u, i64 v, i64 du, i64 dv, i64 n, Modulation m, \
                               bool mod) {                                                                       \
        Loops<LANES>::interiorRun(d, p, u, v, du, dv, n, m, mod);                                                \
    }                                                                                                            \
    TARGET void NAME##Copy(uint32_t* d, const uint32_t* s, int n, Modulation m, bool mod, bool black) {          \
        Loops<LANES>::copyRow(d, s, n, m, mod, black);                                                           \
    }                                                                                                            \
    TARGET void NAME##Darken(uint32_t* d, size_t n, uint8_t a) { Loops<LANES>::darkenRows(d, n, a); }            \
    constexpr Kernels NAME{NAME##Edge, NAME##Interior, NAME##Copy, NAME##Darken};

VM_KERNELS(kPlain, 4, )
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
VM_KERNELS(kAvx2, 8, __attribute__((target("avx2"))))
VM_KERNELS(kAvx512, 16, __attribute__((target("arch=x86-64-v4"))))
#endif

const Kernels& kernels() {
    static const Kernels& chosen = []() -> const Kernels& {
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
            __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq") &&
            __builtin_cpu_supports("avx512cd"))
            return kAvx512;
        if (__builtin_cpu_supports("avx2")) return kAvx2;
#endif
        return kPlain;
    }();
    return chosen;
}

}   // namespace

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

}   // namespace

void copy(Frame frame, const Picture& picture, int dx, int dy, Box box, std::span<const Box> holes, Modulation m,
          bool overBlack) {
    const int x0 = std::max({box.x0, dx, 0}), x1 = std::min({box.x1, dx + picture.width, frame.width});
    const int y0 = std::max({box.y0, dy, 0}), y1 = std::min({box.y1, dy + picture.height, frame.height});
    if (x0 >= x1 || y0 >= y1) return;
    Run runs[kMaxHoles + 1];
    for (int y = y0; y < y1; ++y) {
        const int n = visibleRuns(y, x0, x1, holes, runs);
        for (int r = 0; r < n; ++r)
            kernels().copy(frame.pixels + size_t(y) * size_t(frame.width) + size_t(runs[r].x0),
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
            if (first <= last)
                kernels().edge(row + first, p, u0 + first * du, v0 + first * dv, du, dv, last - first + 1, m,
                               modulated);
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
            kernels().interior(row + i.first, p, u0 + i.first * du, v0 + i.first * dv, du, dv, i.last - i.first + 1, m,
                               modulated);
            edge(i.last + 1, t.last);
        }
    }
}

void darken(Frame frame, uint8_t alpha) {
    if (alpha == 0) return;
    kernels().darken(frame.pixels, size_t(frame.width) * size_t(frame.height), alpha);
}

}   // namespace engine::compositor
