// Tests: the whole stored state of the machine (the database's rows: registry, WIN.INI and profiles, printers
// with forms and ports; every other file with its mode), taken at once so two calls can be compared.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/machine/machine.h"

namespace plat::testing {

class StoreSnapshot {
 public:
  // The database's rows (shown as "db:registry/HKCU.json", "db:registry/HKLM.json", "db:win.ini.json",
  // "db:printers.json" and "db:profiles/<path>") and every file below the current machine folder except the
  // database's own files and the lock files.
  static StoreSnapshot Take();
  // Only the database's rows, unrendered (cheap enough around every call of a fuzz target); compared with
  // SameRows, shown with RowsDiffFrom. Restore puts back the rows and leaves the files.
  static StoreSnapshot TakeRows();
  bool SameRows(const StoreSnapshot& other) const { return haveDb_ == other.haveDb_ && tables_ == other.tables_; }
  std::string RowsDiffFrom(const StoreSnapshot& before) const;

  // What differs from `before`, one line per change (JSON by the path of each changed member); empty when
  // the states are equal. Entries whose name starts with an `ignored` prefix are left out.
  std::string DiffFrom(const StoreSnapshot& before, const std::vector<std::string>& ignored = {}) const;
  bool operator==(const StoreSnapshot& other) const;
  // Whether the database's rows are `other`'s but for the values of the registry keys named `key` (the keys
  // themselves and every other row compared).
  bool SameRowsBut(const StoreSnapshot& other, const std::string& key) const;
  // DiffFrom of the files alone, the database's rows left out.
  std::string FilesDiffFrom(const StoreSnapshot& before, const std::vector<std::string>& ignored = {}) const;

  // Puts the machine back to this state: the database's rows and the files written again, files added since
  // removed. Not through the stores' interface, so it neither counts as writes nor meets a failing one.
  void Restore() const;

  // Every entry: the files and the rows rendered as "db:" entries.
  const std::map<std::string, std::string>& files() const;

  // One row of a table, column by column (type, then integer or bytes).
  struct Cell {
    int type = 0;
    long long integer = 0;
    std::string bytes;
    bool operator==(const Cell& o) const { return type == o.type && integer == o.integer && bytes == o.bytes; }
  };
  using Rows = std::vector<std::vector<Cell>>;

 private:
  fs::path folder_;
  // The rows are rendered only when shown or when they differ from the other side's rows.
  bool SameDb(const StoreSnapshot& other) const { return haveDb_ == other.haveDb_ && tables_ == other.tables_; }
  const std::map<std::string, std::string>& Rendered() const;
  // The differences of `mine` (this snapshot's entries) from `theirs` (before's), then of the files' modes.
  std::string Diff(const std::map<std::string, std::string>& mine, const std::map<std::string, std::string>& theirs,
                   const StoreSnapshot& before, const std::vector<std::string>& ignored) const;

  std::map<std::string, std::string> files_;  // relative path -> bytes (files only)
  std::map<std::string, unsigned> modes_;     // files only
  bool haveDb_ = false;
  bool rowsOnly_ = false;
  std::map<std::string, Rows> tables_;
  mutable bool rendered_ = false;
  mutable std::map<std::string, std::string> db_;    // "db:" entry -> rendered rows
  mutable std::map<std::string, std::string> all_;   // files_ and db_, for files()
  mutable bool allMade_ = false;
};

}  // namespace plat::testing
