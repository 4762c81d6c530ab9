#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/frame/registry.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/rules/common_colour.h"
#include "settingslib/rules/common_job.h"
#include "settingslib/rules/common_layout.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/rules/owner_kit.h"

namespace {

class Owner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

void Put(CAttrSet& s, DWORD id, LONG v) { s.Add(id, std::make_unique<CAttrIntValue>(v)); }

// A value refused part-way through its targets (a text for an item held as an integer) changes none of them:
// the box password stays as it was.
TEST(TargetWrites, ARefusedWriteChangesNoTarget) {
  auto text = [](CAttrSet& set, DWORD id) { return static_cast<CAttrStringValue*>(FindAttr(&set, id))->text(); };
  Owner o;
  auto& password = o.Make<common::AC_SintenBoxPassword>();
  CAttrSet set(true);
  set.Add(36869, std::make_unique<CAttrPasswordValue>("old"));
  Put(set, 552, 0);
  EXPECT_EQ(password.Convert(1159, "1234", &set), 0);
  EXPECT_EQ(text(set, 36869), "old");
  EXPECT_EQ(GetAttrInt(&set, 552), 0);
  CAttrSet texts(true);
  texts.Add(36869, std::make_unique<CAttrPasswordValue>("old"));
  texts.Add(552, std::make_unique<CAttrStringValue>("x"));
  EXPECT_EQ(password.Convert(1159, "1234", &texts), 1);
  EXPECT_EQ(text(texts, 36869), "1234");
  EXPECT_EQ(text(texts, 552), "");
}

// The targets are looked up in order and the first one missing stops the lookup; without a set they count as
// present.
TEST(TargetWrites, TargetsLookedUpInOrderUpToTheFirstMissing) {
  static constexpr DWORD kTargets[] = {320, 326, 7};
  std::vector<DWORD> reads;
  CAttrSet set(true);
  set.Add(320, std::make_unique<modeltest::NotedInt>(320, 0, reads));
  set.Add(7, std::make_unique<modeltest::NotedInt>(7, 1, reads));
  EXPECT_FALSE(AllTargetsPresent(&set, kTargets));
  EXPECT_EQ(reads, std::vector<DWORD>{320});
  set.Add(326, std::make_unique<modeltest::NotedInt>(326, 0, reads));
  reads.clear();
  EXPECT_TRUE(AllTargetsPresent(&set, kTargets));
  EXPECT_EQ(reads, (std::vector<DWORD>{320, 326, 7}));
  EXPECT_TRUE(AllTargetsPresent(nullptr, kTargets));
}

TEST(NupConverter, NineUpWordsOnlyWhereTheModelHasThem) {
  Owner o;
  auto& plain = o.Make<common::AC_Nup>();
  auto& nine = o.Make<common::AC_NupNineUp>();
  auto& fit = o.Make<common::AC_FitToOutPaperNineUp>();
  CAttrSet set(true);
  for (DWORD id : {295u, 264u, 7u}) Put(set, id, 1);
  EXPECT_EQ(plain.Convert(1053, "9Up-JunTATE", &set), 0);
  EXPECT_EQ(GetAttrInt(&set, 295), 1);
  EXPECT_EQ(nine.Convert(1053, "9Up-GyakuTATE-LAND", &set), 1);
  EXPECT_EQ(GetAttrInt(&set, 295), 9);
  EXPECT_EQ(GetAttrInt(&set, 264), 6);
  EXPECT_EQ(GetAttrInt(&set, 7), 2);
  EXPECT_EQ(nine.Convert(1053, "16Up-JunYOKO", &set), 1);  // the other counts stay, the orientation too
  EXPECT_EQ(GetAttrInt(&set, 295), 16);
  EXPECT_EQ(GetAttrInt(&set, 7), 2);
  EXPECT_EQ(nine.Convert(1053, "1Up-PORT", &set), 0);
  EXPECT_EQ(nine.Convert(1003, "9Up-JunYOKO", &set), 0);  // another converter's keyword
  EXPECT_EQ(fit.Convert(1003, "9up-junyoko", nullptr), 1);
  EXPECT_EQ(fit.name(), "AC_FitToOutPaper");
  EXPECT_EQ(nine.name(), "AC_Nup");
}

// Looking the targets up first: every word, a refused one too, reads the three targets in order, and a missing
// one refuses even a known word, writing nothing; the word then writes through that lookup.
TEST(NupConverter, TargetsFirstLooksTheTargetsUpBeforeTheWord) {
  Owner o;
  auto& first = o.Make<common::AC_NupTargetsFirst>();
  auto& fit = o.Make<common::AC_FitToOutPaperTargetsFirst>();
  auto& plain = o.Make<common::AC_Nup>();
  std::vector<DWORD> reads;
  CAttrSet set(true);
  for (DWORD id : {295u, 264u}) set.Add(id, std::make_unique<modeltest::NotedInt>(id, 1, reads));
  EXPECT_EQ(first.Convert(1053, "2Up-Jun", &set), 0);
  EXPECT_EQ(reads, (std::vector<DWORD>{295, 264}));
  EXPECT_EQ(GetAttrInt(&set, 295), 1);
  set.Add(7, std::make_unique<modeltest::NotedInt>(7, 1, reads));
  reads.clear();
  EXPECT_EQ(first.Convert(1053, "zz", &set), 0);
  EXPECT_EQ(reads, (std::vector<DWORD>{295, 264, 7}));
  reads.clear();
  EXPECT_EQ(plain.Convert(1053, "zz", &set), 0);
  EXPECT_EQ(reads, std::vector<DWORD>{});
  EXPECT_EQ(fit.Convert(1003, "4Up-GyakuTATE-LAND", &set), 1);
  EXPECT_EQ(GetAttrInt(&set, 295), 4);
  EXPECT_EQ(GetAttrInt(&set, 264), 6);
  EXPECT_EQ(GetAttrInt(&set, 7), 2);
  EXPECT_EQ(first.Convert(1053, "1Up", &set), 1);  // the orientation stays
  EXPECT_EQ(GetAttrInt(&set, 295), 1);
  EXPECT_EQ(GetAttrInt(&set, 7), 2);
  EXPECT_EQ(first.Convert(1053, "2Up-Gyaku", nullptr), 1);
  EXPECT_EQ(first.Convert(1053, "zz", nullptr), 0);
  EXPECT_EQ(first.Convert(1003, "2Up-Gyaku", &set), 0);
}

// Nine pages per sheet with the targets looked up first: a refused word reads the three targets, the nine-up
// words are taken.
TEST(NupConverter, NineUpTargetsFirstTakesNineAfterTheLookup) {
  Owner o;
  auto& nup = o.Make<common::AC_NupNineUpTargetsFirst>();
  auto& fit = o.Make<common::AC_FitToOutPaperNineUpTargetsFirst>();
  std::vector<DWORD> reads;
  CAttrSet set(true);
  for (DWORD id : {295u, 264u, 7u}) set.Add(id, std::make_unique<modeltest::NotedInt>(id, 1, reads));
  for (CAttrConverter* c : {static_cast<CAttrConverter*>(&nup), static_cast<CAttrConverter*>(&fit)}) {
    reads.clear();
    EXPECT_EQ(c->Convert(c == &nup ? 1053 : 1003, "9Up", &set), 0) << c->name();
    EXPECT_EQ(reads, (std::vector<DWORD>{295, 264, 7})) << c->name();
  }
  EXPECT_EQ(nup.Convert(1053, "9Up-GyakuTATE-LAND", &set), 1);
  EXPECT_EQ(GetAttrInt(&set, 295), 9);
  EXPECT_EQ(GetAttrInt(&set, 264), 6);
  EXPECT_EQ(GetAttrInt(&set, 7), 2);
  EXPECT_EQ(fit.Convert(1003, "9up-juntate", nullptr), 1);
  EXPECT_EQ(fit.Convert(1053, "9Up-JunTATE", &set), 0);
  EXPECT_EQ(nup.name(), "AC_Nup");
  EXPECT_EQ(fit.name(), "AC_FitToOutPaper");
}

TEST(ToneLevelConverter, BlackOnlyWritesTheBlackLevelAlone) {
  Owner o;
  auto& low = o.Make<common::AC_AdjustColorLowBlack>();
  auto& high = o.Make<common::AC_AdjustColorHighBlack>();
  CAttrSet set(true);  // the black level, the colour index and the switch; no other colour's target
  for (DWORD id : {401u, 403u, 391u, 483u}) Put(set, id, 5);
  struct Case {
    const char* value;
    int want;
    LONG level;
  } cases[] = {
      {"Black[-3]", 1, 1}, {"black[3]", 1, 64}, {"Black[4]", 0, 64}, {"Cyan[0]", 0, 64}, {"Black0", 0, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(low.Convert(1085, c.value, &set), c.want);
    EXPECT_EQ(GetAttrInt(&set, 401), c.level);
  }
  EXPECT_EQ(GetAttrInt(&set, 391), 0);
  EXPECT_EQ(GetAttrInt(&set, 483), 1);
  EXPECT_EQ(high.Convert(1087, "Black[0]", &set), 1);
  EXPECT_EQ(GetAttrInt(&set, 403), 8 << 16);
  EXPECT_EQ(high.Convert(1087, "Yellow[0]", nullptr), 0);
  // The four-colour form needs every colour's target.
  auto& four = o.Make<common::AC_AdjustColorLow>();
  EXPECT_EQ(four.Convert(1085, "Black[0]", &set), 0);
}

// A black-only tone level given no value text refuses it before it looks anything up, with a set and without.
TEST(ToneLevelConverter, BlackOnlyRefusesNoValueTextBeforeItsTargets) {
  Owner o;
  CAttrConverter* tones[] = {&o.Make<common::AC_AdjustColorLowBlack>(), &o.Make<common::AC_AdjustColorMidBlack>(),
                             &o.Make<common::AC_AdjustColorHighBlack>()};
  const LONG keywords[] = {1085, 1086, 1087};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(keywords[i]);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    for (DWORD id : {401u, 402u, 403u, 391u, 483u}) set.Add(id, std::make_unique<modeltest::NotedInt>(id, 5, reads));
    EXPECT_EQ(tones[i]->Convert(keywords[i], nullptr, &set), 0);
    EXPECT_EQ(reads, std::vector<DWORD>{});
    EXPECT_EQ(GetAttrInt(&set, 391), 5);
    EXPECT_EQ(tones[i]->Convert(keywords[i], nullptr, nullptr), 0);
  }
}

// Given no value text, every common converter and each variant the families pick refuses it before it reads
// anything, with a set and without one, whatever the keyword.
TEST(CommonConverters, RefuseNoValueTextBeforeAnyRead) {
  Owner o;
  AddConverters(o, CommonConverters());
  std::vector<CAttrConverter*> converters = o.converters;
  converters.push_back(&o.Make<common::AC_NupTargetsFirst>());
  converters.push_back(&o.Make<common::AC_FitToOutPaperTargetsFirst>());
  converters.push_back(&o.Make<common::AC_NupNineUpTargetsFirst>());
  converters.push_back(&o.Make<common::AC_FitToOutPaperNineUpTargetsFirst>());
  converters.push_back(&o.Make<common::AC_NupNineUp>());
  converters.push_back(&o.Make<common::AC_AdjustColorLowBlack>());
  ASSERT_GE(converters.size(), 130u);
  std::vector<DWORD> reads;
  CAttrSet set(true);
  for (DWORD id = 1; id < 10000; ++id) set.Add(id, std::make_unique<modeltest::NotedInt>(id, 1, reads));
  for (DWORD id = 36865; id < 36875; ++id) set.Add(id, std::make_unique<modeltest::NotedText>(id, "", reads));
  for (CAttrConverter* c : converters)
    for (LONG keyword = 1000; keyword < 1500; ++keyword) {
      reads.clear();
      EXPECT_EQ(c->Convert(keyword, nullptr, &set), 0) << c->name() << " " << keyword;
      EXPECT_EQ(reads, std::vector<DWORD>{}) << c->name() << " " << keyword;
      EXPECT_EQ(c->Convert(keyword, nullptr, nullptr), 0) << c->name() << " " << keyword;
    }
  reads.clear();
  for (DWORD id : {274u, 289u, 295u, 391u, 402u, 471u}) EXPECT_EQ(GetAttrInt(&set, id), 1) << id;
  // A class that takes a missing text as the empty one looks the N-up targets up, as for the empty text.
  for (CAttrConverter* c : {static_cast<CAttrConverter*>(&o.Make<common::AC_NupTargetsFirstNoTextAsEmpty>()),
                            static_cast<CAttrConverter*>(&o.Make<common::AC_FitToOutPaperTargetsFirstNoTextAsEmpty>())})
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
      reads.clear();
      EXPECT_EQ(c->Convert(c->name() == "AC_Nup" ? 1053 : 1003, value, &set), 0) << c->name();
      EXPECT_EQ(reads, (std::vector<DWORD>{295, 264, 7})) << c->name();
    }
}

