#include "Store.h"

#include "Json.h"
#include "RunNotices.h"
#include "RunTimes.h"

namespace vostral::server {

namespace {

pqxx::binarystring Bytes(std::span<const std::uint8_t> bytes) {
    return pqxx::binarystring(bytes.data(), bytes.size());
}

// The table's order: what is better comes first.
struct TOrder {
    const char* Better; // the condition on a row better than the result $2
    const char* By;     // the columns the table is sorted by
    const char* Result; // the column the place is counted on
};

TOrder OrderOf(TRunKind kind) {
    if (kind == TRunKind::Stage)
        return {"total_time_ms < $2", "total_time_ms, id", "total_time_ms"};
    return {"score > $2", "score desc, id", "score"};
}

std::string RowJson(const pqxx::row& row, std::int64_t place) {
    const std::int64_t started = row["started_at"].as<std::int64_t>();
    return "{\"place\":" + std::to_string(place) + ",\"id\":" + row["id"].c_str() +
           ",\"name\":" + JsonString(row["name"].c_str()) + ",\"score\":" + row["score"].c_str() +
           ",\"time\":" + std::to_string(row["total_time_ms"].as<std::int64_t>() / 1000) +
           ",\"stage\":" + row["stage"].c_str() + ",\"date\":" + JsonString(TimeText(started)) +
           ",\"day\":" + JsonString(DayText(row["day"].as<std::int32_t>())) +
           ",\"offline\":" + (row["offline"].as<bool>() ? "true" : "false") +
           ",\"replay\":\"/replay/" + row["id"].c_str() + "\"}";
}

TRefusal NameTaken(const std::string& name) {
    return {409, "name_taken",
            "another player has the name \"" + name +
                "\" (names are the same whatever their case)"};
}

// The new player's id, or none when the name (in any case or form) or the token is taken.
std::optional<std::int64_t> InsertPlayer(pqxx::work& work, const std::string& name,
                                         const TDigest& tokenHash) {
    const pqxx::result made = work.exec_params(
        "insert into players (name, token_hash) values ($1, $2) on conflict do nothing "
        "returning id",
        name, Bytes(tokenHash));
    if (made.empty()) return std::nullopt;
    return made[0][0].as<std::int64_t>();
}

// The row that holds this replay already, if one does.
template <typename TTransaction>
std::optional<TSubmitted> KnownRun(TTransaction& transaction, const TDigest& hash) {
    const pqxx::result known =
        transaction.exec_params("select id, offline from runs where replay_hash = $1", Bytes(hash));
    if (known.empty()) return std::nullopt;
    return TSubmitted{known[0][0].as<std::int64_t>(), true, known[0][1].as<bool>()};
}

} // namespace

const char* KindName(TRunKind kind) {
    switch (kind) {
    case TRunKind::Normal:
        return "normal";
    case TRunKind::Stage:
        return "stage";
    case TRunKind::Daily:
        return "daily";
    }
    return "normal";
}

std::variant<TPlayer, TRefusal> CreatePlayer(pqxx::connection& db, const std::string& name,
                                             const TDigest& tokenHash) {
    pqxx::work work(db);
    const auto id = InsertPlayer(work, name, tokenHash);
    if (!id) return NameTaken(name);
    work.commit();
    return TPlayer{*id, name};
}

std::optional<TPlayer> FindPlayer(pqxx::connection& db, const TDigest& tokenHash) {
    pqxx::read_transaction read(db);
    const pqxx::result found =
        read.exec_params("select id, name from players where token_hash = $1", Bytes(tokenHash));
    if (found.empty()) return std::nullopt;
    return TPlayer{found[0][0].as<std::int64_t>(), found[0][1].as<std::string>()};
}

std::int64_t IssueSeed(pqxx::connection& db, std::int64_t playerId, std::int64_t now,
                       std::int64_t forgetBefore) {
    pqxx::work work(db);
    // The player's seeds that no run could use any more go: a run that started before
    // forgetBefore is refused as too old whatever its seed.
    work.exec_params("delete from seeds where player_id = $1 and seed < $2", playerId,
                     forgetBefore);
    work.exec_params("insert into seeds (player_id, seed, issued_at) values ($1, $2, $2) "
                     "on conflict do nothing",
                     playerId, now);
    work.commit();
    return now;
}

std::variant<TSubmitted, TRefusal> SubmitRun(pqxx::connection& db, const TSubmitter& submitter,
                                             const TCheckedRun& run,
                                             std::span<const std::uint8_t> replay, std::int64_t now,
                                             const TConfig& config) {
    const TDigest hash = Sha256(replay);
    pqxx::work work(db);
    if (const auto known = KnownRun(work, hash)) return *known;
    std::int64_t playerId = submitter.Id.value_or(0);
    if (!submitter.Id) {
        const auto id = InsertPlayer(work, submitter.NewName, submitter.NewTokenHash);
        if (!id) {
            // The name's owner may be this very client, in another window sending the same run
            // at once: the insert waited for that one's commit, which a new transaction sees.
            work.abort();
            pqxx::read_transaction again(db);
            if (const auto known = KnownRun(again, hash)) return *known;
            return NameTaken(submitter.NewName);
        }
        playerId = *id;
    }
    const pqxx::result issued = work.exec_params(
        "select issued_at, used from seeds where player_id = $1 and seed = $2 for update", playerId,
        run.StartSeconds);
    std::optional<TIssuedSeed> seed;
    if (!issued.empty())
        seed = TIssuedSeed{issued[0][0].as<std::int64_t>(), issued[0][1].as<bool>()};
    if (auto problem = TimesProblem(run, now, seed, config)) return *problem;
    // Two servers may write the same replay at once: the unique hash keeps one row.
    const pqxx::result made = work.exec_params(
        "insert into runs (player_id, kind, score, total_time_ms, stage, day, started_at, "
        "offline, submitted_at, replay_hash, replay) "
        "values ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11) "
        "on conflict (replay_hash) do nothing returning id",
        playerId, static_cast<std::int16_t>(run.Kind), run.Score, run.TotalTimeMs, run.Stage,
        run.Day, run.StartSeconds, !seed.has_value(), now, Bytes(hash), Bytes(replay));
    if (made.empty()) {
        // The other server's row is committed: a new transaction sees it.
        work.abort();
        pqxx::read_transaction again(db);
        return KnownRun(again, hash).value_or(TSubmitted{0, true, false});
    }
    if (seed)
        work.exec_params("update seeds set used = true where player_id = $1 and seed = $2",
                         playerId, run.StartSeconds);
    // Sent as the row is committed, to every server listening, this one too.
    work.exec_params("select pg_notify($1, $2)", RunsChannel,
                     RunNoticePayload(run, made[0][0].as<std::int64_t>()));
    work.commit();
    return TSubmitted{made[0][0].as<std::int64_t>(), false, !seed.has_value()};
}

namespace {

// What the reads of a table share: its order, and the condition that picks its rows ($1 the
// kind, $3 the day, for every kind, so that the same statements serve all three tables).
struct TTableRead {
    explicit TTableRead(const TTableQuery& query)
        : Order(OrderOf(query.Kind)), Kind(static_cast<std::int16_t>(query.Kind)),
          Where(std::string("kind = $1") + (query.Kind == TRunKind::Daily
                                                ? " and day = $3"
                                                : " and $3::integer is not null")) {}
    TOrder Order;
    std::int16_t Kind;
    std::string Where;
    // The rows a table shows, with their players' names, before the order and the limit.
    std::string SelectRows() const {
        return "select runs.id, players.name, score, total_time_ms, stage, day, started_at, "
               "offline from runs join players on players.id = runs.player_id where " +
               Where;
    }
};

// One more than the count of better rows, read from the table's index.
std::int64_t PlaceOf(pqxx::read_transaction& read, const TTableRead& table, const pqxx::row& row,
                     std::int32_t day) {
    return 1 + read.exec_params1("select count(*) from runs where " + table.Where + " and " +
                                     table.Order.Better,
                                 table.Kind, row[table.Order.Result].as<std::int64_t>(), day)[0]
                   .as<std::int64_t>();
}

std::string TablePage(pqxx::read_transaction& read, const TTableQuery& query) {
    const TTableRead table(query);
    const TOrder& order = table.Order;
    // The row before the page comes with it, to tell whether the page's first row ties it.
    const int before = query.Offset > 0 ? 1 : 0;
    // The page's runs are found in the index alone, however deep, and only they are joined
    // with their rows and players: an offset over the join would fetch every row it skips.
    const pqxx::result rows = read.exec_params(
        "select runs.id, players.name, score, total_time_ms, stage, day, started_at, offline "
        "from (select id as page_id from runs where " +
            table.Where + " order by " + order.By +
            " offset $2 limit $4) page join runs on runs.id = page.page_id "
            "join players on players.id = runs.player_id order by " +
            order.By,
        table.Kind, query.Offset - before, query.Day, query.Limit + before);
    std::string out = TableHead(query.Kind, query.Day);
    std::int64_t place = 0;
    std::string previous = before && !rows.empty() ? rows[0][order.Result].c_str() : "";
    for (std::size_t i = before; i < rows.size(); ++i) {
        const std::string result = rows[i][order.Result].c_str();
        const std::int64_t index = query.Offset + static_cast<std::int64_t>(i) - before;
        if (i == static_cast<std::size_t>(before) && before && result == previous) {
            // A tie across the page's top: its place counts the better rows in the index.
            place = PlaceOf(read, table, rows[i], query.Day);
        } else if (i == static_cast<std::size_t>(before) || result != previous) {
            // Each row takes its own place unless it ties the row before.
            place = index + 1;
        }
        previous = result;
        if (i > static_cast<std::size_t>(before)) out += ',';
        out += RowJson(rows[i], place);
    }
    out += "]";
    return out;
}

std::string OwnRow(pqxx::read_transaction& read, const TTableQuery& query) {
    const TTableRead table(query);
    const TOrder& order = table.Order;
    const pqxx::result mine = read.exec_params(
        table.SelectRows() + " and player_id = $2 order by " + order.By + " limit 1", table.Kind,
        *query.PlayerId, query.Day);
    if (mine.empty()) return ",\"mine\":null";
    const std::int64_t myPlace = PlaceOf(read, table, mine[0], query.Day);
    return ",\"mine\":" + RowJson(mine[0], myPlace);
}

} // namespace

std::string TableHead(TRunKind kind, std::int32_t day) {
    std::string out = "{\"table\":\"" + std::string(KindName(kind)) + "\"";
    if (kind == TRunKind::Daily) out += ",\"day\":" + JsonString(DayText(day));
    return out + ",\"rows\":[";
}

TTableTop ReadTableTop(pqxx::connection& db, TRunKind kind, std::int32_t day, int depth) {
    TTableQuery query;
    query.Kind = kind;
    query.Day = day;
    const TTableRead table(query);
    pqxx::read_transaction read(db);
    const pqxx::result rows = read.exec_params(
        table.SelectRows() + " order by " + table.Order.By + " limit $2", table.Kind, depth, day);
    TTableTop top;
    top.Whole = rows.size() < static_cast<std::size_t>(depth);
    top.Rows.reserve(rows.size());
    // From the first place down, ties sharing the place of the first of them.
    std::int64_t place = 0;
    std::string previous;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string result = rows[i][table.Order.Result].c_str();
        if (i == 0 || result != previous) place = static_cast<std::int64_t>(i) + 1;
        previous = result;
        top.Rows.push_back(RowJson(rows[i], place));
    }
    return top;
}

std::string ReadTable(pqxx::connection& db, const TTableQuery& query) {
    pqxx::read_transaction read(db);
    std::string out = TablePage(read, query);
    if (query.PlayerId) out += OwnRow(read, query);
    return out + "}";
}

std::string ReadOwnRow(pqxx::connection& db, const TTableQuery& query) {
    pqxx::read_transaction read(db);
    return OwnRow(read, query);
}

std::optional<std::vector<std::uint8_t>> ReadReplay(pqxx::connection& db, std::int64_t id) {
    pqxx::read_transaction read(db);
    const pqxx::result found = read.exec_params("select replay from runs where id = $1", id);
    if (found.empty()) return std::nullopt;
    const pqxx::binarystring bytes(found[0][0]);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

} // namespace vostral::server
