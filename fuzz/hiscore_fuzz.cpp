// The record decoder on any stored "Score" bytes, as a load reads them: a value up to 724
// bytes fills a fresh record from its start. The record must encode back to the same bytes,
// show both tables, and take a run; the bytes behind the record are a name typed in.
#include "HiScoreBytes.h"
#include "HiScoreTable.h"
#include "Ranking.h"
#include "Render.h"
#include "ShiftJisCodec.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vostral;
    static TShiftJisCodec codec;
    THiScoreImage image{};
    const std::size_t stored = std::min(size, HiScoreBytes);
    std::copy_n(data, stored, image.begin());
    THiScore record = DecodeHiScore(image);
    if (EncodeHiScore(record) != image) std::abort();

    for (int mode = 0; mode < 2; ++mode) {
        const std::string text = RenderMessage({.Id = TMessageId::HiScoreTable,
                                                .Mode = mode,
                                                .Rows = ReadHiScoreTable(record, mode, codec)},
                                               TTranslator{})
                                     .Text;
        if (text.empty() || text.back() != '\n') std::abort();
    }

    const std::string_view typed(reinterpret_cast<const char*>(data) + stored, size - stored);
    const int table = record.MaxStage & 1;
    const int place = PlaceRun(record, table, record.Point[0][0], record.Time[1][0]);
    if (place < 0 || place > THiScore::Rows) std::abort();
    if (place < THiScore::Rows) {
        WriteRow(record, table, place, 1, 2.0, 3);
        auto& field = record.Name[static_cast<std::size_t>(table)][static_cast<std::size_t>(place)];
        codec.EncodeName(typed, field);
        if (std::find(field.begin(), field.end(), '\0') == field.end()) std::abort();
        std::array<char, TShiftJisCodec::MaxNameUtf8> shown{};
        codec.DecodeName(field, shown);
    }
    return 0;
}
