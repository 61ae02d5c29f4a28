/*
 * Turns messages, statistics and replay problems into strings in the translator's language. The
 * Render functions choose source texts by id, have the translator answer them, and fill in
 * numbers, dates and names through FormatText. The tables and the lists of figures are built by
 * local helpers that return finished strings, which RenderMessage and RenderStatistics place into
 * a caption, text and details. BoxText then joins the last two for display. Nothing is kept
 * between calls: the language comes solely from the translator passed in.
 */
#include "Render.h"

#include "Messages.h"
#include "OleDate.h"

#include <array>
#include <iterator>
#include <optional>
#include <utility>

namespace vostral {

// Reads the pattern once from left to right and never scans what it inserted, so a player's name
// that contains "%1" comes out unchanged. With the pattern "%1/%2" and the arguments "%2" and "x"
// the result is "%2/x". Just one digit is read after the %, so "%12" is the first argument
// followed by a "2".
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // The index counts from zero, so "%1" is n = 0. With too few arguments the % is copied
            // below and its digit on the next pass, which leaves the placeholder visible.
            if (n < args.size()) {
                out += *std::next(args.begin(), static_cast<std::ptrdiff_t>(n));
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

namespace {

std::string Number(std::int64_t n) {
    return std::to_string(n);
}

// Two digits of a date's field.
std::string TwoDigits(int value) {
    // Keeps the last two digits and pads with a zero: 7 gives "07" and 2024 gives "24". The value
    // must not be negative, or the remainders would yield characters below '0'.
    return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

// Offers the pattern the year in two digits as %1, the month as %2, the day as %3 and the year in
// four digits as %4, so a translation can choose its own order and length. For the year 2024, %1
// is "24" and %4 is "20" + "24". A missing date gets dashes of the same widths, which keeps the
// column aligned in a fixed-width face.
std::string ShownDate(const std::optional<TCalendarDate>& date, const TTranslator& translator) {
    const std::string pattern = translator.Translate(text::TableDate);
    if (!date) return FormatText(pattern, {"--", "--", "--", "----"});
    // A calendar date's year is 1 to 9999: four digits in all.
    return FormatText(pattern, {TwoDigits(date->Year), TwoDigits(date->Month), TwoDigits(date->Day),
                                TwoDigits(date->Year / 100) + TwoDigits(date->Year)});
}

// What follows the name of the row a run has just entered, the same in every language.
constexpr std::string_view NewRowMark = "  ←";

// Builds one string from all rows with no separator added between them, so any line break has to
// come from the translated row pattern.
std::string Table(const TMessage& message, const TTranslator& translator) {
    const std::string row = translator.Translate(text::TableRow);
    std::string out;
    for (std::size_t i = 0; i < message.Rows.size(); ++i) {
        const THiScoreTableRow& r = message.Rows[i];
        std::string name = ShownRowName(r, translator);
        if (r.Assisted) name += translator.Translate(text::AssistedMark);
        // NewRow is a zero-based index, while the place shown below starts at 1: NewRow 0 marks
        // the row numbered 1. A value that matches no index leaves the table unmarked. This mark
        // goes after the assisted mark when a row has both.
        if (static_cast<int>(i) == message.NewRow) name += NewRowMark;
        // The arguments are views into temporary strings, which live until the end of this whole
        // expression. FormatText copies them before that; a list of such views stored for later
        // use would dangle.
        out += FormatText(row, {Number(static_cast<std::int64_t>(i) + 1), Number(r.Point),
                                Number(r.Seconds), ShownDate(r.Date, translator), name});
    }
    return out;
}

// Count, not the size of Rows, says how many entries are filled, and it must not exceed that size.
// With no entries a text of its own stands in for the table.
std::string DailyTable(const TDailyTable& table, int newRow, const TTranslator& translator) {
    if (table.Count == 0) return translator.Translate(text::DailyTableEmpty);
    const std::string row = translator.Translate(text::DailyTableRow);
    std::string out;
    for (int i = 0; i < table.Count; ++i) {
        const TDailyResult& r = table.Rows[static_cast<std::size_t>(i)];
        // The stored day number is turned into an OLE date and then a calendar date, so it goes
        // through the same ShownDate as the score table's dates.
        std::string line =
            FormatText(row, {ShownDate(CalendarDateOf(OleDateOfUtcDay(r.Day)), translator),
                             Number(r.Point), Number(r.Time)});
        // A day's row has no name: the mark ends the row, before its line break.
        if (i == newRow) {
            // A pattern that ends in a line break has it taken off and put back after the mark;
            // otherwise the mark would open the next line. A pattern without one simply gets the
            // mark at its end.
            const bool broken = !line.empty() && line.back() == '\n';
            if (broken) line.pop_back();
            line += NewRowMark;
            if (broken) line += '\n';
        }
        out += line;
    }
    return out;
}

// "歩×3、金×1" of the kinds counted, in the order of their types, or "none".
template <class TCount, std::size_t Kinds>
std::string CaptureList(const std::array<TCount, Kinds>& counts, const TTranslator& translator) {
    // The loop uses one index for both the piece names and the counts, so the two orders must
    // agree. These checks stop the build if either size changes, but they cannot notice a
    // reordering.
    static_assert(Kinds == CaptureKinds && std::size(text::FiguresKinds) == CapturedPieceTypes);
    const std::string kind = translator.Translate(text::FiguresCapturedKind);
    const std::string separator = translator.Translate(text::FiguresSeparator);
    std::string out;
    for (std::size_t i = 0; i < std::size(text::FiguresKinds); ++i) {
        // Kinds with no captures are left out, and the separator is added just when something is
        // already listed. Counts of 3, 0, 1 therefore give two entries with one separator, with no
        // gap for the middle kind.
        if (counts[i] <= 0) continue;
        if (!out.empty()) out += separator;
        out += FormatText(kind, {translator.Translate(text::FiguresKinds[i]), Number(counts[i])});
    }
    return out.empty() ? translator.Translate(text::FiguresNone) : out;
}

// The captured pieces by kind, then the obstruction pieces that went with them.
template <class TCount, std::size_t Kinds>
std::string CaptureLines(const std::array<TCount, Kinds>& counts, const TTranslator& translator) {
    // Ends without a line break, so both callers put these lines last and add the break in front
    // themselves.
    return FormatText(translator.Translate(text::FiguresCaptured),
                      {CaptureList(counts, translator)}) +
           '\n' +
           FormatText(translator.Translate(text::FiguresObstructions),
                      {Number(counts[static_cast<std::size_t>(ObstructionCaptures)])});
}

// Joins the figures with line breaks between them and none at the end. They become the Details of
// a game over, which BoxText sets under the score.
std::string RunFigures(const TRunFigures& figures, const TTranslator& translator) {
    const auto tr = [&translator](const TSourceText& text) { return translator.Translate(text); };
    return FormatText(tr(text::FiguresLongestChain), {Number(figures.LongestChain)}) + '\n' +
           FormatText(tr(text::FiguresPiecesPlaced),
                      {Number(figures.PiecesPlaced), Number(figures.PiecesPerMinute())}) +
           '\n' + CaptureLines(figures.Captures, translator);
}

} // namespace

// For a default row the stored name is ignored and the translated one is used, so it follows a
// change of language. The result is a string of its own and does not depend on the row staying
// alive.
std::string ShownRowName(const THiScoreTableRow& row, const TTranslator& translator) {
    return row.Default ? translator.Translate(text::DefaultRowName) : std::string(row.NameView());
}

// The blank line is added only when there are details, so a message without them does not end in
// empty space.
std::string BoxText(const TRenderedMessage& shown) {
    return shown.Details.empty() ? shown.Text : shown.Text + "\n\n" + shown.Details;
}

// The id decides which fields of the message are read: Number is a score, a stage or a place
// depending on the case. The two place messages fill the caption alone, because their text is
// shown as a dialog's title.
TRenderedMessage RenderMessage(const TMessage& message, const TTranslator& translator) {
    const auto tr = [&translator](const TSourceText& text) { return translator.Translate(text); };
    switch (message.Id) {
    case TMessageId::GameOver:
        return {tr(text::GameOverCaption),
                FormatText(tr(text::GameOverScore), {Number(message.Number)}),
                RunFigures(message.Figures, translator)};
    case TMessageId::StageCleared:
        return {tr(text::StageClearCaption),
                FormatText(tr(text::StageCleared), {Number(message.Number)}),
                {}};
    case TMessageId::LastStageCleared:
        return {tr(text::StageClearCaption), tr(text::LastStageCleared), {}};
    case TMessageId::HiScoreTable:
        return {tr(message.Mode != 0 ? text::StageTableCaption : text::NormalTableCaption),
                Table(message, translator),
                {}};
    case TMessageId::DailyTable:
        // The caption gives the fixed span Days rather than the number of rows, so it reads the
        // same while the table is still filling up.
        return {FormatText(tr(text::DailyTableCaption), {Number(TDailyTable::Days)}),
                DailyTable(message.Daily, message.NewRow, translator),
                {}};
    case TMessageId::FirstPlace:
        return {tr(text::FirstPlaceTitle), {}, {}};
    case TMessageId::Place:
        return {FormatText(tr(text::PlaceTitle), {Number(message.Number)}), {}, {}};
    }
    // Reached when the id holds a value outside the enumerators. The switch has no default label,
    // so a compiler can warn when a new id lacks its case.
    return {};
}

TRenderedMessage RenderStatistics(const TStatistics& statistics, const TTranslator& translator) {
    const auto tr = [&translator](const TSourceText& text) { return translator.Translate(text); };
    const std::int64_t seconds = statistics.PlaySeconds;
    // The local string does not hide the namespace of the same name, since a name before :: is
    // looked up among namespaces and types, not variables.
    std::string text =
        FormatText(tr(text::StatisticsGames), {Number(statistics.Games)}) + '\n' +
        FormatText(tr(text::StatisticsTime),
                   {Number(seconds / 3600), Number(seconds / 60 % 60), Number(seconds % 60)}) +
        '\n' + FormatText(tr(text::StatisticsBestScore), {Number(statistics.BestScore)}) + '\n' +
        FormatText(tr(text::FiguresLongestChain), {Number(statistics.LongestChain)}) + '\n' +
        CaptureLines(statistics.Captures, translator);
    return {tr(text::StatisticsCaption), std::move(text), {}};
}

// Most ids map to a fixed clause.
std::string RenderReplayProblem(const TReplayProblem& problem, const TTranslator& translator) {
    const auto tr = [&translator](const TSourceText& text) { return translator.Translate(text); };
    switch (problem.Id) {
    case TReplayProblemId::None:
        return {};
    case TReplayProblemId::TooLarge:
        return tr(text::ReplayTooLarge);
    case TReplayProblemId::CutBeforeHeader:
        return tr(text::ReplayCutBeforeHeader);
    case TReplayProblemId::NotAReplay:
        return tr(text::NotAReplay);
    case TReplayProblemId::OtherVersion:
        return tr(text::ReplayOtherVersion);
    case TReplayProblemId::HeaderDamaged:
        return tr(text::ReplayHeaderDamaged);
    case TReplayProblemId::CutShort:
        return tr(text::ReplayCutShort);
    case TReplayProblemId::BytesAfterEnd:
        return tr(text::ReplayBytesAfterEnd);
    case TReplayProblemId::Checksum:
        return tr(text::ReplayChecksum);
    case TReplayProblemId::NoEndMark:
        return tr(text::ReplayNoEndMark);
    case TReplayProblemId::UnknownCommand:
        return tr(text::ReplayUnknownCommand);
    case TReplayProblemId::DamagedArgument:
        return tr(text::ReplayDamagedArgument);
    case TReplayProblemId::AbsurdClock:
        return tr(text::ReplayAbsurdClock);
    case TReplayProblemId::DamagedWallClock:
        return tr(text::ReplayDamagedWallClock);
    case TReplayProblemId::AbsurdNameLength:
        return tr(text::ReplayAbsurdNameLength);
    case TReplayProblemId::NameCutShort:
        return tr(text::ReplayNameCutShort);
    case TReplayProblemId::TickNeverGiven:
        return tr(text::ReplayTickNeverGiven);
    case TReplayProblemId::UnknownEvent:
        return tr(text::ReplayUnknownEvent);
    case TReplayProblemId::TooManyTicks:
        return tr(text::ReplayTooManyTicks);
    case TReplayProblemId::EventsAfterEnd:
        return tr(text::ReplayEventsAfterEnd);
    case TReplayProblemId::OutOfStep:
        return FormatText(tr(text::ReplayOutOfStep), {Number(problem.First)});
    case TReplayProblemId::ScoreNotReproduced:
        // The recorded figure is %1 and the one played back is %2, here and in the three other
        // comparisons below. Swapping them would reverse what the player is told.
        return FormatText(tr(text::ReplayScoreNotReproduced),
                          {Number(problem.First), Number(problem.Second)});
    case TReplayProblemId::ClockPastBound:
        return tr(text::ReplayClockPastBound);
    case TReplayProblemId::TotalNotReproduced:
        return FormatText(tr(text::ReplayTotalNotReproduced),
                          {Number(problem.First), Number(problem.Second)});
    case TReplayProblemId::TimeNotReproduced:
        return FormatText(tr(text::ReplayTimeNotReproduced),
                          {Number(problem.First), Number(problem.Second)});
    case TReplayProblemId::StageNotReproduced:
        return FormatText(tr(text::ReplayStageNotReproduced),
                          {Number(problem.First), Number(problem.Second)});
    case TReplayProblemId::OlderVersion:
        return tr(text::ReplayOlderVersion);
    case TReplayProblemId::MatchReplay:
        return tr(text::ReplayOfAMatch);
    }
    // An id outside the enumerators gives the same empty string as None, so test the problem
    // itself, not its text, to learn whether there is one.
    return {};
}

} // namespace vostral
