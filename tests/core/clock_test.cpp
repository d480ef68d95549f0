#include "toolkit/clock.h"

#include <gtest/gtest.h>

using namespace zorvik;
TEST(Clock, Placeholder) { Clock c; EXPECT_EQ(c.now(), 0); }