// The bracket and file converters look their targets up, in order, before they read the value: a value they
// refuse still reads every target once, and an accepted one then writes them (a check pass and a write pass).
TEST(ColourConverters, LookTheTargetsUpBeforeTheValue) {
  Owner o;
  auto& contrast = o.Make<common::AC_AdjustObjectContrast>();
  auto& mid = o.Make<common::AC_AdjustColorMid>();
  auto& lowBlack = o.Make<common::AC_AdjustColorLowBlack>();
  auto& monitorFile = o.Make<common::AC_ICCProfileMonitorFile>();
  const std::vector<DWORD> midTargets = {402, 393, 396, 399, 391, 483};
  std::vector<DWORD> midWritten = midTargets;
  for (int pass = 0; pass < 2; ++pass) midWritten.insert(midWritten.end(), midTargets.begin(), midTargets.end());
  const std::string tooLong(129, 'a');
  struct Case {
    CAttrConverter* converter;
    LONG keyword;
    const char* value;
    int answer;
    std::vector<DWORD> reads;
  } cases[] = {
      {&contrast, 1084, "Text[-101]", 0, {282, 283, 284, 285}},
      {&mid, 1086, "Magenta[4]", 0, midTargets},
      {&mid, 1086, nullptr, 0, {}},
      {&mid, 1086, "Magenta[-3]", 1, midWritten},
      {&lowBlack, 1085, "Cyan[0]", 0, {401, 391, 483}},
      {&monitorFile, 1091, tooLong.c_str(), 0, {289, 471}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(none)");
    std::vector<DWORD> reads;
    CAttrSet set(true);
    for (DWORD id : {282u, 283u, 284u, 285u, 401u, 402u, 393u, 396u, 399u, 391u, 483u, 471u})
      set.Add(id, std::make_unique<modeltest::NotedInt>(id, 0, reads));
    set.Add(289, std::make_unique<modeltest::NotedText>(289, "", reads));
    EXPECT_EQ(c.converter->Convert(c.keyword, c.value, &set), c.answer);
    EXPECT_EQ(reads, c.reads);
  }
}

// The binding margin widths are looked up once, before the side and the number are read; an accepted value
// writes through that lookup (one lookup pass, then the write), a refused one only looks them up, and a missing
// width ends the lookup there.
TEST(BindingMarginPlace, LooksTheWidthsUpOnce) {
  Owner o;
  auto& place = o.Make<common::AC_BindingMarginPlace>();
  const std::vector<DWORD> once = {268, 269};
  const std::vector<DWORD> written = {268, 269, 268, 269, 268, 269};
  constexpr LONG kAbsent = -99;
  struct Case {
    const char* value;
    LONG front, back;  // kAbsent: not in the set
    int answer;
    std::vector<DWORD> reads;
    LONG frontAfter, backAfter;
  } cases[] = {
      {"face[25]", 7, 8, 1, written, 25, 8},
      {"REVERCE[500]", 7, 8, 1, written, 7, 500},
      {"FACE[]", 7, 8, 1, written, 0, 8},
      {"FACE[501]", 7, 8, 0, once, 7, 8},
      {"BACK[5]", 7, 8, 0, once, 7, 8},
      {"FACE25", 7, 8, 0, once, 7, 8},
      {"FACE[25]", kAbsent, 8, 0, {}, kAbsent, 8},
      {"FACE[25]", 7, kAbsent, 0, {268}, 7, kAbsent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    if (c.front != kAbsent) set.Add(268, std::make_unique<modeltest::NotedInt>(268, c.front, reads));
    if (c.back != kAbsent) set.Add(269, std::make_unique<modeltest::NotedInt>(269, c.back, reads));
    EXPECT_EQ(place.Convert(1070, c.value, &set), c.answer);
    EXPECT_EQ(reads, c.reads);
    reads.clear();
    if (c.frontAfter != kAbsent) {
      EXPECT_EQ(GetAttrInt(&set, 268), c.frontAfter);
    }
    if (c.backAfter != kAbsent) {
      EXPECT_EQ(GetAttrInt(&set, 269), c.backAfter);
    }
  }
  EXPECT_EQ(place.Convert(1070, "REVERCE[3]", nullptr), 1);
  EXPECT_EQ(place.Convert(1070, "REVERCE[3", nullptr), 0);
}

// The box number and password look their targets up, in order, before they read the value: a value they
// refuse still reads each target once; an accepted one reads them as often as before.
TEST(BoxConverters, LookTheTargetsUpBeforeTheValue) {
  Owner o;
  auto& number = o.Make<common::AC_SintenBoxNumber>();
  auto& password = o.Make<common::AC_SintenBoxPassword>();
  const std::string digits21(21, '1');
  auto readsOf = [](CAttrConverter& c, LONG keyword, const char* value, int answer) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    set.Add(435, std::make_unique<modeltest::NotedText>(435, "", reads));
    set.Add(36869, std::make_unique<modeltest::NotedText>(36869, "", reads));
    set.Add(552, std::make_unique<modeltest::NotedText>(552, "", reads));
    EXPECT_EQ(c.Convert(keyword, value, &set), answer) << value;
    return reads;
  };
  const std::vector<DWORD> box = {435}, both = {36869, 552};
  for (const char* value : {"0", "501", "x"}) EXPECT_EQ(readsOf(number, 1158, value, 0), box) << value;
  for (const char* value : {"12a", " 1", digits21.c_str()}) EXPECT_EQ(readsOf(password, 1159, value, 0), both) << value;
  const std::vector<DWORD> accepted = readsOf(number, 1158, "500", 1);
  EXPECT_EQ(accepted.front(), 435u);
  const std::vector<DWORD> acceptedBoth = readsOf(password, 1159, "", 1);
  EXPECT_EQ(std::vector<DWORD>(acceptedBoth.begin(), acceptedBoth.begin() + 2), both);
}

// Two-sided printing gathers the duplex item before it asks the duplex unit (775), once, and only then
// compares the word.
TEST(DuplexConverter, LooksItsTargetUpBeforeTheUnit) {
  Owner o;
  auto& duplex = o.Make<CChoiceConverter>(common::AC_Duplex);
  struct Case {
    const char* value;
    LONG unit;
    int answer;
    LONG duplexAfter;
  } cases[] = {
      {"LongEdge", 1, 1, 2}, {"ShortEdge", 1, 1, 3}, {"LongEdge", 0, 0, 0}, {"None", 0, 1, 1}, {"Both", 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " unit " + std::to_string(c.unit));
    std::vector<DWORD> reads;
    CAttrSet set(true);
    set.Add(16, std::make_unique<modeltest::NotedInt>(16, 0, reads));
    set.Add(775, std::make_unique<modeltest::NotedInt>(775, c.unit, reads));
    EXPECT_EQ(duplex.Convert(1004, c.value, &set), c.answer);
    ASSERT_GE(reads.size(), 2u);
    EXPECT_EQ(std::vector<DWORD>(reads.begin(), reads.begin() + 2), (std::vector<DWORD>{16, 775}));
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 775u), 1);
    EXPECT_EQ(GetAttrInt(&set, 16), c.duplexAfter);
  }
}

