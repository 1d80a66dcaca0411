#pragma once
// Where the data files (DB1.txt, Bewertung1.txt, Bewertung2.txt) are looked for: the current
// directory first, as always; when it has no DB1.txt, the data folders that belong to the
// program (daten/ beside the built program, share/quorvel of the installation).

#include <optional>
#include <string>
#include <vector>

namespace quorvel {

// The places in the order they are tried; the empty text stands for the current directory.
// `programmOrdner` is the folder of the program file, empty when unknown.
std::vector<std::string> DatenOrdnerListe(const std::string& programmOrdner);

// The first place that holds DB1.txt as a file; nothing when none does. Creates nothing.
std::optional<std::string> DatenOrdnerSuchen(const std::vector<std::string>& orte);

// The place as a user reads it: the current directory's own path for the empty text.
std::string OrdnerAnzeigen(const std::string& ort);

}  // namespace quorvel
