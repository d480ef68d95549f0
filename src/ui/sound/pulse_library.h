/*
 * Holds the client library's functions as pointers that are looked up while the program runs. One
 * macro list drives both halves: the struct expands it into pointer members, and load() expands it
 * again to find each name with dlsym. A function added to the list therefore gets its member and
 * its lookup together, and also becomes required, since load() returns nothing if a single name is
 * absent. Callers go through the struct that load() returned, as one made by default holds only
 * null pointers.
 */
#pragma once

#include <pulse/context.h>
#include <pulse/glib-mainloop.h>
#include <pulse/operation.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>

#include <optional>

// The functions of the sound server's client library that the game calls.
#define ZORVIK_PULSE_FUNCTIONS(X)                                                                  \
    X(pa_glib_mainloop_new)                                                                        \
    X(pa_glib_mainloop_get_api)                                                                    \
    X(pa_glib_mainloop_free)                                                                       \
    X(pa_proplist_new)                                                                             \
    X(pa_proplist_sets)                                                                            \
    X(pa_proplist_free)                                                                            \
    X(pa_context_new_with_proplist)                                                                \
    X(pa_context_set_state_callback)                                                               \
    X(pa_context_connect)                                                                          \
    X(pa_context_get_state)                                                                        \
    X(pa_context_disconnect)                                                                       \
    X(pa_context_unref)                                                                            \
    X(pa_stream_new)                                                                               \
    X(pa_stream_set_state_callback)                                                                \
    X(pa_stream_set_write_callback)                                                                \
    X(pa_stream_connect_playback)                                                                  \
    X(pa_stream_get_state)                                                                         \
    X(pa_stream_get_buffer_attr)                                                                   \
    X(pa_stream_writable_size)                                                                     \
    X(pa_stream_write)                                                                             \
    X(pa_stream_cork)                                                                              \
    X(pa_stream_flush)                                                                             \
    X(pa_stream_disconnect)                                                                        \
    X(pa_stream_unref)                                                                             \
    X(pa_operation_unref)

namespace zorvik::ui {

// The client library, loaded the first time sound is on: a game that stays silent never
// loads it, nor the dozen codec libraries it brings along, and starts as fast as without.
struct PulseLibrary {
// decltype takes the pointer's type from the library's own header without evaluating the address,
// so this makes no link-time reference to the function, and a call with wrong arguments still
// fails to compile. The `::` is needed because the member bears the same name as the function it
// points to.
#define ZORVIK_PULSE_POINTER(name) decltype(&::name) name = nullptr;
    // Copying the struct copies just these pointers, and the copies stay usable because load()
    // leaves the library open once it succeeds.
    ZORVIK_PULSE_FUNCTIONS(ZORVIK_PULSE_POINTER)
#undef ZORVIK_PULSE_POINTER

    // Nothing where the library is not installed.
    static std::optional<PulseLibrary> load();
};

} // namespace zorvik::ui
