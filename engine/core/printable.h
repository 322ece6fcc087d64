#pragma once
// Outside text shown in a message: control bytes and bytes that are not UTF-8 are escaped.

#include <string>
#include <string_view>

namespace engine {

/// `text` with tab, newline and return as \t \n \r, other control bytes, DEL and every byte that
/// is not part of valid UTF-8 as \xNN, and at most `limit` bytes of it (then "…").
std::string printable(std::string_view text, size_t limit = 200);

}  // namespace engine
