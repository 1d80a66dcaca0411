/*
 * Turns user actions into calls to the core and shows the results. Board changes arrive through
 * the callback of BrettFeld, rack changes through textChanged; both drop moves that no longer fit
 * and run PrüfungZeigen again. Suchen fills modell_, the current row of the list drives the
 * preview, and Legen puts that row's move on the board and the remaining tiles into the rack
 * field. Loading a file and pasting CGP meet in StellungÜbernehmen, which parses board and rack
 * before it changes either. The rack exists only as the text of txtBank_, so each user of it
 * parses it anew with BankAusText.
 */
#include "boardwindow/BrettFenster.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/Bilder.h"
#include "app/QtText.h"
#include "app/Schriften.h"
#include "board/BrettText.h"
#include "board/Buchstaben.h"
#include "board/Stellungspruefung.h"
#include "board/Zuggenerator.h"
#include "boardwindow/BrettFeld.h"
#include "boardwindow/ZugModell.h"
#include "data/Windows1252.h"
#include "input/Buchstabenfeld.h"

namespace quorvel {

namespace {

// A position file is a few hundred bytes; anything far larger is not one.
constexpr qint64 kHöchstensDateiBytes = 64 * 1024;
// The blank is the last of the 30 tile indices, behind the letters 0 to 28. Arrays of 30 counts,
// such as ungesehen_, rely on this.
constexpr int kBlankIndex = 29;

// The blank is answered before BuchstabeAusIndex is asked, so that function only gets letter
// indices from here. The letter is a single byte in the core's encoding and needs AlsQString to
// become readable text.
QString Zeichen(int index) {
    return index == kBlankIndex ? QStringLiteral("?")
                                : AlsQString(std::string(1, static_cast<char>(BuchstabeAusIndex(index))));
}

// The name is read as Latin-1, so callers pass plain ASCII such as "cmdCgpEinfuegen"; a UTF-8
// umlaut would turn into two wrong characters. The parent owns the button.
QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text, const QString& tipp) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setToolTip(tipp);
    return k;
}

// Lays the 30 counts out in three rows of ten. Black means tiles are left, grey none, and red a
// negative count, which arises when board and rack hold more of a tile than the set has.
QString UngesehenAlsHtml(const std::array<int, 30>& anzahl) {
    int summe = 0;
    QString html = QStringLiteral("<table cellspacing='0' cellpadding='2'><tr>");
    for (int i = 0; i < 30; ++i) {
        // True at 10 and 20 only; the first row is opened with the table itself.
        if (i > 0 && i % 10 == 0) html += QStringLiteral("</tr><tr>");
        const int n = anzahl[static_cast<std::size_t>(i)];
        // Negative counts stay out of the total, so an excess of one tile does not hide others
        // still unseen: 3, 0 and -1 give 3, not 2.
        if (n > 0) summe += n;
        const QString farbe = n > 0    ? QStringLiteral("#202020")
                              : n == 0 ? QStringLiteral("#b0b0b0")
                                       : QStringLiteral("#d01010");
        html += QStringLiteral("<td style='color:%1'><b>%2</b>&nbsp;%3&nbsp;&nbsp;</td>")
                    .arg(farbe, Zeichen(i).toHtmlEscaped(), QString::number(n));
    }
    html += QStringLiteral("</tr></table>");
    return QStringLiteral("Ungesehene Steine: %1").arg(summe) + html;
}

// The rack of a CGP line: the part of its second field before the '/', if there is one.
std::string CgpBank(const QString& cgp) {
    // simplified() turns runs of spaces and line breaks into one space, so the field numbers hold
    // for text that was wrapped or padded. A text with the board alone has one field and gives an
    // empty rack.
    const QStringList felder = cgp.simplified().split(QLatin1Char(' '));
    if (felder.size() < 2) return {};
    // "ABC?/XY" gives "ABC?", and "/" gives an empty rack. Without a slash the whole field is
    // taken.
    return felder[1].section(QLatin1Char('/'), 0, 0).toStdString();
}

}  // namespace

