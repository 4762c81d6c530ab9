/*
 * Answers the registry calls from two tables of the machine's database, one of keys and one of
 * values. An open handle stands for a hive, a path and rights, not for a row, so each call on the
 * store resolves the handle and then finds the key's row anew inside its own transaction, run by
 * OnStore. Inside it a failed statement is thrown as StoreFailure and comes out as the call's
 * error code. The wide and ANSI entry points share their code through the Wide and Ansi forms, and
 * the helpers in `plat` are built on the public calls. RefoldRegistryNames and KeepValuesApart
 * instead rework the tables directly, in their caller's transaction.
 */
#include "platform/registry/registry.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/machine/journal.h"
#include "platform/machine/store_db.h"
#include "platform/registry/reg_text.h"
#include "platform/registry/registry_calls.h"
#include "platform/registry/refold.h"
#include "platform/registry/store.h"
#include "platform/text/codepage.h"
#include "platform/text/text.h"

using plat::db::Connection;
using plat::db::Query;
using plat::reg::Hive;
using plat::reg::Value;

namespace {

// What a handle stands for. It holds the path and not the row's id, so a key deleted through
// another handle is noticed at the next call, and one made again under the same path is found
// again.
struct OpenKey {
  Hive hive = Hive::LocalMachine;
  std::vector<std::u16string> path;
  REGSAM access = 0;
  bool root = false;  // a predefined key: never deleted, created on first write
};

// Open keys are shared, never changed: a call takes its key without copying its path.
using KeyRef = std::shared_ptr<const OpenKey>;

// Guards `gHandles` and `gNextHandle`. It is held for the map lookup or change alone, not while
// the store is used.
std::mutex gHandleMutex;
std::unordered_map<uintptr_t, KeyRef> gHandles;
// The last number given out; AddHandle adds 4 before using it, so the first handle is 0x1004.
uintptr_t gNextHandle = 0x1000;

// The predefined keys' handle values. They are not entries of `gHandles`, and AddHandle stays
// below 0x7FFFFFF0, so no opened key can get one of them.
constexpr uintptr_t kRootCR = 0x80000000u, kRootCU = 0x80000001u, kRootLM = 0x80000002u;

// Turns generic rights into the registry's own. The later checks test for specific bits such as
// KEY_QUERY_VALUE, which a bare GENERIC_READ would not contain.
REGSAM Normalize(REGSAM sam) {
  if (sam & (MAXIMUM_ALLOWED | GENERIC_ALL)) sam |= KEY_ALL_ACCESS;
  if (sam & (GENERIC_READ | GENERIC_EXECUTE)) sam |= KEY_READ;
  if (sam & GENERIC_WRITE) sam |= KEY_WRITE;
  return sam;
}

KeyRef RootKey(Hive hive, std::vector<std::u16string> path) {
  auto k = std::make_shared<OpenKey>();
  k->hive = hive;
  k->path = std::move(path);
  k->access = KEY_ALL_ACCESS;
  k->root = true;
  return k;
}

// Finds the open key behind a handle. The caller gets a shared reference, so a RegCloseKey on
// another thread in the middle of a call does not take the key away from under it.
LONG Resolve(HKEY key, KeyRef& out) {
  auto v = reinterpret_cast<uintptr_t>(key);
  if (v == kRootCU || v == kRootLM || v == kRootCR) {
    // Built once and then shared, so predefined keys need neither the map nor its lock. The
    // classes root is just the path Software\Classes in the machine hive: both ways in reach the
    // same rows.
    static const KeyRef cu = RootKey(Hive::CurrentUser, {});
    static const KeyRef lm = RootKey(Hive::LocalMachine, {});
    static const KeyRef cr = RootKey(Hive::LocalMachine, {u"Software", u"Classes"});
    out = v == kRootCU ? cu : v == kRootLM ? lm : cr;
    return ERROR_SUCCESS;
  }
  std::lock_guard<std::mutex> lock(gHandleMutex);
  auto it = gHandles.find(v);
  if (it == gHandles.end()) return ERROR_INVALID_HANDLE;
  out = it->second;
  return ERROR_SUCCESS;
}

HKEY AddHandle(OpenKey key) {
  std::lock_guard<std::mutex> lock(gHandleMutex);
  // Steps by 4, starts again near the bottom before reaching the predefined values, and passes
  // over numbers still open. After a wrap an old handle may well still be in use, and handing it
  // out twice would mix up two keys.
  do {
    gNextHandle += 4;
    if (gNextHandle >= 0x7FFFFFF0u) gNextHandle = 0x1004;
  } while (gHandles.count(gNextHandle));
  gHandles.emplace(gNextHandle, std::make_shared<const OpenKey>(std::move(key)));
  return reinterpret_cast<HKEY>(gNextHandle);
}

// Splits a key path at "\"; empty elements (a doubled or leading separator) are skipped.
std::vector<std::u16string> SplitPath(std::u16string_view sub) {
  std::vector<std::u16string> out;
  size_t start = 0;
  // The bound is `<=` because `start` ends one past the separator or the end. An empty text gives
  // an empty list, which the callers take as the key itself.
  while (start <= sub.size()) {
    size_t end = sub.find(u'\\', start);
    if (end == std::u16string_view::npos) end = sub.size();
    if (end > start) out.emplace_back(sub.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// A null name reads as an empty one: for a subkey that means the key itself, for a value the
// unnamed value. RegDeleteKey refuses null before it gets here.
std::u16string Str(LPCWSTR s) { return s ? std::u16string(s) : std::u16string(); }
std::u16string Str(LPCSTR s) { return s ? plat::reg::AnsiTo16(s) : std::u16string(); }

// ---- the hives' rows: reg_keys (id, hive, parent, name, folded) and reg_values (key, seq, name, folded, type,
// data); names are found by their folded form, so they compare as the registry compares them.

// A statement of the store failed: the call answers `code`.
struct StoreFailure {
  LONG code;
};

constexpr int64_t kNoKey = -1;  // a predefined key not stored yet: reads as empty

// The registry's limits: a key name's characters, a value name's (reg_text.h), the levels below a hive, the
// levels one call makes. Past them a call that would make the name or the key is refused with
// ERROR_INVALID_PARAMETER.
using plat::reg::kKeyNameMax;
using plat::reg::kValueNameMax;
constexpr size_t kDepthMax = 512;
constexpr size_t kLevelsMadeMax = 32;

// The id that the hive's first-level keys have as their parent; FindKey and CreateKeys start their
// walk from it.
int64_t HiveRoot(Hive h) { return h == Hive::CurrentUser ? 1 : 2; }
int HiveNumber(Hive h) { return h == Hive::CurrentUser ? 0 : 1; }
// The form that the `folded` columns hold and that lookups bind. Writes and lookups must both go
// through it, or a stored name would not be found again.
std::string Folded(std::u16string_view name) { return plat::reg::NameTo8(plat::reg::FoldName(name)); }

void Check(int rc, LONG code = ERROR_CANTWRITE) {
  // The low byte is compared because SQLite's extended codes keep the primary code there:
  // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xFF is 5, SQLITE_BUSY.
  if ((rc & 0xFF) == SQLITE_BUSY) throw StoreFailure{ERROR_BUSY};  // a lock not given in time
  // A row and a finished statement both count as success; anything else ends the call with `code`,
  // so the code after a Check can rely on the step.
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw StoreFailure{code};
}

// The ids of keys found, by their start and folded path, kept per connection until a key is made or deleted.
struct KeyIds {
  mutable std::unordered_map<std::u16string, int64_t> ids;  // by the path as asked for, each spelling apart
};

// The key below `from` along `path`; 0 when one is missing.
int64_t FindKey(Connection& c, int64_t from, const std::vector<std::u16string>& path, size_t count = SIZE_MAX) {
  const size_t n = std::min(count, path.size());
  thread_local std::u16string tWhole;  // its room kept from call to call
  std::u16string& whole = tWhole;
  // The cache key is the start followed by the path's elements. The start fits in one unit because
  // the callers pass only a hive's root id. Elements hold no separator, since SplitPath cut them
  // there, so two different paths cannot give the same text.
  whole.assign(1, static_cast<char16_t>(from));
  for (size_t i = 0; i < n; ++i) {
    whole += u'\\';
    whole += path[i];
  }
  Connection::Cached& cached = c.Cache(Connection::kRegistryKeys);
  const uint64_t version = c.Version(Connection::kRegistryKeys);
  // CreateKeys, DeleteKey and RefoldRegistryNames call Changed after altering keys. A stamp that
  // no longer matches the version throws away all remembered ids, so a deleted key's id is not
  // returned from here.
  if (!cached.value || cached.stamp != version) {
    cached.value = std::make_shared<const KeyIds>();
    cached.stamp = version;
  }
  auto& ids = static_cast<const KeyIds*>(cached.value.get())->ids;
  if (auto it = ids.find(whole); it != ids.end()) return it->second;
  Query q(c, "SELECT id FROM reg_keys WHERE parent = ? AND folded = ?");
  if (!q.ok()) throw StoreFailure{ERROR_BADDB};
  // With an empty path the loop does not run and the start itself is the answer, so a hive's root
  // is found without a lookup.
  int64_t id = from;
  for (size_t i = 0; i < n; ++i) {
    q->Reset().Bind(1, id).Bind(2, Folded(path[i]));
    int rc = q->Step();
    if (rc != SQLITE_ROW) {
      Check(rc, ERROR_BADDB);
      // A missing key is not remembered; the next call for it asks the table again.
      return 0;
    }
    id = q->Int(0);
  }
  // Keeps the cache bounded: different spellings of one path take an entry each, so the number of
  // keys alone would not limit it.
  if (ids.size() >= 4096) ids.clear();
  ids.emplace(whole, id);
  return id;
}

// Creates the missing keys along `path`; `created` tells whether the last one was new.
int64_t CreateKeys(Connection& c, Hive hive, const std::vector<std::u16string>& path, bool& created) {
  Query find(c, "SELECT id FROM reg_keys WHERE parent = ? AND folded = ?");
  Query add(c, "INSERT INTO reg_keys(hive, parent, name, folded) VALUES(?, ?, ?, ?)");
  if (!find.ok() || !add.ok()) throw StoreFailure{ERROR_BADDB};
  int64_t id = HiveRoot(hive);
  created = false;
  for (size_t i = 0; i < path.size(); ++i) {
    const std::u16string& name = path[i];
    const std::string folded = Folded(name);
    find->Reset().Bind(1, id).Bind(2, folded);
    int rc = find->Step();
    if (rc == SQLITE_ROW) {
      id = find->Int(0);
      created = false;
      continue;
    }
    Check(rc, ERROR_BADDB);
    // Checked at the first missing level, where everything from there down has to be made, so the
    // limit refuses the call before any row is added. With 40 levels of which 8 exist, 32 are to
    // be made and that passes; with 7 existing, 33 are refused.
    if (!created && path.size() - i > kLevelsMadeMax) throw StoreFailure{ERROR_INVALID_PARAMETER};
    add->Reset().Bind(1, HiveNumber(hive)).Bind(2, id).Bind(3, plat::reg::NameTo8(name)).Bind(4, folded);
    Check(add->Step());
    // The cached ids must go before the next FindKey on this connection, which may come within the
    // same transaction.
    c.Changed(Connection::kRegistryKeys);
    id = sqlite3_last_insert_rowid(c.handle());
    created = true;
  }
  return id;
}

// Lists the names of a key's subkeys in order of their fold, which gives an enumeration index a
// fixed meaning as long as the keys stay the same.
std::vector<std::u16string> SubkeyNames(Connection& c, int64_t id) {
  std::vector<std::pair<std::u16string, std::u16string>> names;
  Query q(c, "SELECT name FROM reg_keys WHERE parent = ?");
  if (!q.ok()) throw StoreFailure{ERROR_BADDB};
  q->Bind(1, id);
  int rc;
  while ((rc = q->Step()) == SQLITE_ROW) {
    std::u16string n = plat::reg::NameFrom8(q->Text(0));
    names.emplace_back(plat::reg::FoldName(n), n);
  }
  Check(rc, ERROR_BADDB);
  // Sorted here by UTF-16 units and not by the statement, since the bytes of UTF-8 order
  // differently: a surrogate pair comes before U+FF21 in UTF-16 and after it in UTF-8.
  std::sort(names.begin(), names.end());
  std::vector<std::u16string> out;
  out.reserve(names.size());
  for (auto& p : names) out.push_back(std::move(p.second));
  return out;
}

// Finds the value by its fold but returns the name as stored, so asking for "PATH" may give
// "Path". False means that there is no such value; a failing statement throws.
bool ReadValue(Connection& c, int64_t key, std::u16string_view name, Value& v) {
  Query q(c, "SELECT name, type, data FROM reg_values WHERE key = ? AND folded = ?");
  if (!q.ok()) throw StoreFailure{ERROR_BADDB};
  q->Bind(1, key).Bind(2, Folded(name));
  int rc = q->Step();
  if (rc != SQLITE_ROW) {
    Check(rc, ERROR_BADDB);
    return false;
  }
  v.name = plat::reg::NameFrom8(q->Text(0));
  v.type = static_cast<DWORD>(q->Int(1));
  v.data = q->Blob(2);
  return true;
}

// All values of a key with their data, in the order they were first set, which is the order
// EnumValue counts in.
std::vector<Value> Values(Connection& c, int64_t key) {
  std::vector<Value> out;
  Query q(c, "SELECT name, type, data FROM reg_values WHERE key = ? ORDER BY seq");
  if (!q.ok()) throw StoreFailure{ERROR_BADDB};
  q->Bind(1, key);
  int rc;
  while ((rc = q->Step()) == SQLITE_ROW)
    out.push_back(Value{plat::reg::NameFrom8(q->Text(0)), static_cast<DWORD>(q->Int(1)), q->Blob(2)});
  Check(rc, ERROR_BADDB);
  return out;
}

// Whether the write may be made (plat::testing::FailStoreWrite).
void WillWrite(Hive hive) {
  if (!plat::db::WillWriteMachineFile(plat::reg::HiveName(hive))) throw StoreFailure{ERROR_CANTWRITE};
}

// Turns exceptions into error codes, so that those raised by a call's work on the store do not
// leave through the registry API. The bad_alloc handler has to come before the one for
// std::exception, its base, or running out of memory would be reported as ERROR_CANTREAD.
template <typename F>
LONG Guard(F&& f) {
  try {
    return f();
  } catch (const StoreFailure& e) {
    return e.code;
  } catch (const std::bad_alloc&) {
    return ERROR_OUTOFMEMORY;
  } catch (const std::exception&) {
    return ERROR_CANTREAD;
  }
}

// One registry call on the store: its own transaction, or a part of the thread's call.
template <typename F>
LONG OnStore(bool writes, F&& f) {
  plat::db::Op op(writes);
  if (!op.db()) return static_cast<LONG>(op.error());
  LONG rc = Guard([&]() -> LONG { return f(*op.db()); });
  // Another program's lock met inside the transaction (a write after a reading start) is the lock wait's failure.
  if (rc == ERROR_BUSY) op.db()->LockConflict();
  // Finishing the transaction can itself fail. A call that had succeeded so far then reports a
  // write failure; one that had already failed keeps its own, more telling code.
  if (!op.Done(rc == ERROR_SUCCESS) && rc == ERROR_SUCCESS) rc = static_cast<LONG>(plat::db::WriteFailure(ERROR_CANTWRITE));
  return rc;
}

// The stored key of an open key; kNoKey for a predefined key not stored yet, 0 (with `rc`) when it is gone.
int64_t KeyOf(Connection& c, const OpenKey& key, LONG& rc) {
  int64_t id = FindKey(c, HiveRoot(key.hive), key.path);
  rc = ERROR_SUCCESS;
  // A predefined key may have no row, as Software\Classes on a new store. That is no error: reads
  // go on, and a write makes it through MakeKey.
  if (!id && key.root) return kNoKey;
  if (!id) rc = ERROR_KEY_DELETED;
  return id;
}

// Reads an open key: checks rights and finds the key.
template <typename F>
LONG WithKey(HKEY key, REGSAM need, F&& f) {
  KeyRef ref;
  LONG rc = Resolve(key, ref);
  if (rc != ERROR_SUCCESS) return rc;
  const OpenKey& k = *ref;
  // Every needed right must have been granted when the key was opened. The test comes before the
  // store is touched, so a refused call starts no transaction.
  if ((k.access & need) != need) return ERROR_ACCESS_DENIED;
  return OnStore(false, [&](Connection& c) -> LONG {
    LONG rc2;
    int64_t id = KeyOf(c, k, rc2);
    if (!id) return rc2;
    return f(c, id);
  });
}

// Changes an open key in one transaction: `f` gets the key's id, kNoKey for a predefined key not stored yet
// (made by MakeKey on its first write).
template <typename F>
LONG ChangeKey(HKEY key, REGSAM need, F&& f) {
  KeyRef ref;
  LONG rc = Resolve(key, ref);
  if (rc != ERROR_SUCCESS) return rc;
  const OpenKey& k = *ref;
  if ((k.access & need) != need) return ERROR_ACCESS_DENIED;
  return OnStore(true, [&](Connection& c) -> LONG {
    LONG rc2;
    int64_t id = KeyOf(c, k, rc2);
    if (!id) return rc2;
    return f(c, k, id);
  });
}

// Gives the row a write needs. It runs inside ChangeKey's transaction, so a predefined key made
// for a write that then fails belongs to the same undone work.
int64_t MakeKey(Connection& c, const OpenKey& k, int64_t id) {
  if (id != kNoKey) return id;
  bool created = false;
  return CreateKeys(c, k.hive, k.path, created);
}

// Text in the caller's form: UTF-16 units or ANSI bytes, with the sizes counted in those units.
struct Wide {
  using Char = WCHAR;
  // The two forms differ only in Char, Out and Data; the templates below apply them before sizes
  // are measured, so limits and lengths are counted in what the caller receives.
  static std::u16string Out(std::u16string_view s) { return std::u16string(s); }
  static std::vector<BYTE> Data(const Value& v) { return v.data; }
};
struct Ansi {
  using Char = CHAR;
  static std::string Out(std::u16string_view s) { return plat::reg::Utf16ToAnsi(s); }
  static std::vector<BYTE> Data(const Value& v) {
    // Only string types are converted; others come back byte for byte, even if they happen to
    // contain text.
    if (!plat::reg::IsStringType(v.type)) return v.data;
    std::u16string u(v.data.size() / 2, u'\0');
    // Joins the stored low and high bytes into units. The data "AB" with its terminator is 6 bytes
    // in the store and 3 in the ANSI form on a single-byte code page; an odd last byte is left
    // out.
    for (size_t i = 0; i < u.size(); ++i) u[i] = static_cast<char16_t>(v.data[2 * i] | (v.data[2 * i + 1] << 8));
    std::string a = plat::reg::Utf16ToAnsi(u);
    return std::vector<BYTE>(a.begin(), a.end());
  }
};

// A name into a buffer of *cch characters; *cch becomes the length without the terminator.
template <typename C>
LONG PutName(const std::basic_string<C>& name, C* out, LPDWORD cch) {
  if (!out || !cch) return ERROR_INVALID_PARAMETER;
  // Room for the terminator is required although the length given back leaves it out: "Run" needs
  // *cch of 4 and comes back as 3. When the buffer is too small *cch is not changed, so a caller
  // has to choose a larger size itself, as DeleteTree does.
  if (*cch < name.size() + 1) return ERROR_MORE_DATA;
  std::memcpy(out, name.data(), name.size() * sizeof(C));
  out[name.size()] = 0;
  *cch = static_cast<DWORD>(name.size());
  return ERROR_SUCCESS;
}

// Value data into a buffer of *cb bytes; a size query when `out` is null.
LONG PutData(const std::vector<BYTE>& bytes, LPBYTE out, LPDWORD cb) {
  // Without a size pointer only a call that wants no data can be answered, such as one asking for
  // the type alone.
  if (!cb) return out ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
  DWORD need = static_cast<DWORD>(bytes.size());
  // A buffer too small gets no bytes at all, only the size needed. ReadRaw depends on that size
  // for its next try.
  if (out && *cb < need) {
    *cb = need;
    return ERROR_MORE_DATA;
  }
  // Empty data skips the copy, as the vector's pointer may then be null.
  if (out && need) std::memcpy(out, bytes.data(), need);
  *cb = need;
  return ERROR_SUCCESS;
}

// Common path of opening and creating. `*result` is cleared first and set only after the
// transaction has ended well, so a failed call leaves no handle behind.
LONG OpenOrCreate(HKEY key, const std::u16string& sub, REGSAM sam, bool create, PHKEY result, LPDWORD disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  KeyRef parentRef;
  LONG rc = Resolve(key, parentRef);
  if (rc != ERROR_SUCCESS) return rc;
  const OpenKey& parent = *parentRef;
  OpenKey k = parent;
  k.root = false;
  k.access = Normalize(sam);
  std::vector<std::u16string> rel = SplitPath(sub);
  // Opening a predefined key with an empty path gives another handle to it, which must stay a
  // root: otherwise it could be deleted, and an unstored one would count as gone.
  if (rel.empty() && parent.root) k.root = true;
  std::vector<std::u16string> path = parent.path;
  path.insert(path.end(), rel.begin(), rel.end());
  // The limits matter only for keys that may be made. An open with an overlong name goes on and
  // simply finds nothing.
  if (create) {
    // Counted from the hive, not from the handle, so a deep key cannot be reached in several
    // shorter steps.
    if (path.size() > kDepthMax) return ERROR_INVALID_PARAMETER;
    for (const std::u16string& name : rel)
      if (name.size() > kKeyNameMax) return ERROR_INVALID_PARAMETER;
  }
  bool created = false;
  rc = OnStore(create, [&](Connection& c) -> LONG {
    const int64_t root = HiveRoot(k.hive);
    int64_t found = FindKey(c, root, path);
    // Tells a parent that was deleted from a subkey that is missing. It also stops a create from
    // bringing the deleted parent back as one of the missing levels.
    if (!found && !parent.root && !FindKey(c, root, parent.path)) return ERROR_KEY_DELETED;
    if (!found && create) {
      // The right is asked for only when something has to be made: RegCreateKeyEx on an existing
      // key works through a handle that may only read.
      if (!(parent.access & KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
      WillWrite(k.hive);
      CreateKeys(c, k.hive, path, created);
    } else if (!found && !k.root) {
      return ERROR_FILE_NOT_FOUND;
    }
    return ERROR_SUCCESS;
  });
  if (rc != ERROR_SUCCESS) return rc;
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  k.path = std::move(path);
  *result = AddHandle(std::move(k));
  return ERROR_SUCCESS;
}

// The read watch of the tests: off unless a watch lives.
std::atomic<bool> gWatching{false};
// Guards the watched name and the sizes; the flag is also read without it.
std::mutex gWatchMutex;
std::u16string gWatchName;
std::vector<DWORD> gWatchSizes;

// Records how much room a read of the watched value offered, 0 for a size query. The flag is
// tested first without the lock, so ordinary reads cost no locking, and again under it, because
// the watch may have ended in between. The name must match exactly here, without folding.
void NoteRead(const std::u16string& name, LPBYTE data, LPDWORD cb) {
  if (!gWatching.load(std::memory_order_relaxed)) return;
  std::lock_guard<std::mutex> lock(gWatchMutex);
  if (gWatching.load(std::memory_order_relaxed) && name == gWatchName) gWatchSizes.push_back(data && cb ? *cb : 0);
}

template <typename T>
LONG QueryValue(HKEY key, const std::u16string& name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD cb) {
  NoteRead(name, data, cb);
  if (reserved) return ERROR_INVALID_PARAMETER;
  return WithKey(key, KEY_QUERY_VALUE, [&](Connection& c, int64_t id) -> LONG {
    Value v;
    if (!ReadValue(c, id, name, v)) return ERROR_FILE_NOT_FOUND;
    LONG rc = PutData(T::Data(v), data, cb);
    // The type is also given when the buffer was too small, so a caller can learn type and size
    // from one call.
    if (type && (rc == ERROR_SUCCESS || rc == ERROR_MORE_DATA)) *type = v.type;
    return rc;
  });
}

std::mutex gFailMutex;
std::u16string gFailName;  // empty: no write fails
std::atomic<bool> gFailArmed{false};  // gFailName is not empty

// Folds the name as a lookup does, so any spelling of the chosen value fails. The test under the
// lock is repeated because the name may have been cleared since the flag was read.
bool WriteFails(const std::u16string& name) {
  if (!gFailArmed.load(std::memory_order_acquire)) return false;
  std::lock_guard<std::mutex> lock(gFailMutex);
  return !gFailName.empty() && plat::reg::NamesEqual(gFailName, name);
}

// `owned`, when given, holds the data (`data`, `cb`) and may be taken.
LONG SetValue(HKEY key, const std::u16string& name, DWORD type, const BYTE* data, DWORD cb,
              std::vector<BYTE>* owned = nullptr) {
  // A null pointer with a size of 0 is allowed and stores an empty value, subject to its type's
  // stored form.
  if (!data && cb) return ERROR_INVALID_PARAMETER;
  if (name.size() > kValueNameMax) return ERROR_INVALID_PARAMETER;
  if (WriteFails(name)) return ERROR_ACCESS_DENIED;
  // The bytes as the store keeps them: text types in their stored form (a string gets its terminator); the
  // other types byte for byte, as their stored form gives them back.
  std::vector<BYTE> stored;
  // The stored form is made before the transaction starts, so the store is not held during the
  // conversion. Guard covers only the work inside OnStore, so running out of memory is caught here
  // separately.
  try {
    if (owned) {
      plat::reg::KeepStoredForm(type, *owned);
      stored = std::move(*owned);
    } else {
      stored = plat::reg::StoredData(type, data, cb);
    }
  } catch (const std::bad_alloc&) {
    return ERROR_OUTOFMEMORY;
  }
  return ChangeKey(key, KEY_SET_VALUE, [&](Connection& c, const OpenKey& k, int64_t id) -> LONG {
    WillWrite(k.hive);
    id = MakeKey(c, k, id);
    const std::string folded = Folded(name);
    // A value set again keeps its place and the first spelling of its name; a new value goes last.
    Query set(c, "UPDATE reg_values SET type = ?3, data = ?4 WHERE key = ?1 AND folded = ?2");
    if (!set.ok()) throw StoreFailure{ERROR_BADDB};
    set->Bind(1, id).BindKept(2, folded).Bind(3, static_cast<int64_t>(type));
    set->BindBlobKept(4, stored.data(), stored.size());
    // The update is tried first and its row count tells whether the value existed, which saves a
    // lookup of its own.
    Check(set->Step());
    if (sqlite3_changes(c.handle()) > 0) return ERROR_SUCCESS;
    // A new value gets one more than the key's highest `seq`, and IFNULL gives the first one 1.
    // With 1, 2 and 3 stored and 2 deleted, the next gets 4: gaps are not filled, so it still
    // comes last.
    Query q(c,
            "INSERT INTO reg_values(key, seq, name, folded, type, data) "
            "VALUES(?1, (SELECT IFNULL(MAX(seq), 0) + 1 FROM reg_values WHERE key = ?1), ?2, ?3, ?4, ?5)");
    if (!q.ok()) throw StoreFailure{ERROR_BADDB};
    q->Bind(1, id).Bind(2, plat::reg::NameTo8(name)).Bind(3, folded).Bind(4, static_cast<int64_t>(type));
    q->BindBlob(5, stored.data(), stored.size());
    Check(q->Step());
    return ERROR_SUCCESS;
  });
}

LONG DeleteValue(HKEY key, const std::u16string& name) {
  return ChangeKey(key, KEY_SET_VALUE, [&](Connection& c, const OpenKey& k, int64_t id) -> LONG {
    Value v;
    // The value is looked up first, so a missing one answers ERROR_FILE_NOT_FOUND before the write
    // check. A predefined key without a row has no values, and is not made just to delete from it.
    if (id == kNoKey || !ReadValue(c, id, name, v)) return ERROR_FILE_NOT_FOUND;
    WillWrite(k.hive);
    Query q(c, "DELETE FROM reg_values WHERE key = ? AND folded = ?");
    if (!q.ok()) throw StoreFailure{ERROR_BADDB};
    q->Bind(1, id).Bind(2, Folded(name));
    Check(q->Step());
    return ERROR_SUCCESS;
  });
}

// Deletes one key with its values, provided it has no subkeys. An empty `sub` means the handle's
// own key, which is refused for a predefined one.
LONG DeleteKey(HKEY key, const std::u16string& sub) {
  KeyRef ref;
  LONG rc = Resolve(key, ref);
  if (rc != ERROR_SUCCESS) return rc;
  const OpenKey& k = *ref;
  std::vector<std::u16string> path = k.path;
  std::vector<std::u16string> rel = SplitPath(sub);
  if (rel.empty() && k.root) return ERROR_ACCESS_DENIED;
  path.insert(path.end(), rel.begin(), rel.end());
  if (path.empty()) return ERROR_ACCESS_DENIED;
  return OnStore(true, [&](Connection& c) -> LONG {
    const int64_t root = HiveRoot(k.hive);
    int64_t target = FindKey(c, root, path);
    // The answer depends on why the target is missing: the open key itself was deleted, or it is
    // there and has no such subkey.
    if (!target)
      return !k.root && !FindKey(c, root, k.path) ? ERROR_KEY_DELETED : ERROR_FILE_NOT_FOUND;
    {
      Query q(c, "SELECT 1 FROM reg_keys WHERE parent = ? LIMIT 1");
      if (!q.ok()) throw StoreFailure{ERROR_BADDB};
      q->Bind(1, target);
      int step = q->Step();
      Check(step, ERROR_BADDB);
      // A key with subkeys is refused, as their rows would be left with a parent that no longer
      // exists. DeleteTree therefore works from the bottom up.
      if (step == SQLITE_ROW) return ERROR_ACCESS_DENIED;
    }
    WillWrite(k.hive);
    // The values go along in the same transaction, so none is left pointing at a key that is gone.
    Query values(c, "DELETE FROM reg_values WHERE key = ?");
    Query keys(c, "DELETE FROM reg_keys WHERE id = ?");
    if (!values.ok() || !keys.ok()) throw StoreFailure{ERROR_BADDB};
    values->Bind(1, target);
    Check(values->Step());
    keys->Bind(1, target);
    Check(keys->Step());
    // Without this FindKey could go on returning the deleted row's id from its cache.
    c.Changed(Connection::kRegistryKeys);
    return ERROR_SUCCESS;
  });
}

// Each call lists and sorts the subkeys again and picks by index, so deleting one while
// enumerating moves those after it down by one. Classes and write times are not stored: the class
// comes back empty and the time as zero.
template <typename T>
LONG EnumKey(HKEY key, DWORD index, typename T::Char* name, LPDWORD cchName, LPDWORD reserved,
             typename T::Char* cls, LPDWORD cchClass, FILETIME* lastWrite) {
  if (reserved) return ERROR_INVALID_PARAMETER;
  return WithKey(key, KEY_ENUMERATE_SUB_KEYS, [&](Connection& c, int64_t id) -> LONG {
    std::vector<std::u16string> names = SubkeyNames(c, id);
    if (index >= names.size()) return ERROR_NO_MORE_ITEMS;
    LONG rc = PutName(T::Out(names[index]), name, cchName);
    if (rc != ERROR_SUCCESS) return rc;
    if (cls && cchClass && *cchClass) cls[0] = 0;
    if (cchClass) *cchClass = 0;
    if (lastWrite) *lastWrite = FILETIME{0, 0};
    return ERROR_SUCCESS;
  });
}

template <typename T>
LONG EnumValue(HKEY key, DWORD index, typename T::Char* name, LPDWORD cchName, LPDWORD reserved, LPDWORD type,
               LPBYTE data, LPDWORD cb) {
  if (reserved) return ERROR_INVALID_PARAMETER;
  return WithKey(key, KEY_QUERY_VALUE, [&](Connection& c, int64_t id) -> LONG {
    Query q(c, "SELECT name, type, data FROM reg_values WHERE key = ? ORDER BY seq LIMIT 1 OFFSET ?");
    if (!q.ok()) throw StoreFailure{ERROR_BADDB};
    // Widened to 64 bits so that an index such as 0xFFFFFFFF stays a large offset and finds no
    // row; SQLite takes a negative offset as 0.
    q->Bind(1, id).Bind(2, static_cast<int64_t>(index));
    int step = q->Step();
    Check(step, ERROR_BADDB);
    if (step != SQLITE_ROW) return ERROR_NO_MORE_ITEMS;
    Value v{plat::reg::NameFrom8(q->Text(0)), static_cast<DWORD>(q->Int(1)), q->Blob(2)};
    LONG rc = PutName(T::Out(v.name), name, cchName);
    // When the name does not fit, neither type nor data is given. When only the data does not fit,
    // the caller still gets the name, the type and the size needed.
    if (rc != ERROR_SUCCESS) return rc;
    rc = PutData(T::Data(v), data, cb);
    if (type) *type = v.type;
    return rc;
  });
}

// Sizes a caller's buffers for the enumerations. The maxima are measured after conversion, so an
// ANSI caller gets bytes, and a double-byte character counts as two. Name lengths leave out the
// terminator, so a buffer needs one more. Every value's data is read to find the largest.
template <typename T>
LONG QueryInfo(HKEY key, typename T::Char* cls, LPDWORD cchClass, LPDWORD reserved, LPDWORD subKeys,
               LPDWORD maxSubKeyLen, LPDWORD maxClassLen, LPDWORD values, LPDWORD maxValueNameLen,
               LPDWORD maxValueLen, LPDWORD securityDescriptor, FILETIME* lastWrite) {
  if (reserved) return ERROR_INVALID_PARAMETER;
  return WithKey(key, KEY_QUERY_VALUE, [&](Connection& c, int64_t id) -> LONG {
    std::vector<std::u16string> names = SubkeyNames(c, id);
    DWORD maxKey = 0, maxName = 0, maxData = 0, count = 0;
    for (const auto& n : names) maxKey = std::max<DWORD>(maxKey, static_cast<DWORD>(T::Out(n).size()));
    for (const Value& v : Values(c, id)) {
      maxName = std::max<DWORD>(maxName, static_cast<DWORD>(T::Out(v.name).size()));
      maxData = std::max<DWORD>(maxData, static_cast<DWORD>(T::Data(v).size()));
      ++count;
    }
    if (cls && cchClass && *cchClass) cls[0] = 0;
    if (cchClass) *cchClass = 0;
    if (subKeys) *subKeys = static_cast<DWORD>(names.size());
    if (maxSubKeyLen) *maxSubKeyLen = maxKey;
    if (maxClassLen) *maxClassLen = 0;
    if (values) *values = count;
    if (maxValueNameLen) *maxValueNameLen = maxName;
    if (maxValueLen) *maxValueLen = maxData;
    if (securityDescriptor) *securityDescriptor = 0;
    if (lastWrite) *lastWrite = FILETIME{0, 0};
    return ERROR_SUCCESS;
  });
}

// String data given to RegSetValueExA, converted to the wide form the store keeps.
std::vector<BYTE> WideData(DWORD type, const BYTE* data, DWORD cb, UINT acp) {
  // Other types are taken as they are, and null gives an empty vector.
  if (!plat::reg::IsStringType(type) || !data) return std::vector<BYTE>(data, data + (data ? cb : 0));
  const std::u16string u = plat::FromCodePage(std::string_view(reinterpret_cast<const char*>(data), cb), acp);
  std::vector<BYTE> out(u.size() * 2);
  // Low byte first, the order Ansi::Data and RegReadString read back.
  for (size_t i = 0; i < u.size(); ++i) {
    out[2 * i] = static_cast<BYTE>(u[i] & 0xFF);
    out[2 * i + 1] = static_cast<BYTE>(u[i] >> 8);
  }
  return out;
}

}  // namespace

// The whole change is worked out in memory first: the key tree, then the values. After that the
// rows are written, values before keys. Nothing is undone here when a statement fails; false tells
// the caller, whose transaction it is.
bool plat::reg::RefoldRegistryNames(Connection& c) {
  try {
    // A key as loaded, with the changes planned for it. `folded` is the fold in the table and
    // `fold` the one its name has now; `parent` and `newParent` differ in the same way. `into` is
    // 0 for a key that is kept.
    struct Key {
      int64_t parent = 0;
      std::string name, folded, fold;
      std::vector<int64_t> children;
      int64_t into = 0;  // merged into this key
      int64_t newParent = 0;
    };
    std::unordered_map<int64_t, Key> keys;
    std::vector<int64_t> roots;
    {
      Query q(c, "SELECT id, parent, name, folded FROM reg_keys ORDER BY id");
      if (!q.ok()) return false;
      int rc;
      while ((rc = q->Step()) == SQLITE_ROW) {
        Key k;
        k.parent = q->Int(1);
        k.name = q->Text(2);
        k.folded = q->Text(3);
        k.fold = Folded(plat::reg::NameFrom8(k.name));
        k.newParent = k.parent;
        keys.emplace(q->Int(0), std::move(k));
      }
      Check(rc, ERROR_BADDB);
    }
    std::vector<int64_t> ids;
    ids.reserve(keys.size());
    for (const auto& [id, k] : keys) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    for (int64_t id : ids) {
      auto parent = keys.find(keys[id].parent);
      // A row whose parent is not itself a row starts a tree of its own.
      if (parent != keys.end()) parent->second.children.push_back(id);
      else roots.push_back(id);
    }
    std::vector<std::string> notes;
    size_t more = 0;
    auto note = [&](std::string line) {
      if (notes.size() < 50) notes.push_back(std::move(line));
      else ++more;
    };
    // Walks up through `newParent`, so a message shows the place a key has after the merges
    // planned so far. A row with a negative parent stands for the hive and adds no name to the
    // path.
    auto pathOf = [&](int64_t id) {
      std::string path;
      const char* hive = "registry/HKLM";
      for (auto it = keys.find(id); it != keys.end(); it = keys.find(it->second.newParent)) {
        if (it->second.newParent < 0) {
          hive = it->second.newParent == -1 ? "registry/HKCU" : "registry/HKLM";
          break;
        }
        path = path.empty() ? it->second.name : it->second.name + "\\" + path;
      }
      return std::string(hive) + " \"" + path + "\"";
    };
    // Level by level: the children of a kept key, its merged keys' children among them.
    std::vector<int64_t> queue = roots;
    std::vector<int64_t> merged;
    // Walked by index because the queue grows during the loop. A key's children are settled before
    // any of them is visited, so by its turn a kept key has already received the subkeys of all
    // keys merged into it.
    for (size_t at = 0; at < queue.size(); ++at) {
      const int64_t n = queue[at];
      std::vector<int64_t> children = std::move(keys[n].children);
      // Merged keys' children were appended at the end, so the ids are sorted again; the lowest id
      // of a fold must come first to be the one kept.
      std::sort(children.begin(), children.end());
      std::unordered_map<std::string, int64_t> first;
      std::vector<int64_t> kept;
      for (int64_t ch : children) {
        Key& k = keys[ch];
        k.newParent = n;
        // Example: of children 5, 9 and 12, 5 and 12 now fold alike. 5 enters `first`, 9 too, and
        // 12 is merged into 5: its children join those of 5, and only 5 and 9 are queued.
        auto [it, fresh] = first.emplace(k.fold, ch);
        if (fresh) {
          kept.push_back(ch);
          continue;
        }
        Key& into = keys[it->second];
        k.into = it->second;
        into.children.insert(into.children.end(), k.children.begin(), k.children.end());
        k.children.clear();
        merged.push_back(ch);
        note("key " + pathOf(it->second) + ": \"" + k.name +
             "\" folds together with it, its values and subkeys are now the key's");
      }
      keys[n].children = kept;
      queue.insert(queue.end(), kept.begin(), kept.end());
    }

    // Every value, without its data: a key's values keep their order, its own before those merged into it.
    struct Val {
      // `to` is the key the value will belong to; it equals `key` unless that key is merged away.
      int64_t key, seq, to;
      std::string name, folded, fold;
    };
    std::vector<Val> values;
    std::unordered_map<int64_t, int64_t> lastSeq;
    {
      Query q(c, "SELECT key, seq, name, folded FROM reg_values ORDER BY key, seq");
      if (!q.ok()) return false;
      int rc;
      while ((rc = q->Step()) == SQLITE_ROW) {
        Val v{q->Int(0), q->Int(1), 0, q->Text(2), q->Text(3), {}};
        auto k = keys.find(v.key);
        // One step is enough: a key is merged only into a sibling that is itself kept, so there
        // are no chains to follow.
        v.to = k != keys.end() && k->second.into ? k->second.into : v.key;
        v.fold = Folded(plat::reg::NameFrom8(v.name));
        // The highest place among the values already in the key, after which moved ones are
        // numbered.
        if (v.to == v.key) lastSeq[v.key] = std::max(lastSeq[v.key], v.seq);
        values.push_back(std::move(v));
      }
      Check(rc, ERROR_BADDB);
    }
    // The order RefoldChildren needs: values of one target together, the one to keep of each fold
    // first. So the key's own values lead, then those of the merged keys by id, each key's by
    // `seq`.
    std::stable_sort(values.begin(), values.end(), [](const Val& a, const Val& b) {
      if (a.to != b.to) return a.to < b.to;
      if ((a.key != a.to) != (b.key != b.to)) return a.key == a.to;
      return a.key != b.key ? a.key < b.key : a.seq < b.seq;
    });
    // Rows are addressed by key and fold, the pair that is unique. The drops run before any row is
    // renamed, so the old fold still finds them.
    Query drop(c, "DELETE FROM reg_values WHERE key = ? AND folded = ?");
    // Setting a row aside frees its old fold. Without that step, a value whose new fold is
    // another's old one would run into the unique index before the other had moved.
    Query aside(c, "UPDATE reg_values SET folded = ?3 WHERE key = ?1 AND folded = ?2");
    Query place(c, "UPDATE reg_values SET key = ?3, folded = ?4, seq = ?5 WHERE key = ?1 AND folded = ?2");
    if (!drop.ok() || !aside.ok() || !place.ok()) return false;
    RefoldChildren(
        values, [](const Val& v) { return v.key; },
        [&](const Val& v, const Val& first) {
          note("value \"" + v.name + "\" of key " + pathOf(v.key) + ": folds together with \"" + first.name +
               "\" of key " + pathOf(v.to) + ", made before it and kept; this one is dropped");
          drop->Reset().Bind(1, v.key).Bind(2, v.folded);
          Check(drop->Step());
        },
        [&](const Val& v, const std::string& name) {
          aside->Reset().Bind(1, v.key).Bind(2, v.folded).Bind(3, name);
          Check(aside->Step());
        },
        [&](const Val& v, const std::string& name) {
          // A value that stays keeps its place, and one from a merged key goes to the end: if the
          // kept key's last `seq` is 4, the moved ones get 5, 6 and so on.
          const int64_t seq = v.key == v.to ? v.seq : ++lastSeq[v.to];
          // `name` is the one the row was set aside under, which is how it is found now; the final
          // fold replaces it here.
          place->Reset().Bind(1, v.key).Bind(2, name).Bind(3, v.to).Bind(4, v.fold).Bind(5, seq);
          Check(place->Step());
        });

    Query gone(c, "DELETE FROM reg_keys WHERE id = ?");
    Query keyAside(c, "UPDATE reg_keys SET folded = ?2 WHERE id = ?1");
    Query keyPlace(c, "UPDATE reg_keys SET parent = ?2, folded = ?3 WHERE id = ?1");
    if (!gone.ok() || !keyAside.ok() || !keyPlace.ok()) return false;
    // The merged keys can go now that their values have been moved or dropped. This also frees
    // their folds before the kept keys are renamed.
    for (int64_t id : merged) {
      gone->Reset().Bind(1, id);
      Check(gone->Step());
    }
    std::vector<int64_t> changed;
    for (int64_t id : ids) {
      const Key& k = keys[id];
      if (!k.into && (k.fold != k.folded || k.newParent != k.parent)) changed.push_back(id);
    }
    // Two passes for the same reason as with the values: all changed keys leave their old folds
    // before the first takes its new one. The ids make the temporary names distinct.
    for (int64_t id : changed) {
      keyAside->Reset().Bind(1, id).Bind(2, AsideName(id));
      Check(keyAside->Step());
    }
    for (int64_t id : changed) {
      keyPlace->Reset().Bind(1, id).Bind(2, keys[id].newParent).Bind(3, keys[id].fold);
      Check(keyPlace->Step());
    }
    // Parents and folds have changed, so paths remembered by FindKey may no longer lead to the
    // same rows.
    c.Changed(Connection::kRegistryKeys);
    // Printed only when every statement has worked, so a failed attempt logs no merges.
    for (const std::string& n : notes) std::fprintf(stderr, "lmd: %s: names fold as the registry folds them: %s\n",
                                                    c.path().c_str(), n.c_str());
    if (more)
      std::fprintf(stderr, "lmd: %s: names fold as the registry folds them: %zu more names merged or dropped\n",
                   c.path().c_str(), more);
    return true;
  } catch (const StoreFailure&) {
    return false;
  }
}

bool plat::reg::ValuesKeptApart(Connection& c) {
  // The index that KeepValuesApart creates under this name is the sign that the move was made. A
  // query that cannot be prepared also answers false.
  Query q(c, "SELECT 1 FROM sqlite_schema WHERE type = 'index' AND name = 'reg_values_name'");
  return q.ok() && q->Row();
}

bool plat::reg::KeepValuesApart(Connection& c) {
  // The rows are copied to a new table that then takes the old one's name, and the indexes are
  // built last, over the finished table. One index makes a name unique within its key and serves
  // the lookups by fold; the other serves the reading in `seq` order.
  return c.Exec(
      "CREATE TABLE reg_values_apart(key INTEGER NOT NULL, seq INTEGER NOT NULL, name TEXT NOT NULL, "
      "folded TEXT NOT NULL, type INTEGER NOT NULL, data BLOB NOT NULL);"
      "INSERT INTO reg_values_apart(key, seq, name, folded, type, data) "
      "SELECT key, seq, name, folded, type, data FROM reg_values ORDER BY key, seq;"
      "DROP TABLE reg_values;"
      "ALTER TABLE reg_values_apart RENAME TO reg_values;"
      "CREATE UNIQUE INDEX reg_values_name ON reg_values(key, folded);"
      "CREATE INDEX reg_values_order ON reg_values(key, seq);");
}

// An ANSI call looks at the machine's files once: its code page and its store share the look.
LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM sam, PHKEY result) {
  return OpenOrCreate(key, Str(subKey), sam, false, result, nullptr);
}
LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM sam, PHKEY result) {
  plat::db::FileCheckScope looks;
  return OpenOrCreate(key, Str(subKey), sam, false, result, nullptr);
}
// Class, options and security attributes are not used: a key asked for as volatile is stored like
// any other.
LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM sam, void*, PHKEY result,
                     LPDWORD disposition) {
  return OpenOrCreate(key, Str(subKey), sam, true, result, disposition);
}
LONG RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM sam, void*, PHKEY result,
                     LPDWORD disposition) {
  plat::db::FileCheckScope looks;
  return OpenOrCreate(key, Str(subKey), sam, true, result, disposition);
}

// Closing a predefined key succeeds and does nothing. An opened handle can be closed once; a
// second time it is unknown, unless the number has been given out again.
LONG RegCloseKey(HKEY key) {
  auto v = reinterpret_cast<uintptr_t>(key);
  if (v == kRootCU || v == kRootLM || v == kRootCR) return ERROR_SUCCESS;
  std::lock_guard<std::mutex> lock(gHandleMutex);
  return gHandles.erase(v) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

namespace plat::testing {
// Starts a fresh record for one value name. The name and sizes are shared by the whole process, so
// a second watch takes the place of the first.
RegistryReadWatch::RegistryReadWatch(std::u16string valueName) {
  std::lock_guard<std::mutex> lock(gWatchMutex);
  gWatchName = std::move(valueName);
  gWatchSizes.clear();
  gWatching.store(true);
}
RegistryReadWatch::~RegistryReadWatch() {
  std::lock_guard<std::mutex> lock(gWatchMutex);
  gWatching.store(false);
  gWatchSizes.clear();
}
std::vector<DWORD> RegistryReadWatch::Sizes() const {
  std::lock_guard<std::mutex> lock(gWatchMutex);
  return gWatchSizes;
}
}  // namespace plat::testing

LONG RegQueryValueExW(HKEY key, LPCWSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD cbData) {
  return QueryValue<Wide>(key, Str(name), reserved, type, data, cbData);
}
LONG RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD cbData) {
  plat::db::FileCheckScope looks;
  return QueryValue<Ansi>(key, Str(name), reserved, type, data, cbData);
}
LONG RegSetValueExW(HKEY key, LPCWSTR name, DWORD, DWORD type, const BYTE* data, DWORD cbData) {
  return SetValue(key, Str(name), type, data, cbData);
}
LONG RegSetValueExA(HKEY key, LPCSTR name, DWORD, DWORD type, const BYTE* data, DWORD cbData) {
  plat::db::FileCheckScope looks;
  // Has to be tested before the conversion: WideData makes an empty vector of a null pointer, and
  // SetValue would then store an empty value instead of refusing.
  if (!data && cbData) return ERROR_INVALID_PARAMETER;
  const UINT acp = GetACP();  // once for the name and the data
  std::vector<BYTE> wide = WideData(type, data, cbData, acp);
  // `wide` is passed both as the data and as the buffer SetValue may take over, which spares a
  // copy; it is not used afterwards.
  return SetValue(key, name ? plat::FromCodePage(name, acp) : std::u16string(), type, wide.data(),
                  static_cast<DWORD>(wide.size()), &wide);
}
LONG RegDeleteValueW(HKEY key, LPCWSTR name) { return DeleteValue(key, Str(name)); }
LONG RegDeleteValueA(HKEY key, LPCSTR name) {
  plat::db::FileCheckScope looks;
  return DeleteValue(key, Str(name));
}
LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey) {
  // Null must be refused here, because Str would turn it into an empty name, and that means
  // deleting the handle's own key.
  if (!subKey) return ERROR_INVALID_PARAMETER;
  return DeleteKey(key, Str(subKey));
}
LONG RegDeleteKeyA(HKEY key, LPCSTR subKey) {
  plat::db::FileCheckScope looks;
  if (!subKey) return ERROR_INVALID_PARAMETER;
  return DeleteKey(key, Str(subKey));
}

LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD cchName, LPDWORD reserved, LPWSTR cls,
                   LPDWORD cchClass, FILETIME* lastWrite) {
  return EnumKey<Wide>(key, index, name, cchName, reserved, cls, cchClass, lastWrite);
}
LONG RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, LPDWORD cchName, LPDWORD reserved, LPSTR cls,
                   LPDWORD cchClass, FILETIME* lastWrite) {
  plat::db::FileCheckScope looks;
  return EnumKey<Ansi>(key, index, name, cchName, reserved, cls, cchClass, lastWrite);
}
LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR name, LPDWORD cchName, LPDWORD reserved, LPDWORD type,
                   LPBYTE data, LPDWORD cbData) {
  return EnumValue<Wide>(key, index, name, cchName, reserved, type, data, cbData);
}
LONG RegEnumValueA(HKEY key, DWORD index, LPSTR name, LPDWORD cchName, LPDWORD reserved, LPDWORD type,
                   LPBYTE data, LPDWORD cbData) {
  plat::db::FileCheckScope looks;
  return EnumValue<Ansi>(key, index, name, cchName, reserved, type, data, cbData);
}
LONG RegQueryInfoKeyW(HKEY key, LPWSTR cls, LPDWORD cchClass, LPDWORD reserved, LPDWORD subKeys,
                      LPDWORD maxSubKeyLen, LPDWORD maxClassLen, LPDWORD values, LPDWORD maxValueNameLen,
                      LPDWORD maxValueLen, LPDWORD securityDescriptor, FILETIME* lastWrite) {
  return QueryInfo<Wide>(key, cls, cchClass, reserved, subKeys, maxSubKeyLen, maxClassLen, values, maxValueNameLen,
                         maxValueLen, securityDescriptor, lastWrite);
}
LONG RegQueryInfoKeyA(HKEY key, LPSTR cls, LPDWORD cchClass, LPDWORD reserved, LPDWORD subKeys,
                      LPDWORD maxSubKeyLen, LPDWORD maxClassLen, LPDWORD values, LPDWORD maxValueNameLen,
                      LPDWORD maxValueLen, LPDWORD securityDescriptor, FILETIME* lastWrite) {
  plat::db::FileCheckScope looks;
  return QueryInfo<Ansi>(key, cls, cchClass, reserved, subKeys, maxSubKeyLen, maxClassLen, values, maxValueNameLen,
                         maxValueLen, securityDescriptor, lastWrite);
}

