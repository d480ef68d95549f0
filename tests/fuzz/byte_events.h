#pragma once

// Reads a sequence of events from bytes, each event chosen with the game as it then stands,
// so that any bytes at all make a run of the game. The first byte picks the timer order.

#include "event.h"
#include "toolkit/game.h"

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <vector>

namespace zorvik::fuzz {

class ByteEvents {
public:
    explicit ByteEvents(std::span<const std::uint8_t> bytes)
        : bytes_(bytes) {}

    TimerOrder order() { return take() % 2 == 0 ? TimerOrder::Forward : TimerOrder::Reverse; }
    // The next event, or nothing once the bytes are used up.
    std::optional<Input> next(const Game& game);

    // Ticking time one input may spend, so that every input runs in a bounded time; clock
    // moves while no timer runs are free, however long.
    static constexpr std::int64_t kTickingTimeBudgetMs = 600'000;
    // Far beyond any play, far below where the clock's arithmetic could overflow.
    static constexpr std::int64_t kLatestMoment = std::int64_t(1) << 50;

private:
    std::uint8_t take() { return pos_ < bytes_.size() ? bytes_[pos_++] : 0; }
    std::uint64_t takeWide(int bytes);
    std::optional<Input> decode(std::uint8_t op, std::uint8_t arg, const Game& game);
    std::int64_t later(const Game& game, std::int64_t ms);

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    std::int64_t tickingTimeSpent_ = 0;
};

// Bytes that read as a player's session: mostly the steps of a player who knows the board,
// short waits and the buttons on screen, and now and then anything at all.
std::vector<std::uint8_t> playerLikeBytes(std::mt19937& random, std::size_t count);

} // namespace zorvik::fuzz
