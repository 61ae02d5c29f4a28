// A side value of the record ("ScoreNames", "ScoreAssists") damaged in each way its row keys can
// be (RowKey.h): what its reader must refuse whole. good is a value whose first key starts
// after its version byte.
#pragma once

#include <cstdint>
#include <vector>

namespace vostral::test {

inline std::vector<std::vector<std::uint8_t>>
DamagedRowKeys(const std::vector<std::uint8_t>& good) {
    std::vector<std::vector<std::uint8_t>> damaged;
    damaged.push_back({}); // empty
    damaged.push_back(good);
    damaged.back()[0] = 2;                             // another version
    damaged.push_back({good.begin(), good.end() - 1}); // cut short
    damaged.push_back(good);
    damaged.back().push_back(0); // a byte left over
    damaged.push_back(good);
    damaged.back()[1] = 2; // a third table
    damaged.push_back(good);
    damaged.back()[18] = 21; // a name field longer than 20
    return damaged;
}

} // namespace vostral::test
