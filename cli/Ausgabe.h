#pragma once
// Standard output of a command line, every write checked: output that is lost (a full disk, a
// closed stdout, a reader that went away) is an error, not a success.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::cli {

class Ausgabe {
public:
    // `ziel` must be open for writing; stdout by default.
    explicit Ausgabe(std::FILE* ziel = stdout) : ziel_(ziel) {}
    Ausgabe(const Ausgabe&) = delete;
    Ausgabe& operator=(const Ausgabe&) = delete;

    // Keeps the first failure; later writes after a failure are dropped.
    void Schreiben(std::string_view text);
    // Flushes and closes the stream. The reason of the first failure, or nothing when every
    // byte reached the file.
    std::optional<std::string> Beenden();

private:
    std::FILE* ziel_;
    std::optional<std::string> fehler_;
    bool beendet_ = false;
};

// False when file descriptor 1 is closed: anything opened later would take its place.
bool StandardausgabeOffen();

}  // namespace quorvel::cli
