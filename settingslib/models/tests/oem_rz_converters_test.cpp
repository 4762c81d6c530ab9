/*
 * Checks how print settings written as "Keyword:word" become numbered items, model by model and
 * for the NT and 9x OS families. The first tests send whole setting strings through the fixture
 * and compare the listed items with expected values; later ones call converters directly on bare
 * objects whose OS flags word is set by hand. A rule runs through them: many settings are stored
 * in a pair of items, of which the NT side needs and writes both and the 9x side the first alone.
 * The closing sweep runs the converters of a table of classes over words taken from the string
 * resources and compares unusual flags words with regular ones.
 */
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/codepage.h"
#include "platform/win/module.h"
#include "settingslib/frame/messages.h"
#include "settingslib/models/tests/oem_rz_fixture.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;
using enum RZ;

// Adds nothing to the fixture but a suite name of its own. The sweep at the end needs no fixture
// and uses plain TEST, so it has another suite name: GoogleTest does not allow TEST and TEST_F in
// one suite.
class OemRZConverters : public OemRZTest {};

TEST_F(OemRZConverters, PaperWordsFollowTheFamily) {
  // Shared by both family runs below, because the scaled A4->A3 size is expected to be 265 on
  // either family, and only for the three models listed.
  const Writes kScaledA3 = On({k1630N, k1640N, k1340N}, {{8, 265}});
  // A case is the setting, the expected items by model and, where given, the items to start from.
  // A start value away from the result makes a write visible: "SameAsPaperSize" stores 0, so 131
  // and 183 begin at 9. With item 183 absent, "OutPaper:A4" must leave no write at all, not even
  // to 131.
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
  // The accepted words differ by family as well as the items: "LP" and "User", refused above, are
  // taken here, while "SameAsPaperSize" is refused. "OutPaper:User" sets 131 to 256 and leaves 183
  // at 0, and "OutPaper:A4" succeeds although 183 is missing.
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
  // "Page" and "OHPInsert" both store 7 in items 13 and 178, so those two items cannot tell them
  // apart. The difference lies in the flags 216 and 221 and their NT counterparts 195 and 194,
  // which take opposite values for the two words.
  const Writes kPage = On({k1640N, k1170N, k1170NTMB, k1340N}, {{13, 7}, {216, 0}, {221, 1}, {178, 7}, {195, 0}, {194, 1}});
  const Writes kOhp = On({k1640N, k1170N, k1170NTMB, k1340N}, {{13, 7}, {216, 1}, {221, 0}, {178, 7}, {195, 1}, {194, 0}});
  // Settings in one string act from left to right on the same items. After "Page" then "Hopper1",
  // items 13 and 178 hold 1 and the flags 221 and 194 that "Page" had set are back at 0, so an
  // ordinary tray must clear the flags as well as store its number. Numbers can also depend on the
  // model: "Hopper4" is 257 on RZ1630N but 256 on RZ1640N.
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
  // On 9x "Page" needs only 13, 216 and 221, so it goes through with the other three items absent.
  // For "RZOtherPageFeed:Hopper2" the second item 192 stays at 0 while 224 becomes 3.
  RunRZCases(Family::W9x, {
                              {"PaperSource:Page", On({k1640N, k1170N, k1170NTMB, k1340N}, {{13, 7}, {216, 0}, {221, 1}}),
                               {{178, kAbsent}, {195, kAbsent}, {194, kAbsent}}},
                              {"RZOtherPageFeed:Hopper2", On({k1640N, k1170N, k1170NTMB, k1340N}, {{224, 3}, {192, 0}})},
                              {"OutBin:Auto", On({k1170N, k1170NTMB}, {{137, 0}}), {{137, 3}, {393, kAbsent}}},
                          });
}

