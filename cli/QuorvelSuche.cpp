// quorvel-suche: the search of the window program on the command line.

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "cli/Abbruch.h"
#include "cli/Ausgabe.h"
#include "cli/Datendateien.h"
#include "cli/Optionen.h"
#include "cli/Programmlauf.h"
#include "data/BuchstabenWerte.h"
#include "data/Dateien.h"
#include "data/Datenbank.h"
#include "data/Windows1252.h"
#include "data/ZahlLesen.h"
#include "search/ErgebnisSpalten.h"
#include "search/SuchLauf.h"

namespace {

using namespace quorvel;
using cli::Abbruch;

constexpr const char* kHilfe =
    "usage: quorvel-suche [--data DIR] --rack TEXT [--mandatory TEXT] [--forbidden TEXT]\n"
    "                     [--extra TEXT] [--min TEXT] [--maxub TEXT]\n"
    "\n"
    "Searches the word list DIR/DB1.txt with the letter values of DIR/Bewertung1.txt and\n"
    "DIR/Bewertung2.txt as the window program does. Without --data, DIR is the current\n"
    "directory when it holds DB1.txt, else the program's own data folder.\n"
    "  --rack TEXT       the letters on the rack (a blank counts as a tile)\n"
    "  --mandatory TEXT  letters every word must contain (default: none)\n"
    "  --forbidden TEXT  letters no word may contain (default: none)\n"
    "  --extra TEXT      letters a word may take from the board (default: 0)\n"
    "  --min TEXT        the minimum word value (default: 5)\n"
    "  --maxub TEXT      the highest index of the result buffer before it is halved (default: 500)\n"
    "\n"
    "Prints the rows of the result list (word, length, value, letters needed from the board,\n"
    "rack letters left over, separated by TAB), an empty line, the rows of the words that use\n"
    "up the rack, an empty line, and the number of words found.\n";

// Converts an argument to the Windows-1252 bytes the search works on. A character without such a
// byte gives up instead of being replaced, as that would change the search unnoticed. The position
// is counted from 1 in the message: fehlerStelle 0 reads "at byte 1".
Text FeldText(const std::string& option, const std::string& utf8) {
    const Utf8Umwandlung u = AusUtf8(utf8);
    if (u.fehlerStelle)
        Abbruch("the value of " + option + " holds a character that has no Windows-1252 byte (at byte " +
                std::to_string(*u.fehlerStelle + 1) + ")");
    return u.text;
}

// Gives up on a number outside 16 bits, unlike the mindestWertZeigen callback below, which keeps
// the old value in that case.
std::int16_t Int16Feld(const std::string& option, const Text& text) {
    const auto zahl = Int16Lesen(text);
    if (!zahl) Abbruch("the value of " + option + " does not fit the range -32768 to 32767");
    return *zahl;
}

// Tabs stand between the cells only, so three cells give two tabs and an empty cell still keeps
// its column.
std::string ZeileUtf8(const Zeile& zeile) {
    std::string aus;
    for (std::size_t s = 0; s < zeile.size(); ++s) {
        if (s > 0) aus += '\t';
        aus += NachUtf8(zeile[s]);
    }
    return aus;
}

// All fields are converted and checked before the word list is read. The output is gathered in one
// string and written at the end, so an error on the way leaves standard output empty.
int Ausführen(int argc, char** argv, cli::Ausgabe& ausgabe) {
    const auto gegeben = cli::OptionenLesen(
        argc, argv, {"--data", "--rack", "--mandatory", "--forbidden", "--extra", "--min", "--maxub"});
    if (!gegeben) {
        ausgabe.Schreiben(kHilfe);
        return 0;
    }
    // The defaults come first and the given options overwrite them. The rack has no default,
    // because leaving it out is an error.
    std::map<std::string, std::string> werte = {{"--data", ""},   {"--mandatory", ""}, {"--forbidden", ""},
                                                {"--extra", "0"}, {"--min", "5"},      {"--maxub", "500"}};
    for (const auto& [name, wert] : *gegeben)
        werte[name] = wert;
    // Presence is asked of gegeben, since werte cannot tell: it holds a default for --data, and
    // its operator[] would add an empty --rack.
    const bool rackGegeben = gegeben->count("--rack") > 0;
    const bool ordnerGegeben = gegeben->count("--data") > 0;
    if (!rackGegeben) Abbruch("the rack is missing: give it with --rack TEXT");

    SuchAnfrage anfrage;
    anfrage.buchstaben = FeldText("--rack", werte["--rack"]);
    anfrage.pflichtbuchstaben = FeldText("--mandatory", werte["--mandatory"]);
    anfrage.verboteneBuchstaben = FeldText("--forbidden", werte["--forbidden"]);
    anfrage.zusatzbuchstaben = FeldText("--extra", werte["--extra"]);
    // Not const, unlike maxUB: the search can change the minimum through the mindestWertZeigen
    // callback.
    std::int16_t mindestWert = Int16Feld("--min", FeldText("--min", werte["--min"]));
    const std::int16_t maxUB = Int16Feld("--maxub", FeldText("--maxub", werte["--maxub"]));

    // Only nullopt starts the lookup of the data folder; a folder that was given is used as it
    // stands, without searching elsewhere.
    const std::string ordner =
        cli::DatenOrdnerWählen(ordnerGegeben ? std::optional<std::string>(werte["--data"]) : std::nullopt);
    Rohdaten bytes;
    // Passing false keeps a missing list from being created as an empty file. Abbruch does not
    // return, so the cases need no break; nichtDa and lesefehler share the default message.
    switch (RohdatenLesen(ordner + "DB1.txt", false, bytes)) {
        case Lesestand::gelesen:
            break;
        case Lesestand::keineDatei:
            Abbruch("cannot read the data file '" + ordner + "DB1.txt': not a regular file");
        case Lesestand::zuWenigSpeicher:
            Abbruch("not enough memory for the word list '" + ordner + "DB1.txt'");
        default:
            Abbruch("cannot read the data file '" + ordner + "DB1.txt'");
    }
    // Read before the list is built, because ListeMitIndexBauen needs the letter values.
    const BuchstabenWerte bewertung =
        BewertungsFeldAusTexten(cli::DateiGanzLesen(ordner + "Bewertung1.txt", "data file"),
                                cli::DateiGanzLesen(ordner + "Bewertung2.txt", "data file"));
    // Split and indexed in one pass, and never freed: the process ends right after the search.
    static Datenbank* const liste = new Datenbank;
    static SuchIndex* const suchIndex = new SuchIndex;
    Datenbank& datenbank = *liste;
    SuchIndex& index = *suchIndex;
    // The bytes are moved in and must not be used afterwards.
    if (!ListeMitIndexBauen(std::move(bytes), bewertung, datenbank, index))
        Abbruch("not enough memory for the word list '" + ordner + "DB1.txt'");

    SuchRückrufe rückrufe;
    // The capture by reference matters: each call reads the variable anew, so a minimum set by
    // mindestWertZeigen counts from the next call on. The variables must outlive the search, as
    // they do here.
    rückrufe.mindestWert = [&] { return mindestWert; };
    rückrufe.maxUB = [&] { return maxUB; };
    // There is no window to stop the search or ask for a refresh, so both answers are fixed.
    rückrufe.sucheAbbrechen = [] { return false; };
    rückrufe.anzeigeAktualisierenHolen = [] { return false; };
    // The minimum field's change handling: a number out of range leaves the old value.
    rückrufe.mindestWertZeigen = [&](const Text& text) {
        if (const auto zahl = Int16Lesen(text)) mindestWert = *zahl;
    };
    const SuchErgebnis ergebnis = SucheAusführen(anfrage, datenbank, index, rückrufe);

    const RackLesen rack = [&] { return anfrage.buchstaben; };
    std::string aus;
    // Two rounds, first the results, then the words that use up the rack. Each ends with an empty
    // line even without rows, so the blocks stay recognisable: with both tables empty, the output
    // is two empty lines and the count.
    for (const ErgebnisFeld* feld : {&ergebnis.ergebnisFeld, &ergebnis.bonusFeld}) {
        ErgebnisTabelle liste;
        // The bonus words are fetched only when bonusGefunden is set; otherwise the table stays
        // empty. This liste hides the pointer of the same name above, while datenbank still refers
        // to the word list.
        if (feld == &ergebnis.ergebnisFeld || ergebnis.bonusGefunden)
            ListeFüllen(liste, WörterHolen(*feld, datenbank), bewertung, rack);
        for (const Zeile& z : liste.AlleZeilen())
            aus += ZeileUtf8(z) + '\n';
        aus += '\n';
    }
    // The number is the search's own count, not the number of rows printed above.
    aus += std::to_string(ergebnis.gefunden) + NachUtf8(" W\xF6rter gefunden") + '\n';
    ausgabe.Schreiben(aus);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return cli::Programmlauf("quorvel-suche", "the output",
                             [&](cli::Ausgabe& ausgabe) { return Ausführen(argc, argv, ausgabe); });
}
