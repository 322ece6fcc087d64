#pragma once
// Runs the game binary headless under a script and reads back its trace, for scenario tests.

#include <jansson.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/json_util.h"

namespace testing_support {

using JsonPtr = engine::JsonPtr;

struct Run {
    int status = -1;              // exit status of the game
    std::string stderrText;
    std::vector<JsonPtr> events;  // the trace, one object per line

    /// Events of one kind, in order.
    std::vector<json_t*> all(const std::string& ev) const;
    /// The first event of a kind whose string field equals value ("" field: any); nullptr when absent.
    json_t* first(const std::string& ev, const std::string& field = "", const std::string& value = "") const;
    /// Index in events of that first event, or -1.
    long indexOf(const std::string& ev, const std::string& field = "", const std::string& value = "") const;
    /// The last "tree" event's root, or nullptr.
    json_t* lastTree() const;
};

/// Runs `velvetmeadow --headless` with the script text, a fresh data folder (or the given one) and the
/// in-tree assets; extra options are appended.
Run runScript(const std::string& script, const std::string& dataDir = "", const std::string& extra = "");

/// A fresh empty folder under the system temp folder.
std::string freshDir(const std::string& tag);

/// Frame number of an event.
long frameOf(json_t* event);
/// A string field, or "" when absent.
std::string str(json_t* obj, const char* field);
/// The node object below root at a path of names "a/b/c" (each segment breadth first), or nullptr.
json_t* findNode(json_t* root, const std::string& path);

}  // namespace testing_support
