#include "ui/sound/pulse_library.h"

#include <dlfcn.h>

#include <optional>

namespace zorvik::ui {

namespace {
// The main-loop library depends on the client library, so opening it opens both.
constexpr const char* kLibrary = "libpulse-mainloop-glib.so.0";
} // namespace

std::optional<PulseLibrary> PulseLibrary::load() {
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return std::nullopt;
    PulseLibrary library;
    bool complete = true;
#define ZORVIK_PULSE_FIND(name)                                                                    \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name));                 \
    complete = complete && library.name;
    ZORVIK_PULSE_FUNCTIONS(ZORVIK_PULSE_FIND)
#undef ZORVIK_PULSE_FIND
    if (!complete) {
        dlclose(handle);
        return std::nullopt;
    }
    // Never closed: the GLib loop may still hold the library's sources when the game ends.
    return library;
}

} // namespace zorvik::ui
