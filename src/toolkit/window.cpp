/*
 * Looks up windows, controls and timers by name with linear scans that take the first exact match;
 * a miss gives an empty optional for a window and -1 for a control or timer.
 */
#include "toolkit/window.h"

namespace zorvik {

namespace {
// Must stay in WindowId order, since windowName indexes with the enum's value: GameOver is 4 and
// gives "Form5".
constexpr std::array<std::string_view, kWindowCount> kNames{"Form1", "Form2", "Form3", "Form4",
                                                            "Form5", "Form6", "Form7"};

template <class Items> int indexByName(const Items& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return int(i);
    return -1;
}
} // namespace

std::string_view windowName(WindowId id) {
    return kNames[std::size_t(id)];
}

std::optional<WindowId> windowByName(std::string_view name) {
    for (WindowId id : kAllWindows)
        if (windowName(id) == name) return id;
    return std::nullopt;
}

int WindowDesign::controlIndex(std::string_view name) const {
    return indexByName(controls, name);
}
int WindowDesign::timerIndex(std::string_view name) const {
    return indexByName(timers, name);
}

} // namespace zorvik
