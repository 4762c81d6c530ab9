#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/catalogue/driver_claims.h"
#include "settingslib/frame/exports.h"
#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_trace_kit.h"
#include "settingslib/rules/words.h"

namespace {

using namespace rule_values;

// ---- a test model with three facts

// Staple mask by the effective size: two sizes, user sizes, then by finisher type 16 or not.
constexpr RuleInput kStapleIn[] = {{8}, {262}};
constexpr SizeAnswer<1> kStapleSizes[] = {{9, {35}}, {8, {34}}};
constexpr auto kStapleRows = EffectiveSizeRows(SizeOrder{SizeInputs::PaperThenOutput, SizeRuns::OutputFirst},
                                               kStapleSizes);
constexpr Arg kAnySize35[] = {X, X, 35};
constexpr Arg kFinisher16Rows[] = {X, 259, 3, 259, 267, 3};
constexpr Arg kOtherFinisherRows[] = {X, 259, 1, 259, 267, 1};
constexpr LONG kSixteen[] = {16, kListEnd};
constexpr FactGroup kStapleTails[] = {
    {8, words::kUserSizeList, kAnySize35},
    {807, kSixteen, kFinisher16Rows},
    {0, {}, kOtherFinisherRows, true},
};
constexpr FactSpec kStapleFact{"LO_CSR_STAPLE", kStapleIn, {}, kStapleRows, kStapleTails};

// Punch mask with columns on the number of holes.
constexpr RuleInput kPunchIn[] = {{262}, {8}, {445}};
constexpr Arg kHoleCols[] = {0, 2, 1};
constexpr SizeAnswer<3> kPunchSizes[] = {{9, {3, 1, 1}}, {13, {1, 1, 0}}};
constexpr auto kPunchRows = EffectiveSizeRows(SizeOrder{SizeInputs::OutputThenPaper, SizeRuns::OutputFirst},
                                              kPunchSizes);
constexpr FactSpec kPunchFact{"LO_CSR_PUNCH", kPunchIn, kHoleCols, kPunchRows};
constexpr FactSpec kLocalFact{"LO_CSR_LOCAL", kStapleIn, {}, kStapleRows, {}, 0, WithoutScratch::LocalRule};

class CKitModel : public CQvDdmBase {
 public:
  CKitModel() : CQvDdmBase(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46) {}
  using CQvDdmBase::CQvDdmBase;
  // Portrait for 1, 4 and 16 pages per sheet in portrait, 2, 8 and 32 in landscape; other counts leave it.
  virtual int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule>, int* result, int, int) {
    const LONG pages = GetAttrInt(set, 295);
    const bool port = GetAttrInt(set, 7) == 1;
    if (pages == 1 || pages == 4 || pages == 16) *result = port ? 1 : 0;
    if (pages == 2 || pages == 8 || pages == 32) *result = port ? 0 : 1;
    return 1;
  }
  virtual int LO_CSR_STAPLE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int, int) {
    return EvaluateFact(std::move(scratch), set, kStapleFact);
  }
};

struct Value {
  DWORD id;
  LONG value;
};
std::unique_ptr<CAttrSet> Set(const std::vector<Value>& values) {
  auto set = std::make_unique<CAttrSet>(true);
  for (const Value& v : values) set->Add(v.id, std::make_unique<CAttrIntValue>(v.value));
  return set;
}
std::unique_ptr<CConstraintRule> Scratch(CMemberLists& owner) { return std::make_unique<CConstraintRule>(owner, ""); }

