// A model whose user papers 2 (2100 x 1500) and 3 (1472 x 2100) answer, noting what each GetForm read is
// handed: the paper number, the name buffer's size, whether the buffer is all zero and the two edges on the way
// in. Every read writes a name, so a buffer shared by the reads shows.
#pragma once

#include <algorithm>
#include <cstdio>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/model_kit.h"

namespace modeltest {

using FormRead = std::tuple<int, size_t, bool, LONG, LONG>;

template <class Model>
class FormNoting : public Model {
 public:
  using Model::Model;
  std::vector<FormRead> reads;
  int GetForm(int n, LONG* longEdge, LONG* shortEdge, char* name, size_t nameSize) override {
    reads.emplace_back(n, nameSize, std::all_of(name, name + nameSize, [](char c) { return c == 0; }), *longEdge,
                       *shortEdge);
    std::snprintf(name, nameSize, "Paper %d", n);
    if (n != 2 && n != 3) return 0;
    *longEdge = n == 2 ? 2100 : 1472;
    *shortEdge = n == 2 ? 1500 : 2100;
    return 1;
  }
};

// What four reads are handed from one name buffer and one pair of edges cleared before the first.
inline const std::vector<FormRead> kOneBufferReads = {
    {1, 64, true, 0, 0}, {2, 64, false, 0, 0}, {3, 64, false, 2100, 1500}, {4, 64, false, 1472, 2100}};

// The margin check by paper name of `model` with margins 0: "User2", "user3", "USER20" and "User7" each read
// their form once, with a cleared 64-byte name buffer and both edges at `start`; `fixedPaper` and "User21",
// "User0" and "UserSetting" read none. Papers 2 and 3 fit, 20 and 7 give no form.
template <class Model>
void ExpectMarginFormReads(FormNoting<Model>& model, const char* fixedPaper, LONG start) {
  const LONG margins[4] = {0, 0, 0, 0};
  const struct {
    const char* paper;
    int answer;
    std::vector<FormRead> reads;
  } cases[] = {
      {"User2", 1, {{2, 64, true, start, start}}},   {"user3", 1, {{3, 64, true, start, start}}},
      {"USER20", 0, {{20, 64, true, start, start}}}, {"User7", 0, {{7, 64, true, start, start}}},
      {fixedPaper, 1, {}},                           {"User21", 0, {}},
      {"User0", 0, {}},                              {"UserSetting", 0, {}},
  };
  for (const auto& c : cases) {
    model.reads.clear();
    EXPECT_EQ(model.GetPaperSizeByName(c.paper, margins), c.answer) << c.paper;
    EXPECT_EQ(model.reads, c.reads) << c.paper;
  }
}

// A model whose user papers all answer 2600 x 2000, noting the trace depth each read is made at.
template <class Model>
class DepthNoting : public Model {
 public:
  using Model::Model;
  std::vector<std::pair<int, int>> reads;  // paper number, trace depth
  int GetForm(int n, LONG* longEdge, LONG* shortEdge, char*, size_t) override {
    reads.emplace_back(n, TraceDepth());
    *longEdge = 2600;
    *shortEdge = 2000;
    return 1;
  }
};

// A fresh depth-noting model of the class that declares `Op`.
template <auto Op>
using DepthNotingOf = DepthNoting<typename kit_detail::Slot<decltype(Op)>::Model>;

// Calls `Op` of `model` on `set` with `rule`, by the operation's shape: a flag pointer with room for twenty flags
// and the count 20, three arrays of twenty, or zeros.
template <auto Op, class Model>
int CallWithRule(Model& model, CAttrSet* set, std::unique_ptr<CConstraintRule> rule) {
  using Shape = kit_detail::Slot<decltype(Op)>;
  int flags[60] = {};
  if constexpr (Shape::kFlag)
    return (model.*Op)(set, std::move(rule), flags, 20, 0);
  else if constexpr (Shape::kArrays)
    return (model.*Op)(set, std::move(rule), flags, flags + 20, flags + 40);
  else
    return (model.*Op)(set, std::move(rule), 0, 0, 0);
}

}  // namespace modeltest