// The word graph is built here, before any control exists. werte_ is only a reference and is
// handed on to the board widget, so the letter values must outlive this window. The controls have
// to be created before PrüfungZeigen, which reads the rack field and writes to the labels.
BrettFenster::BrettFenster(const Datenbank& datenbank, const BuchstabenWerte& werte, QWidget* parent)
    : QWidget(parent, Qt::Window), werte_(werte), graph_(Wortgraph::AusDatenbank(datenbank)) {
    setObjectName(QStringLiteral("BrettFenster"));
    setWindowTitle(QStringLiteral("Quorvel – Brett"));
    setWindowIcon(Programmsymbol());
    SteuerelementeAnlegen();
    resize(1120, 720);
    PrüfungZeigen();
}

// The raw pointers need no delete: the controls and the model have this window as their parent,
// and Qt deletes children with it.
BrettFenster::~BrettFenster() = default;

// Creates the controls, then the layouts, then the connections. The member pointers have no value
// before this runs, and the board callback set first uses controls created further down. Nothing
// in here may therefore change the board before they all exist.
void BrettFenster::SteuerelementeAnlegen() {
    brettFeld_ = new BrettFeld(werte_, this);
    brettFeld_->setObjectName(QStringLiteral("brettFeld"));
    brettFeld_->BeiÄnderung([this] { BrettGeändert(); });
    brettFeld_->BeiHinweis([this](const QString& text) { Meldung(text, true); });

    auto* lblBank = new QLabel(QStringLiteral("Bank:"), this);
    txtBank_ = new Buchstabenfeld(this);
    txtBank_->setObjectName(QStringLiteral("txtBank"));
    txtBank_->setFont(GrosseSchrift(12));
    // The limit also cuts text set by code, not just typed letters.
    txtBank_->setMaxLength(7);
    txtBank_->setToolTip(QStringLiteral("Die Steine auf der Bank, höchstens 7; ? für ein Blanko"));
    lblBank->setBuddy(txtBank_);
    cmdSuchen_ = Knopf(this, "cmdSuchen", QStringLiteral("Züge suchen"),
                       QStringLiteral("Sucht alle Züge für diese Bank auf diesem Brett (Enter in der Bank)"));

    modell_ = new ZugModell(this);
    lstZüge_ = new QTreeView(this);
    lstZüge_->setObjectName(QStringLiteral("lstZuege"));
    // setModel creates the view's selection model and gives the header its sections, so the column
    // widths and the currentRowChanged connection below must come after it. Another setModel call
    // would bring a new selection model without that connection.
    lstZüge_->setModel(modell_);
    lstZüge_->setRootIsDecorated(false);
    lstZüge_->setItemsExpandable(false);
    lstZüge_->setUniformRowHeights(true);
    lstZüge_->setAllColumnsShowFocus(true);
    lstZüge_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstZüge_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstZüge_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // setSortingEnabled sorts at once by whatever the indicator shows, so the indicator is set
    // first.
    lstZüge_->header()->setSortIndicator(static_cast<int>(ZugSpalte::Punkte), Qt::DescendingOrder);
    lstZüge_->setSortingEnabled(true);
    lstZüge_->header()->setSectionsMovable(false);
    lstZüge_->header()->setStretchLastSection(true);
    lstZüge_->header()->setMinimumSectionSize(40);
    lstZüge_->setToolTip(QStringLiteral("Auswahl zeigt den Zug auf dem Brett; Doppelklick oder Enter legt ihn"));
    lstZüge_->installEventFilter(this);
    // Widths for columns 0 to 3; the last section stretches over the space that is left.
    const int breiten[] = {60, 118, 62, 100};
    for (int s = 0; s < 4; ++s)
        lstZüge_->setColumnWidth(s, breiten[s]);
    // Arrow keys move the current row: the preview follows at once.
    connect(lstZüge_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& jetzt) { Vorschau(jetzt.isValid() ? jetzt.row() : -1); });
    // The first click has already made the row current, so Legen can take the current row and
    // needs no index from the signal.
    connect(lstZüge_, &QAbstractItemView::doubleClicked, this, [this] { Legen(); });

    lblAnzahl_ = new QLabel(this);
    lblAnzahl_->setObjectName(QStringLiteral("lblAnzahl"));
    cmdLegen_ = Knopf(this, "cmdLegen", QStringLiteral("Legen"),
                      QStringLiteral("Legt den gewählten Zug aufs Brett und nimmt seine Steine von der Bank"));
    lblBefund_ = new QLabel(this);
    lblBefund_->setObjectName(QStringLiteral("lblBefund"));
    lblBefund_->setWordWrap(true);
    lblUngesehen_ = new QLabel(this);
    lblUngesehen_->setObjectName(QStringLiteral("lblUngesehen"));
    // Set outright instead of leaving it to Qt to detect, since the text opens with plain words
    // before its table.
    lblUngesehen_->setTextFormat(Qt::RichText);
    lblUngesehen_->setToolTip(QStringLiteral("Der Steinsatz ohne die Steine auf dem Brett und auf der Bank"));
    lblMeldung_ = new QLabel(this);
    lblMeldung_->setObjectName(QStringLiteral("lblMeldung"));
    lblMeldung_->setWordWrap(true);

    cmdNeu_ = Knopf(this, "cmdNeu", QStringLiteral("Neu"), QStringLiteral("Leert das Brett (Strg+Z holt es zurück)"));
    cmdSpeichern_ = Knopf(this, "cmdSpeichern", QStringLiteral("Speichern…"),
                          QStringLiteral("Speichert Brett und Bank in eine Datei"));
    cmdLaden_ =
        Knopf(this, "cmdLaden", QStringLiteral("Laden…"), QStringLiteral("Lädt Brett und Bank aus einer Datei"));
    cmdCgpKopieren_ = Knopf(this, "cmdCgpKopieren", QStringLiteral("CGP kopieren"),
                            QStringLiteral("Kopiert Brett und Bank als CGP-Text in die Zwischenablage"));
    cmdCgpEinfügen_ = Knopf(this, "cmdCgpEinfuegen", QStringLiteral("CGP einfügen"),
                            QStringLiteral("Übernimmt Brett und Bank aus einem CGP-Text in der Zwischenablage"));

    auto* bankZeile = new QHBoxLayout;
    bankZeile->addWidget(lblBank);
    bankZeile->addWidget(txtBank_, 1);
    bankZeile->addWidget(cmdSuchen_);
    auto* legenZeile = new QHBoxLayout;
    legenZeile->addWidget(lblAnzahl_, 1);
    legenZeile->addWidget(cmdLegen_);
    auto* dateiZeile = new QHBoxLayout;
    for (QPushButton* k : {cmdNeu_, cmdSpeichern_, cmdLaden_, cmdCgpKopieren_, cmdCgpEinfügen_})
        dateiZeile->addWidget(k);
    dateiZeile->addStretch(1);

    auto* rechts = new QVBoxLayout;
    rechts->addLayout(bankZeile);
    rechts->addWidget(lstZüge_, 1);
    rechts->addLayout(legenZeile);
    rechts->addWidget(lblBefund_);
    rechts->addWidget(lblUngesehen_);
    rechts->addWidget(lblMeldung_);
    rechts->addLayout(dateiZeile);

    auto* ganz = new QHBoxLayout(this);
    // Board and right column share the width in the ratio 3 to 2.
    ganz->addWidget(brettFeld_, 3);
    ganz->addLayout(rechts, 2);

    connect(txtBank_, &QLineEdit::returnPressed, this, [this] { Suchen(); });
    // textChanged also fires when code sets the text, but only if the text differs. Legen and
    // StellungÜbernehmen thus reach BankGeändert through their setText.
    connect(txtBank_, &QLineEdit::textChanged, this, [this] { BankGeändert(); });
    connect(cmdSuchen_, &QPushButton::clicked, this, [this] { Suchen(); });
    connect(cmdLegen_, &QPushButton::clicked, this, [this] { Legen(); });
    // Goes through Ändern and not straight to the typing state, so that the board redraws and
    // BrettGeändert is called. The rack stays as it is.
    connect(cmdNeu_, &QPushButton::clicked, this, [this] { brettFeld_->Ändern([](BrettEingabe& e) { e.Neu(); }); });
    connect(cmdSpeichern_, &QPushButton::clicked, this, [this] { SpeichernFragen(); });
    connect(cmdLaden_, &QPushButton::clicked, this, [this] { LadenFragen(); });
    connect(cmdCgpKopieren_, &QPushButton::clicked, this, [this] { CgpKopieren(); });
    connect(cmdCgpEinfügen_, &QPushButton::clicked, this, [this] { CgpEinfügen(); });
    // A shortcut of the window, so it works while the focus is on another of its controls, not
    // only on the board.
    auto* rückgängig = new QShortcut(QKeySequence::Undo, this);
    connect(rückgängig, &QShortcut::activated, this, [this] { Rückgängig(); });

    setTabOrder(brettFeld_, txtBank_);
    setTabOrder(txtBank_, cmdSuchen_);
    setTabOrder(cmdSuchen_, lstZüge_);
    setTabOrder(lstZüge_, cmdLegen_);
    brettFeld_->setFocus();
}

