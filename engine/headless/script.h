#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::script {

/// A point argument: two numbers, or a reference to a node by name or path ("A/B/C").
struct Point {
    bool isRef = false;
    Vec2 xy;            // when !isRef
    std::string path;   // when isRef: text after '@', e.g. "kitty1/centreBone"
};

enum class Op {
    Wait, Frames, Down, Move, Up, Cancel, Tap, Drag, Rub, Moves,
    KeyBack, Background, Foreground, Bridge, CaptureFail, CaptureOk, DumpTree, DumpStore,
    Snapshot,    // writes a picture of the frame to a PNG file (text)
    Snapshot2x   // the same at twice the design size, from the twice-size pictures
};

/// One script line.
struct Command {
    Op op;
    int line = 0;          // 1-based source line
    double seconds = 0;    // Wait
    long count = 0;        // Frames (N), Drag/Rub/Moves (N)
    double radius = 8;     // Rub/Moves R (default 8)
    Point p1, p2;          // p1 for touch commands; p2 is Drag's end point
    std::string text;      // Snapshot, Snapshot2x: the file; Bridge: the rest of the line after "bridge ", trimmed at both ends
};

struct ParseError {
    int line = 0;
    std::string message;   // without the "script:LINE: " prefix
};

/// Parses a whole script. On the first bad line returns false with err filled and out untouched.
bool parse(const std::string& text, std::vector<Command>& out, ParseError& err);
/// Reads FILE ("-" = standard input) and parses it. An unreadable file is an error of line 0.
bool load(const std::string& path, std::vector<Command>& out, ParseError& err);
/// "script:LINE: message"
std::string formatError(const ParseError& e);

}  // namespace engine::script