TEST_F(OemRZConverters, CoversSlipSheetsAndMedia) {
  // These expectations hold on both families, as each names just one item whose value does not
  // depend on the family. Words match without regard to case but otherwise letter by letter:
  // "copyseet" is taken and "CopySheet" is not. The two keyword spellings with "Seet" and "Sheet"
  // both reach item 219 but list different models, so the spellings here are part of what is
  // tested.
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
  // The same start set that the NT family refuses is enough here: 188 is not needed, and 136 goes
  // from 1 to 0, which shows that "Normal" is really written.
  RunRZCases(Family::W9x, {{"PaperType:Normal", OnAll({{136, 0}}), {{188, kAbsent}, {136, 1}}}});
}

TEST_F(OemRZConverters, CopiesOutputAndLayout) {
  // RZ1630N is left out because its limit is lower: it takes 99 copies but not 100, while the
  // other four go up to 999.
  const Writes kAllButOne = On({k1640N, k1170N, k1170NTMB, k1340N}, {{12, 999}});
  // Numbers are read from the front of the word: a plus sign is accepted and reading stops at the
  // first character that is no digit, so "7.9" gives 7 and "100%" gives 100. The range is checked
  // on the true value: 4294967297 is 2^32 + 1 and would pass as 1 copy if it wrapped to 32 bits,
  // but must be refused. For the scale both ends, 10 and 400, are inside the range, and 9 and 401
  // are outside.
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
  // Only the first item of each pair moves: "Scale:150" puts 150 in 135 and leaves 187 at 100.
  // "Zoom:Yes" and "OffsetCatch:No", refused on NT without their second item, are accepted here.
  RunRZCases(Family::W9x, {
                              {"DepartmentSort:Yes", OnAll({{94, 1}, {350, 0}})},
                              {"OffsetCatch:No", On({k1630N, k1640N, k1340N}, {{95, 0}}), {{95, 1}, {351, kAbsent}}},
                              {"Scale:150", OnAll({{135, 150}, {187, 100}})},
                              {"Zoom:Yes", OnAll({{93, 1}}), {{349, kAbsent}}},
                          });
}

TEST_F(OemRZConverters, PrintQualityAndColour) {
  // Text without digits is read as 0 and then meets the range check like any number. For
  // "AdjustObjectLightness" 0 lies within the range, so "abc" changes 210 from 5 to 0; for
  // "RZRedGamma" 0 lies outside, so the same word is refused. A leading blank is skipped, as " 7"
  // shows. Items 106 and 120 hold the opposite of the word: "TextSmoothing:Yes" stores 0 and
  // "PageSave:No" stores 1.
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
  // Several words and settings exist on one family only. "PrintMode:Printer", "RZChromaValue" and
  // "RZDithering" are refused on NT and written here, while "Res:200" is the reverse; "Res:240"
  // works on both. "RZIntensifyContrast" also reaches RZ1170N and RZ1170NTMB here, which the NT
  // case does not list.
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
  // The print positions take -32767 to 32767, so -32768 is refused although a 16-bit signed number
  // could hold it. As with the other ranges that contain 0, "abc" counts as 0, seen here as 144
  // going from 3 to 0.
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
  // "TT-Substitute:Printer" is a word of this family alone and stores 4. Items 361 and 1025 are
  // listed to show that they keep their 0.
  RunRZCases(Family::W9x, {
                              {"TT-Substitute:Printer", OnAll({{105, 4}, {361, 0}})},
                              {"RZPanelDisplay:Appoint", OnAll({{1024, 2}, {1025, 0}})},
                          });
  // Without its file the overlay is refused by the rules: the working set only.
  RunRZCases(Family::Nt, {{"FormMake:OverlayPrint", OnAll({{80, 1}, {336, 1}, {262, 0}})}}, kWorkingOnly);
  // The form overlay is an exception to the pair rule: 9x writes two items as well, but the second
  // is 262 where NT uses 336. Each run also checks that the other family's item stays at 0. "None"
  // starts from 1 in both items so that clearing them can be seen.
  RunRZCases(Family::W9x, {{"FormMake:OverlayPrint", OnAll({{80, 1}, {262, 1}, {336, 0}})},
                           {"FormMake:None", OnAll({{80, 0}, {262, 0}}), {{80, 1}, {262, 1}}}},
             kWorkingOnly);
}

