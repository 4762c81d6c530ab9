// The device converter of the confidential user name over a set of only the print type (431, an integer) and
// the user name (432, a text): the ids its reads start with, and the print type it leaves.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/models/tests/rule_answers.h"

namespace modeltest {

struct ConfidentialUserCase {
  const char* name;
  LONG type;
  std::vector<DWORD> reads;  // as far as the converter reads
};
// Each case answers 1; an empty name with a print type set leaves the type 0, any other case the type as given.
inline void RunConfidentialUserNameReads(CDrvQvBase& object, const std::vector<ConfidentialUserCase>& cases) {
  CAttrConverter* c = ConverterNamed(object.deviceConverters, "AC_CONFIDENTIALUSERNAME");
  ASSERT_NE(c, nullptr);
  for (const ConfidentialUserCase& k : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    set.Add(431, std::make_unique<NotedInt>(431, k.type, reads));
    set.Add(432, std::make_unique<NotedText>(432, k.name, reads));
    EXPECT_EQ(c->Convert(0, nullptr, &set), 1);
    const size_t n = std::min(reads.size(), k.reads.size());
    EXPECT_EQ(std::vector<DWORD>(reads.begin(), reads.begin() + n), k.reads)
        << "'" << k.name << "' " << k.type << ": " << ::testing::PrintToString(reads);
    EXPECT_EQ(GetAttrInt(&set, 431), !*k.name && k.type ? 0 : k.type) << "'" << k.name << "' " << k.type;
  }
}

}  // namespace modeltest
