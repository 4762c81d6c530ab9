#include "platform/machine/store_seed.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/machine/call_files.h"
#include "platform/machine/machine.h"
#include "platform/machine/store_db.h"
#include "platform/registry/reg_text.h"
#include "platform/registry/store.h"
#include "platform/spool/printers.h"

namespace plat::db::seed {

namespace {

using nlohmann::json;

constexpr const char* kSchema = R"sql(
CREATE TABLE reg_keys(id INTEGER PRIMARY KEY, hive INTEGER NOT NULL, parent INTEGER NOT NULL,
                      name TEXT NOT NULL, folded TEXT NOT NULL);
CREATE UNIQUE INDEX reg_keys_name ON reg_keys(parent, folded);
INSERT INTO reg_keys VALUES(1, 0, -1, '', ''), (2, 1, -2, '', '');
CREATE TABLE reg_values(key INTEGER NOT NULL, seq INTEGER NOT NULL, name TEXT NOT NULL, folded TEXT NOT NULL,
                        type INTEGER NOT NULL, data BLOB NOT NULL);
CREATE UNIQUE INDEX reg_values_name ON reg_values(key, folded);
CREATE INDEX reg_values_order ON reg_values(key, seq);
CREATE TABLE ini_sections(id INTEGER PRIMARY KEY, name TEXT NOT NULL, folded TEXT NOT NULL UNIQUE);
CREATE TABLE ini_entries(section INTEGER NOT NULL, key TEXT NOT NULL, folded TEXT NOT NULL, value TEXT NOT NULL,
                         PRIMARY KEY(section, folded)) WITHOUT ROWID;
CREATE TABLE printers(ord INTEGER PRIMARY KEY, record TEXT NOT NULL);
CREATE TABLE forms(ord INTEGER PRIMARY KEY, record TEXT NOT NULL);
CREATE TABLE ports(ord INTEGER PRIMARY KEY, record TEXT NOT NULL);
CREATE TABLE printer_store_other(name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
PRAGMA user_version = 4;
)sql";

// A seed refused: the file, the place in it and the reason.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string PointerElement(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out.push_back(c);
  }
  return out;
}

class Importer {
 public:
  Importer(sqlite3* db, std::string file) : db_(db), file_(std::move(file)) {}

  [[noreturn]] void Refuse(const std::string& place, const std::string& why) const {
    throw Refused(file_ + " at " + (place.empty() ? std::string("/") : place) + ": " + why);
  }

