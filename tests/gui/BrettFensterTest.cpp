// The board window driven through its real widgets: opened from the main window, typing on the
// board, the invalid-word mark, searching, the preview, placing, sorting, files and CGP.

#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QtTest/QTest>
#include <functional>

#include "Fensterhilfe.h"
#include "app/QtText.h"
#include "board/Buchstaben.h"
#include "boardwindow/BrettFeld.h"
#include "boardwindow/BrettFenster.h"
#include "boardwindow/ZugModell.h"
#include "input/Buchstabenfeld.h"

namespace quorvel::test {
namespace {

// The tiles in reading order as "H8:A", a blank in lower case.
QString Belegung(const Brett& b) {
    QStringList teile;
    for (int z = 0; z < Brett::kGröße; ++z)
        for (int s = 0; s < Brett::kGröße; ++s) {
            const Stein& st = b.An(z, s);
            if (st.buchstabe == 0) continue;
            // Turned into a QString before lower-casing, so that a blank Ü becomes ü like the
            // plain letters do.
            QString zeichen = AlsQString(std::string(1, static_cast<char>(st.buchstabe)));
            if (st.blank) zeichen = zeichen.toLower();
            // Rows and columns count from 0 inside the board: row 7, column 7 is written H8.
            teile << QStringLiteral("%1%2:%3").arg(QChar(u'A' + s)).arg(z + 1).arg(zeichen);
        }
    return teile.join(QLatin1Char(' '));
}

class BrettFensterTest : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        // The list is small on purpose of the checks below: with HAUS on the board and M and E on
        // the rack, exactly MA and AM can be placed.
        Bereit({"HAUS", "AM", "MA", "ÄU", "ZUG"});
    }
    // Hidden windows count as well, so a second instance would be noticed even if it were not
    // shown.
    static QList<BrettFenster*> Alle() {
        QList<BrettFenster*> alle;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<BrettFenster*>(w)) alle << b;
        return alle;
    }
    // Sets the four pointers that the other helpers and the tests use, so it has to come first in
    // each test. F2 goes to the focused widget, or to the main window itself when nothing in it
    // has the focus.
    BrettFenster& Öffnen() {
        QWidget* fokus = form->focusWidget() ? form->focusWidget() : form.get();
        QTest::keyClick(fokus, Qt::Key_F2);
        const QList<BrettFenster*> alle = Alle();
        EXPECT_EQ(alle.size(), 1);
        fenster = alle.value(0);
        feld = fenster->findChild<BrettFeld*>(QStringLiteral("brettFeld"));
        bank = fenster->findChild<Buchstabenfeld*>(QStringLiteral("txtBank"));
        liste = fenster->findChild<QTreeView*>(QStringLiteral("lstZuege"));
        return *fenster;
    }
    void Klick(int zeile, int spalte) {
        QTest::mouseClick(feld, Qt::LeftButton, {}, feld->FeldRechteck(zeile, spalte).center().toPoint());
        // Far apart, so that two clicks never make a double click.
        QTest::qWait(QApplication::doubleClickInterval() + 20);
    }
    // Builds the events by hand so that key code, modifiers and text can each be given, as for Ü
    // with Shift. Press and release both go straight to the board, whatever has the focus.
    void Taste(Qt::Key taste, const QString& text, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QKeyEvent drücken(QEvent::KeyPress, taste, mod, text);
        QApplication::sendEvent(feld, &drücken);
        QKeyEvent loslassen(QEvent::KeyRelease, taste, mod, text);
        QApplication::sendEvent(feld, &loslassen);
    }
    // Puts HAUS on H8 to K8 and leaves the cursor on L8, still pointing right. Several tests go on
    // typing or deleting from there.
    void HausLegen() {
        Klick(7, 7);
        QTest::keyClicks(feld, QStringLiteral("haus"));
    }
    // One string for each move, its cells joined by "|" in the order of ZugSpalte, as the model
    // shows them. A change of column order changes every expected string.
    QStringList Zeilen() const {
        QStringList aus;
        const auto& m = fenster->Modell();
        for (int r = 0; r < m.rowCount(); ++r) {
            QStringList zellen;
            for (int s = 0; s < kZugSpaltenAnzahl; ++s)
                zellen << m.Zelle(r, static_cast<ZugSpalte>(s));
            aus << zellen.join(QLatin1Char('|'));
        }
        return aus;
    }
    QString Text(const char* name) const { return fenster->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    // Takes the letter as its byte and looks up its slot in the table of unseen tiles. The result
    // can be negative when more tiles lie on the board than exist.
    int Ungesehen(std::uint8_t buchstabe) const {
        return fenster->Ungesehen()[static_cast<std::size_t>(BuchstabenIndex(buchstabe))];
    }

    BrettFenster* fenster = nullptr;
    BrettFeld* feld = nullptr;
    Buchstabenfeld* bank = nullptr;
    QTreeView* liste = nullptr;
};

