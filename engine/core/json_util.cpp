/*
 * Replaces malformed bytes in text and wraps the result as a Jansson string. jsonString passes its
 * input through validUtf8 first, because json_stringn answers null for invalid UTF-8.
 */
#include "engine/core/json_util.h"

namespace engine {

std::string validUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + len <= s.size();
        for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(s[i + k]) >> 6) == 0x2;
        if (ok && len > 1) {
            // Reject overlong forms, surrogates and values past U+10FFFF.
            unsigned cp = c & (0xFF >> (len + 1));
            // For the bytes C3 A9, len is 2 and the mask 0xFF >> 3 keeps 0x03 of the first; the
            // loop then gives (0x03 << 6) | 0x29 = 0xE9.
            for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            const unsigned minimum[] = {0, 0, 0x80, 0x800, 0x10000};
            ok = cp >= minimum[len] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (ok && c == 0) ok = false;   // NUL would cut the C string short
        if (ok) {
            out.append(s.substr(i, len));
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            // Just one byte is skipped, so a valid character right after a broken lead byte
            // survives.
            ++i;
        }
    }
    return out;
}

json_t* jsonString(std::string_view text) {
    const std::string clean = validUtf8(text);
    json_t* j = json_stringn(clean.data(), clean.size());
    return j ? j : json_string("");
}

}  // namespace engine
