#pragma once
// The board window: the position typed onto the board, the rack, the moves the core finds for
// them, best first, with a preview on the board, and placing one. Thin glue: the rules, the
// scores and the word list stay in the core.

#include <QWidget>
#include <array>
#include <optional>
#include <string>

// Hidden from moc, which cannot parse the non-ASCII names of the core headers.
#ifndef Q_MOC_RUN
#include "board/Brett.h"
#include "board/Wortgraph.h"
#include "data/BuchstabenWerte.h"
#include "data/Datenbank.h"
#endif

class QLabel;
class QPushButton;
class QTreeView;

namespace quorvel {

class BrettFeld;
class Buchstabenfeld;
class ZugModell;

class BrettFenster : public QWidget {
    Q_OBJECT
public:
    // Builds the word graph from the list; the letter values are read where they are shown.
    BrettFenster(const Datenbank& datenbank, const BuchstabenWerte& werte, QWidget* parent = nullptr);
    ~BrettFenster() override;

    void Suchen();
    // Places the current row's move; nothing without one.
    void Legen();
    void Rückgängig();
    // False with the reason shown in the window when the file cannot be written or read.
    bool PositionSpeichern(const QString& pfad);
    bool PositionLaden(const QString& pfad);
    // False with the reason shown when the rack is not one.
    bool CgpKopieren();
    bool CgpEinfügen();

    // The unseen tiles as last shown: index 0..28 the letters, 29 the blanks.
    const std::array<int, 30>& Ungesehen() const { return ungesehen_; }
    const Wortgraph& Graph() const { return graph_; }
    BrettFeld& Feld() { return *brettFeld_; }
    ZugModell& Modell() { return *modell_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void SteuerelementeAnlegen();
    void BrettGeändert();
    void BankGeändert();
    // The check of the position and the unseen tiles, for the board and the rack as they are.
    void PrüfungZeigen();
    void Vorschau(int zeile);
    void Meldung(const QString& text, bool fehler);
    // Board and rack from texts; nothing changes when either is bad, and the reason is returned.
    QString StellungÜbernehmen(const std::optional<Brett>& brett, const std::string& bankUtf8,
                               const std::string& fehler);
    // The rack as written to a file or the clipboard: UTF-8, upper case, '?' for a blank.
    std::optional<std::string> BankFürAusgabe();
    void SpeichernFragen();
    void LadenFragen();

    const BuchstabenWerte& werte_;
    Wortgraph graph_;
    std::array<int, 30> ungesehen_{};

    BrettFeld* brettFeld_;
    Buchstabenfeld* txtBank_;
    QPushButton* cmdSuchen_;
    QPushButton* cmdLegen_;
    QPushButton* cmdNeu_;
    QPushButton* cmdSpeichern_;
    QPushButton* cmdLaden_;
    QPushButton* cmdCgpKopieren_;
    QPushButton* cmdCgpEinfügen_;
    QTreeView* lstZüge_;
    ZugModell* modell_;
    QLabel* lblAnzahl_;
    QLabel* lblUngesehen_;
    QLabel* lblBefund_;
    QLabel* lblMeldung_;
};

}  // namespace quorvel