// The normal colour comes from the window's palette, not from the label's, which may still be red
// from the last error. An empty text clears the message.
void BrettFenster::Meldung(const QString& text, bool fehler) {
    QPalette p = lblMeldung_->palette();
    p.setColor(QPalette::WindowText, fehler ? QColor(0xc0, 0x10, 0x10) : palette().color(QPalette::WindowText));
    lblMeldung_->setPalette(p);
    lblMeldung_->setText(text);
}

// A rack that does not parse counts as empty here, so the board is still checked while the user is
// in the middle of typing; the parse error becomes a line of its own in the findings. Nothing is
// thrown away, so this may run after each change.
void BrettFenster::PrüfungZeigen() {
    std::string fehler;
    const std::optional<Text> bank = BankAusText(txtBank_->text().toStdString(), fehler);
    const Brett& brett = brettFeld_->Eingabe().Stellung();
    const Stellungsbefund befund = StellungPrüfen(brett, graph_, bank ? *bank : Text());
    brettFeld_->UngültigeSetzen(befund.ungültigeWörter);
    // Kept in the member as well as shown, so that Ungesehen() returns the very counts in the
    // label.
    ungesehen_ = UngeseheneSteine(brett, bank ? *bank : Text());
    lblUngesehen_->setText(UngesehenAlsHtml(ungesehen_));

    QStringList teile;
    if (!befund.ungültigeWörter.empty()) {
        QStringList wörter;
        for (const BrettWort& w : befund.ungültigeWörter)
            wörter << AlsQString(w.wort);
        teile << QStringLiteral("Nicht in der Wortliste: %1").arg(wörter.join(QStringLiteral(", ")));
    }
    // These are tile indices and not letters, hence the way through Zeichen, which also covers the
    // blank.
    if (!befund.zuVieleSteine.empty()) {
        QStringList zeichen;
        for (int i : befund.zuVieleSteine)
            zeichen << Zeichen(i);
        teile << QStringLiteral("Mehr Steine, als der Satz hat: %1").arg(zeichen.join(QStringLiteral(", ")));
    }
    if (!bank) teile << QStringLiteral("Bank: %1").arg(QString::fromStdString(fehler));
    QPalette p = lblBefund_->palette();
    p.setColor(QPalette::WindowText,
               teile.isEmpty() ? palette().color(QPalette::WindowText) : QColor(0xc0, 0x10, 0x10));
    lblBefund_->setPalette(p);
    // Used only when there are no findings. An empty board with a bad rack shows the rack error,
    // not the hint about the star.
    const QString gut = brett.Leer() ? QStringLiteral("Das Brett ist leer: der erste Zug geht über den Stern.")
                                     : QStringLiteral("Alle Wörter auf dem Brett stehen in der Wortliste.");
    lblBefund_->setText(teile.isEmpty() ? gut : teile.join(QLatin1Char('\n')));
}

