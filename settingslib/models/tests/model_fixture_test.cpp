// The fixture's own behaviour, on the Lorvan class.
#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest-spi.h>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/lorvan_drivers.h"
#include "settingslib/catalogue/vreska_drivers.h"
#include "settingslib/ddm/registrations/ddm_module_registrations.h"
#include "settingslib/models/lorvan/lorvan.h"
#include "settingslib/models/tembrol/vreska.h"
#include "settingslib/models/tests/lorvan_items.h"
#include "settingslib/models/tests/mirvash_items.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/vreska_items.h"

namespace {

using namespace modeltest;

class ModelFixture : public ModelTest {};

// At the Lorvan class's least version a built-in registration has the same driver name and version; the
// printer still reads and writes the memory items.
// A write mark stands for the write's two passes over the gathered targets; a device converter's case keeps the
// items given and puts the changed ones in.
TEST(DeviceConverterCases, WriteMarksAndItemsAfter) {
  EXPECT_EQ(WithWrites({805, kWriteMark, 389, kWriteMark}, {265, 389}),
            (std::vector<DWORD>{805, 265, 389, 265, 389, 389, 265, 389, 265, 389}));
  EXPECT_EQ(WithWrites({805}, {265}), (std::vector<DWORD>{805}));
  const DeviceConverterReadsCase c =
      ReadsCaseOf({"CQvDdmX", "DEVAC_X", {265}, {{805, 3}, {265, 4}}, {805, kWriteMark}, {{265, 7}}});
  EXPECT_EQ(c.converter, "DEVAC_X");
  EXPECT_EQ(c.reads, (std::vector<DWORD>{805, 265, 265}));
  ASSERT_EQ(c.after.size(), 2u);
  EXPECT_EQ(c.after[0].id, 265u);
  EXPECT_EQ(c.after[0].value, 7);
  EXPECT_EQ(c.after[1].id, 805u);
  EXPECT_EQ(c.after[1].value, 3);
}

TEST_F(ModelFixture, MemoryItemsWinOverABuiltInRegistration) {
  const std::string name = catalogue::LorvanDriverName();
  const auto& rows = ddm::ModuleRegistrationRows();
  ASSERT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const ddm::ModuleRegistrationRow& r) {
    return r.driverName == name && r.minVersion == catalogue::kLorvanMinVersion;
  }));
  Install(name, "6.7.0.6", LorvanItems);
  StartItems();
  Given({{8, 12}});
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(h->object->CreatePDInfo(), 1);
  EXPECT_EQ(Working(8), 12);
  EXPECT_EQ(qvPAPI_SetEX(h, "PaperSize:A4"), 1);
  EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  EXPECT_EQ(Int(8), 9);
}

// The counted-rule runner sets each counter to 0 before a case, then fails on a wrong answer or a wrong count.
TEST_F(ModelFixture, CountedRuleRunnerChecksTheAnswerAndEveryCount) {
  using Counted = PortraitCounted<CQvDdmVreska>;
  InstallUnregistered<Counted> model(machine, std::string(catalogue::kFixtel7100Pcl.name), "6.4.0.3", kKindPrinter,
                                     1009, 1302);
  startItems = VreskaItems;
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Refused on every sheet, the orientation asked once.
  const std::vector<Item> refused = {{8, 9}, {262, 12}, {344, 257}, {326, 774}, {445, 2}, {7, 1}, {295, 1}};
  int untouched = 5;
  Counted::portraits = 3;
  RunCountedRuleAnswers(*h->object, {&Counted::portraits, &untouched}, {{"CSR_STAPLEto3PUNCH", refused, 0, {1, 0}}});
  EXPECT_NONFATAL_FAILURE(
      RunCountedRuleAnswers(*h->object, {&Counted::portraits}, {{"CSR_STAPLEto3PUNCH", refused, 1, {1}}}),
      "c.answer");
  EXPECT_NONFATAL_FAILURE(
      RunCountedRuleAnswers(*h->object, {&Counted::portraits}, {{"CSR_STAPLEto3PUNCH", refused, 0, {0}}}),
      "c.counts");
  EXPECT_NONFATAL_FAILURE(RunCountedRuleAnswers(*h->object, {&Counted::portraits, &untouched},
                                                {{"CSR_STAPLEto3PUNCH", refused, 0, {1, 5}}}),
                          "c.counts");
  Close();
}