  sqlite3_stmt* Stmt(const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) throw Refused(sqlite3_errmsg(db_));
    stmts_.push_back(st);
    return st;
  }
  ~Importer() {
    for (sqlite3_stmt* st : stmts_) sqlite3_finalize(st);
  }
  void Step(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw Refused(std::string("cannot import: ") + sqlite3_errmsg(db_));
  }
  static void Text(sqlite3_stmt* st, int i, const std::string& s) {
    sqlite3_bind_text(st, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }

  // ---- registry hive
  void Hive(const json& root, int hive) {
    if (!root.is_object()) Refuse("", "a hive must be a JSON object");
    insKey_ = Stmt("INSERT OR IGNORE INTO reg_keys(hive, parent, name, folded) VALUES(?, ?, ?, ?)");
    findKey_ = Stmt("SELECT id FROM reg_keys WHERE parent = ? AND folded = ?");
    insValue_ = Stmt(
        "INSERT OR IGNORE INTO reg_values(key, seq, name, folded, type, data) VALUES(?, ?, ?, ?, ?, ?)");
    Key(root, hive, hive == 0 ? 1 : 2, "");
  }

  // One key after another from a stack, never a frame per level; a place is spelled only when refused.
  void Key(const json& top, int hive, int64_t topId, const std::string&) {
    struct Pending {
      const json* node;
      int64_t id;
      size_t parent;      // index in `seen` of the key above, or npos
      std::string name;   // the key's element of the place
    };
    std::vector<Pending> seen;
    std::vector<size_t> todo;
    seen.push_back({&top, topId, std::string::npos, ""});
    todo.push_back(0);
    auto placeOf = [&](size_t at, const std::string& tail) {
      std::vector<const std::string*> names;
      for (size_t i = at; i != std::string::npos; i = seen[i].parent) names.push_back(&seen[i].name);
      std::string place;
      for (auto it = names.rbegin(); it != names.rend(); ++it) place += **it;
      return place + tail;
    };
    while (!todo.empty()) {
      const size_t at = todo.back();
      todo.pop_back();
      const json& node = *seen[at].node;
      const int64_t id = seen[at].id;
      if (auto v = node.find("values"); v != node.end()) {
        if (!v->is_array()) Refuse(placeOf(at, "/values"), "values must be an array");
        int64_t seq = 0;
        for (size_t i = 0; i < v->size(); ++i) {
          reg::Value value;
          try {
            value = reg::DecodeValue((*v)[i]);
          } catch (const json::exception& e) {
            Refuse(placeOf(at, "/values/" + std::to_string(i)), e.what());
          }
          if (value.name.size() > reg::kValueNameMax)
            Refuse(placeOf(at, "/values/" + std::to_string(i)), "a value name of more than 16,383 characters");
          const std::string name = reg::Utf16To8(value.name);
          sqlite3_bind_int64(insValue_, 1, id);
          sqlite3_bind_int64(insValue_, 2, ++seq);
          Text(insValue_, 3, name);
          Text(insValue_, 4, reg::Utf16To8(reg::FoldName(value.name)));
          sqlite3_bind_int64(insValue_, 5, value.type);
          sqlite3_bind_blob(insValue_, 6, value.data.empty() ? "" : static_cast<const void*>(value.data.data()),
                            static_cast<int>(value.data.size()), SQLITE_TRANSIENT);
          Step(insValue_);
        }
      }
      auto k = node.find("keys");
      if (k == node.end()) continue;
      if (!k->is_object()) Refuse(placeOf(at, "/keys"), "keys must be an object");
      const size_t firstChild = todo.size();
      for (auto it = k->begin(); it != k->end(); ++it) {
        const std::string element = "/keys/" + PointerElement(it.key());
        if (!it->is_object()) Refuse(placeOf(at, element), "a key must be an object");
        std::u16string wide;
        if (!reg::Utf8To16(it.key(), wide)) Refuse(placeOf(at, element), "the name is not UTF-8");
        if (wide.size() > reg::kKeyNameMax) Refuse(placeOf(at, element), "a key name of more than 255 characters");
        const std::string folded = reg::Utf16To8(reg::FoldName(wide));
        sqlite3_bind_int64(insKey_, 1, hive);
        sqlite3_bind_int64(insKey_, 2, id);
        Text(insKey_, 3, it.key());
        Text(insKey_, 4, folded);
        Step(insKey_);
        sqlite3_bind_int64(findKey_, 1, id);
        Text(findKey_, 2, folded);
        int64_t child = 0;
        if (sqlite3_step(findKey_) == SQLITE_ROW) child = sqlite3_column_int64(findKey_, 0);
        sqlite3_reset(findKey_);
        sqlite3_clear_bindings(findKey_);
        if (!child) Refuse(placeOf(at, element), "key not stored");
        seen.push_back({&*it, child, at, element});
        todo.push_back(seen.size() - 1);
      }
      // Taken in the order they are written, as before.
      std::reverse(todo.begin() + static_cast<ptrdiff_t>(firstChild), todo.end());
    }
  }

  // ---- WIN.INI
  void WinIni(const json& root) {
    if (!root.is_object()) Refuse("", "WIN.INI must be a JSON object");
    sqlite3_stmt* sec = Stmt("INSERT OR IGNORE INTO ini_sections(name, folded) VALUES(?, ?)");
    sqlite3_stmt* find = Stmt("SELECT id FROM ini_sections WHERE folded = ?");
    sqlite3_stmt* ent = Stmt("INSERT OR IGNORE INTO ini_entries(section, key, folded, value) VALUES(?, ?, ?, ?)");
    for (auto s = root.begin(); s != root.end(); ++s) {
      if (!s->is_object()) continue;  // never read as a section
      const std::string folded = reg::Utf16To8(reg::FoldName(reg::Utf8To16(s.key())));
      Text(sec, 1, s.key());
      Text(sec, 2, folded);
      Step(sec);
      Text(find, 1, folded);
      int64_t id = sqlite3_step(find) == SQLITE_ROW ? sqlite3_column_int64(find, 0) : 0;
      sqlite3_reset(find);
      for (auto e = s->begin(); e != s->end(); ++e) {
        sqlite3_bind_int64(ent, 1, id);
        Text(ent, 2, e.key());
        Text(ent, 3, reg::Utf16To8(reg::FoldName(reg::Utf8To16(e.key()))));
        Text(ent, 4, e->is_string() ? e->get<std::string>() : e->dump());
        Step(ent);
      }
    }
  }

  // ---- printers.json
  void Printers(const json& root) {
    if (!root.is_object()) Refuse("", "the printers' store must be a JSON object");
    for (auto it = root.begin(); it != root.end(); ++it) {
      const std::string& name = it.key();
      if (name == "printers" || name == "forms" || name == "ports") {
        if (!it->is_array()) Refuse("/" + name, "must be an array");
        sqlite3_stmt* ins = Stmt(name == "printers" ? "INSERT INTO printers(ord, record) VALUES(?, ?)"
                                 : name == "forms"  ? "INSERT INTO forms(ord, record) VALUES(?, ?)"
                                                    : "INSERT INTO ports(ord, record) VALUES(?, ?)");
        for (size_t i = 0; i < it->size(); ++i) {
          const json& rec = (*it)[i];
          if (name == "printers") CheckPrinter(rec, "/printers/" + std::to_string(i));
          if (name == "forms") CheckForm(rec, "/forms/" + std::to_string(i));
          if (name == "ports") CheckPort(rec, "/ports/" + std::to_string(i));
          sqlite3_bind_int64(ins, 1, static_cast<int64_t>(i) + 1);
          Text(ins, 2, rec.dump());
          Step(ins);
        }
      } else {
        sqlite3_stmt* ins = Stmt("INSERT INTO printer_store_other(name, value) VALUES(?, ?)");
        Text(ins, 1, name);
        Text(ins, 2, it->dump());
        Step(ins);
      }
    }
  }

  // A record the spooler would read is imported only when each number fits its field.
  void CheckPrinter(const json& rec, const std::string& place) {
    // A printer whose key name the registry refuses could never have its keys.
    if (rec.is_object())
      if (auto n = rec.find("name"); n != rec.end() && n->is_string()) {
        std::u16string wide;
        if (reg::Utf8To16(n->get<std::string>(), wide) && !spool::PrinterNameFitsKey(wide))
          Refuse(place + "/name", "a printer name whose key name is more than 255 characters");
      }
    try {
      spool::ParsePrinter(rec);
    } catch (const json::out_of_range& e) {
      if (e.id == 406) Refuse(place, e.what());
    } catch (const json::exception&) {
      // A record the spooler skips (as it always did) is kept as it is.
    }
  }

  // A number the spooler reads into a field of 32 bits (signed, or unsigned for `isUnsigned`).
  void Check32(const json& n, const std::string& place, bool isUnsigned = false) {
    const double low = isUnsigned ? 0 : INT32_MIN, high = isUnsigned ? UINT32_MAX : INT32_MAX;
    bool fits = true;
    if (n.is_number_unsigned())
      fits = n.get<uint64_t>() <= static_cast<uint64_t>(high);
    else if (n.is_number_integer())
      fits = n.get<int64_t>() >= static_cast<int64_t>(low) && n.get<int64_t>() <= static_cast<int64_t>(high);
    else if (n.is_number_float())
      fits = n.get<double>() > low - 1 && n.get<double>() < high + 1;
    if (!fits) Refuse(place, "number outside 32 bits");
  }

  void CheckForm(const json& rec, const std::string& place) {
    auto check = [&](const json& list, const char* member) {
      if (!list.is_array()) return;
      for (size_t i = 0; i < list.size(); ++i) Check32(list[i], place + "/" + member + "/" + std::to_string(i));
    };
    if (!rec.is_object()) return;
    if (auto s = rec.find("size"); s != rec.end()) check(*s, "size");
    if (auto a = rec.find("area"); a != rec.end()) check(*a, "area");
  }

  void CheckPort(const json& rec, const std::string& place) {
    if (!rec.is_object()) return;
    if (auto t = rec.find("type"); t != rec.end()) Check32(*t, place + "/type", true);
  }

 private:
  sqlite3* db_;
  std::string file_;
  std::vector<sqlite3_stmt*> stmts_;
  sqlite3_stmt* insKey_ = nullptr;
  sqlite3_stmt* findKey_ = nullptr;
  sqlite3_stmt* insValue_ = nullptr;
};

