#pragma once
// The data files of the command lines: where they lie, and reading them without creating them.

#include <optional>
#include <string>

#include "data/Text.h"

namespace quorvel::cli {

// The folder given with --data, else the first place of the program's data lookup that holds
// DB1.txt; with a trailing '/'. Gives up, naming every place, when none does.
std::string DatenOrdnerWählen(const std::optional<std::string>& gegeben);

// A regular file read whole, unlike the window program's start-up, which creates a missing
// one; `was` names the file in the message when it cannot be read.
Text DateiGanzLesen(const std::string& pfad, const std::string& was);

}  // namespace quorvel::cli
