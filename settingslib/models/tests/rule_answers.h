// A runner that checks rules alone: the named rule of the open object over a set of only the given integer
// items, for rules that an earlier rule of the list always answers first in the setting flow.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/models/tests/noted_values.h"

namespace modeltest {

// The rule, the items of the set (kAbsent leaves one out), the rule's answer and any text items of the set.
struct RuleAnswerCase {
  std::string rule;
  std::vector<Item> items;
  int answer;
  std::vector<std::pair<DWORD, std::string>> texts = {};
};

// The named rule among the object's constraint rules, then among its device-option rules; null when none.
inline CConstraintRule* RuleNamed(CDrvQvBase& object, const std::string& name) {
  CConstraintRule* rule = nullptr;
  for (CConstraintRule* r : object.rules)
    if (r->name() == name) rule = r;
  if (!rule)
    for (CConstraintRule* r : object.deviceRules)
      if (r->name() == name) rule = r;
  return rule;
}

// The named converter of the list (the last of that name, the class's own); null when none.
inline CAttrConverter* ConverterNamed(const std::vector<CAttrConverter*>& list, std::string_view name) {
  CAttrConverter* found = nullptr;
  for (CAttrConverter* c : list)
    if (c->name() == name) found = c;
  return found;
}

// The named setting converter of the object (the last of that name); null when none.
inline CAttrConverter* ConverterNamed(CDrvQvBase& object, std::string_view name) {
  return ConverterNamed(object.converters, name);
}

// Fills `set` with only the given items (kAbsent leaves one out) and texts; answers them as " id=value ...".
inline std::string FillRuleSet(CAttrSet& set, const std::vector<Item>& items,
                               const std::vector<std::pair<DWORD, std::string>>& texts = {}) {
  std::string described;
  for (const Item& i : items) {
    described.append(" ").append(std::to_string(i.id)).append("=").append(std::to_string(i.value));
    if (i.value != kAbsent) set.Add(i.id, std::make_unique<CAttrIntValue>(i.value));
  }
  for (const auto& [id, text] : texts) {
    described.append(" ").append(std::to_string(id)).append("='").append(text).append("'");
    set.Add(id, std::make_unique<CAttrStringValue>(text));
  }
  return described;
}

inline void RunRuleAnswers(CDrvQvBase& object, const std::vector<RuleAnswerCase>& cases) {
  for (const RuleAnswerCase& c : cases) {
    CConstraintRule* rule = RuleNamed(object, c.rule);
    ASSERT_NE(rule, nullptr) << c.rule;
    CAttrSet set(true);
    const std::string items = FillRuleSet(set, c.items, c.texts);
    EXPECT_EQ(rule->Check(&set), c.answer) << c.rule << items;
  }
}

// The rule, the items of the set (kAbsent leaves one out), its answer and what each counter holds after the
// check, in the runner's order.
struct CountedRuleCase {
  std::string rule;
  std::vector<Item> items;
  int answer;
  std::vector<int> counts;
};

// Each case's rule over a set of only its items, its counters set to 0 first: its answer and the counts it left
// in `counters` (a counting subclass's own, such as PortraitCounted's `portraits`).
inline void RunCountedRuleAnswers(CDrvQvBase& object, const std::vector<int*>& counters,
                                  const std::vector<CountedRuleCase>& cases) {
  for (const CountedRuleCase& c : cases) {
    CConstraintRule* rule = RuleNamed(object, c.rule);
    ASSERT_NE(rule, nullptr) << c.rule;
    ASSERT_EQ(c.counts.size(), counters.size()) << c.rule;
    CAttrSet set(true);
    const std::string items = FillRuleSet(set, c.items);
    for (int* counter : counters) *counter = 0;
    EXPECT_EQ(rule->Check(&set), c.answer) << c.rule << items;
    std::vector<int> counts;
    for (const int* counter : counters) counts.push_back(*counter);
    EXPECT_EQ(counts, c.counts) << c.rule << items;
  }
}

// A hook's flag over a set of only the given integer items (kAbsent leaves one out).
struct HookFlagCase {
  std::vector<Item> items;
  int want;
};
// The call runs the hook over the set into the flag, which starts at `preset`; it must answer `answer`.
inline void RunHookFlags(const std::vector<HookFlagCase>& cases, const std::function<int(CAttrSet*, int*)>& call,
                         int preset = 7, int answer = 1) {
  for (const HookFlagCase& c : cases) {
    CAttrSet set(true);
    std::string items;
    for (const Item& i : c.items) {
      items.append(" ").append(std::to_string(i.id)).append("=").append(std::to_string(i.value));
      if (i.value != kAbsent) set.Add(i.id, std::make_unique<CAttrIntValue>(i.value));
    }
    int flag = preset;
    EXPECT_EQ(call(&set, &flag), answer) << items;
    EXPECT_EQ(flag, c.want) << items;
  }
}

// The portrait flag by orientation (item 7) and pages per sheet (item 295); 7 where the hook leaves it.
struct PortraitCase {
  LONG orientation, pages;
  int want;
};
inline void RunPortraitFlags(const std::vector<PortraitCase>& cases,
                             const std::function<int(CAttrSet*, int*)>& call) {
  std::vector<HookFlagCase> flags;
  for (const PortraitCase& c : cases) flags.push_back({{{7, c.orientation}, {295, c.pages}}, c.want});
  RunHookFlags(flags, call);
}

// A hook's answer over a set of only the given integer items (kAbsent leaves one out).
struct HookAnswerCase {
  std::vector<Item> items;
  int want;
};
inline void RunHookAnswers(const std::vector<HookAnswerCase>& cases, const std::function<int(CAttrSet*)>& call) {
  for (const HookAnswerCase& c : cases) {
    CAttrSet set(true);
    std::string items;
    for (const Item& i : c.items) {
      items.append(" ").append(std::to_string(i.id)).append("=").append(std::to_string(i.value));
      if (i.value != kAbsent) set.Add(i.id, std::make_unique<CAttrIntValue>(i.value));
    }
    EXPECT_EQ(call(&set), c.want) << items;
  }
}

// Fills `set` with every item 1-999: the value `items` gives (the last one given; kAbsent leaves the item out),
// `otherwise` for the rest; the ids in `noted` note their reads in `reads`.
inline void FillEveryItem(CAttrSet& set, const std::vector<Item>& items, LONG otherwise,
                          const std::vector<DWORD>& noted = {}, std::vector<DWORD>* reads = nullptr) {
  for (DWORD id = 1; id < 1000; ++id) {
    LONG value = otherwise;
    for (const Item& i : items) value = i.id == id ? i.value : value;
    if (value == kAbsent) continue;
    if (reads && std::find(noted.begin(), noted.end(), id) != noted.end())
      set.Add(id, std::make_unique<NotedInt>(id, value, *reads));
    else
      set.Add(id, std::make_unique<CAttrIntValue>(value));
  }
}

// The reads of the `noted` ids, in order, while `call` runs over a set of every item 1-999 (FillEveryItem);
// its answer in `answer` when given.
inline std::vector<DWORD> ReadsOf(const std::vector<Item>& items, LONG otherwise, const std::vector<DWORD>& noted,
                                  const std::function<int(CAttrSet*)>& call, int* answer = nullptr) {
  std::vector<DWORD> reads;
  CAttrSet set(true);
  FillEveryItem(set, items, otherwise, noted, &reads);
  const int r = call(&set);
  if (answer) *answer = r;
  return reads;
}

// `items` with a case's values put in: a value for an id of the list replaces its value, one for another id
// is added at the end.
inline std::vector<Item> ItemsWithValues(std::vector<Item> items, const std::vector<Item>& values) {
  for (const Item& v : values) {
    auto at = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.id == v.id; });
    if (at != items.end())
      at->value = v.value;
    else
      items.push_back(v);
  }
  return items;
}
// The targets, each at 0, with a case's values put in as ItemsWithValues does.
inline std::vector<Item> AtZero(const std::vector<DWORD>& targets, const std::vector<Item>& values) {
  std::vector<Item> items;
  for (DWORD t : targets) items.push_back({t, 0});
  return ItemsWithValues(items, values);
}
// Read lists: `reads`, then `more`.
inline std::vector<DWORD> Then(std::vector<DWORD> reads, const std::vector<DWORD>& more) {
  reads.insert(reads.end(), more.begin(), more.end());
  return reads;
}
// `reads`, then a converter's write of its targets: each read twice more (checked, then set).
inline std::vector<DWORD> Written(std::vector<DWORD> reads, const std::vector<DWORD>& targets) {
  for (int pass = 0; pass < 2; ++pass) reads = Then(std::move(reads), targets);
  return reads;
}
// One write through gathered targets: each target read twice (checked, then set).
inline std::vector<DWORD> WriteReads(const std::vector<DWORD>& targets) { return Written({}, targets); }
// Read lists one after the other.
inline std::vector<DWORD> Joined(std::initializer_list<std::vector<DWORD>> parts) {
  std::vector<DWORD> all;
  for (const std::vector<DWORD>& part : parts) all = Then(std::move(all), part);
  return all;
}
// A mark in an expected read order: one write through the gathered targets, which reads each of them twice
// (checked, then set).
inline constexpr DWORD kWriteMark = 0;
// The read order with each write mark expanded into the write's reads of `gathered`.
inline std::vector<DWORD> WithWrites(const std::vector<DWORD>& reads, const std::vector<DWORD>& gathered) {
  std::vector<DWORD> out;
  for (DWORD id : reads) out = id == kWriteMark ? Written(std::move(out), gathered) : Then(std::move(out), {id});
  return out;
}

