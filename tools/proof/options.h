#pragma once

// Command-line pieces that the proof tools share.

#include "toolkit/clock.h"

#include <optional>
#include <string_view>

namespace zorvik::proof {

// The value of `--name=value` if `arg` is that option.
inline std::optional<std::string_view> optionValue(std::string_view arg, std::string_view name) {
    if (arg.size() <= name.size() + 2 || !arg.starts_with("--") ||
        arg.substr(2, name.size()) != name || arg[2 + name.size()] != '=')
        return std::nullopt;
    return arg.substr(name.size() + 3);
}

inline std::optional<TimerOrder> timerOrderByName(std::string_view name) {
    if (name == "forward") return TimerOrder::Forward;
    if (name == "reverse") return TimerOrder::Reverse;
    return std::nullopt;
}

// Exit status of a tool that was given a bad command line or a bad log.
inline constexpr int kBadInput = 2;

} // namespace zorvik::proof
