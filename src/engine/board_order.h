#pragma once

#include <vector>

namespace zorvik {

// Appends the piece indices of barriers `from` down to `to` to a drawing order.
inline void appendBarriersDown(std::vector<int>& order, int firstBarrier, int from, int to) {
    for (int i = from; i >= to; --i) order.push_back(firstBarrier + i);
}

} // namespace zorvik
