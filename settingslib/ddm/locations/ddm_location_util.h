// Small pieces shared by the location readers/writers: scoped printer and key handles, bounded block access
// and the numbered printer-data chunks.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "settingslib/ddm/ddm_data.h"
#include "settingslib/ddm/ddm_sys.h"

namespace ddm::loc {

inline constexpr DWORD kOsNt4 = 0x202;
inline constexpr size_t kChunk = 768;

// A registry key closed on scope exit.
struct Key {
  HKEY h = nullptr;
  Key() = default;
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  ~Key() {
    if (h) RegCloseKey(h);
  }
  bool Open(HKEY root, const std::string& path, REGSAM sam) {
    return RegOpenKeyExA(root, path.c_str(), 0, sam, &h) == ERROR_SUCCESS;
  }
  bool Create(HKEY root, const std::string& path) {
    DWORD disposition = 0;
    return RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, &disposition) ==
           ERROR_SUCCESS;
  }
  // The value's bytes; false when it cannot be read (`failed` tells why).
  bool Read(const char* name, std::vector<BYTE>& data, DWORD* type = nullptr, LONG* failed = nullptr) const {
    DWORD t = 0, size = 0;
    LONG rc = RegQueryValueExA(h, name, nullptr, &t, nullptr, &size);
    if (rc == ERROR_SUCCESS) data.assign(size, 0);
    if (rc == ERROR_SUCCESS && size) rc = RegQueryValueExA(h, name, nullptr, &t, data.data(), &size);
    if (failed) *failed = rc;
    if (rc != ERROR_SUCCESS) return false;
    data.resize(std::min<size_t>(size, data.size()));
    if (type) *type = t;
    return true;
  }
  bool ReadDword(const char* name, DWORD* value) const {
    DWORD t = 0, size = 4;
    *value = 0;
    return RegQueryValueExA(h, name, nullptr, &t, reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS &&
           size == 4;
  }
  bool Write(const char* name, DWORD type, const BYTE* data, size_t size) const {
    return RegSetValueExA(h, name, 0, type, data, static_cast<DWORD>(size)) == ERROR_SUCCESS;
  }
  bool WriteDword(const char* name, DWORD value) const {
    return Write(name, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
  }
  // Deleting a value that is not there counts as done.
  bool Delete(const char* name) const {
    LONG rc = RegDeleteValueA(h, name);
    return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
  }
  DWORD ValueCount() const {
    DWORD values = 0;
    if (RegQueryInfoKeyA(h, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                         nullptr, nullptr) != ERROR_SUCCESS)
      return 0;
    return values;
  }
};

// A printer handle closed on scope exit.
struct Printer {
  HANDLE h = nullptr;
  Printer(const std::string& name, DWORD access) : h(ddm::OpenPrinterAnsi(name, access, access != 0)) {}
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  ~Printer() {
    if (h) ClosePrinter(h);
  }
  explicit operator bool() const { return h != nullptr; }
  // ERROR_* of the read.
  DWORD Read(const std::string& name, std::vector<BYTE>& data, DWORD* type = nullptr) const {
    DWORD t = 0;
    DWORD rc = ddm::GetPrinterDataAnsi(h, name, &t, data);
    if (type) *type = t;
    return rc;
  }
  // ERROR_* of one read of `name` into `out` with `room` bytes; *got is what the value held (a longer value
  // answers ERROR_MORE_DATA and fills nothing).
  DWORD ReadInto(const std::string& name, BYTE* out, size_t room, size_t* got) const {
    DWORD type = 0, needed = 0;
    const DWORD rc = GetPrinterDataA(h, name.c_str(), &type, out, static_cast<DWORD>(room), &needed);
    *got = rc == ERROR_SUCCESS ? needed : 0;
    return rc;
  }
  bool ReadDword(const std::string& name, DWORD* value) const {
    std::vector<BYTE> v;
    *value = 0;
    if (Read(name, v) != ERROR_SUCCESS || v.size() < 4) return false;
    std::memcpy(value, v.data(), 4);
    return true;
  }
  bool Write(const std::string& name, DWORD type, const BYTE* data, size_t size) const {
    return ddm::SetPrinterDataAnsi(h, name, type, data, static_cast<DWORD>(size)) == ERROR_SUCCESS;
  }
  bool WriteDword(const std::string& name, DWORD value) const {
    return Write(name, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
  }
};

inline void Describe(DdmDataLocation* l, HKEY root, std::string key, std::string second,
                     DdmLocationReaderWriter rw) {
  l->kind = kDdmKindCustom;
  l->root = root;
  l->keyPath = std::move(key);
  l->valueName = std::move(second);
  l->readerWriter = rw;
}

// The bytes of a block that its readers/writers may use: its size, never more than its buffer.
inline size_t Held(const DdmDataBlock* b) { return b ? std::min<size_t>(b->size, b->buffer.size()) : 0; }

inline DWORD GetDword(const BYTE* data, size_t size, size_t at) {
  DWORD v = 0;
  if (at <= size && size - at >= 4) std::memcpy(&v, data + at, 4);
  return v;
}
inline WORD GetWord(const BYTE* data, size_t size, size_t at) {
  WORD v = 0;
  if (at <= size && size - at >= 2) std::memcpy(&v, data + at, 2);
  return v;
}
inline void PutDword(BYTE* data, size_t size, size_t at, DWORD v) {
  if (at <= size && size - at >= 4) std::memcpy(data + at, &v, 4);
}
inline void PutWord(BYTE* data, size_t size, size_t at, WORD v) {
  if (at <= size && size - at >= 2) std::memcpy(data + at, &v, 2);
}
inline DWORD GetDword(const DdmDataBlock* b, size_t at) { return b ? GetDword(b->buffer.data(), Held(b), at) : 0; }
inline void PutDword(DdmDataBlock* b, size_t at, DWORD v) {
  if (b) PutDword(b->buffer.data(), Held(b), at, v);
}

// Copies `n` bytes from `from` at `at` into `to`; bytes past the source's end count as zero.
inline void CopyOut(const std::vector<BYTE>& from, size_t at, BYTE* to, size_t n) {
  std::memset(to, 0, n);
  if (at >= from.size()) return;
  std::memcpy(to, from.data() + at, std::min(n, from.size() - at));
}

// memcpy that accepts an empty source.
inline void CopyBytes(void* to, const void* from, size_t n) {
  if (n) std::memcpy(to, from, n);
}

inline std::string ChunkName(const char* base, long n) { return std::string(base) + std::to_string(n); }

// Reads the chunks base1, base2, ... of `length` bytes, min(768, remaining) each, while the chunk's offset is not
// beyond the length (a length that is a multiple of 768 reads an empty last chunk as well). False when a chunk
// cannot be read.
inline bool ReadChunks(const Printer& p, const char* base, BYTE* out, size_t length) {
  long n = 1;
  for (size_t at = 0; at <= length; at += kChunk, ++n) {
    // One read of each chunk into its place, with room for its share.
    size_t got = 0;
    if (p.ReadInto(ChunkName(base, n), out + at, std::min(kChunk, length - at), &got) != ERROR_SUCCESS) return false;
  }
  return true;
}

// Writes the chunks in the same pattern; stops at the first that fails (false).
inline bool WriteChunks(const Printer& p, const char* base, const BYTE* data, size_t length) {
  long n = 1;
  for (size_t at = 0; at <= length; at += kChunk, ++n)
    if (!p.Write(ChunkName(base, n), REG_BINARY, data + at, std::min(kChunk, length - at))) return false;
  return true;
}

}  // namespace ddm::loc
