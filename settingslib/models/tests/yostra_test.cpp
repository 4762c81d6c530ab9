// CQvDdmYostra: its registrations by driver name and version, the keywords it refuses, the inherited finishing
// rules it switches off and its ignore-ID table.
#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/frame/registry.h"

#include "settingslib/models/tests/yostra_items.h"

namespace {

using namespace modeltest;

// Both names make the class from 2.7.0.5 on, with their own model ids; below it the library's fallback object.
class YostraVersions : public ModelTest {};
TEST_F(YostraVersions, RegistrationByNameAndVersion) {
  const std::type_index yostra = typeid(CQvDdmYostra);
  RunRegistrationCases(
      {
          {catalogue::YostraDriverName(), "2.7.0.5", yostra, 163, kYostraModelId, kKindPrinter},
          {catalogue::Yostra2DriverName(), "2.7.0.5", yostra, 163, kYostra2ModelId, kKindPrinter},
          {catalogue::YostraDriverName(), "2.7.1.0", yostra, 163, kYostraModelId},
          {catalogue::Yostra2DriverName(), "9.0.0.0", yostra, 163, kYostra2ModelId},
          {catalogue::YostraDriverName(), "2.7.0.4"},
          {catalogue::Yostra2DriverName(), "2.6.9.9"},
      },
      YostraItems);
  for (const std::string& name : {catalogue::YostraDriverName(), catalogue::Yostra2DriverName()}) {
    const PrtObjInfo* entry = PrtObjInfoList().FindEntry(name.c_str(), 0xFFFFFFFF);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->defaultMargin, 41);
    EXPECT_EQ(entry->minVersion, 0x02070005u);
  }
}

class Yostra : public YostraModel {};

TEST_F(Yostra, IgnoredItems) {
  YostraItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmYostra>(), nullptr);
  EXPECT_EQ(Working(19), -1);
}

// Saddle stitching, punch holes, folding, colour and image adjustment, trapping and tab printing: refused
// whatever the value.
TEST_F(Yostra, RefusedKeywords) {
  std::vector<SettingCase> cases;
  for (const char* keyword :
       {"UseSaddleStapler", "NumOfPunchHoles", "Folding", "NIERange", "ScreenAdjust", "SintenBoxNumber",
        "QualityType", "ImageAutoAdjust", "VagueAuto", "AdjustQuality", "IntentType", "AdjustColorLow",
        "AdjustColorMid", "AdjustColorHigh", "ProfileType", "ProfileWhitePoint", "ProfileGamma",
        "ICCProfileMonitorFile", "ICCProfileImageFile", "TextSmoothing", "GrayH", "Trapping", "MTFCorrection",
        "LineSmoothing", "AdjustColorBalance", "TabPrint", "TextGrayGuarantee", "GraphGrayGuarantee"})
    for (const char* value : {"Yes", "No", "0", "1", "Auto", "FoldingZ", "Normal"})
      cases.push_back({std::string(keyword) + ":" + value, {}, 0});
  RunSettings(cases, kWorkingOnly);
}

// Every switched-off rule allows and says so in the trace, also from an empty working set of its inputs.
TEST_F(Yostra, SwitchedOffRulesAllow) {
  YostraItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  const auto texts = s.sink.Texts();
  for (const char* name :
       {"OUTPAPERtoSADDLESTICH", "BOOKLETNUMtoMAXBOKLET", "BOOKLETPARTITION_AUTOtoFINISHING_FOLD",
        "INPUTBINtoSTAPLE_SADDLE_STITCHING", "INPUTBINtoFINISHINGFOLD", "COVERBINtoUSE_SADDLESTAPLER",
        "COVERBINtoFINISHINGFOLD", "PAPERTYPEtoFOLDING", "PAGECOMPOSEtoFOLDING", "STAPLE_SADDLE_STITCHINGtoINPUTBIN",
        "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", "STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY",
        "STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", "TABPRINTtoINPUTBIN", "TABPRINTtoSHINTENBOX",
        "TABPRINTtoPAPERTYPE", "TABPRINTtoCOLLATE", "TABPRINTtoNUP", "TABPRINTtoDUPLEX", "TABPRINTtoPAGECOMPOSE",
        "TABPRINTtoCOVER", "TABPRINTtoOHPINSERTSHEET", "TABPRINTtoSTAPLE", "TABPRINTtoPUNCH", "TABPRINTtoFOLDING",
        "TABPRINTtoOUTBIN", "TABPRINTtoPAPERSIZE", "TABPRINTtoMSIORIENT", "OUTBINtoUSE_SADDLESTAPLER",
        "FOLDINGtoINPUTBIN", "FOLDINGtoOUTBIN", "FOLDINGtoSTAPLE", "FOLDINGtoPUNCH", "DIRECTION_OF_ZFOLDINGtoPUNCH",
        "DIRECTION_OF_ZFOLDINGtoSTAPLE", "DIRECTION_OF_ZFOLDINGtoMARGINSIDE", "DIRECTION_OF_ZFOLDINGtoMIXSTAPLE",
        "FOLDINGtoCOVER", "STAPLEto3PUNCH", "STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION", "FOLDINGtoOHPINSERTSHEET",
        "TABPRINTtoSADDLESTAPLER_FRONT", "TABPRINTtoSADDLESTAPLER_BACK", "TABPRINTtoSADDLESTAPLER_INSERTSHEET",
        "POLISH", "PRINTTYPEtoPRIVATECOLLATE", "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::string(name) + ":True"), texts.end()) << name;
}

// Combinations the inherited tab-print, Z-fold and saddle-stitching rules refuse pass on this model.
TEST_F(Yostra, FinishingCombinationsNoLongerRefused) {
  RunRules({
      {"Copies:1", {{967, 1}, {295, 4}}, ""},
      {"Copies:1", {{967, 1}, {388, 0}}, ""},
      {"Copies:1", {{967, 1}, {405, 1}}, ""},
      {"Copies:1", {{967, 1}, {438, 2}}, ""},
      {"Copies:1", {{4097, 1}, {267, 6}, {4098, 0}}, ""},
      {"Copies:1", {{4112, 1}, {266, 12}}, ""},
  });
}

// The second printer model: the same class under its own model id, with the same words and rules.
class Yostra2 : public YostraModel {
 protected:
  Yostra2() : YostraModel(true) {}
};

TEST_F(Yostra2, SameClassOwnModelId) {
  YostraItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmYostra>(), nullptr);
  EXPECT_EQ(h->object->GetDriverID(), kYostra2ModelId);
  Close();
  RunSettings({
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"Staple:UpperLeft", {{807, 3}, {7, 2}}, 1, {{320, 2}, {326, 515}}},
      {"Folding:FoldingZ", {}, 0},
      {"ColorMode:Color", {}, 0},
  }, kWorkingOnly);
  RunRules({{"Copies:1", {{967, 1}, {295, 4}}, ""}});
}

}  // namespace