// A word of a converter that asks its own item's present value only for the word that clears it: the item's
// value, and how often the converter reads it beyond the reads of an item read beside every target lookup.
struct ClearingWordCase {
  const char* word;
  LONG asked;
  long extraReads;
};
// Each word over a set of only `items` (with `asked` at the case's value); the converter answers 1.
inline void RunClearingWordReads(CDrvQvBase& object, const std::string& converter, LONG keyword, DWORD asked,
                                 DWORD beside, const std::vector<Item>& items,
                                 const std::vector<ClearingWordCase>& cases) {
  CAttrConverter* c = ConverterNamed(object, converter);
  ASSERT_NE(c, nullptr) << converter;
  for (const ClearingWordCase& w : cases)
    ExpectCallReads(converter + " " + w.word, [&](CAttrSet* set) { return c->Convert(keyword, w.word, set); },
                    {{"extraReads", {asked}, {beside}}}, {ItemsWithValues(items, {{asked, w.asked}}), 1, {w.extraReads}});
}

// A word of a converter over `items` with the case's own values put in (ItemsWithValues), its answer and how
// often the converter reads the `counted` ids.
struct CountedReadsCase {
  const char* word;
  std::vector<Item> values;
  int answer;
  long reads;
};
inline void RunCountedReads(CDrvQvBase& object, const std::string& converter, LONG keyword,
                            const std::vector<Item>& items, const std::vector<DWORD>& counted,
                            const std::vector<CountedReadsCase>& cases) {
  CAttrConverter* c = ConverterNamed(object, converter);
  ASSERT_NE(c, nullptr) << converter;
  for (const CountedReadsCase& w : cases)
    ExpectCallReads(converter + " " + w.word, [&](CAttrSet* s) { return c->Convert(keyword, w.word, s); },
                    {{"the counted ids", counted}}, {ItemsWithValues(items, w.values), w.answer, {w.reads}});
}

