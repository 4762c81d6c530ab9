#include <string>
#include <vector>

#include "platform/text/codepage.h"
#include "settingslib/models/tests/oem_rz_fixture.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;
using enum RZ;

class OemRZConverters : public OemRZTest {};

TEST_F(OemRZConverters, PaperWordsFollowTheFamily) {
  const Writes kScaledA3 = On({k1630N, k1640N, k1340N}, {{8, 265}});
  RunRZCases(Family::Nt, {
                             {"PaperSize:a4", OnAll({{8, 9}})},
                             {"PaperSize:LP", {}},
                             {"PaperSize:User", {}},
                             {"PaperSize:A3->A4", OnAll({{8, 259}})},
                             {"PaperSize:LP->A4", OnAll({{8, 270}})},
                             {"PaperSize:A4->A3", kScaledA3},
                             {"PaperSize:LP->B4", On({k1630N, k1640N, k1340N}, {{8, 271}})},
                             {"OutPaper:SameAsPaperSize", OnAll({{131, 0}, {183, 0}}), {{131, 9}, {183, 9}}},
                             {"OutPaper:User", {}},
                             {"OutPaper:A3", On({k1630N, k1640N, k1340N}, {{131, 8}, {183, 8}})},
                             {"OutPaper:B4", On({k1630N, k1640N, k1340N}, {{131, 12}, {183, 12}})},
                             {"OutPaper:You4", OnAll({{131, 273}, {183, 273}})},
                             // The second item is needed on the NT family.
                             {"OutPaper:A4", {}, {{183, kAbsent}}},
                         },
             kWorkingOnly);
  RunRZCases(Family::W9x, {
                              {"PaperSize:LP", OnAll({{8, 46}})},
                              {"PaperSize:User", OnAll({{8, 256}})},
                              {"PaperSize:A4->A3", kScaledA3},
                              {"OutPaper:SameAsPaperSize", {}},
                              {"OutPaper:User", OnAll({{131, 256}, {183, 0}})},
                              {"OutPaper:A4", OnAll({{131, 9}}), {{183, kAbsent}}},
                          },
             kWorkingOnly);
  // What a commit stores.
  RunRZCases(Family::Nt, {{"Orientation:Land,PaperSize:LP->A4", OnAll({{8, 270}})},
                          {"PaperSize:B5,OutPaper:A5", OnAll({{8, 13}, {131, 11}, {183, 11}})}});
}

