#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/renvolt_drivers.h"
#include "settingslib/models/renvolt/glimsa.h"
#include "settingslib/models/tests/glimsa_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// User paper n of `longEdge` by `shortEdge` (0.1 mm) as the spooler's form.
void AddUserForm(int n, LONG longEdge, LONG shortEdge) {
  HANDLE p = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
  std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
  FORM_INFO_1W form{0, name.data(), {longEdge * 100, shortEdge * 100}, {0, 0, longEdge * 100, shortEdge * 100}};
  ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(p);
}

std::vector<Item> With(std::vector<Item> base, const std::vector<Item>& extra) {
  base.insert(base.end(), extra.begin(), extra.end());
  return base;
}

class GlimsaRules : public ModelTest {
 protected:
  void SetUp() override {
    Install(catalogue::GlimsaDriverName(1), "2.6.0.3", GlimsaItems);
    AddUserForm(2, 2970, 2100);  // A4: every tray, two-sided, staples
    AddUserForm(3, 4200, 2970);  // A3: the saddle stitch and folding
    AddUserForm(4, 1500, 1000);  // only from Tray5
    AddUserForm(5, 2970, 1900);  // the finisher takes it, the staples do not
    AddUserForm(6, 1300, 889);   // the least printable short edge, two-sided, only from Tray5
    AddUserForm(7, 1200, 888);   // too narrow to print
  }
};

// Finisher 7 stapling or punching to the finisher tray on an A4 output size.
const std::vector<Item> kFinishing{{807, 7}, {262, 9}, {266, 12}, {1058, 1}};

