#pragma once
// The number fields: the number a field's text stands for.

#include <QString>
#include <cstdint>
#include <optional>

namespace quorvel {

// The leading number of the text, rounded to 16 bits; nothing when it is out of range, and
// the field's state then keeps its previous value.
std::optional<std::int16_t> FeldZahl(const QString& text);

}  // namespace quorvel
