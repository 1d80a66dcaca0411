// Every caption of the main window and the About window shows its whole text in its box, measured
// with the font each one really draws with.

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "Fensterhilfe.h"
#include "about/frmAbout.h"

namespace quorvel::test {
namespace {

// The text a label draws, laid out as the label lays it out; empty when it fits.
std::string Überstand(const QLabel& l) {
    // The margin is taken off on all four sides: with a margin of 2, a contents area of 100 by 20
    // leaves 96 by 16 for the text.
    const QRect box = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    const int flags = static_cast<int>(l.alignment()) | (l.wordWrap() ? Qt::TextWordWrap : 0);
    // The box sets the width at which the text wraps, but the result is not clipped to it. Text
    // that is too long gives a rectangle reaching outside the box, which the next line detects.
    const QRect nötig = QFontMetrics(l.font()).boundingRect(box, flags, l.text());
    if (box.contains(nötig)) return {};
    return QStringLiteral("needs %1x%2 px, has %3x%4")
        .arg(nötig.width())
        .arg(nötig.height())
        .arg(box.width())
        .arg(box.height())
        .toStdString();
}

std::string Überstand(const QPushButton& k) {
    QStyleOptionButton o;
    o.initFrom(&k);
    // The style is asked for the area inside its own border and padding, so the room measured
    // changes with the style in use.
    const QRect box = k.style()->subElementRect(QStyle::SE_PushButtonContents, &o, &k);
    const QRect nötig = QFontMetrics(k.font()).boundingRect(box, Qt::AlignCenter, k.text());
    if (box.contains(nötig)) return {};
    return QStringLiteral("needs %1 px, has %2").arg(nötig.width()).arg(box.width()).toStdString();
}

void AlleBeschriftungenPassen(const QWidget& fenster) {
    // Counts the texts measured, so that a window without any captions fails at the end and does
    // not pass unchecked.
    int gemessen = 0;
    for (const QLabel* l : fenster.findChildren<QLabel*>()) {
        if (l->text().isEmpty()) continue;
        ++gemessen;
        const QFontInfo schrift(l->font());
        // Compared with the empty string and not tested as a bool, so that a failure prints the
        // needed and the available size.
        EXPECT_EQ(Überstand(*l), "") << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\" in "
                                     << schrift.family().toStdString() << " " << schrift.pixelSize() << " px";
    }
    for (const QPushButton* k : fenster.findChildren<QPushButton*>()) {
        if (k->text().isEmpty()) continue;
        ++gemessen;
        EXPECT_EQ(Überstand(*k), "") << k->objectName().toStdString();
    }
    EXPECT_GT(gemessen, 0) << fenster.objectName().toStdString();
}

class Beschriftungen : public Fenstertest {};

TEST_F(Beschriftungen, JedeZeigtIhrenGanzenText) {
    Bereit({"HERB", "FEE", "ZEBRA"});
    // A search runs first, so the captions are measured as they stand after it.
    Kind<QPushButton>("cmdSuchen")->click();
    {
        SCOPED_TRACE("Form1");
        AlleBeschriftungenPassen(*form);
    }
    form->AboutZeigen();
    frmAbout* about = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<frmAbout*>(w)) about = a;
    ASSERT_NE(about, nullptr);
    SCOPED_TRACE("frmAbout");
    AlleBeschriftungenPassen(*about);
}

}  // namespace
}  // namespace quorvel::test
