#include "platform/testing/store_snapshot.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/machine/store_db.h"
#include "platform/registry/profile_rows.h"
#include "platform/registry/reg_text.h"
#include "platform/registry/store.h"

namespace plat::testing {

namespace {

using nlohmann::json;

bool IsLock(const std::string& rel) { return rel.size() >= 5 && rel.compare(rel.size() - 5, 5, ".lock") == 0; }

// The database's own files: shown by their rows, not their bytes.
bool IsDatabaseFile(const std::string& rel) {
  return rel == "machine.db" || rel == "machine.db-wal" || rel == "machine.db-shm" ||
         rel == "machine.db-journal" || rel == "machine.db-checked" || rel.rfind(".machine.db.", 0) == 0;
}

constexpr const char* kTables[] = {"reg_keys",       "reg_values",    "ini_sections", "ini_entries",
                                   "private_profiles", "profile_blocks", "profile_lines", "printers",
                                   "forms",          "ports",         "printer_store_other"};

const char* OrderOf(const std::string& table) {
  if (table == "reg_keys") return "id";
  if (table == "reg_values") return "key, seq";
  if (table == "ini_sections") return "id";
  if (table == "ini_entries") return "section, folded";
  if (table == "private_profiles" || table == "profile_blocks") return "id";
  if (table == "profile_lines") return "block, pos";
  if (table == "printer_store_other") return "1";
  return "ord";
}

bool ReadTables(std::map<std::string, StoreSnapshot::Rows>& tables) {
  db::Op op(false);
  if (!op.db()) return false;
  // Texts that live as long as the process: the connection keeps each one prepared.
  static const std::vector<std::string>* const kReads = [] {
    auto* sql = new std::vector<std::string>;
    for (const char* t : kTables) sql->push_back(std::string("SELECT * FROM ") + t + " ORDER BY " + OrderOf(t));
    return sql;
  }();
  for (size_t i = 0; i < std::size(kTables); ++i) {
    const char* t = kTables[i];
    db::Query q(*op.db(), (*kReads)[i].c_str());
    if (!q.ok()) return false;
    sqlite3_stmt* st = q->get();
    StoreSnapshot::Rows& rows = tables[t];
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::vector<StoreSnapshot::Cell> row;
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        StoreSnapshot::Cell cell;
        cell.type = sqlite3_column_type(st, c);
        if (cell.type == SQLITE_INTEGER) {
          cell.integer = sqlite3_column_int64(st, c);
        } else if (cell.type != SQLITE_NULL) {
          const void* p = cell.type == SQLITE_BLOB ? sqlite3_column_blob(st, c) : sqlite3_column_text(st, c);
          cell.bytes.assign(static_cast<const char*>(p ? p : ""), static_cast<size_t>(sqlite3_column_bytes(st, c)));
        }
        row.push_back(std::move(cell));
      }
      rows.push_back(std::move(row));
    }
  }
  op.Done(true);
  return true;
}

std::string Dump(const json& j) {
  std::string s = j.dump(1);
  s.push_back('\n');
  return s;
}

