#include "cli/Programmlauf.h"

#include <exception>
#include <iostream>

#include "cli/Abbruch.h"

namespace quorvel::cli {

int Programmlauf(const std::string& name, const std::string& ausgabeName,
                 const std::function<int(Ausgabe&)>& ausführen) {
    // A closed stdout would be taken over by the next file opened, so refuse it up front.
    if (!StandardausgabeOffen()) {
        std::cerr << name << ": cannot write " << ausgabeName << ": standard output is closed\n";
        return 2;
    }
    try {
        Ausgabe ausgabe;
        const int code = ausführen(ausgabe);
        if (const auto fehler = ausgabe.Beenden()) Abbruch("cannot write " + ausgabeName + ": " + *fehler);
        return code;
    } catch (const Fehler& f) {
        std::cerr << name << ": " << f.meldung << '\n';
    } catch (const std::exception& e) {
        std::cerr << name << ": " << e.what() << '\n';
    }
    return 2;
}

}  // namespace quorvel::cli