TEST(ModelKitFacts, RowsTailsAndDefault) {
  CKitModel model;
  struct Case {
    std::vector<Value> set;
    LONG want;
  } cases[] = {
      {{{8, 12}, {262, 9}}, 35},          // output size counts
      {{{8, 9}, {262, 267}}, 35},         // same as the paper
      {{{8, 8}, {262, 267}}, 34},
      {{{8, 9}, {262, 8}}, 34},           // the output row comes first
      {{{8, 264}, {262, 267}}, 35},       // a user size
      {{{8, 301}, {262, 12}}, 35},
      {{{8, 12}, {262, 259}, {807, 16}}, 3},
      {{{8, 259}, {262, 267}, {807, 16}}, 3},
      {{{8, 12}, {262, 259}, {807, 10}}, 1},
      {{{8, 12}, {262, 259}}, 1},         // no finisher type: the otherwise group
      {{{8, 12}, {262, 260}, {807, 16}}, 0},
      {{{8, 12}, {262, 267}}, 0},
      {{{8, 9}}, 0},                      // an input missing
      {{{262, 9}}, 0},
  };
  for (const Case& c : cases) {
    auto set = Set(c.set);
    EXPECT_EQ(EvaluateFact(Scratch(model), set.get(), kStapleFact), c.want) << testing::PrintToString(c.want);
  }
}

TEST(ModelKitFacts, ColumnsGiveOneAnswerEach) {
  CKitModel model;
  struct Case {
    LONG output, paper, holes, want;
  } cases[] = {
      {9, 1, 0, 3}, {9, 1, 2, 1}, {9, 1, 1, 1}, {267, 13, 1, 0}, {267, 13, 0, 1}, {13, 9, 2, 1}, {12, 9, 0, 0},
      {267, 9, 5, 0},  // no column of that many holes
  };
  for (const Case& c : cases) {
    auto set = Set({{262, c.output}, {8, c.paper}, {445, c.holes}});
    EXPECT_EQ(EvaluateFact(Scratch(model), set.get(), kPunchFact), c.want)
        << c.output << " " << c.paper << " " << c.holes;
  }
}

// A fact is a rule operation's answer: it opens its silent scope and yields nowhere else.
TEST(ModelKitFacts, EvaluatedWithoutAYield) {
  plat::testing::ScopedSimulatedSleep simulated;
  CKitModel model;
  auto set = Set({{8, 9}, {262, 267}});
  auto scratch = Scratch(model);
  const uint64_t scope = modeltest::YieldsOf([] { CTraceScope silent(u"", u"LO_CSR_", nullptr, 0); });
  LONG answer = 0;
  EXPECT_EQ(modeltest::YieldsOf([&] { answer = EvaluateFact(std::move(scratch), set.get(), kStapleFact); }), scope);
  EXPECT_EQ(answer, 35);
}

