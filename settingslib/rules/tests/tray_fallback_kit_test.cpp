#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/fixture.h"
#include "settingslib/rules/tray_fallback_kit.h"

namespace {

class Owner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

// Without a module trays 2 and 3 are lacking, with module 1 tray 3; module 2 has all, and the large trays
// (261) are lacking with module 1 by a second choice. A list may end at kListEnd.
constexpr LONG kNoModule[] = {2, 3};
constexpr LONG kOneModule[] = {3, kListEnd, 261};
constexpr LONG kLargeTrays[] = {261};
constexpr LackingTrays kChoices[] = {{0, kNoModule}, {1, kOneModule}, {1, kLargeTrays}};
constexpr TrayFallbackSpec kSpec{"DEVAC_TrayModuleSelect", 805, kChoices};

using Items = std::map<DWORD, LONG>;

Items Converted(const CTrayFallbackConverter& c, const Items& given, bool optionAsText = false) {
  CAttrSet set(true);
  for (const auto& [id, v] : given) {
    if (id == 805 && optionAsText)
      set.Add(id, std::make_unique<CAttrStringValue>(std::to_string(v)));
    else
      set.Add(id, std::make_unique<CAttrIntValue>(v));
  }
  EXPECT_EQ(const_cast<CTrayFallbackConverter&>(c).Convert(0, nullptr, &set), 1);
  Items out;
  for (const auto& [id, v] : given) out[id] = GetAttrInt(&set, id);
  return out;
}

TEST(TrayFallbackKitTest, LackingTraysFallBackTogether) {
  plat::testing::MachineFixture machine;
  Owner owner;
  CTrayFallbackConverter c(owner, kSpec);
  // Every tray on 3 (the OHP sheets on): all fall back; the OHP sheets go off with their tray.
  const Items allOnThree{{805, 0}, {265, 3}, {481, 1}, {389, 3}, {407, 3}, {408, 3}, {409, 3}, {4116, 3}};
  EXPECT_EQ(Converted(c, allOnThree),
            (Items{{805, 0}, {265, 7}, {481, 0}, {389, 7}, {407, 1}, {408, 1}, {409, 1}, {4116, 0}}));
  // Module 1: tray 3 and the large tray fall back, tray 2 stays; an entry after kListEnd is no entry.
  EXPECT_EQ(Converted(c, {{805, 1}, {265, 2}, {481, 1}, {389, 3}, {407, 261}, {408, 2}, {409, 3}, {4116, 1}}),
            (Items{{805, 1}, {265, 2}, {481, 0}, {389, 7}, {407, 1}, {408, 2}, {409, 1}, {4116, 1}}));
  // Module 2 lacks none; an option that is no integer, or a missing tray, changes nothing.
  Items moduleTwo = allOnThree;
  moduleTwo[805] = 2;
  EXPECT_EQ(Converted(c, moduleTwo), moduleTwo);
  Items optionAsText = allOnThree;
  optionAsText[805] = -1;  // a text reads -1
  EXPECT_EQ(Converted(c, allOnThree, true), optionAsText);
  Items noSeparator = allOnThree;
  noSeparator.erase(4116);
  EXPECT_EQ(Converted(c, noSeparator), noSeparator);
  EXPECT_EQ(c.Convert(0, nullptr, nullptr), 1);
}

// A tray list of the model's own: only its trays are needed and written.
TEST(TrayFallbackKitTest, OwnTrayList) {
  plat::testing::MachineFixture machine;
  Owner owner;
  static constexpr FallbackTray kTrays[] = {{265, 7}, {333, 1, 332, 0}};
  static constexpr TrayFallbackSpec kOwn{"DEVAC_TrayModuleSelect", 805, kChoices, kTrays};
  CTrayFallbackConverter c(owner, kOwn);
  EXPECT_EQ(Converted(c, {{805, 0}, {265, 2}, {332, 1}, {333, 2}}), (Items{{805, 0}, {265, 7}, {332, 0}, {333, 1}}));
  EXPECT_EQ(Converted(c, {{805, 0}, {265, 1}, {332, 1}, {333, 3}}), (Items{{805, 0}, {265, 1}, {332, 0}, {333, 1}}));
}

// An integer that notes "id:value" each time its type is asked, as every read and write of it does.
class LoggedInt : public CAttrIntValue {
 public:
  LoggedInt(DWORD id, LONG v, std::vector<std::string>& log) : CAttrIntValue(v), id_(id), log_(&log) {}
  DWORD GetType() const override {
    log_->push_back(std::to_string(id_) + ":" + std::to_string(GetValue()));
    return CAttrIntValue::GetType();
  }

