// The start-up sequence and the loading screen.

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/Fensterrahmen.h"
#include "app/Form1.h"
#include "app/Sprache.h"
#include "app/Twips.h"
#include "data/DatenOrt.h"
#include "data/ListenFormat.h"
#include "data/ProgrammOrt.h"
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
    return static_cast<int>(std::nearbyint(x)) / 2;
}

QString OrdnerText(const std::string& ort) {
    return QFile::decodeName(QByteArray::fromStdString(OrdnerAnzeigen(ort)));
}

// What the player is told when the word list is missing, empty or in the wrong form: a few
// words for lblDBCount (with the folder, which may be shortened there) and the whole sentence.
struct DatenHinweis {
    QString zeile;   // after "gesamte Datenbank: " and its line end
    QString ordner;  // shown below the line, shortened to the label's width
    QString satz;
};

std::optional<DatenHinweis> DatenHinweisFür(const std::optional<std::string>& ort, const std::vector<std::string>& orte,
                                            const Datenbank& datenbank) {
    constexpr auto kUmwandeln = "Umwandeln mit: quorvel-wortliste QUELLE DB1.txt (siehe README).";
    if (!ort) {
        QStringList gesucht;
        for (std::size_t i = 1; i < orte.size(); ++i)
            gesucht << OrdnerText(orte[i]);
        QString satz = QStringLiteral("Keine Wortliste gefunden: DB1.txt fehlt in %1").arg(OrdnerText(orte.front()));
        if (!gesucht.isEmpty()) satz += QStringLiteral(" und in ") + gesucht.join(QStringLiteral(", "));
        return DatenHinweis{QStringLiteral("keine DB1.txt in"), OrdnerText(orte.front()), satz + QLatin1Char('.')};
    }
    if (datenbank.Anzahl() == 0)
        return DatenHinweis{
            QStringLiteral("DB1.txt leer oder unlesbar in"), OrdnerText(*ort),
            QStringLiteral("Die Wortliste DB1.txt in %1 ist leer oder nicht lesbar.").arg(OrdnerText(*ort))};
    switch (ListenFormatPrüfen(datenbank)) {
        case ListenFormat::Utf8:
            return DatenHinweis{QStringLiteral("DB1.txt ist UTF-8: umwandeln mit quorvel-wortliste"), QString(),
                                QStringLiteral("DB1.txt in %1 ist UTF-8, nicht Windows-1252: Wörter mit Ä, Ö, Ü "
                                               "fehlen. ")
                                        .arg(OrdnerText(*ort)) +
                                    QString::fromUtf8(kUmwandeln)};
        case ListenFormat::OhneCrLf:
            return DatenHinweis{QStringLiteral("DB1.txt ohne CR LF: umwandeln mit quorvel-wortliste"), QString(),
                                QStringLiteral("DB1.txt in %1 hat keine CR-LF-Zeilenenden: die Liste wird als "
                                               "ein einziger Eintrag gelesen. ")
                                        .arg(OrdnerText(*ort)) +
                                    QString::fromUtf8(kUmwandeln)};
        case ListenFormat::Passend:
            break;
    }
    return std::nullopt;
}

// lblDBCount takes the free space below it for the hint; the loading screen shows the sentence.
void DatenHinweisZeigen(const std::optional<DatenHinweis>& hinweis, QLabel* lblDBCount, QLabel* lblLaden1,
                        QLabel* lblPunkte, QWidget* Frame3, QWidget* cmdSuchen) {
    if (!hinweis) return;
    const QRect db = TwipsVon(lblDBCount);
    // Down to just above the search button.
    const int höhe = TwipsVon(cmdSuchen).top() - 60 - db.top();
    if (höhe > db.height()) TwipsHöheSetzen(lblDBCount, höhe);
    lblDBCount->setWordWrap(true);
    lblDBCount->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QString text = QStringLiteral("gesamte Datenbank: \r\n");
    if (hinweis->ordner.isEmpty()) {
        text += lblDBCount->text().mid(text.size()) + QStringLiteral("\r\n") + hinweis->zeile;
    } else {
        const QFontMetrics maß(lblDBCount->font());
        text += hinweis->zeile + QStringLiteral("\r\n") +
                maß.elidedText(hinweis->ordner, Qt::ElideMiddle, lblDBCount->contentsRect().width());
    }
    lblDBCount->setText(text);
    lblDBCount->setToolTip(hinweis->satz);

    const QRect f3 = TwipsVon(Frame3);
    lblLaden1->setWordWrap(true);
    lblLaden1->setText(hinweis->satz);
    TwipsBreiteSetzen(lblLaden1, f3.width() - 960);
    lblLaden1->setFixedHeight(lblLaden1->heightForWidth(lblLaden1->width()));
    TwipsLinksSetzen(lblLaden1, Halb(f3.width()) - Halb(TwipsVon(lblLaden1).width()));
    // Above the dots, however many lines the sentence takes.
    lblLaden1->move(lblLaden1->x(), lblPunkte->y() - lblLaden1->height() - PixelAusTwips(240));
}
}  // namespace