// With a step for no matching row, that step answers inside the fact's scope, and only when no row matched.
TEST(ModelKitFacts, NoRowStepRunsInsideTheScope) {
  constexpr FactSpec kNoRowFact{"LO_CSR_NOROW", kStapleIn, {}, kStapleRows, {}, -1};
  CKitModel model;
  struct Case {
    std::vector<Value> set;
    bool withSet, withRule;
    LONG want;
    int steps;
  } cases[] = {
      {{{8, 9}, {262, 267}}, true, true, 35, 0},   // a row matched
      {{{8, 12}, {262, 267}}, true, true, 77, 1},  // no row
      {{{8, 9}}, true, true, 0, 0},                // an input missing
      {{{8, 12}, {262, 267}}, false, true, 0, 0},
      {{{8, 12}, {262, 267}}, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    auto set = Set(c.set);
    const int depth = TraceDepth();
    std::vector<int> depths;
    const LONG answer = EvaluateFact(c.withRule ? Scratch(model) : nullptr, c.withSet ? set.get() : nullptr,
                                     kNoRowFact, [&]() -> LONG {
                                       depths.push_back(TraceDepth());
                                       return 77;
                                     });
    EXPECT_EQ(answer, c.want) << testing::PrintToString(c.want);
    EXPECT_EQ(depths, std::vector<int>(static_cast<size_t>(c.steps), depth + 1)) << c.want;
    EXPECT_EQ(TraceDepth(), depth);
  }
}

// The scratch rule is freed last: after the rows and the step for no matching row, inside the fact's scope.
TEST(ModelKitFacts, ScratchRuleFreedLast) {
  constexpr FactSpec kNoRowFact{"LO_CSR_NOROW", kStapleIn, {}, kStapleRows, {}, -1};
  class FreeNoting : public CConstraintRule {
   public:
    FreeNoting(CMemberLists& owner, const bool* stepRan, std::pair<int, bool>* noted)
        : CConstraintRule(owner, ""), stepRan_(stepRan), noted_(noted) {}
    ~FreeNoting() override { *noted_ = {TraceDepth(), *stepRan_}; }

   private:
    const bool* stepRan_;
    std::pair<int, bool>* noted_;
  };
  CKitModel model;
  for (const bool matched : {true, false}) {
    auto set = Set({{8, matched ? 9 : 12}, {262, 267}});
    bool stepRan = false;
    std::pair<int, bool> freed{-1, false};
    const int depth = TraceDepth();
    EvaluateFact(std::make_unique<FreeNoting>(model, &stepRan, &freed), set.get(), kNoRowFact, [&]() -> LONG {
      stepRan = true;
      return 77;
    });
    EXPECT_EQ(freed, std::make_pair(depth + 1, !matched)) << matched;
  }
}

TEST(ModelKitFacts, WithoutAScratchRule) {
  auto set = Set({{8, 9}, {262, 267}});
  EXPECT_EQ(EvaluateFact(nullptr, set.get(), kStapleFact), 0);
  EXPECT_EQ(EvaluateFact(nullptr, set.get(), kLocalFact), 35);
  CKitModel model;
  EXPECT_EQ(EvaluateFact(Scratch(model), nullptr, kStapleFact), 0);
  // Through the model's own operation, as a rule calls it.
  int unused = 0;
  EXPECT_EQ(CallFact<&CKitModel::LO_CSR_STAPLE>(model, *set, &unused), 35);
  EXPECT_EQ((FactAnswer<&CKitModel::LO_CSR_STAPLE, 0>(model, *set)), 35);
}

// The rows of a size list come in the order and layout asked for.
constexpr LONG kTwoSizes[] = {9, 43};
constexpr auto kLorvanLayout =
    EffectiveSizeRows<kTwoSizes, 1, 2>(kSameAsPaperFirst, {5}, [](LONG size) {
      return size == 43 ? std::array<LONG, 2>{P, A} : std::array<LONG, 2>{A, A};
    });
static_assert(kLorvanLayout.size() == 4 * 5);
static_assert(kLorvanLayout[0].i == 267 && kLorvanLayout[1].i == 9 && kLorvanLayout[2].i == 5);
static_assert(kLorvanLayout[5].i == 267 && kLorvanLayout[6].i == 43 && kLorvanLayout[8].i == P);
static_assert(kLorvanLayout[10].i == 9 && kLorvanLayout[11].i == X && kLorvanLayout[15].i == 43);
static_assert(kStapleRows[0].i == X && kStapleRows[1].i == 9 && kStapleRows[2].i == 35);
static_assert(kStapleRows[6].i == 9 && kStapleRows[7].i == 267);
// The output-size run may list the sizes in an order of its own; the "SameAsPaperSize" run keeps the first.
constexpr LONG kTwoSizesTurned[] = {43, 9};
constexpr auto kTwoOrders = EffectiveSizeRows<kTwoSizes, kTwoSizesTurned, 1, 2>(
    kSameAsPaperFirst, {5}, [](LONG size) { return size == 43 ? std::array<LONG, 2>{P, A} : std::array<LONG, 2>{A, A}; });
static_assert(kTwoOrders.size() == 4 * 5);
static_assert(kTwoOrders[0].i == 267 && kTwoOrders[1].i == 9 && kTwoOrders[6].i == 43);
static_assert(kTwoOrders[10].i == 43 && kTwoOrders[11].i == X && kTwoOrders[13].i == P);
static_assert(kTwoOrders[15].i == 9 && kTwoOrders[18].i == A && kTwoOrders[19].i == A);
constexpr auto kTwoOrdersOutputFirst = EffectiveSizeRows<kTwoSizes, kTwoSizesTurned, 0, 1>(
    SizeOrder{SizeInputs::OutputThenPaper, SizeRuns::OutputFirst}, {},
    [](LONG size) { return std::array<LONG, 1>{size == 43 ? P : A}; });
static_assert(kTwoOrdersOutputFirst[0].i == 43 && kTwoOrdersOutputFirst[3].i == 9);
static_assert(kTwoOrdersOutputFirst[6].i == 267 && kTwoOrdersOutputFirst[7].i == 9 && kTwoOrdersOutputFirst[10].i == 43);

// The portrait flag through the model's operation, with each preset, for counts it answers and those it
// leaves open (3 pages per sheet, and none).
TEST(ModelKitFacts, PortraitPresets) {
  CKitModel model;
  constexpr LONG kNone = modeltest::kAbsent;
  struct Case {
    LONG orientation, pages;
    bool byOrientation, presetZero, presetOne;
  } cases[] = {
      {1, 1, true, true, true},    {1, 2, false, false, false}, {2, 2, true, true, true},
      {2, 4, false, false, false}, {1, 3, true, false, true},   {2, 3, false, false, true},
      {1, kNone, true, false, true}, {2, kNone, false, false, true},
  };
  for (const Case& c : cases) {
    auto set = Set({{7, c.orientation}});
    if (c.pages != kNone) set->Add(295, std::make_unique<CAttrIntValue>(c.pages));
    SCOPED_TRACE(testing::Message() << c.orientation << " " << c.pages);
    EXPECT_EQ(PortraitTest<&CKitModel::LO_CSR_IS_PAPER_IN_PORTRAIT>(model, *set), c.byOrientation);
    EXPECT_EQ((PortraitTest<&CKitModel::LO_CSR_IS_PAPER_IN_PORTRAIT, 0>(model, *set)), c.presetZero);
    EXPECT_EQ((PortraitTest<&CKitModel::LO_CSR_IS_PAPER_IN_PORTRAIT, 1>(model, *set)), c.presetOne);
  }
}

// A rule that chooses its rows by the portrait test, and one decided by a fact hook.
constexpr RuleInput kMarginIn[] = {{267}};
constexpr Arg kPortraitRows[] = {4, P};
constexpr Arg kLandscapeRows[] = {6, P};
constexpr RuleGroup kMarginGroups[] = {
    {0, 0, kPortraitRows, PortraitTest<&CKitModel::LO_CSR_IS_PAPER_IN_PORTRAIT>},
    {0, 0, kLandscapeRows},
};
constexpr RuleSpec CSR_MARGIN{"CSR_MARGIN", "CKitModel", kMarginIn, {}, {}, 1, nullptr, kMarginGroups};
constexpr Arg kStapledRows[] = {X, P};
constexpr RuleSpec CSR_STAPLED{"CSR_STAPLED", "CKitModel", kMarginIn, {}, kStapledRows, 1,
                               FactHook<&CKitModel::LO_CSR_STAPLE>};

TEST(ModelKitFacts, RulesUseThePortraitTestAndFactHooks) {
  CKitModel model;
  CTableRule margin(model, CSR_MARGIN), stapled(model, CSR_STAPLED);
  struct Case {
    std::vector<Value> set;
    int margin, stapled;
  } cases[] = {
      {{{267, 4}, {7, 1}, {295, 1}, {8, 9}, {262, 267}}, P, A},
      {{{267, 4}, {7, 1}, {295, 2}, {8, 12}, {262, 267}}, A, P},
      {{{267, 6}, {7, 1}, {295, 2}}, P, P},
      {{{267, 4}, {7, 1}, {295, 3}}, P, P},  // an open count keeps the page's orientation
      {{{267, 6}, {7, 2}}, P, P},
  };
  for (const Case& c : cases) {
    auto set = Set(c.set);
    EXPECT_EQ(margin.Check(set.get()), c.margin);
    EXPECT_EQ(stapled.Check(set.get()), c.stapled);
  }
}

// A fact is called with nothing read before it: a hook, test or flag reads what the operation reads alone. A
// flag fact without a fixed preset hands the operation an unset flag; the orientation is read only for a flag
// the operation leaves unset.
TEST(ModelKitFacts, NoFactReadsAnythingBeforeItsOperation) {
  CKitModel model;
  using Call = int (*)(CMemberLists&, CAttrSet&);
  const Call staple = [](CMemberLists& o, CAttrSet& s) {
    return static_cast<CKitModel&>(o).LO_CSR_STAPLE(&s, Scratch(o), 0, 0, 0);
  };
  const Call portrait = [](CMemberLists& o, CAttrSet& s) {
    int flag = 0;
    return static_cast<CKitModel&>(o).LO_CSR_IS_PAPER_IN_PORTRAIT(&s, Scratch(o), &flag, 0, 0);
  };
  struct Case {
    const char* what;
    Call call;
    std::vector<DWORD> before;
    Call alone;
  } cases[] = {
      {"result hook",
       [](CMemberLists& o, CAttrSet& s) {
         int r = 0;
         return FactHook<&CKitModel::LO_CSR_STAPLE>(o, s, &r);
       },
       {}, staple},
      {"result answer", [](CMemberLists& o, CAttrSet& s) { return FactAnswer<&CKitModel::LO_CSR_STAPLE>(o, s); }, {},
       staple},
      {"result flag",
       [](CMemberLists& o, CAttrSet& s) {
         int f[1] = {};
         FactFlag<&CKitModel::LO_CSR_STAPLE>(o, s, f);
         return f[0];
       },
       {}, staple},
      {"flag test",
       [](CMemberLists& o, CAttrSet& s) { return int{PortraitTest<&CKitModel::LO_CSR_IS_PAPER_IN_PORTRAIT>(o, s)}; },
       {}, portrait},
      {"flag test, preset 0",
       [](CMemberLists& o, CAttrSet& s) {
         return int{PortraitTest<&CKitModel::LO_CSR_IS_PAPER_IN_PORTRAIT, 0>(o, s)};
       },
       {}, portrait},
  };
  const auto readsOf = [&](Call call) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{7, 1}, {295, 1}, {8, 9}, {262, 267}}, reads);
    EXPECT_NE(call(model, set), 0);
    return reads;
  };
  for (const Case& c : cases) {
    std::vector<DWORD> want = c.before;
    const std::vector<DWORD> alone = readsOf(c.alone);
    ASSERT_FALSE(alone.empty()) << c.what;
    want.insert(want.end(), alone.begin(), alone.end());
    EXPECT_EQ(readsOf(c.call), want) << c.what;
  }
}