TEST_F(OemRZConverters, PaperSourcesTraysAndFeedModes) {
  const Writes kPage = On({k1640N, k1170N, k1170NTMB, k1340N}, {{13, 7}, {216, 0}, {221, 1}, {178, 7}, {195, 0}, {194, 1}});
  const Writes kOhp = On({k1640N, k1170N, k1170NTMB, k1340N}, {{13, 7}, {216, 1}, {221, 0}, {178, 7}, {195, 1}, {194, 0}});
  RunRZCases(Family::Nt,
             {
                 {"PaperSource:Page", kPage, {{216, 1}}},
                 {"PaperSource:OHPInsert", kOhp},
                 {"PaperSource:Page,PaperSource:Hopper1",
                  On({k1640N, k1170N, k1170NTMB, k1340N}, {{13, 1}, {216, 0}, {221, 0}, {178, 1}, {194, 0}})},
                 {"PaperSource:Hopper4", Join(On({k1630N}, {{13, 257}, {178, 257}}), On({k1640N}, {{13, 256}, {178, 256}}))},
                 {"PaperSource:Hopper3", On({k1630N, k1640N, k1340N}, {{13, 2}, {178, 2}})},
                 {"PaperSource:MP", On({k1630N, k1640N, k1340N}, {{13, 14}, {178, 14}})},
                 {"PaperSource:MSI", On({k1630N, k1640N, k1170N, k1170NTMB}, {{13, 4}, {178, 4}})},
                 // Six items on the NT family: one missing refuses the word.
                 {"PaperSource:Hopper2", On({k1630N}, {{13, 3}, {178, 3}}), {{194, kAbsent}}},
                 {"RZFirstPageFeed:same", On({k1640N, k1170N, k1170NTMB, k1340N}, {{222, 300}})},
                 {"RZSecondPageFeed:Hopper1", On({k1640N, k1170N, k1170NTMB, k1340N}, {{223, 1}})},
                 {"RZOtherPageFeed:Same", {}},
                 {"RZOtherPageFeed:Hopper2", On({k1640N, k1170N, k1170NTMB, k1340N}, {{224, 3}, {192, 3}})},
                 {"RZOHPSheetBin:Hopper1", On({k1640N, k1170N, k1170NTMB, k1340N}, {{217, 1}, {193, 1}})},
                 {"RZFirstPageFeed:Hopper3", On({k1640N, k1340N}, {{222, 2}})},
                 {"RZFirstPageFeed:MP", On({k1640N, k1340N}, {{222, 14}})},
                 {"RZFirstPageFeed:MSI", On({k1640N, k1170N, k1170NTMB}, {{222, 4}})},
                 {"RZFirstPageFeed:Hopper4", On({k1640N}, {{222, 256}})},
                 {"RZFirstPageFeed:Auto", {}},
                 {"OutBin:FaceUp", On({k1170N, k1170NTMB}, {{137, 3}, {393, 3}})},
                 {"OutBin:Stacker", On({k1170N, k1170NTMB}, {{137, 1}, {393, 1}})},
             });
  RunRZCases(Family::W9x, {
                              {"PaperSource:Page", On({k1640N, k1170N, k1170NTMB, k1340N}, {{13, 7}, {216, 0}, {221, 1}}),
                               {{178, kAbsent}, {195, kAbsent}, {194, kAbsent}}},
                              {"RZOtherPageFeed:Hopper2", On({k1640N, k1170N, k1170NTMB, k1340N}, {{224, 3}, {192, 0}})},
                              {"OutBin:Auto", On({k1170N, k1170NTMB}, {{137, 0}}), {{137, 3}, {393, kAbsent}}},
                          });
}

TEST_F(OemRZConverters, CoversSlipSheetsAndMedia) {
  RunRZCasesOnBoth({
      {"FaceCoverTray:hopper2", On({k1640N, k1170N, k1170NTMB, k1340N}, {{226, 3}})},
      {"FaceCoverTray:Hopper3", On({k1640N, k1340N}, {{226, 2}})},
      {"ReverceCoverTray:Hopper4", On({k1640N}, {{227, 256}})},
      {"ReverceCoverTray:MSI", On({k1640N, k1170N, k1170NTMB}, {{227, 4}})},
      {"OHPInsertSheetBin:MP", On({k1640N, k1340N}, {{218, 14}})},
      {"FaceCover:Yes", On({k1640N, k1170N, k1170NTMB, k1340N}, {{228, 1}})},
      {"ReverceCover:No", On({k1640N, k1170N, k1170NTMB, k1340N}, {{229, 0}}), {{229, 1}}},
      {"FaceCover:On", {}},
      {"OHPInsertSeetType:copyseet", On({k1640N, k1170N, k1170NTMB, k1340N}, {{219, 1}})},
      {"OHPInsertSeetType:CopySheet", {}},
      {"OHPInsertSheetType:WhiteSheet", On({k1640N, k1170N, k1340N}, {{219, 0}}), {{219, 1}}},
      {"OHPInsertSheetType:CopySeet", {}},
      {"PaperType:Thin", On({k1170N, k1170NTMB}, {{136, 1}})},
      {"PaperType:OHP", Join(On({k1630N, k1640N, k1340N}, {{136, 2}}), On({k1170N, k1170NTMB}, {{136, 4}}))},
  });
  // Thick paper from "Auto" is refused by the rules of RZ1170N and RZ1170NTMB.
  RunRZCases(Family::Nt,
             {
                 {"PaperType:Thick", Join(On({k1630N, k1640N, k1340N}, {{136, 1}, {188, 1}}),
                                          On({k1170N, k1170NTMB}, {{136, 2}, {188, 2}}))},
                 {"PaperType:Thick2", On({k1170N, k1170NTMB}, {{136, 3}, {188, 3}})},
             },
             kWorkingOnly);
  // The NT family's second item of the paper type.
  RunRZCases(Family::Nt, {{"PaperType:Normal", {}, {{188, kAbsent}, {136, 1}}}});
  RunRZCases(Family::W9x, {{"PaperType:Normal", OnAll({{136, 0}}), {{188, kAbsent}, {136, 1}}}});
}

