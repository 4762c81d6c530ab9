// WIN.INI (rows of the machine's database: ini_sections, ini_entries) and private profile files. A private
// profile inside the machine folder is a row of the database holding its INI text (private_profiles, by its
// path below the folder); until its first write the file there, if any, is read. Files elsewhere are INI text
// files written in place.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/machine/journal.h"
#include "platform/machine/machine.h"
#include "platform/machine/store_db.h"
#include "platform/registry/reg_text.h"
#include "platform/registry/registry.h"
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

std::string Folded(std::u16string_view s) { return plat::reg::Utf16To8(plat::reg::FoldName(s)); }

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
    while ((rc = q->Step()) == SQLITE_ROW) p.push_back({plat::reg::Utf8To16(q->Text(0)), {}});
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
    if (p.empty()) p.push_back({plat::reg::Utf8To16(q->Text(0)), {}});
    if (sqlite3_column_type(q->get(), 1) != SQLITE_NULL)
      p.back().entries.push_back({plat::reg::Utf8To16(q->Text(1)), plat::reg::Utf8To16(q->Text(2))});
  }
  Check(rc);
  return p;
}

bool WillWrite(const std::string& relative) { return plat::db::WillWrite(plat::MachinePath(relative)); }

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
    add->Bind(1, plat::reg::Utf16To8(app)).Bind(2, Folded(app));
    Check(add->Step());
    section = sqlite3_last_insert_rowid(c.handle());
  }
  // An entry set again keeps the first spelling of its key.
  Query set(c,
            "INSERT INTO ini_entries(section, key, folded, value) VALUES(?, ?, ?, ?) "
            "ON CONFLICT(section, folded) DO UPDATE SET value = excluded.value");
  if (!set.ok()) throw StoreFailure{};
  set->Bind(1, section).Bind(2, plat::reg::Utf16To8(*key)).Bind(3, Folded(*key)).Bind(4, plat::reg::Utf16To8(*value));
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

// The bytes of an open profile file; closes it.
void ReadOpenFile(int fd, const std::string& file, std::string& bytes) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    RefuseFile(file, "not a regular file");
  }
  bytes.clear();
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int e = errno;
      ::close(fd);
      RefuseFile(file, std::strerror(e));
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<size_t>(n));
  }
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
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(u'\n', start);
    if (end == std::u16string::npos) end = text.size();
    std::u16string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == u'\r') line.pop_back();
    t.lines.push_back(std::move(line));
    start = end + 1;
  }
  return t;
}

std::string EncodeIni(const IniText& t) {
  std::u16string text;
  for (const auto& l : t.lines) {
    text += l;
    text += u"\r\n";
  }
  switch (t.enc) {
    case Encoding::Utf16: {
      std::string out = "\xFF\xFE";
      for (char16_t c : text) {
        out.push_back(static_cast<char>(c & 0xFF));
        out.push_back(static_cast<char>(c >> 8));
      }
      return out;
    }
    case Encoding::Utf8:
      return "\xEF\xBB\xBF" + plat::reg::Utf16To8(text);
    case Encoding::Ansi:
      break;
  }
  return plat::reg::Utf16ToAnsi(text);
}

