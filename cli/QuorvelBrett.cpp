// quorvel-brett: every legal move on a board for a rack, best first.

#include <cerrno>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "board/BrettText.h"
#include "board/Stellungspruefung.h"
#include "board/Zuggenerator.h"
#include "cli/Abbruch.h"
#include "cli/Ausgabe.h"
#include "cli/Datendateien.h"
#include "cli/Optionen.h"
#include "cli/Programmlauf.h"
#include "data/BuchstabenWerte.h"
#include "data/Datenbank.h"
#include "data/Windows1252.h"

namespace {

using namespace quorvel;
using cli::Abbruch;

constexpr const char* kHilfe =
    "usage: quorvel-brett [--data DIR] (--board FILE | --cgp TEXT) --rack TEXT [--top N]\n"
    "\n"
    "Lists every legal move on the board for the rack, best first, with the words of DIR/DB1.txt\n"
    "and the letter values of DIR/Bewertung1.txt and DIR/Bewertung2.txt. Without --data, DIR is\n"
    "the current directory when it holds DB1.txt, else the program's own data folder.\n"
    "  --board FILE  15 lines of 15 characters: '.' empty, a letter a tile, lower case a blank\n"
    "  --cgp TEXT    the board field of a CGP line: rows separated by '/', digits for empty\n"
    "                squares, lower case for blanks; the rest of the line is ignored\n"
    "  --rack TEXT   up to 7 tiles, letters in either case, '?' for a blank\n"
    "  --top N       print only the N best moves\n"
    "\n"
    "Prints one move a line (score, position, word, separated by TAB; the position is row and\n"
    "column across, column and row down), an empty line, and the number of all legal moves.\n";

// Takes digits only, so a sign, a space or a decimal point gives up, as does an empty text.
// Leading zeros do no harm: "007" is 7.
std::size_t AnzahlLesen(const std::string& option, const std::string& text) {
    std::size_t n = 0;
    if (text.empty()) Abbruch("the value of " + option + " is not a whole number of 0 or more");
    for (const char c : text) {
        if (c < '0' || c > '9') Abbruch("the value of " + option + " is not a whole number of 0 or more");
        // Tested before the multiplication, because unsigned overflow would wrap without notice.
        // The limit leaves room for the largest digit: were SIZE_MAX 255, it would be 24, and 24 *
        // 10 + 9 = 249 still fits.
        if (n > (SIZE_MAX - 9) / 10) Abbruch("the value of " + option + " is too large");
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    return n;
}

// Names a tile kind for the message about too many tiles. The index after the last letter stands
// for the blanks and must not reach BuchstabeAusIndex; a letter comes out in quotes, as UTF-8.
std::string SteinName(int index) {
    if (index == kBuchstabenAnzahl) return "blanks";
    std::string name = "'";
    name += NachUtf8(std::string(1, static_cast<char>(BuchstabeAusIndex(index))));
    name += '\'';
    return name;
}

// Options, board and rack are checked before the word list is read and its graph built, so a wrong
// rack is reported without that work. Every error leaves as an exception that Programmlauf turns
// into a message; only success and the help text return 0.
int Ausführen(int argc, char** argv, cli::Ausgabe& ausgabe) {
    const auto gelesen = cli::OptionenLesen(argc, argv, {"--data", "--board", "--cgp", "--rack", "--top"});
    if (!gelesen) {
        ausgabe.Schreiben(kHilfe);
        return 0;
    }
    // With optional values, looking up an option that was not given yields an empty optional,
    // which keeps it apart from an option given with an empty text.
    std::map<std::string, std::optional<std::string>> werte;
    for (const auto& [name, wert] : *gelesen)
        werte[name] = wert;
    if (werte["--board"] && werte["--cgp"]) Abbruch("give the board either with --board or with --cgp, not both");
    if (!werte["--board"] && !werte["--cgp"]) Abbruch("the board is missing: give it with --board FILE or --cgp TEXT");
    if (!werte["--rack"]) Abbruch("the rack is missing: give it with --rack TEXT");
    // Without --top the limit is SIZE_MAX, which no list of moves can exceed.
    const std::size_t höchstens = werte["--top"] ? AnzahlLesen("--top", *werte["--top"]) : SIZE_MAX;

    std::string fehler;
    // Both readers return an empty optional on bad input and put the message in fehler. The checks
    // above make sure that exactly one of the two options is there to be dereferenced.
    const std::optional<Brett> brett = werte["--board"]
                                           ? BrettAusText(cli::DateiGanzLesen(*werte["--board"], "board file"), fehler)
                                           : BrettAusCgp(*werte["--cgp"], fehler);
    if (!brett) Abbruch(fehler);
    const std::optional<Text> bank = BankAusText(*werte["--rack"], fehler);
    if (!bank) Abbruch(fehler);
    const auto übrig = UngeseheneSteine(*brett, *bank);
    // The bound is <= because the blanks have their own entry behind the letters. A negative count
    // means that board and rack use more than exist: -2 is reported as "2 too many".
    for (int i = 0; i <= kBuchstabenAnzahl; ++i)
        if (übrig[static_cast<std::size_t>(i)] < 0)
            Abbruch("board and rack hold more " + SteinName(i) + " than the set has (" +
                    std::to_string(-übrig[static_cast<std::size_t>(i)]) + " too many)");

    const std::string ordner = cli::DatenOrdnerWählen(werte["--data"]);
    const Datenbank datenbank = Datenbank::AusText(cli::DateiGanzLesen(ordner + "DB1.txt", "data file"));
    if (datenbank.Unlesbar()) Abbruch("not enough memory for the word list '" + ordner + "DB1.txt'");
    const BuchstabenWerte bewertung =
        BewertungsFeldAusTexten(cli::DateiGanzLesen(ordner + "Bewertung1.txt", "data file"),
                                cli::DateiGanzLesen(ordner + "Bewertung2.txt", "data file"));
    const Wortgraph graph = Wortgraph::AusDatenbank(datenbank);
    const ZugErgebnis ergebnis = ZügeFinden(*brett, graph, bewertung, *bank, höchstens);

    std::string aus;
    for (const Zug& z : ergebnis.züge) {
        aus += std::to_string(z.punkte) + '\t' + ZugPosition(z) + '\t' + NachUtf8(z.wort) + '\n';
        // Handed over in pieces of about 64 KiB, so the text of a long list is not held in memory
        // as a whole. A failed write does not end the loop: Ausgabe drops the rest and
        // Programmlauf reports the failure afterwards.
        if (aus.size() >= 1 << 16) {
            ausgabe.Schreiben(aus);
            aus.clear();
        }
    }
    // The leading line break makes the empty line, since each move has already ended its own. The
    // number comes from ergebnis.anzahl and not from the size of the list, which --top may have
    // cut. \xFC is the Windows-1252 byte of ü; its escape ends at the g, which is no hex digit.
    aus += '\n' + std::to_string(ergebnis.anzahl) + NachUtf8(" Z\xFCge") + '\n';
    ausgabe.Schreiben(aus);
    return 0;
}

}  // namespace

// The callback gets only the Ausgabe, so the arguments reach Ausführen through the capture.
int main(int argc, char** argv) {
    return cli::Programmlauf("quorvel-brett", "the moves",
                             [&](cli::Ausgabe& ausgabe) { return Ausführen(argc, argv, ausgabe); });
}
