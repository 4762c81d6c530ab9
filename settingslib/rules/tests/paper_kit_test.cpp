#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/rules/paper_kit.h"

namespace {

using namespace modeltest;

// Sizes in either order, with and without the window's further condition.
TEST(PaperKit, EdgesAndTheCustomPaperInAWindow) {
  constexpr PaperWindow plain{1400, 2970, 1820, 4320};
  constexpr PaperWindow narrowShort{1820, 2970, 2100, 4320, [](LONG s, LONG l) { return s >= 2100 || l <= 2970; }};
  struct Case {
    const PaperWindow* window;
    LONG a, b;
    bool in;
  } cases[] = {
      {&plain, 1400, 1820, true},  {&plain, 1820, 1400, true},   {&plain, 1399, 1820, false},
      {&plain, 2970, 4320, true},  {&plain, 2971, 4320, false},  {&plain, 2000, 4321, false},
      {&plain, -1, 2000, false},   {&narrowShort, 2000, 2970, true}, {&narrowShort, 2000, 2971, false},
      {&narrowShort, 2100, 4320, true},
  };
  for (const Case& c : cases) EXPECT_EQ(EdgesInWindow(*c.window, c.a, c.b), c.in) << c.a << " " << c.b;
  CAttrSet set(true);
  EXPECT_FALSE(CustomPaperInWindow(&set, plain));
  set.Add(555, std::make_unique<CAttrIntValue>(2100));
  EXPECT_FALSE(CustomPaperInWindow(&set, plain));  // 556 absent
  set.Add(556, std::make_unique<CAttrIntValue>(2970));
  EXPECT_TRUE(CustomPaperInWindow(&set, plain));
  EXPECT_FALSE(CustomPaperInWindow(nullptr, plain));
  // The short edge is read first.
  std::vector<DWORD> reads;
  CAttrSet noted(true);
  AddNotedInts(noted, {{556, 2970}, {555, 2100}}, reads);
  EXPECT_TRUE(CustomPaperInWindow(&noted, plain));
  EXPECT_EQ(reads, (std::vector<DWORD>{555, 556}));
}

// The form flags by a table without a raw fallback, compared by their low 16 bits, the other bits kept and
// nothing written without readable flags.
constexpr ValueMapEntry kPaperCodes[] = {{256, 0, 77, 0}, {300, 0, 0x1004D, 0}};
class CPaperKitObject : public CQvDdmBase {
 public:
  using CQvDdmBase::CQvDdmBase;
  void SetAttributeTrueFunc() override {
    CTraceScope scope(u"SetEX成功時の処理関数", u"CPaperKitObject::SetAttributeTrueFunc()", owner_, logFlags_);
    PaperFieldFlagsHook(*this, scope, kPaperCodes, 77, 0, UnmappedPaper::None, UnreadableFlags::Skip);
  }
};

class PaperKitObject : public ModelTest {
 protected:
  void SetUp() override {
    model = std::make_unique<InstallUnregistered<CPaperKitObject>>(
        machine, std::string(catalogue::kFixtel7100Pcl.name), "2.0.0.0", kKindPrinter, 0, 1);
  }
  void TearDown() override {
    ModelTest::TearDown();
    model.reset();
  }
  std::unique_ptr<InstallUnregistered<CPaperKitObject>> model;
};

TEST_F(PaperKitObject, FormFlagsByTheTableOnly) {
  struct Case {
    LONG paper, flags, want;
  } cases[] = {
      {256, 0x10001, 0x1000D}, {9, 0x1F, 0x13}, {77, 0xC, 0x0}, {300, 0x0, 0xC}, {kAbsent, 0xC, 0x0},
      {256, kAbsent, -1},
  };
  for (const Case& c : cases) {
    CMemoryItems::items.clear();
    SetInt(12, 1);
    Given({{8, c.paper}, {6, c.flags}});
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(qvPAPI_SetEX(h, "Copies:2"), 1);
    EXPECT_EQ(Working(6), c.want) << c.paper << " " << c.flags;
    Close();
  }
}

// User papers within a window up to a count: an undefined paper and the papers past the count stay 0.
TEST_F(PaperKitObject, UserPaperFlagsUpToACount) {
  HANDLE p = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
  for (auto [n, longEdge, shortEdge] : std::vector<std::tuple<int, LONG, LONG>>{
           {1, 2970, 2100}, {2, 1500, 1300}, {4, 2100, 2970}, {20, 2970, 2100}}) {
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    FORM_INFO_1W form{0, name.data(), {longEdge * 100, shortEdge * 100}, {0, 0, longEdge * 100, shortEdge * 100}};
    ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
  }
  ClosePrinter(p);
  CMemoryItems::items.clear();
  ASSERT_NE(Open(), nullptr);
  constexpr PaperWindow window{1400, 2970, 1820, 4320};
  int flags[20] = {};
  UserPaperFlagsUpTo(*h->object, window, flags, 19);
  EXPECT_EQ(std::vector<int>(flags, flags + 5), (std::vector<int>{1, 0, 0, 1, 0}));
  EXPECT_EQ(flags[19], 0);
  UserPaperFlagsUpTo(*h->object, window, flags, 99);
  EXPECT_EQ(flags[19], 1);
  EXPECT_TRUE(UserPaperInWindow(*h->object, 4, window));
  EXPECT_FALSE(UserPaperInWindow(*h->object, 3, window));
  EXPECT_FALSE(UserPaperInWindow(*h->object, 21, window));
  UserPaperFlagsUpTo(*h->object, window, nullptr, 20);

  // Two windows per paper at a stride of three: papers 1 and 4 in the first, paper 2 in neither; a count past
  // twenty reads twenty papers and writes no flag past them (the array holds exactly 20 x 3).
  const PaperWindow windows[] = {window, {1400, 2100, 1800, 3000}};
  std::vector<int> strided(60, 0);
  UserPaperFlagsUpToAtStride(*h->object, windows, strided.data(), 99, 3);
  EXPECT_EQ(std::vector<int>(strided.begin(), strided.begin() + 12),
            (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}));
  EXPECT_EQ(std::vector<int>(strided.begin() + 57, strided.end()), (std::vector<int>{1, 1, 0}));
  // Below a count of 4 the fourth paper is not read.
  std::fill(strided.begin(), strided.end(), 0);
  UserPaperFlagsUpToAtStride(*h->object, windows, strided.data(), 3, 3);
  EXPECT_EQ(std::count(strided.begin(), strided.end(), 1), 2);
  UserPaperFlagsUpToAtStride(*h->object, windows, nullptr, 20, 3);
}

