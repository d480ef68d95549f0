// libFuzzer entry point: every input is a run of the program (see ByteEvents); a broken rule
// aborts, so that libFuzzer keeps the input as a crash.

#include "session.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Printed when the fuzzer exits, for the figures of a run.
struct Totals {
    long long inputs = 0, events = 0;
    ~Totals() { std::fprintf(stderr, "zorvik: %lld inputs, %lld events\n", inputs, events); }
} totals;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zorvik::fuzz::RunReport report = zorvik::fuzz::playBytes({data, size});
    ++totals.inputs;
    totals.events += report.events;
    if (!report.broken.empty()) {
        std::fputs(zorvik::fuzz::explain(report).c_str(), stderr);
        std::abort();
    }
    return 0;
}