void BrettFenster::BrettGeändert() {
    // The moves found belong to the old position.
    modell_->Leeren();
    // The count goes with the list it describes.
    lblAnzahl_->clear();
    // A model reset drops the current row without sending currentRowChanged, so Vorschau is not
    // called and the preview must be removed here.
    brettFeld_->VorschauSetzen(std::nullopt);
    PrüfungZeigen();
}

// Found moves belong to the rack they were searched with, since their remaining tiles are worked
// out from it; one changed letter makes them stale. The check runs with or without a list, so the
// unseen tiles follow each keystroke.
void BrettFenster::BankGeändert() {
    if (modell_->rowCount() > 0) {
        modell_->Leeren();
        lblAnzahl_->clear();
        brettFeld_->VorschauSetzen(std::nullopt);
    }
    PrüfungZeigen();
}

// The findings are refreshed first, so they fit the rack even when the search stops at a parse
// error. The search runs within this call, and the window does not respond until it returns.
void BrettFenster::Suchen() {
    std::string fehler;
    const std::optional<Text> bank = BankAusText(txtBank_->text().toStdString(), fehler);
    PrüfungZeigen();
    if (!bank) {
        Meldung(QStringLiteral("Bank: %1").arg(QString::fromStdString(fehler)), true);
        return;
    }
    ZugErgebnis ergebnis = ZügeFinden(brettFeld_->Eingabe().Stellung(), graph_, werte_, *bank);
    // The core's order is best first; the indicator says so without sorting again.
    lstZüge_->header()->blockSignals(true);
    // Matters when the user had sorted the last list by another column: the header would still
    // point there while the new rows come in by score.
    lstZüge_->header()->setSortIndicator(static_cast<int>(ZugSpalte::Punkte), Qt::DescendingOrder);
    lstZüge_->header()->blockSignals(false);
    // The rack is stored with the moves, so the rest column and Legen work with the rack that was
    // searched.
    modell_->Setzen(std::move(ergebnis.züge), *bank);
    // Still valid after the move above, which took only the vector out of the result.
    const auto anzahl = static_cast<qlonglong>(ergebnis.anzahl);
    lblAnzahl_->setText(anzahl == 1 ? QStringLiteral("1 Zug")
                                    : QStringLiteral("%1 Züge").arg(QLocale().toString(anzahl)));
    // An empty text removes the message of an earlier action once moves are found.
    Meldung(anzahl == 0 ? QStringLiteral("Kein Zug möglich.") : QString(), false);
    // Making the first row current fires currentRowChanged, which puts the best move on the board
    // as a preview.
    if (modell_->rowCount() > 0) lstZüge_->setCurrentIndex(modell_->index(0, 0));
}

