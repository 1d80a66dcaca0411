#include "input/Buchstabenfeld.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "app/QtText.h"

namespace quorvel {

Buchstabenfeld::Buchstabenfeld(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
}

void Buchstabenfeld::Click() {
    // The selection starts at 0 and runs to the end, so that the next letter typed replaces it.
    selectAll();
}

void Buchstabenfeld::Change() {
    const int p = hasSelectedText() ? selectionStart() : cursorPosition();
    const QString gross = GrossGeschrieben(text());
    // Writing back an unchanged text is no change, so the chain ends after one round.
    if (gross != text()) setText(gross);
    setCursorPosition(p);
}

void Buchstabenfeld::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Click();
}

void Buchstabenfeld::keyPressEvent(QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (e->key() == Qt::Key_A && mods == Qt::ControlModifier) {
        Click();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

}  // namespace quorvel
