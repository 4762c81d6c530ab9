/*
 * Checks which driver names and versions produce the Teskar 4 printer class and what that class
 * holds once built. The registration test runs first on its own fixture; the others install the
 * first printer at 6.5.0.6. The member lists are compared with a plain Orbaldi object, so the
 * expected inherited part is computed from the base class and only the Teskar 4 names are spelled
 * out. The last tests run a few settings and margin cases through the finished object.
 */
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/catalogue/teskar4_drivers.h"
#include "settingslib/models/teskar4/teskar4.h"
#include "settingslib/models/tests/teskar4_items.h"

namespace {

using namespace modeltest;

// The driver's name and version choose the class; each version on a machine of its own.
class Teskar4Versions : public ModelTest {};
TEST_F(Teskar4Versions, PrinterClassFromItsLeastVersion) {
  // Builds one expected registration. Leaving out the class gives typeid(void), which the rows
  // below the least version use. The model id follows the printer's position, so printer 3 expects
  // the first id plus 3.
  auto row = [](int printer, const char* version, std::type_index made = typeid(void)) {
    return RegistrationCase{catalogue::Teskar4DriverName(printer), version, made, 1010,
                            static_cast<LONG>(catalogue::kTeskar4FirstModelId + printer), 100};
  };
  const std::type_index teskar4 = typeid(CQvDdmTeskar4);
  RunRegistrationCases({row(0, "6.5.0.5"), row(0, "6.5.0.6", teskar4), row(1, "6.5.0.6", teskar4),
                        row(2, "6.6.0.0", teskar4), row(3, "6.4.9.9"), row(3, "6.5.0.6", teskar4),
                        row(3, "7.0.0.0", teskar4)},
                       Teskar4Items);
}

// Uses the first driver name, where the converter tests use the last, so both ends of the printer
// range are exercised.
class Teskar4Model : public ModelTest {
 protected:
  void SetUp() override { Install(Teskar4FirstName(), "6.5.0.6", Teskar4Items); }
};

// The Orbaldi members that no member names keep their order and come first, then the class's own.
TEST_F(Teskar4Model, MemberListsAfterConstruction) {
  Teskar4Items();
  ASSERT_NE(Open(), nullptr);
  // The order matters, since the list is compared element by element. The first 21 names accept
  // words and the 18 from AC_SPL_SetColorMode on are the refused colour and image-quality
  // keywords.
  const std::vector<std::string> own = {
      "AC_PaperSize",          "AC_OutPaperSize",          "AC_PaperType",           "AC_PaperTypeForAPS",
      "AC_PrintType",          "AC_BarcodeMode",           "AC_PrintMode",           "AC_ScreenAdjust",
      "AC_EnableMixsizePrint", "AC_MixPageOrientation",    "AC_AlignMixPageOrient",  "AC_BindEdge",
      "AC_IndependentScaling", "AC_ScalingVertical",       "AC_ScalingHorizontal",   "AC_ClipCoordinate",
      "AC_PseudoAlphablend",   "AC_AdjustColorBalance",    "AC_AdjustColorLow",      "AC_AdjustColorMid",
      "AC_AdjustColorHigh",    "AC_SPL_SetColorMode",      "AC_VagueAuto",           "AC_AdjustQuality",
      "AC_Qualitytype",        "AC_IntentType",            "AC_ImageAutoAdjust",     "AC_AdjustObjectChroma",
      "AC_ProfileType",        "AC_ProfileWhitePoint",     "AC_ProfileGamma",        "AC_ICCProfileMonitorFile",
      "AC_ICCProfileImageFile", "AC_GrayH",                "AC_Trapping",            "AC_NIERange",
      "AC_SpecifyScreen",      "AC_UseDmColor",            "AC_GradationEnhance"};
  const auto converters = Names(h->object->converters);
  // 140 inherited converters plus the 39 named above. Adding a converter to the Orbaldi class
  // changes this total too.
  ASSERT_EQ(converters.size(), 179u);
  // A replaced converter must be taken out of the list, not merely followed by a second one of the
  // same name.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // Serves only as a source of the inherited names and their order; no setting is run on it.
  CQvDdmOrbaldiPL_uKRW base(0, "P", "D", 100, 1003, 1275, 0x06030008, 46);
  const std::set<std::string> ownNames(own.begin(), own.end());
  std::vector<std::string> inherited;
  // Drops the names that the Teskar 4 class replaces and keeps the rest in base order, which is
  // the order expected at the front of the real list.
  for (const std::string& n : Names(base.converters))
    if (!ownNames.count(n)) inherited.push_back(n);
  // 179 - 39 = 140, the position where the class's own converters begin.
  const size_t kept = converters.size() - own.size();
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + kept), inherited);
  EXPECT_EQ(std::vector<std::string>(converters.begin() + kept, converters.end()), own);
  EXPECT_EQ(Working(19), -1);  // ignored

  // Names are compared as text, so a spelling such as PAPETYPE has to match the registered name
  // exactly.
  const std::vector<std::string> ownRules = {
      "CSR_OUTPUTSELECTtoPAPERTYPE",         "CSR_OUTPUTSELECTtoPAPERTYPEAPS",
      "CSR_COVERtoOUTBINtoPAPERTYPE",        "CSR_OUTPUTPAPERSIZEtoPAPERSIZE",
      "CSR_PAPERSOURCEtoPAPERSIZE",          "CSR_PAPERSIZEtoOHPINSERTSHEETBIN",
      "CSR_PAPERSIZEtoFRONTCOVERTRAY",       "CSR_PAPERSIZEtoBACKCOVERTRAY",
      "CSR_PAPERSIZEtoINSERTSHEETTRAY",      "CSR_DUPLEXtoOUTPAPER",
      "CSR_PAPERSIZEtoPAPETYPE",             "CSR_PAPERSIZEtoOUTBIN",
      "CSR_PAPERSIZEtoSTAPLEPOSITION",       "CSR_FOLDINGtoPAPERSIZE",
      "CSR_PAPERSIZEtoDISPLAYOVERSIZE",      "CSR_DUPLEXtoPAPERTYPE",
      "CSR_FOLDINGtoPAPERTYPE",              "CSR_FOLDINGtoAPSPAPERTYPE",
      "CSR_COVERBINtoFOLDING",               "CSR_OFFSETCATCHtoCOLLATE",
      "CSR_PUNCHtoPAPERTYPE",                "CSR_PUNCHtoAPSPAPERTYPE",
      "CSR_COVERBINtoPUNCHPOSITION",         "CSR_STAPLEto3PUNCH",
      "CSR_INPUTBINtoSTAPLEPOSITION",        "CSR_FRONTCOVERTRAYtoSTAPLEPOSITION",
      "CSR_BACKCOVERTRAYtoSTAPLEPOSITION",   "CSR_INSERTSHEETTRAYtoSTAPLEPOSITION",
      "CSR_OUTBINtoPAPERTYPE",               "CSR_OUTBINtoPAPERTYPEAPS",
      "CSR_COVERBINtoPAPERTYPE",             "CSR_INPUTBINtoOHPINSERTSHEETBIN",
      "CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", "CSR_OFFSETCATCHtoOHPINSERTSHEET",
      "CSR_OFFSETUNITtoOHPINSERTSHEET",      "CSR_PRINTMODEtoRESOLUTION",
      "CSR_HDD",                             "CSR_COLORMODEtoICMMODE"};
  const auto rules = Names(h->object->rules);
  // 84 inherited rules plus the 38 listed above, checked in the same two halves as the converters.
  ASSERT_EQ(rules.size(), 122u);
  const std::set<std::string> ownRuleNames(ownRules.begin(), ownRules.end());
  std::vector<std::string> inheritedRules;
  for (const std::string& n : Names(base.rules))
    if (!ownRuleNames.count(n)) inheritedRules.push_back(n);
  const size_t keptRules = rules.size() - ownRules.size();
  EXPECT_EQ(std::vector<std::string>(rules.begin(), rules.begin() + keptRules), inheritedRules);
  EXPECT_EQ(std::vector<std::string>(rules.begin() + keptRules, rules.end()), ownRules);

  // Unlike the lists above, the device members are compared whole, so an inherited one that is
  // added, removed or moved also fails here.
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_EXIT2TRAY", "DEVAC_BookletTray", "DEVAC_CONFIDENTIALUSERNAME",
                                      "DEVAC_8K16K", "DEVAC_OptionHCFSelect", "DEVAC_Finisher", "DEVAC_SIDETRAY",
                                      "DEVAC_PunchHoleStatusToPunchHole", "DEVAC_PaperSizeGroup",
                                      "DEVAC_AFinisher", "DEVAC_HDD", "DEVAC_RestrictColorMode"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_FINISHERtoBOOKLETTRAY", "DEVCSR_EXIT2toFINISHER",
                                      "DEVCSR_RAMDisktoHDD", "DEVCSR_FINISHERtoPUNCHHOLE",
                                      "DEVCSR_HDDtoBookletTray"}));
}