// A seed's text; false when missing. A path that is not a regular file of the folder (a link on the way, a
// folder, a FIFO) is refused unread, as is a seed larger than kSeedBytes or nested deeper than kJsonDepthLimit.
bool ReadSeed(const std::string& folder, const std::string& relative, const std::string& file, std::string& text,
              struct stat& seen) {
  int fd = OpenBelow(folder, relative, O_RDONLY | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return false;
    if (errno == ELOOP) throw Refused(file + ": a link, not a file of the machine folder");
    throw Refused(file + ": " + std::strerror(errno));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw Refused(file + ": not a regular file");
  }
  seen = st;
  if (static_cast<uint64_t>(st.st_size) > kSeedBytes) {
    ::close(fd);
    throw Refused(file + " at byte " + std::to_string(kSeedBytes + 1) + ": larger than " +
                  std::to_string(kSeedBytes) + " bytes");
  }
  text.clear();
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int e = errno;
      ::close(fd);
      throw Refused(file + ": " + std::strerror(e));
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
    if (text.size() > kSeedBytes) {
      ::close(fd);
      throw Refused(file + " at byte " + std::to_string(kSeedBytes + 1) + ": larger than " +
                    std::to_string(kSeedBytes) + " bytes");
    }
  }
  ::close(fd);
  return true;
}