TEST_F(GlimsaRules, PaperSizesTraysAndDuplex) {
  RunRules({
      {"PaperSize:Hagaki,PaperSource:Tray1", {{804, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Thick", {{804, 1}}, ""},
      {"PaperSize:A4,PaperSource:Tray3", {}, ""},
      {"PaperSize:5.5X8.5,PaperSource:Auto", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User2,PaperSource:Tray1", {}, ""},
      {"PaperSize:User4,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User4,PaperSource:Auto", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User4,PaperSource:Tray5", {}, ""},
      {"PaperSize:UserSetting,PaperSource:Tray1", {{555, 1397}, {556, 1820}}, ""},
      {"PaperSize:UserSetting,PaperSource:Tray1", {{555, 1396}, {556, 1820}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User6,PaperSource:Tray5", {}, ""},
      {"PaperSize:User7,PaperSource:Tray5", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User1,PaperSource:Tray5", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:A6,PaperSource:Tray5,OHPInsertSheetBin:Tray1", {{481, 1}, {388, 3}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"PaperSize:COM10,PaperSource:Tray5,PaperType:Thick", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:A4", {{16, 2}}, ""},
      {"PaperSize:COM10,PaperSource:Tray5,PaperType:Thick", {{16, 1}}, ""},
      {"PaperSize:User6,PaperSource:Tray5", {{16, 3}}, ""},
      {"PaperSize:UserSetting,PaperSource:Tray5", {{16, 2}, {555, 889}, {556, 1269}}, "DUPLEXtoOUTPAPER"},
      // Paper types by the size.
      {"PaperSize:User2,PaperSource:Tray5,PaperType:OHP", {}, "PAPERSIZEtoPAPETYPE"},
      {"OutPaper:COM10,PaperSource:Tray5,PaperType:Normal", {}, "PAPERSIZEtoPAPETYPE"},
      {"OutPaper:COM10,PaperSource:Tray5,PaperType:SuperThick", {}, ""},
      {"OutPaper:COM10,PaperSource:Tray5", {{388, 7}}, "PAPERSIZEtoPAPETYPE"},
      {"OutPaper:COM10,PaperSource:Tray5", {{4102, 0}, {388, 1}}, ""},
      {"OutPaper:COM10,PaperSource:Auto", {{4102, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSource:Tray5,PaperType:Thick", {{16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Auto,PaperTypeForAPS:Label", {{16, 3}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:Thin", {{16, 2}}, ""},
  });
}

TEST_F(GlimsaRules, FinishingBySize) {
  RunRules({
      {"Copies:1", With(kFinishing, {{320, 2}}), ""},
      {"Copies:1", With(kFinishing, {{262, 267}, {320, 2}}), "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", With(kFinishing, {{320, 12}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kFinishing, {{262, 259}, {320, 2}, {265, 4}}), ""},
      {"Copies:1", With(kFinishing, {{262, 264}, {320, 11}, {794, 1}}), ""},
      {"Copies:1", With(kFinishing, {{262, 264}, {320, 2}}), ""},
      {"Copies:1", With(kFinishing, {{262, 266}, {320, 2}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{807, 10}, {262, 9}, {266, 12}, {320, 11}, {794, 1}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{807, 7}, {8, 11}, {266, 12}}, "PAPERSIZEtoOUTBIN"},
      {"Copies:1", {{807, 7}, {8, 11}, {266, 23}}, ""},
      {"Copies:1", {{807, 10}, {8, 11}, {266, 12}}, ""},
      {"PaperSize:User5,PaperSource:Tray5", {{807, 7}, {266, 12}}, ""},
      {"PaperSize:UserSetting,PaperSource:Tray5", {{807, 7}, {266, 12}, {555, 1900}, {556, 2971}}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:UserSetting,PaperSource:Tray5", {{807, 7}, {266, 12}, {555, 1900}, {556, 2970}}, ""},
      {"Copies:1", With(kFinishing, {{341, 1}}), ""},
      {"Copies:1", With(kFinishing, {{262, 280}, {265, 4}, {341, 1}, {445, 2}}), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", With(kFinishing, {{262, 259}, {265, 4}, {341, 1}, {445, 0}}), ""},
      {"Copies:1", {{4097, 4}, {794, 1}, {807, 7}, {266, 12}}, "FOLDINGtoPAPERSIZE"},
      {"Copies:1", {{4097, 4}, {794, 1}, {807, 7}, {262, 8}, {266, 12}}, ""},
      {"Copies:1", {{4097, 4}, {794, 1}, {807, 7}, {262, 264}, {266, 12}}, ""},
      {"Copies:1", {{4097, 4}, {794, 1}, {807, 7}, {262, 266}, {266, 12}}, "FOLDINGtoPAPERSIZE"},
  });
}

// Paper types against output, staples, folding and punching; the finisher tray; switched-off rules.
TEST_F(GlimsaRules, PaperTypesAndFinishing) {
  RunRules({
      {"Copies:1", {{807, 7}, {265, 4}, {388, 9}, {444, 1}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"Copies:1", {{807, 7}, {265, 1}, {388, 9}, {444, 1}}, ""},
      {"Copies:1", {{807, 7}, {4102, 3}, {444, 1}}, "OUTPUTSELECTtoPAPERTYPEAPS"},
      {"Copies:1", {{807, 7}, {404, 1}, {407, 4}, {388, 9}, {444, 1}}, "COVERtoOUTBINtoPAPERTYPE"},
      {"Copies:1", {{807, 7}, {404, 1}, {407, 1}, {388, 9}, {444, 1}}, ""},
      {"Copies:1", With(kFinishing, {{320, 11}, {794, 1}, {265, 4}, {388, 12}}), "OUTBINtoPAPERTYPE"},
      {"Copies:1", With(kFinishing, {{320, 2}, {265, 4}, {388, 12}}), ""},
      {"Copies:1", With(kFinishing, {{320, 2}, {265, 4}, {388, 3}}), "OUTBINtoPAPERTYPE"},
      {"Copies:1", With(kFinishing, {{320, 11}, {794, 1}, {4102, 22}}), "OUTBINtoPAPERTYPEAPS"},
      {"Copies:1", With(kFinishing, {{320, 2}, {404, 1}, {407, 4}, {388, 9}}), "COVERBINtoPAPERTYPE"},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 1}, {320, 2}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 1}, {4097, 4}, {794, 1}}, "FOLDINGtoOUTBIN"},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 12}, {4097, 4}, {265, 4}, {388, 9}}, "FOLDINGtoPAPERTYPE"},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 12}, {4097, 4}, {4102, 3}}, "FOLDINGtoAPSPAPERTYPE"},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 12}, {4097, 5}, {404, 1}, {407, 4}, {388, 3}}, "COVERBINtoFOLDING"},
      {"Copies:1", With(kFinishing, {{341, 1}, {265, 4}, {388, 9}}), "PUNCHtoPAPERTYPE"},
      {"Copies:1", With(kFinishing, {{341, 1}, {4102, 3}}), "PUNCHtoAPSPAPERTYPE"},
      {"Copies:1", With(kFinishing, {{341, 1}, {404, 1}, {407, 4}, {388, 9}}), "COVERBINtoPUNCHPOSITION"},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 1}, {341, 1}, {1058, 1}}, "OUTBINtoPUNCHPOSITION"},
      {"Copies:1", {{444, 1}, {481, 1}, {265, 1}}, "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"Copies:1", {{331, 1}, {481, 1}, {265, 1}}, ""},
      {"Copies:1", {{443, 4}, {271, 264}}, "PRINTMODEtoRESOLUTION"},
      {"Copies:1", {{443, 4}, {271, 257}}, ""},
      {"Copies:1", {{270, 1}, {293, 3}}, ""},
  });
}

// The staple and punch masks try "8X10" in its place among the sizes: after "7.25X10.5" for the staples, after
// "8.5X11" for the punch; the output size is read again for each row tried (for each of the punch's columns).
TEST_F(GlimsaRules, MasksTry8X10InItsPlace) {
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmGlimsa>();
  ASSERT_NE(model, nullptr);
  const std::pair<const char*, std::function<int(CAttrSet*)>> masks[] = {
      {"LO_CSR_PAPERSIZEtoSTAPLEPOSITION",
       [&](CAttrSet* set) {
         return model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0);
       }},
      {"LO_CSR_PAPERSIZEtoPUNCHPOSITION",
       [&](CAttrSet* set) {
         return model->LO_CSR_PAPERSIZEtoPUNCHPOSITION(set, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0);
       }},
  };
  // Per mask: 8X10, the size after it, the last size.
  const std::vector<CallReadsCase> cases[] = {
      {{{{262, 259}}, 1, {7}}, {{{262, 1}}, 35, {8}}, {{{262, 282}}, 34, {19}}},
      {{{{262, 259}, {445, 0}}, 1, {20}}, {{{262, 280}, {445, 0}}, 2, {23}}, {{{262, 282}, {445, 0}}, 2, {53}}},
  };
  for (size_t m = 0; m < std::size(masks); ++m)
    for (const CallReadsCase& c : cases[m]) ExpectCallReads(masks[m].first, masks[m].second, {{"output size", {262}}}, c);
  Close();
}

// The staple type rules ask the saddle stitch, try its rows, then ask for any staple and try those.
TEST_F(GlimsaRules, StapleTypeRulesAskEachGroupAsTheyReachIt) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, {
      {"CSR_OUTBINtoPAPERTYPE", {{265, 1}, {388, 0}, {320, 11}}, 1, {265, 388, 320, 265, 265, 320, 265, 265}},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 9}, {320, 11}}, 0, {265, 388, 320, 265, 388, 265, 388, 320, 265, 388}},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{265, 1}, {4102, 0}, {320, 0}}, 1, {265, 4102, 320, 320}},
      {"CSR_COVERBINtoPAPERTYPE", {{388, 0}, {404, 1}, {407, 4}, {320, 11}}, 1, {388, 404, 407, 320, 388, 388, 320, 388, 388}},
  });
  Close();
}

}  // namespace
