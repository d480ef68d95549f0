#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik::ui {

// Every value that a key file (the INI-like files of GTK and KDE) gives one key in one group,
// in the file's order: lines "key=value" under the line "[group]", spaces around key and value
// dropped, lines starting with '#' skipped. A group may appear several times.
std::vector<std::string> keyFileValues(std::istream& file, std::string_view group,
                                       std::string_view key);

} // namespace zorvik::ui