// A keyword only this class knows is taken; the replaced Orbaldi paper type no longer runs.
TEST_F(Teskar4Model, OwnKeywordsAndReplacedConverters) {
  // CoatedPaper is refused because the paper type has its own word list here, while Recycle is in
  // that list and gives 11.
  RunSettings({
      {"BindEdge:Pattern1", {{8233, 1}}, 1, {{8233, 0}}},
      {"PaperType:CoatedPaper", {}, 0},
      {"PaperType:Recycle", {}, 1, {{388, 11}}},
  }, kWorkingOnly);
}

// Margins by paper name; the Orbaldi "SRA3" and "12X18" are gone and "JENVCHOU3YOU" replaces "JENVCHOU3".
TEST_F(Teskar4Model, MarginsAgainstThePaper) {
  Teskar4Items();
  ASSERT_NE(Open(), nullptr);
  // Each row holds a paper name, four margins and the expected answer. A single margin may run
  // from 0 to 500 inclusive. The first and third margins together must stay below the paper's
  // extent: for Hagaki 500 + 499 = 999 passes and 1000 fails, for Monarch 983 passes and 984
  // fails. Unknown names, an empty name and User3 are refused even with zero margins, and case is
  // ignored.
  RunMarginCases({
      {"a4", 50, 50, 50, 50, 1},           {"A4", 501, 0, 0, 0, 0},         {"A4", 0, -1, 0, 0, 0},
      {"A4", 500, 500, 500, 500, 1},       {"Hagaki", 500, 0, 500, 0, 0},   {"Hagaki", 500, 0, 499, 0, 1},
      {"Monarch", 490, 0, 494, 0, 0},      {"Monarch", 490, 0, 493, 0, 1},  {"SRA3", 10, 10, 10, 10, 0},
      {"12X18", 0, 0, 0, 0, 0},            {"JENVCHOU3", 0, 0, 0, 0, 0},    {"jenvchou3you", 0, 500, 0, 500, 1},
      {"", 0, 0, 0, 0, 0},                 {"8KAIW", 0, 500, 0, 500, 1},    {"User3", 0, 0, 0, 0, 0},
  });
}

}  // namespace
