// The marks of the rows whose runs were played with an assist on: stored beside the record and
// given back only to the rows they name, moved with their rows, kept by a merge from either
// record, and a damaged stored form marks nothing.
#include "AssistMarks.h"

#include "DamagedRowKeys.h"
#include "DefaultRecord.h"
#include "HiScoreBytes.h"
#include "HiScoreMerge.h"
#include "HiScoreTable.h"
#include "Ranking.h"
#include "ShiftJisCodec.h"

#include <gtest/gtest.h>

#include <vector>

namespace vostral {
namespace {

class AssistMarksTest : public ::testing::Test {
protected:
    // Enters a run as the game does, marked or not.
    void Enter(int table, std::int32_t point, std::int32_t seconds, bool assisted) {
        const int place = PlaceRun(Record, table, point, seconds);
        ASSERT_LT(place, THiScore::Rows);
        WriteRow(Record, table, place, point, 40000.25, seconds);
        Codec.EncodeName("Ana", Record.Name[std::size_t(table)][std::size_t(place)]);
        Record.Assisted[std::size_t(table)][std::size_t(place)] = assisted;
    }

    std::vector<std::uint8_t> Stored(const THiScore& from) const {
        TAssistMarksImage image{};
        const std::size_t length = EncodeAssistMarks(from, image);
        return {image.begin(), image.begin() + static_cast<long>(length)};
    }

    static std::vector<std::int32_t> Marked(const THiScore& record, int table) {
        std::vector<std::int32_t> marked;
        for (std::size_t r = 0; r < THiScore::Rows; ++r)
            if (record.Assisted[std::size_t(table)][r])
                marked.push_back(record.Point[std::size_t(table)][r]);
        return marked;
    }

    THiScore Record = test::DefaultRecord();
    TShiftJisCodec Codec;
};

TEST_F(AssistMarksTest, OnlyTheMarkedRowsAreMarkedAfterTheStoredForm) {
    EXPECT_EQ(Stored(Record), (std::vector<std::uint8_t>{TAssistMarksFormat::Version}));
    Enter(0, 20000, 70, true);
    Enter(0, 15000, 80, false);
    Enter(1, 5000, 3, true);
    THiScore read = Record;
    read.Assisted = {};
    EXPECT_TRUE(AttachAssistMarks(read, Stored(Record)));
    EXPECT_EQ(Marked(read, 0), (std::vector<std::int32_t>{20000}));
    EXPECT_EQ(Marked(read, 1), (std::vector<std::int32_t>{5000}));
    // The row the table shows says so; the 724 bytes stay as they were.
    EXPECT_TRUE(ReadHiScoreTable(read, 0, Codec)[0].Assisted);
    EXPECT_FALSE(ReadHiScoreTable(read, 0, Codec)[1].Assisted);
    EXPECT_EQ(EncodeHiScore(read), EncodeHiScore(Record));
}

TEST_F(AssistMarksTest, MarksMoveWithTheirRowsAndANewRowStartsUnmarked) {
    Enter(0, 20000, 70, true);
    const int place = PlaceRun(Record, 0, 30000, 0);
    ASSERT_EQ(place, 0);
    EXPECT_TRUE(Record.Assisted[0][1]);
    WriteRow(Record, 0, place, 30000, 40000.5, 0);
    EXPECT_FALSE(Record.Assisted[0][0]);
}

TEST_F(AssistMarksTest, ARowThatNoLongerMatchesIsUnmarked) {
    Enter(0, 20000, 70, true);
    const std::vector<std::uint8_t> stored = Stored(Record);
    // Another program rewrote the row's score: the mark names a row that is no longer there.
    THiScore rewritten = Record;
    rewritten.Point[0][0] = 20001;
    EXPECT_TRUE(AttachAssistMarks(rewritten, stored));
    EXPECT_EQ(Marked(rewritten, 0), std::vector<std::int32_t>{});
}

TEST_F(AssistMarksTest, TwoRowsAlikeTakeAMarkEach) {
    Enter(0, 20000, 70, true);
    Enter(0, 20000, 70, false);
    THiScore read = Record;
    read.Assisted = {};
    EXPECT_TRUE(AttachAssistMarks(read, Stored(Record)));
    EXPECT_EQ(Marked(read, 0), (std::vector<std::int32_t>{20000}));
}

TEST_F(AssistMarksTest, ADamagedValueMarksNothing) {
    Enter(0, 20000, 70, true);
    Enter(1, 5000, 3, true);
    const std::vector<std::uint8_t> good = Stored(Record);
    const std::vector<std::vector<std::uint8_t>> damaged = test::DamagedRowKeys(good);
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        THiScore read = Record;
        EXPECT_FALSE(AttachAssistMarks(read, damaged[i])) << "case " << i;
        EXPECT_EQ(Marked(read, 0), std::vector<std::int32_t>{}) << "case " << i;
        EXPECT_EQ(Marked(read, 1), std::vector<std::int32_t>{}) << "case " << i;
    }
}

TEST_F(AssistMarksTest, AMergeKeepsTheMarksOfBoth) {
    Enter(0, 20000, 70, true);
    THiScore other = test::DefaultRecord();
    std::swap(Record, other);
    Enter(0, 25000, 60, true);
    Enter(0, 22000, 65, false);
    std::swap(Record, other);
    const THiScore merged = MergeHiScores(Record, other);
    EXPECT_EQ(Marked(merged, 0), (std::vector<std::int32_t>{25000, 20000}));
    // A row both hold stays marked if either knows it was played with an assist.
    THiScore unmarked = Record;
    unmarked.Assisted = {};
    EXPECT_EQ(Marked(MergeHiScores(unmarked, Record), 0), (std::vector<std::int32_t>{20000}));
    EXPECT_EQ(Marked(MergeHiScores(Record, unmarked), 0), (std::vector<std::int32_t>{20000}));
}

} // namespace
} // namespace vostral