// One read of each paper for several windows: flags per array, the first window that holds, and the frame's
// GetForm scopes counted in the trace.
TEST_F(PaperKitObject, SeveralWindowsFromOneReadOfEachPaper) {
  HANDLE p = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
  for (auto [n, longEdge, shortEdge] : std::vector<std::tuple<int, LONG, LONG>>{{1, 2970, 2100}, {2, 2000, 1500}}) {
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    FORM_INFO_1W form{0, name.data(), {longEdge * 100, shortEdge * 100}, {0, 0, longEdge * 100, shortEdge * 100}};
    ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
  }
  ClosePrinter(p);
  CMemoryItems::items.clear();
  SinkScope trace;
  ASSERT_NE(Open(kLogTrace), nullptr);
  auto reads = [&] {
    const std::vector<std::string> lines = trace.sink.Texts();
    const auto n = std::count_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.find("CDrvQvBase::GetForm()") != std::string::npos; });
    trace.sink.rows.clear();
    return n;
  };
  reads();
  const PaperWindow windows[] = {{2000, 2970, 2900, 4320}, {1400, 2100, 1800, 3000}};
  int first[20] = {}, second[20] = {};
  int* arrays[] = {first, second};
  UserPaperFlagsEach(*h->object, windows, arrays);
  EXPECT_EQ(reads(), 20);
  EXPECT_EQ(std::vector<int>(first, first + 3), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(std::vector<int>(second, second + 3), (std::vector<int>{1, 1, 0}));
  int* onlySecond[] = {nullptr, second};
  UserPaperFlagsEach(*h->object, windows, onlySecond, 2);
  EXPECT_EQ(reads(), 2);
  EXPECT_EQ(UserPaperWindowOf(*h->object, 1, windows), 0);
  EXPECT_EQ(UserPaperWindowOf(*h->object, 2, windows), 1);
  EXPECT_EQ(UserPaperWindowOf(*h->object, 3, windows), -1);
  EXPECT_EQ(reads(), 3);
  EXPECT_EQ(UserPaperWindowOf(*h->object, 21, windows), -1);
  EXPECT_EQ(reads(), 0);
  // The staple answer by the effective output size: one read of its user paper, none for another size.
  const struct {
    LONG output, paper, answer;
    long reads;
  } sizes[] = {{262, 9, 48, 1}, {263, 9, 3, 1}, {264, 9, 0, 1}, {267, 263, 3, 1}, {9, 263, 0, 0}, {267, 9, 0, 0}};
  for (const auto& c : sizes) {
    CAttrSet set(true);
    set.Add(262, std::make_unique<CAttrIntValue>(c.output));
    set.Add(8, std::make_unique<CAttrIntValue>(c.paper));
    EXPECT_EQ(SaddleOrStapleUserPaper(*h->object, &set, windows[0], windows[1]), c.answer) << c.output << " " << c.paper;
    EXPECT_EQ(reads(), c.reads) << c.output << " " << c.paper;
  }
}

