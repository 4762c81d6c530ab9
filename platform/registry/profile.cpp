// WIN.INI (rows of the machine's database: ini_sections, ini_entries) and private profile files. A private
// profile inside the machine folder is rows of the database, line by line (private_profiles, profile_blocks,
// profile_lines, by its path below the folder), so that a write changes only its lines there; until its first
// write the file there, if any, is read. Each write puts the file back as the rows hold it, in the call (taken
// back with it), and keeps what the file then is (private_profiles.seen); a file changed since (by hand) or
// removed is what a read answers and what the next write starts from. Files elsewhere are INI text files
// written in place.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <fstream>
#include <functional>
#include <mutex>
#include <new>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "platform/machine/call_files_sync.h"
#include "platform/machine/journal.h"
#include "platform/machine/machine.h"
#include "platform/machine/parsed_file.h"
#include "platform/machine/store_db.h"
#include "platform/machine/store_seed.h"
#include "platform/registry/profile_rows.h"
#include "platform/registry/reg_text.h"
#include "platform/registry/refold.h"
#include "platform/registry/registry.h"
#include "platform/text/codepage.h"
#include "platform/win/path.h"

using plat::reg::NamesEqual;
using nlohmann::json;

namespace {

struct Entry {
  std::u16string key, value;
};
struct Section {
  std::u16string name;
  std::vector<Entry> entries;
};
using Profile = std::vector<Section>;

const Section* FindSection(const Profile& p, std::u16string_view name) {
  for (const auto& s : p)
    if (NamesEqual(s.name, name)) return &s;
  return nullptr;
}

const Entry* FindEntry(const Section& s, std::u16string_view key) {
  for (const auto& e : s.entries)
    if (NamesEqual(e.key, key)) return &e;
  return nullptr;
}

// ---- where a profile lives

struct Target {
  bool winIni = true;
  plat::fs::path file;  // private profile file when !winIni
};

// A bare name lives in the Windows folder; an absolute Linux path is used as is ("\\" read as "/"); a Windows path
// ("C:\\x\\y.ini") keeps only its last element, in the Windows folder. "win.ini" there is WIN.INI itself. Names
// match existing files without regard to ASCII case, as on Windows.
bool ResolveFile(const std::u16string* name, Target& t) {
  if (!name) return true;
  std::string utf8 = plat::reg::Utf16To8(*name);
  if (utf8.empty()) return false;
  plat::fs::path windows = plat::WindowsFolder();
  if (utf8[0] == '/') {
    t.file = plat::fs::path(plat::NativePath(utf8)).lexically_normal();
    if (t.file.filename().empty()) return false;
  } else {
    std::string last = utf8;
    size_t cut = last.find_last_of("\\/:");
    if (cut != std::string::npos) last = last.substr(cut + 1);
    if (last.empty() || last == "." || last == "..") return false;
    t.file = plat::NativePath((windows / last).string());
  }
  std::error_code ec;
  plat::fs::path parent = plat::fs::weakly_canonical(t.file.parent_path(), ec);
  plat::fs::path win = plat::fs::weakly_canonical(windows, ec);
  t.winIni = parent == win && NamesEqual(plat::reg::Utf8To16(t.file.filename().string()), u"win.ini");
  return true;
}

// ---- WIN.INI store

using plat::db::Connection;
using plat::db::Query;

// Section and entry names fold as the registry's names, and keep their code units as given (a lone surrogate is
// its own three-byte sequence, as in the registry's rows).
std::string Folded(std::u16string_view s) { return plat::reg::NameTo8(plat::reg::FoldName(s)); }

struct StoreFailure {};

void Check(int rc) {
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw StoreFailure{};
}

// The part of WIN.INI a lookup needs: the section `app` with its entries, or (no app) every section's name.
// Sections and entries come in the order of their names.
Profile ReadWinIni(Connection& c, const std::u16string* app) {
  Profile p;
  if (!app) {
    Query q(c, "SELECT name FROM ini_sections ORDER BY name");
    if (!q.ok()) throw StoreFailure{};
    int rc;
    while ((rc = q->Step()) == SQLITE_ROW) p.push_back({plat::reg::NameFrom8(q->Text(0)), {}});
    Check(rc);
    return p;
  }
  Query q(c,
          "SELECT s.name, e.key, e.value FROM ini_sections s LEFT JOIN ini_entries e ON e.section = s.id "
          "WHERE s.folded = ? ORDER BY e.key");
  if (!q.ok()) throw StoreFailure{};
  q->Bind(1, Folded(*app));
  int rc;
  while ((rc = q->Step()) == SQLITE_ROW) {
    if (p.empty()) p.push_back({plat::reg::NameFrom8(q->Text(0)), {}});
    if (sqlite3_column_type(q->get(), 1) != SQLITE_NULL)
      p.back().entries.push_back({plat::reg::NameFrom8(q->Text(1)), plat::reg::Utf8To16(q->Text(2))});
  }
  Check(rc);
  return p;
}

bool WillWrite(const std::string& relative) { return plat::db::WillWriteMachineFile(relative); }

// Key null deletes the section, value null deletes the key. False when the write fails.
bool WriteWinIni(Connection& c, const std::u16string& app, const std::u16string* key, const std::u16string* value) {
  int64_t section = 0;
  {
    Query q(c, "SELECT id FROM ini_sections WHERE folded = ?");
    if (!q.ok()) throw StoreFailure{};
    q->Bind(1, Folded(app));
    int rc = q->Step();
    Check(rc);
    if (rc == SQLITE_ROW) section = q->Int(0);
  }
  if (!key) {
    if (!section) return true;
    if (!WillWrite("win.ini")) return false;
    Query e(c, "DELETE FROM ini_entries WHERE section = ?");
    Query s(c, "DELETE FROM ini_sections WHERE id = ?");
    if (!e.ok() || !s.ok()) throw StoreFailure{};
    e->Bind(1, section);
    Check(e->Step());
    s->Bind(1, section);
    Check(s->Step());
    return true;
  }
  if (!value) {
    if (!section) return true;
    Query f(c, "SELECT 1 FROM ini_entries WHERE section = ? AND folded = ?");
    if (!f.ok()) throw StoreFailure{};
    f->Bind(1, section).Bind(2, Folded(*key));
    int rc = f->Step();
    Check(rc);
    if (rc != SQLITE_ROW) return true;
    if (!WillWrite("win.ini")) return false;
    Query d(c, "DELETE FROM ini_entries WHERE section = ? AND folded = ?");
    if (!d.ok()) throw StoreFailure{};
    d->Bind(1, section).Bind(2, Folded(*key));
    Check(d->Step());
    return true;
  }
  if (!WillWrite("win.ini")) return false;
  if (!section) {
    Query add(c, "INSERT INTO ini_sections(name, folded) VALUES(?, ?)");
    if (!add.ok()) throw StoreFailure{};
    add->Bind(1, plat::reg::NameTo8(app)).Bind(2, Folded(app));
    Check(add->Step());
    section = sqlite3_last_insert_rowid(c.handle());
  }
  // An entry set again keeps the first spelling of its key.
  Query set(c,
            "INSERT INTO ini_entries(section, key, folded, value) VALUES(?, ?, ?, ?) "
            "ON CONFLICT(section, folded) DO UPDATE SET value = excluded.value");
  if (!set.ok()) throw StoreFailure{};
  set->Bind(1, section).Bind(2, plat::reg::NameTo8(*key)).Bind(3, Folded(*key)).Bind(4, plat::reg::Utf16To8(*value));
  Check(set->Step());
  return true;
}

// ---- INI text files

enum class Encoding { Ansi, Utf8, Utf16 };

struct IniText {
  Encoding enc = Encoding::Ansi;
  std::vector<std::u16string> lines;
};

std::u16string Trim(std::u16string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == u' ' || s[b] == u'\t')) ++b;
  while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t' || s[e - 1] == u'\r')) --e;
  return std::u16string(s.substr(b, e - b));
}

// A profile file that is there but cannot be read (a folder in its place, a link out of the machine folder,
// no permission, a read error): the read and the write fail with `code`, and the file is never written over.
struct FileUnreadable {
  DWORD code;
};

[[noreturn]] void RefuseFile(const std::string& file, const std::string& why) {
  plat::db::LogStore(file, why);
  throw FileUnreadable{ERROR_ACCESS_DENIED};
}

// A file outside the store is decoded and encoded in the machine's code page: not while machine.json cannot be
// used (the reason logged), so that no file is read or written in the built-in one.
void RequireUsableMachine(const plat::fs::path& file) {
  auto machine = plat::SharedMachineInfo();
  if (machine->unusable.empty()) return;
  plat::db::LogStore(file.string(), machine->unusable);
  throw FileUnreadable{ERROR_BADDB};
}

// The bytes of an open profile file; closes it.
void ReadOpenFile(int fd, const std::string& file, std::string& bytes) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    RefuseFile(file, "not a regular file");
  }
  // Straight into `bytes`, sized by the file (one more byte tells its end), grown if it grew meanwhile.
  size_t have = 0;
  bytes.resize(std::max<size_t>(static_cast<size_t>(st.st_size) + 1, 4096));
  for (;;) {
    if (have == bytes.size()) bytes.resize(bytes.size() * 2);
    ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int e = errno;
      ::close(fd);
      bytes.clear();
      RefuseFile(file, std::strerror(e));
    }
    if (n == 0) break;
    have += static_cast<size_t>(n);
  }
  bytes.resize(have);
  ::close(fd);
}