TEST_F(BrettFensterTest, F2UndKnopfZeigenDasselbeFensterUndSchliessenGehtMit) {
    EXPECT_TRUE(Alle().isEmpty());
    BrettFenster& f = Öffnen();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.isModal());
    // Hidden first, so that the button has to bring back this window; the count after it would
    // reveal a second one.
    f.hide();
    Kind<QPushButton>("cmdBrett")->click();
    EXPECT_EQ(Alle().size(), 1);
    EXPECT_TRUE(f.isVisible());
    // The words given to Bereit have reached the board window's own word graph.
    EXPECT_TRUE(f.Graph().Enthält("HAUS"));
    form->close();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(BrettFensterTest, TippenWaagerechtSenkrechtBlankoUndUmlaute) {
    Öffnen();
    HausLegen();
    // A second click on the square turns the cursor downwards, also as a quick double click.
    Klick(6, 11);
    // The first click on L7 moved the cursor there, and this second one on the same square turns
    // it from right to down.
    Klick(6, 11);
    EXPECT_TRUE(feld->Eingabe().Senkrecht());
    const QPoint mitte = feld->FeldRechteck(6, 11).center().toPoint();
    // Two more clicks turn it twice; the double click they make adds no third turn.
    QTest::mouseClick(feld, Qt::LeftButton, {}, mitte);
    // From down, the two quick clicks turn it right and down again. Had the double click counted
    // as a third turn, the cursor would now point right.
    QTest::mouseClick(feld, Qt::LeftButton, {}, mitte);
    EXPECT_TRUE(feld->Eingabe().Senkrecht());
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    // Letters typed without Shift are normal tiles, and the G with Shift is a blank. Downwards
    // from L7 they fill L7, L8 and L9, the last one shown as a small g.
    QTest::keyClicks(feld, QStringLiteral("zu"));
    QTest::keyClick(feld, Qt::Key_G, Qt::ShiftModifier);
    Klick(0, 0);
    Taste(Qt::Key_Adiaeresis, QStringLiteral("ä"));
    Taste(Qt::Key_Udiaeresis, QStringLiteral("Ü"), Qt::ShiftModifier);
    Taste(Qt::Key_ssharp, QStringLiteral("ß"));
    // The direction stays down after the click elsewhere.
    EXPECT_EQ(Belegung(feld->Eingabe().Stellung()), QStringLiteral("A1:Ä A2:ü L7:Z H8:H I8:A J8:U K8:S L8:U L9:g"));
    // ß is refused and says so; the cursor waits below the Ü.
    EXPECT_TRUE(Text("lblMeldung").contains(QStringLiteral("ß")));
    // Ä went to row 0 and Ü to row 1, so the cursor waits in row 2; the refused ß did not move it.
    EXPECT_EQ(feld->Eingabe().CursorZeile(), 2);
    EXPECT_EQ(feld->Eingabe().CursorSpalte(), 0);
}