// User papers from a table, noting what each read is handed: the number, whether the name buffer is all zero and
// the two edges on the way in.
class CFormNotingObject : public CQvDdmBase {
 public:
  using CQvDdmBase::CQvDdmBase;
  std::vector<std::tuple<int, bool, LONG, LONG>> reads;
  int GetForm(int n, LONG* longEdge, LONG* shortEdge, char* name, size_t nameSize) override {
    reads.emplace_back(n, std::all_of(name, name + nameSize, [](char c) { return c == 0; }), *longEdge, *shortEdge);
    std::snprintf(name, nameSize, "Paper %d", n);
    if (n == 3) return 0;
    *longEdge = 2000 + n;
    *shortEdge = 1400 + n;
    return 1;
  }
};

// One buffer for all the reads: cleared before the first, each later read handed what the one before left (an
// unreadable paper leaves the edges as they were); flags as UserPaperFlagsUpTo sets them.
TEST(PaperKit, UserPaperFlagsFromOneBuffer) {
  CFormNotingObject object(0, "Model", "D", kKindPrinter, 0, 1, 0x02000000, 46);
  constexpr PaperWindow window{1402, 2970, 1820, 4320};
  int flags[20] = {};
  UserPaperFlagsUpToOneBuffer(object, window, flags, 4);
  EXPECT_EQ(object.reads, (std::vector<std::tuple<int, bool, LONG, LONG>>{
                              {1, true, 0, 0}, {2, false, 2001, 1401}, {3, false, 2002, 1402}, {4, false, 2002, 1402}}));
  EXPECT_EQ(std::vector<int>(flags, flags + 5), (std::vector<int>{0, 1, 0, 1, 0}));
  object.reads.clear();
  UserPaperFlagsUpToOneBuffer(object, window, flags, 99);
  EXPECT_EQ(object.reads.size(), 20u);
  EXPECT_EQ(flags[19], 1);
  object.reads.clear();
  UserPaperFlagsUpToOneBuffer(object, window, nullptr, 20);
  UserPaperFlagsUpToOneBuffer(object, window, flags, 0);
  EXPECT_TRUE(object.reads.empty());
}

// The one-array-per-window reads with either buffer: cleared for each read, or one for all the reads.
TEST(PaperKit, UserPaperFlagsEachByBuffer) {
  using Read = std::tuple<int, bool, LONG, LONG>;
  const PaperWindow windows[] = {{1402, 2970, 1820, 4320}, {1401, 1401, 2001, 2001}};
  for (UserPaperBuffer buffer : {UserPaperBuffer::EachRead, UserPaperBuffer::OneForAll}) {
    CFormNotingObject object(0, "Model", "D", kKindPrinter, 0, 1, 0x02000000, 46);
    int first[20] = {}, second[20] = {};
    int* arrays[] = {first, second};
    UserPaperFlagsEach(object, windows, arrays, 4, buffer);
    const bool one = buffer == UserPaperBuffer::OneForAll;
    EXPECT_EQ(object.reads, (std::vector<Read>{{1, true, 0, 0},
                                               {2, !one, one ? 2001 : 0, one ? 1401 : 0},
                                               {3, !one, one ? 2002 : 0, one ? 1402 : 0},
                                               {4, !one, one ? 2002 : 0, one ? 1402 : 0}}))
        << one;
    EXPECT_EQ(std::vector<int>(first, first + 5), (std::vector<int>{0, 1, 0, 1, 0})) << one;
    EXPECT_EQ(std::vector<int>(second, second + 5), (std::vector<int>{1, 0, 0, 0, 0})) << one;
  }
}

}  // namespace
