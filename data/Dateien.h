#pragma once
// Whole-file text access. Paths are the operating system's own bytes; contents are
// Windows-1252 bytes, one character per byte.

#include <cstddef>
#include <memory>
#include <string>

#include "data/GrossSpeicher.h"
#include "data/Text.h"

namespace quorvel {

// The whole file, or the empty text when it cannot be opened or read. A missing file in a
// folder that allows it is created empty, as the open for reading and writing does.
Text DateiLesen(const std::string& pfad);

// A file's bytes in a buffer that was never filled before the read.
struct Rohdaten {
    std::unique_ptr<char[], GrossLöscher> bytes;
    std::size_t größe = 0;
};

enum class Lesestand { gelesen, nichtDa, keineDatei, lesefehler, zuWenigSpeicher };

// Reads the whole file into `aus`. With `anlegen` a missing file is created empty, as
// DateiLesen does; without it nothing is created.
Lesestand RohdatenLesen(const std::string& pfad, bool anlegen, Rohdaten& aus);

// Replaces the file by the text; failures are silent.
void DateiSchreiben(const Text& text, const std::string& pfad);

// A file or a folder of that name exists.
bool DateiExistiert(const std::string& pfad);

}  // namespace quorvel
