// Fuzz targets on the machine's stores: their files on a memory file system, a fresh database for each input
// (plat::db::UseDatabaseFor), and the seeds' import. Property of the import: it either takes every seed (the
// database made, each seed renamed "<name>.imported" with its bytes) or stops naming a seed, the place in it
// and the reason, and writes nothing (no database, no file beside it, the seeds as they were).
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/machine/store_db.h"
#include "platform/testing/fixture.h"
#include "platform/testing/fuzz/fuzz_check.h"

namespace plat::testing::fuzz {

namespace fs = std::filesystem;

// The seeds a machine folder may hold, by their names below it.
inline constexpr const char* kSeedNames[] = {"printers.json", "registry/HKCU.json", "registry/HKLM.json",
                                             "win.ini.json"};

// Points TMPDIR (fixture machines, fax work files) at a folder of the process's own on /dev/shm, removed at
// exit; without /dev/shm nothing changes.
inline void UseMemoryTempFolder() {
  struct Folder {
    fs::path path;
    ~Folder() {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
  };
  static Folder folder;
  std::error_code ec;
  if (!folder.path.empty() || !fs::is_directory("/dev/shm", ec)) return;
  std::string pattern = "/dev/shm/lmd-fuzz-XXXXXX";
  if (!::mkdtemp(pattern.data())) return;
  folder.path = pattern;
  ::setenv("TMPDIR", pattern.c_str(), 1);
}

// A folder of its own on /dev/shm (else the temporary folder) for the fresh databases of one machine folder.
class FreshDatabase {
 public:
  explicit FreshDatabase(const fs::path& machineFolder) : machine_(machineFolder) {
    std::error_code ec;
    std::string base = fs::is_directory("/dev/shm", ec) ? "/dev/shm" : fs::temp_directory_path().string();
    std::string pattern = base + "/lmd-fuzz-db-XXXXXX";
    folder_ = ::mkdtemp(pattern.data());
    database_ = folder_ / "machine.db";
    plat::db::UseDatabaseFor(machine_.string(), database_.string());
  }
  ~FreshDatabase() {
    plat::db::CloseThreadConnections();
    plat::db::UseDatabaseFor(machine_.string(), "");
    std::error_code ec;
    fs::remove_all(folder_, ec);
    if (!empty_.empty()) fs::remove(empty_, ec);
  }
  FreshDatabase(const FreshDatabase&) = delete;
  FreshDatabase& operator=(const FreshDatabase&) = delete;

  // No database and no seeds: the next open imports what the folder then holds.
  void Reset() {
    plat::db::CloseThreadConnections();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder_, ec)) fs::remove(e.path(), ec);
    for (const char* seed : kSeedNames) {
      fs::remove(machine_ / seed, ec);
      fs::remove(machine_ / (std::string(seed) + ".imported"), ec);
    }
  }
  // No seeds, and the database the first open of the emptied folder (LMD_MACHINE naming it) would make: a copy
  // of the one made at the first call.
  void ResetEmpty() {
    Reset();
    std::error_code ec;
    if (empty_.empty()) {
      {
        plat::db::Op op(false);
        op.Done(op.db() != nullptr);
      }
      plat::db::CloseThreadConnections();
      fs::path copy = folder_;
      copy += ".empty.db";
      if (fs::copy_file(database_, copy, fs::copy_options::overwrite_existing, ec)) empty_ = copy;
      Reset();
    }
    if (!empty_.empty()) fs::copy_file(empty_, database_, ec);
  }
  const fs::path& database() const { return database_; }

 private:
  fs::path machine_;
  fs::path folder_;
  fs::path database_;
  fs::path empty_;  // the database of the emptied folder
};

// A machine kept for the whole run, whose machine.json is written once: read back as settled, it is not read
// again at every call. Fresh() starts an input on it: the machine's folder holds only machine.json and its
// database is the one the first open of that folder makes.
class KeptMachine {
 public:
  explicit KeptMachine(const MachineInfo& info) : store_(fixture_.folder()) { fixture_.SetMachine(info); }
  MachineFixture& Fresh() {
    ::setenv("LMD_MACHINE", fixture_.folder().c_str(), 1);
    store_.Reset();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fixture_.folder(), ec))
      if (e.path().filename() != "machine.json") fs::remove_all(e.path(), ec);
    store_.ResetEmpty();
    return fixture_;
  }
  FreshDatabase& store() { return store_; }

 private:
  MachineFixture fixture_;
  FreshDatabase store_;
};

inline std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes the seeds (name below the machine folder, bytes) after Reset, opens the store and holds the import to
// the property. True when the store was made.
inline bool ImportSeeds(const fs::path& machine, FreshDatabase& store,
                        const std::vector<std::pair<std::string, std::string>>& seeds) {
  store.Reset();
  for (const auto& [name, bytes] : seeds) {
    fs::create_directories((machine / name).parent_path());
    std::ofstream(machine / name, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  bool made = false;
  {
    plat::db::Op op(false);
    made = op.db() != nullptr;
    op.Done(made);
  }
  std::error_code ec;
  if (made) {
    LMD_FUZZ_CHECK(fs::is_regular_file(store.database(), ec));
    for (const auto& [name, bytes] : seeds) {
      LMD_FUZZ_CHECK(!fs::exists(machine / name, ec));
      LMD_FUZZ_CHECK(FileBytes(machine / (name + ".imported")) == bytes);
    }
    return true;
  }
  const std::string error = plat::db::LastOpenError();
  bool named = false;
  for (const auto& [name, bytes] : seeds) {
    // "<file> at <place>: <reason>"
    const std::string file = (machine / name).string() + " at ";
    const size_t at = error.find(file);
    const size_t colon = at == std::string::npos ? at : error.find(": ", at + file.size());
    named = named || (colon != std::string::npos && colon > at + file.size() && colon + 2 < error.size());
    LMD_FUZZ_CHECK(FileBytes(machine / name) == bytes);
    LMD_FUZZ_CHECK(!fs::exists(machine / (name + ".imported"), ec));
  }
  if (!named) std::fprintf(stderr, "refused without the file, place and reason: %s\n", error.c_str());
  LMD_FUZZ_CHECK(named);
  LMD_FUZZ_CHECK(fs::is_empty(store.database().parent_path(), ec));
  return false;
}

}  // namespace plat::testing::fuzz
