// The players' names in full beside the record's code page 932 ones: kept as typed, stored and
// given back only to the row they were typed for, moved with their rows, and a damaged stored
// form gives no names at all.
#include "FullNames.h"

#include "DamagedRowKeys.h"
#include "DefaultRecord.h"
#include "HiScoreMerge.h"
#include "HiScoreTable.h"
#include "Ranking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vostral {
namespace {

class FullNamesTest : public ::testing::Test {
protected:
    // Enters a row as the game does: score, date and seconds, the name field, the full name.
    void Enter(int table, int row, std::int32_t point, const std::string& name) {
        WriteRow(Record, table, row, point, 40000.25, 77);
        Codec.EncodeName(name, Record.Name[std::size_t(table)][std::size_t(row)]);
        KeepFullName(Record, table, row, name, Codec);
    }

    // The record as the store gives it back: the 724 bytes' fields and the stored names.
    THiScore Reloaded(const THiScore& from) {
        TFullNamesImage image{};
        const std::size_t length = EncodeFullNames(from, image);
        THiScore read = from;
        for (auto& table : read.FullName)
            for (auto& name : table)
                name.fill('\0');
        EXPECT_TRUE(AttachFullNames(read, std::span(image.data(), length)));
        return read;
    }

    std::vector<std::uint8_t> Stored() {
        TFullNamesImage image{};
        const std::size_t length = EncodeFullNames(Record, image);
        return {image.begin(), image.begin() + static_cast<long>(length)};
    }

