#pragma once
// Jansson helpers that never fail on outside text.

#include <jansson.h>

#include <string>
#include <string_view>

namespace engine {

/// A JSON string of the text; bytes that are not valid UTF-8 become U+FFFD.
json_t* jsonString(std::string_view text);
/// The text as valid UTF-8 (invalid bytes replaced).
std::string validUtf8(std::string_view text);

}  // namespace engine
