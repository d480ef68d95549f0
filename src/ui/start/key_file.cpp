/*
 * Goes through a key file once, line by line, remembering only whether the current group is the
 * wanted one. Repeated keys are all kept, so the caller decides which one wins.
 */
#include "ui/start/key_file.h"

namespace zorvik::ui {

namespace {
std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}
} // namespace

std::vector<std::string> keyFileValues(std::istream& file, std::string_view group,
                                       std::string_view key) {
    std::vector<std::string> values;
    bool inGroup = false;
    for (std::string raw; std::getline(file, raw);) {
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            // For group "KDE", "[KDE]" fits with 5 = 3 + 2 characters; "[KDE][x]" is too long and
            // ends the group.
            inGroup = line.size() == group.size() + 2 && line.back() == ']' &&
                      line.substr(1, group.size()) == group;
            continue;
        }
        const auto equals = line.find('=');
        if (!inGroup || equals == std::string_view::npos) continue;
        if (trimmed(line.substr(0, equals)) == key)
            values.emplace_back(trimmed(line.substr(equals + 1)));
    }
    return values;
}

} // namespace zorvik::ui
