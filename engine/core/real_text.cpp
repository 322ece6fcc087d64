#include "engine/core/real_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace engine {

namespace {

template <class T>
char* shortest(char* out, T v) {
    if (std::signbit(v)) *out++ = '-';
    v = std::fabs(v);
    if (v == 0) {
        *out++ = '0';
        return out;
    }
    // The fewest significant digits that read back to v: printf rounds correctly, so the first
    // precision that round-trips gives the nearest shortest digits.
    constexpr int kMaxDigits = std::is_same_v<T, float> ? 9 : 17;
    char sci[48];
    for (int p = 0; p < kMaxDigits; ++p) {
        std::snprintf(sci, sizeof sci, "%.*e", p, double(v));
        const T back = std::is_same_v<T, float> ? T(std::strtof(sci, nullptr)) : T(std::strtod(sci, nullptr));
        if (back == v) break;
    }
    char digits[24];
    int n = 0;
    const char* s = sci;
    for (; *s && *s != 'e'; ++s)
        if (*s != '.') digits[n++] = *s;
    while (n > 1 && digits[n - 1] == '0') --n;
    const int exp = std::atoi(s + 1);

    // Scientific as printf writes it: d[.ddd]e±XX.
    char e[40];
    int el = 0;
    e[el++] = digits[0];
    if (n > 1) {
        e[el++] = '.';
        for (int i = 1; i < n; ++i) e[el++] = digits[i];
    }
    el += std::snprintf(e + el, sizeof e - size_t(el), "e%c%02d", exp < 0 ? '-' : '+', std::abs(exp));

    // Fixed: the same digits with the point moved, zeros filled in.
    char f[400];
    int fl = 0;
    if (exp >= n) {
        // Zeros filled in cost the same as the exact digits, and those are closest: to_chars
        // writes the integer as it is.
        fl = std::snprintf(f, sizeof f, "%.0f", double(v));
    } else if (exp >= 0) {
        for (int i = 0; i <= exp || i < n; ++i) {
            if (i == exp + 1) f[fl++] = '.';
            f[fl++] = i < n ? digits[i] : '0';
        }
    } else {
        f[fl++] = '0';
        f[fl++] = '.';
        for (int i = 0; i < -exp - 1; ++i) f[fl++] = '0';
        for (int i = 0; i < n; ++i) f[fl++] = digits[i];
    }
    const char* best = fl <= el ? f : e;
    const int len = fl <= el ? fl : el;
    std::memcpy(out, best, size_t(len));
    return out + len;
}

}  // namespace

char* writeShortest(char* first, float v) { return shortest(first, v); }
char* writeShortest(char* first, double v) { return shortest(first, v); }

}  // namespace engine
