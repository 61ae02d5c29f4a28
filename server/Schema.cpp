/*
 * Brings a database's tables up to the newest version listed here, one transaction for each step.
 * MigrateSchema checks the encoding, takes an advisory lock, reads the highest recorded version,
 * refuses one newer than its own and runs the missing steps in order. The lock is given back
 * whether the steps succeed or throw. The caller must have no transaction open on the connection,
 * since the function opens its own, one after another.
 */
#include "Schema.h"

#include <array>
#include <stdexcept>
#include <string>

namespace vostral::server {

namespace {

// Steps are listed by rising version: the last entry is taken as the newest, and a step not above
// the current version is skipped.
struct TStep {
    int Version;
    const char* Sql;
};

// Never edit a step once released: add the next one.
constexpr std::array Steps{
    TStep{1, R"(
create table players (
    id bigserial primary key,
    name text not null,
    token_hash bytea not null unique,
    created_at timestamptz not null default now()
);
-- Unique whatever the case and whatever the form, in every script: NFKC makes one name of the
-- composed and decomposed accents and of full-width and plain letters, and ICU's root locale
-- folds case the same on every machine, whatever the database's own locale is.
create unique index players_name_folded on players
    (lower(normalize(name, NFKC) collate "und-x-icu"));

create table seeds (
    player_id bigint not null references players (id),
    seed bigint not null,
    issued_at bigint not null,
    used boolean not null default false,
    primary key (player_id, seed)
);

create table runs (
    id bigserial primary key,
    player_id bigint not null references players (id),
    kind smallint not null check (kind between 0 and 2),
    score integer not null,
    total_time_ms integer not null,
    stage integer not null,
    day integer not null,
    started_at bigint not null,
    offline boolean not null,
    submitted_at bigint not null,
    replay_hash bytea not null unique,
    replay bytea not null
);
-- The tables' orders, and the counts of better rows that give a place, from the index alone.
create index runs_normal on runs (score desc, id) where kind = 0;
create index runs_stage on runs (total_time_ms, id) where kind = 1;
create index runs_daily on runs (day, score desc, id) where kind = 2;
create index runs_player on runs (player_id, kind);
)"},
};

} // namespace

int LatestSchemaVersion() {
    return Steps.back().Version;
}

int MigrateSchema(pqxx::connection& connection) {
    {
        // Names are compared in their Unicode normal form, which PostgreSQL has only in UTF-8;
        // a database of another encoding is left as it was found.
        pqxx::read_transaction read(connection);
        const std::string encoding = read.exec1("show server_encoding")[0].as<std::string>();
        if (encoding != "UTF8")
            throw std::runtime_error("the database's encoding is " + encoding +
                                     "; the server needs a UTF-8 database (createdb -E UTF8)");
    }
    {
        pqxx::work setup(connection);
        // One server at a time migrates; the others wait here and find the work done.
        setup.exec("select pg_advisory_lock(7301)");
        // Made under the lock, so that two servers starting on an empty database do not both
        // create it.
        setup.exec("create table if not exists schema_versions ("
                   "version integer primary key, applied_at timestamptz not null default now())");
        // The lock belongs to the session, not to this transaction, so it is still held after the
        // commit, while the steps run.
        setup.commit();
    }
    int current = 0;
    try {
        {
            pqxx::read_transaction read(connection);
            // With no rows max is null, and coalesce makes it 0, so step 1 runs. Read after the
            // lock is taken, it counts what another server has just applied.
            current =
                read.exec1("select coalesce(max(version), 0) from schema_versions")[0].as<int>();
        }
        if (current > LatestSchemaVersion())
            throw std::runtime_error("the database's schema is version " + std::to_string(current) +
                                     ", newer than this server's " +
                                     std::to_string(LatestSchemaVersion()));
        for (const TStep& step : Steps) {
            if (step.Version <= current) continue;
            // The step and its version row commit together: if either fails neither stays, and the
            // next start tries the step again.
            pqxx::work work(connection);
            work.exec(step.Sql);
            work.exec_params("insert into schema_versions (version) values ($1)", step.Version);
            work.commit();
            current = step.Version;
        }
    } catch (...) {
        // The failed transaction was destroyed on the way here, which leaves the connection free
        // for this one. Without the unlock, a connection the caller keeps open would hold other
        // servers waiting.
        pqxx::nontransaction unlock(connection);
        unlock.exec("select pg_advisory_unlock(7301)");
        throw;
    }
    pqxx::nontransaction unlock(connection);
    unlock.exec("select pg_advisory_unlock(7301)");
    return current;
}

} // namespace vostral::server
