#pragma once
// Replacing a small file safely: the new content goes into a temporary file beside it, which
// is then renamed over the old one, so a failed write leaves the old file as it was.

#include <string>
#include <string_view>

namespace quorvel {

// Writes `text` as the file `pfad`. Only a regular file or a missing name is replaced, never
// a symbolic link (live or dangling), a folder or anything else. False when nothing changed.
bool DateiErsetzen(std::string_view text, const std::string& pfad);

}  // namespace quorvel
