// The letter fields and the number fields.

#include <QClipboard>
#include <QLineEdit>
#include <QtTest/QTest>

#include "Fensterhilfe.h"
#include "input/Buchstabenfeld.h"

namespace quorvel::test {
namespace {

class Eingabe : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        Bereit({"HERB"});
    }
    // Returns the field focused and empty, so that typed keys go into it and start at position 0.
    QLineEdit* Leer(const char* name) {
        auto* f = Kind<QLineEdit>(name);
        f->setFocus();
        f->clear();
        return f;
    }
};

// These three share the same rules for typing and clicking, so those tests run over all of them.
const char* const kBuchstabenfelder[] = {"txtBuchstaben", "txtPflichtbuchstaben", "txtVerboteneBuchstaben"};

TEST_F(Eingabe, TippenWirdGrossMitDemCursorDahinter) {
    for (const char* name : kBuchstabenfelder) {
        SCOPED_TRACE(name);
        QLineEdit* f = Leer(name);
        QTest::keyClicks(f, QStringLiteral("abc"));
        EXPECT_EQ(f->text(), QStringLiteral("ABC"));
        EXPECT_EQ(f->cursorPosition(), 3);
        // A letter typed in the middle: upper-cased, the caret right after it.
        f->setCursorPosition(1);
        QTest::keyClicks(f, QStringLiteral("x"));
        EXPECT_EQ(f->text(), QStringLiteral("AXBC"));
        // The caret has to be put back by the field: replacing the text of a QLineEdit moves it to
        // the end, which would be 4 here and not 2.
        EXPECT_EQ(f->cursorPosition(), 2);
        EXPECT_FALSE(f->hasSelectedText());
    }
}

TEST_F(Eingabe, UmwandlungJeZeichen) {
    struct Fall {
        const char* name;
        QString getippt;
        QString gezeigt;
    };
    // Each character maps to exactly one character. That is why ß stays, where QString::toUpper
    // would make it SS and shift the caret, and why ж stays small: it has a capital, but no byte
    // in Windows-1252.
    const Fall fälle[] = {
        {"umlauts up, blank and sharp s stay", QStringLiteral("äöü ß"), QStringLiteral("ÄÖÜ ß")},
        {"other accented letters and Windows-1252 pairs", QStringLiteral("éàçšœÿ"), QStringLiteral("ÉÀÇŠŒŸ")},
        {"digits and punctuation stay", QStringLiteral("a1,b-?"), QStringLiteral("A1,B-?")},
        {"a character without a byte stays as it is", QStringLiteral("a☺ж"), QStringLiteral("A☺ж")},
    };
    QLineEdit* f = Leer("txtBuchstaben");
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        // Set from code and not typed, so the conversion has to apply to every change of the text,
        // not just to key presses.
        f->setText(fall.getippt);
        EXPECT_EQ(f->text(), fall.gezeigt);
    }
}

TEST_F(Eingabe, EinfügenWirdGross) {
    QLineEdit* f = Leer("txtPflichtbuchstaben");
    f->setText(QStringLiteral("XY"));
    f->setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("äöü ß"));
    QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f->text(), QStringLiteral("XÄÖÜ ßY"));
    // Five characters were pasted at position 1, so the caret ends at 1 + 5 = 6, in front of the
    // Y.
    EXPECT_EQ(f->cursorPosition(), 6);
}

TEST_F(Eingabe, StrgAAlleinWähltAlles) {
    struct Fall {
        const char* name;
        Qt::KeyboardModifiers tasten;
        bool alles;
    };
    const Fall fälle[] = {
        {"Ctrl+A", Qt::ControlModifier, true},
        {"Ctrl+Shift+A is left to the field", Qt::ControlModifier | Qt::ShiftModifier, false},
        {"Ctrl+Alt+A is left to the field", Qt::ControlModifier | Qt::AltModifier, false},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        QLineEdit* f = Leer("txtVerboteneBuchstaben");
        f->setText(QStringLiteral("QXY"));
        // Leaves the caret between Q and X with nothing selected, so that a full selection can
        // come from the key alone.
        f->setCursorPosition(1);
        QTest::keyClick(f, Qt::Key_A, fall.tasten);
        if (fall.alles) {
            EXPECT_EQ(f->text(), QStringLiteral("QXY"));
            // The text is compared as well: the A must select and must not be typed into the
            // field.
            EXPECT_EQ(f->selectedText(), QStringLiteral("QXY"));
        } else {
            // Whatever the field itself makes of the key, it is not our select-all.
            EXPECT_FALSE(f->hasSelectedText() && f->selectedText() == f->text());
        }
    }
}

TEST_F(Eingabe, JederKlickWähltAlles) {
    for (const char* name : kBuchstabenfelder) {
        SCOPED_TRACE(name);
        auto* f = Kind<QLineEdit>(name);
        f->setText(QStringLiteral("ABCD"));
        QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(5, f->height() / 2));
        EXPECT_EQ(f->selectedText(), QStringLiteral("ABCD"));
        // Also into the field that has the focus already, after the caret was placed by keys.
        f->setFocus();
        // Placing the caret drops the selection of the first click, so the second click has to
        // make a new one. A rule tied to gaining the focus would fail here.
        f->setCursorPosition(2);
        QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(f->width() / 2, f->height() / 2));
        EXPECT_EQ(f->selectedText(), QStringLiteral("ABCD"));
        QTest::keyClicks(f, QStringLiteral("z"));
        // The typed letter replaces the whole selection, which is what selecting on a click is
        // for.
        EXPECT_EQ(f->text(), QStringLiteral("Z"));
    }
}

TEST_F(Eingabe, ZahlenfelderHaltenIhrenWert) {
    struct Fall {
        const char* text;
        std::int16_t wert;
    };
    // 40000 does not fit: the value before it stays.
    const Fall fälle[] = {{"12abc", 12}, {"", 0},      {"2.5", 2},   {"3.5", 4},    {"1,5", 1}, {"-3", -3},
                          {"40000", -3}, {" 4 2", 42}, {"&H10", 16}, {"1E3", 1000}, {"abc", 0}};
    for (const char* feld : {"txtMindestWert", "txtMaxUB"}) {
        auto* f = Kind<QLineEdit>(feld);
        f->setFocus();
        for (const Fall& fall : fälle) {
            SCOPED_TRACE(std::string(feld) + " <- '" + fall.text + "'");
            // One change, as a paste makes it; typing would pass through every shorter number.
            f->setText(QString::fromUtf8(fall.text));
            // The field keeps the text as entered, even where the value differs from it or was not
            // taken over.
            EXPECT_EQ(f->text(), QString::fromUtf8(fall.text));
            const auto& z = form->Zustand();
            // Both fields follow the same rule but store into members of their own, so the one
            // belonging to the field is picked by its name.
            EXPECT_EQ(std::string(feld) == "txtMindestWert" ? z.MindestWert : z.MaxUB, fall.wert);
        }
    }
}

}  // namespace
}  // namespace quorvel::test