TEST_F(OemRZConverters, CopiesOutputAndLayout) {
  const Writes kAllButOne = On({k1640N, k1170N, k1170NTMB, k1340N}, {{12, 999}});
  RunRZCases(Family::Nt, {
                             {"Copies:99", OnAll({{12, 99}})},
                             {"Copies:100", On({k1640N, k1170N, k1170NTMB, k1340N}, {{12, 100}})},
                             {"Copies:999", kAllButOne},
                             {"Copies:1000", {}},
                             {"Copies:0", {}},
                             {"Copies:abc", {}},
                             {"Copies:+7", OnAll({{12, 7}})},
                             {"Copies:7.9", OnAll({{12, 7}})},
                             {"Copies:4294967297", {}},
                             {"Duplex:None", On({k1630N, k1640N, k1170N, k1170NTMB}, {{16, 1}})},
                             {"Duplex:shortedge", On({k1630N, k1640N, k1170N, k1170NTMB}, {{16, 3}})},
                             {"Duplex:Simplex", {}},
                             {"RZDuplexStartPage:REVERCE", On({k1630N, k1640N, k1170N, k1170NTMB}, {{100, 1}, {356, 1}})},
                             {"RZDuplexStartPage:Reverse", {}},
                             {"DepartmentSort:Yes", OnAll({{94, 1}, {350, 1}})},
                             {"OffsetCatch:Yes", On({k1630N, k1640N, k1340N}, {{95, 1}, {351, 1}})},
                             {"OffsetCatch:No", {}, {{351, kAbsent}}},
                             {"EnvelopeRotate:No", On({k1640N, k1170N, k1170NTMB, k1340N}, {{215, 0}}), {{215, 1}}},
                             {"Scale:10", OnAll({{135, 10}, {187, 10}})},
                             {"Scale:400", OnAll({{135, 400}, {187, 400}})},
                             {"Scale:9", {}},
                             {"Scale:401", {}},
                             {"Scale:100%", OnAll({{135, 100}, {187, 100}})},
                             {"Scale:99999999999", {}},
                             {"Orientation:LAND", OnAll({{7, 2}})},
                             {"Orientation:Portrait", {}},
                             {"FitToOutPaper:4Up", OnAll({{138, 4}, {189, 4}})},
                             {"FitToOutPaper:3Up", {}},
                             {"Nup:4Up", {}},
                             {"NupOrientation:junyoko", OnAll({{140, 1}, {191, 1}}), {{140, 3}}},
                             {"NupOrientation:Gyaku", OnAll({{140, 2}, {191, 2}})},
                             {"NupOrientation:GyakuTATE", OnAll({{140, 4}, {191, 4}})},
                             {"NupOrientation:JunTATE", OnAll({{140, 3}, {191, 3}})},
                             {"NupFrame:None", OnAll({{139, 0}, {190, 0}}), {{139, 2}}},
                             {"NupFrame:CutMark", OnAll({{139, 4}, {190, 4}})},
                             {"Zoom:Yes", {}, {{349, kAbsent}}},
                             {"RZLayout:Yes", OnAll({{92, 1}, {348, 1}})},
                             {"RZNupPageNumber:Yes", On({k1630N, k1170NTMB}, {{101, 1}, {357, 1}})},
                             {"RZHeaderFooter:Yes", On({k1640N, k1170N, k1340N}, {{231, 1}})},
                             {"RZHFPosition:CenterBottom", On({k1640N, k1170N, k1340N}, {{234, 4}})},
                             {"RZHFType:Input", On({k1640N, k1170N, k1340N}, {{232, 8}})},
                             {"RZHFType:DocuName", On({k1640N, k1170N, k1340N}, {{232, 6}})},
                         });
  RunRZCases(Family::W9x, {
                              {"DepartmentSort:Yes", OnAll({{94, 1}, {350, 0}})},
                              {"OffsetCatch:No", On({k1630N, k1640N, k1340N}, {{95, 0}}), {{95, 1}, {351, kAbsent}}},
                              {"Scale:150", OnAll({{135, 150}, {187, 100}})},
                              {"Zoom:Yes", OnAll({{93, 1}}), {{349, kAbsent}}},
                          });
}

