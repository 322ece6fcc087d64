#pragma once
// Whole-file writes that either put the new bytes in place or leave the old file as it was.

#include <string>
#include <string_view>

namespace engine {

/// Whether the new file may take the place of one that is already there.
enum class Replace { Allowed, Never };

/// Writes `bytes` as the file at `path`. The bytes go to a temporary file beside it with a unique
/// name, created exclusively (so a link planted there is never followed); every write, the sync
/// and the close are checked before it is renamed into place and the folder is synced. On failure
/// the temporary file is removed, `path` keeps what it held, and `error` (when given) says which
/// step failed and why, e.g. "writing failed (No space left on device)".
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                         Replace replace = Replace::Allowed);

/// Writes `bytes` as the file at `path` as writeFileAtomically does, into the file `previous`
/// rather than a new one, which then trades places with `path`: afterwards `previous` holds what
/// `path` held. Creating and deleting a file at every save is what costs most on a journalling
/// file system. `previous` is used only when it is a regular file of ours with no other name
/// (never through a link) and no other process is writing it; otherwise, and where names cannot
/// be exchanged, this is writeFileAtomically. On failure `previous` is removed and `path` is kept.
bool replaceFileKeepingPrevious(const std::string& path, const std::string& previous, std::string_view bytes,
                                std::string* error = nullptr);

/// Renames from to to unless a file is there already (then -1 with errno EEXIST); 0 when moved.
int renameNoReplace(const char* from, const char* to);

/// What the temporary files of `path` start with; one left behind was cut off by a kill.
std::string atomicTempPrefix(const std::string& path);

}  // namespace engine
