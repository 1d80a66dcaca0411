#pragma once
// How a command line gives up: the message goes to stderr, the exit code is 2.

#include <string>

namespace quorvel::cli {

struct Fehler {
    std::string meldung;
};

[[noreturn]] inline void Abbruch(const std::string& meldung) {
    throw Fehler{meldung};
}

}  // namespace quorvel::cli