// Where the text first nests deeper than kJsonDepthLimit, counted from 1; 0: never.
size_t TooDeepAt(const std::string& text) {
  if (JsonDepth(text, kJsonDepthLimit) <= kJsonDepthLimit) return 0;
  size_t depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if ((c == '[' || c == '{') && ++depth > kJsonDepthLimit) {
      return i + 1;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return 0;
}

// The numbers of a JSON text as they are written, each with where it starts, in the order they appear.
std::vector<std::pair<size_t, std::string>> NumbersAt(const std::string& text) {
  std::vector<std::pair<size_t, std::string>> out;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
      ++i;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      const size_t from = i;
      while (i < text.size() && text[i] != 0 && std::strchr("+-.eE0123456789", text[i])) ++i;
      out.emplace_back(from, text.substr(from, i - from));
    } else {
      ++i;
    }
  }
  return out;
}

// Where the first number that no double holds (1e400) starts, counted from 1 as the parser counts; 0: none.
size_t FirstNumberPastDouble(const std::string& text) {
  for (const auto& [from, number] : NumbersAt(text))
    if (!std::isfinite(std::strtod(number.c_str(), nullptr))) return from + 1;
  return 0;
}

json ParseSeed(const std::string& file, const std::string& text, json::parser_callback_t take = nullptr) {
  // The parser and the records' dump recurse once per level: a deeper seed is refused before either runs.
  if (const size_t at = TooDeepAt(text))
    throw Refused(file + " at byte " + std::to_string(at) + ": nested deeper than " +
                  std::to_string(kJsonDepthLimit) + " levels");
  try {
    return json::parse(text, take);
  } catch (const json::parse_error& e) {
    throw Refused(file + " at byte " + std::to_string(e.byte) + ": not JSON (" + e.what() + ")");
  } catch (const json::exception& e) {
    // The parser's other refusal: a number no double holds.
    throw Refused(file + " at byte " + std::to_string(FirstNumberPastDouble(text)) + ": not JSON (" + e.what() + ")");
  }
}