TEST_F(OemRZConverters, PrintQualityAndColour) {
  RunRZCases(Family::Nt,
             {
                 {"PrintMode:Printer", {}},
                 {"PrintMode:Bitmap", OnAll({{1026, 4}, {1027, 4}})},
                 {"TextSmoothing:Yes", OnAll({{106, 0}, {362, 0}})},
                 {"TextSmoothing:No", {}, {{362, kAbsent}}},
                 {"PageSave:No", OnAll({{120, 1}, {376, 1}})},
                 {"TonerSave:Yes", On({k1630N, k1640N, k1170N, k1170NTMB}, {{109, 1}, {365, 1}})},
                 {"Res:200", On({k1630N, k1640N}, {{20, 200}})},
                 {"Res:240", On({k1630N, k1640N}, {{20, 240}})},
                 {"Res:300", OnAll({{20, 300}})},
                 {"AdjustObjectLightness:-100", OnAll({{210, -100}})},
                 {"AdjustObjectLightness:101", {}},
                 {"AdjustObjectLightness:abc", OnAll({{210, 0}}), {{210, 5}}},
                 {"AdjustObjectContrast: 7", OnAll({{209, 7}})},
                 {"RZRedGamma:100", OnAll({{204, 100}})},
                 {"RZGreenGamma:65500", OnAll({{205, 65500}})},
                 {"RZBlueGamma:65501", {}},
                 {"RZRedGamma:abc", {}},
                 {"RZBlackMixer:abc", OnAll({{207, 0}}), {{207, 9}}},
                 {"RZWhiteMixer:5999", {}},
                 {"RZWhiteMixer:10000", OnAll({{208, 10000}})},
                 {"RZChromaValue:100", {}},
                 {"RZChromaValueContrast:0", {}},
                 {"RZDithering:ErrorDiffusion", {}},
                 {"RZChroma:Normal", Join(On({k1630N, k1640N, k1340N}, {{141, 2}}), On({k1170N, k1170NTMB}, {{141, 1}}))},
                 {"RZChroma:Paler", On({k1630N, k1640N, k1340N}, {{141, 1}})},
                 {"RZIntensifyContrast:Yes", On({k1630N, k1640N, k1340N}, {{117, 1}, {373, 1}})},
                 {"RZGrayDotDensity:Fine", On({k1630N, k1640N, k1340N}, {{104, 1}, {360, 1}})},
                 {"RZSharpEdge:Yes", On({k1630N, k1640N, k1170N, k1170NTMB}, {{108, 1}, {364, 1}})},
                 {"RZBrushPattern:Expansion", OnAll({{102, 1}, {358, 1}})},
                 {"RZDarkColor:Yes", OnAll({{202, 1}})},
                 {"RZLowResPrint:Yes", OnAll({{119, 1}, {375, 1}})},
                 {"RZOCRPitch:Yes", OnAll({{107, 1}, {363, 1}})},
             });
  RunRZCases(Family::W9x, {
                              {"PrintMode:Printer", OnAll({{1026, 2}, {1027, 1}})},
                              {"Res:200", {}},
                              {"Res:240", On({k1630N, k1640N}, {{20, 240}})},
                              {"RZChromaValue:200", OnAll({{198, 200}})},
                              {"RZChromaValueContrast:201", {}},
                              {"RZDithering:ErrorDiffusion", OnAll({{25, 5}})},
                              {"RZDithering:Pattern", OnAll({{25, 2}})},
                              {"RZIntensifyContrast:Yes", Join(On({k1630N, k1640N, k1340N}, {{117, 1}, {373, 0}}),
                                                               On({k1170N, k1170NTMB}, {{117, 1}, {373, 0}}))},
                          });
}

