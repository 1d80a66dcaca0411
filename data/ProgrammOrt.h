#pragma once
// Where the running program lies, as the operating system's own bytes: no locale decoding, so
// a folder name that is not valid in the locale's encoding is found all the same.

#include <string>
#include <string_view>

namespace quorvel {

// The folder part of a path: up to its last '/', without it ("/" for a file in the root);
// the empty text for a bare name.
std::string OrdnerVon(std::string_view pfad);

// name in ordner; the bare name for the empty folder (the current directory).
std::string PfadIn(const std::string& ordner, std::string_view name);

// The folder of the program file, from /proc/self/exe; the empty text when it cannot be found.
std::string ProgrammOrdner();

}  // namespace quorvel