// The read runner under the read-count tables fails on a wrong answer, a wrong count, a wrong order and a wrong
// value left in the set; a case's value for an id the items lack is put in the set, not dropped.
TEST_F(ModelFixture, ReadRunnerTellsTheAnswerTheCountsAndTheOrder) {
  Install(catalogue::VreskaDriverName(), "6.4.0.3", VreskaItems);
  ASSERT_NE(Open(), nullptr);
  // Without the finisher kind (807) in the items, its read is noted only once the case puts it in.
  const std::vector<Item> items = {{444, 0}, {266, 0}, {798, 1}, {780, 1}, {326, 0}, {344, 0}, {4097, 0}};
  RunCountedReads(*h->object, "AC_OutputSelection", 1168, items, {807},
                  {{"NotSpecified", {{807, 7}}, 1, 1}, {"NotSpecified", {}, 1, 0}});
  EXPECT_NONFATAL_FAILURE(RunCountedReads(*h->object, "AC_OutputSelection", 1168, items, {807},
                                          {{"NotSpecified", {{807, 7}}, 0, 1}}),
                          "c.answer");
  EXPECT_NONFATAL_FAILURE(RunCountedReads(*h->object, "AC_OutputSelection", 1168, items, {807},
                                          {{"NotSpecified", {{807, 7}}, 1, 2}}),
                          "reads of");
  const std::vector<Item> kind7 = ItemsWithValues(items, {{807, 7}});
  // The targets, the kind, the finishing, the trays, then the write through the targets looked up.
  const std::vector<DWORD> order = {444, 266, 807, 326, 344, 4097, 798, 780, 444, 266, 444, 266};
  RunConverterReads(*h->object, {{"AC_OutputSelection", 1168, "NotSpecified", kind7, 1, order}});
  EXPECT_NONFATAL_FAILURE(RunConverterReads(*h->object, {{"AC_OutputSelection", 1168, "NotSpecified", kind7, 1,
                                                          {order.rbegin(), order.rend()}}}),
                          "*c.order");
  // The reads it starts with, the reads after the first ones; a case without an answer leaves it unchecked.
  CAttrConverter* selection = ConverterNamed(*h->object, "AC_OutputSelection");
  ASSERT_NE(selection, nullptr);
  auto call = [&](CAttrSet* set) { return selection->Convert(1168, "NotSpecified", set); };
  const std::vector<DWORD> head = {444, 266, 807}, tail(order.begin() + 8, order.end());
  ExpectCallReads("first", call, {}, {kind7, 1, {}, std::nullopt, head});
  ExpectCallReads("skip", call, {}, {kind7, std::nullopt, {}, tail, std::nullopt, 8});
  EXPECT_NONFATAL_FAILURE(ExpectCallReads("first", call, {}, {kind7, 1, {}, std::nullopt, tail}), "*c.first");
  EXPECT_NONFATAL_FAILURE(ExpectCallReads("skip", call, {}, {kind7, 1, {}, tail, std::nullopt, 7}), "*c.order");
  // The labelled runner runs every case, each told by its label.
  RunCallReads(call, {{"finisher kind", {807}}}, {{"kind 7", {kind7, 1, {1}, order}}, {"no kind", {items, 1, {0}}}});
  EXPECT_NONFATAL_FAILURE(RunCallReads(call, {{"finisher kind", {807}}},
                                       {{"kind 7", {kind7, 1, {1}}}, {"no kind", {items, 1, {1}}}}),
                          "no kind");
  // The values the set holds afterwards; looking at them counts no read.
  auto none = [](CAttrSet*) { return 1; };
  ExpectCallReads("after", none, {}, {.items = {{444, 3}}, .answer = 1, .order = std::vector<DWORD>{}, .after = {{444, 3}}});
  EXPECT_NONFATAL_FAILURE(ExpectCallReads("after", none, {}, {.items = {{444, 3}}, .answer = 1, .after = {{444, 4}}}), "w.value");
  // Text items are in the set too, their reads noted in turn with the integers'.
  auto named = [](CAttrSet* set) { return GetAttrStringLength(set, 338) == 5 && GetAttrInt(set, 444) == 3 ? 1 : 0; };
  ExpectCallReads("texts", named, {},
                  {.items = {{444, 3}}, .answer = 1, .order = std::vector<DWORD>{338, 444}, .texts = {{338, "Form1"}}});
  EXPECT_NONFATAL_FAILURE(ExpectCallReads("texts", named, {}, {.items = {{444, 3}}, .answer = 1}), "*c.answer");
  Close();
}

