// The record of a first start, and how its normal-mode table reads: shared by the records'
// tests and the game's tests of the table box.
#pragma once

#include "HiScore.h"

#include <string_view>

namespace vostral::test {

inline THiScore DefaultRecord() {
    THiScore record;
    ClearHiScore(record);
    return record;
}

inline constexpr std::string_view DefaultNormalTable =
    "第1位：\t10000点\t1000秒\t00/01/01   なし\n"
    "第2位：\t9000点\t2000秒\t00/01/01   なし\n"
    "第3位：\t8000点\t3000秒\t00/01/01   なし\n"
    "第4位：\t7000点\t4000秒\t00/01/01   なし\n"
    "第5位：\t6000点\t5000秒\t00/01/01   なし\n"
    "第6位：\t5000点\t6000秒\t00/01/01   なし\n"
    "第7位：\t4000点\t7000秒\t00/01/01   なし\n"
    "第8位：\t3000点\t8000秒\t00/01/01   なし\n"
    "第9位：\t2000点\t9000秒\t00/01/01   なし\n"
    "第10位：\t1000点\t10000秒\t00/01/01   なし\n";

} // namespace vostral::test
