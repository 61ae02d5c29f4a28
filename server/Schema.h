// The database's tables, made and brought up to date by the server itself at its start: each
// step has a version, applied once in its own transaction and noted in schema_versions, so a
// database of any earlier version is brought forward and a newer one is refused.
#pragma once

#include <pqxx/pqxx>

namespace vostral::server {

// Applies the steps the database has not had; returns the version it stands at. Several
// servers starting at once take turns (an advisory lock).
int MigrateSchema(pqxx::connection& connection);
int LatestSchemaVersion();

} // namespace vostral::server
