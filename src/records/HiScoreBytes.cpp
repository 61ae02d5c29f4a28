/*
 * Copies the stage, scores, dates, times and name fields between the record and a fixed byte
 * image, both directions taking their offsets from HiScoreLayout.
 */
#include "HiScoreBytes.h"

#include "LittleEndian.h"

namespace vostral {

namespace {

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

THiScoreImage EncodeHiScore(const THiScore& record) {
    using namespace HiScoreLayout;
    THiScoreImage image{};
    PutInt32(image, MaxStage, record.MaxStage);
    for (int m = 0; m < THiScore::Tables; ++m) {
        for (int r = 0; r < THiScore::Rows; ++r) {
            // For table 1, row 2 the score goes to 4 + 40 + 8 = 52 and the date to 84 + 80 + 16 =
            // 180.
            PutInt32(image, PointAt(m, r), record.Point[Index(m)][Index(r)]);
            PutDouble(image, DateAt(m, r), record.Date[Index(m)][Index(r)]);
            PutInt32(image, TimeAt(m, r), record.Time[Index(m)][Index(r)]);
            const auto& name = record.Name[Index(m)][Index(r)];
            // The bytes behind the NUL are copied too, so a name field comes back byte for byte.
            for (std::size_t i = 0; i < name.size(); ++i)
                image[NameAt(m, r) + i] = static_cast<std::uint8_t>(name[i]);
        }
    }
    return image;
}

THiScore DecodeHiScore(const THiScoreImage& image) {
    using namespace HiScoreLayout;
    // Daily and FullName have no place in the image and keep their defaults; AttachFullNames can
    // add the names once the rows are filled.
    THiScore record;
    record.MaxStage = GetInt32(image, MaxStage);
    for (int m = 0; m < THiScore::Tables; ++m) {
        for (int r = 0; r < THiScore::Rows; ++r) {
            record.Point[Index(m)][Index(r)] = GetInt32(image, PointAt(m, r));
            record.Date[Index(m)][Index(r)] = GetDouble(image, DateAt(m, r));
            record.Time[Index(m)][Index(r)] = GetInt32(image, TimeAt(m, r));
            auto& name = record.Name[Index(m)][Index(r)];
            for (std::size_t i = 0; i < name.size(); ++i)
                name[i] = static_cast<char>(image[NameAt(m, r) + i]);
        }
    }
    return record;
}

} // namespace vostral
