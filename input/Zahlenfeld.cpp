/*
 * Converts the field's text and leaves the parsing to Int16Lesen.
 */
#include "input/Zahlenfeld.h"

#include "app/QtText.h"
#include "data/ZahlLesen.h"

namespace quorvel {

std::optional<std::int16_t> FeldZahl(const QString& text) {
    return Int16Lesen(AlsText(text));
}

}  // namespace quorvel