TEST_F(BrettFensterTest, RücktasteEntfUndStrgZ) {
    Öffnen();
    HausLegen();
    // The cursor is on the empty L8 after typing; Backspace steps back to K8 and clears the S
    // there.
    QTest::keyClick(feld, Qt::Key_Backspace);
    EXPECT_EQ(Belegung(feld->Eingabe().Stellung()), QStringLiteral("H8:H I8:A J8:U"));
    // The cursor stood on K8; Delete clears J8 and stays there.
    QTest::keyClick(feld, Qt::Key_Left);
    QTest::keyClick(feld, Qt::Key_Delete);
    EXPECT_EQ(Belegung(feld->Eingabe().Stellung()), QStringLiteral("H8:H I8:A"));
    fenster->findChild<QPushButton*>(QStringLiteral("cmdNeu"))->click();
    EXPECT_EQ(Belegung(feld->Eingabe().Stellung()), QString());
    // The undo steps run backwards through clearing the board, Delete, Backspace and finally
    // typing the S. The Left key in between took no step of its own, or one of these states would
    // appear twice.
    const char* zurück[] = {"H8:H I8:A", "H8:H I8:A J8:U", "H8:H I8:A J8:U K8:S", "H8:H I8:A J8:U"};
    for (const char* erwartet : zurück) {
        SCOPED_TRACE(erwartet);
        QTest::keyClick(feld, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Belegung(feld->Eingabe().Stellung()), QString::fromUtf8(erwartet));
    }
}

TEST_F(BrettFensterTest, UngültigeWörterWerdenMarkiert) {
    Öffnen();
    HausLegen();
    EXPECT_TRUE(feld->Ungültige().empty());
    // This is L8, right behind the S, so the X extends HAUS to one longer word and does not start
    // a new one.
    Klick(7, 11);
    QTest::keyClicks(feld, QStringLiteral("x"));
    ASSERT_EQ(feld->Ungültige().size(), 1u);
    const BrettWort& w = feld->Ungültige().front();
    // The mark names the whole word and its first square, row 7 and column 7, not the square of
    // the tile just typed.
    EXPECT_EQ(w.wort, "HAUSX");
    EXPECT_EQ(w.zeile, 7);
    EXPECT_EQ(w.spalte, 7);
    EXPECT_FALSE(w.senkrecht);
    EXPECT_TRUE(Text("lblBefund").contains(QStringLiteral("HAUSX")));
    // Undo runs the word check again as well, so the mark goes together with the tile.
    QTest::keyClick(feld, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(feld->Ungültige().empty());
}

TEST_F(BrettFensterTest, SuchenVorschauUndLegen) {
    Öffnen();
    HausLegen();
    bank->setFocus();
    QTest::keyClicks(bank, QStringLiteral("me"));
    EXPECT_EQ(bank->text(), QStringLiteral("ME"));
    QTest::keyClick(bank, Qt::Key_Return);
    // Both words put the M on a double letter square: 1 + 2 * 3; the higher row first.
    EXPECT_EQ(Zeilen(), QStringList({"7|MA|I7|M|E", "7|AM|I8|M|E"}));
    EXPECT_EQ(Text("lblAnzahl"), QStringLiteral("2 Züge"));
    // Nothing was selected by hand: the search itself selects the first move, and the selected
    // move is the one previewed.
    ASSERT_TRUE(feld->Vorschau().has_value());
    // A tile is row, column, letter and blank flag, counted from 0: row 6, column 8 is I7.
    EXPECT_EQ(feld->Vorschau()->steine, (Steinliste{{6, 8, 'M', false}}));

    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_Down);
    ASSERT_TRUE(feld->Vorschau().has_value());
    // Row 8 is I9. The A of AM already lies on I8, so the preview holds the M alone.
    EXPECT_EQ(feld->Vorschau()->steine, (Steinliste{{8, 8, 'M', false}}));
    // The preview is not part of the position.
    EXPECT_EQ(Belegung(feld->Eingabe().Stellung()), QStringLiteral("H8:H I8:A J8:U K8:S"));
    // Tiles on the rack count as seen like those on the board: of four M, the one on the rack
    // leaves three. A move that is merely previewed changes nothing here.
    EXPECT_EQ(Ungesehen('M'), 3);

    // Placing ends the search: the used M leaves the rack, the focus goes back to it, and the
    // moves and the preview are dropped because they belong to the position before.
    QTest::keyClick(liste, Qt::Key_Return);
    EXPECT_EQ(Belegung(feld->Eingabe().Stellung()), QStringLiteral("H8:H I8:A J8:U K8:S I9:M"));
    EXPECT_EQ(bank->text(), QStringLiteral("E"));
    EXPECT_EQ(fenster->focusWidget(), bank);
    EXPECT_EQ(fenster->Modell().rowCount(), 0);
    EXPECT_FALSE(feld->Vorschau().has_value());
    // The M moved from the rack onto the board: still three unseen, the E as before.
    EXPECT_EQ(Ungesehen('M'), 3);
    // One of fifteen E is still on the rack.
    EXPECT_EQ(Ungesehen('E'), 14);
    // One of four H lies on the board.
    EXPECT_EQ(Ungesehen('H'), 3);
    QTest::keyClick(feld, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Belegung(feld->Eingabe().Stellung()), QStringLiteral("H8:H I8:A J8:U K8:S"));

    // Placing by the button and by a double click, with a blank that leaves the rack.
    bank->setText(QStringLiteral("?"));
    fenster->findChild<QPushButton*>(QStringLiteral("cmdSuchen"))->click();
    ASSERT_GT(fenster->Modell().rowCount(), 0);
    // A copy, taken before placing, because placing empties the list it comes from.
    const Zug erster = fenster->Modell().ZugIn(0);
    fenster->findChild<QPushButton*>(QStringLiteral("cmdLegen"))->click();
    EXPECT_EQ(bank->text(), QString());
    // All four M and all fifteen E are unseen again, 4 + 15 = 19. The letter that the blank stands
    // for must not be taken off that letter's count.
    EXPECT_EQ(Ungesehen('M') + Ungesehen('E'), 19);
    // The last slot, behind the 26 letters and the three umlauts, counts the blanks: one of two
    // now lies on the board.
    EXPECT_EQ(fenster->Ungesehen()[29], 1);
    // With a rack of one blank the move lays a single tile, so the first one is the blank.
    EXPECT_TRUE(feld->Eingabe().Stellung().An(erster.steine[0].zeile, erster.steine[0].spalte).blank);
}

