#pragma once

#include <cstdlib>

namespace zorvik::ui {

// An environment variable's value, or null where it is unset or empty: the sound server's
// client library counts an empty one as unset too.
inline const char* environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

} // namespace zorvik::ui