namespace plat {

namespace {

// Reads a value whole with its type, whatever its size. The key is opened for just this read and
// closed on the way out, whether or not the value was found.
LONG ReadRaw(HKEY root, std::u16string_view path, std::u16string_view name, DWORD& type, std::vector<BYTE>& out) {
  HKEY k = nullptr;
  std::u16string p(path), n(name);
  LONG rc = RegOpenKeyExW(root, p.c_str(), 0, KEY_QUERY_VALUE, &k);
  if (rc != ERROR_SUCCESS) return rc;
  DWORD size = 0;
  rc = RegQueryValueExW(k, n.c_str(), nullptr, &type, nullptr, &size);
  // The value can change between the size query and the read. If it grew from 10 bytes to 14, the
  // read answers ERROR_MORE_DATA with 14 and is repeated; if it shrank, the buffer is cut to what
  // was read.
  while (rc == ERROR_SUCCESS || rc == ERROR_MORE_DATA) {
    out.resize(size);
    rc = RegQueryValueExW(k, n.c_str(), nullptr, &type, out.empty() ? nullptr : out.data(), &size);
    if (rc == ERROR_SUCCESS) {
      out.resize(size);
      break;
    }
  }
  RegCloseKey(k);
  return rc;
}

// The key and its value in one call: a value that cannot be set leaves no new key.
LONG WriteRaw(HKEY root, std::u16string_view path, std::u16string_view name, DWORD type, const void* data,
              size_t size) {
  // Opened before the key is created, so that the create and the set below are parts of one call
  // and not two separate ones.
  StoreCall call;
  HKEY k = nullptr;
  std::u16string p(path), n(name);
  LONG rc = RegCreateKeyExW(root, p.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &k,
                            nullptr);
  if (rc == ERROR_SUCCESS) {
    rc = RegSetValueExW(k, n.c_str(), 0, type, static_cast<const BYTE*>(data), static_cast<DWORD>(size));
    RegCloseKey(k);
  }
  // Finish is told whether the work failed. If finishing fails after both steps succeeded, its
  // error becomes the result; an earlier error is kept.
  if (!call.Finish(rc != ERROR_SUCCESS) && rc == ERROR_SUCCESS) rc = static_cast<LONG>(GetLastError());
  return rc;
}

}  // namespace

std::optional<std::u16string> RegReadString(HKEY root, std::u16string_view path, std::u16string_view name) {
  DWORD type = 0;
  std::vector<BYTE> b;
  // An expandable string is returned as stored, with its variables not expanded.
  if (ReadRaw(root, path, name, type, b) != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
    return std::nullopt;
  std::u16string s(b.size() / 2, u'\0');
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char16_t>(b[2 * i] | (b[2 * i + 1] << 8));
  // Stored strings carry a terminator, which is cut off here with anything after it.
  if (size_t end = s.find(u'\0'); end != std::u16string::npos) s.resize(end);
  return s;
}

std::optional<DWORD> RegReadDword(HKEY root, std::u16string_view path, std::u16string_view name) {
  DWORD type = 0;
  std::vector<BYTE> b;
  // A value of another type or length counts as absent, so callers need no check of their own.
  if (ReadRaw(root, path, name, type, b) != ERROR_SUCCESS || type != REG_DWORD || b.size() != 4)
    return std::nullopt;
  // Low byte first: 78 56 34 12 reads as 0x12345678. The top byte is cast before the shift so that
  // it is not moved into the sign bit of an int.
  return static_cast<DWORD>(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<DWORD>(b[3]) << 24));
}

// Takes a value of any type and hands back its stored bytes; `type` may be null when the caller
// does not need it.
std::optional<std::vector<BYTE>> RegReadBinary(HKEY root, std::u16string_view path, std::u16string_view name,
                                               DWORD* type) {
  DWORD t = 0;
  std::vector<BYTE> b;
  if (ReadRaw(root, path, name, t, b) != ERROR_SUCCESS) return std::nullopt;
  if (type) *type = t;
  return b;
}

LONG RegWriteString(HKEY root, std::u16string_view path, std::u16string_view name, std::u16string_view value,
                    DWORD type) {
  std::u16string s(value);
  // The copy guarantees a terminator, which a view may lack, and the size includes it: "ab" is
  // written as 6 bytes.
  return WriteRaw(root, path, name, type, s.c_str(), (s.size() + 1) * sizeof(char16_t));
}

LONG RegWriteDword(HKEY root, std::u16string_view path, std::u16string_view name, DWORD value) {
  BYTE b[4] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
               static_cast<BYTE>(value >> 24)};
  return WriteRaw(root, path, name, REG_DWORD, b, 4);
}