// Callers pass -1 for "no row". That and a row past the end both remove the preview, so ZugIn is
// never asked for a row that is not there.
void BrettFenster::Vorschau(int zeile) {
    brettFeld_->VorschauSetzen(zeile >= 0 && zeile < modell_->rowCount() ? std::optional<Zug>(modell_->ZugIn(zeile))
                                                                         : std::nullopt);
}

// Reads everything it needs from the model first, because changing the board empties the model.
void BrettFenster::Legen() {
    const QModelIndex aktuell = lstZüge_->currentIndex();
    if (!aktuell.isValid()) return;
    // A copy, not a reference: Ändern below leads to BrettGeändert, which clears the list this
    // move lies in.
    const Zug zug = modell_->ZugIn(aktuell.row());
    // Taken from the rack stored with the moves, and before the board change for the same reason
    // as the move.
    const Text rest = RestBank(modell_->Bank(), zug);
    brettFeld_->Ändern([&](BrettEingabe& e) { e.ZugSetzen(zug); });
    // Sets off the check a second time if the text differs; the run caused by the board change
    // still saw the old rack.
    txtBank_->setText(AlsQString(rest));
    // Next come the tiles drawn: the rack field takes them, its caret behind the rest.
    txtBank_->setFocus();
    Meldung(QStringLiteral("Gelegt: %1 %2 für %3 Punkte")
                .arg(QString::fromStdString(ZugPosition(zug)), AlsQString(zug.wort), QString::number(zug.punkte)),
            false);
}