// A profile file outside the machine folder; false when it is not there.
bool ReadFileBytes(const plat::fs::path& file, std::string& bytes) {
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return false;
    RefuseFile(file.string(), std::strerror(errno));
  }
  ReadOpenFile(fd, file.string(), bytes);
  return true;
}

IniText DecodeIni(const std::string& bytes) {
  IniText t;
  std::u16string text;
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE) {
    t.enc = Encoding::Utf16;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
      text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                           (static_cast<unsigned char>(bytes[i + 1]) << 8)));
  } else if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    t.enc = Encoding::Utf8;
    text = plat::reg::Utf8To16(std::string_view(bytes).substr(3));
  } else {
    text = plat::reg::AnsiTo16(bytes);
  }
  const std::u16string_view all(text);
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find(u'\n', start);
    if (end == std::u16string_view::npos) end = all.size();
    size_t stop = end;
    if (stop > start && all[stop - 1] == u'\r') --stop;
    t.lines.emplace_back(all.substr(start, stop - start));
    start = end + 1;
  }
  return t;
}

// One line's bytes in the file's encoding, and back.
std::string EncodeLine(Encoding enc, std::u16string_view line) {
  switch (enc) {
    case Encoding::Utf16: {
      std::string out;
      out.reserve(line.size() * 2);
      for (char16_t c : line) {
        out.push_back(static_cast<char>(c & 0xFF));
        out.push_back(static_cast<char>(c >> 8));
      }
      return out;
    }
    case Encoding::Utf8:
      return plat::reg::Utf16To8(line);
    case Encoding::Ansi:
      break;
  }
  return plat::reg::Utf16ToAnsi(line);
}

std::u16string DecodeLine(Encoding enc, std::string_view bytes) {
  switch (enc) {
    case Encoding::Utf16: {
      std::u16string out;
      for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        out.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                            (static_cast<unsigned char>(bytes[i + 1]) << 8)));
      return out;
    }
    case Encoding::Utf8:
      return plat::reg::Utf8To16(bytes);
    case Encoding::Ansi:
      break;
  }
  return plat::reg::AnsiTo16(bytes);
}

const char* Bom(Encoding enc) {
  return enc == Encoding::Utf16 ? "\xFF\xFE" : enc == Encoding::Utf8 ? "\xEF\xBB\xBF" : "";
}

std::string EncodeIni(const IniText& t) {
  std::u16string text;
  size_t size = 0;
  for (const auto& l : t.lines) size += l.size() + 2;
  text.reserve(size);
  for (const auto& l : t.lines) {
    text += l;
    text += u"\r\n";
  }
  return Bom(t.enc) + EncodeLine(t.enc, text);
}

// Section header name, if the line is one.
std::optional<std::u16string> HeaderOf(const std::u16string& line) {
  size_t first = 0;
  while (first < line.size() && (line[first] == u' ' || line[first] == u'\t')) ++first;
  if (first == line.size() || line[first] != u'[') return std::nullopt;
  std::u16string t = Trim(line);
  if (t.empty() || t[0] != u'[') return std::nullopt;
  size_t close = t.find(u']');
  return Trim(std::u16string_view(t).substr(1, close == std::u16string::npos ? std::u16string::npos : close - 1));
}

// Key and value of an entry line; comments and blank lines are none.
std::optional<Entry> EntryOf(const std::u16string& line) {
  std::u16string t = Trim(line);
  if (t.empty() || t[0] == u';') return std::nullopt;
  size_t eq = t.find(u'=');
  if (eq == std::u16string::npos) return Entry{t, u""};
  return Entry{Trim(std::u16string_view(t).substr(0, eq)), Trim(std::u16string_view(t).substr(eq + 1))};
}

std::u16string Unquote(std::u16string v) {
  if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// The file's sections, each once under its first spelling with the entries of every block of that name, each
// entry's first value. One pass: names are found by their folds.
Profile ParseIni(const IniText& t) {
  Profile p;
  std::unordered_map<std::u16string, size_t> sections;       // fold -> index in p
  std::vector<std::unordered_set<std::u16string>> keys;      // per section, the folds of its entries' names
  size_t cur = SIZE_MAX;
  for (const auto& line : t.lines) {
    if (auto h = HeaderOf(line)) {
      auto [it, made] = sections.try_emplace(plat::reg::FoldName(*h), p.size());
      if (made) {
        p.push_back({*h, {}});
        keys.emplace_back();
      }
      cur = it->second;
    } else if (cur != SIZE_MAX) {
      if (auto e = EntryOf(line)) {
        if (keys[cur].insert(plat::reg::FoldName(e->key)).second)
          p[cur].entries.push_back({e->key, Unquote(e->value)});
      }
    }
  }
  return p;
}

// Where an edit changed the lines: `erased` lines from `at` gave way to `inserted` new ones there.
struct LineChange {
  size_t at = 0, erased = 0, inserted = 0;
};

// What EditLines asks of the lines, each answer as HeaderOf and EntryOf give it.
struct PlainLines {
  const std::vector<std::u16string>& lines;
  bool IsHeader(size_t i) const { return HeaderOf(lines[i]).has_value(); }
  bool Names(size_t i, const std::u16string& app) const {
    auto h = HeaderOf(lines[i]);
    return h && NamesEqual(*h, app);
  }
  // The entry's key as the line spells it, when the line is an entry of `key`.
  std::optional<std::u16string> EntryKey(size_t i, const std::u16string& key) const {
    auto e = EntryOf(lines[i]);
    if (!e || !NamesEqual(e->key, key)) return std::nullopt;
    return std::move(e->key);
  }
  bool Blank(size_t i) const { return Trim(lines[i]).empty(); }
};

// Edits the lines: key null deletes the section, value null deletes the key. False when nothing changes.
template <typename Facts>
bool EditLines(std::vector<std::u16string>& lines, const Facts& facts, const std::u16string& app,
               const std::u16string* key, const std::u16string* value, LineChange& change) {
  size_t header = lines.size();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (facts.Names(i, app)) {
      header = i;
      break;
    }
  }
  size_t end = lines.size();  // one past the section's last line
  if (header < lines.size()) {
    for (size_t i = header + 1; i < lines.size(); ++i) {
      if (facts.IsHeader(i)) {
        end = i;
        break;
      }
    }
  }
  if (!key) {
    if (header == lines.size()) return false;
    lines.erase(lines.begin() + static_cast<ptrdiff_t>(header), lines.begin() + static_cast<ptrdiff_t>(end));
    change = {header, end - header, 0};
    return true;
  }
  if (header < lines.size()) {
    for (size_t i = header + 1; i < end; ++i) {
      auto spelled = facts.EntryKey(i, *key);
      if (!spelled) continue;
      if (!value) {
        lines.erase(lines.begin() + static_cast<ptrdiff_t>(i));
        change = {i, 1, 0};
      } else {
        lines[i] = *spelled + u"=" + *value;
        change = {i, 1, 1};
      }
      return true;
    }
  }
  if (!value) return false;
  if (header == lines.size()) {
    change = {lines.size(), 0, 2};
    if (!lines.empty() && !facts.Blank(lines.size() - 1)) {
      lines.push_back(u"");
      change.inserted = 3;
    }
    lines.push_back(u"[" + app + u"]");
    lines.push_back(*key + u"=" + *value);
    return true;
  }
  size_t at = end;
  while (at > header + 1 && facts.Blank(at - 1)) --at;
  lines.insert(lines.begin() + static_cast<ptrdiff_t>(at), *key + u"=" + *value);
  change = {at, 0, 1};
  return true;
}

bool EditIni(IniText& t, const std::u16string& app, const std::u16string* key, const std::u16string* value) {
  LineChange change;
  return EditLines(t.lines, PlainLines{t.lines}, app, key, value, change);
}