// An object of the class with the given OS flags word.
template <class C>
class WithOsCode : public C {
 public:
  // The flags word is replaced only after C's constructor has finished, so these objects test the
  // choices made from it later, when a converter is called, and not choices made during
  // construction. `this->` is needed because the member belongs to a base that depends on the
  // template parameter.
  WithOsCode(LONG modelId, DWORD os) : C(0, "Model", "Driver", kKindOem, 301, modelId, 0x01000000, 0) {
    this->osCode_ = os;
  }
};

// `run` on a bare object of each of the brand's first five classes with the OS flags word.
void ForEachFirstClass(DWORD os, const std::function<void(CDrvQvBase&, const char*)>& run) {
  // The objects live on this function's stack, so `run` must not keep the reference it is given.
  // The name is more than a label for messages: a caller compares it with "RZ1340N" to pick an
  // expectation.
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

// Only bit 0x100 makes the 9x family: with neither bit the pairs take their second item too; with both bits they
// write the first item alone, as on the 9x family.
TEST_F(OemRZConverters, PairsFollowThe9xBitAlone) {
  // The callers pass only 0 and 0x300, so the one test for 0x100 tells the two apart and the trace
  // text can say "both bits" or "neither bit".
  auto run = [&](CDrvQvBase& object, const char* model) {
    const bool nine = object.osCode() & 0x100;
    SCOPED_TRACE(std::string(model) + (nine ? " both bits" : " neither bit"));
    // A pair's word over a set with both items (the second written unless the 9x bit is set) and over one
    // without the second (refused unless the 9x bit is set).
    std::vector<ConverterCallCase> cases;
    // Adds two cases for a word whose converter owns the items `first` and `second`. Both start
    // from -1, a value none of these words stores, so an untouched item can be told from one that
    // was written.
    const auto pair = [&](const char* converter, LONG keyword, const char* word, DWORD first, DWORD second,
                          LONG value) {
      // With both items present the word is accepted on either side. "Bitmap" turns 1026 and 1027
      // from -1 to 4 with neither bit set; with both bits 1026 becomes 4 and 1027 remains -1.
      cases.push_back({converter, keyword, word, {{{first, -1}, {second, -1}}, 1, {}, {}, {}, 0,
                                                  {{first, value}, {second, nine ? -1 : value}}}});
      // With the second item missing, the NT side must return 0 and leave the first at -1: a
      // refused word may not leave half of its pair behind. The 9x side never looks for the second
      // item and returns 1.
      cases.push_back({converter, keyword, word, {{{first, -1}}, nine ? 1 : 0, {}, {}, {}, 0, {{first, nine ? value : -1}}}});
    };
    pair("AC_PrintMode", 1078, "Bitmap", 1026, 1027, 4);
    // The expected value follows the stored sense and not the word: "No" stores 1 here and "Yes"
    // stores 0 for the page save below.
    pair("AC_TextSmoothing", 1095, "No", 106, 362, 1);
    pair("AC_PageSave", 1057, "Yes", 120, 376, 0);
    // RZ1340N has no toner save converter, which agrees with the "TonerSave" case above that
    // leaves this model out. The lookup must give null, since a pair case would call a converter
    // that does not exist.
    if (std::string(model) == "RZ1340N")
      EXPECT_EQ(ConverterNamed(object, "AC_TonerSave"), nullptr);
    else
      pair("AC_TonerSave", 1058, "Yes", 109, 365, 1);
    pair("AC_RZLowResPrint", 1264, "Yes", 119, 375, 1);
    pair("AC_RZOCRPitch", 1235, "No", 107, 363, 0);
    RunConverterCallReads(object, {}, cases);
    // The 9x words go with the 9x items.
    CAttrSet set(true);
    // Both items are present, so a refusal of "Printer" with neither bit set comes from the word
    // itself and not from a missing item. With both bits, 1026 becomes 2 and 1027 stays at -1.
    set.Add(1026, std::make_unique<CAttrIntValue>(-1));
    set.Add(1027, std::make_unique<CAttrIntValue>(-1));
    EXPECT_EQ(ConverterNamed(object, "AC_PrintMode")->Convert(1078, "Printer", &set), nine ? 1 : 0) << model;
    EXPECT_EQ(GetAttrInt(&set, 1026), nine ? 2 : -1) << model;
    EXPECT_EQ(GetAttrInt(&set, 1027), -1) << model;
  };
  // 0x300 is 0x100 and 0x200 together. Neither it nor 0 is a regular family, which shows that the
  // choice hangs on 0x100 and not on 0x200.
  for (DWORD os : {0u, 0x300u}) ForEachFirstClass(os, run);
}

// "SetDefault" takes the NT family's items whenever bit 0x100 is clear (also with neither bit), the 9x family's
// form item whenever it is set (also with both bits).
TEST_F(OemRZConverters, SetDefaultItemsFollowThe9xBit) {
  auto run = [](CDrvQvBase& object, const char* model) {
    const bool nine = object.osCode() & 0x100;
    SCOPED_TRACE(std::string(model) + " on OS flags " + std::to_string(object.osCode()));
    CAttrConverter* reset = ConverterNamed(object, "AC_SPL_SetDefault");
    ASSERT_NE(reset, nullptr);
    CAttrSet set(true);
    // The start value 5 is neither 9 nor 0, the two values a reset can store here, so each item
    // shows whether it was written. The set lacks most of the items that the full reset test
    // lists, yet the result must be 1: unlike the pair converters, a reset passes over absent
    // items.
    for (DWORD id : {8u, 183u, 336u, 350u, 262u}) set.Add(id, std::make_unique<CAttrIntValue>(5));
    EXPECT_EQ(reset->Convert(1134, "", &set), 1);
    EXPECT_EQ(GetAttrInt(&set, 8), 9);
    for (DWORD id : {183u, 336u, 350u}) EXPECT_EQ(GetAttrInt(&set, id), nine ? 5 : 0) << id;
    EXPECT_EQ(GetAttrInt(&set, 262), nine ? 0 : 5);
  };
  // 0x202 and 0x101 carry just one family bit and serve as the reference. The words 0 and 0x202
  // must give the NT result, 0x300 and 0x101 the 9x result.
  for (DWORD os : {0u, 0x300u, 0x202u, 0x101u}) ForEachFirstClass(os, run);
}

// Texts are counted in bytes; the panel text refuses double-byte characters and a number for a text item.
TEST_F(OemRZConverters, TextsWithinTheirLimits) {
  // The kana cases depend on the active ANSI code page. If 0x82 were no lead byte there, the two
  // bytes would count as single-byte characters and the panel text would have no reason to refuse
  // them, so the test stops here at once.
  ASSERT_TRUE(IsDBCSLeadByte(0x82));
  const std::string kana = "\x82\xa0";  // one double-byte character
  // Each limit is tested at its last accepted length and one byte beyond. Six kana and an "n" are
  // 6 * 2 + 1 = 13 bytes, just the limit for "FormName", though only seven characters; one kana
  // and 62 letters reach the 64 bytes of "RZHFString". A text that is too long is refused whole
  // and not cut, so the item stays empty.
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
  // The limits do not depend on the family, so one list serves both. Each pass installs the
  // printer again before it runs the cases.
  for (Family f : {Family::Nt, Family::W9x}) {
    InstallRZ(RZ::k1340N, f);
    RunSettings(cases);
  }
  // A number where the panel text is stored is not written as text.
  InstallRZ(RZ::k1340N, Family::Nt);
  // Item 151 is stored as an integer before the printer is opened, so the setting meets an item of
  // the wrong type. It must return 0, and the 5 must still be there after closing.
  StartItems();
  SetInt(151, 5);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "RZPanelString:abc"), 0);
  Close();
  EXPECT_EQ(Int(151), 5);
}

