#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/rules/model_kit.h"

namespace {

using namespace modeltest;

class CTrimmingModel : public CQvDdmBase {
 public:
  using CQvDdmBase::CQvDdmBase;
  int GetUserFormIndex(LONG code) override { return UserFormIndexNone(code); }
};

class TrimmingSize : public ModelTest {
 protected:
  void SetUp() override {
    model = std::make_unique<InstallUnregistered<CTrimmingModel>>(
        machine, std::string(catalogue::kFixtel7100Pcl.name), "2.0.0.0", kKindPrinter, 0, 1);
  }
  void TearDown() override {
    ModelTest::TearDown();
    model.reset();
  }
  std::unique_ptr<InstallUnregistered<CTrimmingModel>> model;
};

// The converter's trimming amount. The custom paper's long side (556) is the output paper's length here;
// without both units the entered number becomes half the length less the default.
TEST_F(TrimmingSize, ByTheUnitsAndThePaper) {
  using Width = CDrvQvBase::TrimmingWidth;
  constexpr Width kWhole = Width::kWhole, k16 = Width::kSigned16;
  struct Case {
    LONG trimmer, booklet, longSide, entered;
    int answer;
    LONG result, number;
    Width width = kWhole;
  } cases[] = {
      {1, 1, 4200, 2000, 1, 100, 2000},
      {1, 1, 4200, 1900, 1, 200, 1900},
      {1, 1, 4200, 1899, 0, -7, 1899},
      {1, 1, 4200, 2090, 0, -7, 2090},
      {1, 1, 4201, 2080, 1, 20, 2080},
      {0, 1, 4200, 5, 1, 80, 2020},
      {1, 0, 4200, 99999, 1, 80, 2020},
      {kAbsent, 1, 4200, 2000, 0, -7, 2000},
      {1, kAbsent, 4200, 2000, 0, -7, 2000},
      {1, 1, kAbsent, 2000, 0, -7, 2000},
      {1, 1, 4200, 2000, 1, 100, 2000, k16},
      // The whole number counts; in 16 bits only its low 16 bits.
      {1, 1, 4200, 2100 - 65536 - 100, 0, -7, 2100 - 65536 - 100},
      {1, 1, 4200, 2100 + 65536 - 100, 0, -7, 2100 + 65536 - 100},
      {1, 1, 4200, 2100 - 65536 - 100, 1, 100, 2100 - 65536 - 100, k16},
      {1, 1, 4200, 2100 + 65536 - 100, 1, 100, 2100 + 65536 - 100, k16},
      {1, 1, 4200, INT32_MIN, 0, -7, INT32_MIN},
      {1, 1, 4200, INT32_MAX, 0, -7, INT32_MAX},
      {1, 1, 4200, INT32_MIN, 0, -7, INT32_MIN, k16},
      {1, 1, INT32_MAX, INT32_MIN, 0, -7, INT32_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.trimmer << " " << c.booklet << " " << c.longSide << " " << c.entered
                                    << (c.width == k16 ? " 16 bits" : ""));
    CMemoryItems::items.clear();
    Given({{8, 256}, {262, 267}, {9, c.longSide}, {556, c.longSide}, {828, c.trimmer}, {794, c.booklet}});
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(h->object->CreatePDInfo(), 1);
    LONG result = -7, number = c.entered;
    EXPECT_EQ(h->object->ClampTrimmingSizeForConverter(200, 20, 80, &number, &result, c.width), c.answer);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(number, c.number);
    Close();
  }
}

// The rules' check. The second output is the trimming, the first what it leaves of half the output paper;
// without both units the trimming becomes the substitute.
TEST_F(TrimmingSize, TheRulesCheck) {
  struct Case {
    LONG trimmer, booklet, longSide, outputPaper;
    SHORT trimming;
    int answer;
    SHORT left, trimmingAfter;
  } cases[] = {
      {1, 1, 4200, 267, 100, 1, 2000, 100},
      {1, 1, 4200, 267, 200, 1, 1900, 200},
      {1, 1, 4200, 267, 201, 0, -7, 201},
      {1, 1, 4200, 267, 20, 1, 2080, 20},
      {1, 1, 4200, 267, 19, 0, -7, 19},
      {1, 1, 4201, 267, 20, 1, 2080, 20},  // half the length, rounded toward zero
      {0, 1, 4200, 267, 500, 1, 2020, 80},
      {1, 0, 4200, 267, 5, 1, 2020, 80},
      {kAbsent, 1, 4200, 267, 100, 0, -7, 100},
      {1, kAbsent, 4200, 267, 100, 0, -7, 100},
      {1, 1, kAbsent, 267, 100, 0, -7, 100},  // no length
      {1, 1, 4200, 20000, 100, -1, -7, 100},  // a paper code the model cannot use
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.trimmer << " " << c.booklet << " " << c.longSide << " " << c.outputPaper
                                    << " " << c.trimming);
    CMemoryItems::items.clear();
    Given({{8, 256}, {262, c.outputPaper}, {9, c.longSide}, {556, c.longSide}, {828, c.trimmer}, {794, c.booklet}});
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(h->object->CreatePDInfo(), 1);
    SHORT left = -7, trimming = c.trimming;
    EXPECT_EQ(h->object->CheckTrimmingSizeForRule(200, 20, 80, &left, &trimming), c.answer);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(trimming, c.trimmingAfter);
    EXPECT_EQ(h->object->CheckTrimmingSizeForRule(200, 20, 80, nullptr, &trimming), 0);
    EXPECT_EQ(h->object->CheckTrimmingSizeForRule(200, 20, 80, &left, nullptr), 0);
    Close();
  }
}

// Without both units the check's substitute is the trimming and half the length less it what it leaves, kept
// when the substitute is out of the bounds too; with both units a refusal leaves the first output alone.
TEST_F(TrimmingSize, TheRulesCheckLeavesTheSubstituteWhenItRefuses) {
  // trimmer, booklet, substitute, answer, left, trimming after (entered 100)
  const std::tuple<LONG, LONG, LONG, int, SHORT, SHORT> rows[] = {
      {0, 1, 10, 0, 2090, 10},  {1, 0, 300, 0, 1800, 300}, {0, 0, 19, 0, 2081, 19},
      {0, 1, 20, 1, 2080, 20},  {1, 1, 10, 1, 2000, 100},  {1, 1, 300, 1, 2000, 100},
  };
  for (const auto& [trimmer, booklet, x, answer, left, after] : rows) {
    SCOPED_TRACE(testing::Message() << trimmer << " " << booklet << " " << x);
    CMemoryItems::items.clear();
    Given({{8, 256}, {262, 267}, {9, 4200}, {556, 4200}, {828, trimmer}, {794, booklet}});
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(h->object->CreatePDInfo(), 1);
    SHORT value = -7, trimming = 100;
    EXPECT_EQ(h->object->CheckTrimmingSizeForRule(200, 20, x, &value, &trimming), answer);
    EXPECT_EQ(value, left);
    EXPECT_EQ(trimming, after);
    Close();
  }
}

}  // namespace
