// The driver items of a Ketrov printer at values that every constraint rule and device rule allows, and the
// fixture that installs the class under a claimed driver name of the family.
#pragma once

#include <span>
#include <tuple>
#include <vector>

#include "settingslib/catalogue/ketrov_drivers.h"
#include "settingslib/models/ketrov/ketrov.h"
#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/models/tests/rule_answers.h"

namespace modeltest {

inline void KetrovItems() {
  for (DWORD id : {7u,    12u,   16u,   18u,   264u,  266u,  267u,  270u,  291u,  295u,  296u,  320u,  321u,
                   325u,  326u,  327u,  330u,  331u,  334u,  336u,  339u,  341u,  342u,  343u,  344u,  387u,
                   388u,  390u,  404u,  405u,  406u,  437u,  440u,  441u,  443u,  444u,  445u,  449u,  451u,
                   470u,  481u,  484u,  488u,  493u,  497u,  498u,  500u,  505u,  553u,  554u,  963u,  968u,
                   977u,  979u,  4097u, 4098u, 4099u, 4112u, 4114u, 4115u, 4116u, 4118u, 4121u, 4122u, 4123u,
                   4124u, 8193u, 8194u, 8196u, 8197u, 8198u, 8201u, 8229u, 8230u, 8231u, 8232u, 8233u, 8235u,
                   8240u, 8241u, 8242u, 8277u, 780u,  793u,  794u,  798u,  804u,  805u,  806u,  810u,  1031u,
                   1050u, 1082u, 1106u, 9502u, 323u,  335u,  446u,  464u,  465u,  466u,  467u,  468u,
                   469u,  486u,  1032u, 1062u, 4106u})
    SetInt(id, 0);
  for (DWORD id = 415; id <= 434; ++id) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1},     {8, 9},     {12, 1},    {14, 600 * 65537}, {16, 1},    {19, 5},    {20, 600},
           {21, 600},  {262, 267}, {265, 7},   {271, 264},        {293, 2},   {295, 1},   {327, 8},
           {350, 200}, {389, 7},   {407, 1},   {408, 1},          {409, 1},   {4102, 48}, {807, 16},
           {1058, 2},  {1068, 1},  {1069, 1},  {9490, 1}})
    SetInt(id, v);
  for (DWORD id : {297u, 347u, 435u, 1025u, 1051u, 1054u}) SetText(id, "");
  SetText(337, "Forms");
  SetText(338, "Form1");
  SetText(1033, "User");
}

// The staple positions that staple into the finisher tray (output bin 12), in their row order.
inline constexpr LONG kFinisherTrayStaples[] = {16, 774, 771, 259, 257, 260, 1028, 516, 514, 515, 1542, 1799};

// The ids the staple-to-output-bin rule reads: its two inputs, the staple position once more (no staple allows),
// then per row (S, 12) the staple position and, where it is S, the bin, up to the first row that matches.
inline std::vector<DWORD> StapleBinReads(LONG staple, LONG bin, std::span<const LONG> rowStaples) {
  std::vector<DWORD> reads{326, 266, 326};
  for (LONG s : rowStaples) {
    reads.push_back(326);
    if (s != staple) continue;
    reads.push_back(266);
    if (bin == 12) break;
  }
  return reads;
}

// The staple-to-output-bin rule over the rows of `rowStaples`: no staple with any bin, a listed staple with and
// without the finisher tray, the last listed one, and a code that no row lists.
inline std::vector<RuleReadsCase> StapleBinCases(std::span<const LONG> rowStaples) {
  std::vector<RuleReadsCase> cases;
  for (auto [staple, bin, answer] : {std::tuple<LONG, LONG, int>{0, 23, 1}, {259, 12, 1}, {259, 23, 0},
                                     {rowStaples.back(), 12, 1}, {6, 12, 0}})
    cases.push_back({{{326, staple}, {266, bin}}, answer, StapleBinReads(staple, bin, rowStaples)});
  return cases;
}

// A printer of one of the family's three classes, chosen by its driver name and version.
class KetrovTest : public ModelTest {
 protected:
  void SetUp() override {
    Install(catalogue::KetrovDriverName(0), "6.8.0.15", KetrovItems);
    StartItems();
  }
  CQvDdmKetrov* Ketrov() { return ObjectAs<CQvDdmKetrov>(); }
};

class KetrovFOTest : public ModelTest {
 protected:
  void SetUp() override {
    Install(catalogue::KetrovFODriverName(2), "6.9.0.12", KetrovItems);
    StartItems();
  }
};

class Ketrov2Test : public ModelTest {
 protected:
  void SetUp() override {
    Install(catalogue::Ketrov2DriverName(4), "6.9.0.2", KetrovItems);
    StartItems();
  }
};

}  // namespace modeltest