 private:
  DWORD id_;
  std::vector<std::string>* log_;
};

// The trays are gathered first; then the option is read once for every choice (or once per choice, or per
// choice up to the first that holds), and each lacking tray is written before the next is tested. A choice may
// take a second option value.
TEST(TrayFallbackKitTest, ChoicesInTurnEachTrayWrittenAsItGoes) {
  plat::testing::MachineFixture machine;
  Owner owner;
  static constexpr LONG kTwoThree[] = {2, 3};
  static constexpr LONG kThree[] = {3};
  static constexpr LackingTrays kTurns[] = {{0, kTwoThree}, {1, kThree, 0}, {2, kThree}};
  static constexpr FallbackTray kTrays[] = {{265, 7}, {389, 7, 481, 0}};
  using R = TrayOptionReads;
  static constexpr TrayFallbackSpec kOnce{"DEVAC_TrayModuleSelect", 805, kTurns, kTrays};
  static constexpr TrayFallbackSpec kPerChoice{"DEVAC_TrayModuleSelect", 805, kTurns, kTrays, nullptr, R::kPerChoice};
  static constexpr TrayFallbackSpec kUntil{"DEVAC_TrayModuleSelect", 805, kTurns, kTrays, nullptr, R::kUntilOneHolds};
  const std::vector<std::string> gather = {"265:3", "481:1", "389:2"};
  // Option 0: 265 written (check, then write) before 389 is tested; 481 and 389 together; the second choice
  // (0 as its second value) tests the written trays again.
  const std::vector<std::string> zeroWrites = {"265:3", "265:3", "265:3", "389:2", "265:7", "481:1",
                                               "389:2", "265:7", "481:1", "389:2"};
  const std::vector<std::string> oneTests = {"265:3", "265:3", "265:3", "389:2"};
  const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const struct {
    const TrayFallbackSpec* spec;
    LONG option;
    std::vector<std::string> log;
  } cases[] = {
      {&kOnce, 0, join({gather, {"805:0"}, zeroWrites, {"265:7", "389:7"}})},
      {&kOnce, 1, join({gather, {"805:1"}, oneTests})},
      {&kOnce, 5, join({gather, {"805:5"}})},
      {&kPerChoice, 0, join({gather, {"805:0"}, zeroWrites, {"805:0", "265:7", "389:7", "805:0"}})},
      {&kPerChoice, 1, join({gather, {"805:1", "805:1"}, oneTests, {"805:1"}})},
      {&kPerChoice, 5, join({gather, {"805:5", "805:5", "805:5"}})},
      {&kUntil, 0, join({gather, {"805:0"}, zeroWrites})},
      {&kUntil, 1, join({gather, {"805:1", "805:1"}, oneTests})},
      {&kUntil, 5, join({gather, {"805:5", "805:5", "805:5"}})},
  };
  for (const auto& k : cases) {
    CTrayFallbackConverter c(owner, *k.spec);
    std::vector<std::string> log;
    CAttrSet set(true);
    for (auto [id, v] : std::vector<std::pair<DWORD, LONG>>{{805, k.option}, {265, 3}, {481, 1}, {389, 2}})
      set.Add(id, std::make_unique<LoggedInt>(id, v, log));
    EXPECT_EQ(c.Convert(0, nullptr, &set), 1);
    EXPECT_EQ(log, k.log) << static_cast<int>(k.spec->optionReads) << " " << k.option << " "
                          << ::testing::PrintToString(log);
  }
}

// An option tested before the gather: when it holds none of those values nothing else is read.
TEST(TrayFallbackKitTest, OptionTestedBeforeTheGather) {
  plat::testing::MachineFixture machine;
  Owner owner;
  static constexpr LONG kThree[] = {3};
  static constexpr LackingTrays kTurns[] = {{1, kThree}, {2, kThree}};
  static constexpr FallbackTray kTrays[] = {{265, 7}, {4116, 0}};
  static constexpr LONG kFitted[] = {1, 2};
  static constexpr TrayFallbackSpec kOwn{
      "DEVAC_TrayModuleSelect", 805, kTurns, kTrays, nullptr, TrayOptionReads::kOnce, kFitted};
  CTrayFallbackConverter c(owner, kOwn);
  const struct {
    LONG option;
    std::vector<std::string> log;
  } cases[] = {
      {2, {"805:2", "265:3", "4116:2", "805:2", "265:3", "265:3", "265:3", "4116:2"}},
      {0, {"805:0"}},
  };
  for (const auto& k : cases) {
    std::vector<std::string> log;
    CAttrSet set(true);
    for (auto [id, v] : std::vector<std::pair<DWORD, LONG>>{{805, k.option}, {265, 3}, {4116, 2}})
      set.Add(id, std::make_unique<LoggedInt>(id, v, log));
    EXPECT_EQ(c.Convert(0, nullptr, &set), 1);
    EXPECT_EQ(log, k.log) << k.option << " " << ::testing::PrintToString(log);
    EXPECT_EQ(GetAttrInt(&set, 265), k.option == 2 ? 7 : 3);
  }
}

// A setting gathered only is needed and read in its place but never tested or written; the step after the
// gather runs once, before the first choice.
std::vector<std::string>* g_stepLog = nullptr;
void NoteStep(CAttrSet*, CAttrSet&) { g_stepLog->push_back("step"); }
TEST(TrayFallbackKitTest, GatheredOnlySettingAndTheStepAfterTheGather) {
  plat::testing::MachineFixture machine;
  Owner owner;
  static constexpr LONG kThree[] = {3};
  static constexpr LackingTrays kTurns[] = {{0, kThree}};
  static constexpr FallbackTray kTrays[] = {{265, 7}, {4102, 0, 0, 0, true}, {4116, 0}};
  static constexpr TrayFallbackSpec kOwn{"DEVAC_TrayModuleSelect", 805, kTurns, kTrays, NoteStep};
  CTrayFallbackConverter c(owner, kOwn);
  std::vector<std::string> log;
  g_stepLog = &log;
  CAttrSet set(true);
  for (auto [id, v] : std::vector<std::pair<DWORD, LONG>>{{805, 0}, {265, 3}, {4102, 3}, {4116, 3}})
    set.Add(id, std::make_unique<LoggedInt>(id, v, log));
  EXPECT_EQ(c.Convert(0, nullptr, &set), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"265:3", "4102:3", "4116:3", "step", "805:0", "265:3", "265:3", "265:3",
                                           "4116:3", "265:7", "4102:3", "4116:3", "265:7", "4102:3",
                                           "4116:3"}))
      << ::testing::PrintToString(log);
  EXPECT_EQ(GetAttrInt(&set, 4102), 3);
  EXPECT_EQ(GetAttrInt(&set, 4116), 0);
  // Without the gathered-only setting nothing is read further and the step does not run.
  log.clear();
  CAttrSet lacking(true);
  for (auto [id, v] : std::vector<std::pair<DWORD, LONG>>{{805, 0}, {265, 3}, {4116, 3}})
    lacking.Add(id, std::make_unique<LoggedInt>(id, v, log));
  EXPECT_EQ(c.Convert(0, nullptr, &lacking), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"265:3"}));
  g_stepLog = nullptr;
}