class Lock {
 public:
  Lock(const plat::fs::path& file, bool exclusive) {
    plat::fs::path l = file;
    l += ".lock";
    fd_ = ::open(l.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0) ::flock(fd_, exclusive ? LOCK_EX : LOCK_SH);
  }
  ~Lock() {
    if (fd_ >= 0) ::close(fd_);
  }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// The path of a private profile below the machine folder ("windows/app.ini"); empty for a file elsewhere.
std::string StoredName(const plat::fs::path& file) {
  std::string folder = plat::MachinePath("");
  const std::string f = file.lexically_normal().string();
  if (f.size() <= folder.size() || f.compare(0, folder.size(), folder) != 0) return std::string();
  return f.substr(folder.size());
}

std::string FoldedPath(const std::string& relative) {
  std::string out = relative;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

// ---- private profiles of the machine folder: rows of lines

// A profile stored as rows: its id in private_profiles and its file's encoding; `seen` what its file was when
// last written or taken (none for a store made before files were written back: its rows are the profile).
struct Stored {
  int64_t id = 0;
  Encoding enc = Encoding::Ansi;
  bool lfs = false;
  std::optional<std::string> seen;
};

// Whether the store keeps what the files were (a store made before has no such column until a write adds it).
bool KeepsSeen(Connection& c) {
  return sqlite3_table_column_metadata(c.handle(), "main", "private_profiles", "seen", nullptr, nullptr, nullptr,
                                       nullptr, nullptr) == SQLITE_OK;
}

std::optional<Stored> FindStored(Connection& c, const std::string& relative) {
  const bool seen = KeepsSeen(c);
  Query q(c, seen ? "SELECT id, encoding, lfs, seen FROM private_profiles WHERE folded = ?"
                  : "SELECT id, encoding, lfs FROM private_profiles WHERE folded = ?");
  if (!q.ok()) throw StoreFailure{};
  q->Bind(1, FoldedPath(relative));
  const int rc = q->Step();
  Check(rc);
  if (rc != SQLITE_ROW) return std::nullopt;
  const int64_t enc = q->Int(1);
  if (enc < 0 || enc > 2) throw StoreFailure{};
  Stored out{q->Int(0), static_cast<Encoding>(enc), q->Int(2) != 0, std::nullopt};
  if (seen && sqlite3_column_type(q->get(), 3) != SQLITE_NULL) out.seen = q->Text(3);
  return out;
}

// The file below the machine folder, reached without following a link out of it; false when it is not there.
bool ReadFolderFile(const plat::fs::path& file, const std::string& stored, std::string& bytes) {
  int fd = plat::OpenBelow(plat::MachinePath(""), stored, O_RDONLY | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return false;
    RefuseFile(file.string(), errno == ELOOP ? "a link, not a file of the machine folder" : std::strerror(errno));
  }
  ReadOpenFile(fd, file.string(), bytes);
  return true;
}

int64_t AddBlock(Connection& c, int64_t profile, int64_t pos, const std::optional<std::u16string>& header) {
  Query q(c, "INSERT INTO profile_blocks(profile, pos, folded) VALUES(?, ?, ?)");
  if (!q.ok()) throw StoreFailure{};
  q->Bind(1, profile).Bind(2, pos);
  if (header) q->Bind(3, Folded(*header));
  Check(q->Step());
  return sqlite3_last_insert_rowid(c.handle());
}

void AddLine(Connection& c, int64_t block, int64_t pos, const std::string& bytes, const std::u16string& text,
             bool lf = false) {
  Query q(c, "INSERT INTO profile_lines(block, pos, line, folded, blank, lf) VALUES(?, ?, ?, ?, ?, ?)");
  if (!q.ok()) throw StoreFailure{};
  q->Bind(1, block).Bind(2, pos).BindBlob(3, bytes.data(), bytes.size());
  if (!HeaderOf(text))
    if (auto e = EntryOf(text)) q->Bind(4, Folded(e->key));
  q->Bind(5, int64_t{Trim(text).empty()}).Bind(6, int64_t{lf});
  Check(q->Step());
}

// The lines of an INI text as rows of `profile`, which has none. A line an edit made with line breaks in it is
// the lines its file reads back as, each after a line feed alone unless a CR came before it.
void AddLines(Connection& c, int64_t profile, const IniText& t) {
  int64_t block = 0, blocks = 0, pos = 0;
  bool lfs = false;
  for (const auto& edited : t.lines) {
    const std::u16string back = DecodeLine(t.enc, EncodeLine(t.enc, edited));
    size_t start = 0;
    bool lf = false;
    for (;;) {
      size_t end = back.find(u'\n', start);
      std::u16string line = back.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
      const bool last = end == std::u16string::npos;
      const bool cr = !last && !line.empty() && line.back() == u'\r';
      if (cr) line.pop_back();
      auto h = HeaderOf(line);
      if (h || blocks == 0) {
        block = AddBlock(c, profile, blocks++, h);
        pos = 0;
      }
      AddLine(c, block, pos++, EncodeLine(t.enc, line), line, lf);
      lfs = lfs || lf;
      if (last) break;
      lf = !cr;
      start = end + 1;
    }
  }
  if (lfs) {
    Query q(c, "UPDATE private_profiles SET lfs = 1 WHERE id = ?");
    if (!q.ok()) throw StoreFailure{};
    q->Bind(1, profile);
    Check(q->Step());
  }
}

// A new profile's row and its lines; its id.
int64_t AddProfile(Connection& c, const std::string& relative, const IniText& t) {
  Query q(c, "INSERT INTO private_profiles(folded, path, encoding) VALUES(?, ?, ?)");
  if (!q.ok()) throw StoreFailure{};
  q->Bind(1, FoldedPath(relative)).Bind(2, relative).Bind(3, static_cast<int64_t>(t.enc));
  Check(q->Step());
  const int64_t id = sqlite3_last_insert_rowid(c.handle());
  // Blocks left by a profile row removed by hand are not this profile's.
  Query d(c, "DELETE FROM profile_lines WHERE block IN (SELECT id FROM profile_blocks WHERE profile = ?)");
  Query b(c, "DELETE FROM profile_blocks WHERE profile = ?");
  if (!d.ok() || !b.ok()) throw StoreFailure{};
  d->Bind(1, id);
  Check(d->Step());
  b->Bind(1, id);
  Check(b->Step());
  AddLines(c, id, t);
  return id;
}

// Removes a profile's row and its lines.
void RemoveProfile(Connection& c, int64_t id) {
  Query d(c, "DELETE FROM profile_lines WHERE block IN (SELECT id FROM profile_blocks WHERE profile = ?)");
  Query b(c, "DELETE FROM profile_blocks WHERE profile = ?");
  Query p(c, "DELETE FROM private_profiles WHERE id = ?");
  if (!d.ok() || !b.ok() || !p.ok()) throw StoreFailure{};
  d->Bind(1, id);
  Check(d->Step());
  b->Bind(1, id);
  Check(b->Step());
  p->Bind(1, id);
  Check(p->Step());
}

// ---- a stored profile's file

uint64_t Word(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

// The 128-bit product of two words, its halves folded.
uint64_t Mum(uint64_t a, uint64_t b) {
  const __uint128_t r = static_cast<__uint128_t>(a) * b;
  return static_cast<uint64_t>(r) ^ static_cast<uint64_t>(r >> 64);
}

// Three lanes of sixteen bytes at a time. A stamp kept by an earlier version hashed otherwise: its file, when
// recent, is taken again once (it holds what the rows hold, so nothing changes).
uint64_t HashOf(std::string_view bytes) {
  constexpr uint64_t k0 = 0xA0761D6478BD642Full, k1 = 0xE7037ED1A0B428DBull, k2 = 0x8EBC6AF09C88C6E3ull,
                     k3 = 0x589965CC75374CC3ull;
  const char* p = bytes.data();
  size_t n = bytes.size();
  uint64_t s0 = k0 ^ n, s1 = s0, s2 = s0;
  for (; n >= 48; p += 48, n -= 48) {
    s0 = Mum(Word(p) ^ k1, Word(p + 8) ^ s0);
    s1 = Mum(Word(p + 16) ^ k2, Word(p + 24) ^ s1);
    s2 = Mum(Word(p + 32) ^ k3, Word(p + 40) ^ s2);
  }
  uint64_t h = s0 ^ s1 ^ s2;
  for (; n >= 16; p += 16, n -= 16) h = Mum(Word(p) ^ k1, Word(p + 8) ^ h);
  char tail[16] = {};
  if (n > 0) std::memcpy(tail, p, n);
  h = Mum(Word(tail) ^ k1 ^ n, Word(tail + 8) ^ h);
  return Mum(h ^ k2, bytes.size() ^ k3);
}

int64_t ModifiedNs(const struct stat& st) {
  return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// What a file is: "<inode> <size> <modified ns> <hash of its bytes>".
std::string SeenOf(const struct stat& st, std::string_view bytes) {
  return std::to_string(st.st_ino) + " " + std::to_string(st.st_size) + " " + std::to_string(ModifiedNs(st)) + " " +
         std::to_string(HashOf(bytes));
}

// The file of a stored profile against what it was (`seen`): unchanged, or changed (removed when not `there`).
// Its bytes when they were read (a file changed within the last seconds is compared by content too, since its
// time may not have moved).
struct FileNow {
  bool changed = false, there = false, read = false;
  std::string bytes;
};

// Whether the open file holds `bytes`, read piece by piece from its start; leaves it open, its offset unmoved.
bool HoldsBytes(int fd, const std::string& file, std::string_view bytes) {
  thread_local char buf[65536];
  size_t at = 0;
  for (;;) {
    // A byte past what it should hold is asked for too: a read short of it tells the file's end.
    const size_t want = std::min(sizeof buf, bytes.size() - at + 1);
    const ssize_t n = ::pread(fd, buf, want, static_cast<off_t>(at));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int e = errno;
      ::close(fd);
      RefuseFile(file, std::strerror(e));
    }
    if (n == 0) break;
    const size_t got = static_cast<size_t>(n);
    if (got > bytes.size() - at || std::memcmp(buf, bytes.data() + at, got) != 0) return false;
    at += got;
    if (at == bytes.size() && got < want) break;
  }
  return at == bytes.size();
}

// Stamps a look found naming what their file holds (each with the file's change time then), with the file's
// times already passed by the clock read before it: no later change can keep them, so the file is not read again while it has them. The latest 256.
class VerifiedStamps {
 public:
  static VerifiedStamps& Of() {
    static auto* v = new VerifiedStamps;  // never destroyed: calls may run during exit
    return *v;
  }
  bool Holds(const std::string& key) {
    std::lock_guard<std::mutex> lock(mu_);
    return keys_.count(key) > 0;
  }
  void Add(const std::string& key) {
    std::lock_guard<std::mutex> lock(mu_);
    if (!keys_.insert(key).second) return;
    order_.push_back(key);
    if (order_.size() > 256) {
      keys_.erase(order_.front());
      order_.pop_front();
    }
  }

 private:
  std::mutex mu_;
  std::deque<std::string> order_;
  std::unordered_set<std::string> keys_;
};

// `expected`, when given, is what the file held when `seen` was taken. A stamp taken when the file was written
// may be kept by a change of the same size within the file system's clock step: until a look finds the file as
// `seen` says with its times passed by the clock, the file is compared (with `expected`, or by its hash).
FileNow LookAtFile(const plat::fs::path& file, const std::string& stored, const std::string& seen,
                   const std::string* expected = nullptr) {
  FileNow now;
  const int64_t coarse = plat::CoarseClockNs();
  struct timespec clock {};
  ::clock_gettime(CLOCK_REALTIME, &clock);
  int fd = plat::OpenBelow(plat::MachinePath(""), stored, O_RDONLY | O_NONBLOCK);
  if (fd < 0) {
    if (errno != ENOENT)
      RefuseFile(file.string(), errno == ELOOP ? "a link, not a file of the machine folder" : std::strerror(errno));
    now.changed = true;
    return now;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    RefuseFile(file.string(), "not a regular file");
  }
  now.there = true;
  unsigned long long ino = 0, size = 0, hash = 0;
  long long modified = 0;
  const bool parsed = std::sscanf(seen.c_str(), "%llu %llu %lld %llu", &ino, &size, &modified, &hash) == 4;
  const bool same = parsed && ino == st.st_ino && size == static_cast<unsigned long long>(st.st_size) &&
                    modified == ModifiedNs(st);
  // The change time too, which no program can set back: a time put back by hand does not hide an edit.
  const int64_t changed = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  const std::string key = file.string() + '\n' + seen + '\n' + std::to_string(changed);
  if (same && VerifiedStamps::Of().Holds(key)) {
    ::close(fd);
    return now;
  }
  const int64_t nowNs = static_cast<int64_t>(clock.tv_sec) * 1000000000 + clock.tv_nsec;
  // Elsewhere than on the local file systems, times 2 s old.
  const bool settled = plat::LocalTimesSettled(ModifiedNs(st), changed, plat::LocalTimesMarginOf(fd), coarse) ||
                       std::max(ModifiedNs(st), changed) < nowNs - 2000000000;
  if (same && expected && static_cast<off_t>(expected->size()) == st.st_size) {
    now.changed = !HoldsBytes(fd, file.string(), *expected);
    if (now.changed) {
      ReadOpenFile(fd, file.string(), now.bytes);
      now.read = true;
    } else {
      ::close(fd);
    }
  } else {
    ReadOpenFile(fd, file.string(), now.bytes);
    now.read = true;
    now.changed = !same || HashOf(now.bytes) != hash;
  }
  if (!now.changed && settled) VerifiedStamps::Of().Add(key);
  return now;
}

// Writes the profile's file (the call takes it back when it fails) and keeps what it now is (in `seen` too,
// when given); false when it cannot be written.
bool PutFile(Connection& c, int64_t id, const plat::fs::path& file, const std::string& bytes,
             std::string* seen = nullptr) {
  if (!KeepsSeen(c) && !c.Exec("ALTER TABLE private_profiles ADD COLUMN seen TEXT")) throw StoreFailure{};
  {
    // Not synced on its own, as the database's commits are not (synchronous=NORMAL): the two stay in step.
    plat::callfiles::Unsynced quick;
    if (!plat::WriteFileAtomic(file, bytes)) return false;
  }
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0) return false;
  std::string now = SeenOf(st, bytes);
  Query q(c, "UPDATE private_profiles SET seen = ? WHERE id = ?");
  if (!q.ok()) throw StoreFailure{};
  q->Bind(1, now).Bind(2, id);
  Check(q->Step());
  if (seen) *seen = std::move(now);
  return true;
}

// ---- the files this thread wrote last

// What EditLines asks of a line, kept: a header's or an entry's name folded (hashed), and whether it is blank.
struct LineTag {
  uint64_t name = 0;
  uint8_t kind = 0;  // 0 neither, 1 a header, 2 an entry
  bool blank = false;
};

uint64_t NameTag(std::u16string_view name) {
  return std::hash<std::u16string>{}(plat::reg::FoldName(name));
}

LineTag TagOf(const std::u16string& line) {
  LineTag t;
  t.blank = Trim(line).empty();
  if (auto h = HeaderOf(line)) {
    t.kind = 1;
    t.name = NameTag(*h);
  } else if (auto e = EntryOf(line)) {
    t.kind = 2;
    t.name = NameTag(e->key);
  }
  return t;
}

// A profile file as this thread last wrote it: its bytes, its lines as a read of those bytes gives them, where
// each line begins in the bytes (and their end), and the stamp the store keeps of it. While the store's stamp
// and the file are still these, a write edits the kept lines and puts the changed ones into the kept bytes,
// instead of decoding, editing and encoding the whole file.
struct KeptFile {
  std::string path;
  std::string seen;  // empty: not to be used
  Encoding enc = Encoding::Ansi;
  UINT acp = 0;  // the code page of an ANSI file's bytes
  std::string bytes;
  std::vector<std::u16string> lines;
  std::vector<size_t> starts;
  std::vector<LineTag> tags;
};

// A few files per thread, none larger than this: what a program writes again and again.
constexpr size_t kKeptFiles = 4;
constexpr size_t kKeptBytes = 8u << 20;

std::vector<KeptFile>& KeptFiles() {
  thread_local std::vector<KeptFile> kept;
  return kept;
}

// EditLines on the kept lines: the tags find the lines, each match checked on the line itself.
struct TaggedLines {
  const std::vector<std::u16string>& lines;
  const std::vector<LineTag>& tags;
  uint64_t app = 0, key = 0;
  bool IsHeader(size_t i) const { return tags[i].kind == 1; }
  bool Names(size_t i, const std::u16string& name) const {
    return tags[i].kind == 1 && tags[i].name == app && PlainLines{lines}.Names(i, name);
  }
  std::optional<std::u16string> EntryKey(size_t i, const std::u16string& name) const {
    if (tags[i].kind != 2 || tags[i].name != key) return std::nullopt;
    return PlainLines{lines}.EntryKey(i, name);
  }
  bool Blank(size_t i) const { return tags[i].blank; }
};

bool StartsWithBom(std::string_view bytes) {
  return bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 3) == "\xEF\xBB\xBF";
}

KeptFile* FindKept(const std::string& path, const std::string& seen, Encoding enc) {
  for (KeptFile& k : KeptFiles())
    if (k.path == path && !k.seen.empty() && k.seen == seen && k.enc == enc &&
        (enc != Encoding::Ansi || k.acp == GetACP()))
      return &k;
  return nullptr;
}

void ForgetKept(const std::string& path) {
  auto& kept = KeptFiles();
  kept.erase(std::remove_if(kept.begin(), kept.end(), [&](const KeptFile& k) { return k.path == path; }),
             kept.end());
}

// Keeps `text`, just written as `bytes` (EncodeIni's) with the stamp `seen`, when each line reads back as itself.
void Keep(const std::string& path, IniText&& text, std::string&& bytes, std::string&& seen) {
  ForgetKept(path);
  if (bytes.size() > kKeptBytes || (text.enc == Encoding::Ansi && StartsWithBom(bytes))) return;
  KeptFile k;
  k.path = path;
  k.enc = text.enc;
  k.acp = GetACP();
  const size_t crlf = EncodeLine(text.enc, u"\r\n").size();
  size_t at = std::strlen(Bom(text.enc));
  k.starts.reserve(text.lines.size() + 1);
  k.tags.reserve(text.lines.size());
  for (const std::u16string& line : text.lines) {
    const std::string b = EncodeLine(text.enc, line);
    if (line.find(u'\n') != std::u16string::npos || DecodeLine(text.enc, b) != line) return;
    k.starts.push_back(at);
    k.tags.push_back(TagOf(line));
    at += b.size() + crlf;
  }
  k.starts.push_back(at);
  if (at != bytes.size()) return;
  k.bytes = std::move(bytes);
  k.lines = std::move(text.lines);
  k.seen = std::move(seen);
  auto& kept = KeptFiles();
  if (kept.size() >= kKeptFiles) kept.erase(kept.begin());
  kept.push_back(std::move(k));
}

// Puts the lines EditLines changed into the kept bytes; false (nothing changed) when a new line would read
// back as more than one line.
bool Splice(KeptFile& k, const LineChange& change) {
  std::vector<std::string> encoded(change.inserted);
  std::vector<std::u16string> back(change.inserted);
  for (size_t j = 0; j < change.inserted; ++j) {
    encoded[j] = EncodeLine(k.enc, k.lines[change.at + j]);
    back[j] = DecodeLine(k.enc, encoded[j]);
    if (back[j].find(u'\n') != std::u16string::npos) return false;
  }
  const std::string crlf = EncodeLine(k.enc, u"\r\n");
  std::string added;
  std::vector<size_t> starts;  // of the lines after each new one
  size_t at = k.starts[change.at];
  for (const std::string& b : encoded) {
    added += b;
    added += crlf;
    at += b.size() + crlf.size();
    starts.push_back(at);
  }
  const size_t from = k.starts[change.at], to = k.starts[change.at + change.erased];
  k.bytes.replace(from, to - from, added);
  const auto first = static_cast<ptrdiff_t>(change.at);
  k.starts.erase(k.starts.begin() + first + 1, k.starts.begin() + first + 1 + static_cast<ptrdiff_t>(change.erased));
  k.starts.insert(k.starts.begin() + first + 1, starts.begin(), starts.end());
  for (size_t i = change.at + change.inserted + 1; i < k.starts.size(); ++i) k.starts[i] = k.starts[i] + added.size() - (to - from);
  k.tags.erase(k.tags.begin() + first, k.tags.begin() + first + static_cast<ptrdiff_t>(change.erased));
  std::vector<LineTag> tags;
  for (size_t j = 0; j < change.inserted; ++j) {
    k.lines[change.at + j] = std::move(back[j]);
    tags.push_back(TagOf(k.lines[change.at + j]));
  }
  k.tags.insert(k.tags.begin() + first, tags.begin(), tags.end());
  return true;
}

IniText AllLines(Connection& c, const Stored& p) {
  IniText t;
  t.enc = p.enc;
  Query q(c,
          "SELECT l.line FROM profile_blocks b JOIN profile_lines l ON l.block = b.id WHERE b.profile = ? "
          "ORDER BY b.pos, l.pos");
  if (!q.ok()) throw StoreFailure{};
  q->Bind(1, p.id);
  int rc;
  while ((rc = q->Step()) == SQLITE_ROW) {
    auto b = q->Blob(0);
    t.lines.push_back(DecodeLine(p.enc, std::string(b.begin(), b.end())));
  }
  Check(rc);
  return t;
}

// What ParseIni makes of the text, read from the rows: the section `app` (merged from every block of its
// name, each key's first entry), or (no app) every section's name.
Profile ReadRows(Connection& c, const Stored& p, const std::u16string* app) {
  Profile out;
  std::set<std::string> seen;
  if (!app) {
    Query q(c,
            "SELECT b.folded, l.line FROM profile_blocks b JOIN profile_lines l ON l.block = b.id AND l.pos = 0 "
            "WHERE b.profile = ? AND b.folded IS NOT NULL ORDER BY b.pos");
    if (!q.ok()) throw StoreFailure{};
    q->Bind(1, p.id);
    int rc;
    while ((rc = q->Step()) == SQLITE_ROW) {
      if (!seen.insert(q->Text(0)).second) continue;
      auto b = q->Blob(1);
      auto h = HeaderOf(DecodeLine(p.enc, std::string(b.begin(), b.end())));
      if (!h) throw StoreFailure{};
      out.push_back({*h, {}});
    }
    Check(rc);
    return out;
  }
  Query q(c,
          "SELECT l.pos, l.line, l.folded FROM profile_blocks b JOIN profile_lines l ON l.block = b.id "
          "WHERE b.profile = ? AND b.folded = ? AND (l.pos = 0 OR l.folded IS NOT NULL) ORDER BY b.pos, l.pos");
  if (!q.ok()) throw StoreFailure{};
  q->Bind(1, p.id).Bind(2, Folded(*app));
  int rc;
  while ((rc = q->Step()) == SQLITE_ROW) {
    auto b = q->Blob(1);
    const std::u16string line = DecodeLine(p.enc, std::string(b.begin(), b.end()));
    if (q->Int(0) == 0) {
      auto h = HeaderOf(line);
      if (!h) throw StoreFailure{};
      if (out.empty()) out.push_back({*h, {}});
      continue;
    }
    auto e = EntryOf(line);
    if (!e || out.empty()) throw StoreFailure{};
    if (seen.insert(q->Text(2)).second) out.back().entries.push_back({e->key, Unquote(e->value)});
  }
  Check(rc);
  return out;
}

// A line as the file would hold it and read it back; false when it would read back as more than one line.
bool AsLine(Encoding enc, const std::u16string& text, std::string& bytes, std::u16string& back) {
  bytes = EncodeLine(enc, text);
  back = DecodeLine(enc, bytes);
  return back.find(u'\n') == std::u16string::npos;
}

enum class Edit { kUnchanged, kChanged, kRefused };

// EditIni on the rows: the same lines as EditIni would leave, changing only the lines it changes. `may` is
// asked once before the first change. A new line that would read back as more than one line, or as a section
// header, takes the whole text through EditIni.
Edit EditRows(Connection& c, const Stored& p, const std::u16string& app, const std::u16string* key,
              const std::u16string* value, const std::function<bool()>& may) {
  auto whole = [&] {
    IniText t = AllLines(c, p);
    if (!EditIni(t, app, key, value)) return Edit::kUnchanged;
    if (!may()) return Edit::kRefused;
    Query d(c, "DELETE FROM profile_lines WHERE block IN (SELECT id FROM profile_blocks WHERE profile = ?)");
    Query b(c, "DELETE FROM profile_blocks WHERE profile = ?");
    if (!d.ok() || !b.ok()) throw StoreFailure{};
    d->Bind(1, p.id);
    Check(d->Step());
    b->Bind(1, p.id);
    Check(b->Step());
    Query l(c, "UPDATE private_profiles SET lfs = 0 WHERE id = ?");
    if (!l.ok()) throw StoreFailure{};
    l->Bind(1, p.id);
    Check(l->Step());
    AddLines(c, p.id, t);
    return Edit::kChanged;
  };
  // A change writes the file anew: every line ends in CR LF then.
  auto change = [&] {
    if (!may()) return false;
    if (!p.lfs) return true;
    Query u(c,
            "UPDATE profile_lines SET lf = 0 WHERE lf = 1 AND block IN "
            "(SELECT id FROM profile_blocks WHERE profile = ?)");
    Query l(c, "UPDATE private_profiles SET lfs = 0 WHERE id = ?");
    if (!u.ok() || !l.ok()) throw StoreFailure{};
    u->Bind(1, p.id);
    Check(u->Step());
    l->Bind(1, p.id);
    Check(l->Step());
    return true;
  };
  // The section's first block, with its header as its rows hold it: rows that do not read as one are not edited.
  int64_t block = 0;
  {
    Query q(c,
            "SELECT b.id, l.line FROM profile_blocks b LEFT JOIN profile_lines l ON l.block = b.id AND l.pos = 0 "
            "WHERE b.profile = ? AND b.folded = ? ORDER BY b.pos LIMIT 1");
    if (!q.ok()) throw StoreFailure{};
    q->Bind(1, p.id).Bind(2, Folded(app));
    const int rc = q->Step();
    Check(rc);
    if (rc == SQLITE_ROW) {
      block = q->Int(0);
      if (sqlite3_column_type(q->get(), 1) == SQLITE_NULL) throw StoreFailure{};
      auto b = q->Blob(1);
      auto h = HeaderOf(DecodeLine(p.enc, std::string(b.begin(), b.end())));
      if (!h || Folded(*h) != Folded(app)) throw StoreFailure{};
    }
  }
  if (!key) {
    if (!block) return Edit::kUnchanged;
    if (!change()) return Edit::kRefused;
    Query d(c, "DELETE FROM profile_lines WHERE block = ?");
    Query b(c, "DELETE FROM profile_blocks WHERE id = ?");
    if (!d.ok() || !b.ok()) throw StoreFailure{};
    d->Bind(1, block);
    Check(d->Step());
    b->Bind(1, block);
    Check(b->Step());
    return Edit::kChanged;
  }
  std::string bytes;
  std::u16string back;
  if (block) {
    int64_t pos = -1;
    std::u16string line;
    {
      Query q(c, "SELECT pos, line FROM profile_lines INDEXED BY profile_lines_key WHERE block = ? AND folded = ? "
                 "ORDER BY pos LIMIT 1");
      if (!q.ok()) throw StoreFailure{};
      q->Bind(1, block).Bind(2, Folded(*key));
      const int rc = q->Step();
      Check(rc);
      if (rc == SQLITE_ROW) {
        pos = q->Int(0);
        auto b = q->Blob(1);
        line = DecodeLine(p.enc, std::string(b.begin(), b.end()));
      }
    }
    if (pos > 0) {
      if (!value) {
        if (!change()) return Edit::kRefused;
        Query d(c, "DELETE FROM profile_lines WHERE block = ? AND pos = ?");
        if (!d.ok()) throw StoreFailure{};
        d->Bind(1, block).Bind(2, pos);
        Check(d->Step());
        return Edit::kChanged;
      }
      auto e = EntryOf(line);
      if (!e) throw StoreFailure{};
      if (!AsLine(p.enc, e->key + u"=" + *value, bytes, back) || HeaderOf(back)) return whole();
      auto now = EntryOf(back);
      if (!now || Folded(now->key) != Folded(*key)) return whole();
      if (!change()) return Edit::kRefused;
      Query u(c, "UPDATE profile_lines SET line = ?, blank = ? WHERE block = ? AND pos = ?");
      if (!u.ok()) throw StoreFailure{};
      u->BindBlob(1, bytes.data(), bytes.size()).Bind(2, int64_t{Trim(back).empty()}).Bind(3, block).Bind(4, pos);
      Check(u->Step());
      return Edit::kChanged;
    }
  }
  if (!value) return Edit::kUnchanged;
  if (!AsLine(p.enc, *key + u"=" + *value, bytes, back) || HeaderOf(back)) return whole();
  if (!block) {
    // A new section at the end, after a blank line.
    std::string header;
    std::u16string headerBack;
    if (!AsLine(p.enc, u"[" + app + u"]", header, headerBack)) return whole();
    int64_t last = 0, lastPos = -1;
    {
      Query q(c, "SELECT id, pos FROM profile_blocks WHERE profile = ? ORDER BY pos DESC LIMIT 1");
      if (!q.ok()) throw StoreFailure{};
      q->Bind(1, p.id);
      const int rc = q->Step();
      Check(rc);
      if (rc == SQLITE_ROW) {
        last = q->Int(0);
        lastPos = q->Int(1);
      }
    }
    if (!change()) return Edit::kRefused;
    if (last) {
      Query q(c, "SELECT pos, blank FROM profile_lines WHERE block = ? ORDER BY pos DESC LIMIT 1");
      if (!q.ok()) throw StoreFailure{};
      q->Bind(1, last);
      const int rc = q->Step();
      Check(rc);
      if (rc == SQLITE_ROW && !q->Int(1)) {
        const int64_t at = q->Int(0) + 1;
        q->Reset();
        AddLine(c, last, at, std::string(), u"");
      }
    }
    const int64_t added = AddBlock(c, p.id, lastPos + 1, HeaderOf(headerBack));
    AddLine(c, added, 0, header, headerBack);
    AddLine(c, added, 1, bytes, back);
    return Edit::kChanged;
  }
  // Into the section, before its last blank lines: those move down by one.
  std::vector<int64_t> blanks;
  int64_t at = 1;
  {
    Query q(c, "SELECT pos, blank FROM profile_lines WHERE block = ? ORDER BY pos DESC");
    if (!q.ok()) throw StoreFailure{};
    q->Bind(1, block);
    int rc;
    while ((rc = q->Step()) == SQLITE_ROW) {
      if (!q->Int(1)) {
        at = q->Int(0) + 1;
        break;
      }
      blanks.push_back(q->Int(0));
    }
    if (rc != SQLITE_ROW) Check(rc);
  }
  if (!change()) return Edit::kRefused;
  for (int64_t pos : blanks) {
    Query u(c, "UPDATE profile_lines SET pos = pos + 1 WHERE block = ? AND pos = ?");
    if (!u.ok()) throw StoreFailure{};
    u->Bind(1, block).Bind(2, pos);
    Check(u->Step());
  }
  AddLine(c, block, at, bytes, back);
  return Edit::kChanged;
}

// A write to a profile of the machine folder: its rows and its file. A file changed since it was written or
// taken (by hand) is taken again first; a store's rows that kept no file state are the profile. `may` is asked
// before the first change. False when refused or the file cannot be written.
bool WriteStoredProfile(Connection& c, const plat::fs::path& file, const std::string& stored,
                        const std::u16string& app, const std::u16string* key, const std::u16string* value,
                        const std::function<bool()>& may) {
  auto rows = FindStored(c, stored);
  if (rows && rows->seen) {
    KeptFile* kept = FindKept(file.string(), *rows->seen, rows->enc);
    FileNow now = LookAtFile(file, stored, *rows->seen, kept ? &kept->bytes : nullptr);
    if (!now.changed) {
      const Edit e = EditRows(c, *rows, app, key, value, may);
      if (e != Edit::kChanged) return e == Edit::kUnchanged;
      // The file holds what the rows held: the same edit on its text leaves what they hold now.
      if (kept) {
        kept->seen.clear();  // until the file is written
        LineChange change;
        const TaggedLines facts{kept->lines, kept->tags, NameTag(app), key ? NameTag(*key) : 0};
        if (!EditLines(kept->lines, facts, app, key, value, change) || Splice(*kept, change)) {
          std::string seen;
          if (!PutFile(c, rows->id, file, kept->bytes, &seen)) return false;
          if (kept->enc != Encoding::Ansi || !StartsWithBom(kept->bytes)) kept->seen = std::move(seen);
          return true;
        }
        IniText text{kept->enc, std::move(kept->lines)};
        ForgetKept(file.string());
        return PutFile(c, rows->id, file, EncodeIni(text));
      }
      if (!now.read && !ReadFolderFile(file, stored, now.bytes)) now.bytes.clear();
      IniText text = DecodeIni(now.bytes);
      EditIni(text, app, key, value);
      std::string bytes = EncodeIni(text), seen;
      if (!PutFile(c, rows->id, file, bytes, &seen)) return false;
      Keep(file.string(), std::move(text), std::move(bytes), std::move(seen));
      return true;
    }
    // Changed by hand, or removed: what the file says is the profile, then the change.
    IniText text;
    if (now.there) text = DecodeIni(now.bytes);
    const bool edited = EditIni(text, app, key, value);
    if (!may()) return false;
    RemoveProfile(c, rows->id);
    const int64_t id = AddProfile(c, stored, text);
    if (edited || !now.there) {
      std::string bytes = EncodeIni(text), seen;
      if (!PutFile(c, id, file, bytes, &seen)) return false;
      Keep(file.string(), std::move(text), std::move(bytes), std::move(seen));
      return true;
    }
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) return false;
    Query q(c, "UPDATE private_profiles SET seen = ? WHERE id = ?");
    if (!q.ok()) throw StoreFailure{};
    q->Bind(1, SeenOf(st, now.bytes)).Bind(2, id);
    Check(q->Step());
    return true;
  }
  if (rows) {
    // Rows of a store that kept no file state: the file there was no longer read. The first change puts it.
    const Edit e = EditRows(c, *rows, app, key, value, may);
    if (e != Edit::kChanged) return e == Edit::kUnchanged;
    return PutFile(c, rows->id, file, EncodeIni(AllLines(c, *rows)));
  }
  // The first write stores the file's lines, if there is one, with the change.
  std::string bytes;
  IniText text;
  if (ReadFolderFile(file, stored, bytes)) text = DecodeIni(bytes);
  if (!EditIni(text, app, key, value)) return true;
  if (!may()) return false;
  const int64_t id = AddProfile(c, stored, text);
  std::string encoded = EncodeIni(text), seen;
  if (!PutFile(c, id, file, encoded, &seen)) return false;
  Keep(file.string(), std::move(text), std::move(encoded), std::move(seen));
  return true;
}

}  // namespace