void Form1::Form_Load() {
    z_.LadenFertig = false;

    const QRect f1 = TwipsVon(Frame1);
    const double außenHöhe = static_cast<double>(f1.top()) + static_cast<double>(f1.height()) + 600;
    setFixedSize(PixelAusTwips(kInnenBreiteTwips), PixelAusTwips(InnenHöhe(static_cast<int>(außenHöhe))));

    lblInfos->setText(QString());
    AbständeFestlegen();
    PicBoxAnpassen(*picProgress);

    txtBuchstaben->setFocus();
    txtBuchstaben->Click();

    LadebildschirmLegen();

    ListViewAussehen(*ListView1);
    ListViewAussehen(*ListView2);
    ListViewSpalten(*ListView1);
    ListViewSpalten(*ListView2);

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
    if (const auto wert = FeldZahl(txtMindestWert->text())) z_.MindestWert = *wert;
    if (const auto wert = FeldZahl(txtMaxUB->text())) z_.MaxUB = *wert;

    Ereignisse();
    if (beendet_) return;

    const std::vector<std::string> orte = DatenOrdnerListe(ProgrammOrdner());
    const std::optional<std::string> ort = DatenOrdnerSuchen(orte);
    bool gelesen = true;
    if (ort) {
        gelesen = DatenbankEinlesen(z_.Datenbank, PfadIn(*ort, "DB1.txt"), [this] { Ereignisse(); });
    } else {
        Ereignisse();  // the yield the read would have made
    }
    if (beendet_) return;

    const QString tausender = QLocale().groupSeparator();
    lblDBCount->setText(QStringLiteral("gesamte Datenbank: \r\n") +
                        QString::fromUtf8(ZahlGruppiert(static_cast<std::int64_t>(z_.Datenbank.HöchsterIndex()),
                                                        tausender.toUtf8().toStdString())) +
                        QStringLiteral(" Einträge"));
    DatenHinweisZeigen(DatenHinweisFür(ort, orte, z_.Datenbank), lblDBCount, lblLaden1, lblPunkte, Frame3, cmdSuchen);

    // Nothing is read, and so nothing created, where no word list was found.
    if (ort) z_.BuchstabenWerte = BewertungsFeldLaden(PfadIn(*ort, "Bewertung1.txt"), PfadIn(*ort, "Bewertung2.txt"));
    suchIndex_ = SuchIndex(z_.Datenbank, z_.BuchstabenWerte);
    if (!gelesen || suchIndex_.Fehlgeschlagen()) {
        // Out of memory: the list counts as unreadable, the window stays, and says why.
        z_.Datenbank = Datenbank::UnlesbareListe();
        suchIndex_ = SuchIndex();
        lblDBCount->setText(QStringLiteral("gesamte Datenbank: \r\nzu wenig Speicher"));
    }

    z_.LadenFertig = true;
}

void Form1::AbständeFestlegen() {
    if (const auto abstand =
            AufInt16Runden(static_cast<double>(TwipsVon(Frame1).height()) - TwipsVon(ListView1).height()))
        z_.ListenAbstand = *abstand;
}

void Form1::SettingsLaden() {
    // The folder from the raw bytes of the program's path; without one there is no settings file.
    const std::string ordner = ProgrammOrdner();
    if (ordner.empty()) return;
    ::quorvel::SettingsLaden(PfadIn(ordner, "Settings.txt"), Sprache);
}

void Form1::LadebildschirmLegen() {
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

    Frame3->raise();
    Frame3->show();
}

void Form1::Timer2_Timer() {
    Ereignisse();
    if (beendet_) return;
    if (z_.LadenFertig) ++z_.LadeTicks;
    if (z_.LadeTicks >= 8) {
        Timer2->stop();
        Frame3->hide();
    }
    auto n = lblPunkte->text().size();
    if (n > 5) n = 0;
    ++n;
    lblPunkte->setText(QString(n, QLatin1Char('.')));
    // The label fits its text again; its left edge stays.
    lblPunkte->adjustSize();
    Ereignisse();
}

}  // namespace quorvel