// A tray's write runs up to that tray, or over every gathered setting; the step after the gather writes through
// the gathered settings, looking nothing up again.
void PaperTypeStep(CAttrSet*, CAttrSet& gathered) {
  const Arg values[] = {kAnyValue, kAnyValue, kAnyValue, 48, kAnyValue};
  AssignAttributeValues(&gathered, values);
}
TEST(TrayFallbackKitTest, WritesRunUpToTheTrayOrOverEveryTarget) {
  plat::testing::MachineFixture machine;
  Owner owner;
  static constexpr LONG kThree[] = {3};
  static constexpr LackingTrays kTurns[] = {{0, kThree}};
  static constexpr FallbackTray kTrays[] = {{265, 7}, {389, 7, 481, 0}, {4102, 0, 0, 0, true}, {4116, 0}};
  static constexpr TrayFallbackSpec kUpTo{"DEVAC_OptionHCFSelect", 810, kTurns, kTrays, PaperTypeStep};
  static constexpr TrayFallbackSpec kEvery{
      "DEVAC_OptionHCFSelect", 810, kTurns, kTrays, PaperTypeStep, TrayOptionReads::kOnce, {}, TrayWrites::kEveryTarget};
  const std::vector<std::string> gathered = {"265:3", "481:1", "389:5", "4102:2", "4116:3"};
  const auto then = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // The step's write of the paper type: every gathered setting, checked then set.
  const std::vector<std::string> typeWrite = then(gathered, gathered);
  const std::vector<std::string> afterType = {"265:3", "481:1", "389:5", "4102:48", "4116:3"};
  const std::vector<std::string> afterSource = {"265:7", "481:1", "389:5", "4102:48", "4116:3"};
  const struct {
    const TrayFallbackSpec* spec;
    std::vector<std::string> log;
  } cases[] = {
      {&kUpTo, then(then(then(then(then(then(gathered, typeWrite), {"810:0", "265:3", "265:3", "265:3", "389:5"}),
                                    {"4116:3"}), afterSource), afterSource), {})},
      {&kEvery, then(then(then(then(then(then(then(gathered, typeWrite), {"810:0", "265:3"}), then(afterType, afterType)),
                                    {"389:5", "4116:3"}), afterSource), afterSource), {})},
  };
  for (const auto& k : cases) {
    CTrayFallbackConverter c(owner, *k.spec);
    std::vector<std::string> log;
    CAttrSet set(true);
    for (auto [id, v] : std::vector<std::pair<DWORD, LONG>>{{810, 0}, {265, 3}, {481, 1}, {389, 5}, {4102, 2}, {4116, 3}})
      set.Add(id, std::make_unique<LoggedInt>(id, v, log));
    EXPECT_EQ(c.Convert(0, nullptr, &set), 1);
    EXPECT_EQ(log, k.log) << static_cast<int>(k.spec->writes) << " " << ::testing::PrintToString(log);
    EXPECT_EQ(GetAttrInt(&set, 265), 7);
    EXPECT_EQ(GetAttrInt(&set, 4102), 48);
    EXPECT_EQ(GetAttrInt(&set, 4116), 0);
  }
}


