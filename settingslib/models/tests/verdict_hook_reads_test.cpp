// Rules that ask an operation answering through its result (a verdict, a code or a mask) call it with no
// flag to preset: the orientation is read only where the rule's rows or the operation itself read it.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "settingslib/models/tests/every_class.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/models/tests/rule_answers.h"

namespace modeltest {
namespace {

class VerdictHookReads : public EveryClassTest {};

TEST_F(VerdictHookReads, OrientationOnlyWhereTheRuleReadsIt) {
  // Every item 1 to 999 and 4096 to 4127 at 0, portrait (7 = 1), then the case's items.
  const struct {
    const char* family;
    const char* className;
    const char* rule;
    std::vector<Item> items;
    long orientationReads;
  } cases[] = {
      {"Bilvarn", "CQvDdmBilvarn26", "CSR_COVERBINtoOUTPAPER_PAPERTYPE", {}, 0},
      {"Bilvarn", "CQvDdmBilvarn26", "CSR_DUPLEXtoOUTPAPER", {{262, 256}}, 0},
      {"Bilvarn", "CQvDdmBilvarn26", "CSR_PAPERSOURCEtoPAPERSIZE", {{262, 256}}, 0},
      {"Cremlo", "CQvDdmCremlo", "CSR_COVERBINtoOUTPAPER_PAPERTYPE", {}, 0},
      {"Dorvel", "CQvDdmDorvelVup", "CSR_DUPLEXtoOUTPAPER", {{262, 256}}, 0},
      {"Dorvel", "CQvDdmDorvelVup", "CSR_OUTBINtoOUTPAPER", {{262, 256}}, 0},
      {"Dumarel", "CQvDdmDumarel_a", "CSR_COVERBINtoPAPERTYPE", {}, 0},
      {"Fenwil", "CQvDdmFenwil", "CSR_COVERBINtoPAPERTYPE", {}, 0},
      {"Fenwil", "CQvDdmFenwil2", "CSR_COVERBINtoPAPERTYPE", {}, 0},
      {"Fenwil", "CQvDdmFenwil2", "CSR_PUNCHCOVERBINtoPAPERTYPE", {{1058, 1}}, 0},
      {"Fostrel", "CQvDdmFostrel_a", "CSR_PAPERSOURCEtoPAPERSIZE", {{262, 256}}, 0},
      {"Fostrel", "CQvDdmFostrel_a", "CSR_DUPLEXtoOUTPAPER", {{262, 256}}, 0},
      {"Fostrel", "CQvDdmFostrel_a", "CSR_OUTBINtoPAPERSIZE", {{262, 256}}, 0},
      {"Frelsk", "CQvDdmFrelskPL2_a", "CSR_COVERTYPEtoSTAPLEPOSITION", {}, 0},
      {"Grivolt", "CQvDdmGrivoltMono_a", "CSR_COVERBINtoPAPERTYPE", {}, 0},
      {"Kelvaro", "CQvDdmKelvaro_a", "CSR_COVERBINtoPAPERTYPE", {}, 0},
      {"Ketrov", "CQvDdmKetrov", "CSR_COVERtoOUTBINtoPAPERTYPE", {}, 0},
      {"Zimeko", "CQvDdmZimeko", "CSR_COVERtoOUTBINtoPAPERTYPE", {}, 0},
      {"OrbaldiClassic", "CQvDdmOrbaldi", "CSR_COVERtoOUTBINtoPAPERTYPE", {}, 0},
      {"OrbaldiClassic", "CQvDdmOrbaldi", "CSR_DUPLEXtoOUTPAPER", {{262, 256}}, 0},
      {"Orbaldi", "CQvDdmOrbaldiPL_uKRW", "CSR_COVERtoOUTBINtoPAPERTYPE", {}, 0},
      {"Pesquin", "CQvDdmPesquinMF", "CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 259}}, 2},  // its column input
      {"Pontisk", "CQvDdmPontisk_a", "CSR_DUPLEXtoOUTPAPER", {{262, 256}}, 0},
      {"Pontisk", "CQvDdmPontisk_a", "CSR_OUTBINtoOUTPAPER", {{262, 256}}, 0},
      {"Pruvel", "CQvDdmPruvel", "CSR_DUPLEXtoOUTPAPER", {{262, 256}}, 0},
      {"Quintar", "CQvDdmQuintar", "CSR_PAPERSIZEtoPUNCHPOSITION", {{344, 257}}, 0},
      {"Renvolt", "CQvDdmRenvolt", "CSR_DUPLEXtoOUTPAPER", {{262, 256}}, 0},
      {"Renvolt", "CQvDdmRenvolt", "CSR_PAPERSOURCEtoPAPERSIZE", {{262, 256}}, 0},
      {"Selmont", "CQvDdmSelmontLite", "CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION", {}, 0},
      {"Selmont", "CQvDdmSelmontLite", "CSR_COVERBINtoOUTPAPER_PAPERTYPE", {}, 0},
      {"Selmont", "CQvDdmSelmontLite", "CSR_DUPLEXtoOUTPAPER", {{262, 256}}, 0},
      {"Sorquin4", "CQvDdmSorquin4", "CSR_PAPERSIZEtoPUNCHPOSITION", {{344, 257}}, 0},
      {"Sorquin5", "CQvDdmSorquin5", "CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 259}}, 0},
      {"Tembrol", "CQvDdmTembrol", "CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 259}}, 0},
      {"Tembrol", "CQvDdmTembrol", "CSR_PAPERSIZEtoPUNCHPOSITION", {{344, 257}}, 0},
      {"Tembrol", "CQvDdmTembrol", "CSR_COVERtoOUTBINtoPAPERTYPE", {}, 0},
      {"Tolbrisk", "CQvDdmTolbrisk", "CSR_COVERtoOUTBINtoPAPERTYPE", {}, 0},
      {"Tolvar", "CQvDdmTolvar", "CSR_COVERtoOUTBINtoPAPERTYPE", {}, 0},
      {"Vantoro", "CQvDdmVantoro", "CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 259}}, 0},
      {"Vantoro", "CQvDdmVantoro", "CSR_PAPERSIZEtoPUNCHPOSITION", {{344, 257}}, 0},
      {"Vantoro2", "CQvDdmVantoro2", "CSR_COVERtoOUTBINtoPAPERTYPE", {}, 0},
      {"Vantoro2", "CQvDdmVantoro2PL", "CSR_COVERtoOUTBINtoPAPERTYPE", {}, 0},
      {"Yostra", "CQvDdmYostra", "CSR_DUPLEXtoOUTPAPER", {{262, 256}}, 0},
  };
  std::string installed;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.className) + " " + c.rule);
    if (installed != c.className) {
      const std::vector<RegisteredClass> classes = ClassesOf(c.family);  // makes only that family's objects
      auto found = std::find_if(classes.begin(), classes.end(),
                                [&](const RegisteredClass& r) { return r.className == c.className; });
      ASSERT_NE(found, classes.end());
      ASSERT_TRUE(InstallClass(*found));
      ASSERT_NE(Open(), nullptr);
      installed = c.className;
    }
    CConstraintRule* rule = RuleNamed(*h->object, c.rule);
    ASSERT_NE(rule, nullptr);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    std::vector<Item> items = {{7, 1}};
    items.insert(items.end(), c.items.begin(), c.items.end());
    FillEveryItem(set, items, 0, {7}, &reads);
    for (DWORD id = 4096; id < 4128; ++id) set.Add(id, std::make_unique<CAttrIntValue>(0));
    for (const Item& i : c.items)
      if (i.id >= 1000) set.Add(i.id, std::make_unique<CAttrIntValue>(i.value));
    rule->Check(&set);
    EXPECT_EQ(static_cast<long>(reads.size()), c.orientationReads);
  }
  Close();
}

}  // namespace
}  // namespace modeltest