// The rows as the JSON forms of the seeds, in one canonical order.
void Render(const std::map<std::string, StoreSnapshot::Rows>& t, std::map<std::string, std::string>& out) {
  // Registry: keys by name, values in the order they were first set.
  std::map<long long, json> nodes;
  std::map<long long, std::vector<std::pair<std::string, long long>>> children;
  for (const auto& r : t.at("reg_values")) {
    std::u16string name = reg::NameFrom8(r[2].bytes);
    json v = reg::EncodeValue(name, static_cast<DWORD>(r[4].integer),
                              reinterpret_cast<const BYTE*>(r[5].bytes.data()), static_cast<DWORD>(r[5].bytes.size()));
    nodes[r[0].integer]["values"].push_back(std::move(v));
  }
  for (const auto& r : t.at("reg_keys"))
    if (r[2].integer > 0)
      children[r[2].integer].emplace_back(reg::Utf16To8(reg::NameFrom8(r[3].bytes)), r[0].integer);
  std::function<json(long long)> build = [&](long long id) {
    json node = nodes.count(id) ? nodes[id] : json::object();
    for (const auto& [name, child] : children[id]) node["keys"][name] = build(child);
    return node;
  };
  out["db:registry/HKCU.json"] = Dump(build(1));
  out["db:registry/HKLM.json"] = Dump(build(2));
  json ini = json::object();
  std::map<long long, std::string> sections;
  for (const auto& r : t.at("ini_sections")) {
    sections[r[0].integer] = reg::Utf16To8(reg::NameFrom8(r[1].bytes));
    ini[sections[r[0].integer]] = json::object();
  }
  for (const auto& r : t.at("ini_entries"))
    ini[sections[r[0].integer]][reg::Utf16To8(reg::NameFrom8(r[1].bytes))] = r[3].bytes;
  out["db:win.ini.json"] = Dump(ini);
  json printers = json::object();
  for (const char* list : {"printers", "forms", "ports"})
    for (const auto& r : t.at(list)) printers[list].push_back(json::parse(r[1].bytes, nullptr, false));
  for (const auto& r : t.at("printer_store_other")) printers[r[0].bytes] = json::parse(r[1].bytes, nullptr, false);
  out["db:printers.json"] = Dump(printers);
  // Private profiles: each file's text as its lines make it, blocks in order.
  std::map<long long, std::vector<reg::ProfileLine>> lines;
  for (const auto& r : t.at("profile_lines")) lines[r[0].integer].push_back({r[2].bytes, r[5].integer != 0});
  std::map<long long, std::map<long long, long long>> blocks;
  for (const auto& r : t.at("profile_blocks")) blocks[r[1].integer][r[2].integer] = r[0].integer;
  for (const auto& r : t.at("private_profiles")) {
    std::vector<reg::ProfileLine> text;
    for (const auto& [pos, block] : blocks[r[0].integer])
      for (const auto& l : lines[block]) text.push_back(l);
    out["db:profiles/" + r[2].bytes] = reg::ProfileFileBytes(static_cast<int>(r[3].integer), text);
  }
}

void WriteTables(const std::map<std::string, StoreSnapshot::Rows>& tables,
                 const std::map<std::string, StoreSnapshot::Rows>& now) {
  db::Op op(true);
  if (!op.db()) return;
  sqlite3* h = op.db()->handle();
  for (const auto& [table, rows] : tables) {
    auto n = now.find(table);
    if (n != now.end() && n->second == rows) continue;
    sqlite3_exec(h, ("DELETE FROM " + table).c_str(), nullptr, nullptr, nullptr);
    for (const auto& row : rows) {
      std::string sql = "INSERT INTO " + table + " VALUES(";
      for (size_t i = 0; i < row.size(); ++i) sql += i ? ", ?" : "?";
      sql += ")";
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) continue;
      for (size_t i = 0; i < row.size(); ++i) {
        const StoreSnapshot::Cell& c = row[i];
        const int col = static_cast<int>(i) + 1;
        if (c.type == SQLITE_INTEGER)
          sqlite3_bind_int64(st, col, c.integer);
        else if (c.type == SQLITE_TEXT)
          sqlite3_bind_text(st, col, c.bytes.data(), static_cast<int>(c.bytes.size()), SQLITE_TRANSIENT);
        else if (c.type == SQLITE_BLOB)
          sqlite3_bind_blob(st, col, c.bytes.empty() ? "" : c.bytes.data(), static_cast<int>(c.bytes.size()),
                            SQLITE_TRANSIENT);
        else
          sqlite3_bind_null(st, col);
      }
      sqlite3_step(st);
      sqlite3_finalize(st);
    }
  }
  op.db()->Changed();
  op.Done(true);
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Put(const fs::path& file, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  fs::path tmp = file;
  tmp += ".snapshot-tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  ::chmod(tmp.c_str(), 0600);
  fs::rename(tmp, file, ec);
}

