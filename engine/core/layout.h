#pragma once
// Layout files (".csb", JSON): a node tree and its timeline, authored by hand or by tools.

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/timeline.h"

namespace engine::layout {

/// The node tree of a layout file, or nullptr when the file is missing or malformed (one log line
/// through Engine::current().log("layout", ...) naming the file and the place, e.g.
/// "level1.csb: root/children[3]/scale: expected [sx, sy]"). Missing pictures, particle files and
/// nested layout files leave a plain node in their place and log a line.
Node::Ptr load(const std::string& file);
/// A new timeline made from the file's timeline, or nullptr when the file is missing/malformed or has no timeline.
std::shared_ptr<Timeline> timeline(const std::string& file);
/// Parses text as a layout (for tests and tools); error text on failure.
Node::Ptr parse(const std::string& text, const std::string& fileName, std::string* error);
/// Parses text as a layout's timeline; error text on failure (also when it has none).
std::shared_ptr<Timeline> parseTimeline(const std::string& text, const std::string& fileName, std::string* error);
/// Forgets the files read so far (they are read again when next asked for).
void clearCache();

}  // namespace engine::layout
