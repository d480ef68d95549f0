#include "tool_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace zorvik::proof::test {

// The replay of every committed log, in both timer orders, against its trace as first recorded:
// any change to the core, the log reader or the dump that shows in a replay shows here, at the
// first line that differs. After a change that is meant to show, write the new trace with
//     zorvik-replay --order=ORDER --trace tests/proof/logs/NAME.log >
//     tests/proof/dumps/NAME.ORDER.trace
// and say in the commit why it changed.
TEST(ReplayTraces, EveryCommittedLogReplaysToItsRecordedTraceInBothOrders) {
    namespace fs = std::filesystem;
    int logs = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(kLogs)) {
        if (entry.path().extension() != ".log") continue;
        ++logs;
        for (const std::string order : {"forward", "reverse"}) {
            const std::string name = entry.path().stem().string() + "." + order + ".trace";
            SCOPED_TRACE(name);
            const fs::path expectedPath = fs::path(PROOF_TRACES) / name;
            ASSERT_TRUE(fs::exists(expectedPath)) << "no recorded trace " << expectedPath;
            const ToolResult r =
                runTool(kReplay, {"--order=" + order, "--trace", entry.path().string()});
            ASSERT_EQ(r.status, 0) << r.err;
            const std::vector<std::string> expected = lines(readFile(expectedPath.string()));
            const std::vector<std::string> actual = lines(r.out);
            const auto [e, a] =
                std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
            EXPECT_TRUE(e == expected.end() && a == actual.end())
                << "first difference at dump " << (e - expected.begin()) + 1 << " of "
                << expected.size() << "\nexpected: " << (e == expected.end() ? "(none)" : *e)
                << "\nactual:   " << (a == actual.end() ? "(none)" : *a);
        }
    }
    EXPECT_GT(logs, 0) << "no logs in " << kLogs;
}

} // namespace zorvik::proof::test
