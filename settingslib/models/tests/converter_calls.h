// Direct calls of the open object's converters, without an attribute set: whether a value is valid at all.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "settingslib/frame/printer_object.h"
#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/rules/framework.h"

namespace modeltest {

// The answer of the named converter of the object without an attribute set; -1, with a failure, when the
// object has none of that name.
inline int ConvertWithoutSet(CDrvQvBase& object, std::string_view member, LONG keyword, const char* value) {
  if (CAttrConverter* c = ConverterNamed(object, member)) return c->Convert(keyword, value, nullptr);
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

// A device-option converter over a set of only the given items (kAbsent leaves one out): its answer and the
// items after it (kAbsent: not in the set).
struct DeviceConverterCase {
  std::string_view converter;
  std::vector<Item> items;
  int answer;
  std::vector<Item> after;
};
// The converter is looked up among the device-option converters, then among the setting converters.
inline void RunDeviceConverters(CDrvQvBase& object, const std::vector<DeviceConverterCase>& cases) {
  for (const DeviceConverterCase& c : cases) {
    CAttrConverter* converter = ConverterNamed(object.deviceConverters, c.converter);
    if (!converter) converter = ConverterNamed(object, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    CAttrSet set(true);
    std::string items;
    for (const Item& i : c.items) {
      items += " " + std::to_string(i.id) + "=" + std::to_string(i.value);
      if (i.value != kAbsent) set.Add(i.id, std::make_unique<CAttrIntValue>(i.value));
    }
    EXPECT_EQ(converter->Convert(0, nullptr, &set), c.answer) << c.converter << items;
    for (const Item& w : c.after) {
      if (w.value == kAbsent) {
        EXPECT_NE(GetAttrType(&set, w.id), kAttrInt) << c.converter << items << ": " << w.id << " in the set";
      } else {
        EXPECT_EQ(GetAttrType(&set, w.id), kAttrInt) << c.converter << items << ": " << w.id;
        EXPECT_EQ(GetAttrInt(&set, w.id), w.value) << c.converter << items << ": " << w.id;
      }
    }
  }
}

}  // namespace modeltest
