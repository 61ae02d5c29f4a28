// The kept replays as the player chooses among them: a row's by its table, place, score and
// name, a last game's by its age; the same list for the window and the page.
#include "KeptReplayLabels.h"

#include "DefaultRecord.h"
#include "ShiftJisCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vostral {
namespace {

// An English that tells the words apart from the Japanese.
class TBracketing final : public TTranslator {
public:
    std::string Translate(const TSourceText& text) const override {
        return std::string("[") + text.Source + "]";
    }
};

TEST(KeptReplayLabelsTest, EachReplayIsLabelledByWhatItIsInTheListsOrder) {
    THiScore record = test::DefaultRecord();
    TShiftJisCodec codec;
    // A name with a pattern's marks in it stays as it was typed.
    codec.EncodeName("%1ゆき", record.Name[1][2]);
    record.Point[1][2] = 4321;
    record.Assisted[1][2] = true; // played with an assist
    std::vector<TKeptReplay> kept(4);
    kept[0] = {TKeptReplay::TableRow, 0, 0, 0, "row-0-first.vsrp"};
    kept[1] = {TKeptReplay::TableRow, 1, 2, 0, "row-1-third.vsrp"};
    kept[2] = {TKeptReplay::LastGame, 0, 0, 0, "last-2.vsrp"};
    kept[3] = {TKeptReplay::LastGame, 0, 0, 9, "last-1.vsrp"};

    const std::vector<TKeptReplayLabel> labels = KeptReplayLabels(kept, record, TTranslator());
    ASSERT_EQ(labels.size(), 4u);
    struct TExpected {
        std::string Label;
        std::string File;
        std::string RowName;
    };
    const std::vector<TExpected> expected{
        {"通常モード 第1位 10000点 なし", "row-0-first.vsrp", "なし"},
        {"ステージモード 第3位 4321点 %1ゆき（補助あり）", "row-1-third.vsrp", "%1ゆき"},
        {"最近のゲーム 1", "last-2.vsrp", ""},
        {"最近のゲーム 10", "last-1.vsrp", ""},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(labels[i].Label, expected[i].Label) << i;
        EXPECT_EQ(labels[i].File, expected[i].File) << i;
        EXPECT_EQ(labels[i].RowName, expected[i].RowName) << i;
    }

    // In another language the pattern and the table's name are its own; the name is the row's.
    const std::vector<TKeptReplayLabel> bracketed = KeptReplayLabels(kept, record, TBracketing());
    EXPECT_EQ(bracketed[1].Label, "[[ステージモード] 第3位 4321点 %1ゆき][（補助あり）]");
    EXPECT_EQ(bracketed[3].Label, "[最近のゲーム 10]");
    // A first start's made-up row is named in that language too.
    EXPECT_EQ(bracketed[0].RowName, "[なし]");
}

} // namespace
} // namespace vostral