// The numbers of a JSON text (one that parses) as they are written, in the order they appear.
std::vector<std::string> NumbersAsWritten(const std::string& text) {
  std::vector<std::string> out;
  for (auto& n : NumbersAt(text)) out.push_back(std::move(n.second));
  return out;
}

// WIN.INI holds text: each number of its seed is taken as the text it is written as ("1e2" stays "1e2").
json ParseWinIniSeed(const std::string& file, const std::string& text) {
  const std::vector<std::string> numbers = NumbersAsWritten(text);
  size_t next = 0;
  return ParseSeed(file, text, [&](int, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::value && parsed.is_number() && next < numbers.size())
      parsed = numbers[next++];
    return true;
  });
}

}  // namespace

bool CreateSchema(sqlite3* db) {
  return sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK &&
         sqlite3_exec(db, kProfileTables, nullptr, nullptr, nullptr) == SQLITE_OK;
}

namespace {

struct Seed {
  const char* relative;
  int kind;  // 0 HKCU, 1 HKLM, 2 WIN.INI, 3 printers
};
constexpr Seed kSeeds[] = {{"registry/HKCU.json", 0}, {"registry/HKLM.json", 1}, {"win.ini.json", 2},
                           {"printers.json", 3}};

std::atomic<int> gStopAt{0};
std::atomic<void (*)(const char*)> gTempMade{nullptr};

// A test's kill of the import at one of its steps.
void Step(ImportStep step) {
  if (gStopAt.load(std::memory_order_relaxed) == static_cast<int>(step)) ::raise(SIGKILL);
}

std::string FolderOf(const std::string& database) {
  const size_t slash = database.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : database.substr(0, slash == 0 ? 1 : slash);
}

constexpr std::string_view kTempPrefix = ".machine.db.";

// The seeds an import took, kept with the database it made (an extended attribute, set before the database is
// placed): one line each, "<relative> <inode> <size> <modified ns>".
constexpr char kSeedsName[] = "user.lmd.seeds";

std::string SeedIdentity(const std::string& relative, const struct stat& st) {
  return relative + " " + std::to_string(st.st_ino) + " " + std::to_string(st.st_size) + " " +
         std::to_string(static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec) + "\n";
}

// Renames the seed `relative` of the folder to "<name>.imported", by its own folder (no link followed), never over
// a kept copy; true when renamed. With `imported` (the database's list of the seeds its import took) only a seed
// listed there is renamed.
bool RenameSeed(const std::string& dir, const std::string& relative, const std::string* imported = nullptr) {
  int fd = OpenFolderBelow(dir, relative);
  if (fd < 0) return false;
  const std::string last = relative.substr(relative.find_last_of('/') + 1);
  const std::string kept = last + ".imported";
  struct stat st {};
  bool renamed = false;
  if (::fstatat(fd, last.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
      (!imported || imported->find(SeedIdentity(relative, st)) != std::string::npos)) {
    renamed = ::renameat2(fd, last.c_str(), fd, kept.c_str(), RENAME_NOREPLACE) == 0;
    if (!renamed && errno == EINVAL) {
      struct stat there {};
      renamed = ::fstatat(fd, kept.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT &&
                ::renameat(fd, last.c_str(), fd, kept.c_str()) == 0;
    }
  }
  ::close(fd);
  return renamed;
}

}  // namespace

std::vector<std::string> ImportedSeeds(const std::string& folder) {
  std::vector<std::string> found;
  for (const Seed& s : kSeeds) {
    int fd = OpenBelow(folder, std::string(s.relative) + ".imported", O_RDONLY | O_NONBLOCK);
    if (fd >= 0) {
      ::close(fd);
      found.push_back(s.relative + std::string(".imported"));
    }
  }
  return found;
}

void RemoveTempDatabases(const std::string& database) {
  const std::string dbDir = FolderOf(database);
  // Temp databases no import holds (an import holds its file's lock to its end).
  if (DIR* d = ::opendir(dbDir.c_str())) {
    std::vector<std::string> names;
    while (dirent* e = ::readdir(d)) {
      std::string_view n = e->d_name;
      if (n.substr(0, kTempPrefix.size()) == kTempPrefix) names.emplace_back(n);
    }
    ::closedir(d);
    for (const std::string& n : names) {
      std::string base = n;
      for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const std::string_view sv = suffix;
        if (base.size() > sv.size() && base.compare(base.size() - sv.size(), sv.size(), sv) == 0)
          base.resize(base.size() - sv.size());
      }
      const std::string path = dbDir + "/" + base;
      int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0 && errno != ENOENT) continue;
      if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        continue;  // an import at work
      }
      ::unlinkat(AT_FDCWD, (dbDir + "/" + n).c_str(), 0);
      if (fd >= 0) ::close(fd);
    }
  }
}