// ---- numbers

// The application value a rule reads is the one its model was made with.
TEST(ModelKitOwner, ApplicationValueOfTheOwnersMaking) {
  const uintptr_t before = GetApplicationValue();
  SetApplicationValue(2);
  CQvDdmBase model(0, "P", "D", 100, 0, 1, 0x01000000, 46);
  SetApplicationValue(0);
  EXPECT_EQ(OwnerApplicationValue(model), 2u);
  CQvDdmBase later(0, "P", "D", 100, 0, 1, 0x01000000, 46);
  EXPECT_EQ(OwnerApplicationValue(later), 0u);
  SetApplicationValue(before);
}

TEST(ModelKitNumbers, ReadNumberReadsAsAtolAndRefusesOverflow) {
  struct Case {
    const char* text;
    bool ok;
    LONG value;
  } cases[] = {
      {"12", true, 12},          {"  -7x", true, -7},         {"+5", true, 5},
      {"abc", true, 0},          {"", true, 0},               {"2147483647", true, 2147483647},
      {"2147483648", false, 0},  {"-2147483648", true, -2147483647 - 1}, {"-2147483649", false, 0},
      {"99999999999999999999", false, 0}, {nullptr, false, 0},
  };
  for (const Case& c : cases) {
    LONG v = 99;
    EXPECT_EQ(ReadNumber(c.text, &v), c.ok) << (c.text ? c.text : "null");
    EXPECT_EQ(v, c.ok ? c.value : 99) << (c.text ? c.text : "null");
  }
  EXPECT_EQ(LeadingNumber("2147483648"), 2147483647);  // the saturating reader stays
}

