#pragma once
// String helpers of the settings format.

#include <string_view>

#include "data/Text.h"

namespace quorvel {

// Replaces every occurrence, again and again until none is left. An empty search text, or a
// replacement that holds the search text, gets a single pass instead of looping forever.
Text WiederholtErsetzen(Text text, std::string_view gesucht, std::string_view ersatz);

// The value of the entry `schlüssel`: on the rest of its line, the text after the first TAB
// up to the next TAB; "[ENTER]" in it becomes CR LF.
Text EintragsWertHolen(std::string_view schlüssel, std::string_view text);

}  // namespace quorvel
