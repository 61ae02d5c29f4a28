#include "KeptReplayLabels.h"

#include "WindowPlan.h"

namespace vostral {

std::vector<TKeptReplayLabel> KeptReplayLabels(std::span<const TKeptReplay> kept,
                                               const THiScore& record,
                                               const TTranslator& translator) {
    const auto say = [&](std::string_view source) {
        return translator.Translate({context::Watch, source.data()});
    };
    std::vector<TKeptReplayLabel> labels;
    labels.reserve(kept.size());
    for (const TKeptReplay& replay : kept) {
        TKeptReplayLabel& label = labels.emplace_back();
        label.File = replay.File;
        if (replay.Kind == TKeptReplay::TableRow) {
            label.RowName = RowName(record, replay.Table, replay.Row);
            // One pass over the pattern, so that a name with "%1" in it stays as it is.
            label.Label =
                FormatText(say(frame::KeptRowLabel),
                           {say(replay.Table == 0 ? frame::NormalTableName : frame::StageTableName),
                            std::to_string(replay.Row + 1),
                            std::to_string(record.Point[static_cast<std::size_t>(replay.Table)]
                                                       [static_cast<std::size_t>(replay.Row)]),
                            label.RowName});
        } else {
            label.Label =
                FormatText(say(frame::KeptLastGameLabel), {std::to_string(replay.Age + 1)});
        }
    }
    return labels;
}

} // namespace vostral
