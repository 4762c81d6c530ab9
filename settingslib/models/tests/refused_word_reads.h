// The item reads of converters given a word they refuse, for tests of the order in which they look their targets
// up and ask their conditions.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settingslib/models/tests/rule_answers.h"

namespace modeltest {

// A converter, its keyword and the ids it reads, in order, from a set of only those items (each 0) when given a
// word it does not know.
struct RefusedWordReadsCase {
  const char* converter;
  LONG keyword;
  std::vector<DWORD> reads;
};
inline void ExpectRefusedWordReads(CDrvQvBase& object, const std::vector<RefusedWordReadsCase>& cases) {
  for (const RefusedWordReadsCase& c : cases) {
    CAttrConverter* converter = ConverterNamed(object, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    std::vector<Item> items;
    for (DWORD id : c.reads) items.push_back({id, 0});
    int answer = -1;
    EXPECT_EQ(ReadsOf(items, [&](CAttrSet* set) { return converter->Convert(c.keyword, "ZzNoSuchWord", set); }, &answer),
              c.reads)
        << c.converter;
    EXPECT_EQ(answer, 0) << c.converter;
  }
}

}  // namespace modeltest
