/*
 * Walks the arguments once from index 1, pairing each option with the text after its '=' or else
 * with the next argument, which is taken even when it looks like an option.
 */
#include "cli/Optionen.h"

#include "cli/Abbruch.h"

namespace quorvel::cli {

std::optional<std::map<std::string, std::string>> OptionenLesen(int argc, char** argv,
                                                                const std::set<std::string>& namen) {
    std::map<std::string, std::string> werte;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return std::nullopt;
        std::optional<std::string> wert;
        // Only the first '=' splits: `--rack=A=B` gives "A=B", and `--rack=` gives an empty value,
        // which counts as given.
        if (const auto gleich = arg.find('='); arg.rfind("--", 0) == 0 && gleich != std::string::npos) {
            wert = arg.substr(gleich + 1);
            arg = arg.substr(0, gleich);
        }
        if (!namen.count(arg)) Abbruch("unknown option '" + arg + "' (see --help)");
        if (!wert) {
            if (i + 1 >= argc) Abbruch("the option " + arg + " needs a value");
            wert = argv[++i];
        }
        werte[arg] = *wert;
    }
    return werte;
}

}  // namespace quorvel::cli
