// The start-up sequence and the loading screen.

#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "app/Fensterrahmen.h"
#include "app/Form1.h"
#include "app/Sprache.h"
#include "app/Twips.h"
#include "data/ZahlFormat.h"
#include "data/ZahlLesen.h"
#include "input/Buchstabenfeld.h"
#include "input/Zahlenfeld.h"
#include "results/ErgebnisListe.h"
#include "search/ProgressMalen.h"
#include "settings/Einstellungen.h"

namespace quorvel {

namespace {
// Rounded half to even, then halved toward zero.
int Halb(double x) {
    // Integer division drops the remainder toward zero: 601 gives 300, and -3 gives -1.
    return static_cast<int>(std::nearbyint(x)) / 2;
}
}  // namespace

// LadenFertig stays false until the last line, and Timer2_Timer counts its closing ticks from that
// flag. Ereignisse runs pending events, a close or a search start among them, so beendet_ is
// tested after each yield.
void Form1::Form_Load() {
    z_.LadenFertig = false;

    const QRect f1 = TwipsVon(Frame1);
    // The height is the lower edge of Frame1 plus a margin of 600 twips: a top of 100 and a height
    // of 6000 give 6700.
    const double außenHöhe = static_cast<double>(f1.top()) + static_cast<double>(f1.height()) + 600;
    setFixedSize(PixelAusTwips(kInnenBreiteTwips), PixelAusTwips(InnenHöhe(static_cast<int>(außenHöhe))));

    lblInfos->setText(QString());
    AbständeFestlegen();
    PicBoxAnpassen(*picProgress);

    txtBuchstaben->setFocus();
    txtBuchstaben->Click();

    // The window must have its fixed size by now, because the loading screen takes its height from
    // height().
    LadebildschirmLegen();

    ListViewAussehen(*ListView1);
    ListViewAussehen(*ListView2);
    ListViewSpalten(*ListView1);
    ListViewSpalten(*ListView2);

    // Both buttons share one place, since a search shows one and hides the other.
    TwipsBreiteSetzen(cmdStop, TwipsVon(cmdSuchen).width());
    TwipsHöheSetzen(cmdStop, TwipsVon(cmdSuchen).height());
    TwipsLinksSetzen(cmdStop, TwipsVon(cmdSuchen).left());
    TwipsObenSetzen(cmdStop, TwipsVon(cmdSuchen).top());
    cmdStop->setIconSize(cmdSuchen->iconSize());
    cmdStop->hide();

    SettingsLaden();

    show();

    z_.SortierRichtung = 0;
    z_.AnzeigeAktualisieren = true;
    // If the text yields no number, the value from creation, 0, stays.
    if (const auto wert = FeldZahl(txtMindestWert->text())) z_.MindestWert = *wert;
    if (const auto wert = FeldZahl(txtMaxUB->text())) z_.MaxUB = *wert;

    Ereignisse();
    if (beendet_) return;

    // The callback keeps the window responsive while the list is read, so the window can be closed
    // before this returns.
    const bool gelesen = DatenbankEinlesen(z_.Datenbank, "DB1.txt", [this] { Ereignisse(); });
    if (beendet_) return;

    const QString tausender = QLocale().groupSeparator();
    lblDBCount->setText(QStringLiteral("gesamte Datenbank: \r\n") +
                        QString::fromUtf8(ZahlGruppiert(static_cast<std::int64_t>(z_.Datenbank.HöchsterIndex()),
                                                        tausender.toUtf8().toStdString())) +
                        QStringLiteral(" Einträge"));

    // The letter values must be loaded before the index, which is built from them and the word
    // list.
    z_.BuchstabenWerte = BewertungsFeldLaden();
    suchIndex_ = SuchIndex(z_.Datenbank, z_.BuchstabenWerte);
    if (!gelesen || suchIndex_.Fehlgeschlagen()) {
        // Out of memory: the list counts as unreadable, the window stays, and says why.
        z_.Datenbank = Datenbank::UnlesbareListe();
        suchIndex_ = SuchIndex();
        lblDBCount->setText(QStringLiteral("gesamte Datenbank: \r\nzu wenig Speicher"));
    }

    // This is reached after a failed load too; otherwise Timer2_Timer would never take the loading
    // screen away.
    z_.LadenFertig = true;
}

void Form1::AbständeFestlegen() {
    // CheckerVerstecken subtracts this gap from the height of Frame1 to restore the full list, so
    // it must be measured before CheckerAnschalten halves the list. Heights of 6000 and 5400 give
    // 600. A difference that yields no 16-bit value leaves the old gap.
    if (const auto abstand =
            AufInt16Runden(static_cast<double>(TwipsVon(Frame1).height()) - TwipsVon(ListView1).height()))
        z_.ListenAbstand = *abstand;
}

void Form1::SettingsLaden() {
    const QString pfad = QCoreApplication::applicationDirPath() + QStringLiteral("/Settings.txt");
    ::quorvel::SettingsLaden(QFile::encodeName(pfad).toStdString(), Sprache);
}

void Form1::LadebildschirmLegen() {
    // The width goes through whole pixels and back to twips, so it matches what setFixedSize used.
    const int w = AußenBreite(PixelAusTwips(kInnenBreiteTwips) * kTwipsJePixel);
    const int h = AußenHöhe(height() * kTwipsJePixel);
    TwipsObenSetzen(Frame3, 0);
    TwipsBreiteSetzen(Frame3, w);
    TwipsHöheSetzen(Frame3, h);
    TwipsLinksSetzen(Frame3, 0);

    const QRect f3 = TwipsVon(Frame3);
    TwipsLinksSetzen(lblLaden1, Halb(f3.width()) - Halb(TwipsVon(lblLaden1).width()));
    TwipsObenSetzen(lblLaden1, Halb(f3.height()) - 500);
    TwipsLinksSetzen(lblPunkte, Halb(f3.width()) - Halb(TwipsVon(lblPunkte).width()));
    TwipsObenSetzen(lblPunkte, Halb(f3.height()));
    TwipsLinksSetzen(lblPlexar, Halb(f3.width()) - Halb(TwipsVon(lblPlexar).width()));
    TwipsObenSetzen(lblPlexar, Halb(f3.height()) + 800);

    // Raising the frame puts it above its sibling widgets.
    Frame3->raise();
    Frame3->show();
}

void Form1::Timer2_Timer() {
    Ereignisse();
    if (beendet_) return;
    // LadeTicks stays 0 during loading, so the screen remains for eight more ticks once loading is
    // done.
    if (z_.LadenFertig) ++z_.LadeTicks;
    if (z_.LadeTicks >= 8) {
        Timer2->stop();
        Frame3->hide();
    }
    auto n = lblPunkte->text().size();
    // The dots run from one to six: six become 0 here and then one.
    if (n > 5) n = 0;
    ++n;
    lblPunkte->setText(QString(n, QLatin1Char('.')));
    // The label fits its text again; its left edge stays.
    lblPunkte->adjustSize();
    Ereignisse();
}

}  // namespace quorvel
