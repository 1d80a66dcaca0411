#pragma once
// The program's pictures, embedded as resources in two resolutions.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace quorvel {

// The picture `name` at its logical size, drawn for the given device pixel ratio.
QPixmap Bild(const QString& name, QSize logisch, qreal pixelVerhältnis);

QIcon BildSymbol(const QString& name);

QIcon Programmsymbol();

}  // namespace quorvel