// Section header name, if the line is one.
std::optional<std::u16string> HeaderOf(const std::u16string& line) {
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

Profile ParseIni(const IniText& t) {
  Profile p;
  Section* cur = nullptr;
  for (const auto& line : t.lines) {
    if (auto h = HeaderOf(line)) {
      cur = nullptr;
      for (auto& s : p)
        if (NamesEqual(s.name, *h)) cur = &s;
      if (!cur) {
        p.push_back({*h, {}});
        cur = &p.back();
      }
    } else if (cur) {
      if (auto e = EntryOf(line)) {
        if (!FindEntry(*cur, e->key)) cur->entries.push_back({e->key, Unquote(e->value)});
      }
    }
  }
  return p;
}

// Edits the lines: key null deletes the section, value null deletes the key. False when nothing changes.
bool EditIni(IniText& t, const std::u16string& app, const std::u16string* key, const std::u16string* value) {
  auto& lines = t.lines;
  size_t header = lines.size();
  for (size_t i = 0; i < lines.size(); ++i) {
    auto h = HeaderOf(lines[i]);
    if (h && NamesEqual(*h, app)) {
      header = i;
      break;
    }
  }
  size_t end = lines.size();  // one past the section's last line
  if (header < lines.size()) {
    for (size_t i = header + 1; i < lines.size(); ++i) {
      if (HeaderOf(lines[i])) {
        end = i;
        break;
      }
    }
  }
  if (!key) {
    if (header == lines.size()) return false;
    lines.erase(lines.begin() + static_cast<ptrdiff_t>(header), lines.begin() + static_cast<ptrdiff_t>(end));
    return true;
  }
  if (header < lines.size()) {
    for (size_t i = header + 1; i < end; ++i) {
      auto e = EntryOf(lines[i]);
      if (!e || !NamesEqual(e->key, *key)) continue;
      if (!value)
        lines.erase(lines.begin() + static_cast<ptrdiff_t>(i));
      else
        lines[i] = e->key + u"=" + *value;
      return true;
    }
  }
  if (!value) return false;
  if (header == lines.size()) {
    if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back(u"");
    lines.push_back(u"[" + app + u"]");
    lines.push_back(*key + u"=" + *value);
    return true;
  }
  size_t at = end;
  while (at > header + 1 && Trim(lines[at - 1]).empty()) --at;
  lines.insert(lines.begin() + static_cast<ptrdiff_t>(at), *key + u"=" + *value);
  return true;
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

// A private profile's text: its row, else the file (missing: empty). False when the store cannot be read.
bool ReadPrivateText(Connection& c, const plat::fs::path& file, const std::string& stored, std::string& bytes,
                     bool& present) {
  Query q(c, "SELECT bytes FROM private_profiles WHERE folded = ?");
  if (!q.ok()) throw StoreFailure{};
  q->Bind(1, FoldedPath(stored));
  int rc = q->Step();
  Check(rc);
  if (rc == SQLITE_ROW) {
    auto b = q->Blob(0);
    bytes.assign(b.begin(), b.end());
    present = true;
    return true;
  }
  // The file below the machine folder, reached without following a link out of it.
  int fd = plat::OpenBelow(plat::MachinePath(""), stored, O_RDONLY | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) {
      present = false;
      bytes.clear();
      return true;
    }
    RefuseFile(file.string(), errno == ELOOP ? "a link, not a file of the machine folder" : std::strerror(errno));
  }
  ReadOpenFile(fd, file.string(), bytes);
  present = true;
  return true;
}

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
        std::string bytes;
        bool present = false;
        ReadPrivateText(*op.db(), t.file, StoredName(t.file), bytes, present);
        if (present) p = ParseIni(DecodeIni(bytes));
      }
    } catch (const StoreFailure&) {
      throw Unreadable{};
    }
    op.Done(true);
    return p;
  }
  std::error_code ec;
  if (!plat::fs::exists(t.file, ec) && !plat::fs::is_symlink(t.file, ec)) return {};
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
    plat::db::Op op(true);
    if (!op.db()) {
      SetLastError(op.error());
      return FALSE;
    }
    bool ok = false;
    try {
      if (t.winIni) {
        ok = WriteWinIni(*op.db(), *app, key, value);
      } else {
        std::string bytes;
        bool present = false;
        ReadPrivateText(*op.db(), t.file, stored, bytes, present);
        IniText text;
        if (present) text = DecodeIni(bytes);
        ok = true;
        if (EditIni(text, *app, key, value)) {
          ok = WillWrite(stored);
          if (ok) {
            const std::string out = EncodeIni(text);
            Query q(*op.db(),
                    "INSERT INTO private_profiles(folded, path, bytes) VALUES(?, ?, ?) "
                    "ON CONFLICT(folded) DO UPDATE SET bytes = excluded.bytes");
            if (!q.ok()) throw StoreFailure{};
            q->Bind(1, FoldedPath(stored)).Bind(2, stored).BindBlob(3, out.data(), out.size());
            Check(q->Step());
          }
        }
      }
    } catch (const StoreFailure&) {
      ok = false;
    }
    if (!op.Done(ok)) {
      SetLastError(plat::db::WriteFailure(ERROR_CANTWRITE));
      return FALSE;
    }
    return TRUE;
  }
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
  } catch (const std::exception&) {
    a = Lookup({}, Ptr(app), Ptr(key), Ptr(def));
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

DWORD GetProfileStringW(LPCWSTR app, LPCWSTR key, LPCWSTR def, LPWSTR out, DWORD size) {
  return GetString(Opt(app), Opt(key), Opt(def), out, size, std::nullopt);
}
DWORD GetProfileStringA(LPCSTR app, LPCSTR key, LPCSTR def, LPSTR out, DWORD size) {
  return GetString(Opt(app), Opt(key), Opt(def), out, size, std::nullopt);
}
BOOL WriteProfileStringW(LPCWSTR app, LPCWSTR key, LPCWSTR value) {
  return PutString(Opt(app), Opt(key), Opt(value), std::nullopt);
}
BOOL WriteProfileStringA(LPCSTR app, LPCSTR key, LPCSTR value) {
  return PutString(Opt(app), Opt(key), Opt(value), std::nullopt);
}
DWORD GetPrivateProfileStringW(LPCWSTR app, LPCWSTR key, LPCWSTR def, LPWSTR out, DWORD size, LPCWSTR file) {
  return GetString(Opt(app), Opt(key), Opt(def), out, size, Opt(file));
}
DWORD GetPrivateProfileStringA(LPCSTR app, LPCSTR key, LPCSTR def, LPSTR out, DWORD size, LPCSTR file) {
  return GetString(Opt(app), Opt(key), Opt(def), out, size, Opt(file));
}
BOOL WritePrivateProfileStringW(LPCWSTR app, LPCWSTR key, LPCWSTR value, LPCWSTR file) {
  return PutString(Opt(app), Opt(key), Opt(value), Opt(file));
}
BOOL WritePrivateProfileStringA(LPCSTR app, LPCSTR key, LPCSTR value, LPCSTR file) {
  return PutString(Opt(app), Opt(key), Opt(value), Opt(file));
}
