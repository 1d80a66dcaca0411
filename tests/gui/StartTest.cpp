// Start-up, the loading screen, the layout and the end of the program.

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <fstream>
#include <optional>

#include "Fensterhilfe.h"
#include "app/Sprache.h"
#include "app/Twips.h"
#include "data/BuchstabenWerte.h"
#include "data/DatenOrt.h"
#include "data/ProgrammOrt.h"
#include "results/ErgebnisListe.h"

namespace quorvel::test {
namespace {

using Start = Fenstertest;

// One row of the table below; zahl is the text expected before " Einträge", already grouped for
// the locale in gebiet.
struct ZählFall {
    const char* name;
    int einträge;
    QLocale gebiet;
    QString zahl;
};

TEST_F(Start, DatenbankGrößeInDerSpracheDesNutzers) {
    // The label shows the highest index and not the number of entries: 123457 entries end at index
    // 123456, grouped as 123.456 or 123,456. A single entry has index 0, which is shown as no
    // digits at all.
    const ZählFall fälle[] = {
        {"123457 entries, German separator", 123457, QLocale(QLocale::German, QLocale::Germany), "123.456"},
        {"123457 entries, English separator", 123457, QLocale(QLocale::English, QLocale::UnitedStates), "123,456"},
        {"a single entry shows no digits", 1, QLocale(QLocale::German, QLocale::Germany), ""},
    };
    for (const ZählFall& f : fälle) {
        SCOPED_TRACE(f.name);
        TempOrdner eigener;
        std::string text;
        // CR LF goes between the words and not after the last one, so the file holds exactly
        // f.einträge entries.
        for (int i = 0; i < f.einträge; ++i)
            text += i ? "\r\nWORT" : "WORT";
        eigener.Schreiben("DB1.txt", text);
        std::filesystem::current_path(eigener.Ordner());
        // The default locale has to be set before the form loads, because the label text is made
        // during Form_Load. It is put back straight afterwards, so that the expectations and later
        // tests run under the German one.
        QLocale::setDefault(f.gebiet);
        Form1 fenster;
        fenster.findChild<QTimer*>(QStringLiteral("Timer2"))->stop();
        fenster.Form_Load();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(fenster.findChild<QLabel*>(QStringLiteral("lblDBCount"))->text(),
                  QStringLiteral("gesamte Datenbank: \r\n") + f.zahl + QStringLiteral(" Einträge"));
        EXPECT_EQ(fenster.Zustand().Datenbank.HöchsterIndex(), f.einträge - 1);
        // An empty tooltip means that the list loaded without a hint.
        EXPECT_EQ(fenster.findChild<QLabel*>(QStringLiteral("lblDBCount"))->toolTip(), QString());
    }
}

// A list that is missing, empty or plainly in the wrong form is named in lblDBCount and on the
// loading screen; where no list was found, nothing is created.
TEST_F(Start, HinweisBeiFehlenderLeererOderFalscherListe) {
    // A missing and an empty list both end at index -1; the wording of the hint tells them apart.
    struct Fall {
        const char* name;
        std::optional<std::string> db1;
        QString zeilen;  // lblDBCount after "gesamte Datenbank: " and CR LF; %1 the folder
        std::ptrdiff_t höchsterIndex;
    };
    // The last two lists do load, so a count stands before the hint. The UTF-8 list has one CR LF
    // and thus two entries, shown as highest index 1. Without any CR LF the whole LF file is a
    // single entry with index 0, so no digits appear before " Einträge".
    const Fall fälle[] = {
        {"no DB1.txt anywhere", std::nullopt, "keine DB1.txt in\r\n%1", -1},
        {"empty DB1.txt", "", "DB1.txt leer oder unlesbar in\r\n%1", -1},
        {"UTF-8 list", "HERB\r\nH\xC3\x84RE", "1 Eintr\u00e4ge\r\nDB1.txt ist UTF-8: umwandeln mit quorvel-wortliste",
         1},
        {"LF line ends", "HERB\nZEBRA\nFEE\n", " Eintr\u00e4ge\r\nDB1.txt ohne CR LF: umwandeln mit quorvel-wortliste",
         0},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        TempOrdner eigener;
        if (f.db1) eigener.Schreiben("DB1.txt", *f.db1);
        std::filesystem::current_path(eigener.Ordner());
        // With no DB1.txt in the current directory the search goes on to the folders of the
        // program. If one of them holds data, the form would load that list and the first case
        // could not arise, so it is reported as a failure and the other cases still run.
        if (!f.db1 && DatenOrdnerSuchen(DatenOrdnerListe(ProgrammOrdner()))) {
            ADD_FAILURE() << "a data folder of the test program exists; the case cannot be shown";
            continue;
        }
        Form1 fenster;
        fenster.findChild<QTimer*>(QStringLiteral("Timer2"))->stop();
        fenster.Form_Load();
        const QString ordnerName = QString::fromStdString(eigener.Ordner().string());
        auto* lblDBCount = fenster.findChild<QLabel*>(QStringLiteral("lblDBCount"));
        EXPECT_EQ(lblDBCount->text(), QStringLiteral("gesamte Datenbank: \r\n") +
                                          QString(f.zeilen).replace(QStringLiteral("%1"), ordnerName));
        EXPECT_TRUE(lblDBCount->toolTip().contains(ordnerName)) << lblDBCount->toolTip().toStdString();
        // The whole hint lies inside its label, clear of the search button.
        const QRect rand = lblDBCount->contentsRect();
        // heightForWidth gives the height of the wrapped text at the label's inner width, so a
        // long folder path that needs more lines than fit is noticed here.
        EXPECT_LE(lblDBCount->heightForWidth(rand.width()), rand.height());
        EXPECT_LT(lblDBCount->geometry().bottom(), fenster.findChild<QWidget*>(QStringLiteral("cmdSuchen"))->y());
        auto* lblLaden1 = fenster.findChild<QLabel*>(QStringLiteral("lblLaden1"));
        // The loading screen carries the same text as the tooltip. It has to end above the dots
        // and stay inside Frame3, or part of it would be covered or cut off.
        EXPECT_EQ(lblLaden1->text(), lblDBCount->toolTip());
        EXPECT_LT(lblLaden1->geometry().bottom(), fenster.findChild<QLabel*>(QStringLiteral("lblPunkte"))->y());
        EXPECT_TRUE(fenster.findChild<QWidget*>(QStringLiteral("Frame3"))->rect().contains(lblLaden1->geometry()));
        EXPECT_EQ(fenster.Zustand().Datenbank.HöchsterIndex(), f.höchsterIndex);
        if (!f.db1) {
            EXPECT_TRUE(std::filesystem::is_empty(eigener.Ordner()));
        }
    }
}

// Started from a folder without DB1.txt, the window takes the list and the letter values from
// daten/ beside the program; the current directory still comes first.
TEST_F(Start, DatenOrdnerNebenDemProgramm) {
    namespace fs = std::filesystem;
    const fs::path daten = fs::path(ProgrammOrdner()) / "daten";
    // This check comes before anything is created: a daten folder that already exists would
    // otherwise be overwritten and then deleted by the cleanup below.
    ASSERT_FALSE(fs::exists(daten)) << daten;
    fs::create_directory(daten);
    // Removes the folder in its destructor, so it also goes when a failed assertion or an
    // exception leaves the test early. Left behind, it would make the check above fail on the next
    // run and give other tests a list they do not expect.
    struct Aufräumen {
        fs::path ordner;
        ~Aufräumen() { fs::remove_all(ordner); }
    } aufräumen{daten};
    std::ofstream(daten / "DB1.txt", std::ios::binary) << "HERB\r\nFEE\r\nZEBRA";
    // The two files pair up line by line: H is worth 7 and E is worth 1, so "HE" scores 8 when
    // they are in use.
    std::ofstream(daten / "Bewertung1.txt", std::ios::binary) << "H\r\nE";
    std::ofstream(daten / "Bewertung2.txt", std::ios::binary) << "7\r\n1";
    struct Fall {
        const char* name;
        bool eigeneListe;  // the current directory holds DB1.txt
        std::ptrdiff_t höchsterIndex;
        std::int16_t wertVonHE;
    };
    // In the second case the current directory holds a list but no letter values. "HE" then scores
    // 0 and not 8, so the values are not fetched from daten/ once the list has come from
    // elsewhere.
    const Fall fälle[] = {
        {"no list here: the program's data folder", false, 2, 8},
        {"a list here comes first", true, 0, 0},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        TempOrdner hier;
        if (f.eigeneListe) hier.Schreiben("DB1.txt", "HERB");
        std::filesystem::current_path(hier.Ordner());
        Form1 fenster;
        fenster.findChild<QTimer*>(QStringLiteral("Timer2"))->stop();
        fenster.Form_Load();
        EXPECT_EQ(fenster.Zustand().Datenbank.HöchsterIndex(), f.höchsterIndex);
        EXPECT_EQ(WortBewertung(fenster.Zustand().BuchstabenWerte, "HE"), f.wertVonHE);
        EXPECT_EQ(fenster.findChild<QLabel*>(QStringLiteral("lblDBCount"))->toolTip(), QString());
        if (!f.eigeneListe) {
            EXPECT_TRUE(fs::is_empty(hier.Ordner()));
        }
    }
}

// Pins what Form_Load leaves behind before any input: the state, the window's fixed size, the
// focus, and the place and visibility of the controls.
TEST_F(Start, ZustandUndFensterNachDemStart) {
    Wortliste({"HERB", "FEE"});
    Starten();
    const Form1Zustand& z = form->Zustand();
    // From the field texts, although no change handler ran.
    EXPECT_EQ(z.MindestWert, 5);
    EXPECT_EQ(z.MaxUB, 500);
    EXPECT_TRUE(z.LadenFertig);
    EXPECT_TRUE(z.AnzeigeAktualisieren);
    EXPECT_EQ(z.SortierRichtung, 0);
    EXPECT_EQ(z.ListenAbstand, 1440);
    // Starten has stopped Timer2 and no tick was given by hand, so none is counted.
    EXPECT_EQ(z.LadeTicks, 0);

    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quorvel, the Plexar Diverod"));
    EXPECT_FALSE(form->windowIcon().isNull());
    // 10905 twips wide; 8175 twips outer height less caption and borders.
    EXPECT_EQ(form->size(), QSize(727, 513));
    // Equal minimum and maximum keep the user from resizing the window.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());

    auto* txtBuchstaben = Kind<QLineEdit>("txtBuchstaben");
    EXPECT_EQ(form->focusWidget(), txtBuchstaben);
    // The preset rack is fully selected, so the first letter typed replaces it.
    EXPECT_EQ(txtBuchstaben->selectedText(), QStringLiteral("AFEEZHRB"));
    EXPECT_EQ(Kind<QLabel>("lblInfos")->text(), QString());

    auto* cmdSuchen = Kind<QPushButton>("cmdSuchen");
    auto* cmdStop = Kind<QPushButton>("cmdStop");
    // In pixels this is 16, 304 with a size of 313 x 113. Both buttons share the place, so exactly
    // one of them may be visible at a time.
    EXPECT_EQ(TwipsVon(cmdStop), QRect(240, 4560, 4695, 1695));
    EXPECT_EQ(cmdStop->geometry(), cmdSuchen->geometry());
    EXPECT_TRUE(cmdStop->isHidden());
    EXPECT_FALSE(cmdSuchen->isHidden());

    auto* ListView1 = Kind<ErgebnisListe>("ListView1");
    auto* ListView2 = Kind<ErgebnisListe>("ListView2");
    EXPECT_TRUE(ListView2->isHidden());
    EXPECT_EQ(ListView1->geometry(), QRect(8, 56, 337, 329));
    const QString köpfe[] = {"Wort", "Wortlänge", "Wortwert", "Benötigte", "Übrigbleibende"};
    for (ErgebnisListe* liste : {ListView1, ListView2}) {
        EXPECT_EQ(liste->model()->rowCount(), 0);
        ASSERT_EQ(liste->model()->columnCount(), 5);
        for (int s = 0; s < 5; ++s) {
            EXPECT_EQ(liste->model()->headerData(s, Qt::Horizontal).toString(), köpfe[s]);
            // 1001 twips each.
            EXPECT_EQ(liste->columnWidth(s), 67);
        }
    }
}

// Follows Qt's focus chain from the rack field and expects these controls in this order. A visible
// control that takes the focus is never skipped, so a new one in between makes the test fail until
// it is added to the list.
TEST_F(Start, TabulatorWechseltZwischenDenSpalten) {
    Wortliste({"HERB"});
    Starten();
    const char* reihe[] = {
        "txtBuchstaben", "txtConst",  "txtPflichtbuchstaben", "txtMindestWert", "txtVerboteneBuchstaben",
        "txtMaxUB",      "cmdSuchen", "txtSuchZeit",          "ListView1"};
    QWidget* w = Kind<QWidget>(reihe[0]);
    for (std::size_t i = 1; i < std::size(reihe); ++i) {
        w = w->nextInFocusChain();
        // Hidden controls are passed over, as cmdStop and ListView2 are now.
        while (w->isHidden() || w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
        EXPECT_EQ(w->objectName(), QString::fromLatin1(reihe[i]));
    }
}

TEST_F(Start, LadebildschirmPunkteUndEntfernen) {
    Wortliste({"HERB"});
    // Starten is not used here, because the ticks must be posted after the form exists and before
    // Form_Load runs.
    std::filesystem::current_path(ordner.Ordner());
    form = std::make_unique<Form1>();
    form->findChild<QTimer*>(QStringLiteral("Timer2"))->stop();
    // Two ticks while loading: they move the dots but are not counted.
    Nachher([this] {
        form->Timer2_Timer();
        form->Timer2_Timer();
    });
    form->Form_Load();
    auto* Frame3 = Kind<QFrame>("Frame3");
    auto* lblPunkte = Kind<QLabel>("lblPunkte");
    // The two ticks during loading showed six dots and then one, which is where the count below
    // takes over. LadeTicks is still 0, since ticks count once loading is done.
    EXPECT_EQ(lblPunkte->text(), QStringLiteral("."));
    EXPECT_EQ(form->Zustand().LadeTicks, 0);
    EXPECT_TRUE(Frame3->isVisible());
    EXPECT_EQ(Frame3->geometry().topLeft(), QPoint(0, 0));
    EXPECT_TRUE(Frame3->geometry().contains(form->rect()));

    // The left edge is noted so that the dots are seen to grow to the right without the label
    // moving.
    const int links = lblPunkte->x();
    const char* punkte[] = {"..", "...", "....", ".....", "......", ".", ".."};
    // The cycle has six steps and goes on from one dot: tick 5 shows six, tick 6 starts over with
    // one.
    for (int tick = 1; tick <= 7; ++tick) {
        form->Timer2_Timer();
        EXPECT_EQ(lblPunkte->text(), QString::fromLatin1(punkte[tick - 1])) << tick;
        EXPECT_EQ(lblPunkte->x(), links);
        EXPECT_TRUE(Frame3->isVisible()) << tick;
    }
    // The eighth counted tick takes the screen away and stops the timer, which is why
    // LadebildschirmEntfernen calls Timer2_Timer eight times.
    form->Timer2_Timer();
    EXPECT_FALSE(Frame3->isVisible());
    EXPECT_EQ(form->Zustand().LadeTicks, 8);
    EXPECT_FALSE(form->findChild<QTimer*>(QStringLiteral("Timer2"))->isActive());
}

// With no tick during loading the sequence opens with six dots and wraps to one. Seven ticks are
// one short of removing the screen and show the first step again.
TEST_F(Start, ErsteTicksZeigenSechsDannEinenPunkt) {
    Wortliste({"HERB"});
    Starten();
    auto* lblPunkte = Kind<QLabel>("lblPunkte");
    QStringList gesehen;
    for (int i = 0; i < 7; ++i) {
        form->Timer2_Timer();
        gesehen << lblPunkte->text();
    }
    EXPECT_EQ(gesehen, QStringList({"......", ".", "..", "...", "....", ".....", "......"}));
}

TEST_F(Start, SchliessenWährendDesLadensBeendetSofort) {
    Wortliste({"HERB", "FEE"});
    std::filesystem::current_path(ordner.Ordner());
    form = std::make_unique<Form1>();
    form->findChild<QTimer*>(QStringLiteral("Timer2"))->stop();
    // The first yield of the start-up, before the word list is read.
    Nachher([this] { form->close(); });
    form->Form_Load();
    EXPECT_TRUE(form->Beendet());
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Zustand().LadenFertig);
    EXPECT_EQ(form->Zustand().Datenbank.Anzahl(), 0u);
    // The label still has its initial text, without the CR LF and count that a finished load adds.
    EXPECT_EQ(Kind<QLabel>("lblDBCount")->text(), QStringLiteral("gesamte Datenbank:"));
}

TEST_F(Start, EinstellungenNebenDemProgramm) {
    Wortliste({"HERB"});
    // Settings.txt lies beside the test program and not in the temporary folder, so it outlives a
    // case and has to be removed before the next one.
    const std::string pfad = (QCoreApplication::applicationDirPath() + "/Settings.txt").toStdString();
    struct Fall {
        const char* name;
        std::optional<std::string> vorher;
        std::int16_t sprache;
        std::string nachher;
    };
    // The number is looked for behind a TAB. "[Language] 3" has none, so its 3 is not taken: the
    // language becomes 0 and the file is written anew. A readable file keeps its bytes.
    const Fall fälle[] = {
        {"missing: written with 0", std::nullopt, 0, "[Language]\t\t0\r\n"},
        {"a value is kept and not rewritten", "[Language]\t\t3\r\n", 3, "[Language]\t\t3\r\n"},
        {"no TAB: rewritten with 0", "[Language] 3", 0, "[Language]\t\t0\r\n"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        std::filesystem::remove(pfad);
        if (f.vorher) std::ofstream(pfad, std::ios::binary) << *f.vorher;
        // Sprache outlives the form, so it is set to a value that no case expects; a start that
        // failed to assign it would show.
        Sprache = -7;
        Starten();
        EXPECT_EQ(Sprache, f.sprache);
        std::ifstream ein(pfad, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(ein), {}), f.nachher);
        // The old form goes before the next case removes and rewrites the file.
        form.reset();
    }
}

TEST_F(Start, BannerRahmenFolgtDerMaus) {
    // The loading screen covers the whole form, so it has to be gone before the mouse can reach
    // the banner and the panel.
    Bereit({"HERB"});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QWindow* fenster = form->windowHandle();
    auto* Picture1 = Kind<QLabel>("Picture1");
    auto* Frame1 = Kind<QFrame>("Frame1");
    auto* txtConst = Kind<QLineEdit>("txtConst");
    // Points are given inside a control and mapped to the window, because the moves go to the
    // window and Qt finds the control under them.
    auto punktIn = [&](QWidget* w, QPoint p) { return w->mapTo(form.get(), p); };

    // The frame goes when the mouse moves over the banner and returns when it moves over the
    // panel. Leaving the banner is not enough, so controls that take the mouse themselves leave
    // the last state standing.
    QTest::mouseMove(fenster, punktIn(Picture1, QPoint(200, 40)));
    EXPECT_EQ(Picture1->frameShape(), QFrame::NoFrame);
    // Straight onto a text field: no change.
    QTest::mouseMove(fenster, punktIn(txtConst, QPoint(20, 10)));
    EXPECT_EQ(Picture1->frameShape(), QFrame::NoFrame);
    // On to a bare spot of the input panel.
    QTest::mouseMove(fenster, punktIn(Frame1, QPoint(5, 300)));
    EXPECT_EQ(Picture1->frameShape(), QFrame::Box);
    // Over the banner's own button: no change either.
    QTest::mouseMove(fenster, punktIn(Kind<QPushButton>("cmdInfo"), QPoint(5, 5)));
    EXPECT_EQ(Picture1->frameShape(), QFrame::Box);
}

}  // namespace
}  // namespace quorvel::test