bool Ignored(const std::string& rel, const std::vector<std::string>& ignored) {
  for (const auto& p : ignored)
    if (rel.compare(0, p.size(), p) == 0) return true;
  return false;
}

std::string Short(const nlohmann::json& j) {
  std::string s = j.dump();
  return s.size() > 160 ? s.substr(0, 157) + "..." : s;
}

void JsonChanges(const std::string& rel, const std::string& before, const std::string& after, std::string& out) {
  auto a = nlohmann::json::parse(before, nullptr, false);
  auto b = nlohmann::json::parse(after, nullptr, false);
  if (a.is_discarded() || b.is_discarded()) {
    out += rel + ": changed (" + std::to_string(before.size()) + " -> " + std::to_string(after.size()) + " bytes)\n";
    return;
  }
  for (const auto& op : nlohmann::json::diff(a, b)) {
    const std::string path = op.value("path", std::string());
    out += rel + ": " + op.value("op", std::string()) + " " + path;
    if (op.contains("value")) {
      out += " = " + Short(op["value"]);
      try {
        out += " (was " + Short(a.at(nlohmann::json::json_pointer(path))) + ")";
      } catch (const nlohmann::json::exception&) {
      }
    }
    out += "\n";
  }
}

// The database's rows, when there is a database: taking them makes none.
bool TakeTables(std::map<std::string, StoreSnapshot::Rows>& tables) {
  struct stat st {};
  const std::string db = db::DatabasePath();
  return ::lstat(db.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ReadTables(tables);
}

}  // namespace

StoreSnapshot StoreSnapshot::TakeRows() {
  StoreSnapshot s;
  s.folder_ = MachineFolder();
  s.rowsOnly_ = true;
  s.haveDb_ = TakeTables(s.tables_);
  return s;
}

std::string StoreSnapshot::RowsDiffFrom(const StoreSnapshot& before) const {
  if (SameDb(before)) return {};
  StoreSnapshot a, b;
  a.files_ = before.Rendered();
  b.files_ = Rendered();
  return b.DiffFrom(a);
}

const std::map<std::string, std::string>& StoreSnapshot::Rendered() const {
  if (!rendered_) {
    if (haveDb_) Render(tables_, db_);
    rendered_ = true;
  }
  return db_;
}

const std::map<std::string, std::string>& StoreSnapshot::files() const {
  if (!allMade_) {
    all_ = files_;
    for (const auto& [name, bytes] : Rendered()) all_[name] = bytes;
    allMade_ = true;
  }
  return all_;
}

bool StoreSnapshot::operator==(const StoreSnapshot& other) const {
  return files_ == other.files_ && modes_ == other.modes_ && (SameDb(other) || Rendered() == other.Rendered());
}

StoreSnapshot StoreSnapshot::Take() {
  StoreSnapshot s;
  s.folder_ = MachineFolder();
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(s.folder_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    std::string rel = fs::relative(it->path(), s.folder_, ec).string();
    if (IsLock(rel) || IsDatabaseFile(rel)) continue;
    s.files_[rel] = Bytes(it->path());
    struct stat st {};
    if (::stat(it->path().c_str(), &st) == 0) s.modes_[rel] = st.st_mode & 07777;
  }
  s.haveDb_ = TakeTables(s.tables_);
  return s;
}

std::string StoreSnapshot::DiffFrom(const StoreSnapshot& before, const std::vector<std::string>& ignored) const {
  // Equal rows render equally: only differing rows are rendered and compared.
  const bool sameDb = SameDb(before);
  return Diff(sameDb ? files_ : files(), sameDb ? before.files_ : before.files(), before, ignored);
}

std::string StoreSnapshot::FilesDiffFrom(const StoreSnapshot& before, const std::vector<std::string>& ignored) const {
  return Diff(files_, before.files_, before, ignored);
}