// ---- registration and catalogue

TEST(ModelKitRegistration, MakesTheRegistrationAndTheSupportedRow) {
  const std::string name = catalogue::FaxName(catalogue::kFixtel42Pcl.name);
  EXPECT_EQ(name, std::string(catalogue::kFixtel42Pcl.name) + " FAX");
  plat::testing::MachineFixture machine;
  auto data = modeltest::InstallModelPrinter(machine, name, "2.9.0.5", modeltest::VersionKey("2.9.0.5"));
  {
    RegisterModel<CKitModel> r{name, kKindFax, 202, 1519, 0x02090004, 46, 0x03000000};
    const PrtObjInfo* info = PrtObjInfoList().FindEntry(name.c_str(), 0x02090004);
    ASSERT_EQ(info, r.info());
    EXPECT_EQ(info->kind, kKindFax);
    EXPECT_EQ(info->typeDetail, 202);
    EXPECT_EQ(info->modelId, 1519);
    EXPECT_EQ(info->defaultMargin, 46);
    EXPECT_EQ(PrtObjInfoList().FindEntry(name.c_str(), 0x02090003), nullptr);
    EXPECT_EQ(CheckSupportedDriver("Model", SupportedDriverTable()), 0);
    ApiHandle* h = qvPAPI_Create(nullptr, "Model", 0);
    ASSERT_NE(h, nullptr);
    EXPECT_NE(dynamic_cast<CKitModel*>(h->object), nullptr);
    qvPAPI_Destroy(h);
    PrtObjInfoList().Remove(r.info());
    RemoveSupportedDriver(name.c_str());
  }
  EXPECT_EQ(CheckSupportedDriver("Model", SupportedDriverTable()), -999);
}

