/*
 * Runs the constraint rules and device options of the fax classes through tables of inputs and
 * wanted answers. Each driver fixture installs one driver, and the cases state changes to its
 * default items. A rule table names the rule that has to refuse, or nothing when the job passes;
 * an option table gives the result and the items as they stand afterwards. Forms added in a test
 * count for its later runs, so the order of AddUserPaper and RunRules matters. A typed suite wraps
 * the model class to watch how a rule calls it.
 */
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/models/tembrol/estvolfax.h"
#include "settingslib/models/tembrol/tembrol2fax.h"
#include "settingslib/models/tolvar/tolvarfax.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/tembrol_items.h"

namespace {

using namespace modeltest;

// A user paper of the printer's forms, edges in 0.1 mm.
void AddUserPaper(int n, LONG longEdge, LONG shortEdge) {
  HANDLE p = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
  std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
  FORM_INFO_1W form{0, name.data(), {longEdge * 100, shortEdge * 100}, {0, 0, longEdge * 100, shortEdge * 100}};
  ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(p);
}

using FaxLineRules = ModelTest;

class TembrolFaxRules : public FaxLineRules {
 protected:
  void SetUp() override { Install(catalogue::TembrolFaxDriverName(), "2.7.0.3", TembrolFaxItems); }
};
class Tembrol2FaxRules : public FaxLineRules {
 protected:
  void SetUp() override { Install(catalogue::Tembrol2FaxDriverName(), "2.7.0.2", TembrolFaxItems); }
};

const std::vector<Item> kLandscape = {{7, 2}};

// The binding rule looks at the printed sheet, not the page: LongLeft fits one portrait page, but
// two pages per sheet turn the sheet to landscape, where the left edge is the short one, and the
// same choice is refused. LongBottom on a landscape page with 8 per sheet fails by the opposite
// turn.
TEST_F(TembrolFaxRules, SizesFormsAndBindingMargins) {
  // Rule names are given without their CSR_ prefix. Cases are built so that one rule is at stake:
  // FormCreate with 2 pages per sheet fills 337 and 338, which keeps the form-name rule quiet and
  // leaves the refusal to NUPtoFORM. Likewise LongLeft and ShortBottom both suit a portrait sheet,
  // so only the print-position rule can object.
  RunRules({
      {"PaperSize:A1,OutPaper:SameAsPaperSize", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:10X11", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A1,OutPaper:A4", {}, ""},
      {"CustomPaperSizeS:2000,CustomPaperSizeL:1999", {}, "DMPAPERUSERtoLONGEGGE_SHORTEDGE"},
      {"CustomPaperSizeS:2000,CustomPaperSizeL:2000", {}, ""},
      {"FormMake:OverlayPrint", {{295, 4}}, "NUPtoFORM"},
      {"FormMake:OverlayPrint", {{295, 32}}, "NUPtoFORM"},
      {"FormMake:OverlayPrint", {{295, 9}}, ""},
      {"FormMake:OverlayPrint", {{295, 1}}, ""},
      {"FormMake:FormCreate", {{295, 2}}, "NUPtoFORM", {{337, "forms"}, {338, "F1"}}},
      {"FormMake:FormCreate", {}, "FORMDIRECTORY_REGFORMNAME", {{337, "forms"}}},
      {"FormMake:FormCreate", {}, "FORMDIRECTORY_REGFORMNAME", {{338, "F1"}}},
      {"FormMake:FormCreate", {}, "", {{337, "forms"}, {338, "F1"}}},
      {"FormMake:OverlayPrint", {}, ""},
      // Binding margins by the printed sheet's orientation.
      {"BindingMargin:ShortLeft", {}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"BindingMargin:ShortLeft", kLandscape, ""},
      {"BindingMargin:LongLeft", {}, ""},
      {"BindingMargin:LongLeft", kLandscape, "MARGINSIDEtoNUP_ORIENTATION"},
      {"BindingMargin:LongLeft", {{295, 2}}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"BindingMargin:LongBottom", {{295, 8}, {7, 2}}, "MARGINSIDEtoNUP_ORIENTATION"},
      // A page count the sheet's orientation is not known for keeps the page's own.
      {"BindingMargin:LongLeft", {{295, 6}}, ""},
      {"BindingMargin:LongLeft", {{295, 6}, {7, 2}}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"BindingMargin:None,AdjustPrintPosition:Position", {}, ""},
      {"BindingMargin:LongLeft,AdjustPrintPosition:Position", {}, "MARGINSIDEtoPRINTPOSITION"},
      {"BindingMargin:ShortBottom,AdjustPrintPosition:Position", {}, "MARGINSIDEtoPRINTPOSITION"},
      // Any absent input refuses.
      {"Copies:1", {{4106, kAbsent}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{556, kAbsent}}, "DMPAPERUSERtoLONGEGGE_SHORTEDGE"},
      {"Copies:1", {{262, kAbsent}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
  });
}

// User papers as the printed size: registered and within 89.0 x 98.0 to 297.0 x 432.0 mm.
TEST_F(TembrolFaxRules, UserPapersWithinTheFaxLimits) {
  RunRules({
      {"PaperSize:User3,OutPaper:SameAsPaperSize", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"OutPaper:User3", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
  });
  // Form 3 at 150.0 x 100.0 mm fits. Form 4 fails on its 80.0 mm short edge, under 89.0, and form
  // 5 on its 483.0 mm long edge, over 432.0. The limits apply to the size that is printed, which
  // is why User4 passes with A4 as output.
  AddUserPaper(3, 1500, 1000);
  AddUserPaper(4, 1500, 800);
  AddUserPaper(5, 4830, 1000);
  RunRules({
      {"PaperSize:User3,OutPaper:SameAsPaperSize", {}, ""},
      {"OutPaper:User3", {}, ""},
      {"PaperSize:User4,OutPaper:SameAsPaperSize", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:A4,OutPaper:User4", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User4,OutPaper:A4", {}, ""},  // printed on A4
      {"PaperSize:User5,OutPaper:SameAsPaperSize", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
  });
}

// A fax class whose user-paper operation notes the two trailing arguments of each call.
template <class Base>
class CUserPaperArgsNoted : public Base {
 public:
  using Base::Base;
  int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                 int a, int b) override {
    // The call is noted before it is passed on, so it counts whatever the base answers. The base's
    // result goes back unchanged, which keeps the rule's behaviour as it is without the wrapper.
    // The scratch rule has a single owner and must be moved.
    calls.push_back({a, b});
    return Base::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(set, std::move(scratch), flags, a, b);
  }
  std::vector<std::pair<int, int>> calls;
};

template <class Base>
class FaxUserPaperCall : public ModelTest {
 protected:
  void SetUp() override {
    model_ = std::make_unique<InstallUnregistered<CUserPaperArgsNoted<Base>>>(
        machine, std::string(catalogue::kFixtel7100Pcl.name), "2.7.0.3", 101, 1, 1);
  }
  void TearDown() override {
    // The base fixture goes first, so the installed class is still in place during its teardown;
    // model_ is released after it.
    ModelTest::TearDown();
    model_.reset();
  }

 private:
  std::unique_ptr<InstallUnregistered<CUserPaperArgsNoted<Base>>> model_;
};
using FaxUserPaperClasses = ::testing::Types<CQvDdmTembrolFAX, CQvDdmTembrol2FAX, CQvDdmTolvarFAX>;
TYPED_TEST_SUITE(FaxUserPaperCall, FaxUserPaperClasses);

// The user-paper rule asks the model's operation once per check, with 0 in both trailing integers, whatever
// size is printed; a missing input asks nothing.
TYPED_TEST(FaxUserPaperCall, TheRuleHandsTheOperationTwoZeros) {
  ASSERT_NE(this->Open(), nullptr);
  auto* o = this->template ObjectAs<CUserPaperArgsNoted<TypeParam>>();
  ASSERT_NE(o, nullptr);
  CConstraintRule* rule = RuleNamed(*o, "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION");
  ASSERT_NE(rule, nullptr);
  const std::vector<std::pair<int, int>> once = {{0, 0}};
  struct Case {
    // 262 has two meanings by position: as an id it is the output size, as a value of item 8 it is
    // User1.
    std::vector<Item> items;
    std::vector<std::pair<int, int>> calls;
  } cases[] = {
      {{{262, 267}, {8, 262}}, once},  // User1 through "SameAsPaperSize"
      {{{262, 288}, {8, 9}}, once},    // User7 as the output size
      {{{262, 9}, {8, 9}}, once},      // A4: no row matches
      {{{8, 262}}, {}},                // no output size
  };
  for (const Case& c : cases) {
    // The object is shared by the cases, so its notes are emptied first, and each case gets a new
    // set. Otherwise the last case would still find an output size and an earlier call.
    o->calls.clear();
    CAttrSet set(true);
    FillRuleSet(set, c.items);
    rule->Check(&set);
    EXPECT_EQ(o->calls, c.calls) << c.items.size() << " items, 262 " << c.items.front().value;
  }
}

// The Tembrol 2 fax takes user papers to 483.0 mm long.
TEST_F(Tembrol2FaxRules, UserPapersWithinTheFaxLimits) {
  // Form 3 has the 483.0 mm long edge that the plain fax refuses, and it passes here; form 4 at
  // 500.0 mm is over the limit. User6 has no form and is refused for that.
  AddUserPaper(3, 4830, 1000);
  AddUserPaper(4, 5000, 1000);
  RunRules({
      {"PaperSize:User3,OutPaper:SameAsPaperSize", {}, ""},
      {"PaperSize:User4,OutPaper:SameAsPaperSize", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:A4,OutPaper:User4", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User4,OutPaper:A4", {}, ""},
      {"PaperSize:User6,OutPaper:SameAsPaperSize", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"BindingMargin:ShortLeft", {}, "MARGINSIDEtoNUP_ORIENTATION"},  // inherited
  });
}

TEST_F(TembrolFaxRules, DeviceOptions) {
  // Converters repair and rules refuse: an unfitting page size becomes 9, A4, an unfitting output
  // size becomes 267, the page's own size, and the result stays 1, while a failing rule gives 0.
  // B4, which is 12 as page size and 88 as output size, thus turns into 9 and 267 in group 0. With
  // 262 or 437 absent the converter concerned leaves the sizes alone.
  RunOptionCases({
      {"group 0 lacks B4", {{804, 0}, {8, 12}, {262, 88}}, 1, {{8, 9}, {262, 267}}},
      {"group 1 has B4", {{8, 12}, {262, 88}}, 1, {{8, 12}, {262, 88}}},
      {"group 1 lacks 4X6", {{8, 278}}, 1, {{8, 9}}},
      {"group 2 lacks Hagaki", {{804, 2}, {262, 43}}, 1, {{262, 267}}},
      {"another group", {{804, 7}, {8, 12}}, 1, {{8, 12}}},
      {"without the output size", {{804, 0}, {8, 12}, {262, kAbsent}}, 1, {{8, 12}}},
      {"8K and 16K of kind 0", {{804, 2}, {806, 0}, {8, 283}, {262, 282}}, 1, {{8, 9}, {262, 267}}},
      {"8K and 16K of kind 1", {{804, 2}, {806, 1}, {8, 258}, {262, 283}}, 1, {{8, 9}, {262, 283}}},
      {"8K and 16K without 437", {{804, 2}, {806, 0}, {8, 283}, {437, kAbsent}}, 1, {{8, 283}}},
      {"mail report without an address", {{1050, 1}}, 0},
      {"job owner by name without a name", {{1068, 0}, {1031, 7}}, 0},
      {"users' job owner by name without a name", {{1069, 0}, {1082, 7}}, 0},
      {"job owner by name with the pop-up", {{1031, 7}}, 1},
      {"options that fit", {}, 1},
  });
}

TEST_F(Tembrol2FaxRules, DeviceOptions) {
  // The group is 1 unless a case sets 804. Leaving out 437 keeps the 8K and 16K conversion from
  // acting, so the 283 that remains shows what the paper group does by itself.
  RunOptionCases({
      {"group 1 lacks 4X6 and COM10", {{8, 278}, {262, 20}}, 1, {{8, 9}, {262, 267}}},
      {"group 1 has JENVKAKU2", {{8, 71}}, 1, {{8, 71}}},
      {"group 2 lacks JENVKAKU2", {{804, 2}, {8, 71}}, 1, {{8, 9}}},
      {"group 2 keeps the other 8K and 16K kind", {{804, 2}, {806, 0}, {8, 283}, {437, kAbsent}}, 1, {{8, 283}}},
      {"another group", {{804, 7}, {8, 278}}, 1, {{8, 278}}},
      {"without the output size", {{8, 278}, {262, kAbsent}}, 1, {{8, 278}}},
  });
}

class EstvolFaxRules : public FaxLineRules {
 protected:
  void SetUp() override { Install(catalogue::EstvolFaxDriverName(), "2.9.0.1", TembrolFaxItems); }
};
class Estvol2FaxRules : public FaxLineRules {
 protected:
  void SetUp() override { Install(catalogue::Estvol2FaxDriverName(), "2.9.0.3", TembrolFaxItems); }
};

TEST_F(EstvolFaxRules, DeviceOptions) {
  // JENVKAKU2 stays in group 2 here while the Tembrol 2 fax replaces it, so a group number doesn't
  // mean the same papers in each class.
  RunOptionCases({
      {"group 1 lacks C4 and C5", {{8, 30}, {262, 28}}, 1, {{8, 9}, {262, 267}}},
      {"group 1 has B4", {{8, 12}}, 1, {{8, 12}}},
      {"group 2 keeps JENVKAKU2", {{804, 2}, {8, 71}}, 1, {{8, 71}}},
      {"group 0 lacks B4", {{804, 0}, {8, 12}}, 1, {{8, 9}}},
      {"another group", {{804, 9}, {8, 30}}, 1, {{8, 30}}},
      {"mail report without an address", {{1050, 1}}, 0},
  });
}

TEST_F(Estvol2FaxRules, DeviceOptionsAndInheritedRules) {
  // SRA3 is 261 as page size and 260 as output size. The two items number papers differently, so a
  // value can't be copied from one to the other.
  RunOptionCases({
      {"SRA3 in every group", {{8, 261}, {262, 260}}, 1, {{8, 261}, {262, 260}}},
      {"group 1 lacks COM10", {{262, 20}}, 1, {{262, 267}}},
  });
  RunRules({
      {"PaperSize:A1,OutPaper:SameAsPaperSize", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:User3,OutPaper:SameAsPaperSize", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"BindingMargin:LongLeft", kLandscape, "MARGINSIDEtoNUP_ORIENTATION"},
      {"PaperSize:SRA3", {}, ""},
  });
}

}  // namespace
