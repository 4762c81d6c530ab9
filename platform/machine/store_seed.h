// The machine database's schema and the import of a machine folder's JSON seeds (platform/machine/store_db.h).
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace plat::db::seed {

// 3: registry names fold by the registry's upcase table (platform/registry/reg_text.h); 4: WIN.INI and
// private-profile names fold by it too.
inline constexpr int kSchemaVersion = 4;

// The private profiles, line by line: each file of the folder stored (its path, its encoding: 0 ANSI, 1 UTF-8,
// 2 UTF-16; `lfs` when a line of it follows a line feed alone), its blocks in order (the lines before the first
// section, then each section from its header line: `folded` the header's name), each block's lines in order as
// bytes of the file's encoding (`folded` an entry's key, `blank` a line of blanks only, `lf` when the line
// before ends in a line feed alone, not CR LF, as a value written with a line break leaves it). `seen` is what
// the profile's file was when a write last put it or took it ("<inode> <size> <modified ns> <hash>"; a store
// made before has no such column until its first write adds it). Schema 1 kept a profile as one row of its
// whole text.
inline constexpr const char* kProfileTables = R"sql(
CREATE TABLE private_profiles(id INTEGER PRIMARY KEY, folded TEXT NOT NULL UNIQUE, path TEXT NOT NULL,
                              encoding INTEGER NOT NULL, lfs INTEGER NOT NULL DEFAULT 0, seen TEXT);
CREATE TABLE profile_blocks(id INTEGER PRIMARY KEY, profile INTEGER NOT NULL, pos INTEGER NOT NULL, folded TEXT,
                            UNIQUE(profile, pos));
CREATE INDEX profile_blocks_name ON profile_blocks(profile, folded, pos);
CREATE TABLE profile_lines(block INTEGER NOT NULL, pos INTEGER NOT NULL, line BLOB NOT NULL, folded TEXT,
                           blank INTEGER NOT NULL, lf INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(block, pos))
                           WITHOUT ROWID;
CREATE INDEX profile_lines_key ON profile_lines(block, folded, pos);
)sql";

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
// Renames the seeds beside a whole database that its import took (an import placed them in it and was killed
// before renaming them); a seed put there since is left as it is, and the log says it was not imported and how.
void RenameImportedSeeds(const std::string& folder, const std::string& database);

// The steps of an import, where a test may kill it (plat::testing::StopImportAt).
enum class ImportStep { kNone = 0, kTempMade, kSeedRead, kCommitted, kLinked, kSeedRenamed };

// The schema on an empty database (tests and fuzz targets that make a database of their own).
bool CreateSchema(sqlite3* db);

}  // namespace plat::db::seed

namespace plat::testing {
// The import of this process kills it (SIGKILL) when it reaches `step` (an ImportStep); 0: never.
void StopImportAt(int step);
// Called with the temp database's path between its making and its lock (nullptr: none).
void OnImportTempMade(void (*hook)(const char* temp));
}  // namespace plat::testing
