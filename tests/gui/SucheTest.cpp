// The search in the window: start, progress, stop, live limits, the lists at the end, closing.

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest/QTest>
#include <set>

#include "Fensterhilfe.h"
#include "app/QtText.h"
#include "app/Twips.h"
#include "data/BuchstabenWerte.h"
#include "results/ErgebnisListe.h"

namespace quorvel::test {
namespace {

// Drives the search through the form's own fields, buttons and keys, then checks what the labels,
// the lists and the form's state hold. Each test sets the word list first, then calls Starten, and
// only then fills fields or searches. A click on the search button returns once the run is over,
// so whatever has to happen during a run is queued with Nachher before the click and gets its turn
// when the run yields to the event loop. These callbacks write into locals of the test, whose
// checks after the click also show whether the callback ran.
class Suche : public Fenstertest {
protected:
    // The rows of a list as "WORD|length|value|needed|left".
    QStringList Zeilen(const char* liste) {
        QStringList aus;
        // Taken from the table behind the model, not from the model's display data, which cuts
        // long cells.
        const auto& t = Kind<ErgebnisListe>(liste)->Modell().Tabelle();
        for (const Zeile& z : t.AlleZeilen()) {
            QStringList zellen;
            for (const Text& zelle : z)
                zellen << AlsQString(zelle);
            aus << zellen.join(QLatin1Char('|'));
        }
        return aus;
    }
    // The first column only, in the order the list shows, so tests can check both membership and
    // sorting.
    QStringList Wörter(const char* liste) {
        QStringList aus;
        for (const Zeile& z : Kind<ErgebnisListe>(liste)->Modell().Tabelle().AlleZeilen())
            aus << AlsQString(z[0]);
        return aus;
    }
    // Uses the letter values the form holds at the moment of the call, so expectations follow the
    // same values as the form.
    std::int16_t Wert(const QString& wort) { return WortBewertung(form->Zustand().BuchstabenWerte, AlsText(wort)); }
    // Fills the fields without starting a search. An empty string clears a condition left from
    // before.
    void Bedingungen(const QString& rack, const QString& pflicht, const QString& verboten, const QString& zusatz,
                     const QString& minimum, const QString& maxUB) {
        Eingeben("txtBuchstaben", rack);
        Eingeben("txtPflichtbuchstaben", pflicht);
        Eingeben("txtVerboteneBuchstaben", verboten);
        Eingeben("txtConst", zusatz);
        Eingeben("txtMindestWert", minimum);
        Eingeben("txtMaxUB", maxUB);
    }
    int Gefunden() {
        const QString t = Kind<QLabel>("lblInfos")->text();
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function returning int. With an empty label this reports a failure and the method goes
        // on to return 0.
        EXPECT_TRUE(t.endsWith(QStringLiteral(" Wörter gefunden"))) << t.toStdString();
        return t.section(QLatin1Char(' '), 0, 0).toInt();
    }
};

TEST_F(Suche, ZeilenUndSpaltenAufKleinerListe) {
    Wortliste({"HERB", "FEE", "FEEE", "ZEBRAS", "QUARK", "BEERE", "ZEHR", "AB"});
    Starten();
    // One extra letter is allowed. ZEBRAS lacks only the S, and taking Z, E, B, R, A from AFEEZHRB
    // leaves "feh" in rack order. FEEE uses both E of the rack and needs a third. QUARK would need
    // Q, U and K and stays out.
    Bedingungen("AFEEZHRB", "", "", "1", "0", "500");
    Kind<QPushButton>("cmdSuchen")->click();
    // By value, highest first; the columns from the rack as the field holds it now.
    // Equal values in the order the selection sort over the marker and the words leaves them.
    EXPECT_EQ(Zeilen("ListView1"),
              QStringList({"ZEBRAS|6|10|s|feh", "HERB|4|7||afez", "FEEE|4|7|e|azhrb", "BEERE|5|7|e|afzh",
                           "ZEHR|4|7||afeb", "FEE|3|6||azhrb", "AB|2|4||feezhr"}));
    EXPECT_EQ(Kind<QLabel>("lblInfos")->text(), QStringLiteral("7 Wörter gefunden"));
    // No word uses up all eight rack letters, so the bonus list stays hidden.
    EXPECT_TRUE(Kind<ErgebnisListe>("ListView2")->isHidden());
    EXPECT_FALSE(Kind<QPushButton>("cmdSuchen")->isHidden());
    EXPECT_TRUE(Kind<QPushButton>("cmdStop")->isHidden());
    EXPECT_FALSE(form->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    EXPECT_FALSE(form->SucheLäuft());
}

TEST_F(Suche, ZeitFeldInDerSpracheDesNutzers) {
    Wortliste({"HERB"});
    Starten();
    Kind<QPushButton>("cmdSuchen")->click();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d+,\\d$")).match(Kind<QLineEdit>("txtSuchZeit")->text()).hasMatch())
        << Kind<QLineEdit>("txtSuchZeit")->text().toStdString();
    // The default locale holds for the whole process, so it goes back to German right after the
    // click. The field's text is already written by then and keeps its point.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Kind<QPushButton>("cmdSuchen")->click();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d+\\.\\d$")).match(Kind<QLineEdit>("txtSuchZeit")->text()).hasMatch())
        << Kind<QLineEdit>("txtSuchZeit")->text().toStdString();
}

TEST_F(Suche, ZeichenOhneByteWerdenZumFragezeichen) {
    Wortliste({"AB", "ABC"});
    Starten();
    Bedingungen(QStringLiteral("ab☺"), "", "", "0", "0", "500");
    // The field itself keeps the character; only the left-over column shows it as a question mark.
    // ABC stays out, as its C is not in the rack and no extra letter is allowed.
    EXPECT_EQ(Kind<QLineEdit>("txtBuchstaben")->text(), QStringLiteral("AB☺"));
    Kind<QPushButton>("cmdSuchen")->click();
    EXPECT_EQ(Zeilen("ListView1"), QStringList({"AB|2|4||?"}));
}

TEST_F(Suche, NichtsGefunden) {
    Wortliste({"QUARK", "XYLOPHON"});
    Starten();
    Kind<QPushButton>("cmdSuchen")->click();
    EXPECT_EQ(Kind<ErgebnisListe>("ListView1")->model()->rowCount(), 0);
    EXPECT_TRUE(Kind<ErgebnisListe>("ListView2")->isHidden());
    EXPECT_EQ(Kind<QLabel>("lblInfos")->text(), QStringLiteral("0 Wörter gefunden"));
}

TEST_F(Suche, EnterAusJedemFeldEscHältAn) {
    Wortliste(Anordnungen("ABCDEFG"));
    Starten();
    // A buffer large enough never to prune: every word is found.
    Bedingungen("ABCDEFG", "", "", "0", "0", "32767");
    for (const char* feld : {"txtBuchstaben", "txtPflichtbuchstaben", "txtVerboteneBuchstaben", "txtConst",
                             "txtMindestWert", "txtMaxUB", "txtSuchZeit"}) {
        SCOPED_TRACE(feld);
        Eingeben("txtMindestWert", "0");
        // Cleared so that the count of the previous round cannot pass for this one: if Return
        // starts nothing, Gefunden meets an empty label and fails.
        Kind<QLabel>("lblInfos")->clear();
        QWidget* w = Kind<QWidget>(feld);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
        // All orderings of one to seven of the seven letters: 7 + 42 + 210 + 840 + 2520 + 5040 +
        // 5040 = 13699.
        EXPECT_EQ(Gefunden(), 13699);
    }
    // Esc while the search runs: it ends before the whole list is done.
    QWidget* w = Kind<QWidget>("txtBuchstaben");
    w->setFocus();
    bool stopSichtbar = false;
    // Queued before Enter is pressed, since keyClick returns only after the run. The flag becomes
    // true only if the callback ran while the stop button was showing.
    Nachher([&] {
        stopSichtbar = !Kind<QPushButton>("cmdStop")->isHidden();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    QTest::keyClick(w, Qt::Key_Enter);
    EXPECT_TRUE(stopSichtbar);
    EXPECT_LT(Gefunden(), 13699);
    // Esc and Enter do nothing to a field when their button is hidden.
    Eingeben("txtBuchstaben", "ABC");
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(Kind<QLineEdit>("txtBuchstaben")->text(), QStringLiteral("ABC"));
}

TEST_F(Suche, StopMittenImLaufZeigtDasGefundene) {
    const std::vector<std::string> liste = Anordnungen("ABCDEFG");
    Wortliste(liste);
    Starten();
    Bedingungen("ABCDEFG", "", "", "0", "0", "32767");
    Nachher([this] { Kind<QPushButton>("cmdStop")->click(); });
    Kind<QPushButton>("cmdSuchen")->click();

    const int gefunden = Gefunden();
    EXPECT_GT(gefunden, 0);
    EXPECT_LT(gefunden, static_cast<int>(liste.size()));
    // Every word up to the stop was accepted, none after it, and they are ordered by value.
    const QStringList wörter = Wörter("ListView1");
    ASSERT_EQ(wörter.size(), gefunden);
    // With a minimum of 0 and no pruning, each word looked at is also found. The count is
    // therefore the length of the stretch of the list the run got through, and its first words are
    // exactly those expected.
    std::set<QString> erwartet;
    for (int i = 0; i < gefunden; ++i)
        erwartet.insert(QString::fromStdString(liste[static_cast<std::size_t>(i)]));
    EXPECT_EQ(std::set<QString>(wörter.begin(), wörter.end()), erwartet);
    for (int i = 1; i < wörter.size(); ++i)
        EXPECT_GE(Wert(wörter[i - 1]), Wert(wörter[i]));
    EXPECT_FALSE(Kind<QPushButton>("cmdSuchen")->isHidden());
    EXPECT_TRUE(Kind<QPushButton>("cmdStop")->isHidden());
}

TEST_F(Suche, MindestwertWährendDesLaufs) {
    const std::vector<std::string> liste = Anordnungen("ABCDEFG");
    Wortliste(liste);
    Starten();
    Bedingungen("ABCDEFG", "", "", "0", "0", "32767");
    // At the first yield the minimum goes up; the refresh right after it tells how many words
    // the run had looked at by then.
    int bisDahin = -1;
    // Two yields are needed: the first changes the field and calls the timer's handler by hand
    // instead of waiting for it, the second reads the label once the refresh has reached it.
    Nachher([&] {
        Kind<QLineEdit>("txtMindestWert")->setText(QStringLiteral("10"));
        form->Timer1_Timer();
        Nachher([&] { bisDahin = Gefunden(); });
    });
    Kind<QPushButton>("cmdSuchen")->click();
    // Stays -1 if the inner callback never ran; the split of the list below would then mean
    // nothing.
    ASSERT_GT(bisDahin, 0);
    EXPECT_EQ(form->Zustand().MindestWert, 10);

    const QStringList wörter = Wörter("ListView1");
    const std::set<QString> gezeigt(wörter.begin(), wörter.end());
    int früheNiedrige = 0, späteHohe = 0;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const QString w = QString::fromStdString(liste[i]);
        const bool da = gezeigt.count(w) > 0;
        // The new minimum holds only for words still to come. A word worth 4 stays in the list if
        // its index is below bisDahin, and is missing if it comes later.
        if (static_cast<int>(i) < bisDahin) {
            EXPECT_TRUE(da) << liste[i];
            früheNiedrige += Wert(w) < 10;
        } else {
            EXPECT_EQ(da, Wert(w) >= 10) << liste[i];
            späteHohe += da;
        }
    }
    // Both counters must be above zero, or the loop would pass without having met a low word
    // before the change or a high one after it.
    EXPECT_GT(früheNiedrige, 0);
    EXPECT_GT(späteHohe, 0);
}

TEST_F(Suche, BeschneidenSchreibtDenMindestwert) {
    Wortliste(Anordnungen("ABCDEFG"));
    Starten();
    Bedingungen("ABCDEFG", "", "", "0", "0", "20");
    Kind<QPushButton>("cmdSuchen")->click();
    const QString text = Kind<QLineEdit>("txtMindestWert")->text();
    EXPECT_NE(text, QStringLiteral("0"));
    // Pruning raises the minimum in the field and in the state alike, and the two must agree.
    EXPECT_EQ(form->Zustand().MindestWert, text.toInt());
    const QStringList wörter = Wörter("ListView1");
    // One row more than the 20 in txtMaxUB is accepted. The label counts words that pruning
    // dropped later, so it exceeds the rows.
    EXPECT_LE(wörter.size(), 21);
    EXPECT_GT(Gefunden(), wörter.size());
    for (const QString& w : wörter)
        EXPECT_GE(Wert(w), text.toInt()) << w.toStdString();
}

TEST_F(Suche, KeinZweiterLaufWährendEinerLäuft) {
    Wortliste(Anordnungen("ABCDEFG"));
    Starten();
    Bedingungen("ABCDEFG", "", "", "0", "0", "500");
    int füllungen = 0;
    // Each filling of the list resets its model once, so a second run would show as a second
    // reset.
    QObject::connect(&Kind<ErgebnisListe>("ListView1")->Modell(), &QAbstractItemModel::modelReset,
                     [&] { ++füllungen; });
    bool versucht = false;
    Nachher([&] {
        // A click on the search button while the run goes on, and after a stop in this very yield.
        form->cmdSuchen_Click();
        Kind<QPushButton>("cmdStop")->click();
        QWidget* feld = Kind<QWidget>("txtBuchstaben");
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_Return);
        Kind<QPushButton>("cmdSuchen")->click();
        versucht = true;
    });
    Kind<QPushButton>("cmdSuchen")->click();
    EXPECT_TRUE(versucht);
    EXPECT_EQ(füllungen, 1);
    // The stop still holds: the later attempts to start did not cancel it.
    EXPECT_LT(Gefunden(), 13699);
}

TEST_F(Suche, BonuslisteUndIhreGeometrie) {
    Wortliste(Anordnungen("ABCDEFG"));
    Starten();
    Bedingungen("ABCDEFG", "", "", "0", "0", "500");
    auto* ListView1 = Kind<ErgebnisListe>("ListView1");
    auto* ListView2 = Kind<ErgebnisListe>("ListView2");
    Kind<QPushButton>("cmdSuchen")->click();

    ASSERT_FALSE(ListView2->isHidden());
    // All 5040 orderings of the seven letters use up the rack; the bonus list is never pruned.
    EXPECT_EQ(ListView2->model()->rowCount(), 5040);
    for (const QString& w : Wörter("ListView2"))
        ASSERT_EQ(w.size(), 7);
    EXPECT_EQ(ListView2->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_TRUE(ListView2->font().bold());
    EXPECT_FALSE(ListView1->font().bold());
    // At 15 twips a pixel, 120, 840, 5055 and 2467 give 8, 56, 337 and 164, fractions dropped. The
    // height is half of the undivided 4935, rounded down, and the second list starts 300 twips
    // below the first.
    EXPECT_EQ(TwipsVon(ListView1), QRect(120, 840, 5055, 2467));
    EXPECT_EQ(TwipsVon(ListView2), QRect(120, 3607, 5055, 1867));
    EXPECT_EQ(ListView1->geometry(), QRect(8, 56, 337, 164));
    EXPECT_EQ(ListView2->geometry(), QRect(8, 240, 337, 124));

    // The next run hides the bonus list at once and splits the area again only at its end.
    bool verstecktImLauf = false;
    int höheImLauf = 0;
    Nachher([&] {
        verstecktImLauf = ListView2->isHidden();
        höheImLauf = TwipsVon(ListView1).height();
    });
    Kind<QPushButton>("cmdSuchen")->click();
    EXPECT_TRUE(verstecktImLauf);
    EXPECT_EQ(höheImLauf, 4935);
    EXPECT_FALSE(ListView2->isHidden());
    EXPECT_EQ(TwipsVon(ListView1).height(), 2467);
    EXPECT_EQ(form->Zustand().ListenAbstand, 1440);
}

TEST_F(Suche, FortschrittWährendDesLaufs) {
    Wortliste(Anordnungen("ABCDEFG"));
    Starten();
    Bedingungen("ABCDEFG", "", "", "0", "0", "32767");
    QString infos, zeit;
    Nachher([&] {
        form->Timer1_Timer();
        // Read one yield after the timer call, when the refresh has reached both fields. The
        // pattern wants a first digit from 1 to 9, so a count of 0 fails.
        Nachher([&] {
            infos = Kind<QLabel>("lblInfos")->text();
            zeit = Kind<QLineEdit>("txtSuchZeit")->text();
        });
    });
    Kind<QPushButton>("cmdSuchen")->click();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-9]\\d* Wörter gefunden$")).match(infos).hasMatch())
        << infos.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+,\\d$")).match(zeit).hasMatch()) << zeit.toStdString();
    EXPECT_EQ(Gefunden(), 13699);
}

TEST_F(Suche, SchliessenImLaufEndetSofortOhneAnzeige) {
    Wortliste(Anordnungen("ABCDEFG"));
    Starten();
    Bedingungen("ABCDEFG", "", "", "0", "0", "500");
    // Counts the turns the event loop still gets once the window is closed.
    int rundenDanach = 0;
    // A std::function, so that the body can queue itself again by name. It does so only while a
    // search runs, which ends the chain.
    std::function<void()> zählen = [&] {
        if (form->Beendet()) ++rundenDanach;
        if (form->SucheLäuft()) Nachher(zählen);
    };
    Nachher([&] {
        form->close();
        Nachher(zählen);
    });
    Kind<QPushButton>("cmdSuchen")->click();
    // Lets a turn still queued run now, while the locals it refers to exist.
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->Beendet());
    EXPECT_FALSE(form->isVisible());
    // After closing, the run may yield once more at most before it gives up.
    EXPECT_LE(rundenDanach, 1);
    EXPECT_EQ(Kind<ErgebnisListe>("ListView1")->model()->rowCount(), 0);
    EXPECT_EQ(Kind<QLabel>("lblInfos")->text(), QString());
    EXPECT_TRUE(Kind<ErgebnisListe>("ListView2")->isHidden());
}

TEST_F(Suche, SchliessenImLaufBeendetDieEreignisschleifeMitNull) {
    Wortliste(Anordnungen("ABCDEFG"));
    Starten();
    Nachher([&] {
        // The close is queued before the click, which would otherwise return only after the whole
        // run. The outer callback starts the search from inside exec, so closing has to end both
        // the run and the loop.
        Nachher([&] { form->close(); });
        Kind<QPushButton>("cmdSuchen")->click();
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(form->Beendet());
}

}  // namespace
}  // namespace quorvel::test