// Two generations of one driver name: each names the family's window, so a driver below the later
// generation's key stays supported whichever row was added first, and makes the earlier class.
class CKitModelLater : public CKitModel {
 public:
  using CKitModel::CKitModel;
};
TEST(ModelKitRegistration, GenerationsShareTheSupportedWindow) {
  const std::string name = std::string(catalogue::kFixtel7100Pcl.name);
  plat::testing::MachineFixture machine;
  auto data = modeltest::InstallModelPrinter(machine, name, "2.9.0.5", modeltest::VersionKey("2.9.0.5"));
  {
    const SupportedWindow window{0x02090004, 0x03000000};
    RegisterModel<CKitModelLater> later{name, kKindPrinter, 202, 1519, 0x02090008, 46, window};
    RegisterModel<CKitModel> earlier{name, kKindPrinter, 202, 1519, 0x02090004, 46, window};
    EXPECT_EQ(CheckSupportedDriver("Model", SupportedDriverTable()), 0);
    ApiHandle* h = qvPAPI_Create(nullptr, "Model", 0);
    ASSERT_NE(h, nullptr);
    EXPECT_NE(dynamic_cast<CKitModel*>(h->object), nullptr);
    EXPECT_EQ(dynamic_cast<CKitModelLater*>(h->object), nullptr);
    qvPAPI_Destroy(h);
    PrtObjInfoList().Remove(later.info());
    PrtObjInfoList().Remove(earlier.info());
    RemoveSupportedDriver(name.c_str());
  }
  EXPECT_EQ(CheckSupportedDriver("Model", SupportedDriverTable()), -999);
}

// Claims on two ranges are checked at compile time.
constexpr catalogue::IndexClaim kTwoRanges[] = {{"A", &catalogue::kModuleSecondLanguage, 0, 2},
                                                {"B", &catalogue::kModuleFaxNt, 0, 2}};
