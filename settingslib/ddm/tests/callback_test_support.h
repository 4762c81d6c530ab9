// Calling item callbacks directly, with the stored bytes and the value as their bounded view.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "settingslib/ddm/ddm_data.h"
#include "settingslib/ddm/ddm_items.h"

namespace ddmtest {

using Bytes = std::vector<BYTE>;

inline int Call(DdmItemCallback7 cb, int op, Bytes& stored, Bytes& value, DdmItemList* list = nullptr,
                const char* printer = "P", DWORD id = 0, CDdmDataBase* owner = nullptr) {
  DdmCallbackViewScope scope({stored.data(), stored.size(), value.data(), value.size(), owner});
  return cb(printer, list, op, id, stored.empty() ? nullptr : stored.data(), kKindBlock,
            value.empty() ? nullptr : value.data());
}

inline void Put16(Bytes& b, size_t at, WORD v) {
  b[at] = static_cast<BYTE>(v);
  b[at + 1] = static_cast<BYTE>(v >> 8);
}
inline void Put32(Bytes& b, size_t at, DWORD v) { std::memcpy(b.data() + at, &v, 4); }
inline WORD Get16(const Bytes& b, size_t at) { return static_cast<WORD>(b[at] | (b[at + 1] << 8)); }
inline DWORD Get32(const Bytes& b, size_t at) {
  DWORD v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
inline Bytes Int32(LONG v) {
  Bytes b(4);
  std::memcpy(b.data(), &v, 4);
  return b;
}
inline void PutText(Bytes& b, size_t at, const std::string& s) { std::memcpy(b.data() + at, s.data(), s.size()); }
inline void PutWide(Bytes& b, size_t at, const std::u16string& s) {
  for (size_t i = 0; i < s.size(); ++i) Put16(b, at + 2 * i, s[i]);
}
inline std::string TextAt(const Bytes& b, size_t at) {
  return std::string(reinterpret_cast<const char*>(b.data() + at), strnlen(reinterpret_cast<const char*>(b.data() + at), b.size() - at));
}
inline std::u16string WideAt(const Bytes& b, size_t at) {
  std::u16string s;
  for (size_t i = at; i + 1 < b.size() && Get16(b, i); i += 2) s.push_back(Get16(b, i));
  return s;
}

}  // namespace ddmtest
