#pragma once
// Jansson helpers that never fail on outside text.

#include <jansson.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Drops one reference of a JSON value.
struct JsonFree {
    void operator()(json_t* j) const { json_decref(j); }
};
/// Owns one reference of a JSON value.
using JsonPtr = std::unique_ptr<json_t, JsonFree>;

/// A JSON string of the text; bytes that are not valid UTF-8 become U+FFFD.
json_t* jsonString(std::string_view text);
/// The text as valid UTF-8 (invalid bytes replaced).
std::string validUtf8(std::string_view text);

}  // namespace engine
