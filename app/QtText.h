#pragma once
// The window's texts and the program's Windows-1252 bytes.

#include <QString>
#include <string_view>

#include "data/Text.h"

namespace quorvel {

QString AlsQString(std::string_view bytes);

// A character without a Windows-1252 byte (pasted from elsewhere) becomes "?".
Text AlsText(const QString& text);

// Character by character as the program upper-cases; characters without a byte stay as they are.
QString GrossGeschrieben(const QString& text);

}  // namespace quorvel
