#include <gtest/gtest.h>

#include "support.h"

TEST(Runner, StartsWithTheOpening) {
    test::Run run;
    EXPECT_EQ(run.game().RunningTimer(), Timer4);
    run.Do("tick 120\n");
    EXPECT_EQ(run.game().RunningTimer(), Timer2);
}