// Takes back the board alone. Tiles that Legen took from the rack field do not return to it.
void BrettFenster::Rückgängig() {
    brettFeld_->Ändern([](BrettEingabe& e) { e.Rückgängig(); });
}

// Parsing and encoding again gives the output one fixed form, whatever way the rack was typed. No
// value means the rack is bad, while an empty string is an empty rack, so callers test the
// optional and not the string.
std::optional<std::string> BrettFenster::BankFürAusgabe() {
    std::string fehler;
    const std::optional<Text> bank = BankAusText(txtBank_->text().toStdString(), fehler);
    if (!bank) {
        Meldung(QStringLiteral("Bank: %1").arg(QString::fromStdString(fehler)), true);
        return std::nullopt;
    }
    return NachUtf8(*bank);
}

bool BrettFenster::PositionSpeichern(const QString& pfad) {
    // A rack the file could not be read back with is not written.
    const std::optional<std::string> bank = BankFürAusgabe();
    if (!bank) return false;
    // Board, rack, line end: PositionLaden splits the file in this layout, so the two must change
    // together.
    const std::string inhalt = BrettAlsText(brettFeld_->Eingabe().Stellung()) + *bank + "\n";
    // Written beside and renamed over: a failed write leaves the old file whole.
    QSaveFile datei(pfad);
    // The steps stop at the first failure, and a short write counts as one. The target is replaced
    // only by commit; without it QSaveFile discards what was written.
    if (!datei.open(QIODevice::WriteOnly) ||
        datei.write(inhalt.data(), static_cast<qint64>(inhalt.size())) != static_cast<qint64>(inhalt.size()) ||
        !datei.commit()) {
        // Both values go into one arg call, so a path that itself contains "%2" is not filled in
        // by the second value.
        Meldung(QStringLiteral("„%1“ ließ sich nicht speichern: %2").arg(pfad, datei.errorString()), true);
        return false;
    }
    Meldung(QStringLiteral("Gespeichert: %1").arg(pfad), false);
    return true;
}

// Cuts the raw bytes into board and rack, then leaves the parsing of the rack and the takeover to
// StellungÜbernehmen. The board on screen stays untouched until the whole file has proved good.
bool BrettFenster::PositionLaden(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        Meldung(QStringLiteral("„%1“ ließ sich nicht öffnen: %2").arg(pfad, datei.errorString()), true);
        return false;
    }
    // Checked before reading, so a huge file is never loaded into memory. Exactly 65536 bytes
    // still pass.
    if (datei.size() > kHöchstensDateiBytes) {
        Meldung(QStringLiteral("„%1“ ist keine Stellung: die Datei ist zu groß.").arg(pfad), true);
        return false;
    }
    const QByteArray inhalt = datei.readAll();
    // The board's 15 lines, then the rack on the next one (an empty or missing line: no rack).
    int ende = 0;
    // After each round ende is the offset just behind another line end, or -1 once there are no
    // more. "ab\ncd\n" gives 3, then 6, then -1, and the loop stops.
    for (int zeilen = 0; zeilen < 15 && ende >= 0; ++zeilen) {
        ende = inhalt.indexOf('\n', ende);
        if (ende >= 0) ++ende;
    }
    std::string fehler;
    std::optional<Brett> brett;
    std::string bank;
    // Fewer than 15 line ends: the whole file is the board, whose last line may lack its line end,
    // and the rack stays empty.
    if (ende < 0) {
        brett = BrettAusText(std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())), fehler);
    } else {
        // The view includes the 15th line end and points into inhalt, which must stay unchanged
        // while it is parsed.
        brett = BrettAusText(std::string_view(inhalt.constData(), static_cast<std::size_t>(ende)), fehler);
        QByteArray rest = inhalt.mid(ende);
        // One line end is removed, "\n" before "\r", since the file is read without text
        // conversion: "ABC\r\n" becomes "ABC\r" and then "ABC". With "ABC\n\n" one line end
        // remains, and the test below refuses the file.
        if (rest.endsWith('\n')) rest.chop(1);
        if (rest.endsWith('\r')) rest.chop(1);
        if (rest.contains('\n')) {
            // Dropping the board sends this case down the same error path as a board that did not
            // parse; the text set next replaces any earlier reason.
            brett.reset();
            fehler = "nach der Bank folgt noch eine Zeile";
        }
        bank = rest.toStdString();
    }
    if (const QString grund = StellungÜbernehmen(brett, bank, fehler); !grund.isEmpty()) {
        Meldung(QStringLiteral("„%1“ ist keine Stellung: %2").arg(pfad, grund), true);
        return false;
    }
    Meldung(QStringLiteral("Geladen: %1").arg(pfad), false);
    return true;
}

