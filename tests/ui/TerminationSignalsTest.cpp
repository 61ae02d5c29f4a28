// SIGTERM, SIGINT and SIGHUP reach the event loop as a call of the closing action, on the
// user-interface thread, instead of ending the program on the spot.
#include "TerminationSignals.h"

#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace vostral {
namespace {

TEST(TerminationSignalsTest, EachSignalRunsTheClosingActionInTheEventLoop) {
    int closings = 0;
    TTerminationSignals caught([&] { ++closings; });
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const int before = closings;
        ASSERT_EQ(std::raise(signal), 0);
        EXPECT_EQ(closings, before) << "ran inside the signal handler";
        EXPECT_TRUE(QTest::qWaitFor([&] { return closings == before + 1; }, 2000)) << signal;
    }
}

TEST(TerminationSignalsTest, SignalsAreLeftAloneAgainAfterwards) {
    {
        TTerminationSignals caught([] {});
    }
    struct sigaction current {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &current), 0);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
}

} // namespace
} // namespace vostral
