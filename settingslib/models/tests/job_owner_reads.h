// The order in which a job-owner device rule reads the owner modes and the two owner names.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "settingslib/frame/members.h"
#include "settingslib/models/tests/noted_values.h"

namespace modeltest {

// A rule over the modes 1068, 1031, 1069, 1082 asks the owner's name (1025), then the owner's row; only when that
// did not refuse, the user's name (1054), then the user's row. An absent name skips its row.
inline void ExpectJobOwnerReads(CConstraintRule& rule) {
  const struct {
    LONG modes[4];  // 1068, 1031, 1069, 1082
    std::vector<std::pair<DWORD, const char*>> names;
    int answer;
    std::vector<DWORD> reads;  // after the inputs
  } cases[] = {
      {{0, 7, 1, 1}, {{1025, ""}, {1054, "user"}}, 0, {1025, 1068, 1031}},
      {{0, 6, 0, 7}, {{1025, ""}, {1054, ""}}, 0, {1025, 1068, 1031, 1054, 1069, 1082}},
      {{1, 7, 1, 7}, {{1025, ""}, {1054, ""}}, 1, {1025, 1068, 1054, 1069}},
      {{0, 7, 0, 7}, {{1025, "owner"}, {1054, ""}}, 0, {1025, 1054, 1069, 1082}},
      {{0, 7, 0, 7}, {{1054, "user"}}, 1, {1054}},
  };
  for (const auto& c : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    AddNotedInts(set, {{1068, c.modes[0]}, {1031, c.modes[1]}, {1069, c.modes[2]}, {1082, c.modes[3]}}, reads);
    for (const auto& [id, text] : c.names) set.Add(id, std::make_unique<NotedText>(id, text, reads));
    EXPECT_EQ(rule.Check(&set), c.answer) << rule.name();
    EXPECT_EQ(std::vector<DWORD>(reads.begin() + std::min<size_t>(reads.size(), 4), reads.end()), c.reads)
        << rule.name() << " " << ::testing::PrintToString(reads);
  }
}

}  // namespace modeltest