// The refused-word runner fails on a wrong read list and on a word the converter takes; the first-reads runner
// on a wrong start of an update's reads.
TEST_F(ModelFixture, RefusedWordAndFirstReadRunnersTellTheReads) {
  Install(catalogue::VreskaDriverName(), "6.4.0.3", VreskaItems);
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {{"AC_OutBin", 1001, {266, 444, 807, 798, 780}}});
  EXPECT_NONFATAL_FAILURE(ExpectRefusedWordReads(*h->object, {{"AC_OutBin", 1001, {807, 798, 780, 266, 444}}}),
                          "c.reads");
  const std::vector<Item> disk = {{334, 1}, {794, 1}, {771, 0}, {1429, 0}, {331, 0}};
  RunDeviceConverterFirstReads(*h->object, {{"DEVAC_HDD", disk, {334, 794, 771}}});
  EXPECT_NONFATAL_FAILURE(RunDeviceConverterFirstReads(*h->object, {{"DEVAC_HDD", disk, {771}}}), "*c.first");
  // The call runner reaches a device-option converter too.
  RunConverterCallReads(*h->object, {},
                        {{"DEVAC_HDD", 0, nullptr, {.items = disk, .answer = 1, .first = std::vector<DWORD>{334, 794, 771}}}});
  EXPECT_NONFATAL_FAILURE(
      RunConverterCallReads(*h->object, {},
                            {{"DEVAC_HDD", 0, nullptr, {.items = disk, .answer = 1, .first = std::vector<DWORD>{771}}}}),
      "first");
  Close();
}

// The status read runner fails on a wrong field value, a wrong read order and a wrong read count (the record
// reads the pair twice, so the watched ids each once are too few).
TEST_F(ModelFixture, StatusReadRunnerTellsTheFieldsTheOrderAndTheCount) {
  Install(catalogue::LorvanDriverName(), "6.7.0.6", LorvanItems);
  const std::vector<Item> given = {{334, 0}, {336, 1}};
  const std::vector<unsigned> watched = {334, 336}, twice = {334, 336, 334, 336};
  RunStatusReads("", watched, {{given, {{70, 7}}, twice}});
  EXPECT_NONFATAL_FAILURE(RunStatusReads("", watched, {{given, {{70, 6}}, twice}}), "f.want");
  EXPECT_NONFATAL_FAILURE(RunStatusReads("", watched, {{given, {{70, 7}}, std::vector<unsigned>{336, 334, 336, 334}}}),
                          "c.reads");
  EXPECT_NONFATAL_FAILURE(RunStatusReads("", watched, {{given, {{70, 7}}}}), "c.reads");
}

// The ignore-table trace runner compares every row: the Lorvan scope's text is its detail, so the plain trace
// writes nothing and the verbose one the detail and the closing brace.
TEST_F(ModelFixture, IgnoreTableTraceRunnerComparesEveryRow) {
  Install(catalogue::LorvanDriverName(), "6.7.0.6", LorvanItems);
  ASSERT_NE(Open(kLogTrace), nullptr);
  ExpectIgnoreTableTrace(*h->object, {});
  EXPECT_NONFATAL_FAILURE(ExpectIgnoreTableTrace(*h->object, {"無視IDテーブル生成{", "}"}), "rows");
  Close();
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  ExpectIgnoreTableTrace(*h->object, {"無視IDテーブル生成{", "}"});
  Close();
}

// A Lorvan class whose device record answers `answer` and reads the paper size once more after its scope.
template <int answer, bool readAfter>
class OddRecordLorvan : public CQvDdmLorvan {
 public:
  using CQvDdmLorvan::CQvDdmLorvan;
  int GetDeviceInfo(DeviceInfo* info) override {
    const int r = CQvDdmLorvan::GetDeviceInfo(info);
    int size = 0;
    if (readAfter) GetData(&size, 8);
    return answer < 0 ? r : answer;
  }
};