TEST_F(BrettFensterTest, DreiWegeZumLegen) {
    Öffnen();
    struct Weg {
        const char* name;
        std::function<void()> legen;
    };
    const Weg wege[] = {
        {"Enter", [&] { QTest::keyClick(liste, Qt::Key_Enter); }},
        {"Return", [&] { QTest::keyClick(liste, Qt::Key_Return); }},
        {"double click",
         [&] {
             // Any cell of the first row would do, since the whole row stands for one move; the
             // rectangle is in the coordinates of the viewport, which is where the clicks go.
             const QRect zelle = liste->visualRect(fenster->Modell().index(0, 1));
             // As a mouse does it: the first click, then the second press that makes the double click.
             QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zelle.center());
             QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, zelle.center());
         }},
        {"Legen", [&] { fenster->findChild<QPushButton*>(QStringLiteral("cmdLegen"))->click(); }},
    };
    HausLegen();
    for (const Weg& w : wege) {
        SCOPED_TRACE(w.name);
        // Set anew in each round, because placing takes the M off the rack. The search then
        // selects its first move, MA at I7, so no way of placing needs a selection made by hand.
        bank->setText(QStringLiteral("EM"));
        fenster->Suchen();
        liste->setFocus();
        w.legen();
        // I7 comes first because the tiles are listed row by row, and row 7 lies above row 8.
        EXPECT_EQ(Belegung(feld->Eingabe().Stellung()), QStringLiteral("I7:M H8:H I8:A J8:U K8:S"));
        EXPECT_EQ(bank->text(), QStringLiteral("E"));
        // Takes the M off the board again, so that each way starts from HAUS alone.
        fenster->Rückgängig();
    }
}

