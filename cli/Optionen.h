#pragma once
// The options of a command line: `--name VALUE` or `--name=VALUE`, read in order.

#include <map>
#include <optional>
#include <set>
#include <string>

namespace quorvel::cli {

// The value of each option given, the last one winning; names outside `namen` give up. Nothing
// when --help or -h comes first among what is not a value: the caller prints its help.
std::optional<std::map<std::string, std::string>> OptionenLesen(int argc, char** argv,
                                                                const std::set<std::string>& namen);

}  // namespace quorvel::cli
