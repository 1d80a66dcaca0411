#pragma once
// The frame of a command line: its work, its errors as a message and exit code 2, and output
// that never reached its file counted as an error.

#include <functional>
#include <string>

#include "cli/Ausgabe.h"

namespace quorvel::cli {

// name: the program's name before each message; ausgabeName: what its output is ("the output",
// "the moves"). ausführen writes through the Ausgabe it is given and returns the exit code.
int Programmlauf(const std::string& name, const std::string& ausgabeName,
                 const std::function<int(Ausgabe&)>& ausführen);

}  // namespace quorvel::cli