TEST_F(OemRZConverters, FormsPanelAndPrintPosition) {
  RunRZCases(Family::Nt, {
                             {"TT-Substitute:Printer", {}},
                             {"TT-Substitute:Yes", OnAll({{105, 8}, {361, 8}})},
                             {"RZDrawFormDataFirst:Yes", {}, {{339, kAbsent}}},
                             {"RZPrintFacePosUpper:-32767", OnAll({{142, -32767}})},
                             {"RZPrintFacePosLeft:32767", OnAll({{143, 32767}})},
                             {"RZPrintReversePosUpper:-32768", {}},
                             {"RZPrintReversePosLeft:32768", {}},
                             {"RZPrintReversePosUpper:abc", OnAll({{144, 0}}), {{144, 3}}},
                             {"RZPanelDisplay:Appoint", OnAll({{1024, 2}, {1025, 2}})},
                             {"RZPaperSizeErrDetect:Yes", On({k1630N, k1640N, k1340N}, {{98, 1}, {354, 1}})},
                         });
  RunRZCases(Family::W9x, {
                              {"TT-Substitute:Printer", OnAll({{105, 4}, {361, 0}})},
                              {"RZPanelDisplay:Appoint", OnAll({{1024, 2}, {1025, 0}})},
                          });
  // Without its file the overlay is refused by the rules: the working set only.
  RunRZCases(Family::Nt, {{"FormMake:OverlayPrint", OnAll({{80, 1}, {336, 1}, {262, 0}})}}, kWorkingOnly);
  RunRZCases(Family::W9x, {{"FormMake:OverlayPrint", OnAll({{80, 1}, {262, 1}, {336, 0}})},
                           {"FormMake:None", OnAll({{80, 0}, {262, 0}}), {{80, 1}, {262, 1}}}},
             kWorkingOnly);
}

// Texts are counted in bytes; the panel text refuses double-byte characters and a number for a text item.
// An object of the class with the given OS flags word.
template <class C>
class WithOsCode : public C {
 public:
  WithOsCode(LONG modelId, DWORD os) : C(0, "Model", "Driver", kKindOem, 301, modelId, 0x01000000, 0) {
    this->osCode_ = os;
  }
};