    THiScore Record = test::DefaultRecord();
    TShiftJisCodec Codec;
};

struct TNameCase {
    const char* Typed;
    const char* Shown; // the name the table shows
    bool Kept;         // whether the record keeps it beside the name field
};

class KeptNameTest : public FullNamesTest, public ::testing::WithParamInterface<TNameCase> {};

TEST_P(KeptNameTest, IsKeptAcrossTheStoredFormAndShownInTheTable) {
    const auto& c = GetParam();
    Enter(0, 0, 20000, c.Typed);
    Enter(1, 9, 5, c.Typed);
    const THiScore read = Reloaded(Record);
    EXPECT_EQ(FullNameOf(read, 0, 0), c.Kept ? c.Shown : "");
    EXPECT_EQ(FullNameOf(read, 1, 9), c.Kept ? c.Shown : "");
    EXPECT_EQ(FullNameOf(read, 0, 1), ""); // the made-up rows know none
    for (int table = 0; table < THiScore::Tables; ++table) {
        const THiScoreTableRows rows = ReadHiScoreTable(read, table, Codec);
        EXPECT_EQ(rows[table == 0 ? 0 : 9].NameView(), c.Shown);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, KeptNameTest,
    ::testing::Values(
        TNameCase{"Zoë", "Zoë", true}, TNameCase{"Łukasz", "Łukasz", true},
        // Code page 932 has the Cyrillic and Greek letters: the field holds the name whole.
        TNameCase{"Мария", "Мария", false}, TNameCase{"Ana 😀", "Ana 😀", true},
        // Longer than the field's 19 bytes: the field is cut, the full name is not.
        TNameCase{"名無しの権兵衛さん、こんにちは", "名無しの権兵衛さん、こんにちは", true},
        // 40 two-byte letters are 80 bytes and fit; a 95th byte would split a letter.
        TNameCase{"ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ",
                  "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", true},
        // Controls are left out and a byte that is not UTF-8 becomes "?", as in the field.
        TNameCase{"Zo\xC3\xAB\t\x7F\xC2\x85\xFF", "Zoë?", true}));

TEST_F(FullNamesTest, ANameTheFieldHoldsWholeIsNotKeptTwice) {
    for (const char* name : {"Kelvane", "なし", "ｷｬﾝｾﾙ", ""}) {
        Enter(0, 0, 20000, name);
        EXPECT_EQ(FullNameOf(Record, 0, 0), "") << name;
    }
    // Nothing to keep: the stored form is its version byte alone.
    EXPECT_EQ(Stored().size(), 1u);
}

TEST_F(FullNamesTest, ARowThatNoLongerMatchesForgetsItsName) {
    Enter(0, 0, 20000, "Łukasz");
    const std::vector<std::uint8_t> stored = Stored();
    // Another program rewrote the 724 bytes: each of the four that match a name to its row.
    const std::vector<void (*)(THiScore&)> rewrites = {
        [](THiScore& r) { r.Point[0][0] += 1; },
        [](THiScore& r) { r.Time[0][0] += 1; },
        [](THiScore& r) { r.Date[0][0] += 1.0 / 86400; },
        [](THiScore& r) { r.Name[0][0][0] = 'X'; },
    };
    for (const auto& rewrite : rewrites) {
        THiScore read = Record;
        rewrite(read);
        EXPECT_TRUE(AttachFullNames(read, stored));
        EXPECT_EQ(FullNameOf(read, 0, 0), "");
        for (const THiScoreTableRow& row : ReadHiScoreTable(read, 0, Codec))
            EXPECT_EQ(row.NameView().find("Łukasz"), std::string::npos);
    }
    // A row that moved to another place keeps its name there.
    THiScore moved = Record;
    WriteRow(moved, 0, PlaceRun(moved, 0, 30000, 0), 30000, 40001.0, 0);
    EXPECT_TRUE(AttachFullNames(moved, stored));
    EXPECT_EQ(FullNameOf(moved, 0, 1), "Łukasz");
}

TEST_F(FullNamesTest, ADamagedValueGivesNoNames) {
    Enter(0, 0, 20000, "Zoë");
    Enter(1, 0, 3, "Łukasz");
    const std::vector<std::uint8_t> good = Stored();
    const std::size_t firstFullLength = 1 + 1 + 16 + 1 + 3; // version, table, numbers, "Zo?"
    std::vector<std::vector<std::uint8_t>> damaged = test::DamagedRowKeys(good);
    damaged.push_back(good);
    damaged.back()[firstFullLength] = 0; // an empty full name
    damaged.push_back(good);
    damaged.back()[firstFullLength + 1] = 0xFF; // not UTF-8
    damaged.push_back(good);
    damaged.back()[firstFullLength + 1] = '\n'; // a control
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        THiScore read = Record;
        EXPECT_FALSE(AttachFullNames(read, damaged[i])) << "case " << i;
        EXPECT_EQ(FullNameOf(read, 0, 0), "") << "case " << i;
        EXPECT_EQ(FullNameOf(read, 1, 0), "") << "case " << i;
    }
    THiScore read = Record;
    EXPECT_TRUE(AttachFullNames(read, good));
    EXPECT_EQ(FullNameOf(read, 1, 0), "Łukasz");
}

TEST_F(FullNamesTest, NamesMoveWithTheirRowsAndANewRowStartsWithoutOne) {
    Enter(0, 0, 20000, "Zoë");
    const int place = PlaceRun(Record, 0, 30000, 0);
    ASSERT_EQ(place, 0);
    EXPECT_EQ(FullNameOf(Record, 0, 1), "Zoë");
    WriteRow(Record, 0, place, 30000, 40000.5, 0);
    EXPECT_EQ(FullNameOf(Record, 0, 0), "");
}

TEST_F(FullNamesTest, MergingRecordsKeepsTheNamesOfBoth) {
    Enter(0, 0, 20000, "Zoë");
    THiScore other = test::DefaultRecord();
    std::swap(Record, other);
    Enter(0, 0, 25000, "Łukasz");
    std::swap(Record, other);
    const THiScore merged = MergeHiScores(Record, other);
    EXPECT_EQ(FullNameOf(merged, 0, 0), "Łukasz");
    EXPECT_EQ(FullNameOf(merged, 0, 1), "Zoë");
    // A row both hold counts once; if the saving window's copy lost its name, the store's
    // copy gives it.
    THiScore nameless = Record;
    nameless.FullName[0][0].fill('\0');
    EXPECT_EQ(FullNameOf(MergeHiScores(nameless, Record), 0, 0), "Zoë");
}

} // namespace
} // namespace vostral
