#pragma once
// Real numbers as text without std::to_chars / std::from_chars for floating point, which the
// browser build's C++ library lacks. The output is the same text those functions give.

namespace engine {

/// Writes the shortest text that reads back to v (fixed or scientific, whichever is shorter,
/// fixed on a tie), like std::to_chars(first, last, v); returns the end. Needs 32 chars; v finite.
char* writeShortest(char* first, float v);
char* writeShortest(char* first, double v);

}  // namespace engine