// The device scope runner keeps each case's installation for the case and fails on a wrong read list, a missing
// scope, a read after the scope and an answer other than 1.
TEST_F(ModelFixture, DeviceScopeRunnerTellsTheReadsTheScopeAndTheAnswer) {
  const std::vector<unsigned> reads = {1031, 1037, 1055, 805,  1067, 1068, 1072, 1074, 1069,
                                       1073, 1075, 1082, 1106, 1107, 797,  1064, 1065};
  const std::string other(catalogue::kLorvan5200Ps.name);
  const CaseInstall lorvan = Installs(catalogue::LorvanDriverName(), "6.7.0.6", LorvanItems);
  const char* caption = "CQvDdmLorvan::GetDeviceInfo()";
  RunDeviceScopeReads(caption, {
      {"registered", lorvan, LorvanItems, reads},
      {"unregistered", InstallsUnregistered<OddRecordLorvan<-1, false>>(other, "6.7.0.6", kKindSecondLanguage, 1029,
                                                                         1459),
       LorvanItems, reads},
  });
  std::vector<unsigned> reordered = reads;
  std::reverse(reordered.begin(), reordered.end());
  EXPECT_NONFATAL_FAILURE(RunDeviceScopeReads(caption, {{"reordered", lorvan, LorvanItems, reordered}}), "c.reads");
  EXPECT_NONFATAL_FAILURE(RunDeviceScopeReads("CQvDdmLorvan::GetStatus()", {{"other scope", lorvan, LorvanItems, reads}}),
                          "r.found");
  EXPECT_NONFATAL_FAILURE(
      RunDeviceScopeReads(caption, {{"read after", InstallsUnregistered<OddRecordLorvan<-1, true>>(
                                                       other, "6.7.0.6", kKindSecondLanguage, 1029, 1459),
                                     LorvanItems, reads}}),
      "r.after");
  EXPECT_NONFATAL_FAILURE(
      RunDeviceScopeReads(caption, {{"answer 0", InstallsUnregistered<OddRecordLorvan<0, false>>(
                                                     other, "6.7.0.6", kKindSecondLanguage, 1029, 1459),
                                     LorvanItems, reads}}),
      "r.answer");
}

// The device read-order runner passes on the items the record reads in turn and fails on a wrong order, an
// item it does not read, a read after its scope of a kept item, a missing scope and an answer other than 1.
TEST_F(ModelFixture, DeviceReadOrderRunnerTellsTheOrderTheScopeAndTheAnswer) {
  const char* caption = "CQvDdmLorvan::GetDeviceInfo()";
  const std::string other(catalogue::kLorvan5200Ps.name);
  const std::vector<unsigned> kept = {1031, 1082, 1064, 8};
  Install(catalogue::LorvanDriverName(), "6.7.0.6", LorvanItems);
  RunDeviceReadOrder(caption, kept, std::vector<unsigned>{1031, 1082, 1064});
  RunDeviceReadOrder(caption, {1031, 1082, 1064});
  EXPECT_NONFATAL_FAILURE(RunDeviceReadOrder(caption, {1064, 1082, 1031}), "reads.value_or(kept)");
  EXPECT_NONFATAL_FAILURE(RunDeviceReadOrder(caption, {1031, 4999}), "reads.value_or(kept)");
  EXPECT_NONFATAL_FAILURE(RunDeviceReadOrder("CQvDdmLorvan::GetStatus()", {1031}), "r.found");
  {
    const auto after = InstallsUnregistered<OddRecordLorvan<-1, true>>(other, "6.7.0.6", kKindSecondLanguage, 1029,
                                                                       1459)();
    EXPECT_NONFATAL_FAILURE(RunDeviceReadOrder(caption, kept, std::vector<unsigned>{1031, 1082, 1064}),
                            "reads.value_or(kept)");
    RunDeviceReadOrder(caption, kept, std::vector<unsigned>{1031, 1082, 1064, 8});
  }
  const auto zero =
      InstallsUnregistered<OddRecordLorvan<0, false>>(other, "6.7.0.6", kKindSecondLanguage, 1029, 1459)();
  EXPECT_NONFATAL_FAILURE(RunDeviceReadOrder(caption, {1031, 1082, 1064}), "r.answer");
}

