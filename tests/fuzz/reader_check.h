#pragma once

// What the settings readers' fuzz targets do when a reader breaks a promise: name it and abort,
// so that libFuzzer keeps the input as a crash.

#include <cstdio>
#include <cstdlib>

namespace zorvik::fuzz {

inline void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "zorvik: the reader broke a promise: %s\n", promise);
    std::abort();
}

} // namespace zorvik::fuzz
