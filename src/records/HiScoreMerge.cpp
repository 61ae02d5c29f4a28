#include "HiScoreMerge.h"

#include "LittleEndian.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace vostral {

namespace {

struct TRowRef {
    const THiScore* Record;
    std::size_t Table;
    std::size_t Row;

    std::int32_t Point() const { return Record->Point[Table][Row]; }
    std::int32_t Time() const { return Record->Time[Table][Row]; }
    double Date() const { return Record->Date[Table][Row]; }
    const std::array<char, THiScore::NameBytes>& NameField() const {
        return Record->Name[Table][Row];
    }
    std::string_view Name() const { return StoredName(NameField()); }
    bool Unsaved() const { return Record->Unsaved[Table][Row]; }
};

bool SameRow(const TRowRef& a, const TRowRef& b) {
    // Dates compare by their bits, so that a row read back from the file always finds itself.
    return a.Point() == b.Point() && a.Time() == b.Time() &&
           DoubleBits(a.Date()) == DoubleBits(b.Date()) && a.Name() == b.Name();
}

// Whether stored goes above held, as the entry rule (PlaceRun) would have placed them: a
// strictly better result goes above, and of two equal results the one entered later goes
// above the other. A held row that no save has written yet is the run whose place the saving
// window announced, entered after every row the store holds: it stays above them, even when a
// clock set back dated it before them. A held row already saved goes by the dates, the newer
// above the older; at the same date the held row counts as the later one.
bool StoredFirst(const TRowRef& stored, const TRowRef& held) {
    const bool byScore = stored.Table == 0;
    const std::int32_t s = byScore ? stored.Point() : stored.Time();
    const std::int32_t h = byScore ? held.Point() : held.Time();
    if (s != h) return byScore ? s > h : s < h;
    if (held.Unsaved()) return false;
    return held.Date() < stored.Date();
}

void CopyRow(const TRowRef& from, THiScore& to, std::size_t place) {
    const std::size_t m = from.Table;
    to.Point[m][place] = from.Point();
    to.Date[m][place] = from.Date();
    to.Time[m][place] = from.Time();
    to.Name[m][place] = from.NameField();
    to.FullName[m][place] = from.Record->FullName[m][from.Row];
    to.Unsaved[m][place] = from.Unsaved();
    to.Assisted[m][place] = from.Record->Assisted[m][from.Row];
}

void MergeTable(const THiScore& heldRecord, const THiScore& stored, std::size_t m,
                THiScore& merged) {
    constexpr std::size_t Rows = THiScore::Rows;
    // A stored row that a held row already is counts once: each held row takes away at most
    // one stored row, so rows that a table holds twice stay twice. A held row that does not
    // know its full name takes the stored row's.
    THiScore held = heldRecord;
    std::array<bool, Rows> storedTaken{};
    for (std::size_t h = 0; h < Rows; ++h) {
        for (std::size_t s = 0; s < Rows; ++s) {
            if (!storedTaken[s] && SameRow({&held, m, h}, {&stored, m, s})) {
                storedTaken[s] = true;
                if (held.FullName[m][h][0] == '\0') held.FullName[m][h] = stored.FullName[m][s];
                // A run that either record knows was assisted stays marked.
                held.Assisted[m][h] = held.Assisted[m][h] || stored.Assisted[m][s];
                break;
            }
        }
    }
    std::size_t h = 0;
    std::size_t s = 0;
    const auto skipTaken = [&] {
        while (s < Rows && storedTaken[s])
            ++s;
    };
    skipTaken();
    for (std::size_t place = 0; place < Rows; ++place) {
        // Both tables hold ten rows, so at most ten of the held ones come first: one of the
        // two always has a row left here.
        const bool fromStored =
            h == Rows || (s < Rows && StoredFirst({&stored, m, s}, {&held, m, h}));
        if (fromStored) {
            CopyRow({&stored, m, s}, merged, place);
            ++s;
            skipTaken();
        } else {
            CopyRow({&held, m, h}, merged, place);
            ++h;
        }
    }
}

} // namespace

THiScore MergeHiScores(const THiScore& held, const THiScore& stored) {
    THiScore merged = held;
    merged.MaxStage = std::max(held.MaxStage, stored.MaxStage);
    for (std::size_t m = 0; m < THiScore::Tables; ++m)
        MergeTable(held, stored, m, merged);
    merged.Daily = MergeDailyTables(held.Daily, stored.Daily);
    return merged;
}

} // namespace vostral