LONG RegWriteBinary(HKEY root, std::u16string_view path, std::u16string_view name, const void* data, size_t size,
                    DWORD type) {
  return WriteRaw(root, path, name, type, data, size);
}

namespace {

// Removes the subkeys, each with its own subtree, before the key itself, since DeleteKey refuses a
// key that still has some. It stops at the first error and leaves the undoing to RegDeleteTree.
LONG DeleteTree(HKEY root, std::u16string_view path) {
  HKEY k = nullptr;
  std::u16string p(path);
  LONG rc = RegOpenKeyExW(root, p.c_str(), 0, KEY_READ, &k);
  if (rc != ERROR_SUCCESS) return rc;
  // All names are collected before the first delete; deleting during the enumeration would shift
  // the indexes and skip every other key.
  std::vector<std::u16string> subs;
  for (DWORD i = 0;; ++i) {
    // Holds the longest name a call can make, 255 units, and its terminator. The larger second try
    // uses a fixed size because a failed enumeration does not say how much room it needs.
    std::vector<WCHAR> name(256);
    DWORD cch = static_cast<DWORD>(name.size());
    LONG e = RegEnumKeyExW(k, i, name.data(), &cch, nullptr, nullptr, nullptr, nullptr);
    if (e == ERROR_MORE_DATA) {
      name.resize(16384);
      cch = static_cast<DWORD>(name.size());
      e = RegEnumKeyExW(k, i, name.data(), &cch, nullptr, nullptr, nullptr, nullptr);
    }
    if (e == ERROR_NO_MORE_ITEMS) break;
    if (e != ERROR_SUCCESS) {
      RegCloseKey(k);
      return e;
    }
    subs.emplace_back(name.data(), cch);
  }
  RegCloseKey(k);
  for (const auto& s : subs) {
    rc = DeleteTree(root, p + u"\\" + s);
    if (rc != ERROR_SUCCESS) return rc;
  }
  return RegDeleteKeyW(root, p.c_str());
}

}  // namespace

// The tree listed and removed in one call: all of it, or none when a part cannot be removed.
LONG RegDeleteTree(HKEY root, std::u16string_view path) {
  StoreCall call;
  // The recursion goes through the public calls, and the surrounding StoreCall joins them, so a
  // tree that fails halfway is reported to Finish as one failure.
  LONG rc = DeleteTree(root, path);
  if (!call.Finish(rc != ERROR_SUCCESS) && rc == ERROR_SUCCESS) rc = static_cast<LONG>(GetLastError());
  return rc;
}

}  // namespace plat

void plat::testing::FailRegistryValueWrites(std::u16string_view name) {
  std::lock_guard<std::mutex> lock(gFailMutex);
  gFailName = std::u16string(name);
  // The flag is set after the name, so a thread that sees it goes on to take the lock and read the
  // new name. An empty name turns the failing off.
  gFailArmed.store(!gFailName.empty(), std::memory_order_release);
}