// With every tray tested, an option that no choice takes, or none, still has each tray read once in turn (a
// gathered-only setting not), and nothing is written; a choice that holds tests and writes as before.
TEST(TrayFallbackKitTest, EveryTrayTestedWhenNoChoiceHolds) {
  plat::testing::MachineFixture machine;
  Owner owner;
  static constexpr LONG kThree[] = {3};
  static constexpr LackingTrays kTurns[] = {{0, kThree}, {1, kThree}};
  static constexpr FallbackTray kTrays[] = {{265, 7}, {4102, 0, 0, 0, true}, {389, 7, 481, 0}};
  static constexpr TrayFallbackSpec kEvery{
      .name = "DEVAC_OptionHCFSelect", .optionId = 810, .choices = kTurns, .trays = kTrays, .testsEveryTray = true};
  static constexpr TrayFallbackSpec kPlain{
      .name = "DEVAC_OptionHCFSelect", .optionId = 810, .choices = kTurns, .trays = kTrays};
  const std::vector<std::string> gather = {"265:3", "4102:3", "481:1", "389:3"};
  const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const struct {
    const TrayFallbackSpec* spec;
    LONG option;  // kListEnd: none in the set
    std::vector<std::string> log;
    LONG source;
  } cases[] = {
      {&kEvery, 5, join({gather, {"810:5", "265:3", "389:3"}}), 3},
      {&kEvery, kListEnd, join({gather, {"265:3", "389:3"}}), 3},
      {&kEvery, 1, join({gather, {"810:1", "265:3", "265:3", "265:3", "389:3", "265:7", "4102:3", "481:1", "389:3",
                                  "265:7", "4102:3", "481:1", "389:3"}}), 7},
      {&kPlain, 5, join({gather, {"810:5"}}), 3},
  };
  for (const auto& k : cases) {
    CTrayFallbackConverter c(owner, *k.spec);
    std::vector<std::string> log;
    CAttrSet set(true);
    if (k.option != kListEnd) set.Add(810, std::make_unique<LoggedInt>(810, k.option, log));
    for (auto [id, v] : std::vector<std::pair<DWORD, LONG>>{{265, 3}, {4102, 3}, {481, 1}, {389, 3}})
      set.Add(id, std::make_unique<LoggedInt>(id, v, log));
    EXPECT_EQ(c.Convert(0, nullptr, &set), 1);
    EXPECT_EQ(log, k.log) << k.option << " " << ::testing::PrintToString(log);
    EXPECT_EQ(GetAttrInt(&set, 265), k.source) << k.option;
  }
}
}  // namespace
