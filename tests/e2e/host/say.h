#pragma once

#include <cstdio>
#include <string_view>

namespace zorvik::testhost {

// One line to the driver, at once: it waits for each line before it goes on.
inline void say(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace zorvik::testhost