bool StoreSnapshot::SameRowsBut(const StoreSnapshot& other, const std::string& key) const {
  if (haveDb_ != other.haveDb_) return false;
  if (!haveDb_) return true;
  for (const auto& [table, rows] : tables_) {
    if (table == "reg_values") continue;
    auto it = other.tables_.find(table);
    if (it == other.tables_.end() || it->second != rows) return false;
  }
  if (tables_.size() != other.tables_.size()) return false;
  // The keys are the same on both sides: the ids of those named `key` are.
  std::set<long long> left;
  auto keys = tables_.find("reg_keys");
  if (keys != tables_.end())
    for (const auto& r : keys->second)
      if (r.size() > 3 && r[3].bytes == key) left.insert(r[0].integer);
  auto a = tables_.find("reg_values"), b = other.tables_.find("reg_values");
  if ((a == tables_.end()) != (b == other.tables_.end())) return false;
  if (a == tables_.end()) return true;
  auto kept = [&](const Rows& rows) {
    std::vector<const std::vector<Cell>*> out;
    for (const auto& r : rows)
      if (r.empty() || !left.count(r[0].integer)) out.push_back(&r);
    return out;
  };
  const auto mine = kept(a->second), theirs = kept(b->second);
  if (mine.size() != theirs.size()) return false;
  for (size_t i = 0; i < mine.size(); ++i)
    if (*mine[i] != *theirs[i]) return false;
  return true;
}

std::string StoreSnapshot::Diff(const std::map<std::string, std::string>& mine,
                                const std::map<std::string, std::string>& theirs, const StoreSnapshot& before,
                                const std::vector<std::string>& ignored) const {
  std::string out;
  for (const auto& [rel, bytes] : theirs) {
    if (Ignored(rel, ignored)) continue;
    auto it = mine.find(rel);
    if (it == mine.end())
      out += rel + ": removed\n";
    else if (it->second != bytes) {
      const bool json = rel.size() > 5 && rel.compare(rel.size() - 5, 5, ".json") == 0;
      if (json)
        JsonChanges(rel, bytes, it->second, out);
      else
        out += rel + ": changed (" + std::to_string(bytes.size()) + " -> " + std::to_string(it->second.size()) +
               " bytes)\n";
    }
  }
  for (const auto& [rel, bytes] : mine)
    if (!theirs.count(rel) && !Ignored(rel, ignored))
      out += rel + ": added (" + std::to_string(bytes.size()) + " bytes)\n";
  for (const auto& [rel, mode] : modes_) {
    auto it = before.modes_.find(rel);
    if (it != before.modes_.end() && it->second != mode && !Ignored(rel, ignored)) {
      char line[64];
      std::snprintf(line, sizeof line, ": mode %o -> %o\n", it->second, mode);
      out += rel + line;
    }
  }
  return out;
}

void StoreSnapshot::Restore() const {
  StoreSnapshot now = rowsOnly_ ? TakeRows() : Take();
  if (haveDb_) {
    if (now.tables_ != tables_) WriteTables(tables_, now.tables_);
  } else if (now.haveDb_) {
    // The state before the database was made: no database (its seeds come back with the files below).
    db::CloseThreadConnections();
    const std::string db = db::DatabasePath();
    for (const char* suffix : {"", "-wal", "-shm", "-checked"}) ::unlink((db + suffix).c_str());
  }
  if (rowsOnly_) return;
  for (const auto& [rel, bytes] : files_) {
    if (rel.rfind("db:", 0) == 0) continue;
    auto it = now.files_.find(rel);
    if (it == now.files_.end() || it->second != bytes) Put(folder_ / rel, bytes);
    auto m = modes_.find(rel);
    auto n = now.modes_.find(rel);
    if (m != modes_.end() && (n == now.modes_.end() || n->second != m->second || it == now.files_.end() ||
                              it->second != bytes))
      ::chmod((folder_ / rel).c_str(), m->second);
  }
  for (const auto& [rel, bytes] : now.files_)
    if (!files_.count(rel) && rel.rfind("db:", 0) != 0) ::unlink((folder_ / rel).c_str());
}

}  // namespace plat::testing