bool plat::reg::ConvertProfileTexts(Connection& c) {
  try {
    if (!c.Exec("ALTER TABLE private_profiles RENAME TO private_profile_texts") ||
        !c.Exec(plat::db::seed::kProfileTables))
      return false;
    {
      Query q(c, "SELECT path, bytes FROM private_profile_texts ORDER BY folded");
      if (!q.ok()) return false;
      int rc;
      while ((rc = q->Step()) == SQLITE_ROW) {
        auto b = q->Blob(1);
        AddProfile(c, q->Text(0), DecodeIni(std::string(b.begin(), b.end())));
      }
      Check(rc);
    }
    return c.Exec("DROP TABLE private_profile_texts");
  } catch (const StoreFailure&) {
    return false;
  }
}

bool plat::reg::RefoldProfileNames(Connection& c) {
  try {
    std::vector<std::string> notes;
    size_t more = 0;
    auto note = [&](std::string line) {
      if (notes.size() < 50) notes.push_back(std::move(line));
      else ++more;
    };
    auto shown = [](const std::string& stored) { return plat::reg::Utf16To8(plat::reg::NameFrom8(stored)); };
    auto fold = [](const std::string& stored) { return Folded(plat::reg::NameFrom8(stored)); };

    // WIN.INI: of sections that now fold together the first made is kept, with the entries of all; of entries
    // that now fold together the first is kept (a section's own before those of sections merged into it, each
    // section's in the order it lists them), the later ones are dropped.
    struct Sec {
      int64_t id = 0, to = 0;
      std::string name, folded, fold;
    };
    std::vector<Sec> sections;
    {
      Query q(c, "SELECT id, name, folded FROM ini_sections ORDER BY id");
      if (!q.ok()) return false;
      int rc;
      while ((rc = q->Step()) == SQLITE_ROW) {
        Sec s{q->Int(0), q->Int(0), q->Text(1), q->Text(2), {}};
        s.fold = fold(s.name);
        sections.push_back(std::move(s));
      }
      Check(rc);
    }
    std::unordered_map<int64_t, size_t> sectionAt;
    {
      std::unordered_map<std::string, size_t> first;
      for (size_t i = 0; i < sections.size(); ++i) {
        Sec& s = sections[i];
        sectionAt.emplace(s.id, i);
        auto [it, fresh] = first.emplace(s.fold, i);
        if (fresh) continue;
        s.to = sections[it->second].id;
        note("WIN.INI section \"" + shown(s.name) + "\": folds together with \"" + shown(sections[it->second].name) +
             "\", made before it; its entries are now that section's");
      }
    }
    auto nameOf = [&](int64_t section) {
      auto it = sectionAt.find(section);
      return it == sectionAt.end() ? std::string() : shown(sections[it->second].name);
    };
    struct Ent {
      int64_t section, to;
      std::string key, folded, fold;
    };
    std::vector<Ent> entries;
    {
      Query q(c, "SELECT section, key, folded FROM ini_entries ORDER BY section, key");
      if (!q.ok()) return false;
      int rc;
      while ((rc = q->Step()) == SQLITE_ROW) {
        Ent e{q->Int(0), q->Int(0), q->Text(1), q->Text(2), {}};
        if (auto it = sectionAt.find(e.section); it != sectionAt.end()) e.to = sections[it->second].to;
        e.fold = fold(e.key);
        entries.push_back(std::move(e));
      }
      Check(rc);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Ent& a, const Ent& b) {
      if (a.to != b.to) return a.to < b.to;
      if ((a.section != a.to) != (b.section != b.to)) return a.section == a.to;
      return a.section < b.section;
    });
    Query drop(c, "DELETE FROM ini_entries WHERE section = ? AND folded = ?");
    Query aside(c, "UPDATE ini_entries SET folded = ?3 WHERE section = ?1 AND folded = ?2");
    Query place(c, "UPDATE ini_entries SET section = ?3, folded = ?4 WHERE section = ?1 AND folded = ?2");
    if (!drop.ok() || !aside.ok() || !place.ok()) return false;
    RefoldChildren(
        entries, [](const Ent& e) { return e.section; },
        [&](const Ent& e, const Ent& first) {
          note("WIN.INI entry \"" + shown(e.key) + "\" of section \"" + nameOf(e.section) +
               "\": folds together with \"" + shown(first.key) + "\" of section \"" + nameOf(first.section) +
               "\", kept before it; this one is dropped");
          drop->Reset().Bind(1, e.section).Bind(2, e.folded);
          Check(drop->Step());
        },
        [&](const Ent& e, const std::string& name) {
          aside->Reset().Bind(1, e.section).Bind(2, e.folded).Bind(3, name);
          Check(aside->Step());
        },
        [&](const Ent& e, const std::string& name) {
          place->Reset().Bind(1, e.section).Bind(2, name).Bind(3, e.to).Bind(4, e.fold);
          Check(place->Step());
        });
    Query gone(c, "DELETE FROM ini_sections WHERE id = ?");
    Query sectionFold(c, "UPDATE ini_sections SET folded = ?2 WHERE id = ?1");
    if (!gone.ok() || !sectionFold.ok()) return false;
    std::vector<const Sec*> changed;
    for (const Sec& s : sections) {
      if (s.to != s.id) {
        gone->Reset().Bind(1, s.id);
        Check(gone->Step());
      } else if (s.fold != s.folded) {
        changed.push_back(&s);
      }
    }
    for (const Sec* s : changed) {
      sectionFold->Reset().Bind(1, s->id).Bind(2, AsideName(s->id));
      Check(sectionFold->Step());
    }
    for (const Sec* s : changed) {
      sectionFold->Reset().Bind(1, s->id).Bind(2, s->fold);
      Check(sectionFold->Step());
    }

    // The private profiles: their lines are their files' (written back from them), so none is removed. A read
    // takes the first block of a section's name and the first entry of a key's name, as a read of the file does:
    // the folds change, and each section or entry that this joins to an earlier one is logged.
    struct BlockFold {
      int64_t id;
      std::optional<std::string> fold;
    };
    struct LineFold {
      int64_t block, pos;
      std::optional<std::string> fold;
    };
    std::vector<BlockFold> blockFolds;
    std::vector<LineFold> lineFolds;
    {
      Query q(c,
              "SELECT p.id, p.path, p.encoding, b.id, b.folded, l.pos, l.line, l.folded FROM private_profiles p "
              "JOIN profile_blocks b ON b.profile = p.id JOIN profile_lines l ON l.block = b.id "
              "ORDER BY p.id, b.pos, l.pos");
      if (!q.ok()) return false;
      auto text = [&](int col) {
        return sqlite3_column_type(q->get(), col) == SQLITE_NULL ? std::optional<std::string>()
                                                                 : std::optional<std::string>(q->Text(col));
      };
      int64_t profile = 0, block = 0;
      std::string path;
      // The sections read so far by their new fold: the first header's name, the old folds met, and the first
      // key of each new fold; and by their old fold, the keys' old folds met.
      struct NewSection {
        std::string name;
        std::set<std::string> oldFolds;
        std::unordered_map<std::string, std::string> keys;
      };
      std::unordered_map<std::string, NewSection> now;
      std::unordered_map<std::string, std::set<std::string>> before;
      NewSection* inNow = nullptr;
      std::set<std::string>* inBefore = nullptr;
      bool readable = false;
      int rc;
      while ((rc = q->Step()) == SQLITE_ROW) {
        const int64_t enc = q->Int(2);
        if (q->Int(0) != profile) {
          profile = q->Int(0);
          path = q->Text(1);
          now.clear();
          before.clear();
          block = 0;
        }
        // A profile whose rows do not read is left as it is: its reads and writes refuse it.
        if (enc < 0 || enc > 2) continue;
        auto b = q->Blob(6);
        const std::u16string line = DecodeLine(static_cast<Encoding>(enc), std::string(b.begin(), b.end()));
        const std::optional<std::string> blockFolded = text(4), lineFolded = text(7);
        if (q->Int(3) != block) {
          block = q->Int(3);
          inNow = nullptr;
          inBefore = nullptr;
          readable = false;
          // A section's header; the lines before the first section are read by no one.
          if (auto h = blockFolded && q->Int(5) == 0 ? HeaderOf(line) : std::nullopt) {
            readable = true;
            const std::string f = Folded(*h);
            if (f != *blockFolded) blockFolds.push_back({block, f});
            auto [it, fresh] = now.try_emplace(f);
            NewSection& s = it->second;
            if (fresh)
              s.name = plat::reg::Utf16To8(*h);
            else if (!s.oldFolds.count(*blockFolded))
              note(path + ": section \"" + plat::reg::Utf16To8(*h) + "\": folds together with \"" + s.name +
                   "\" before it; the two are read as one section, the first entry of each name");
            s.oldFolds.insert(*blockFolded);
            inNow = &s;
            inBefore = &before[*blockFolded];
            continue;
          }
        }
        std::optional<std::string> f;
        std::optional<Entry> e;
        if (!HeaderOf(line)) e = EntryOf(line);
        if (e) f = Folded(e->key);
        if (f != lineFolded) lineFolds.push_back({block, q->Int(5), f});
        if (!readable || !f) continue;
        const bool hiddenBefore = lineFolded && !inBefore->insert(*lineFolded).second;
        auto [k, fresh] = inNow->keys.emplace(*f, plat::reg::Utf16To8(e->key));
        if (!fresh && !hiddenBefore)
          note(path + ": entry \"" + plat::reg::Utf16To8(e->key) + "\" of section \"" + inNow->name +
               "\": folds together with \"" + k->second + "\" before it, which is read; this one stays in the "
               "file, no longer read");
      }
      Check(rc);
    }
    Query blockSet(c, "UPDATE profile_blocks SET folded = ?2 WHERE id = ?1");
    Query lineSet(c, "UPDATE profile_lines SET folded = ?3 WHERE block = ?1 AND pos = ?2");
    if (!blockSet.ok() || !lineSet.ok()) return false;
    for (const BlockFold& f : blockFolds) {
      blockSet->Reset().Bind(1, f.id);
      if (f.fold) blockSet->Bind(2, *f.fold);
      Check(blockSet->Step());
    }
    for (const LineFold& f : lineFolds) {
      lineSet->Reset().Bind(1, f.block).Bind(2, f.pos);
      if (f.fold) lineSet->Bind(3, *f.fold);
      Check(lineSet->Step());
    }
    for (const std::string& n : notes)
      std::fprintf(stderr, "lmd: %s: names fold as the registry folds them: %s\n", c.path().c_str(), n.c_str());
    if (more)
      std::fprintf(stderr, "lmd: %s: names fold as the registry folds them: %zu more names merged or dropped\n",
                   c.path().c_str(), more);
    return true;
  } catch (const StoreFailure&) {
    return false;
  }
}