static_assert(catalogue::ClaimsFit(kTwoRanges));
constexpr catalogue::IndexClaim kTwoRangesOverlapping[] = {{"A", &catalogue::kModuleFaxNt, 0, 2},
                                                           {"B", &catalogue::kModuleSecondLanguage, 0, 1},
                                                           {"C", &catalogue::kModuleFaxNt, 1, 1}};
static_assert(!catalogue::ClaimsFit(kTwoRangesOverlapping));

TEST(ModelKitCatalogue, ClaimsStayInsideTheirRangesAndApart) {
  using catalogue::IndexClaim;
  const catalogue::DriverNameRange& r = catalogue::kModuleSecondLanguage;
  const IndexClaim fine[] = {{"A", &r, 0, 2}, {"B", &r, 2, 3}};
  const IndexClaim overlapping[] = {{"A", &r, 0, 2}, {"B", &r, 1, 1}};
  const IndexClaim outside[] = {{"A", &r, 4, 2}};
  const IndexClaim twice[] = {{"A", &r, 0, 1}, {"A", &catalogue::kModuleFaxNt, 0, 1}};
  EXPECT_TRUE(catalogue::ClaimsFit(fine));
  EXPECT_FALSE(catalogue::ClaimsFit(overlapping));
  EXPECT_FALSE(catalogue::ClaimsFit(outside));
  EXPECT_FALSE(catalogue::ClaimsFit(twice));
  // Claims on different ranges may share indices, and the check stays a constant expression across ranges.
  static constexpr IndexClaim kApart[] = {{"A", &catalogue::kModuleSecondLanguage, 0, 2},
                                          {"B", &catalogue::kModuleFaxNt, 0, 2},
                                          {"C", &catalogue::kModuleSecondLanguage, 2, 1}};
  static_assert(catalogue::ClaimsFit(kApart));
  static constexpr IndexClaim kApartOverlapping[] = {{"A", &catalogue::kModuleFaxNt, 0, 2},
                                                     {"B", &catalogue::kModuleSecondLanguage, 0, 2},
                                                     {"C", &catalogue::kModuleFaxNt, 1, 1}};
  static_assert(!catalogue::ClaimsFit(kApartOverlapping));
  for (const catalogue::DriverRow& row : catalogue::kDrivers) {
    if (row.family == "Lorvan") continue;  // the row that no registration names
    for (const IndexClaim& c : catalogue::IndexClaims()) EXPECT_NE(row.family, c.family) << row.name;
  }
}

// ---- vocabulary

constexpr Arg kBase[] = {"A", 1, "B", 2};
constexpr Arg kExtra[] = {"C", 3};
constexpr auto kJoined = words::Rows(kBase, kExtra);
constexpr auto kTwice = words::Rows(kJoined, kExtra);
static_assert(kJoined.size() == 6 && std::string_view(kJoined[4].text()) == kExtra[0].text() && kJoined[5].i == 3);
static_assert(kTwice.size() == 8);
static_assert(words::IsUserSize(262) && words::IsUserSize(301) && !words::IsUserSize(267) && !words::IsUserSize(286));
static_assert(words::kUserSizeList.back() == kListEnd && std::size(words::kUserSizes) == 20);

// Generated rows in the order the generator gives them.
constexpr auto kGenerated = words::GeneratedRows<2, 3>([](auto line) {
  for (LONG v : {5, 6}) line({v, v * 10});
  line({"W", 1});
});
static_assert(kGenerated.size() == 6 && kGenerated[0].i == 5 && kGenerated[3].i == 60 && kGenerated[4].IsText() &&
              kGenerated[5].i == 1);

// One line per listed value, in the list's order, from a C array or a std::array alike.
constexpr LONG kLineValues[] = {4, 7};
constexpr auto kLines = words::LinesOf<3>(kLineValues, [](LONG v) { return std::array<Arg, 3>{v, X, v + 1}; });
constexpr auto kArrayLines =
    words::LinesOf<2>(std::array<LONG, 3>{1, 2, 3}, [](LONG v) { return std::array<Arg, 2>{v, P}; });
