// The core's stop token: what a source's request reaches, and the desktop's std::stop_token
// passed where the core takes its own.

#include "numeric/stop_token.h"

#include <gtest/gtest.h>

#include "time_series/time_series.h"

namespace cobweb {
namespace {

TEST(StopToken, SeesOnlyItsOwnSourcesRequest) {
    EXPECT_FALSE(StopToken().stop_requested()) << "a default token never stops";
    StopSource source;
    StopSource other;
    const StopToken before = source.token();
    const StopToken copy = before;
    other.request_stop();
    EXPECT_FALSE(before.stop_requested()) << "another source's request";
    source.request_stop();
    EXPECT_TRUE(before.stop_requested()) << "a token taken before the request";
    EXPECT_TRUE(copy.stop_requested()) << "a copy of that token";
    EXPECT_TRUE(source.token().stop_requested()) << "a token taken after it";
}

TEST(StopToken, OutlivesItsSource) {
    StopToken token;
    {
        StopSource source;
        token = source.token();
        source.request_stop();
    }
    EXPECT_TRUE(token.stop_requested());
}

#if defined(__cpp_lib_jthread)
// The window's jobs hold a std::stop_source; its token reaches the core's loops unchanged.
TEST(StopToken, StandardTokenStopsTheCore) {
    std::stop_source source;
    source.request_stop();
    EXPECT_FALSE(compute_time_series({3, 0.3, 1'000'000, 1e-9}, source.get_token()));
    EXPECT_TRUE(compute_time_series({3, 0.3, 10, 1e-9}, std::stop_source().get_token()));
}
#endif

}  // namespace
}  // namespace cobweb