// A rule over a set of only its inputs (the given integer items, in input order), its answer and the ids it
// reads after the inputs' own reads.
struct ReadsAfterInputsCase {
  std::string rule;
  std::vector<Item> items;
  int answer;
  std::vector<DWORD> after;
};
inline void RunReadsAfterInputs(CDrvQvBase& object, const std::vector<ReadsAfterInputsCase>& cases) {
  for (const ReadsAfterInputsCase& c : cases) {
    CConstraintRule* rule = RuleNamed(object, c.rule);
    ASSERT_NE(rule, nullptr) << c.rule;
    std::vector<DWORD> want;
    for (const Item& i : c.items) want.push_back(i.id);
    want.insert(want.end(), c.after.begin(), c.after.end());
    int answer = -1;
    EXPECT_EQ(ReadsOf(c.items, [&](CAttrSet* set) { return rule->Check(set); }, &answer), want)
        << c.rule << " from " << c.items.front().value;
    EXPECT_EQ(answer, c.answer) << c.rule << " from " << c.items.front().value;
  }
}

// A rule over a set of only the given integer items: its answer and how often it reads each counted item (an
// item an operation reads, such as the pages per sheet of the sheet's orientation, counts that operation's calls).
struct ReadCountCase {
  std::vector<Item> items;
  int answer;
  std::vector<long> reads;  // one per counted id, in the runner's order
};
// The items of a staple-to-punch rule: paper size `size` printed "SameAsPaperSize", punch 514 (bottom) with staple
// 774 (top left), punch unit `holes` (445), one page per sheet in orientation `orientation`.
inline std::vector<Item> BottomPunchTopLeftStaple(LONG size, LONG holes, LONG orientation) {
  return {{8, size}, {262, 267}, {344, 514}, {326, 774}, {445, holes}, {295, 1}, {7, orientation}};
}
inline void RunReadCounts(CDrvQvBase& object, const std::string& rule, const std::vector<DWORD>& counted,
                          const std::vector<ReadCountCase>& cases) {
  CConstraintRule* r = RuleNamed(object, rule);
  ASSERT_NE(r, nullptr) << rule;
  std::vector<ReadTally> tallies;
  for (DWORD id : counted) tallies.push_back({std::to_string(id), {id}});
  for (const ReadCountCase& c : cases)
    ExpectCallReads(rule, [&](CAttrSet* set) { return r->Check(set); }, tallies, {c.items, c.answer, c.reads});
}