static_assert(kLines.size() == 6 && kLines[0].i == 4 && kLines[1].i == kAnyValue && kLines[2].i == 5 &&
              kLines[3].i == 7 && kLines[5].i == 8);
static_assert(kArrayLines.size() == 6 && kArrayLines[4].i == 3 && kArrayLines[5].i == P);

}  // namespace

namespace {

// Each size in turn: its "SameAsPaperSize" row, then its output-size row, before the next size.
TEST(ModelKitSizeRows, EachSizeInTurn) {
  static constexpr SizeAnswer<1> kSizes[] = {{9, {1}}, {8, {2}}};
  constexpr auto rows = EffectiveSizeRows(SizeOrder{SizeInputs::OutputThenPaper, SizeRuns::EachSizeInTurn}, kSizes);
  const std::vector<LONG> want = {267, 9, 1, 9, X, 1, 267, 8, 2, 8, X, 2};
  ASSERT_EQ(rows.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(rows[i].i, want[i]) << i;
  static constexpr LONG kTwo[] = {13, 12};
  constexpr auto withExtra =
      EffectiveSizeRows<kTwo, 1, 1>(SizeOrder{SizeInputs::PaperThenOutput, SizeRuns::EachSizeInTurn}, {4},
                                    [](LONG s) { return std::array<LONG, 1>{s == 13 ? 1 : 0}; });
  const std::vector<LONG> wantExtra = {13, 267, 4, 1, X, 13, 4, 1, 12, 267, 4, 0, X, 12, 4, 0};
  ASSERT_EQ(withExtra.size(), wantExtra.size());
  for (size_t i = 0; i < wantExtra.size(); ++i) EXPECT_EQ(withExtra[i].i, wantExtra[i]) << i;
}

}  // namespace

namespace {

// A device method's body yields once before its scope unless told not to; nothing else changes.
TEST(ModelKitDeviceBodies, YieldFirstOnlyWhenAsked) {
  plat::testing::ScopedSimulatedSleep simulated;
  CQvDdmBase model(0, "P", "D", 100, 0, 1, 0x01000000, 46);
  const LONG limits[4] = {1000, 4320, 1000, 2970};
  const std::vector<std::function<int(FirstYield)>> bodies = {
      [&](FirstYield y) { return StatusBody(model, nullptr, u"a", u"b", [](PrintStatus*) { return 1; }, {}, y); },
      [&](FirstYield y) { return DeviceInfoBody(model, nullptr, u"a", u"b", [](DeviceInfo*) { return 1; }, {}, y); },
      [&](FirstYield y) { return SetDeviceInfoBody(model, nullptr, u"a", u"b", {}, y); },
      [&](FirstYield y) { return SetFormChecked(model, u"b", limits, limits, 1, 2970, 2100, "F", 1, y); },
      [&](FirstYield y) { return SetFormChecked(model, u"a", u"b", limits, limits, 1, 2970, 2100, "F", 1, y); },
      [&](FirstYield y) { return SetFormHJVer6Checked(model, u"b", limits, limits, 2970, 2100, "F", 1, 0, y); },
      [&](FirstYield y) { return SetFormHJVer6Checked(model, u"a", u"b", limits, limits, 2970, 2100, "F", 1, 0, y); },
      [&](FirstYield y) {
        int mode = 0;
        char name[64] = {};
        return ForwardGetJobOwnerHJ25(model, u"b", &mode, name, y);
      },
      [&](FirstYield y) { return ForwardSetJobOwnerHJ25(model, u"b", 0, "owner", y); },
  };
  for (size_t k = 0; k < bodies.size(); ++k) {
    int first = -1, second = -1;
    const uint64_t yielding = modeltest::YieldsOf([&] { first = bodies[k](FirstYield::Yes); });
    const uint64_t atOnce = modeltest::YieldsOf([&] { second = bodies[k](FirstYield::No); });
    EXPECT_EQ(yielding, atOnce + 1) << k;
    EXPECT_EQ(first, second) << k;
  }
}

}  // namespace
