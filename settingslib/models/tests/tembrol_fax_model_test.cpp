/*
 * Checks which model class a fax driver's name and version lead to, what lists that class holds
 * once built, and how it answers for margins and sheet orientation. The parameterised tests share
 * one path: install a driver under a name and version, set the default fax items, open it, then
 * question the object behind h. User papers are found through forms stored on the printer, so a
 * form has to be added before margins are asked for it. The last test builds a model directly and
 * hands it attribute sets, with no driver installed.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/tembrol/tembrol.h"
#include "settingslib/models/tembrol/tembrol2fax.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/tembrol_items.h"
#include "settingslib/rules/model_base.h"

namespace {

using namespace modeltest;

// The classes nest: a Fax2 object is also expected to pass as a Variant, and both pass as a Fax.
// None means that no entry is registered for the version.
enum class FaxClass { None, Fax, Variant, Fax2 };

// A user paper of the open printer's forms, edges in 0.1 mm.
void AddUserPaper(int n, LONG longEdge, LONG shortEdge) {
  HANDLE p = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
  std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
  // FORM_INFO_1 counts in thousandths of a millimetre, hence the factor 100: 1500 becomes 150000,
  // which is 150.0 mm. The printable area covers the whole sheet.
  FORM_INFO_1W form{0, name.data(), {longEdge * 100, shortEdge * 100}, {0, 0, longEdge * 100, shortEdge * 100}};
  ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(p);
}

// The driver's name and version choose the class; each version on a machine of its own.
struct VersionCase {
  bool second;  // the Tembrol 2 fax name, else the shared name
  const char* version;
  FaxClass want;
};
class TembrolFaxVersions : public ModelTest, public ::testing::WithParamInterface<VersionCase> {};
TEST_P(TembrolFaxVersions, FaxClassFromItsLeastVersion) {
  const VersionCase& c = GetParam();
  const std::string name = c.second ? catalogue::Tembrol2FaxDriverName() : catalogue::TembrolFaxDriverName();
  Install(name, c.version, TembrolFaxItems);
  TembrolFaxItems();
  const PrtObjInfo* entry = PrtObjInfoList().FindEntry(name.c_str(), VersionKey(c.version));
  Open();
  if (c.want == FaxClass::None) {
    EXPECT_EQ(entry, nullptr);  // the registry would make its fallback object
    EXPECT_EQ(h, nullptr);      // and the supported-driver list refuses the version
    return;
  }
  ASSERT_NE(h, nullptr);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->kind, kKindFax);
  EXPECT_EQ(entry->defaultMargin, 46);
  EXPECT_EQ(ObjectAs<CQvDdmTembrolFAX>() != nullptr, true);
  EXPECT_EQ(ObjectAs<CQvDdmTembrolFAXVariant1>() != nullptr, c.want != FaxClass::Fax);
  EXPECT_EQ(ObjectAs<CQvDdmTembrol2FAX>() != nullptr, c.want == FaxClass::Fax2);
  // The variant keeps the numbers of the plain fax, 180 and 1273, so these two values can't tell
  // them apart and only the class checks above do.
  EXPECT_EQ(h->object->GetDriverTypeDetail(), c.want == FaxClass::Fax2 ? 185 : 180);
  EXPECT_EQ(h->object->GetDriverID(), c.want == FaxClass::Fax2 ? 1327 : 1273);
  EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 200);
}
INSTANTIATE_TEST_SUITE_P(Fax, TembrolFaxVersions,
                         ::testing::Values(VersionCase{false, "2.7.0.2", FaxClass::None},
                                           VersionCase{false, "2.7.0.3", FaxClass::Fax},
                                           VersionCase{false, "2.7.1.9", FaxClass::Fax},
                                           VersionCase{false, "2.7.2.0", FaxClass::Variant},
                                           VersionCase{false, "2.7.2.1", FaxClass::Variant},
                                           VersionCase{true, "2.7.0.1", FaxClass::None},
                                           VersionCase{true, "2.7.0.2", FaxClass::Fax2},
                                           VersionCase{true, "3.0.0.0", FaxClass::Fax2}),
                         [](const auto& info) {
                           std::string name = std::string(info.param.second ? "second_v" : "v") + info.param.version;
                           for (char& ch : name)
                             if (ch == '.') ch = '_';
                           return name;
                         });

// The member lists of each class: the inherited converters keep the base's order and come first, each
// class's own follow in construction order.
struct MemberCase {
  bool second;
  const char* version;
  size_t converters;
  std::string firstOwn;           // the first converter after the base's
  std::vector<std::string> last;  // the last converters
  std::string lastRule, lastDevice;
};
class TembrolFaxMembers : public ModelTest, public ::testing::WithParamInterface<MemberCase> {};
TEST_P(TembrolFaxMembers, ListsAfterConstruction) {
  const MemberCase& c = GetParam();
  Install(c.second ? catalogue::Tembrol2FaxDriverName() : catalogue::TembrolFaxDriverName(), c.version,
          TembrolFaxItems);
  TembrolFaxItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), c.converters);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The first 95 are the base's that no member of the fax line replaces.
  constexpr size_t kKept = 95;
  EXPECT_EQ(converters[kKept], c.firstOwn);
  // A converter that the class builds anew under a base name moves behind the first 95. Its name
  // is therefore collected here and left out of the base's list, and what remains must match the
  // front part in content and order.
  std::set<std::string> own(converters.begin() + kKept, converters.end());
  std::vector<std::string> inherited;
  CQvDdmBase base(0, "P", "D", kKindFax, 0, 1, 0x02070003, 46);
  for (const std::string& n : Names(base.converters))
    if (!own.count(n)) inherited.push_back(n);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + kKept), inherited);
  EXPECT_EQ(std::vector<std::string>(converters.end() - c.last.size(), converters.end()), c.last);
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 7u);
  EXPECT_EQ(rules.front(), "CSR_OUTPUTPAPERSIZEtoPAPERSIZE");
  EXPECT_EQ(rules.back(), c.lastRule);
  const auto devices = Names(h->object->deviceConverters);
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_EQ(devices.back(), c.lastDevice);
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS"}));
  EXPECT_EQ(Working(19), -1);  // ignored
}
// The variant has five names after AC_FaxOnSendNumber yet is only one longer than the plain fax,
// so it does more than append. The Tembrol 2 fax also has 133, but AC_PaperSize sits near the end,
// which leaves AC_CsutomPaperSizeS at index 95.
INSTANTIATE_TEST_SUITE_P(
    Fax, TembrolFaxMembers,
    ::testing::Values(
        MemberCase{false, "2.7.0.3", 132, "AC_PaperSize", {"AC_FaxMultiSendName", "AC_FaxOnSendNumber"},
                   "CSR_FORMDIRECTORY_REGFORMNAME", "DEVAC_8K16K"},
        MemberCase{false, "2.7.2.0", 133, "AC_PaperSize",
                   {"AC_FaxOnSendNumber", "AC_FaxToNAISEN", "AC_FaxToGAISEN", "AC_FaxToNumber",
                    "AC_FaxToShortNumber", "AC_FaxToSipNumber"},
                   "CSR_FORMDIRECTORY_REGFORMNAME", "DEVAC_8K16K"},
        MemberCase{true, "2.7.0.2", 133, "AC_CsutomPaperSizeS",
                   {"AC_FaxOnSendNumber", "AC_PaperSize", "AC_OutPaperSize", "AC_CsutomPaperSizeL", "AC_FaxToNAISEN",
                    "AC_FaxToGAISEN", "AC_FaxToNumber", "AC_FaxToShortNumber", "AC_FaxToSipNumber"},
                   "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", "DEVAC_PaperSizeGroup"}),
    [](const auto& info) { return std::string(info.param.second ? "Tembrol2Fax" : "Fax") + std::to_string(info.index); });

// Margins against the named paper of each class: the paper table, user papers through their forms.
struct Paper {
  const char* paper;
  LONG margins[4];
};
class TembrolFaxMargins : public ModelTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The answers of the Tembrol fax and the Tembrol 2 fax.
  void Check(const std::vector<ByDriver<Paper, int>>& papers) {
    const bool second = GetParam();
    Install(second ? catalogue::Tembrol2FaxDriverName() : catalogue::TembrolFaxDriverName(), "2.7.0.3",
            TembrolFaxItems);
    TembrolFaxItems();
    AddUserPaper(3, 1500, 1000);
    ASSERT_NE(Open(), nullptr);
    RunMarginCases(CasesFor(papers, second ? 1 : 0, [](const Paper& p, int result) {
      return MarginCase{p.paper, {p.margins[0], p.margins[1], p.margins[2], p.margins[3]}, result};
    }));
  }
};
// Left and right are added up and must stay below the width: for Monarch 500 + 484 = 984 is
// refused and 983 is accepted. User3 follows the same rule on its 1000 edge, although the form was
// stored with the 1500 edge first. Names match without regard to case but must match in full, so
// "A4 " and "User01" fail.
TEST_P(TembrolFaxMargins, ByPaperName) {
  Check({
      {{"A4", {500, 500, 500, 500}}, {1, 1}},
      {{"A4", {501, 0, 0, 0}}, {0, 0}},
      {{"A4", {0, 0, 0, -1}}, {0, 0}},
      {{"a4", {0, 0, 0, 0}}, {1, 1}},
      {{"A4 ", {0, 0, 0, 0}}, {0, 0}},
      {{"Monarch", {500, 0, 484, 0}}, {0, 0}},
      {{"Monarch", {500, 0, 483, 0}}, {1, 1}},
      {{"A6", {500, 0, 500, 0}}, {1, 1}},
      {{"A6", {100, 100, 100, 100}}, {1, 1}},
      {{"SRA3", {0, 0, 0, 0}}, {1, 0}},
      {{"12X18", {0, 0, 0, 0}}, {1, 0}},
      {{"JENVKAKU2", {0, 0, 0, 0}}, {0, 1}},
      {{"8kaiw", {10, 10, 10, 10}}, {1, 1}},
      {{"User3", {500, 0, 499, 0}}, {1, 1}},
      {{"user3", {0, 500, 0, 500}}, {1, 1}},
      {{"User3", {500, 0, 500, 0}}, {0, 0}},  // left and right as wide as the paper
      {{"User2", {0, 0, 0, 0}}, {0, 0}},      // no form of that number
      {{"User21", {0, 0, 0, 0}}, {0, 0}},
      {{"User01", {0, 0, 0, 0}}, {0, 0}},
      {{"User0", {0, 0, 0, 0}}, {0, 0}},
      {{"UserSetting", {0, 0, 0, 0}}, {0, 0}},
  });
}

INSTANTIATE_TEST_SUITE_P(Fax, TembrolFaxMargins, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Tembrol2Fax" : "Fax"); });

// Pages per sheet and the orientation give the printed sheet's orientation; other counts leave the flag.
TEST(TembrolFaxFacts, SheetOrientationByPagesPerSheet) {
  // Each row holds orientation, pages per sheet and the wanted flag, 1 for portrait. Counts 2, 8
  // and 32 turn the sheet, so portrait with 2 gives 0 and landscape with 32 gives 1. An absent
  // orientation acts as landscape: with 8 pages it turns to 1, with 1 page it stays 0.
  CQvDdmTembrolFAX model(0, "P", "D", kKindFax, 180, 1273, catalogue::kTembrolFaxMinVersion, 46);
  // 7 for "left as it was".
  RunPortraitFlags({{1, 2, 0}, {2, 4, 0}, {2, 9, 0}, {2, 32, 1}, {1, 16, 1}, {kAbsent, 8, 1}, {kAbsent, 1, 0},
                    {1, 6, 7}, {2, kAbsent, 7}},
                   [&](CAttrSet* set, int* flag) {
                     return model.LO_CSR_IS_PAPER_IN_PORTRAIT(set, std::make_unique<CConstraintRule>(model, ""), flag,
                                                              0, 0);
                   });
  int flag = 7;
  // A missing set still answers 1 and leaves the flag alone, so a caller has to give the flag a
  // value beforehand.
  EXPECT_EQ(model.LO_CSR_IS_PAPER_IN_PORTRAIT(nullptr, nullptr, &flag, 0, 0), 1);
  EXPECT_EQ(flag, 7);
}

}  // namespace