// An empty return value means success, so a caller that passes no board must pass a reason in
// fehler with it.
QString BrettFenster::StellungÜbernehmen(const std::optional<Brett>& brett, const std::string& bankUtf8,
                                         const std::string& fehler) {
    if (!brett) return QString::fromStdString(fehler);
    std::string bankFehler;
    const std::optional<Text> bank = BankAusText(bankUtf8, bankFehler);
    if (!bank) return QStringLiteral("Bank: %1").arg(QString::fromStdString(bankFehler));
    // Both parts have parsed by now, so nothing after this point can refuse and leave a new board
    // beside an old rack.
    brettFeld_->Ändern([&](BrettEingabe& e) { e.StellungSetzen(*brett); });
    txtBank_->setText(AlsQString(*bank));
    // An unchanged board reports no change; the check runs for the new rack all the same.
    BrettGeändert();
    return {};
}

bool BrettFenster::CgpKopieren() {
    const std::optional<std::string> bank = BankFürAusgabe();
    if (!bank) return false;
    // The part behind the slash and the fields after it are constants, as the window keeps nothing
    // to put there. Rack ABC gives " ABC/ 0/0 0", from which CgpBank reads ABC again.
    const std::string cgp = BrettAlsCgp(brettFeld_->Eingabe().Stellung()) + " " + *bank + "/ 0/0 0";
    QApplication::clipboard()->setText(QString::fromStdString(cgp));
    Meldung(QStringLiteral("Als CGP kopiert."), false);
    return true;
}

// The same text is read twice: BrettAusCgp takes the board from it and CgpBank the rack. A fault
// in either leaves the window as it was and is shown with its reason.
bool BrettFenster::CgpEinfügen() {
    const QString text = QApplication::clipboard()->text().trimmed();
    const std::string utf8 = text.toStdString();
    std::string fehler;
    const std::optional<Brett> brett = BrettAusCgp(utf8, fehler);
    if (const QString grund = StellungÜbernehmen(brett, CgpBank(text), fehler); !grund.isEmpty()) {
        Meldung(QStringLiteral("Kein CGP-Text in der Zwischenablage: %1").arg(grund), true);
        return false;
    }
    Meldung(QStringLiteral("CGP übernommen."), false);
    return true;
}

void BrettFenster::SpeichernFragen() {
    const QString pfad = QFileDialog::getSaveFileName(this, QStringLiteral("Stellung speichern"), QString(),
                                                      QStringLiteral("Stellungen (*.txt);;Alle Dateien (*)"));
    // An empty path means the dialog was cancelled. The result needs no handling here, since
    // PositionSpeichern shows success and failure itself.
    if (!pfad.isEmpty()) PositionSpeichern(pfad);
}

void BrettFenster::LadenFragen() {
    const QString pfad = QFileDialog::getOpenFileName(this, QStringLiteral("Stellung laden"), QString(),
                                                      QStringLiteral("Stellungen (*.txt);;Alle Dateien (*)"));
    if (!pfad.isEmpty()) PositionLaden(pfad);
}

// Sees the keys of the move list before the list does. Return and the keypad's Enter are different
// key codes, so both are tested. They are consumed even when no row is current and Legen does
// nothing; other events go on as usual.
bool BrettFenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == lstZüge_ && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            Legen();
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

}  // namespace quorvel