void RenameImportedSeeds(const std::string& folder, const std::string& database) {
  std::string dir = folder;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  bool read = false, listed = true;
  std::string imported;
  for (const Seed& s : kSeeds) {
    struct stat st {};
    if (::fstatat(AT_FDCWD, (dir + "/" + s.relative).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!read) {
      read = true;
      // Not before the database's name is synced: a crash would leave the seeds renamed beside no database.
      if (!callfiles::SyncFolderOf(database)) {
        LogStoreNote(database, "its folder cannot be synced: the seeds it was made from keep their names for now");
        return;
      }
      char buf[1024];
      const ssize_t n = ::lgetxattr(database.c_str(), kSeedsName, buf, sizeof buf);
      if (n > 0) imported.assign(buf, static_cast<size_t>(n));
      // Where the file system keeps no such list, a seed is renamed when no copy is kept under its name.
      listed = !(n < 0 && errno == ENOTSUP);
    }
    // Not renamed and still there (another program's rename of it is no seed left).
    if (!RenameSeed(dir, s.relative, listed ? &imported : nullptr) &&
        ::fstatat(AT_FDCWD, (dir + "/" + s.relative).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
      LogStoreNote(database, dir + "/" + s.relative + " was not imported: the database was made before it (" +
                                 s.relative + ".imported, if there, is what was); to import it, stop the programs, " +
                                 "move machine.db away with its -wal and -shm, and rename the other seeds back " +
                                 "without \".imported\" (what was stored since is then not kept)");
  }
}

bool CreateDatabase(const std::string& database, const std::string& folder, std::string& error) {
  std::string dir = folder;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) {
    if (!EnsurePrivateFolder(dir)) {
      error = "cannot make the machine folder " + dir;
      return false;
    }
  }
  std::vector<std::string> imported;
  std::string identities;

  // The file's lock is held to the end, so that another program's open leaves the file alone
  // (RemoveTempDatabases). That program may remove the file between its making and the lock: then make another.
  std::string tmp;
  int fd = -1;
  for (int tries = 0; fd < 0; ++tries) {
    tmp = FolderOf(database) + "/" + std::string(kTempPrefix) + "XXXXXX";
    fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
      error = "cannot make " + tmp + ": " + std::strerror(errno);
      return false;
    }
    if (auto* hook = gTempMade.load()) hook(tmp.c_str());
    ::flock(fd, LOCK_EX);
    struct stat held {};
    if (::fstat(fd, &held) == 0 && held.st_nlink > 0) break;
    ::close(fd);
    fd = -1;
    if (tries == 100) {
      error = "cannot make " + tmp + ": another program removed it each time";
      return false;
    }
  }
  Step(ImportStep::kTempMade);
  sqlite3* db = nullptr;
  auto cleanup = [&] {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
    ::unlink(tmp.c_str());
    ::unlink((tmp + "-journal").c_str());
    ::unlink((tmp + "-wal").c_str());
    ::unlink((tmp + "-shm").c_str());
    if (fd >= 0) ::close(fd);
    fd = -1;
  };
  try {
    if (sqlite3_open_v2(tmp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
      throw Refused(tmp + ": " + sqlite3_errmsg(db));
    sqlite3_exec(db, "PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY", nullptr, nullptr, nullptr);
    if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK || !CreateSchema(db))
      throw Refused(tmp + ": " + sqlite3_errmsg(db));
    for (const Seed& s : kSeeds) {
      const std::string file = dir + "/" + s.relative;
      std::string text;
      struct stat seen {};
      if (!ReadSeed(dir, s.relative, file, text, seen)) continue;
      identities += SeedIdentity(s.relative, seen);
      json root = s.kind == 2 ? ParseWinIniSeed(file, text) : ParseSeed(file, text);
      Importer im(db, file);
      if (s.kind <= 1)
        im.Hive(root, s.kind);
      else if (s.kind == 2)
        im.WinIni(root);
      else
        im.Printers(root);
      imported.push_back(s.relative);
      Step(ImportStep::kSeedRead);
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
      throw Refused(tmp + ": " + sqlite3_errmsg(db));
    Step(ImportStep::kCommitted);
    if (sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK)
      throw Refused(tmp + ": " + sqlite3_errmsg(db));
    sqlite3_close_v2(db);
    db = nullptr;
    if (!imported.empty() && ::fsetxattr(fd, kSeedsName, identities.data(), identities.size(), 0) != 0 &&
        errno != ENOTSUP)
      throw Refused(tmp + ": " + std::strerror(errno));
    if (!imported.empty() && ::fsync(fd) != 0) throw Refused(tmp + ": " + std::strerror(errno));
  } catch (const Refused& e) {
    error = e.what();
    cleanup();
    return false;
  }
  // Placed without replacing: a database another process made meanwhile stays, and its import counts. Moved,
  // not linked where the file system can, so that the database never has a second name.
  int placed = ::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, database.c_str(), RENAME_NOREPLACE);
  if (placed != 0 && (errno == EINVAL || errno == ENOSYS)) {
    placed = ::link(tmp.c_str(), database.c_str());
    if (placed == 0) {
      // Closed first: a FUSE file system keeps an open file's removed name as a hidden link of its own.
      ::close(fd);
      fd = -1;
      ::unlink(tmp.c_str());
    }
  }
  if (placed != 0) {
    int e = errno;
    cleanup();
    if (e == EEXIST) return true;
    error = "cannot place " + database + ": " + std::strerror(e);
    return false;
  }
  Step(ImportStep::kLinked);
  if (fd >= 0) ::close(fd);
  fd = -1;
  // The seeds keep their names until the database's name is synced (else RenameImportedSeeds renames them).
  if (!imported.empty() && callfiles::SyncFolderOf(database)) {
    for (const std::string& f : imported) {
      RenameSeed(dir, f);
      Step(ImportStep::kSeedRenamed);
    }
  }
  return true;
}

}  // namespace plat::db::seed

namespace plat::testing {
void StopImportAt(int step) { plat::db::seed::gStopAt = step; }
void OnImportTempMade(void (*hook)(const char* temp)) { plat::db::seed::gTempMade = hook; }
}  // namespace plat::testing
