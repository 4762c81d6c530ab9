// The values of an attribute set as they are at one moment, to compare a set with later or put it back in
// place. Entries are told apart by their type, as the framework's writers do.
#pragma once

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/frame/attr.h"

namespace modeltest {

struct AttrValueState {
  DWORD type = 0;  // 0: an entry with no value
  std::string bytes, second;
  bool operator==(const AttrValueState&) const = default;
};
using AttrState = std::vector<std::pair<DWORD, AttrValueState>>;

inline bool IsTextType(DWORD type) { return type == kAttrString || type == kAttrPassword; }

inline AttrState StateOf(const CAttrSet& set) {
  AttrState out;
  out.reserve(set.size());
  for (const AttrPair& p : set) {
    AttrValueState v;
    if (p.value) {
      v.type = p.value->GetType();
      v.bytes.assign(static_cast<const char*>(p.value->GetData()), p.value->GetSize());
      if (IsTextType(v.type)) v.second = static_cast<const CAttrStringValue*>(p.value)->second();
    }
    out.emplace_back(p.id, std::move(v));
  }
  return out;
}

// The set equals `state`, compared in place (cheaper than taking the state again). A sweep asks this after
// every call: the loop walks both lists by pointer, with no more calls per entry than the values need.
inline bool StateIs(const CAttrSet& set, const AttrState& state) {
  const size_t n = state.size();
  if (set.size() != n) return false;
  if (n == 0) return true;
  const AttrPair* p = &*set.begin();
  const std::pair<DWORD, AttrValueState>* at = state.data();
  for (const AttrPair* const end = p + n; p != end; ++p, ++at) {
    if (p->id != at->first) return false;
    const AttrValueState& v = at->second;
    const CAttrValue* const value = p->value;
    if (!value) {
      if (v.type) return false;
      continue;
    }
    const DWORD type = value->GetType();
    if (type != v.type) return false;
    if (type == kAttrString || type == kAttrPassword) {
      const auto* s = static_cast<const CAttrStringValue*>(value);
      if (s->text() != v.bytes || s->second() != v.second) return false;
    } else {
      const DWORD size = value->GetSize();
      if (size != v.bytes.size() || std::memcmp(value->GetData(), v.bytes.data(), size) != 0) return false;
    }
  }
  return true;
}

// Puts the set back to `state` in place, entry by entry; false where it cannot (other entries or types, a
// binary value changed, a text with a second part or a NUL), the set then partly put back.
inline bool RestoreState(CAttrSet& set, const AttrState& state) {
  if (set.size() != state.size()) return false;
  auto at = state.begin();
  for (AttrPair& p : set) {
    const auto& [id, v] = *at++;
    if (p.id != id || !p.value) return false;
    const DWORD type = p.value->GetType();
    // A text may have changed between text and password; any other change of type is not put back.
    if (type != v.type && !(IsTextType(type) && IsTextType(v.type))) return false;
    if (v.type == kAttrInt) {
      if (v.bytes.size() != 4) return false;
      LONG value;
      std::memcpy(&value, v.bytes.data(), 4);
      static_cast<CAttrIntValue*>(p.value)->SetValue(value);
    } else if (IsTextType(v.type)) {
      auto* s = static_cast<CAttrStringValue*>(p.value);
      if (!v.second.empty() || !s->second().empty() || v.bytes.find('\0') != std::string::npos) return false;
      if (s->text() != v.bytes || type != v.type) {
        CAttrStringValue text(v.bytes);
        text.SetType(v.type);
        s->Assign(text);
      }
    } else if (p.value->GetSize() != v.bytes.size() ||
               std::memcmp(p.value->GetData(), v.bytes.data(), v.bytes.size()) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace modeltest