// Only bit 0x100 makes the 9x family: with neither bit the pairs take their second item too; with both bits they
// write the first item alone, as on the 9x family.
TEST_F(OemRZConverters, PairsFollowThe9xBitAlone) {
  struct Case {
    const char* converter;
    LONG keyword;
    const char* word;
    DWORD first, second;
    LONG value;
  };
  const Case kCases[] = {
      {"AC_PrintMode", 1078, "Bitmap", 1026, 1027, 4},    {"AC_TextSmoothing", 1095, "No", 106, 362, 1},
      {"AC_PageSave", 1057, "Yes", 120, 376, 0},          {"AC_TonerSave", 1058, "Yes", 109, 365, 1},
      {"AC_RZLowResPrint", 1264, "Yes", 119, 375, 1},     {"AC_RZOCRPitch", 1235, "No", 107, 363, 0},
  };
  auto run = [&](CDrvQvBase& object, const char* model) {
    const bool nine = object.osCode() & 0x100;
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(model) + " " + c.converter + (nine ? " both bits" : " neither bit"));
      CAttrConverter* conv = ConverterNamed(object, c.converter);
      if (std::string(model) == "RZ1340N" && std::string(c.converter) == "AC_TonerSave") {
        EXPECT_EQ(conv, nullptr);
        continue;
      }
      ASSERT_NE(conv, nullptr);
      for (bool withSecond : {true, false}) {
        CAttrSet set(true);
        set.Add(c.first, std::make_unique<CAttrIntValue>(-1));
        if (withSecond) set.Add(c.second, std::make_unique<CAttrIntValue>(-1));
        const bool takes = nine || withSecond;
        EXPECT_EQ(conv->Convert(c.keyword, c.word, &set), takes ? 1 : 0) << withSecond;
        EXPECT_EQ(GetAttrInt(&set, c.first), takes ? c.value : -1) << withSecond;
        if (withSecond) {
          EXPECT_EQ(GetAttrInt(&set, c.second), nine ? -1 : c.value);
        }
      }
    }
    // The 9x words go with the 9x items.
    CAttrSet set(true);
    set.Add(1026, std::make_unique<CAttrIntValue>(-1));
    set.Add(1027, std::make_unique<CAttrIntValue>(-1));
    EXPECT_EQ(ConverterNamed(object, "AC_PrintMode")->Convert(1078, "Printer", &set), nine ? 1 : 0) << model;
    EXPECT_EQ(GetAttrInt(&set, 1026), nine ? 2 : -1) << model;
    EXPECT_EQ(GetAttrInt(&set, 1027), -1) << model;
  };
  for (DWORD os : {0u, 0x300u}) {
    WithOsCode<CQvDvmdRZ1630N> rz1630(4053, os);
    run(rz1630, "RZ1630N");
    WithOsCode<CQvDvmdRZ1640N> rz1640(4058, os);
    run(rz1640, "RZ1640N");
    WithOsCode<CQvDvmdRZ1170N> rz1170(4061, os);
    run(rz1170, "RZ1170N");
    WithOsCode<CQvDvmdRZ1170NTMB> rz1170tmb(4069, os);
    run(rz1170tmb, "RZ1170NTMB");
    WithOsCode<CQvDvmdRZ1340N> rz1340(4055, os);
    run(rz1340, "RZ1340N");
  }
}

TEST_F(OemRZConverters, TextsWithinTheirLimits) {
  ASSERT_TRUE(IsDBCSLeadByte(0x82));
  const std::string kana = "\x82\xa0";  // one double-byte character
  const std::vector<SettingCase> cases = {
      {"FormPath:" + std::string(127, 'p'), {}, 1, {}, {}, {{84, std::string(127, 'p')}}},
      {"FormPath:" + std::string(128, 'p'), {}, 0, {}, {}, {{84, ""}}},
      {"FormPath:", {}, 1, {}, {}, {{84, ""}}},
      {"FormName:" + std::string(13, 'n'), {}, 1, {}, {}, {{85, std::string(13, 'n')}}},
      {"FormName:" + std::string(14, 'n'), {}, 0, {}, {}, {{85, ""}}},
      {"FormName:" + kana + kana + kana + kana + kana + kana + "n", {}, 1, {}, {},
       {{85, kana + kana + kana + kana + kana + kana + "n"}}},
      {"RZPanelString:" + std::string(16, 's'), {}, 1, {}, {}, {{151, std::string(16, 's')}}},
      {"RZPanelString:" + std::string(17, 's'), {}, 0, {}, {}, {{151, ""}}},
      {"RZPanelString:" + kana, {}, 0, {}, {}, {{151, ""}}},
      {"RZPanelString:a" + kana, {}, 0, {}, {}, {{151, ""}}},
      {"RZHFString:" + std::string(64, 'h'), {}, 1, {}, {}, {{233, std::string(64, 'h')}}},
      {"RZHFString:" + std::string(65, 'h'), {}, 0, {}, {}, {{233, ""}}},
      {"RZHFString:" + kana + std::string(62, 'h'), {}, 1, {}, {}, {{233, kana + std::string(62, 'h')}}},
  };
  for (Family f : {Family::Nt, Family::W9x}) {
    InstallRZ(RZ::k1340N, f);
    RunSettings(cases);
  }
  // A number where the panel text is stored is not written as text.
  InstallRZ(RZ::k1340N, Family::Nt);
  StartItems();
  SetInt(151, 5);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "RZPanelString:abc"), 0);
  Close();
  EXPECT_EQ(Int(151), 5);
}

