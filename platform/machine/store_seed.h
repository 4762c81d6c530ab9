// The machine database's schema and the import of a machine folder's JSON seeds (platform/machine/store_db.h).
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace plat::db::seed {

inline constexpr int kSchemaVersion = 1;

// The largest seed file imported.
inline constexpr uint64_t kSeedBytes = 64ull << 20;

// Creates `database` from the seeds of the machine folder `folder`: imported into a temp file in one
// transaction, which is then linked into place; each seed is then renamed "<name>.imported". False with the
// reason (file, place, what is wrong) when a seed cannot be taken; nothing is created then.
bool CreateDatabase(const std::string& database, const std::string& folder, std::string& error);

// The seeds of the folder kept as "<name>.imported" (what a database made from them is missing beside).
std::vector<std::string> ImportedSeeds(const std::string& folder);

// Removes the temp databases of imports that no program runs any more (a killed import's) beside `database`.
void RemoveTempDatabases(const std::string& database);
// Renames the seeds beside a whole database: an import placed them in it and was killed before renaming them.
void RenameImportedSeeds(const std::string& folder);

// The steps of an import, where a test may kill it (plat::testing::StopImportAt).
enum class ImportStep { kNone = 0, kTempMade, kSeedRead, kCommitted, kLinked, kSeedRenamed };

// The schema on an empty database (tests and fuzz targets that make a database of their own).
bool CreateSchema(sqlite3* db);

}  // namespace plat::db::seed

namespace plat::testing {
// The import of this process kills it (SIGKILL) when it reaches `step` (an ImportStep); 0: never.
void StopImportAt(int step);
}  // namespace plat::testing
