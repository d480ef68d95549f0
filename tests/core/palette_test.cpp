/*
 * Checks the sixteen palette colours, the rounding that picks one of them, and the random source
 * that drives the choice. A draw r from 0 up to but not including 1 is multiplied by 15 and
 * rounded to an entry from 0 to 15. The tests take these stages one by one, then together through
 * the barrier colours of a level's first death.
 */
#include "engine/palette.h"
#include "levels/level1/level1.h"
#include "play.h"
#include "toolkit/random.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

namespace zorvik::test {

TEST(Palette, HoldsTheSixteenColoursAsStoredValues) {
    constexpr std::array<std::uint32_t, 16> stored{0x00000000, 0x00800000, 0x00008000, 0x00808000,
                                                   0x00000080, 0x00800080, 0x00008080, 0x00C0C0C0,
                                                   0x00808080, 0x00FF0000, 0x0000FF00, 0x00FFFF00,
                                                   0x000000FF, 0x00FF00FF, 0x0000FFFF, 0x00FFFFFF};
    for (std::size_t n = 0; n < stored.size(); ++n)
        EXPECT_EQ(kPalette[n].value, stored[n]) << "entry " << n;
    // Red sits in the lowest byte and blue in the third: entry 12 is 0x000000FF and entry 9 is
    // 0x00FF0000. Reading the values in the usual RGB order would swap the two.
    EXPECT_EQ(kPalette[12].red(), 255);
    EXPECT_EQ(kPalette[9].blue(), 255);
}

TEST(Palette, RoundsHalvesToTheEvenNeighbour) {
    struct Case {
        double x;
        int n;
    };
    // Rounding halves upwards would fail on 0.5, 2.5, 8.5 and 14.5, giving 1, 3, 9 and 15.
    const Case cases[] = {{0.0, 0},   {0.5, 0},    {0.5000001, 1}, {1.5, 2},
                          {2.5, 2},   {3.4999, 3}, {7.5, 8},       {8.5, 8},
                          {13.5, 14}, {14.5, 14},  {14.6, 15},     {14.999999, 15}};
    for (const Case& c : cases) EXPECT_EQ(roundHalfToEven(c.x), c.n) << c.x;
}

TEST(Palette, EntryIsFifteenTimesTheDrawFormedInDoubleThenRounded) {
    struct Case {
        float r;
        int n;
        const char* why;
    };
    // Only r = 0.5 makes 15 x r exactly a half (7.5); no float r gives 0.5 or 14.5 exactly. The
    // floats next to 1/30 and 29/30 give products a hair off those halves, which a product
    // rounded to float would turn into the halves themselves.
    const Case cases[] = {
        {0.0f, 0, "the smallest draw"},
        {0.5f, 8, "7.5 exactly, to the even 8"},
        {0x1.111110p-5f, 0, "just below 1/30: 0.49999997"},
        {0x1.111112p-5f, 1, "just above 1/30: 0.500000026, in float 0.5"},
        {0x1.eeeeeep-1f, 14, "just below 29/30: 14.4999996"},
        {0x1.eeeef0p-1f, 15, "just above 29/30: 14.5000005, in float 14.5"},
        {0x1.fffffep-1f, 15, "the largest draw below 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(paletteEntryFor(c.r), c.n) << c.why;
}

TEST(RandomSource, DrawsLieInTheUnitIntervalAndEveryRunStartsTheSameSequence) {
    Random a, b;
    std::array<int, 16> entries{};
    for (int i = 0; i < 150000; ++i) {
        const float r = a.next();
        ASSERT_EQ(r, b.next()) << "draw " << i;
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        // The range checks above must come first: a draw of 1.1 would give entry 16, past the end
        // of the array.
        ++entries[std::size_t(paletteEntryFor(r))];
    }
    // Entries 1 to 14 come with probability 1/15 each, 0 and 15 with 1/30.
    for (int n = 1; n <= 14; ++n) EXPECT_NEAR(entries[std::size_t(n)], 10000, 400) << n;
    // The end entries collect draws from a span half as wide, so 150,000 / 30 = 5,000 are
    // expected.
    EXPECT_NEAR(entries[0], 5000, 300);
    EXPECT_NEAR(entries[15], 5000, 300);
}

TEST(RandomSource, TheFirstDeathOfEveryRunFlashesTheSameColours) {
    const auto firstDeath = [] {
        // Each call needs its own Play, so that both deaths start from the beginning of the random
        // sequence.
        Play play;
        play.openLevel(WindowId::Level1);
        play.dieFromStart(WindowId::Level1);
        std::vector<Color> fills;
        for (int i = 0; i < level1::kBarriers; ++i)
            fills.push_back(play.piece(WindowId::Level1, level1::firstBarrier + i).fill);
        return fills;
    };
    const std::vector<Color> run1 = firstDeath(), run2 = firstDeath();
    EXPECT_EQ(run1, run2);
    std::set<std::uint32_t> distinct;
    for (Color c : run1) distinct.insert(c.value);
    // Two equal runs would also result if every barrier had the same colour; this rules that out.
    EXPECT_GE(distinct.size(), 12u) << "the barriers flash in many colours";
}

} // namespace zorvik::test
