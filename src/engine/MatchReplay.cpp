/*
 * Packs an ended match into one byte string and unpacks, checks and plays it back. WriteFile lays
 * down the magic, a version byte, the result, the five rules, then for each player two signed
 * figures and a length-prefixed record, and last a checksum over all before it. SplitMatchReplay
 * reads the same fields in the same order, so the two must change together. PlayMatchReplay builds
 * on that split, plays each record in a watch of its own and holds the stated result against how
 * the two games ended.
 */
#include "MatchReplay.h"

#include "ReplayWatch.h"

#include <algorithm>
#include <cstring>

namespace vostral {

namespace {

using F = TReplayFormat;

// Folds the sign into the lowest bit, so that small negatives stay short: 0, -1, 1, -2 become 0,
// 1, 2, 3.
std::uint64_t ZigZag(std::int64_t value) {
    return (static_cast<std::uint64_t>(value) << 1U) ^ static_cast<std::uint64_t>(value >> 63);
}

// A varint into out at size, if it fits.
bool PutNumber(std::span<std::uint8_t> out, std::size_t& size, std::uint64_t value) {
    // Seven bits a byte, lowest first, the top bit set while more follow: 300 becomes 0xAC 0x02.
    // Testing after the first byte gives zero its one byte.
    do {
        if (size >= out.size()) return false;
        const auto low = static_cast<std::uint8_t>(value & 0x7FU);
        value >>= 7U;
        out[size++] = value != 0 ? static_cast<std::uint8_t>(low | 0x80U) : low;
    } while (value != 0);
    return true;
}

// A reading position over bytes it does not own. After a false from either method the value and
// the position mean nothing, so callers give up.
struct TIn {
    std::span<const std::uint8_t> Bytes;
    std::size_t Position = 0;
    bool Number(std::uint64_t& value, std::uint64_t max) {
        value = 0;
        // Ten bytes at most, enough for 64 bits; a tenth that still asks for more is refused.
        for (int shift = 0; shift < 64; shift += 7) {
            if (Position >= Bytes.size()) return false;
            const std::uint8_t byte = Bytes[Position++];
            value |= static_cast<std::uint64_t>(byte & 0x7FU) << static_cast<unsigned>(shift);
            if ((byte & 0x80U) == 0) return value <= max;
        }
        return false;
    }
    bool Signed(std::int32_t& value) {
        std::uint64_t raw = 0;
        // The 32-bit limit is what makes the narrowing below exact: 0xFFFFFFFF undoes to the
        // lowest int32, and 3 to 1 ^ -1 = -2.
        if (!Number(raw, 0xFFFFFFFFULL)) return false;
        value = static_cast<std::int32_t>(static_cast<std::int64_t>(raw >> 1U) ^
                                          -static_cast<std::int64_t>(raw & 1U));
        return true;
    }
};

// The largest rule accepted, so that the casts to int32 keep the value.
constexpr std::uint64_t Int32Max = 0x7FFFFFFF;

} // namespace

void TMatchRecording::Begin(TMatch& match) {
    for (int player = 0; player < TMatch::Players; ++player) {
        Recorders[static_cast<std::size_t>(player)].Clear();
        // The game is handed a pointer into this object, which must therefore stay in place until
        // WriteFile detaches it.
        match.SetRecorder(player, &Recorders[static_cast<std::size_t>(player)]);
    }
}

std::size_t TMatchRecording::WriteFile(TMatch& match, std::span<std::uint8_t> out) {
    for (int player = 0; player < TMatch::Players; ++player)
        match.SetRecorder(player, nullptr);
    const TMatchView view = match.View();
    const TMatchRules& rules = match.Rules();
    std::size_t size = 0;
    // Room for the magic, the version and the checksum, so the unchecked writes of the first two
    // stay inside out.
    if (out.size() < F::Magic.size() + 1 + 4) return 0;
    for (const std::uint8_t byte : F::Magic)
        out[size++] = byte;
    out[size++] = F::MatchVersion;
    bool fits = PutNumber(out, size, static_cast<std::uint64_t>(view.Result));
    for (const std::int32_t number :
         {rules.TargetPoints, rules.MarginMs, rules.MarginStepMs, rules.RowsPerTurn, rules.DelayMs})
        fits = fits && PutNumber(out, size, static_cast<std::uint64_t>(number));
    for (int player = 0; player < TMatch::Players && fits; ++player) {
        const TMatchFigures& figures = view.Sides[static_cast<std::size_t>(player)].Figures;
        fits = PutNumber(out, size, ZigZag(figures.Sent)) &&
               PutNumber(out, size, ZigZag(figures.Cancelled));
        // The record after its length, which is written once the record's size is known.
        std::array<std::uint8_t, 10> length{};
        std::size_t lengthSize = 0;
        // Three bytes of seven bits hold any length below 2^21. The record is written behind this
        // gap, then slid back over what its length leaves unused: 300 bytes need two, so it moves
        // by one.
        const std::size_t reserved = 3; // a record is under 2^21 bytes
        if (!fits || size + reserved > out.size()) return 0;
        const std::size_t written = Recorders[static_cast<std::size_t>(player)].WriteRecord(
            SummaryOf(match.Game(player)), out.subspan(size + reserved));
        if (written == 0) return 0;
        PutNumber(length, lengthSize, written);
        // Source and destination overlap, hence memmove.
        std::memmove(out.data() + size + lengthSize, out.data() + size + reserved, written);
        std::memcpy(out.data() + size, length.data(), lengthSize);
        size += lengthSize + written;
    }
    if (!fits || size + 4 > out.size()) return 0;
    const std::uint32_t sum = ReplayChecksum(out.first(size));
    // Lowest byte first, as SplitMatchReplay puts it together.
    for (std::size_t i = 0; i < 4; ++i)
        out[size++] = static_cast<std::uint8_t>(sum >> (8U * i));
    return size;
}

bool IsMatchReplay(std::span<const std::uint8_t> file) {
    return file.size() > F::Magic.size() &&
           std::equal(F::Magic.begin(), F::Magic.end(), file.begin()) &&
           file[F::Magic.size()] == F::MatchVersion;
}

TMatchReplayParts SplitMatchReplay(std::span<const std::uint8_t> file) {
    TMatchReplayParts parts;
    // Drops the record spans on every refusal, even when the first was already found; the other
    // fields may keep what was read.
    const auto refuse = [&](TReplayProblemId id) {
        parts.Problem = {.Id = id};
        parts.Records = {};
        return parts;
    };
    // The order decides which problem is told: a foreign file or another version is named as such
    // before its checksum is looked at.
    if (file.size() > TMatchRecording::MaxFileBytes) return refuse(TReplayProblemId::TooLarge);
    if (file.size() < F::Magic.size() + 1) return refuse(TReplayProblemId::CutBeforeHeader);
    if (!std::equal(F::Magic.begin(), F::Magic.end(), file.begin()))
        return refuse(TReplayProblemId::NotAReplay);
    if (file[F::Magic.size()] != F::MatchVersion) return refuse(TReplayProblemId::OtherVersion);
    // Without this the checksum's four bytes could reach back into the magic or the version.
    if (file.size() < F::Magic.size() + 1 + 4) return refuse(TReplayProblemId::CutShort);
    const std::size_t sumAt = file.size() - 4;
    std::uint32_t stored = 0;
    for (std::size_t i = 0; i < 4; ++i)
        stored |= static_cast<std::uint32_t>(file[sumAt + i]) << (8U * i);
    if (stored != ReplayChecksum(file.first(sumAt))) return refuse(TReplayProblemId::Checksum);

    // Ends before the checksum, so no number or record can run into it.
    TIn in{file.first(sumAt), F::Magic.size() + 1};
    std::uint64_t result = 0;
    std::array<std::uint64_t, 5> rules{};
    // Only an ended match passes, FirstWon to Stopped; NotStarted and Playing are refused.
    if (!in.Number(result, static_cast<std::uint64_t>(TMatchResult::Stopped)) ||
        result < static_cast<std::uint64_t>(TMatchResult::FirstWon))
        return refuse(TReplayProblemId::HeaderDamaged);
    for (std::uint64_t& rule : rules)
        if (!in.Number(rule, Int32Max)) return refuse(TReplayProblemId::HeaderDamaged);
    parts.Result = static_cast<TMatchResult>(result);
    // By position: the order is that of TMatchRules' members and of WriteFile's list.
    parts.Rules = {static_cast<std::int32_t>(rules[0]), static_cast<std::int32_t>(rules[1]),
                   static_cast<std::int32_t>(rules[2]), static_cast<std::int32_t>(rules[3]),
                   static_cast<std::int32_t>(rules[4])};
    for (std::size_t player = 0; player < parts.Records.size(); ++player) {
        std::uint64_t length = 0;
        if (!in.Signed(parts.Sent[player]) || !in.Signed(parts.Cancelled[player]) ||
            !in.Number(length, F::MaxFileBytes))
            return refuse(TReplayProblemId::HeaderDamaged);
        // Compared by subtraction, which cannot wrap since Position never passes the end.
        if (in.Bytes.size() - in.Position < length) return refuse(TReplayProblemId::CutShort);
        parts.Records[player] = in.Bytes.subspan(in.Position, static_cast<std::size_t>(length));
        in.Position += static_cast<std::size_t>(length);
    }
    if (in.Position != in.Bytes.size()) return refuse(TReplayProblemId::BytesAfterEnd);
    return parts;
}

TMatchReplayOutcome PlayMatchReplay(std::span<const std::uint8_t> file) {
    TMatchReplayOutcome outcome;
    const TMatchReplayParts parts = SplitMatchReplay(file);
    outcome.Problem = parts.Problem;
    outcome.Result = parts.Result;
    outcome.Rules = parts.Rules;
    // Player is still -1 here, which marks the problem as the file's own.
    if (outcome.Problem) return outcome;
    std::array<bool, TMatch::Players> topped{};
    for (int player = 0; player < TMatch::Players; ++player) {
        const auto index = static_cast<std::size_t>(player);
        // Set before the record is opened, so that a failure below names its player.
        outcome.Player = player;
        TMatchFigures& figures = outcome.Figures[index];
        figures.Sent = parts.Sent[index];
        figures.Cancelled = parts.Cancelled[index];
        // The watch is large (its game's 132 pieces): on the heap, made before play.
        const auto watch = std::make_unique<TReplayWatch>();
        watch->OpenMatchRecord(parts.Records[index]);
        // A reference into the outcome: a failed record's details are kept too, while a failure of
        // the first leaves the second unplayed.
        TReplayOutcome& played = outcome.Players[index];
        played = watch->Outcome();
        if (played.Problem) {
            outcome.Problem = played.Problem;
            return outcome;
        }
        // Belongs to the watch, which goes at the end of this round, so the figures are copied
        // out.
        const TReplayWatch::TMatchEnd& end = watch->MatchEnd();
        topped[index] = end.Topped;
        figures.Chains = end.Chains;
        figures.LongestChain = end.LongestChain;
        figures.Received = end.Received;
        figures.PiecesPlaced = end.PiecesPlaced;
        figures.PlayTimeMs = end.PlayTimeMs;
    }
    // The result the file tells must be the one its records come to.
    const TMatchResult reached = topped[0] && topped[1] ? TMatchResult::Draw
                                 : topped[0]            ? TMatchResult::SecondWon
                                 : topped[1]            ? TMatchResult::FirstWon
                                                        : TMatchResult::Stopped;
    // Topping out loses, so player 0 alone topped comes to SecondWon. With neither topped only
    // Stopped agrees.
    if (reached != outcome.Result) {
        // Both records played through, so the fault is laid on the header and not on the last
        // player.
        outcome.Player = -1;
        outcome.Problem = {.Id = TReplayProblemId::HeaderDamaged};
    }
    return outcome;
}

} // namespace vostral