std::string plat::reg::ProfileFileBytes(int encoding, const std::vector<ProfileLine>& lines) {
  const auto enc = static_cast<Encoding>(encoding);
  std::string out = Bom(enc);
  const std::string crlf = EncodeLine(enc, u"\r\n"), lf = EncodeLine(enc, u"\n");
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += lines[i].lf ? lf : crlf;
    out += lines[i].bytes;
  }
  if (!lines.empty()) out += crlf;
  return out;
}

namespace {

// What a read answers when the store cannot be used.
struct Unreadable {
  DWORD code = ERROR_BADDB;
};

Profile ReadProfile(const Target& t, const std::u16string* app) {
  if (t.winIni || !StoredName(t.file).empty()) {
    plat::db::Op op(false);
    if (!op.db()) throw Unreadable{op.error()};
    Profile p;
    try {
      if (t.winIni) {
        p = ReadWinIni(*op.db(), app);
      } else {
        const std::string stored = StoredName(t.file);
        std::string bytes;
        if (auto rows = FindStored(*op.db(), stored)) {
          // A file changed by hand since it was written is what the profile says.
          FileNow now;
          if (rows->seen) now = LookAtFile(t.file, stored, *rows->seen);
          if (!now.changed)
            p = ReadRows(*op.db(), *rows, app);
          else if (now.there)
            p = ParseIni(DecodeIni(now.bytes));
        } else if (ReadFolderFile(t.file, stored, bytes)) {
          p = ParseIni(DecodeIni(bytes));
        }
      }
    } catch (const StoreFailure&) {
      const uint32_t busy = op.db()->LockConflict();
      throw Unreadable{busy ? busy : DWORD{ERROR_BADDB}};
    }
    op.Done(true);
    return p;
  }
  RequireUsableMachine(t.file);
  // Only a file not there (or a link to none) is an empty profile: any other failure to look at it is refused.
  struct stat st {};
  if (::stat(t.file.c_str(), &st) != 0) {
    if (errno == ENOENT) return {};
    RefuseFile(t.file.string(), std::strerror(errno));
  }
  if (!S_ISREG(st.st_mode)) RefuseFile(t.file.string(), "not a regular file");
  Lock lock(t.file, false);
  std::string bytes;
  if (!ReadFileBytes(t.file, bytes)) return {};
  return ParseIni(DecodeIni(bytes));
}

BOOL WriteProfile(const Target& t, const std::u16string* app, const std::u16string* key,
                  const std::u16string* value) {
  if (!app) {
    if (!key && !value) return TRUE;  // "flush the cache": every write is stored already
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const std::string stored = t.winIni ? std::string() : StoredName(t.file);
  if (!t.winIni) {
    std::error_code ec;
    plat::fs::path dir = t.file.parent_path();
    if (dir == plat::WindowsFolder()) plat::EnsurePrivateFolder(dir);
    if (!plat::fs::is_directory(dir, ec)) {
      SetLastError(ERROR_PATH_NOT_FOUND);
      return FALSE;
    }
  }
  if (t.winIni || !stored.empty()) {
    // A profile's file, written back with its rows, follows the call: taken back when it fails.
    std::optional<plat::StoreCall> call;
    if (!t.winIni) call.emplace();
    bool ok = false;
    uint32_t busy = 0;
    {
      plat::db::Op op(true);
      if (!op.db()) {
        SetLastError(op.error());
        return FALSE;
      }
      try {
        if (t.winIni) {
          ok = WriteWinIni(*op.db(), *app, key, value);
        } else {
          auto may = [&] { return WillWrite(stored); };
          ok = WriteStoredProfile(*op.db(), t.file, stored, *app, key, value, may);
        }
      } catch (const StoreFailure&) {
        // Another program's lock met inside the call's transaction is the lock wait's failure.
        busy = op.db()->LockConflict();
        ok = false;
      }
      if (!op.Done(ok)) {
        SetLastError(busy ? busy : plat::db::WriteFailure(ERROR_CANTWRITE));
        return FALSE;
      }
    }
    // Its commit (when this is the outermost call) sets the last error when it fails.
    if (call && !call->Finish(false)) return FALSE;
    return TRUE;
  }
  RequireUsableMachine(t.file);
  Lock lock(t.file, true);
  if (!lock.ok()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  std::string bytes;
  IniText text;
  if (ReadFileBytes(t.file, bytes)) text = DecodeIni(bytes);
  if (!EditIni(text, *app, key, value)) return TRUE;
  if (!plat::WriteFileAtomic(t.file, EncodeIni(text))) {
    SetLastError(ERROR_CANTWRITE);
    return FALSE;
  }
  return TRUE;
}

// ---- results in the caller's buffer

// What GetProfileString answers before it meets the buffer: one text, or a list of names.
struct Answer {
  bool list = false;
  bool found = true;
  std::vector<std::u16string> items;  // one item when !list
};

Answer Lookup(const Profile& p, const std::u16string* app, const std::u16string* key, const std::u16string* def) {
  Answer a;
  if (!app) {
    a.list = true;
    for (const auto& s : p) a.items.push_back(s.name);
    return a;
  }
  const Section* s = FindSection(p, *app);
  if (!key && s && !s->entries.empty()) {
    a.list = true;
    for (const auto& e : s->entries) a.items.push_back(e.key);
    return a;
  }
  const Entry* e = s && key && !key->empty() ? FindEntry(*s, *key) : nullptr;
  if (e) {
    a.items.push_back(e->value);
    return a;
  }
  // Not there: the default, without its trailing blanks.
  std::u16string d = def ? *def : std::u16string();
  while (!d.empty() && d.back() == u' ') d.pop_back();
  a.found = false;
  a.items.push_back(d);
  return a;
}

// Copies into `out` (size in characters) with the Windows rules: a text is cut and terminated, answering size - 1;
// a list that does not fit ends with its cut item and two terminators, answering size - 2.
template <typename C>
DWORD Emit(const std::vector<std::basic_string<C>>& items, bool list, C* out, DWORD size,
           size_t (*cut)(const std::basic_string<C>&, size_t)) {
  if (!out || size == 0) return 0;
  if (!list) {
    const auto& s = items[0];
    size_t n = s.size() + 1 <= size ? s.size() : cut(s, size - 1);
    std::memcpy(out, s.data(), n * sizeof(C));
    out[n] = 0;
    return static_cast<DWORD>(n);
  }
  if (size < 2) {
    out[0] = 0;
    return 0;
  }
  size_t pos = 0;
  for (const auto& s : items) {
    if (pos + s.size() + 2 <= size) {
      std::memcpy(out + pos, s.data(), s.size() * sizeof(C));
      pos += s.size();
      out[pos++] = 0;
      continue;
    }
    size_t n = pos + 2 <= size ? cut(s, size - 2 - pos) : 0;
    std::memcpy(out + pos, s.data(), n * sizeof(C));
    std::fill(out + pos + n, out + size, C(0));
    return size - 2;
  }
  out[pos] = 0;
  if (pos == 0) out[1] = 0;
  return static_cast<DWORD>(pos);
}

size_t CutWide(const std::u16string&, size_t room) { return room; }
size_t CutAnsi(const std::string& s, size_t room) { return plat::reg::AnsiCutPoint(s, room); }

std::optional<std::u16string> Opt(LPCWSTR s) { return s ? std::optional<std::u16string>(s) : std::nullopt; }
std::optional<std::u16string> Opt(LPCSTR s) {
  return s ? std::optional<std::u16string>(plat::reg::AnsiTo16(s)) : std::nullopt;
}
const std::u16string* Ptr(const std::optional<std::u16string>& o) { return o ? &*o : nullptr; }

template <typename C>
DWORD GetString(const std::optional<std::u16string>& app, const std::optional<std::u16string>& key,
                const std::optional<std::u16string>& def, C* out, DWORD size,
                const std::optional<std::u16string>& file) {
  Target t;
  if (!ResolveFile(Ptr(file), t)) {
    SetLastError(ERROR_INVALID_NAME);
    if (out && size) out[0] = 0;
    return 0;
  }
  Answer a;
  try {
    a = Lookup(ReadProfile(t, Ptr(app)), Ptr(app), Ptr(key), Ptr(def));
  } catch (const Unreadable& e) {
    SetLastError(e.code);
    if (out && size) out[0] = 0;
    if (out && size > 1) out[1] = 0;
    return 0;
  } catch (const FileUnreadable& e) {
    SetLastError(e.code);
    if (out && size) out[0] = 0;
    if (out && size > 1) out[1] = 0;
    return 0;
  } catch (const std::exception& e) {
    // Not read is no default either.
    SetLastError(dynamic_cast<const std::bad_alloc*>(&e) ? ERROR_NOT_ENOUGH_MEMORY : ERROR_READ_FAULT);
    if (out && size) out[0] = 0;
    if (out && size > 1) out[1] = 0;
    return 0;
  }
  SetLastError(a.found ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
  if constexpr (sizeof(C) == 2) {
    return Emit<char16_t>(a.items, a.list, out, size, CutWide);
  } else {
    std::vector<std::string> items;
    for (const auto& s : a.items) items.push_back(plat::reg::Utf16ToAnsi(s));
    return Emit<char>(items, a.list, out, size, CutAnsi);
  }
}

BOOL PutString(const std::optional<std::u16string>& app, const std::optional<std::u16string>& key,
               const std::optional<std::u16string>& value, const std::optional<std::u16string>& file) {
  Target t;
  if (!ResolveFile(Ptr(file), t)) {
    SetLastError(ERROR_INVALID_NAME);
    return FALSE;
  }
  try {
    return WriteProfile(t, Ptr(app), Ptr(key), Ptr(value));
  } catch (const FileUnreadable& e) {
    SetLastError(e.code);
    return FALSE;
  } catch (const std::exception&) {
    SetLastError(ERROR_CANTWRITE);
    return FALSE;
  }
}

}  // namespace

// An ANSI call looks at the machine's files once: its code page and its store share the look.
DWORD GetProfileStringW(LPCWSTR app, LPCWSTR key, LPCWSTR def, LPWSTR out, DWORD size) {
  return GetString(Opt(app), Opt(key), Opt(def), out, size, std::nullopt);
}
DWORD GetProfileStringA(LPCSTR app, LPCSTR key, LPCSTR def, LPSTR out, DWORD size) {
  plat::db::FileCheckScope looks;
  return GetString(Opt(app), Opt(key), Opt(def), out, size, std::nullopt);
}
BOOL WriteProfileStringW(LPCWSTR app, LPCWSTR key, LPCWSTR value) {
  return PutString(Opt(app), Opt(key), Opt(value), std::nullopt);
}
BOOL WriteProfileStringA(LPCSTR app, LPCSTR key, LPCSTR value) {
  plat::db::FileCheckScope looks;
  return PutString(Opt(app), Opt(key), Opt(value), std::nullopt);
}
DWORD GetPrivateProfileStringW(LPCWSTR app, LPCWSTR key, LPCWSTR def, LPWSTR out, DWORD size, LPCWSTR file) {
  return GetString(Opt(app), Opt(key), Opt(def), out, size, Opt(file));
}
DWORD GetPrivateProfileStringA(LPCSTR app, LPCSTR key, LPCSTR def, LPSTR out, DWORD size, LPCSTR file) {
  plat::db::FileCheckScope looks;
  return GetString(Opt(app), Opt(key), Opt(def), out, size, Opt(file));
}
BOOL WritePrivateProfileStringW(LPCWSTR app, LPCWSTR key, LPCWSTR value, LPCWSTR file) {
  return PutString(Opt(app), Opt(key), Opt(value), Opt(file));
}
BOOL WritePrivateProfileStringA(LPCSTR app, LPCSTR key, LPCSTR value, LPCSTR file) {
  plat::db::FileCheckScope looks;
  return PutString(Opt(app), Opt(key), Opt(value), Opt(file));
}