TEST_F(OemRZConverters, SetDefaultResetsTheJobSettings) {
  // The start set for the resets: most items hold something other than their default, so that a
  // reset item can be told from a kept one. Paper size 12, for instance, becomes 9 when reset and
  // stays 12 when kept.
  const std::vector<Item> kChanged = {{8, 12}, {131, 8}, {183, 8}, {93, 1}, {349, 1}, {92, 1}, {348, 1},
                                      {13, 3}, {178, 3}, {216, 1}, {195, 1}, {221, 1}, {194, 1}, {137, 1},
                                      {393, 1}, {94, 1}, {350, 1}, {95, 1}, {351, 1}, {16, 2}, {136, 1},
                                      {188, 1}, {97, 1}, {353, 1}, {80, 1}, {336, 1}, {262, 1}, {99, 1},
                                      {355, 1}, {768, 1}};
  // The NT results that all five models share. Item 262 is listed with its start value 1 because
  // the NT reset leaves it alone. Items whose result depends on the model, such as 16, 95 and 137,
  // are left out and added for each group of models below.
  const std::vector<Item> kResetNt = {{8, 9},  {131, 0}, {183, 0}, {93, 0}, {349, 0}, {92, 0}, {348, 0},
                                      {13, 7}, {178, 7}, {216, 0}, {195, 0}, {221, 0}, {194, 0}, {94, 0},
                                      {350, 0}, {136, 0}, {188, 0}, {97, 0}, {353, 0}, {80, 0}, {336, 0},
                                      {99, 0}, {355, 0}, {768, 0}, {262, 1}};
  // Takes the list by value, so every call extends its own copy and kResetNt stays unchanged for
  // the next group.
  auto with = [](std::vector<Item> items, std::initializer_list<Item> more) {
    items.insert(items.end(), more);
    return items;
  };
  // The word after "SetDefault:" names the settings to keep, separated by "#" and matched without
  // regard to case; an empty or unknown name keeps nothing. "PaperSize#paperSOURCE" thus leaves 8
  // at 12 and 13 at 3 but clears 93. Items of a feature the model does not take keep their value:
  // 16 stays 2 on RZ1340N and 95 stays 1 on the RZ1170N models. Order matters too: a size set
  // before the reset is lost, one set after it remains.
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
  // On 9x the output paper is reset to 9 and not to 0, in line with "SameAsPaperSize" being
  // refused there. Items 183 and 336 keep their start values, and 262 is cleared in place of 336.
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

namespace {

// Every class of the brand, built bare with the given OS flags word.
template <class C>
std::unique_ptr<CDrvQvBase> Bare(LONG modelId, DWORD os) {
  // The caller owns the object and destroys it through a CDrvQvBase pointer, which needs a virtual
  // destructor in that base.
  return std::make_unique<WithOsCode<C>>(modelId, os);
}
// One row of the class table. A class cannot be picked at run time by its type, so the row holds a
// pointer to the matching Bare instance, to be called with the row's model id and any flags word.
struct BareClass {
  const char* name;
  std::unique_ptr<CDrvQvBase> (*make)(LONG, DWORD);
  LONG modelId;
};
// The names are compared letter by letter in TestsTheNtBit, so a changed spelling here would
// silently end the exemptions for that class. A new class needs a row to be part of the sweep.
const BareClass kEveryRZClass[] = {
    {"RZ1630N", Bare<CQvDvmdRZ1630N>, 4053},       {"RZ1640N", Bare<CQvDvmdRZ1640N>, 4058},
    {"RZ1610N", Bare<CQvDvmdRZ1610N>, 4062},       {"RZ1680CWRSL", Bare<CQvDvmdRZ1680CWRSL>, 4075},
    {"RZ1910N", Bare<CQvDvmdRZ1910N>, 4059},       {"RZ1420N", Bare<CQvDvmdRZ1420N>, 4054},
    {"RZ1910NTMB", Bare<CQvDvmdRZ1910NTMB>, 4068}, {"RZ2070N", Bare<CQvDvmdRZ2070N>, 4052},
    {"RZ1170N", Bare<CQvDvmdRZ1170N>, 4061},       {"RZ2790N", Bare<CQvDvmdRZ2790N>, 4085},
    {"RZ1170NTMB", Bare<CQvDvmdRZ1170NTMB>, 4069}, {"RZ1340N", Bare<CQvDvmdRZ1340N>, 4055},
    {"RZ2380", Bare<CQvDvmdRZ2380>, 4056},         {"RZ2410", Bare<CQvDvmdRZ2410>, 4082},
    {"RZ2460WRSL", Bare<CQvDvmdRZ2460WRSL>, 4104}, {"RZ3150", Bare<CQvDvmdRZ3150>, 4057},
    {"RZ3710NWRSL", Bare<CQvDvmdRZ3710NWRSL>, 4091}, {"RZ3640NWRSL", Bare<CQvDvmdRZ3640NWRSL>, 4090},
    {"RZ3640WRSL", Bare<CQvDvmdRZ3640WRSL>, 4089}, {"RZ3740WRSL", Bare<CQvDvmdRZ3740WRSL>, 4079},
    {"RZ3740WRSLVariant1", Bare<CQvDvmdRZ3740WRSLVariant1>, 4078},
    {"RZ3620WRSL", Bare<CQvDvmdRZ3620WRSL>, 4076}, {"RZ3620WRSLVariant1", Bare<CQvDvmdRZ3620WRSLVariant1>, 4077},
    {"RZ4020C", Bare<CQvDvmdRZ4020C>, 4060},       {"RZ4190C", Bare<CQvDvmdRZ4190C>, 4051},
};

std::string LibraryString(UINT id) {
  // LoadStringA returns 0 when there is no string with this id, and the result is then empty;
  // callers take an empty result as a gap in the id range. Text beyond 511 bytes would be cut, as
  // the buffer also holds the terminator.
  char buf[512] = {};
  return LoadStringA(GetModuleInstance(), id, buf, sizeof buf) > 0 ? std::string(buf) : std::string();
}

// A set holding every item up to 1100, integers or texts, each at a known start value.
class EveryItem {
 public:
  // With every item present, no converter is refused for a missing item, and a write to an
  // unexpected id below the bound is noticed as well. Whether the values are integers or texts is
  // settled here for the whole set.
  explicit EveryItem(bool texts) : texts_(texts) {
    for (DWORD id = 1; id <= 1100; ++id) {
      if (texts) {
        set_.Add(id, std::make_unique<CAttrStringValue>(""));
      } else {
        set_.Add(id, std::make_unique<CAttrIntValue>(-1));
      }
    }
  }
  CAttrSet* get() { return &set_; }
  // The items that no longer hold their start value, as "id=value", and each put back.
  std::string TakeChanges() {
    // Reports and restores in one pass, so the same set can serve the next word without being
    // rebuilt. It has to be called after each conversion, or the changes of one word would be
    // charged to the next.
    std::string out;
    for (AttrPair& p : set_) {
      if (texts_) {
        // The type is tested along with the length, so an item that is still empty but has changed
        // its type is reported too.
        if (p.value->GetSize() == 0 && p.value->GetType() == kAttrString) continue;
        auto* v = static_cast<CAttrStringValue*>(p.value);
        out += std::to_string(p.id) + "=" + v->text() + " ";
        v->Assign(CAttrStringValue(""));
      } else {
        if (*static_cast<const LONG*>(p.value->GetData()) == -1 && p.value->GetType() == kAttrInt) continue;
        // The cast relies on the constructor having made every value of this set a CAttrIntValue,
        // and on converters changing that object in place.
        auto* v = static_cast<CAttrIntValue*>(p.value);
        out += std::to_string(p.id) + "=" + std::to_string(v->GetValue()) + " ";
        v->SetValue(-1);
        // Restoring the number alone is not enough: with a changed type tag left behind, the item
        // would be reported again after every later word.
        v->SetType(kAttrInt);
      }
    }
    return out;
  }

 private:
  // Tells TakeChanges which concrete class to cast to, so it must agree with what the constructor
  // put into the set.
  bool texts_;
  CAttrSet set_{true};
};

// Where the brand's converters test the NT bit (0x200) rather than the 9x bit.
bool TestsTheNtBit(std::string_view model, std::string_view converter) {
  // The later classes' reset defaults follow the NT bit.
  if (converter == "AC_SPL_SetDefault")
    return model != "RZ1630N" && model != "RZ1640N" && model != "RZ1170N" && model != "RZ1170NTMB" &&
           model != "RZ1340N" && model != "RZ2790N";
  // For a converter that tests 0x200 the comparison below would be turned round: flags word 0 then
  // acts like 9x and 0x300 like NT. Such pairs of class and converter are listed here and left out
  // of the sweep. Both names must match in case as well.
  if (converter == "AC_RZSharpEdge") return model == "RZ2380" || model == "RZ3150";
  return converter == "AC_RZEMFSpool" && (model == "RZ4020C" || model == "RZ4190C");
}

}  // namespace

// Only bit 0x100 makes a converter take its 9x side: an object with neither family bit converts every word as an
// NT object does, and one with both bits as a 9x object, but where a converter tests the NT bit.
TEST(OemRZEveryConverter, NeitherBitIsTheNtSideAndBothBitsThe9xSide) {
  // Maps the lowered keyword text to its string id, which is the number Convert expects.
  std::map<std::string, LONG> keywords;  // by name, without regard to case
  auto lower = [](std::string s) {
    // The cast to unsigned char is needed because resource texts can hold bytes above 0x7F, and
    // tolower is undefined for negative values other than EOF.
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
  };
  // emplace does not overwrite, so when two ids carry the same text apart from case, the lower id
  // is kept.
  for (UINT id = 1000; id <= 1483; ++id)
    if (std::string k = LibraryString(id); !k.empty()) keywords.emplace(lower(k), id);
  // Gives the keyword text for converters where dropping the "AC_" prefix does not lead to it:
  // AC_TT_Substitute would give "tt_substitute", but the keyword has a hyphen. Keys are in lower
  // case because the lookup uses the lowered name.
  const std::map<std::string, std::string> kOtherKeywords = {
      {"ac_nup", "fittooutpaper"}, {"ac_outpapersize", "outpaper"}, {"ac_tt_substitute", "tt-substitute"},
      {"ac_spl_setdefault", "setdefault"}};
  // Converters whose keyword is not their name.
  const std::map<std::string, LONG> kKeywordIds = {
      {"ac_adjusteachobject", 1369}, {"ac_barmode", 1399}, {"ac_r180rotate", 1400}, {"ac_rzprintreserveposleft", 1244},
      {"ac_rzprintreserveposupper", 1243}, {"ac_zoommethod", 1267}, {"rzpageunit", 1391}};
  // Number words are added by hand so that the range converters are exercised at several
  // magnitudes, with a negative number and with text that is no number.
  std::vector<std::string> words = {"0", "1", "2", "10", "25", "100", "150", "200", "300", "400", "600", "-1", "abc"};
  for (auto [from, to] : {std::pair<UINT, UINT>{1280, 1336}, std::pair<UINT, UINT>{2000, 3072}})
    for (UINT id = from; id <= to; ++id)
      if (std::string w = LibraryString(id); !w.empty()) words.push_back(w);
  // std::unique removes only neighbours, so the sort has to use the same comparison without case;
  // otherwise "Yes" and "yes" could stand apart and both remain.
  std::sort(words.begin(), words.end(), [&](const std::string& x, const std::string& y) { return lower(x) < lower(y); });
  words.erase(std::unique(words.begin(), words.end(), [&](const std::string& x, const std::string& y) { return lower(x) == lower(y); }),
              words.end());

  // Both counters guard against a sweep that passes because it tested nothing: `unknown` counts
  // converters without a keyword, `accepted` the words that at least one of the two objects took.
  size_t accepted = 0, unknown = 0;
  std::map<std::string, std::string> differing;  // the first word that differs, by class and converter
  for (const BareClass& cls : kEveryRZClass) {
    // Each unusual flags word is paired with the regular one it must behave like: 0 with 0x200,
    // the NT side, and 0x300 with 0x100, the 9x side.
    for (auto [os, like] : {std::pair<DWORD, DWORD>{0u, 0x200u}, std::pair<DWORD, DWORD>{0x300u, 0x100u}}) {
      std::unique_ptr<CDrvQvBase> a = cls.make(cls.modelId, os), b = cls.make(cls.modelId, like);
      // The loop below uses one index for both converter lists, so it may only start when they are
      // equally long.
      ASSERT_EQ(a->converters.size(), b->converters.size()) << cls.name;
      // Each object has its own integer set and text set, kept for all converters of the class.
      // That works only because TakeChanges puts the items back after every word.
      EveryItem ints(false), ints2(false), textsA(true), texts2(true);
      for (size_t i = 0; i < a->converters.size(); ++i) {
        CAttrConverter* ca = a->converters[i];
        CAttrConverter* cb = b->converters[i];
        const std::string name = lower(ca->name());
        auto other = kOtherKeywords.find(name);
        // Without an entry in the name table, the first three characters are dropped as the "AC_"
        // prefix. For a name without that prefix, such as "rzpageunit", this finds nothing useful,
        // and the id table in the next step decides.
        auto k = keywords.find(other != kOtherKeywords.end() ? other->second : name.substr(3));
        if (auto id = kKeywordIds.find(name); id != kKeywordIds.end()) k = keywords.find(lower(LibraryString(id->second)));
        if (k == keywords.end()) {
          ++unknown;
          ADD_FAILURE() << cls.name << " " << ca->name() << ": no keyword";
          continue;
        }
        // Comes after the keyword lookup, so a converter that is exempt from the comparison must
        // still have a keyword.
        if (TestsTheNtBit(cls.name, ca->name())) continue;
        // A range or text converter takes any letters (as 0, or as the text): "abc" stands for them all.
        const bool anyText = ca->Convert(k->second, "zq", nullptr) || cb->Convert(k->second, "zq", nullptr);
        for (const std::string& w : words) {
          // Skips only words that begin with a letter. Numbers, "-1" and words such as "4Up" still
          // run, as their leading digits can give different values.
          if (anyText && w != "abc" && std::isalpha(static_cast<unsigned char>(w[0]))) continue;
          // A null set asks only whether the word is valid, without storing anything.
          const int va = ca->Convert(k->second, w.c_str(), nullptr), vb = cb->Convert(k->second, w.c_str(), nullptr);
          std::string diff;
          if (va != vb) diff = "valid " + std::to_string(va) + " / " + std::to_string(vb);
          // One acceptance is enough to go on: if just one side takes the word, both are still run
          // on the sets. A word that both refuse needs no further comparison.
          if (va || vb) {
            ++accepted;
            // Every accepted word is tried on integer items and on text items, so the two objects
            // must also agree on how they treat an item of the wrong type.
            for (auto [sa, sb] : {std::pair<EveryItem*, EveryItem*>{&ints, &ints2}, {&textsA, &texts2}}) {
              const int ra = ca->Convert(k->second, w.c_str(), sa->get());
              const int rb = cb->Convert(k->second, w.c_str(), sb->get());
              // The return value and the changed items form one text to compare. "Bitmap" for
              // AC_PrintMode with flags word 0 gives "1: 1026=4 1027=4 ", the same as with 0x200;
              // with 0x300 the entry for 1027 is missing, as with 0x100.
              const std::string wa = std::to_string(ra) + ": " + sa->TakeChanges();
              const std::string wb = std::to_string(rb) + ": " + sb->TakeChanges();
              // Keeps the first difference found, so a mismatch in validity is not replaced by the
              // item lists that follow from it.
              if (diff.empty() && wa != wb) diff = wa + "/ " + wb;
            }
          }
          // The key holds class, converter and flags but not the word, and emplace keeps the first
          // entry. A converter that differs on hundreds of words is therefore reported once for
          // each flags word, with one example.
          if (!diff.empty())
            differing.emplace(std::string(cls.name) + " " + ca->name() + (os ? " both bits" : " neither bit"),
                              w + " " + diff);
        }
      }
    }
  }
  for (const auto& [where, example] : differing) ADD_FAILURE() << where << " (" << example << ")";
  EXPECT_EQ(unknown, 0u);
  // A lower bound and not an exact count, so added words or classes do not disturb it, while a
  // sweep whose words were hardly ever accepted fails.
  EXPECT_GT(accepted, 2000u);
}