// A named rule over a set of only its items: its answer and how often it reads the counted id.
struct RuleReadCountCase {
  std::string rule;
  std::vector<Item> items;
  int answer;
  DWORD counted;
  long reads;
};
inline void RunRuleReadCounts(CDrvQvBase& object, const std::vector<RuleReadCountCase>& cases) {
  for (const RuleReadCountCase& c : cases) {
    CConstraintRule* r = RuleNamed(object, c.rule);
    ASSERT_NE(r, nullptr) << c.rule;
    ExpectCallReads(c.rule, [&](CAttrSet* set) { return r->Check(set); }, {{std::to_string(c.counted), {c.counted}}},
                    {c.items, c.answer, {c.reads}});
  }
}
// The items of a staple-against-holes rule: paper size 9 printed at `output`, punch `punch` with staple `staple`,
// punch unit `holes` (445), one page per sheet in orientation `orientation`.
inline std::vector<Item> HoleCountItems(LONG holes, LONG output, LONG punch, LONG staple, LONG orientation) {
  return {{8, 9}, {262, output}, {344, punch}, {326, staple}, {445, holes}, {295, 1}, {7, orientation}};
}

// The staple-to-punch rule over bottom punch and top-left staple by punch unit, size and orientation: the punch
// unit (445) read once; three and four holes ask the sheet's turn (its operation reads the pages per sheet, 295)
// once on size 8, other units never; `otherSizeTurns`: the turn's reads for four holes on paper size 257.
inline void RunStapleToPunchReadCounts(CDrvQvBase& object, long otherSizeTurns) {
  RunReadCounts(object, "CSR_STAPLEto3PUNCH", {445, 295}, {
      {BottomPunchTopLeftStaple(8, 2, 1), 0, {1, 1}},
      {BottomPunchTopLeftStaple(8, 2, 2), 1, {1, 1}},
      {BottomPunchTopLeftStaple(8, 1, 1), 0, {1, 1}},
      {BottomPunchTopLeftStaple(8, 1, 2), 1, {1, 1}},
      {BottomPunchTopLeftStaple(257, 1, 1), 0, {1, otherSizeTurns}},
      {BottomPunchTopLeftStaple(8, 0, 1), 1, {1, 0}},
  });
}