TEST_F(OemRZConverters, SetDefaultResetsTheJobSettings) {
  const std::vector<Item> kChanged = {{8, 12}, {131, 8}, {183, 8}, {93, 1}, {349, 1}, {92, 1}, {348, 1},
                                      {13, 3}, {178, 3}, {216, 1}, {195, 1}, {221, 1}, {194, 1}, {137, 1},
                                      {393, 1}, {94, 1}, {350, 1}, {95, 1}, {351, 1}, {16, 2}, {136, 1},
                                      {188, 1}, {97, 1}, {353, 1}, {80, 1}, {336, 1}, {262, 1}, {99, 1},
                                      {355, 1}, {768, 1}};
  const std::vector<Item> kResetNt = {{8, 9},  {131, 0}, {183, 0}, {93, 0}, {349, 0}, {92, 0}, {348, 0},
                                      {13, 7}, {178, 7}, {216, 0}, {195, 0}, {221, 0}, {194, 0}, {94, 0},
                                      {350, 0}, {136, 0}, {188, 0}, {97, 0}, {353, 0}, {80, 0}, {336, 0},
                                      {99, 0}, {355, 0}, {768, 0}, {262, 1}};
  auto with = [](std::vector<Item> items, std::initializer_list<Item> more) {
    items.insert(items.end(), more);
    return items;
  };
  RunRZCases(Family::Nt,
             {
                 {"SetDefault:",
                  Join(Join(On({k1630N, k1640N}, with(kResetNt, {{95, 0}, {351, 0}, {16, 1}, {137, 1}})),
                            On({k1170N, k1170NTMB}, with(kResetNt, {{137, 0}, {393, 0}, {95, 1}, {16, 1}}))),
                       On({k1340N}, with(kResetNt, {{95, 0}, {351, 0}, {16, 2}}))),
                  kChanged},
                 {"SetDefault:PaperSize#paperSOURCE", OnAll({{8, 12}, {13, 3}, {178, 3}, {216, 1}, {221, 1}, {93, 0}}),
                  kChanged},
                 // Parts are not trimmed: "PaperSize " names nothing.
                 {"SetDefault:PaperSize #Duplex", OnAll({{8, 9}, {16, 2}}), kChanged},
                 {"SetDefault:###", OnAll({{8, 9}}), kChanged},
                 {"SetDefault:PaperSize#", OnAll({{8, 12}, {131, 0}}), kChanged},
                 {"SetDefault:Nothing", OnAll({{8, 9}}), kChanged},
                 {"PaperSize:A3,SetDefault:", OnAll({{8, 9}})},
                 {"SetDefault:,PaperSize:A3", OnAll({{8, 8}})},
             });
  RunRZCases(Family::W9x, {{"SetDefault:", OnAll({{131, 9}, {183, 8}, {80, 0}, {262, 0}, {336, 1}}), kChanged}});
  // The memory selections that keep department sort and offset catch.
  RunRZCases(Family::Nt, {
                             {"SetDefault:", Join(Join(On({k1630N, k1640N}, {{94, 1}, {95, 1}, {350, 1}, {351, 1}}),
                                                       On({k1170N, k1170NTMB}, {{94, 1}, {350, 1}})),
                                                  On({k1340N}, {{94, 0}, {95, 0}, {350, 0}, {351, 0}})),
                              {{94, 1}, {95, 1}, {350, 1}, {351, 1}, {531, 0x26000}}},
                             {"SetDefault:", Join(On({k1630N, k1640N, k1170N, k1170NTMB}, {{94, 0}}), On({k1340N}, {{94, 1}, {95, 1}})),
                              {{94, 1}, {95, 1}, {531, 0x13000}}},
                             {"SetDefault:", OnAll({{94, 0}}), {{94, 1}, {531, 0x6000}}},
                         });
}

}  // namespace
