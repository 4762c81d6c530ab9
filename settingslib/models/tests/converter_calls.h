// Direct calls of the open object's converters, without an attribute set: whether a value is valid at all.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "settingslib/frame/printer_object.h"

namespace modeltest {

// The answer of the named converter of the object without an attribute set; -1, with a failure, when the
// object has none of that name.
inline int ConvertWithoutSet(CDrvQvBase& object, std::string_view member, LONG keyword, const char* value) {
  for (CAttrConverter* c : object.converters)
    if (c->name() == member) return c->Convert(keyword, value, nullptr);
  ADD_FAILURE() << member << " not in the list";
  return -1;
}

// Whether any converter of the object takes the value without an attribute set.
inline bool AnyConverterTakes(CDrvQvBase& object, LONG keyword, const char* value) {
  for (CAttrConverter* c : object.converters)
    if (c->Convert(keyword, value, nullptr)) return true;
  return false;
}

// A value for the named converter and its answer without an attribute set.
struct ConverterCheck {
  std::string_view member;
  LONG keyword;
  const char* value;
  int valid;
};
inline void RunConverterChecks(CDrvQvBase& object, const std::vector<ConverterCheck>& checks) {
  for (const ConverterCheck& c : checks)
    EXPECT_EQ(ConvertWithoutSet(object, c.member, c.keyword, c.value), c.valid)
        << c.member << " " << c.keyword << " " << c.value;
}

// A value and whether any converter takes it (valid 0 or 1).
struct AnyConverterCheck {
  LONG keyword;
  const char* value;
  int valid;
};
inline void RunAnyConverterChecks(CDrvQvBase& object, const std::vector<AnyConverterCheck>& checks) {
  for (const AnyConverterCheck& c : checks)
    EXPECT_EQ(AnyConverterTakes(object, c.keyword, c.value), c.valid != 0) << c.keyword << " " << c.value;
}

}  // namespace modeltest