// A value that counts how often it is read (each read of a value asks its type).
template <class Value>
class CountedRead : public Value {
 public:
  template <class... A>
  explicit CountedRead(int& reads, A&&... a) : Value(std::forward<A>(a)...), reads_(&reads) {}
  DWORD GetType() const override {
    ++*reads_;
    return Value::GetType();
  }

 private:
  int* reads_;
};

// With mixed-size printing on, a paper-size word first clears the rotation, the last target, while every target
// is there; another keyword, mixed sizes off or not an integer, or a missing target leave the set alone. The
// mixed-size item is read once, after the targets are found.
TEST(MixedSizeRotation, ClearedBeforeAPaperSizeWord) {
  static constexpr DWORD kTargets[] = {8, 327, 437};
  struct Case {
    const char* what;
    LONG keyword;
    int mixed;  // -1: absent, 2: a text "1"
    bool pairedThere;
    LONG rotation;
    int reads;  // of the mixed-size item
  } cases[] = {
      {"cleared", 1041, 1, true, 0, 1},          {"another keyword", 1042, 1, true, 5, 0},
      {"mixed sizes off", 1041, 0, true, 5, 1},  {"no mixed-size item", 1041, -1, true, 5, 0},
      {"a text item", 1041, 2, true, 5, 1},      {"a target missing", 1041, 1, false, 5, 0},
  };
  for (const Case& c : cases) {
    CAttrSet set(true);
    Put(set, 8, 9);
    if (c.pairedThere) Put(set, 327, 4);
    Put(set, 437, 5);
    int reads = 0;
    if (c.mixed == 2)
      set.Add(498, std::make_unique<CountedRead<CAttrStringValue>>(reads, "1"));
    else if (c.mixed >= 0)
      set.Add(498, std::make_unique<CountedRead<CAttrIntValue>>(reads, c.mixed));
    ClearRotationForMixedSizes(c.keyword, &set, kTargets);
    EXPECT_EQ(reads, c.reads) << c.what;
    EXPECT_EQ(GetAttrInt(&set, 437), c.rotation) << c.what;
    EXPECT_EQ(GetAttrInt(&set, 8), 9) << c.what;
  }
  ClearRotationForMixedSizes(1041, nullptr, kTargets);
}

}  // namespace

// A member asks its owner's registration kind and model id as the fields the registration gave, without the
// traced driver questions.
TEST(OwnerRegistration, KindAndModelWithoutATracedQuestion) {
  SinkScope s;
  CQvDdmBase fax(kLogTrace | kLogVerbose, "P", "D", kKindFax, 107, 1028, 0x01000000, 46);
  CQvDdmBase printer(kLogTrace | kLogVerbose, "P", "D", kKindPrinter, 106, 1027, 0x01000000, 46);
  const size_t before = s.sink.rows.size();
  EXPECT_TRUE(IsFaxOwner(fax));
  EXPECT_FALSE(IsFaxOwner(printer));
  EXPECT_EQ(OwnerModelId(printer), 1027);
  EXPECT_EQ(OwnerModelId(fax), 1028);
  EXPECT_TRUE(OwnerDriverIdIn(printer, {1019, 1027}));
  Owner bare;
  EXPECT_FALSE(IsFaxOwner(bare));
  EXPECT_EQ(OwnerModelId(bare), 0);
  EXPECT_EQ(s.sink.rows.size(), before);
  fax.GetDriverType();  // the traced question does show in this sink
  EXPECT_GT(s.sink.rows.size(), before);
}
