#pragma once
// The fonts of the windows, each with a fallback where the named font is not installed.

#include <QFont>

namespace quorvel {

// MS Sans Serif 8.25 pt, the default font of both windows; where it is missing, a stand-in
// sized so that every caption fits its box.
QFont Fensterschrift();

// Arial Black in heavy weight, or the heaviest sans-serif there is.
QFont GrosseSchrift(double punkte);

// MS Sans Serif at the given size and weight, or the stand-in at the matching size.
QFont SansSerif(double punkte, bool fett);

}  // namespace quorvel
