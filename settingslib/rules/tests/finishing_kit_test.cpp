#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/rules/finishing_kit.h"
#include "settingslib/rules/model_base.h"

namespace {

using namespace finishing;

constexpr Position kTwo[] = {{"Upper", 10, 20, true}, {"Bottom", 30, 40, false}};

// A plain word follows the orientation and the pages' turning; the LAND and PORT forms name the orientation
// they write and follow the turning only; a word without those forms does not take them.
TEST(PositionWords, WordsAndTheirOrientationForms) {
  struct Case {
    const char* value;
    bool landscape, turned;
    LONG code;
    Arg orientation;
    bool matched;
  } cases[] = {
      {"Upper", false, false, 10, kAnyValue, true}, {"upper", true, false, 20, kAnyValue, true},
      {"Upper", false, true, 20, kAnyValue, true},  {"Upper", true, true, 10, kAnyValue, true},
      {"UpperLAND", false, false, 20, 2, true},     {"UpperLAND", true, true, 10, 2, true},
      {"UpperPORT", true, false, 10, 1, true},      {"UpperPORT", false, true, 20, 1, true},
      {"Bottom", true, false, 40, kAnyValue, true}, {"BottomLAND", false, false, 0, kAnyValue, false},
      {"Left", false, false, 0, kAnyValue, false},  {"UpperLANDX", false, false, 0, kAnyValue, false},
  };
  for (const Case& c : cases) {
    const PositionChoice got = ChoosePosition(c.value, kTwo, c.landscape, c.turned);
    EXPECT_EQ(got.matched, c.matched) << c.value << " " << c.landscape << c.turned;
    if (!c.matched) continue;
    EXPECT_EQ(got.code, c.code) << c.value << " " << c.landscape << c.turned;
    EXPECT_EQ(got.orientation.i, c.orientation.i) << c.value << " " << c.landscape << c.turned;
  }
  EXPECT_FALSE(ChoosePosition(nullptr, kTwo, false, false).matched);
}

// A suffix follows the word before its forms, and the offset is added to the codes.
TEST(PositionWords, SuffixAndOffset) {
  EXPECT_EQ(ChoosePosition("UpperLeftStapleLessLAND", kStaplePositions, false, false, "StapleLess", 4096).code,
            4096 + 0x0203);
  EXPECT_EQ(ChoosePosition("BottomStapleLess", kTwo, true, false, "StapleLess", 1).code, 41);
  EXPECT_FALSE(ChoosePosition("UpperLAND", kTwo, false, false, "StapleLess", 1).matched);
  EXPECT_FALSE(ChoosePosition("Upper", kTwo, false, false, "StapleLess", 1).matched);
}

// The LAND form can take the PORT form's code; the orientation it writes stays its own.
TEST(PositionWords, LandFormWithThePortraitCode) {
  struct Case {
    const char* value;
    bool turned;
    LONG code;
    LONG orientation;
  } cases[] = {{"UpperLAND", false, 10, 2}, {"UpperLAND", true, 20, 2}, {"UpperPORT", false, 10, 1},
               {"UpperPORT", true, 20, 1}};
  for (const Case& c : cases) {
    const PositionChoice got =
        ChoosePosition(c.value, kTwo, false, c.turned, "", 0, NamedForms::PortraitCode);
    ASSERT_TRUE(got.matched) << c.value << c.turned;
    EXPECT_EQ(got.code, c.code) << c.value << c.turned;
    EXPECT_EQ(got.orientation.i, c.orientation) << c.value << c.turned;
  }
}

// On the set's sheet: orientation 7 and the pages per sheet (295); the number of the position comes along.
TEST(PositionWords, OnTheSheetOfTheSet) {
  struct Case {
    const char* value;
    LONG orientation, pages;  // 0: no item
    LONG code, number;
  } cases[] = {
      {"LeftDouble", 1, 1, 0x0303, 1},  {"LeftDouble", 2, 1, 0x0202, 1},   {"LeftDouble", 2, 2, 0x0303, 1},
      {"UpperLeft", 0, 0, 0x0103, 2},   {"BottomDouble", 1, 8, 0x0404, 7}, {"UpperRightLAND", 1, 1, 0x0103, 4},
      {"BottomLeft", 1, 32, 0x0204, 8},
  };
  for (const Case& c : cases) {
    CAttrSet set(true);
    if (c.orientation) set.Add(7, std::make_unique<CAttrIntValue>(c.orientation));
    if (c.pages) set.Add(295, std::make_unique<CAttrIntValue>(c.pages));
    const PositionChoice got = ChoosePositionOnSheet(c.value, kStaplePositions, &set);
    ASSERT_TRUE(got.matched) << c.value;
    EXPECT_EQ(got.code, c.code) << c.value << " " << c.orientation << " " << c.pages;
    EXPECT_EQ(got.number, c.number) << c.value;
  }
  const LONG punchNumbers[] = {1, 2, 3, 4};
  for (size_t i = 0; i < std::size(kPunchPositions); ++i)
    EXPECT_EQ(ChoosePositionOnSheet(kPunchPositions[i].word, kPunchPositions, nullptr).number, punchNumbers[i]);
  EXPECT_FALSE(ChoosePositionOnSheet("MixSize", kStaplePositions, nullptr).matched);
}

// The pages per sheet and the orientation are read once each, in the order asked, whatever the word.
TEST(PositionWords, SheetItemsReadInTheOrderAsked) {
  for (const char* value : {"LeftDouble", "UpperLeftLAND", "MixSize"})
    for (SheetReads order : {SheetReads::PagesFirst, SheetReads::OrientationFirst}) {
      std::vector<DWORD> reads;
      CAttrSet set(true);
      modeltest::AddNotedInts(set, {{7, 2}, {295, 2}}, reads);
      ChoosePositionOnSheet(value, kStaplePositions, &set, NamedForms::OwnCode, order);
      EXPECT_EQ(reads, (order == SheetReads::PagesFirst ? std::vector<DWORD>{295, 7} : std::vector<DWORD>{7, 295}))
          << value;
    }
}

// Read as the word needs: a plain word both items in the order asked, a LAND or PORT form the pages alone,
// an unknown word neither; the codes are those of the whole sheet, a suffix and an offset as given.
TEST(PositionWords, SheetItemsReadAsTheWordNeeds) {
  const struct {
    const char* value;
    SheetReads order;
    std::vector<DWORD> reads;
    const char* suffix = "";
    LONG offset = 0;
  } cases[] = {
      {"LeftDouble", SheetReads::PagesFirst, {295, 7}}, {"LeftDouble", SheetReads::OrientationFirst, {7, 295}},
      {"UpperLeftLAND", SheetReads::OrientationFirst, {295}}, {"UpperLeftPORT", SheetReads::PagesFirst, {295}},
      {"MixSize", SheetReads::OrientationFirst, {}},
      {"UpperLeftStapleLess", SheetReads::PagesFirst, {295, 7}, "StapleLess", 4096},
      {"RightDoubleStapleLessPORT", SheetReads::PagesFirst, {295}, "StapleLess", 4096},
      {"UpperLeft", SheetReads::PagesFirst, {}, "StapleLess", 4096},
  };
  for (const auto& c : cases)
    for (const LONG pages : {1, 2}) {
      std::vector<DWORD> reads;
      CAttrSet set(true);
      modeltest::AddNotedInts(set, {{7, 2}, {295, pages}}, reads);
      const PositionChoice got =
          ChoosePositionAsItNeeds(c.value, kStaplePositions, &set, c.order, NamedForms::OwnCode, c.suffix, c.offset);
      EXPECT_EQ(reads, c.reads) << c.value;
      EXPECT_EQ(got.matched, !c.reads.empty()) << c.value;
      CAttrSet plain(true);
      plain.Add(7, std::make_unique<CAttrIntValue>(2));
      plain.Add(295, std::make_unique<CAttrIntValue>(pages));
      const PositionChoice whole = ChoosePositionOnSheet(c.value, kStaplePositions, &plain, NamedForms::OwnCode,
                                                         SheetReads::PagesFirst, c.suffix, c.offset);
      EXPECT_EQ(got.matched, whole.matched) << c.value;
      EXPECT_EQ(got.code, whole.code) << c.value << pages;
      EXPECT_EQ(got.orientation.i, whole.orientation.i) << c.value;
    }
}

TEST(PositionWords, TurningPagesPerSheet) {
  struct Case {
    LONG pages;  // 0: no item
    bool turned;
  } cases[] = {{2, true}, {8, true}, {32, true}, {1, false}, {4, false}, {16, false}, {0, false}};
  for (const Case& c : cases) {
    CAttrSet set(true);
    if (c.pages) set.Add(295, std::make_unique<CAttrIntValue>(c.pages));
    EXPECT_EQ(TurnedPages(&set, 295), c.turned) << c.pages;
  }
  EXPECT_FALSE(TurnedPages(nullptr, 295));
}

// The bin of "NotSpecified" by the finisher kinds the caller names and the finishing settings.
TEST(FinishingWords, UnspecifiedOutputBin) {
  struct Item {
    DWORD id;
    LONG value;
  };
  struct Case {
    std::vector<Item> items;
    LONG bin;
  } cases[] = {
      {{{807, 11}, {326, 1}}, 12},
      {{{807, 7}}, 24},
      {{{807, 17}, {4097, 2}}, 12},
      {{{807, 16}, {794, 1}, {4112, 2}, {326, 1}}, 21},
      {{{807, 16}, {794, 1}, {4112, 0}, {326, 1}}, 12},
      {{{807, 16}, {344, 1}}, 23},
      {{{807, 16}, {4097, 6}}, 23},
      {{{807, 16}, {4097, 3}}, 20},
      {{{807, 16}}, 24},
      {{{807, 10}, {798, 1}}, 26},
      {{{807, 10}}, 1},
      {{}, 1},
  };
  for (const Case& c : cases) {
    CAttrSet set(true);
    for (const Item& i : c.items) set.Add(i.id, std::make_unique<CAttrIntValue>(i.value));
    // The finishing items a case does not name read 0.
    for (DWORD id : {326u, 344u, 4097u, 794u, 4112u, 798u})
      if (!set.Find(id)) set.Add(id, std::make_unique<CAttrIntValue>(0));
    EXPECT_EQ(UnspecifiedOutputBin(&set, {11}, {7, 17}), c.bin) << c.items.size() << " " << c.bin;
  }
}

// After a setting string, SRA3 and user papers shorter than 140.0 mm leave the main tray of finisher 3.
class CMainTrayObject : public CQvDdmBase {
 public:
  using CQvDdmBase::CQvDdmBase;
  void SetAttributeTrueFunc() override {
    CTraceScope scope(u"", u"CMainTrayObject::SetAttributeTrueFunc()", owner_, logFlags_);
    ShortPapersToBin1(*this);
  }
};

class MainTrayObject : public modeltest::ModelTest {
 protected:
  void SetUp() override {
    model = std::make_unique<modeltest::InstallUnregistered<CMainTrayObject>>(
        machine, std::string(catalogue::kFixtel7100Pcl.name), "2.0.0.0", kKindPrinter, 0, 1);
  }
  void TearDown() override {
    ModelTest::TearDown();
    model.reset();
  }
  std::unique_ptr<modeltest::InstallUnregistered<CMainTrayObject>> model;
};

TEST_F(MainTrayObject, ShortPapersGoToBin1) {
  using modeltest::kAbsent;
  // User paper 3 (264) of long edge 1399, user paper 4 (265) of 1400; 0 is "SameAsPaperSize" as 267 is.
  struct Case {
    std::vector<modeltest::Item> given;
    LONG bin;
  } cases[] = {
      {{{807, 3}, {266, 23}, {8, 261}, {262, 267}}, 1},
      {{{807, 3}, {266, 28}, {8, 261}, {262, 0}}, 1},
      {{{807, 3}, {266, 1}, {8, 9}, {262, 261}}, 1},
      {{{807, 3}, {266, 23}, {8, 264}, {262, 267}}, 1},
      {{{807, 3}, {266, 23}, {8, 265}, {262, 267}}, 23},
      {{{807, 3}, {266, 23}, {8, 266}, {262, 267}}, 1},  // not defined: no long edge
      {{{807, 3}, {266, 23}, {8, 9}, {262, 267}}, 23},
      {{{807, 1}, {266, 23}, {8, 261}, {262, 267}}, 23},
      {{{807, 3}, {266, 12}, {8, 261}, {262, 267}}, 12},
      {{{807, kAbsent}, {266, 23}, {8, 261}, {262, 267}}, 23},
      {{{807, 3}, {266, 23}, {8, 261}, {262, kAbsent}}, 23},
      {{{807, 3}, {266, 23}, {8, kAbsent}, {262, 267}}, 23},
  };
  for (const Case& c : cases) {
    modeltest::CMemoryItems::items.clear();
    modeltest::Given({{12, 1}, {1313, 1000}, {1323, 1399}, {1314, 1000}, {1324, 1400}});
    modeltest::Given(c.given);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(qvPAPI_SetEX(h, "Copies:2"), 1);
    EXPECT_EQ(Working(266), c.bin) << "case " << (&c - cases);
    Close();
  }
}

// The four items are read before the hook decides, also without the finisher it acts for.
TEST_F(MainTrayObject, ShortPapersReadTheirItemsFirst) {
  modeltest::CMemoryItems::items.clear();
  modeltest::Given({{12, 1}, {807, 1}, {266, 23}, {8, 261}, {262, 267}});
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:2"), 1);
  const std::vector<unsigned> order{807, 266, 8, 262};
  const auto reads = modeltest::ItemReads(s.sink.Texts(), "CMainTrayObject::SetAttributeTrueFunc()");
  EXPECT_EQ(modeltest::Only(reads, order), order);
  Close();
}

}  // namespace
