// The module's part of the page's world tables, written on the client below both editions
// (src/online): the ended run that goes, the requests' paths, a submission's answer judged for
// the page's queue, and a table's answer read into rows in the page's language. The transport
// (fetch, at the page's own origin) and the queue in the browser's storage are the page's
// (js/world.js).
#include "Catalogues.h"
#include "GameState.h"
#include "Messages.h"
#include "Page.h"
#include "Render.h"
#include "WorldAnswers.h"
#include "WorldRequests.h"
#include "WorldRun.h"

#include <emscripten.h>

#include <string>
#include <utility>

using namespace vostral;
using namespace vostral::web;
using namespace vostral::online;

void vostral::web::NoteWorldRun(TPage& page) {
    if (!WorldRanks(page.Game.View().State(), page.Game.Figures().StartStage)) return;
    const auto file = page.Recording.File();
    page.WorldRun.assign(file.begin(), file.end());
}

void vostral::web::BeginWorldBoard(TPage& page, TCommand command) {
    if (command != TCommand::Start && command != TCommand::Daily) return;
    if (page.Game.View().State() != gsWaiting) return;
    const std::optional<std::int64_t> seed = std::exchange(page.WorldSeed, std::nullopt);
    if (!seed) return;
    const std::int64_t age = (page.Host.MonotonicMs() - page.WorldSeedKeptMs) / 1000;
    if (!SeedUsable(*seed, age, page.Host.WallClock().Seconds)) return;
    page.Host.BoardSeed = seed;
    page.WorldSeedTaken = *seed;
}

void vostral::web::EndWorldBoard(TPage& page) {
    page.Host.BoardSeed.reset();
}

namespace {

std::string Said;

// A field of a line the page splits at tabs: no tab or line break of a name reaches it.
std::string Field(std::string_view text) {
    std::string field;
    for (const char c : text)
        field += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
    return field;
}

std::string Say(const TSourceText& text, std::initializer_list<std::string_view> args) {
    return FormatText(TranslatorFor(ThePage().Host.Language).Translate(text), args);
}

// "2027-01-04T18:00:00Z" as "2027-01-04 18:00 UTC", as the window shows it.
std::string RowDate(const std::string& date) {
    if (date.size() == 20 && date[10] == 'T' && date.back() == 'Z')
        return date.substr(0, 10) + " " + date.substr(11, 5) + " UTC";
    return date;
}

std::string RowLine(TWorldTableKind kind, const TWorldRow& row, bool own) {
    std::string result = Say(text::WorldScore, {std::to_string(row.Score)});
    if (kind == TWorldTableKind::Stage)
        result = Say(text::WorldSeconds, {std::to_string(row.Seconds)}) + "  " + result;
    std::string date = RowDate(row.Date);
    if (row.Offline) date += Say(text::WorldOffline, {});
    return std::to_string(row.Place) + "\t" + Field(row.Name) + "\t" + Field(result) + "\t" +
           Field(date) + "\t" + row.Replay + "\t" + (own ? "1" : "0") + "\n";
}

} // namespace

extern "C" {

// The last ended run's replay that the world tables rank, and its size; 0 for none.
EMSCRIPTEN_KEEPALIVE int vostral_world_run_size() {
    return static_cast<int>(ThePage().WorldRun.size());
}
EMSCRIPTEN_KEEPALIVE const std::uint8_t* vostral_world_run() {
    return ThePage().WorldRun.data();
}
EMSCRIPTEN_KEEPALIVE void vostral_world_run_taken() {
    ThePage().WorldRun.clear();
}

// The answer of POST /seed, kept for the next game (0: it is the last game's seed again, to be
// asked for once more a second later); whether the page holds one now.
EMSCRIPTEN_KEEPALIVE int vostral_world_keep_seed(const char* body) {
    TPage& page = ThePage();
    const std::optional<std::int64_t> seed = ReadSeed(body);
    if (!seed) return 1;
    if (!SeedAfterTaken(*seed, page.WorldSeedTaken)) return 0;
    page.WorldSeed = seed;
    page.WorldSeedKeptMs = page.Host.MonotonicMs();
    return 1;
}
EMSCRIPTEN_KEEPALIVE int vostral_world_answer_bytes() {
    return static_cast<int>(MaxAnswerBytes);
}
EMSCRIPTEN_KEEPALIVE int vostral_world_has_seed() {
    return ThePage().WorldSeed ? 1 : 0;
}

// The path of a table (0 normal, 1 stage, 2 the day's), of a run's submission (name: a first
// run's, "" under a token).
EMSCRIPTEN_KEEPALIVE const char* vostral_world_table_path(int kind) {
    Said = TablePath(static_cast<TWorldTableKind>(kind < 0 || kind > 2 ? 0 : kind), 0, 100);
    return Said.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* vostral_world_submit_path(const char* firstName) {
    const std::string_view name = firstName;
    Said = SubmitPath(name.empty() ? std::nullopt : std::optional<std::string_view>(name));
    return Said.c_str();
}
EMSCRIPTEN_KEEPALIVE int vostral_world_is_token(const char* token) {
    return IsToken(token) ? 1 : 0;
}

// What becomes of a waiting run from the answer to it (status 0: none came): "taken", "refused",
// "name" or "again", a tab, the new token if one came, a tab, the server's reason.
EMSCRIPTEN_KEEPALIVE const char* vostral_world_judge(int status, const char* body) {
    const TSubmitOutcome outcome = JudgeSubmission(status, body);
    static constexpr const char* Kinds[] = {"taken", "refused", "name", "again"};
    Said = std::string(Kinds[outcome.Kind]) + "\t" + outcome.Token + "\t" + Field(outcome.Reason);
    return Said.c_str();
}

// A table's answer as lines of tab-separated fields, in the page's language: each row's place,
// name, result, date, replay path and whether it is the player's own ("1"), then "mine", a tab
// and what the player's place is (their best row follows it when the rows shown do not hold
// it); "" if the answer is no table.
EMSCRIPTEN_KEEPALIVE const char* vostral_world_table(int kind, const char* body,
                                                     const char* ownName) {
    const auto shown = static_cast<TWorldTableKind>(kind < 0 || kind > 2 ? 0 : kind);
    const std::optional<TWorldTable> table = ReadWorldTable(shown, body);
    Said.clear();
    if (!table) return Said.c_str();
    const std::string_view own = ownName;
    const std::int64_t ownId = table->Mine ? table->Mine->Id : -1;
    bool mineShown = false;
    for (const TWorldRow& row : table->Rows) {
        Said += RowLine(shown, row, row.Id == ownId || (!own.empty() && row.Name == own));
        mineShown = mineShown || row.Id == ownId;
    }
    if (table->Mine && !mineShown) Said += "…\t\t\t\t\t0\n" + RowLine(shown, *table->Mine, true);
    Said += "mine\t" +
            (table->Mine ? Say(text::WorldMine, {std::to_string(table->Mine->Place)})
                         : Say(text::WorldNotRanked, {})) +
            "\n";
    return Said.c_str();
}

} // extern "C"