TEST_F(BrettFensterTest, ZuVieleSteineWerdenGezeigtNichtAbgelehnt) {
    Öffnen();
    Klick(0, 0);
    QTest::keyClicks(feld, QStringLiteral("qq"));
    EXPECT_EQ(Belegung(feld->Eingabe().Stellung()), QStringLiteral("A1:Q B1:Q"));
    // There is one Q and two lie on the board: 1 - 2 = -1. The count is not cut off at zero, and
    // that is how the surplus can be noticed.
    EXPECT_EQ(Ungesehen('Q'), -1);
    EXPECT_TRUE(Text("lblBefund").contains(QStringLiteral("Mehr Steine")));
}

TEST_F(BrettFensterTest, SpaltenSortierenZahlenAlsZahlen) {
    Öffnen();
    ZugModell& m = fenster->Modell();
    auto zug = [](int punkte, int zeile, int spalte, const char* wort) {
        Zug z;
        z.punkte = punkte;
        z.zeile = zeile;
        z.spalte = spalte;
        z.wort = wort;
        return z;
    };
    // The moves go straight into the model without a search. The points are chosen so that sorting
    // them as text would give 10, 100, 9, and the positions are 10A, 8H and 8B.
    m.Setzen({zug(10, 9, 0, "BB"), zug(9, 7, 7, "AA"), zug(100, 7, 1, "CC")}, "");
    // Selects the move with 10 points, which stands first in the order given; the check in the
    // loop follows it through each sort.
    liste->setCurrentIndex(m.index(0, 0));
    struct Fall {
        ZugSpalte spalte;
        Qt::SortOrder richtung;
        std::vector<int> punkte;
    };
    const Fall fälle[] = {
        {ZugSpalte::Punkte, Qt::AscendingOrder, {9, 10, 100}},
        {ZugSpalte::Punkte, Qt::DescendingOrder, {100, 10, 9}},
        // 8B before 8H before 10A.
        {ZugSpalte::Position, Qt::AscendingOrder, {100, 9, 10}},
        {ZugSpalte::Wort, Qt::DescendingOrder, {100, 10, 9}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(static_cast<int>(f.spalte));
        // The enumerator is used as the column index, so the order of ZugSpalte has to match the
        // columns of the model.
        liste->sortByColumn(static_cast<int>(f.spalte), f.richtung);
        std::vector<int> punkte;
        for (int r = 0; r < m.rowCount(); ++r)
            punkte.push_back(m.ZugIn(r).punkte);
        EXPECT_EQ(punkte, f.punkte);
        // The selected move stays selected.
        EXPECT_EQ(m.ZugIn(liste->currentIndex().row()).punkte, 10);
    }
}

TEST_F(BrettFensterTest, SpeichernUndLaden) {
    Öffnen();
    HausLegen();
    // Shift makes it a blank, and it lands on L8, where the cursor stood after HAUS.
    Taste(Qt::Key_E, QStringLiteral("E"), Qt::ShiftModifier);
    bank->setText(QStringLiteral("ÄB?"));
    const QString pfad = QString::fromStdString(ordner.Pfad("stellung.txt"));
    ASSERT_TRUE(fenster->PositionSpeichern(pfad));
    std::string erwartet;
    for (int z = 0; z < 15; ++z)
        erwartet += z == 7 ? std::string(".......HAUSe...\n") : std::string(15, '.') + "\n";
    erwartet += "ÄB?\n";
    EXPECT_EQ(ordner.Lesen("stellung.txt"), erwartet);

    // Board and rack are emptied first, so that what is found after loading can only come from the
    // file.
    fenster->findChild<QPushButton*>(QStringLiteral("cmdNeu"))->click();
    bank->clear();
    ASSERT_TRUE(fenster->PositionLaden(pfad));
    EXPECT_EQ(Belegung(feld->Eingabe().Stellung()), QStringLiteral("H8:H I8:A J8:U K8:S L8:e"));
    EXPECT_EQ(bank->text(), QStringLiteral("ÄB?"));

    // Bad files change nothing and say why.
    std::string leer;
    for (int z = 0; z < 15; ++z)
        leer += std::string(15, '.') + "\n";
    struct Fall {
        const char* name;
        std::string inhalt;
    };
    // Each case fails for one reason: the first has no complete board, while the other two start
    // with valid rows, so that the rack or the extra line alone is at fault.
    const Fall fälle[] = {
        {"a short board", std::string(14 * 16, '.')},
        {"a rack of eight", leer + "ABCDEFGH\n"},
        {"a line after the rack", erwartet + "X\n"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        ordner.Schreiben("kaputt.txt", f.inhalt);
        EXPECT_FALSE(fenster->PositionLaden(QString::fromStdString(ordner.Pfad("kaputt.txt"))));
        // Still the position loaded before: a file is checked as a whole before anything is taken
        // over.
        EXPECT_EQ(Belegung(feld->Eingabe().Stellung()), QStringLiteral("H8:H I8:A J8:U K8:S L8:e"));
        EXPECT_EQ(bank->text(), QStringLiteral("ÄB?"));
        EXPECT_TRUE(Text("lblMeldung").contains(QStringLiteral("keine Stellung")));
    }
    // Nothing is written that could not be read back, nor where there is no folder.
    const std::string vorher = ordner.Lesen("stellung.txt");
    // "1" is no tile, so this rack could not be loaded again. Saving has to refuse before it
    // touches the file, whose old content is compared below.
    bank->setText(QStringLiteral("1"));
    EXPECT_FALSE(fenster->PositionSpeichern(pfad));
    EXPECT_EQ(ordner.Lesen("stellung.txt"), vorher);
    bank->setText(QStringLiteral("ÄB?"));
    // The rack is valid again, so this failure comes from the missing folder and not from the
    // content.
    EXPECT_FALSE(fenster->PositionSpeichern(QString::fromStdString(ordner.Pfad("fehlt/stellung.txt"))));
    EXPECT_TRUE(Text("lblMeldung").contains(QStringLiteral("nicht speichern")));

    // Loading is one step for undo.
    QTest::keyClick(feld, Qt::Key_Z, Qt::ControlModifier);
    // Back to the board emptied by cmdNeu in one go, not tile by tile. The failed loads left no
    // step of their own, or this undo would still show HAUSe.
    EXPECT_EQ(Belegung(feld->Eingabe().Stellung()), QString());
}

TEST_F(BrettFensterTest, CgpÜberDieZwischenablage) {
    Öffnen();
    HausLegen();
    bank->setText(QStringLiteral("MÜ?"));
    fenster->CgpKopieren();
    const QString cgp = QApplication::clipboard()->text();
    // The fields after the board are the racks, with the opponent's empty behind the slash, then
    // both scores and the count of scoreless turns, all zero here.
    EXPECT_TRUE(cgp.endsWith(QStringLiteral(" MÜ?/ 0/0 0"))) << cgp.toStdString();
    fenster->findChild<QPushButton*>(QStringLiteral("cmdNeu"))->click();
    bank->clear();
    // With board and rack cleared, the clipboard is the one place left that the position can come
    // from.
    fenster->findChild<QPushButton*>(QStringLiteral("cmdCgpEinfuegen"))->click();
    EXPECT_EQ(Belegung(feld->Eingabe().Stellung()), QStringLiteral("H8:H I8:A J8:U K8:S"));
    EXPECT_EQ(bank->text(), QStringLiteral("MÜ?"));

    QApplication::clipboard()->setText(QStringLiteral("kein Brett"));
    // Text that is not a position is refused, and the board keeps its tiles.
    EXPECT_FALSE(fenster->CgpEinfügen());
    EXPECT_EQ(Belegung(feld->Eingabe().Stellung()), QStringLiteral("H8:H I8:A J8:U K8:S"));
}

}  // namespace
}  // namespace quorvel::test
