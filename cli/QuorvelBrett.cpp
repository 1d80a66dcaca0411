// quorvel-brett: every legal move on a board for a rack, best first.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "board/BrettText.h"
#include "board/Stellungspruefung.h"
#include "board/Zuggenerator.h"
#include "data/BuchstabenWerte.h"
#include "data/Datenbank.h"
#include "data/Windows1252.h"

namespace {

using namespace quorvel;

constexpr const char* kHilfe =
    "usage: quorvel-brett [--data DIR] (--board FILE | --cgp TEXT) --rack TEXT [--top N]\n"
    "\n"
    "Lists every legal move on the board for the rack, best first, with the words of DIR/DB1.txt\n"
    "and the letter values of DIR/Bewertung1.txt and DIR/Bewertung2.txt (DIR defaults to the\n"
    "current directory).\n"
    "  --board FILE  15 lines of 15 characters: '.' empty, a letter a tile, lower case a blank\n"
    "  --cgp TEXT    the board field of a CGP line: rows separated by '/', digits for empty\n"
    "                squares, lower case for blanks; the rest of the line is ignored\n"
    "  --rack TEXT   up to 7 tiles, letters in either case, '?' for a blank\n"
    "  --top N       print only the N best moves\n"
    "\n"
    "Prints one move a line (score, position, word, separated by TAB; the position is row and\n"
    "column across, column and row down), an empty line, and the number of all legal moves.\n";

struct Fehler {
    std::string meldung;
};

[[noreturn]] void Abbruch(const std::string& meldung) {
    throw Fehler{meldung};
}

// Where the data files are looked for when --data is not given.
std::string DatenOrdner(const std::optional<std::string>& gegeben) {
    std::string ordner = gegeben.value_or(".");
    if (!ordner.empty() && ordner.back() != '/') ordner += '/';
    return ordner;
}

// Reads a regular file whole, without creating it.
Text GanzLesen(const std::string& pfad, const std::string& was) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) Abbruch("cannot read the " + was + " '" + pfad + "'");
    struct stat info {};
    const bool regulär = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    Text text;
    bool gut = regulär;
    if (gut) {
        text.resize(static_cast<std::size_t>(info.st_size));
        std::size_t gelesen = 0;
        while (gut && gelesen < text.size()) {
            const ssize_t n = ::read(fd, text.data() + gelesen, text.size() - gelesen);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) gut = false;
            if (n <= 0) break;
            gelesen += static_cast<std::size_t>(n);
        }
        text.resize(gelesen);
    }
    ::close(fd);
    if (!gut) Abbruch("cannot read the " + was + " '" + pfad + "'" + (regulär ? "" : ": not a regular file"));
    return text;
}

std::size_t AnzahlLesen(const std::string& option, const std::string& text) {
    std::size_t n = 0;
    if (text.empty()) Abbruch("the value of " + option + " is not a whole number of 0 or more");
    for (const char c : text) {
        if (c < '0' || c > '9') Abbruch("the value of " + option + " is not a whole number of 0 or more");
        if (n > (SIZE_MAX - 9) / 10) Abbruch("the value of " + option + " is too large");
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    return n;
}

std::string SteinName(int index) {
    if (index == kBuchstabenAnzahl) return "blanks";
    return "'" + NachUtf8(std::string(1, static_cast<char>(BuchstabeAusIndex(index)))) + "'";
}

void Schreiben(const std::string& text) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) Abbruch("cannot write the moves");
}

int Ausführen(int argc, char** argv) {
    std::map<std::string, std::optional<std::string>> werte = {
        {"--data", {}}, {"--board", {}}, {"--cgp", {}}, {"--rack", {}}, {"--top", {}}};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Schreiben(kHilfe);
            if (std::fflush(stdout) != 0 || std::ferror(stdout)) Abbruch("cannot write the help");
            return 0;
        }
        std::optional<std::string> wert;
        if (const auto gleich = arg.find('='); arg.rfind("--", 0) == 0 && gleich != std::string::npos) {
            wert = arg.substr(gleich + 1);
            arg = arg.substr(0, gleich);
        }
        if (!werte.count(arg)) Abbruch("unknown option '" + arg + "' (see --help)");
        if (!wert) {
            if (i + 1 >= argc) Abbruch("the option " + arg + " needs a value");
            wert = argv[++i];
        }
        werte[arg] = *wert;
    }
    if (werte["--board"] && werte["--cgp"]) Abbruch("give the board either with --board or with --cgp, not both");
    if (!werte["--board"] && !werte["--cgp"]) Abbruch("the board is missing: give it with --board FILE or --cgp TEXT");
    if (!werte["--rack"]) Abbruch("the rack is missing: give it with --rack TEXT");
    const std::size_t höchstens = werte["--top"] ? AnzahlLesen("--top", *werte["--top"]) : SIZE_MAX;

    std::string fehler;
    const std::optional<Brett> brett = werte["--board"]
                                           ? BrettAusText(GanzLesen(*werte["--board"], "board file"), fehler)
                                           : BrettAusCgp(*werte["--cgp"], fehler);
    if (!brett) Abbruch(fehler);
    const std::optional<Text> bank = BankAusText(*werte["--rack"], fehler);
    if (!bank) Abbruch(fehler);
    const auto übrig = UngeseheneSteine(*brett, *bank);
    for (int i = 0; i <= kBuchstabenAnzahl; ++i)
        if (übrig[static_cast<std::size_t>(i)] < 0)
            Abbruch("board and rack hold more " + SteinName(i) + " than the set has (" +
                    std::to_string(-übrig[static_cast<std::size_t>(i)]) + " too many)");

    const std::string ordner = DatenOrdner(werte["--data"]);
    const Datenbank datenbank = Datenbank::AusText(GanzLesen(ordner + "DB1.txt", "data file"));
    if (datenbank.Unlesbar()) Abbruch("not enough memory for the word list '" + ordner + "DB1.txt'");
    const BuchstabenWerte bewertung = BewertungsFeldAusTexten(GanzLesen(ordner + "Bewertung1.txt", "data file"),
                                                              GanzLesen(ordner + "Bewertung2.txt", "data file"));
    const Wortgraph graph = Wortgraph::AusDatenbank(datenbank);
    const ZugErgebnis ergebnis = ZügeFinden(*brett, graph, bewertung, *bank, höchstens);

    std::string aus;
    for (const Zug& z : ergebnis.züge) {
        aus += std::to_string(z.punkte) + '\t' + ZugPosition(z) + '\t' + NachUtf8(z.wort) + '\n';
        if (aus.size() >= 1 << 16) {
            Schreiben(aus);
            aus.clear();
        }
    }
    aus += '\n' + std::to_string(ergebnis.anzahl) + NachUtf8(" Z\xFCge") + '\n';
    Schreiben(aus);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) Abbruch("cannot write the moves");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int code = 2;
    try {
        code = Ausführen(argc, argv);
    } catch (const Fehler& f) {
        std::cerr << "quorvel-brett: " << f.meldung << '\n';
    } catch (const std::exception& e) {
        std::cerr << "quorvel-brett: " << e.what() << '\n';
    }
    // Output that never reached its file is a failure, also when the close finds it.
    if (std::fclose(stdout) != 0 && code == 0) {
        std::cerr << "quorvel-brett: cannot write the moves\n";
        code = 2;
    }
    return code;
}
