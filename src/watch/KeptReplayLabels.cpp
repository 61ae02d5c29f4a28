#include "KeptReplayLabels.h"

#include "HiScoreTable.h"
#include "Messages.h"
#include "OneLine.h"
#include "Render.h"
#include "ShiftJisCodec.h"

namespace vostral {

std::vector<TKeptReplayLabel> KeptReplayLabels(std::span<const TKeptReplay> kept,
                                               const THiScore& record,
                                               const TTranslator& translator) {
    std::vector<TKeptReplayLabel> labels;
    labels.reserve(kept.size());
    TShiftJisCodec codec;
    for (const TKeptReplay& replay : kept) {
        TKeptReplayLabel& label = labels.emplace_back();
        label.File = replay.File;
        if (replay.Kind == TKeptReplay::TableRow) {
            // A first start's made-up row is named in the translator's language.
            label.RowName = OneLine(ShownRowName(
                ReadHiScoreTable(record, replay.Table, codec)[static_cast<std::size_t>(replay.Row)],
                translator));
            // One pass over the pattern, so that a name with "%1" in it stays as it is.
            label.Label =
                FormatText(translator.Translate(text::KeptRowLabel),
                           {translator.Translate(replay.Table == 0 ? text::NormalTableName
                                                                   : text::StageTableName),
                            std::to_string(replay.Row + 1),
                            std::to_string(record.Point[static_cast<std::size_t>(replay.Table)]
                                                       [static_cast<std::size_t>(replay.Row)]),
                            label.RowName});
            // A run played with an assist is marked in the list as in its table.
            if (record.Assisted[static_cast<std::size_t>(replay.Table)]
                               [static_cast<std::size_t>(replay.Row)])
                label.Label += translator.Translate(text::AssistedMark);
        } else {
            label.Label = FormatText(translator.Translate(text::KeptLastGameLabel),
                                     {std::to_string(replay.Age + 1)});
        }
    }
    return labels;
}

} // namespace vostral
