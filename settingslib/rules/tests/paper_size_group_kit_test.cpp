/*
 * Checks converters that replace the sizes a paper size group does not offer with default ones.
 * Each test fills a CAttrSet with integer items, has an owner make a converter from a constexpr
 * spec, runs Convert and looks at the items again. Fallback specs judge the paper size (item 8)
 * and the output size (item 262) separately, while reset specs change all their targets as soon as
 * one of them holds a listed size. Item 804 gives the group unless the spec names another. The
 * last two tests also fix how often, and in what order, items are read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "settingslib/models/tests/noted_values.h"
#include "settingslib/rules/paper_size_group_kit.h"

namespace {

// A minimal owner with zero log flags and a null window. Converters come from it as references, so
// it has to stay in scope for as long as its converter is used.
class Owner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

// kListEnd closes each list of groups or sizes and is not itself a value to match.
constexpr LONG kSmallGroups[] = {0, 3, kListEnd};
constexpr LONG kJapan[] = {1, kListEnd};
constexpr LONG kSmallOut[] = {12, 43, kListEnd};
constexpr LONG kJapanOut[] = {278, 6, kListEnd};
// Each row pairs groups with the sizes they lack. With no third list the same sizes judge both
// items: in group 0 an output size of 43 becomes 267, just as a paper size of 12 in group 3
// becomes 9.
constexpr PaperSizeGroupFallback kFallbacks[] = {{kSmallGroups, kSmallOut}, {kJapan, kJapanOut}};
constexpr PaperSizeGroupSpec kPlain{"DEVAC_PaperSizeGroup", kFallbacks};
// Spells out what kPlain leaves to defaults: group item 804, then 9 and 267 as the replacements
// for items 8 and 262. The last pair adds a companion, item 327, which is set to 8.
constexpr PaperSizeGroupSpec kWithCompanion{"DEVAC_PaperSizeGroup", kFallbacks, 804, 9, 267, 327, 8};

struct Case {
  const char* what;
  std::optional<LONG> group, paper, output, companion;
  LONG wantPaper, wantOutput, wantCompanion;
};

// An empty value adds no item at all. That differs from adding 0, since 0 is a real group with a
// fallback of its own.
void Put(CAttrSet& s, DWORD id, std::optional<LONG> v) {
  if (v) s.Add(id, std::make_unique<CAttrIntValue>(*v));
}

TEST(PaperSizeGroupKit, FallsBackByTheGroupsSizes) {
  // In the first row 12 is in group 3's list, so the paper size becomes 9, while 267 is not listed
  // and stays. In the last row 12 would fall back too, but without item 262 nothing is written;
  // the expected -1 is what GetAttrInt answers for an absent item.
  const Case cases[] = {
      {"paper outside group 3", 3, 12, 267, 13, 9, 267, 13},
      {"output outside group 0, paper kept", 0, 8, 43, 13, 8, 267, 13},
      {"both outside group 1", 1, 278, 6, 13, 9, 267, 13},
      {"inside group 1", 1, 12, 43, 13, 12, 43, 13},
      {"a group without a fallback", 2, 12, 43, 13, 12, 43, 13},
      {"no group", std::nullopt, 12, 43, 13, 12, 43, 13},
      {"no output size: nothing changes", 3, 12, std::nullopt, 13, 12, -1, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Owner o;
    auto& conv = o.Make<CPaperSizeGroupConverter>(kPlain);
    CAttrSet set(true);
    Put(set, 804, c.group);
    Put(set, 8, c.paper);
    Put(set, 262, c.output);
    Put(set, 327, c.companion);
    // Convert answers 1 whether or not it changed anything, so only the items show what happened.
    EXPECT_EQ(conv.Convert(0, nullptr, &set), 1);
    EXPECT_EQ(GetAttrInt(&set, 8), c.wantPaper);
    EXPECT_EQ(GetAttrInt(&set, 262), c.wantOutput);
    // kPlain names no companion, so item 327 keeps its 13 even where the paper size falls back.
    EXPECT_EQ(GetAttrInt(&set, 327), c.wantCompanion);
  }
}

TEST(PaperSizeGroupKit, CompanionFollowsThePaperSizeAndIsNeeded) {
  Owner o;
  auto& conv = o.Make<CPaperSizeGroupConverter>(kWithCompanion);
  CAttrSet set(true);
  Put(set, 804, 3);
  Put(set, 8, 12);
  Put(set, 262, 12);
  Put(set, 327, 13);
  EXPECT_EQ(conv.Convert(0, nullptr, &set), 1);
  EXPECT_EQ(GetAttrInt(&set, 8), 9);
  EXPECT_EQ(GetAttrInt(&set, 327), 8);
  EXPECT_EQ(GetAttrInt(&set, 262), 267);

  // The same values without item 327. The companion's absence stops the whole conversion, so the
  // paper size stays 12 instead of becoming 9.
  CAttrSet lacking(true);
  Put(lacking, 804, 3);
  Put(lacking, 8, 12);
  Put(lacking, 262, 12);
  EXPECT_EQ(conv.Convert(0, nullptr, &lacking), 1);
  EXPECT_EQ(GetAttrInt(&lacking, 8), 12);
  EXPECT_EQ(conv.Convert(0, nullptr, nullptr), 1);
}

// A group whose output sizes fall back by a list of their own: a paper size of the paper list only, or an
// output size of the output list only, falls back alone.
TEST(PaperSizeGroupKit, OutputSizesByTheirOwnList) {
  // 43 is in both lists, 12 only in the paper list and 6 only in the output list, so each list can
  // be seen working alone. The arrays are static because a constexpr spec can refer only to
  // objects with static storage.
  static constexpr LONG kPaper[] = {12, 43, kListEnd};
  static constexpr LONG kOutput[] = {43, 6, kListEnd};
  static constexpr PaperSizeGroupFallback kOwnOutput[] = {{size_groups::k034, kPaper, kOutput}};
  static constexpr PaperSizeGroupSpec kSpec{"DEVAC_PaperSizeGroup", kOwnOutput};
  // Group 4 with 12 in both items gives 9 and 12, because 12 is missing from the output list. This
  // test neither stores nor checks item 327, so the companion columns are just 0.
  const Case cases[] = {
      {"paper of the paper list, output of neither", 4, 12, 12, 0, 9, 12, 0},
      {"output of the output list only", 0, 8, 6, 0, 8, 267, 0},
      {"both lists", 3, 43, 43, 0, 9, 267, 0},
      {"group 1 has no fallback", 1, 12, 6, 0, 12, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Owner o;
    auto& conv = o.Make<CPaperSizeGroupConverter>(kSpec);
    CAttrSet set(true);
    Put(set, 804, c.group);
    Put(set, 8, c.paper);
    Put(set, 262, c.output);
    EXPECT_EQ(conv.Convert(0, nullptr, &set), 1);
    EXPECT_EQ(GetAttrInt(&set, 8), c.wantPaper);
    EXPECT_EQ(GetAttrInt(&set, 262), c.wantOutput);
  }
}

// A paper size of the reset list falls back with the further targets; one of the lacking list leaves them.
TEST(PaperSizeGroupKit, ResetSizesTakeTheFurtherTargets) {
  static constexpr LONG kLacks[] = {12, 43, kListEnd};
  static constexpr LONG kLong[] = {307, 308, kListEnd};
  // The empty third member gives groups 0, 3 and 4 no output list of their own, so kLacks judges
  // their output sizes too. The fourth is the reset list; group 1's row has none.
  static constexpr PaperSizeGroupFallback kWithLong[] = {{size_groups::k1, kLacks}, {size_groups::k034, kLacks, {}, kLong}};
  // Pairs of an item and the value it takes on a reset: 321 becomes 0 and 296 becomes 514.
  static constexpr SizeGroupTarget kLayout[] = {{321, 0}, {296, 514}};
  static constexpr PaperSizeGroupSpec kSpec{.name = "DEVAC_PaperSizeGroup", .fallbacks = kWithLong, .companionId = 327,
                                            .furtherTargets = kLayout};
  struct Further {
    const char* what;
    std::optional<LONG> group, paper, output, layout;
    LONG wantPaper, wantOutput, wantCompanion, wantLayout, wantOrder;
  };
  // In the first row 308 is a reset size, so the paper size, the companion and both further
  // targets change; the output size becomes 267 because 43 is in kLacks. In the last row item 321
  // is absent, and even that output size of 43 then stays.
  const Further cases[] = {
      {"a long size: paper and layout", 3, 308, 43, 2, 9, 267, 8, 0, 514},
      {"a lacking size: the layout kept", 0, 12, 8, 2, 9, 8, 8, 2, 1},
      {"an offered size", 4, 8, 8, 2, 8, 8, 13, 2, 1},
      {"a group without reset sizes", 1, 307, 8, 2, 307, 8, 13, 2, 1},
      {"a further target missing: nothing", 3, 307, 43, std::nullopt, 307, 43, 13, -1, 1},
  };
  for (const Further& c : cases) {
    SCOPED_TRACE(c.what);
    Owner o;
    CAttrConverter& conv = MakePaperSizeGroup<kSpec>(o);
    CAttrSet set(true);
    Put(set, 804, c.group);
    Put(set, 8, c.paper);
    Put(set, 262, c.output);
    Put(set, 327, 13);
    Put(set, 321, c.layout);
    // Item 296 is present in every case, so the row with a missing further target rests on item
    // 321 alone.
    Put(set, 296, 1);
    EXPECT_EQ(conv.Convert(0, nullptr, &set), 1);
    EXPECT_EQ(GetAttrInt(&set, 8), c.wantPaper);
    EXPECT_EQ(GetAttrInt(&set, 262), c.wantOutput);
    EXPECT_EQ(GetAttrInt(&set, 327), c.wantCompanion);
    EXPECT_EQ(GetAttrInt(&set, 321), c.wantLayout);
    EXPECT_EQ(GetAttrInt(&set, 296), c.wantOrder);
  }
}

// Three items that fall back together, each by a list of its own.
constexpr LONG kBody1[] = {7, 258, kListEnd};
constexpr LONG kResult1[] = {7, 259, kListEnd};
constexpr LONG kCover1[] = {257, 282, kListEnd};
constexpr LONG kBody2[] = {315, kListEnd};
constexpr LONG kCover2[] = {314, kListEnd};
// A list of the end mark alone matches no size, so the target in that position can never start a
// reset.
constexpr LONG kNone[] = {kListEnd};
constexpr SizeGroupTarget kBookSizes[] = {{8247, 9}, {8250, 9}, {8269, 8}};
// The lists in a row go with the targets of kBookSizes by position: the first judges item 8247,
// the second 8250 and the third 8269.
constexpr SizeGroupResetRow kBookRows[] = {{size_groups::k1, {kBody1, kResult1, kCover1}},
                                           {size_groups::k2, {kBody2, kNone, kCover2}}};
constexpr SizeGroupResetSpec kBookReset{"DEVAC_PaperSizeGroup_Book", kBookSizes, kBookRows};

TEST(PaperSizeGroupKit, TargetsResetTogether) {
  struct Together {
    const char* what;
    std::optional<LONG> group, body, result, cover;
    LONG wantBody, wantResult, wantCover;
  };
  // In the first row only the result's 259 is listed, yet all three targets are written. In the
  // fourth row 315 is a listed body size of group 2, but it sits on the result, whose list is
  // kNone, so nothing changes.
  const Together cases[] = {
      {"a lacking result resets all three", 1, 9, 259, 8, 9, 9, 8},
      {"a lacking cover alone resets all three", 1, 13, 13, 282, 9, 9, 8},
      {"a lacking body", 2, 315, 13, 12, 9, 9, 8},
      {"each target by its own list: a body size on the result", 2, 13, 315, 12, 13, 315, 12},
      {"all offered", 1, 13, 13, 12, 13, 13, 12},
      {"a group without a row", 3, 258, 259, 282, 258, 259, 282},
      {"no group", std::nullopt, 258, 259, 282, 258, 259, 282},
      {"a target missing: nothing", 1, 258, std::nullopt, 282, 258, -1, 282},
  };
  for (const Together& c : cases) {
    SCOPED_TRACE(c.what);
    Owner o;
    CAttrConverter& conv = MakePaperSizeGroup<kBookReset>(o);
    CAttrSet set(true);
    Put(set, 804, c.group);
    Put(set, 8247, c.body);
    Put(set, 8250, c.result);
    Put(set, 8269, c.cover);
    EXPECT_EQ(conv.Convert(0, nullptr, &set), 1);
    EXPECT_EQ(GetAttrInt(&set, 8247), c.wantBody);
    EXPECT_EQ(GetAttrInt(&set, 8250), c.wantResult);
    EXPECT_EQ(GetAttrInt(&set, 8269), c.wantCover);
  }
}

// Another group item (an 8K/16K switch) with the same form; the member takes the name its table gives.
TEST(PaperSizeGroupKit, ResetByAnotherGroupItem) {
  static constexpr LONG kSwitch0[] = {0, kListEnd};
  static constexpr LONG kWide[] = {283, kListEnd};
  static constexpr LONG kWideCover[] = {282, kListEnd};
  static constexpr SizeGroupResetRow kRows[] = {{kSwitch0, {kWide, kWide, kWideCover}}};
  // The last member makes item 806 the group item in place of 804. Both sets below hold 1 in item
  // 804, for which kRows has no row, so a reset can come only from the 0 in item 806.
  static constexpr SizeGroupResetSpec kSpec{"DEVAC_8K16K_Book", kBookSizes, kRows, 806};
  Owner o;
  CAttrConverter& conv = MakePaperSizeGroup<kSpec>(o);
  EXPECT_EQ(conv.name(), "DEVAC_8K16K_Book");
  // 258, 13 and 257 are in none of this spec's lists, so the set stays as it is.
  CAttrSet kept(true);
  Put(kept, 804, 1);
  Put(kept, 806, 0);
  Put(kept, 8247, 258);
  Put(kept, 8250, 13);
  Put(kept, 8269, 257);
  EXPECT_EQ(conv.Convert(0, nullptr, &kept), 1);
  EXPECT_EQ(GetAttrInt(&kept, 8247), 258);
  EXPECT_EQ(GetAttrInt(&kept, 8269), 257);
  // Only the cover differs from the set above: 282 is in kWideCover, and that one match resets all
  // three targets.
  CAttrSet set(true);
  Put(set, 804, 1);
  Put(set, 806, 0);
  Put(set, 8247, 258);
  Put(set, 8250, 13);
  Put(set, 8269, 282);
  EXPECT_EQ(conv.Convert(0, nullptr, &set), 1);
  EXPECT_EQ(GetAttrInt(&set, 8247), 9);
  EXPECT_EQ(GetAttrInt(&set, 8250), 9);
  EXPECT_EQ(GetAttrInt(&set, 8269), 8);
  EXPECT_EQ(conv.Convert(0, nullptr, nullptr), 1);
}

// An integer that counts how often it is looked at.
class CountedGroup : public CAttrIntValue {
 public:
  CountedGroup(LONG v, int& reads) : CAttrIntValue(v), reads_(&reads) {}
  // Counts calls of GetType, so the test relies on each read of the item checking its type exactly
  // once.
  DWORD GetType() const override {
    ++*reads_;
    return CAttrIntValue::GetType();
  }

 private:
  int* reads_;
};

// The group item is read once, whichever of the groups' rows holds it (or none does), for both converters.
TEST(PaperSizeGroupKit, ReadsTheGroupOnce) {
  static constexpr LONG kWide[] = {283, kListEnd};
  static constexpr SizeGroupResetRow kRows[] = {{size_groups::k1, {kWide, kWide, kWide}},
                                                {size_groups::k2, {kWide, kWide, kWide}},
                                                {size_groups::k034, {kWide, kWide, kWide}}};
  static constexpr SizeGroupResetSpec kReset{"DEVAC_PaperSizeGroup", kBookSizes, kRows};
  static constexpr PaperSizeGroupSpec kFallback{"DEVAC_PaperSizeGroup", size_groups::kLacking<kWide, kWide, kWide>};
  // Groups 1 and 2 match the first and second rows, 0 and 4 the last, and 7 none, so a read
  // repeated for each row would show in the count.
  for (LONG group : {1, 2, 0, 4, 7}) {
    for (int which = 0; which < 2; ++which) {
      SCOPED_TRACE(testing::Message() << "group " << group << (which ? " reset" : " fallback"));
      Owner o;
      CAttrConverter& conv = which ? MakePaperSizeGroup<kReset>(o) : MakePaperSizeGroup<kFallback>(o);
      int reads = 0;
      CAttrSet set(true);
      set.Add(804, std::make_unique<CountedGroup>(group, reads));
      // Stores the items of both converters, so neither stops early for want of one. 13 is in no
      // list, so nothing is replaced.
      for (DWORD id : {8, 262, 8247, 8250, 8269}) Put(set, id, 13);
      EXPECT_EQ(conv.Convert(0, nullptr, &set), 1);
      EXPECT_EQ(reads, 1);
    }
  }
}

// The reads of a fallback converter over a set of only 8, 262, 327 and the group (each noted): the paper size
// is tested once against the group's sizes; a spec with group tests asks the group once per value, one with
// the groups in turn once per fallback until one holds.
TEST(PaperSizeGroupKit, ReadsThePaperSizeOnceAndTheGroupByItsTests) {
  static constexpr LONG kWide[] = {283, kListEnd};
  static constexpr LONG kTests[] = {0, 1, 2, 3, 4, kListEnd};
  static constexpr PaperSizeGroupSpec kOnce{.name = "DEVAC_PaperSizeGroup",
                                            .fallbacks = size_groups::kLacking<kWide, kWide, kWide>,
                                            .companionId = 327};
  // Five group tests mean five reads of item 804 for any group: group 1 matches the second value,
  // but the remaining ones are still asked.
  static constexpr PaperSizeGroupSpec kTested{.name = "DEVAC_PaperSizeGroup",
                                              .fallbacks = size_groups::kLacking<kWide, kWide, kWide>,
                                              .companionId = 327,
                                              .groupTests = kTests};
  // The rows are asked in the order 1, 2, then 0, 3 and 4, stopping at the first that holds: one
  // read for group 1, two for group 2, three for group 4 and also three for group 7, which no row
  // holds.
  static constexpr PaperSizeGroupSpec kInTurn{.name = "DEVAC_PaperSizeGroup",
                                              .fallbacks = size_groups::kLacking<kWide, kWide, kWide>,
                                              .companionId = 327,
                                              .groupsInTurn = true};
  struct ReadCase {
    const PaperSizeGroupSpec* spec;
    LONG group;
    std::vector<DWORD> reads;
  };
  // The first 8, 262 and 327 are read before the group. The second 8 and 262 are the tests against
  // the group's sizes, which is why they are missing for group 7.
  const std::vector<ReadCase> cases = {
      {&kOnce, 1, {8, 262, 327, 804, 8, 262}},
      {&kOnce, 7, {8, 262, 327, 804}},
      {&kTested, 1, {8, 262, 327, 804, 804, 804, 804, 804, 8, 262}},
      {&kTested, 4, {8, 262, 327, 804, 804, 804, 804, 804, 8, 262}},
      {&kTested, 7, {8, 262, 327, 804, 804, 804, 804, 804}},
      {&kInTurn, 1, {8, 262, 327, 804, 8, 262}},
      {&kInTurn, 2, {8, 262, 327, 804, 804, 8, 262}},
      {&kInTurn, 4, {8, 262, 327, 804, 804, 804, 8, 262}},
      {&kInTurn, 7, {8, 262, 327, 804, 804, 804}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "group " << c.group << (c.spec == &kTested ? " tested" : "")
                                    << (c.spec == &kInTurn ? " in turn" : ""));
    Owner o;
    // The spec is a template argument fixed at compile time, so the case's pointer chooses between
    // three separate instantiations.
    CAttrConverter& conv = c.spec == &kTested   ? MakePaperSizeGroup<kTested>(o)
                           : c.spec == &kInTurn ? MakePaperSizeGroup<kInTurn>(o)
                                                : MakePaperSizeGroup<kOnce>(o);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    // The value 9 is in no list, so the recorded order holds reads of an unchanged set.
    for (DWORD id : {8, 262, 327}) set.Add(id, std::make_unique<modeltest::NotedInt>(id, 9, reads));
    set.Add(804, std::make_unique<modeltest::NotedInt>(804, c.group, reads));
    EXPECT_EQ(conv.Convert(0, nullptr, &set), 1);
    // Compared before the GetAttrInt calls below, which look at the same noted items.
    EXPECT_EQ(reads, c.reads);
    EXPECT_EQ(GetAttrInt(&set, 8), 9);
    EXPECT_EQ(GetAttrInt(&set, 262), 9);
  }
}

}  // namespace
