// The stored form of the high-score record: every field at its offset, little-endian, and
// the defaults of a first start.
#include "HiScoreBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace vostral {
namespace {

std::uint32_t Uint32At(const THiScoreImage& image, std::size_t at) {
    return image[at] | image[at + 1] << 8 | image[at + 2] << 16 |
           static_cast<std::uint32_t>(image[at + 3]) << 24;
}

std::uint64_t Uint64At(const THiScoreImage& image, std::size_t at) {
    return Uint32At(image, at) | std::uint64_t{Uint32At(image, at + 4)} << 32;
}

std::uint64_t BitsOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// A record whose every field holds a value of its own, so that a field read at a wrong
// offset shows.
THiScore DistinctRecord() {
    THiScore record;
    record.MaxStage = 0x01020304;
    for (std::size_t m = 0; m < 2; ++m) {
        for (std::size_t r = 0; r < 10; ++r) {
            const auto n = static_cast<std::int32_t>(100 * m + r + 1);
            record.Point[m][r] = -n * 1000;
            record.Date[m][r] = 40000.5 + n;
            record.Time[m][r] = n * 7;
            for (std::size_t i = 0; i < 20; ++i)
                record.Name[m][r][i] = static_cast<char>(n + static_cast<std::int32_t>(i));
        }
    }
    return record;
}

// The offsets as the record's layout table lists them, written out rather than computed.
struct TFieldCase {
    const char* Field;
    int M, R;
    std::size_t Offset;
};

class HiScoreLayoutTest : public ::testing::TestWithParam<TFieldCase> {};

TEST_P(HiScoreLayoutTest, EachFieldLiesAtItsOffsetLittleEndian) {
    const auto& c = GetParam();
    const THiScore record = DistinctRecord();
    const THiScoreImage image = EncodeHiScore(record);
    const auto m = static_cast<std::size_t>(c.M);
    const auto r = static_cast<std::size_t>(c.R);
    const std::string field = c.Field;
    if (field == "MaxStage") {
        EXPECT_EQ(Uint32At(image, c.Offset), 0x01020304u);
        EXPECT_EQ(image[c.Offset], 0x04); // lowest byte first
    } else if (field == "Point") {
        EXPECT_EQ(static_cast<std::int32_t>(Uint32At(image, c.Offset)), record.Point[m][r]);
    } else if (field == "Date") {
        EXPECT_EQ(Uint64At(image, c.Offset), BitsOf(record.Date[m][r]));
    } else if (field == "Time") {
        EXPECT_EQ(static_cast<std::int32_t>(Uint32At(image, c.Offset)), record.Time[m][r]);
    } else {
        for (std::size_t i = 0; i < 20; ++i)
            EXPECT_EQ(static_cast<char>(image[c.Offset + i]), record.Name[m][r][i]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, HiScoreLayoutTest,
    ::testing::Values(TFieldCase{"MaxStage", 0, 0, 0}, TFieldCase{"Point", 0, 0, 4},
                      TFieldCase{"Point", 0, 9, 40}, TFieldCase{"Point", 1, 0, 44},
                      TFieldCase{"Point", 1, 9, 80}, TFieldCase{"Date", 0, 0, 84},
                      TFieldCase{"Date", 0, 1, 92}, TFieldCase{"Date", 1, 0, 164},
                      TFieldCase{"Date", 1, 9, 236}, TFieldCase{"Time", 0, 0, 244},
                      TFieldCase{"Time", 0, 9, 280}, TFieldCase{"Time", 1, 0, 284},
                      TFieldCase{"Time", 1, 9, 320}, TFieldCase{"Name", 0, 0, 324},
                      TFieldCase{"Name", 0, 9, 504}, TFieldCase{"Name", 1, 0, 524},
                      TFieldCase{"Name", 1, 9, 704}),
    [](const auto& testInfo) {
        return std::string(testInfo.param.Field) + std::to_string(testInfo.param.M) +
               std::to_string(testInfo.param.R);
    });

TEST(HiScoreBytesTest, TheDefaultsAreStoredAsAFirstStartWritesThem) {
    THiScore record;
    ClearHiScore(record);
    const THiScoreImage image = EncodeHiScore(record);
    // MaxStage 1; first place 10000 points (0x2710) in 1000 seconds (0x3E8); tenth place
    // 1000 points in 10000 seconds.
    EXPECT_EQ((std::vector<int>(image.begin(), image.begin() + 8)),
              (std::vector<int>{0x01, 0, 0, 0, 0x10, 0x27, 0, 0}));
    EXPECT_EQ(Uint32At(image, 40), 1000u);
    EXPECT_EQ(Uint32At(image, 244), 1000u);
    EXPECT_EQ(Uint32At(image, 320), 10000u);
    // 2000-01-01, day 36526, as a little-endian double, unaligned at offset 84.
    EXPECT_EQ((std::vector<int>(image.begin() + 84, image.begin() + 92)),
              (std::vector<int>{0, 0, 0, 0, 0xC0, 0xD5, 0xE1, 0x40}));
    // "なし" in code page 932 with its NUL; the rest of a fresh field stays zero.
    EXPECT_EQ(
        (std::vector<int>(image.begin() + 704, image.end())),
        (std::vector<int>{0x82, 0xC8, 0x82, 0xB5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(HiScoreBytesTest, ClearingWritesOnlyTheFiveBytesOfEachName) {
    THiScore record;
    record.Name[1][3].fill('x');
    ClearHiScore(record);
    EXPECT_EQ(std::string(record.Name[1][3].data(), 20),
              std::string("\x82\xC8\x82\xB5", 4) + '\0' + std::string(15, 'x'));
}

TEST(HiScoreBytesTest, AnyRecordOfBytesComesBackByteForByte) {
    std::mt19937 random(12345);
    for (int round = 0; round < 50; ++round) {
        THiScoreImage image{};
        for (auto& byte : image)
            byte = static_cast<std::uint8_t>(random());
        // NaNs and other odd doubles included: the bits are kept, not the value.
        EXPECT_EQ(EncodeHiScore(DecodeHiScore(image)), image);
    }
}

TEST(HiScoreBytesTest, DecodingReadsTheFieldsBack) {
    const THiScore record = DistinctRecord();
    const THiScore back = DecodeHiScore(EncodeHiScore(record));
    EXPECT_EQ(back.MaxStage, record.MaxStage);
    EXPECT_EQ(back.Point, record.Point);
    EXPECT_EQ(back.Date, record.Date);
    EXPECT_EQ(back.Time, record.Time);
    EXPECT_EQ(back.Name, record.Name);
}

} // namespace
} // namespace vostral
