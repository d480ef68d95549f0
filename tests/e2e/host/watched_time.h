#pragma once

#include "ui/front/time_source.h"

#include <cstdint>
#include <optional>

namespace zorvik::testhost {

// The manual clock that the host moves, counting the front end's wake requests. The front end
// asks anew after every event it hands to the game, so a request made while an input event is
// being handled shows that the event reached the game, and none shows that it was dropped.
class WatchedTime final : public ui::ManualTime {
public:
    void wakeAt(std::optional<std::int64_t> due) override {
        ++requests_;
        ui::ManualTime::wakeAt(due);
    }
    std::uint64_t requests() const { return requests_; }

private:
    std::uint64_t requests_ = 0;
};

} // namespace zorvik::testhost