// A converter's word over a set of only the given integer items: its answer and every id it reads, in order.
struct ConverterReadsCase {
  std::string converter;
  LONG keyword;
  const char* word;
  std::vector<Item> items;
  int answer;
  std::vector<DWORD> reads;
};
inline void RunConverterReads(CDrvQvBase& object, const std::vector<ConverterReadsCase>& cases) {
  for (const ConverterReadsCase& c : cases) {
    CAttrConverter* converter = ConverterNamed(object, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    ExpectCallReads(c.converter + " " + c.word, [&](CAttrSet* set) { return converter->Convert(c.keyword, c.word, set); },
                    {}, {c.items, c.answer, {}, c.reads});
  }
}

// A rule over a set of only the given integer items: its answer and every id it reads, in order.
struct RuleReadsCase {
  std::vector<Item> items;
  int answer;
  std::vector<DWORD> reads;
};
inline void RunRuleReads(CDrvQvBase& object, const std::string& rule, const std::vector<RuleReadsCase>& cases) {
  CConstraintRule* r = RuleNamed(object, rule);
  ASSERT_NE(r, nullptr) << rule;
  for (const RuleReadsCase& c : cases)
    ExpectCallReads(rule, [&](CAttrSet* set) { return r->Check(set); }, {}, {c.items, c.answer, {}, c.reads});
}
// The same with the rule named per case.
struct NamedRuleReadsCase {
  std::string rule;
  std::vector<Item> items;
  int answer;
  std::vector<DWORD> reads;
};
inline void RunRuleReads(CDrvQvBase& object, const std::vector<NamedRuleReadsCase>& cases) {
  for (const NamedRuleReadsCase& c : cases) RunRuleReads(object, c.rule, {{c.items, c.answer, c.reads}});
}

// The binding-side rules (the margin side against the N-up orientation, and against duplex and the pages per
// sheet) call the portrait operation right after their inputs, with nothing read before it (the orientation
// read again only where the pages per sheet leave the flag open), then their rows.
inline void RunBindingSideRulesAskThePortraitFirst(CDrvQvBase& object) {
  RunRuleReads(object, {
      {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 4}, {295, 1}, {7, 1}}, 0, {267, 295, 7, 267}},
      {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 4}, {295, 3}, {7, 1}}, 0, {267, 295, 7, 7, 267}},
      {"CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", {{267, 4}, {16, 1}, {295, 1}, {7, 1}}, 0,
       {267, 16, 295, 7, 267, 267, 267, 267, 267, 267, 267, 16}},
      {"CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", {{267, 4}, {16, 1}, {295, 3}, {7, 2}}, 1,
       {267, 16, 295, 7, 7, 267, 267, 267, 267, 267, 267, 267, 16}},
  });
}

// The cover and insert-sheet tray rules of the families whose rows hold the sheet's tray and the OHP insert sheets'
// tray (389): the sheet's tray is read, then 389, then the row (its first two items again when the trays are one).
inline void RunSheetTrayRuleReads(CDrvQvBase& object) {
  RunRuleReads(object, {
      {"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", {{404, 1}, {481, 1}, {407, 3}, {389, 3}}, 0, {404, 481, 407, 389, 404, 481}},
      {"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", {{404, 1}, {481, 1}, {407, 3}, {389, 4}}, 1, {404, 481, 407, 389}},
      {"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", {{405, 1}, {481, 1}, {408, 3}, {389, 3}}, 0, {405, 481, 408, 389, 405, 481}},
      {"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", {{406, 1}, {481, 0}, {409, 3}, {389, 3}}, 1, {406, 481, 409, 389, 406, 481}},
  });
}

// A form rule that asks the form name's length only when the form path (337) has one, either empty trying the
// row: the three inputs, the lengths, then the row's form creation (336).
inline void RunFormRuleNameAfterPathReads(CDrvQvBase& object, const std::string& path, const std::string& name) {
  CConstraintRule* rule = RuleNamed(object, "CSR_FORMDIRECTORY_REGFORMNAME");
  ASSERT_NE(rule, nullptr);
  auto check = [&](CAttrSet* set) { return rule->Check(set); };
  const std::vector<Item> creating = {{336, 1}};
  for (const CallReadsCase& c : std::vector<CallReadsCase>{
           {.items = creating, .answer = 0, .order = std::vector<DWORD>{336, 337, 338, 337, 336},
            .texts = {{337, ""}, {338, name}}},
           {.items = creating, .answer = 0, .order = std::vector<DWORD>{336, 337, 338, 337, 338, 336},
            .texts = {{337, path}, {338, ""}}},
           {.items = creating, .answer = 1, .order = std::vector<DWORD>{336, 337, 338, 337, 338},
            .texts = {{337, path}, {338, name}}},
       })
    ExpectCallReads("CSR_FORMDIRECTORY_REGFORMNAME", check, {}, c);
}

