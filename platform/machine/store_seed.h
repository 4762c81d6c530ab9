// The machine database's schema and the import of a machine folder's JSON seeds (platform/machine/store_db.h).
#pragma once

#include <sqlite3.h>

#include <string>

namespace plat::db::seed {

inline constexpr int kSchemaVersion = 1;

// Creates `database` from the seeds of the machine folder `folder`: imported into a temp file in one
// transaction, which is then linked into place; each seed is then renamed "<name>.imported". False with the
// reason (file, place, what is wrong) when a seed cannot be taken; nothing is created then.
bool CreateDatabase(const std::string& database, const std::string& folder, std::string& error);

// The schema on an empty database (tests and fuzz targets that make a database of their own).
bool CreateSchema(sqlite3* db);

}  // namespace plat::db::seed
