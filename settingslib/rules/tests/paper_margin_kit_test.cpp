#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/tests/form_noting.h"
#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/rules/paper_margin_kit.h"

namespace {

using namespace modeltest;

class PaperMarginKit : public ModelTest {
 protected:
  void SetUp() override {
    model = std::make_unique<InstallUnregistered<CQvDdmBase>>(machine, std::string(catalogue::kFixtel7100Pcl.name),
                                                               "2.0.0.0", kKindPrinter, 0, 1);
  }
  void TearDown() override {
    ModelTest::TearDown();
    model.reset();
  }
  // Opens the printer with user paper 3 (210 x 297 mm) stored and no other item.
  void OpenWithUserPaper3() {
    ASSERT_TRUE(StoreUserPaper({3, 2100, 2970}));
    CMemoryItems::items.clear();
    ASSERT_NE(Open(), nullptr);
  }
  std::unique_ptr<InstallUnregistered<CQvDdmBase>> model;
};

constexpr PaperExtent kPapers[] = {{"A4", 2100, 2970}};

// User papers past the model's count answer 0 though their forms exist; those within it and the named papers
// are checked as CheckPaperMargins checks them.
TEST_F(PaperMarginKit, UserPapersPastTheCountAreRefused) {
  HANDLE p = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
  for (int n : {10, 11, 20}) {
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    FORM_INFO_1W form{0, name.data(), {210000, 297000}, {0, 0, 210000, 297000}};
    ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
  }
  ClosePrinter(p);
  CMemoryItems::items.clear();
  ASSERT_NE(Open(), nullptr);
  const LONG margins[4] = {10, 10, 10, 10};
  struct Case {
    const char* paper;
    int want;
  } cases[] = {{"User10", 1}, {"user10", 1}, {"User11", 0}, {"USER20", 0}, {"User9", 0}, {"A4", 1}, {"A5", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(CheckPaperMarginsUpTo(*h->object, c.paper, margins, kPapers, kMarginsUpTo500, 10), c.want) << c.paper;
  }
  EXPECT_EQ(CheckPaperMargins(*h->object, "User11", margins, kPapers, kMarginsUpTo500), 1);
  EXPECT_EQ(CheckPaperMarginsUpTo(*h->object, nullptr, margins, kPapers, kMarginsUpTo500, 10), 0);
}

// A user paper is named only by one of the words "User1" to "User20" (in any case): other spellings of its
// number are no paper, with or without a count.
TEST_F(PaperMarginKit, UserPapersOnlyByTheirWords) {
  ASSERT_NO_FATAL_FAILURE(OpenWithUserPaper3());
  const LONG margins[4] = {10, 10, 10, 10};
  struct Case {
    const char* paper;
    int want;
  } cases[] = {{"User3", 1},  {"user3", 1},  {"USER3", 1},   {"User03", 0}, {"USER003", 0}, {"User3x", 0},
               {"User 3", 0}, {"User+3", 0}, {"User3.5", 0}, {" User3", 0}, {"User", 0},    {"User0", 0},
               {"User4", 0},  {"User23", 0}, {"A4", 1},      {"A5", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(CheckPaperMargins(*h->object, c.paper, margins, kPapers, kMarginsUpTo500), c.want) << c.paper;
    EXPECT_EQ(CheckPaperMarginsUpTo(*h->object, c.paper, margins, kPapers, kMarginsUpTo500, 20), c.want) << c.paper;
  }
  EXPECT_EQ(CheckPaperMarginsUpTo(*h->object, "User3", margins, kPapers, kMarginsUpTo500, 3), 1);
  EXPECT_EQ(CheckPaperMarginsUpTo(*h->object, "User3", margins, kPapers, kMarginsUpTo500, 2), 0);
  EXPECT_EQ(CheckPaperMargins(*h->object, nullptr, margins, kPapers, kMarginsUpTo500), 0);
}

// With `UserPaperNames::Exact` a user paper is named only by its word as written; the fixed papers still compare
// without regard to case.
TEST_F(PaperMarginKit, UserPaperWordsExactlyAsWritten) {
  ASSERT_NO_FATAL_FAILURE(OpenWithUserPaper3());
  const LONG margins[4] = {10, 10, 10, 10};
  struct Case {
    const char* paper;
    int anyCase, exact;
  } cases[] = {{"User3", 1, 1}, {"user3", 1, 0}, {"USER3", 1, 0}, {"uSER3", 1, 0},
               {"User4", 0, 0}, {"A4", 1, 1},    {"a4", 1, 1},    {"A5", 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(CheckPaperMargins(*h->object, c.paper, margins, kPapers, kMarginsUpTo500), c.anyCase) << c.paper;
    EXPECT_EQ(CheckPaperMargins(*h->object, c.paper, margins, kPapers, kMarginsUpTo500, UserPaperEdges::AsGiven, 0,
                                UserPaperNames::Exact),
              c.exact)
        << c.paper;
  }
}

// A user paper stored with its sizes the other way round: as given its long-edge size is the length; with
// LargerIsLength the larger size is, and both readings agree on one stored the usual way.
TEST_F(PaperMarginKit, UserPaperEdgesAsGivenOrLargerAsLength) {
  Use9xFamily();
  CMemoryItems::items.clear();
  Given({{1313, 1480}, {1323, 1000}, {1314, 1000}, {1324, 1480}});  // paper 3 reversed, paper 4 not
  ASSERT_NE(Open(), nullptr);
  struct Case {
    const char* paper;
    LONG margins[4];
    UserPaperEdges edges;
    int want;
  } cases[] = {
      {"User3", {0, 500, 0, 500}, UserPaperEdges::AsGiven, 0},
      {"User3", {500, 0, 500, 0}, UserPaperEdges::AsGiven, 1},
      {"User3", {0, 500, 0, 500}, UserPaperEdges::LargerIsLength, 1},
      {"User3", {500, 0, 500, 0}, UserPaperEdges::LargerIsLength, 0},
      {"User4", {0, 500, 0, 500}, UserPaperEdges::AsGiven, 1},
      {"User4", {0, 500, 0, 500}, UserPaperEdges::LargerIsLength, 1},
      {"User4", {500, 0, 500, 0}, UserPaperEdges::LargerIsLength, 0},
      {"User5", {0, 0, 0, 0}, UserPaperEdges::LargerIsLength, 0},  // not stored
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheckPaperMargins(*h->object, c.paper, c.margins, kPapers, kMarginsUpTo500, c.edges), c.want)
        << c.paper << " " << c.margins[0] << " " << c.margins[1] << " " << static_cast<int>(c.edges);
}

// A user paper's form is asked with a cleared 64-byte name buffer and the width and length it starts from: 0
// unless the model gives another start; a fixed paper and another name ask no form.
TEST(PaperMarginKitForms, UserPapersAskTheirFormFromTheGivenStart) {
  FormNoting<CQvDdmBase> model(0, "Model", "D", kKindPrinter, 0, 1, 0x02000000, 46);
  const LONG margins[4] = {0, 0, 0, 0};
  struct Case {
    const char* paper;
    LONG start;
    int answer;
    std::vector<FormRead> reads;
  } cases[] = {
      {"User2", 0, 1, {{2, 64, true, 0, 0}}},   {"User2", -1, 1, {{2, 64, true, -1, -1}}},
      {"user3", -1, 1, {{3, 64, true, -1, -1}}}, {"User7", -1, 0, {{7, 64, true, -1, -1}}},
      {"A4", -1, 1, {}},                         {"User21", -1, 0, {}},
  };
  for (const Case& c : cases) {
    model.reads.clear();
    EXPECT_EQ(CheckPaperMargins(model, c.paper, margins, kPapers, kMarginsUpTo500, UserPaperEdges::AsGiven, c.start),
              c.answer)
        << c.paper << " " << c.start;
    EXPECT_EQ(model.reads, c.reads) << c.paper << " " << c.start;
  }
  model.reads.clear();
  EXPECT_EQ(CheckPaperMargins(model, "User2", margins, kPapers, kMarginsUpTo500), 1);
  EXPECT_EQ(model.reads, (std::vector<FormRead>{{2, 64, true, 0, 0}}));
}

}  // namespace