// Forms at several pages per sheet refused by ten rows, (2..32, 1, any) then (2..32, any, 1), with no row for one
// page per sheet: one page with either form item tries all ten (295 read by each); four pages with the overlay
// stops at the row (4, any, 1).
inline void RunNupFormTenRowsReads(CDrvQvBase& object) {
  const std::vector<DWORD> inputs = {295, 336, 339}, tenMisses(10, 295);
  RunRuleReads(object, "CSR_NUPtoFORM", {
      {{{295, 1}, {336, 1}, {339, 0}}, 1, Then(inputs, tenMisses)},
      {{{295, 1}, {336, 0}, {339, 1}}, 1, Then(inputs, tenMisses)},
      {{{295, 4}, {336, 0}, {339, 1}}, 0, Then(inputs, {295, 295, 336, 295, 295, 295, 295, 295, 339})},
  });
}

// A device-option converter's update (Convert(0, nullptr, set), answering 1) over a set of only the given
// integer items: every id it reads, in order, and the integers the set then holds.
struct DeviceConverterReadsCase {
  std::string converter;
  std::vector<Item> items;
  std::vector<DWORD> reads;
  std::vector<Item> after = {};  // the integers the set holds after the update
};
inline void RunDeviceConverterReads(CDrvQvBase& object, const std::vector<DeviceConverterReadsCase>& cases) {
  for (const DeviceConverterReadsCase& c : cases) {
    CAttrConverter* converter = ConverterNamed(object.deviceConverters, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    ExpectCallReads(c.converter, [&](CAttrSet* set) { return converter->Convert(0, nullptr, set); }, {},
                    {.items = c.items, .answer = 1, .order = c.reads, .after = c.after});
  }
}
// The duplex-unit correction "16 := 1; 321 := 0 when 321 is 2" of a class that looks its two targets up first:
// without the duplex unit (775 = 0) one-sided printing is written, only then is the page composition asked, and a
// booklet ends in a write of its own; with nothing to change, or with the unit, nothing is written.
inline void RunDuplexUnitWritesTheBookletOnItsOwn(CDrvQvBase& object) {
  const std::vector<DWORD> targets = {16, 321}, write = WriteReads(targets);
  RunDeviceConverterReads(object, {
      {"DEVAC_DuplexUnit", {{775, 0}, {16, 2}, {321, 2}}, Joined({targets, {775, 16}, write, {321}, write}),
       {{775, 0}, {16, 1}, {321, 0}}},
      {"DEVAC_DuplexUnit", {{775, 0}, {16, 3}, {321, 1}}, Joined({targets, {775, 16}, write, {321}}),
       {{775, 0}, {16, 1}, {321, 1}}},
      {"DEVAC_DuplexUnit", {{775, 0}, {16, 1}, {321, 2}}, Joined({targets, {775, 16}}), {{775, 0}, {16, 1}, {321, 2}}},
      {"DEVAC_DuplexUnit", {{775, 1}, {16, 2}, {321, 2}}, Joined({targets, {775}}), {{775, 1}, {16, 2}, {321, 2}}},
  });
}
// A device converter's update of the class `className` (for runners that make an object of the class): the
// targets it gathers, the items given, its reads in order (kWriteMark for each write through the targets) and the
// items it changes; every other item stays as given.
struct ClassDeviceConverterCase {
  const char* className;
  const char* converter;
  std::vector<DWORD> gathered;
  std::vector<Item> items;
  std::vector<DWORD> reads;
  std::vector<Item> changed;
};
// The case as RunDeviceConverterReads takes it: the reads with their writes, the items given with the changed put in.
inline DeviceConverterReadsCase ReadsCaseOf(const ClassDeviceConverterCase& k) {
  std::map<DWORD, LONG> after;
  for (const Item& i : k.items) after[i.id] = i.value;
  for (const Item& i : k.changed) after[i.id] = i.value;
  DeviceConverterReadsCase c{k.converter, k.items, WithWrites(k.reads, k.gathered)};
  for (auto [id, v] : after) c.after.push_back({id, v});
  return c;
}


}  // namespace modeltest