// The messages of the failures that `run` reports.
std::vector<std::string> FailuresOf(const std::function<void()>& run) {
  ::testing::TestPartResultArray results;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    run();
  }
  std::vector<std::string> out;
  for (int i = 0; i < results.size(); ++i) out.push_back(results.GetTestPartResult(i).message());
  return out;
}

// The no-value-text runner passes on a converter that looks its targets up and refuses; it fails on a wrong
// target list for both the missing value text and the unknown word, on a converter that takes a missing value
// text, and on a read of an item put in the set besides the targets.
TEST_F(ModelFixture, NoValueTextRunnerTellsTheTargetsAndTheAnswer) {
  Install(catalogue::MirvashDriverName(0), "6.4.0.12", MirvashItems);
  ASSERT_NE(Open(), nullptr);
  ExpectNoValueTextReadsTheTargets(*h->object, {{"AC_PaperSize", 1041, {8}}, {"AC_PrintType", 1131, {334, 336}}},
                                   kMirvashDisksFitted);
  // Only the items in the set are noted: without 336 there, the print type's target list may leave it out.
  ExpectNoValueTextReadsTheTargets(*h->object, {{"AC_PrintType", 1131, {334}}});
  struct Case {
    const char* what;
    NoValueTextCase c;
    std::vector<Item> alsoInSet;
    std::vector<std::string> failures;  // a text of each failure, in order
  };
  const std::vector<Case> cases{
      {"a target too many", {"AC_PaperSize", 1041, {8, 262}}, {}, {"(none)", "ZzNoSuchWord"}},
      {"a missing value text taken", {"AC_SPL_SetDefault", 1134, {8}}, {}, {"nullptr"}},
      {"a read besides the targets", {"AC_PrintType", 1131, {334}}, {{336, 3}}, {"(none)", "ZzNoSuchWord"}},
  };
  for (const Case& k : cases) {
    const std::vector<std::string> failures =
        FailuresOf([&] { ExpectNoValueTextReadsTheTargets(*h->object, {k.c}, k.alsoInSet); });
    ASSERT_EQ(failures.size(), k.failures.size()) << k.what;
    for (size_t i = 0; i < failures.size(); ++i)
      EXPECT_NE(failures[i].find(k.failures[i]), std::string::npos) << k.what << ": " << failures[i];
  }
  Close();
}

// A listed driver keeps its own row; an unlisted one is listed for the scope only.
TEST(ScopedSupportedDriverTest, AddsARowOnlyForAnUnlistedDriver) {
  const SupportedDriverRow* table = SupportedDriverTable();
  ASSERT_TRUE(table && table->osMask && table->driverName);
  const SupportedDriverRow first = *table;
  {
    const ScopedSupportedDriver keep(first.driverName);
  }
  ASSERT_TRUE(ScopedSupportedDriver::Listed(first.driverName));
  EXPECT_EQ(SupportedDriverTable()->firstSupported, first.firstSupported);
  const char* other = "Unlisted 1 Test";
  ASSERT_FALSE(ScopedSupportedDriver::Listed(other));
  {
    const ScopedSupportedDriver row(other);
    EXPECT_TRUE(ScopedSupportedDriver::Listed(other));
  }
  EXPECT_FALSE(ScopedSupportedDriver::Listed(other));
}

// A method's scope rows: its own rows one level in (a nested scope's inner rows left out), up to its closing
// row, then every row after it; a caption without its closing row finds nothing.
TEST(ScopeRowsTest, OwnRowsThenTheRowsAfterTheScope) {
  const std::vector<TraceRow> rows = {{u"before", 0},   {u"X::M(){", 0}, {u"a", 1}, {u"Y::N(){", 1},
                                      {u"inner", 2},    {u"}", 1},       {u"b", 1}, {u"}", 0},
                                      {u"later", 0}};
  const ScopeRows scope = RowsOfScope(rows, "X::M()");
  ASSERT_TRUE(scope.found);
  EXPECT_EQ(scope.own, (std::vector<std::string>{"a", "Y::N(){", "}", "b"}));
  EXPECT_EQ(scope.after, (std::vector<std::string>{"later"}));
  EXPECT_FALSE(RowsOfScope(rows, "Z::Q()").found);
  EXPECT_FALSE(RowsOfScope({{u"X::M(){", 0}, {u"a", 1}}, "X::M()").found);
}

}  // namespace
