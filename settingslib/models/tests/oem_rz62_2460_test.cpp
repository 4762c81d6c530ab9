// RZ2460WRSL: registration, members, converters (every item on both families), rules, device options and
// rules, status and device records.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "settingslib/models/tests/oem_rz_fixture.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Copies two bytes to a raw byte offset, so a row can name a record field by its offset alone.
// memcpy is used because the offset need not be aligned for a SHORT. Nothing checks the offset: it
// must leave two bytes inside DeviceInfo.
void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
// A text into a field of `size` bytes, zero-filled; without its zero when the text fills the field.
void PutText(DeviceInfo& d, size_t offset, size_t size, const std::string& text) {
  BYTE* at = reinterpret_cast<BYTE*>(&d) + offset;
  // Clearing the whole field first removes the old text behind a shorter new one and supplies its
  // ending zero.
  std::memset(at, 0, size);
  // The smaller length wins, so a long text is cut at the field and cannot run into the next one.
  // With a size of 25, 24 characters leave one zero, while 25 leave none.
  std::memcpy(at, text.data(), std::min(size, text.size()));
}

// Taken from the catalogue, so the registration rows, the installs and the objects built directly
// below share one spelling of the name.
const std::string kName = catalogue::NameOf(catalogue::RZ2460WRSLDriverNames()[0]);

// Ties the choice of system family to the install of this driver. A test calls Use before it opens
// the settings or runs a table of cases.
class OemRZ2460WRSL : public TwoFamilyTest {
 protected:
  // Switches the family first and installs second, so the install happens under the family that
  // was asked for. Calling it again inside a loop gives each family its own install.
  void Use(Family f) {
    if (f == Family::W9x) {
      Use9xFamily();
    } else {
      UseNtFamily();
    }
    Install(kName, "1.0.0.0", RZ2460Items);
  }
};

TEST_F(OemRZ2460WRSL, RegistrationMembersAndIgnoredItems) {
  RunRegistrationCases({{kName, "1.0.0.0", typeid(CQvDvmdRZ2460WRSL), 301, 4104, kKindOem},
                        {kName, "2.0.0.0", typeid(CQvDvmdRZ2460WRSL), 301, 4104, kKindOem},
                        {kName, "0.9.0.0"}},
                       RZ2460Items);
  Use(Family::Nt);
  StartItems();
  // The ignored items are given a real value before the open. Their absence from the working set
  // further down then comes from being ignored and not from never having been stored.
  for (DWORD id : {19u, 134u, 186u}) SetInt(id, 1);
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters), rules = Names(h->object->rules);
  const auto deviceConverters = Names(h->object->deviceConverters), deviceRules = Names(h->object->deviceRules);
  // This must stop the test on a mismatch: front(), back() and the index 38 below would read
  // outside a shorter list.
  ASSERT_EQ(converters.size(), 60u);
  EXPECT_EQ(converters.front(), "AC_SPL_SetDefault");
  EXPECT_EQ(converters[38], "RZPageUnit");
  EXPECT_EQ(converters.back(), "AC_ImageEnhancement");
  ASSERT_EQ(rules.size(), 22u);
  EXPECT_EQ(rules.front(), "CSR_PRINTTYPEtoUSERNAME");
  EXPECT_EQ(rules.back(), "CSR_DUPLEXtoPUNCH");
  // The device lists are compared whole, so a changed order fails as well as a missing or an extra
  // name. The longer lists above are pinned only by their size and a few positions.
  EXPECT_EQ(deviceRules, (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_EXIT2toFINISHER",
                                                   "DEVCSR_HDDtoFINISHER", "DEVCSR_BIGTARYtoHOP3",
                                                   "DEVCSR_BIGTARYtoHOP4"}));
  // The finisher, tray and hopper corrections tested further down are entries of this list, and
  // their relative order is part of what is checked.
  EXPECT_EQ(deviceConverters,
            (std::vector<std::string>{"AC_HDD", "AC_CONFIDENTIALUSERNAME", "DEVAC_Finisher", "DEVAC_EXIT2TRAY",
                                      "DEVAC_GroupA", "DEVAC_GroupB", "DEVAC_HCF", "DEVAC_HoppA3A4"}));
  // Counts each name within its own list, so an entry registered twice fails with its name
  // printed. The size checks alone would miss one entry doubled while another was dropped.
  for (const auto& names : {converters, rules})
    for (const auto& n : names) EXPECT_EQ(std::count(names.begin(), names.end(), n), 1) << n;
  // The working set is built, without the ignored items.
  ASSERT_EQ(h->object->CreatePDInfo(), 1);
  // Item 8 proves that the set was really filled. Without it, the -1 answers on the next line
  // could come from an empty set.
  EXPECT_EQ(Working(8), 9);
  // -1 is the answer expected for an item that is not in the working set, as opposed to the 1
  // stored for these items above.
  for (DWORD id : {19, 134, 186}) EXPECT_EQ(Working(id), -1) << id;
  Close();
}

// No converter reads the system family: both families take the same values into every item.
TEST_F(OemRZ2460WRSL, Converters) {
  // Starting values for the first SetDefault row. They differ from the expected defaults, so a
  // missed write shows: item 8 goes from 12 to 9 and item 13 from 1 to 7. Item 7 is the exception,
  // with 2 both before and after. An item added to SetDefault belongs here and in the expected
  // list.
  const std::vector<Item> moved = {{8, 12},   {131, 9},  {183, 9},  {92, 1},   {348, 1},  {16, 2},
                                   {94, 1},   {350, 1},  {13, 1},   {178, 1},  {216, 1},  {195, 1},
                                   {220, 1},  {221, 1},  {194, 1},  {230, 1},  {80, 1},   {336, 1},
                                   {431, 1},  {136, 6},  {188, 6},  {420, 6},  {281, 6},  {7, 2}};
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    // Installs anew for each family, so the second pass does not build on the install made for the
    // first.
    Use(f);
    // A row holds the settings text, the items before, the answer and the items after. An answer
    // of 0 is a refusal and must leave the items alone: with 336 absent, SetDefault keeps 8 at 12.
    // Staple and punch share 613 and 614: "Staple:None" clears 613 from 5 to 0 while the punch
    // item 612 is 0, but keeps 5 while it is 1. "Punch:Left" turns 613 from 5 to 6 only in the row
    // where 611 is 2.
    RunSettings({
        {"SetDefault:", moved, 1,
         {{8, 9},   {131, 0}, {183, 0}, {92, 0},  {348, 0}, {16, 1},  {94, 0},  {350, 0},  {13, 7},
          {178, 7}, {216, 0}, {195, 0}, {220, 0}, {221, 0}, {194, 0}, {230, 0}, {80, 0},   {336, 0},
          {431, 0}, {136, 0}, {188, 0}, {420, 0}, {281, 0}, {7, 2}}},
        {"SetDefault:", {{8, 12}, {336, kAbsent}}, 0, {{8, 12}}},
        {"SetDefault:Zoom", {{8, 12}}, 0, {{8, 12}}},
        {"PaperSize:a4", {{8, 12}}, 1, {{8, 9}}},
        {"PaperSize:User", {}, 0},
        {"PaperSize:LP", {}, 0},
        {"OutPaper:SameAsPaperSize", {{131, 9}, {183, 9}}, 1, {{131, 0}, {183, 0}}},
        {"OutPaper:B5", {{183, kAbsent}}, 0},
        {"Scale:150%", {}, 1, {{135, 150}, {187, 150}}},
        {"Scale:9", {}, 0},
        {"Zoom:Yes", {}, 1, {{93, 1}, {349, 1}}},
        {"FitToOutPaper:4Up", {}, 1, {{138, 4}, {189, 4}}},
        {"Nup:4Up", {}, 0},
        {"NupOrientation:Gyaku", {}, 1, {{140, 1}, {191, 1}}},
        {"NupOrientation:JunTATE", {}, 1, {{140, 1}, {191, 1}}},
        {"NupOrientation:GyakuTATE", {}, 1, {{140, 4}}},
        {"NupOrientation:JunYOKO", {{140, 2}}, 1, {{140, 0}}},
        {"NupFrame:CutMark", {}, 1, {{139, 4}, {190, 4}}},
        {"RZDuplexStartPage:Reverce", {}, 1, {{100, 1}, {356, 1}}},
        {"DepartmentSort:No,Collate:Yes", {}, 1, {{94, 1}, {350, 1}}},
        {"Copies:999", {}, 1, {{12, 999}}},
        {"OutputSelection:OutputTray", {}, 1, {{137, 5}}},
        {"OffsetCatch:Units", {}, 1, {{272, 4}}},
        {"SpecifyPages:1", {}, 0},
        {"SpecifyPages:65000", {}, 1, {{609, 65000}}},
        {"SpecifyPages:65001", {}, 0},
        {"SpecifyUnits:999", {}, 1, {{610, 999}}},
        {"SpecifyUnits:1000", {}, 0},
        {"RZPageUnit:Yes", {}, 1, {{221, 1}, {194, 1}, {230, 1}}},
        // Trays.
        {"PaperSource:Tray5", {}, 1, {{13, 4}, {178, 4}}},
        {"PaperSource:MSI", {}, 1, {{13, 4}, {178, 4}}},
        {"PaperSource:Tray2", {}, 1, {{13, 3}, {178, 3}}},
        {"PaperSource:Hopper1", {}, 0},
        {"FaceCoverTray:Auto", {}, 0},
        {"ReverceCoverTray:Tray6", {}, 1, {{227, 11}, {285, 11}}},
        {"RZFirstPageFeed:Tray1", {}, 0},
        {"RZSecondPageFeed:Same", {{223, 1}}, 1, {{223, 300}, {283, 300}}},
        {"RZOtherPageFeed:Hopper6", {}, 1, {{224, 11}, {13, 11}, {192, 11}, {178, 11}}},
        {"RZOtherPageFeed:Hopper6", {{192, kAbsent}}, 0},
        // Paper types.
        {"PaperType:OHP", {}, 1, {{420, 20}, {281, 20}}},
        {"PaperType:Thin", {}, 0},
        {"PaperTypeForAPS:Thin", {}, 1, {{136, 12}, {188, 12}}},
        {"PaperTypeForAPS:HighQuality", {}, 1, {{136, 2}}},
        // Staple and punch: the position code and edge follow the other finishing setting.
        {"Staple:TopLeft", {{612, 0}}, 1, {{611, 1}, {613, 1}, {614, 2}}},
        {"Staple:TopLeft", {{612, 1}, {614, 3}}, 1, {{611, 1}, {613, 1}, {614, 3}}},
        {"Staple:LeftDoubleLAND", {{612, 1}}, 1, {{611, 2}, {613, 6}, {614, 3}}},
        {"Staple:RightDoublePORT", {}, 1, {{611, 2}, {613, 7}, {614, 4}}},
        {"Staple:None", {{612, 0}, {613, 5}, {614, 4}}, 1, {{611, 0}, {613, 0}, {614, 4}}},
        {"Staple:None", {{612, 1}, {613, 5}, {614, 4}}, 1, {{611, 0}, {613, 5}, {614, 4}}},
        {"Staple:UpperLeftLAND", {{612, 0}}, 1, {{611, 1}, {613, 6}, {614, 3}}},
        {"Staple:Middle", {}, 0},
        {"Punch:Left", {{611, 1}, {613, 5}}, 1, {{612, 1}, {614, 1}, {613, 5}}},
        {"Punch:Left", {{611, 2}, {613, 5}}, 1, {{612, 1}, {614, 1}, {613, 6}}},
        {"Punch:BottomLAND", {}, 1, {{612, 1}, {614, 4}, {613, 7}}},
        {"Punch:None", {{612, 1}, {614, 2}, {613, 7}}, 1, {{612, 0}, {614, 0}, {613, 7}}},
        // Image, job and panel.
        {"PrintMode:Printer", {}, 0},
        {"PrintMode:Bitmap", {}, 1, {{1026, 4}}},
        {"Res:1200", {}, 1, {{20, 1200}}},
        {"Res:0600", {}, 0},
        {"TonerSave:Yes", {}, 1, {{109, 1}, {365, 1}}},
        {"PageSave:No", {}, 1, {{120, 1}}},
        {"TextSmoothing:Yes", {{106, 1}, {362, 1}}, 1, {{106, 0}, {362, 0}}},
        {"TT-Substitute:Yes", {}, 1, {{105, 1}, {361, 1}}},
        {"TT-Substitute:Printer", {}, 0},
        {"ImageEnhancement:Yes", {}, 1, {{312, 1}}},
        {"AdjustEachGraphicsObject:Yes", {}, 1, {{421, 1}}},
        {"AdjustObjectLightness:Graph[100]", {{423, 5}, {424, 5}, {426, 5}}, 1, {{425, 100}, {423, 5}, {424, 5}, {426, 5}}},
        {"AdjustObjectLightness:Graph[101]", {}, 0},
        {"AdjustObjectLightness:all[-5]", {{424, 5}}, 1, {{423, -5}, {424, 5}}},
        {"AdjustObjectContrast:Text[]", {{428, 5}}, 1, {{428, 0}}},
        {"AdjustObjectContrast:Text -20", {}, 0},
        {"RZDrawFormDataFirst:Yes", {}, 1, {{83, 1}, {339, 1}}},
        {"RZOCRPitch:Yes", {}, 1, {{107, 1}, {363, 1}}},
        {"RZBrushPattern:Expansion", {}, 1, {{102, 1}, {358, 1}}},
        {"BarcodeMode:Yes", {}, 1, {{320, 1}, {323, 1}}},
        {"QRCodeMode:Yes", {}, 1, {{313, 1}}},
        {"RZHeaderFooter:Yes", {}, 1, {{231, 1}}},
        {"RZHFType:DocuName", {}, 1, {{232, 6}}},
        {"RZHFPosition:RightBottom", {}, 1, {{234, 5}}},
        {"RZPrintFacePosLeft:-32768", {}, 0},
        {"RZPrintFacePosLeft:32767", {}, 1, {{143, 32767}}},
        {"RZPrintReversePosUpper:-32767", {}, 1, {{144, -32767}}},
        {"RZPrintReversePosLeft:32768", {}, 0},
        {"ConfidentialDocumentNameType:Auto", {}, 1, {{434, 1}}},
        {"EnvelopeRotate:Yes", {}, 1, {{215, 1}}},
        {"FaceCover:Yes", {}, 1, {{228, 1}}},
        // Stored and sample print need the hard disk.
        {"PrintType:SamplePrint", {{550, 1}}, 1, {{431, 2}}},
        {"PrintType:SamplePrint", {}, 0},
        {"PrintType:Yes", {{550, kAbsent}}, 0},
        {"PrintType:No", {{431, 1}}, 1, {{431, 0}}},
    }, kWorkingOnly);
  }
}

// The settings string trims its values; "SetDefault" takes only the empty text, and "Yes" with a blank no
// converter takes.
TEST_F(OemRZ2460WRSL, WordsCompareWhole) {
  Use(Family::Nt);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Asks the converters directly and counts those that accept the word. This goes round the
  // settings string, whose trimming would hide the difference between "Yes" and "Yes ".
  auto takers = [&](LONG keyword, const char* value) {
    int n = 0;
    // No set is passed, so only the match of keyword and word is measured. This relies on a
    // converter answering a matching word with something other than 0 even without a set. The
    // comparison adds 1 for each taker, whatever the size of its answer.
    for (CAttrConverter* c : h->object->converters) n += c->Convert(keyword, value, nullptr) != 0;
    return n;
  };
  // Exactly one converter may take the empty text. Two takers would mean that one setting is
  // handled twice.
  EXPECT_EQ(takers(1134, ""), 1);
  // One blank is enough to make the text differ from the empty one, so no converter may trim or
  // skip blanks by itself.
  EXPECT_EQ(takers(1134, " "), 0);
  // For this keyword "No" has one taker and "Yes" has none, so a converter must refuse a word
  // outside its own list even when the keyword is its own.
  EXPECT_EQ(takers(1131, "No"), 1);
  EXPECT_EQ(takers(1131, "Yes"), 0);
  EXPECT_EQ(takers(1386, "Yes "), 0);
  Close();
}

// Staple asks the punch, and punch the staple mode, after their targets and before any word, whatever the word.
TEST_F(OemRZ2460WRSL, FinishingAsksTheOtherSettingForEveryWord) {
  Use(Family::Nt);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Each list gives the converter's own targets first and the other finishing item last: 612 for
  // the staple, 611 for the punch. A word that is refused must still cause these four reads, so
  // the words may not be checked before the lookups.
  ExpectRefusedWordReads(*h->object, {{"AC_Staple", 1006, {611, 613, 614, 612}}, {"AC_Punch", 1042, {612, 614, 613, 611}}});
  const struct {
    const char* converter;
    LONG keyword;
    const char* word;
    // The ids expected at the start of the reads, in order. "TopLeft" and "Left" list a fifth one,
    // where the converter comes back to its own first target after asking the other setting.
    std::vector<DWORD> first;
  } cases[] = {
      {"AC_Staple", 1006, "LeftDouble", {611, 613, 614, 612}},
      {"AC_Staple", 1006, "TopLeft", {611, 613, 614, 612, 611}},
      {"AC_Punch", 1042, "Left", {612, 614, 613, 611, 612}},
  };
  for (const auto& c : cases) {
    CAttrConverter* converter = ConverterNamed(*h->object, c.converter);
    // Stops here on an unknown name, because the call below goes through this pointer.
    ASSERT_NE(converter, nullptr) << c.converter;
    // The four finishing items are present and 0, so no lookup fails and the word is accepted with
    // 1. The reads are then compared with the start given in the row.
    ExpectCallReads(std::string(c.converter) + " " + c.word,
                    [&](CAttrSet* set) { return converter->Convert(c.keyword, c.word, set); }, {},
                    {.items = {{611, 0}, {612, 0}, {613, 0}, {614, 0}}, .answer = 1, .first = c.first});
  }
  Close();
}

TEST_F(OemRZ2460WRSL, TextConverters) {
  Use(Family::Nt);
  // Each limit is tested from both sides: 64, 24 and 16 characters are stored whole, and one more
  // refuses the text instead of cutting it. The last row shows that length is not the only test:
  // two bytes above 0x7F are refused by the panel text although they are far below 16.
  RunSettings({
      {"RZHFString:" + std::string(64, 'h'), {}, 1, {}, {}, {{233, std::string(64, 'h')}}},
      {"RZHFString:" + std::string(65, 'h'), {}, 0},
      {"ConfidentialDocumentName:" + std::string(24, 'c'), {}, 1, {}, {}, {{435, std::string(24, 'c')}}},
      {"ConfidentialDocumentName:" + std::string(25, 'c'), {}, 0},
      {"RZPanelString:" + std::string(16, 'x'), {}, 1, {}, {}, {{151, std::string(16, 'x')}}},
      {"RZPanelString:" + std::string(17, 'x'), {}, 0},
      {"RZPanelString:\x82\xa0", {}, 0},
  });
}

// Many rows come in pairs that differ in one setting, so the refusal can be put down to that
// setting. The postcard row with SuperThick is allowed, and the same row with Duplex:LongEdge is
// refused. When a row is changed, its partner should be read too.
TEST_F(OemRZ2460WRSL, Rules) {
  Use(Family::Nt);
  // Supplies a user name for the sample print rows. Without one the user-name rule refuses, and
  // the copies rule could not be seen.
  const std::vector<TextItem> user = {{432, "u"}};
  // A row holds the settings, the items set beforehand and the rule expected to refuse, written
  // without its "CSR_" start; an empty name means allowed. SamplePrint with a user name is refused
  // by PRINTTYPEtoCOPIES, and adding Copies:2 clears it. The finishing rows also turn on pages per
  // sheet: LeftDouble on A3 is refused, but allowed with 2Up, because two pages turn the sheet
  // flag over compared with one.
  RunRules({
      {"Orientation:Port", {}, ""},
      // Print type.
      {"PrintType:Yes", {{550, 1}}, "PRINTTYPEtoUSERNAME"},
      {"PrintType:SamplePrint,Copies:2", {{550, 1}}, "", user},
      {"PrintType:SamplePrint", {{550, 1}}, "PRINTTYPEtoCOPIES", user},
      {"Orientation:Port", {{432, kAbsent}}, "PRINTTYPEtoUSERNAME"},
      // Paper and output sizes.
      {"PaperSize:A3->A4", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A3->A4,OutPaper:A4", {}, ""},
      {"PaperSize:A2", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:LP->A4,OutPaper:A4", {}, "ORIENTATIONtoPAPERSIZE"},
      {"PaperSize:LP->A4,OutPaper:A4,Orientation:Land", {}, ""},
      // Postcards and envelopes: paper types and trays.
      {"PaperSize:Hagaki,PaperSource:MSI", {}, "PAPERSIZEtoMSIPAPERQUALITY"},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:SuperThick", {}, ""},
      {"PaperSize:You4,PaperSource:MSI,PaperType:OHP", {}, "PAPERSIZEtoMSIPAPERQUALITY"},
      {"PaperSize:You4,PaperSource:MSI,PaperType:Label", {}, ""},
      {"PaperSize:You4", {}, "DEFAULTSOURCEtoOUTPAPERSIZE"},
      {"PaperSize:OhhukuHagaki,PaperType:SuperThick,PaperSource:GroupB", {}, "DEFAULTSOURCEtoOUTPAPERSIZE"},
      {"PaperSize:A3,PaperSource:Tray6", {}, "DEFAULTSOURCEtoOUTPAPERSIZE"},
      {"PaperSize:A3,PaperSource:Tray3", {}, ""},
      {"PaperSize:A3,PaperSource:Tray3", {{534, 0xD0006}, {535, 0xD0003}}, "DEFAULTSOURCEtoOUTPAPERSIZE"},
      {"PaperSize:A4,PaperSource:Tray4", {{534, 0xD0006}, {535, 0xD0003}}, ""},
      {"PaperSize:B4,PaperTypeForAPS:Thin", {}, "PAPERSIZEtoAPSPAPERQUALITY"},
      {"PaperSize:A4,PaperTypeForAPS:Thin", {}, ""},
      // Duplex.
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:SuperThick,Duplex:LongEdge", {}, "DUPLEXtoOUTPAPERSIZE"},
      {"Duplex:LongEdge,PaperTypeForAPS:Thick", {}, "DUPLEXtoPAPERQUALITY"},
      {"Duplex:LongEdge,PaperTypeForAPS:Punched,PaperType:Thick", {}, ""},
      {"Duplex:LongEdge,PaperTypeForAPS:Thick,PaperSource:Tray1", {}, ""},
      {"Duplex:LongEdge,PaperType:Label,PaperSource:Tray1", {}, "DUPLEXtoPAPERQUALITY"},
      {"Duplex:LongEdge,PaperSource:Tray1", {{420, 3}}, "DUPLEXtoPAPERQUALITY"},
      // Outputs.
      {"PaperSize:A5,OutputSelection:HighCapacityStacker", {}, "PAPERSIZEtoOUTPUTSELECTION"},
      {"PaperSize:A4,OutputSelection:HighCapacityStacker", {}, ""},
      {"OutputSelection:OutputTray,PaperTypeForAPS:Label", {}, "PAERTYPEtoOUTPUTSELECTION"},
      {"OutputSelection:OutputTray,PaperType:OHP,PaperSource:Tray1", {}, "PAERTYPEtoOUTPUTSELECTION"},
      {"OutputSelection:CenterTray,PaperType:OHP,PaperSource:Tray1", {}, ""},
      {"OutputSelection:CenterTray,Staple:UpperLeft", {}, "STAPLEtoOUTPUTSELECTION"},
      {"OutputSelection:HighCapacityStacker,Staple:UpperLeft", {}, ""},
      {"OutputSelection:CenterTray,Punch:Left", {}, "PUNCHtoOUTPUTSELECTION"},
      {"OutputSelection:OutputTray,Punch:Left", {}, ""},
      // Finishing by paper type: from "Auto" the type for automatic selection decides.
      {"Punch:Left,PaperTypeForAPS:SuperThick", {}, "PUNCHtoPaperType"},
      {"Punch:Left,PaperTypeForAPS:SuperThick,PaperSource:Tray1", {}, ""},
      {"Punch:Left,PaperType:SuperThick,PaperSource:Tray1", {}, "PUNCHtoPaperType"},
      {"Punch:Left,PaperSource:Tray1", {{420, 3}}, "PUNCHtoPaperType"},
      {"Punch:Left", {{136, 3}, {420, 2}}, ""},
      {"Staple:UpperLeft,PaperTypeForAPS:SuperThick", {}, ""},
      {"Staple:LeftDouble,PaperTypeForAPS:Label", {}, "STAPLEtoPaperType"},
      {"Staple:UpperLeft,PaperType:OHP,PaperSource:Tray1", {}, "STAPLEtoPaperType"},
      // Barcode and offset stacking.
      {"BarcodeMode:Yes,Res:1200", {}, "BARCODEMODEtoRESOLUTION"},
      {"BarcodeMode:Yes,Res:600", {}, ""},
      {"OffsetCatch:Units,Collate:Yes", {}, "OFFSETUNITTtoCOLLATE"},
      {"OffsetCatch:Pages,FitToOutPaper:2Up", {}, "OFFSETUNITTtoNUP"},
      {"OffsetCatch:Job,FitToOutPaper:16Up", {}, ""},
      // Finishing positions by size, sheet flag and duplex.
      {"Staple:LeftDouble,PaperSize:A4", {}, ""},
      {"Staple:LeftDouble,PaperSize:A3,OutPaper:A3", {}, "PAPERSIZEtoSTAPLE"},
      {"Staple:LeftDouble,Punch:Upper,PaperSize:A3,OutPaper:A3", {}, ""},
      {"Staple:LeftDouble,PaperSize:A3,OutPaper:A3,FitToOutPaper:2Up", {}, ""},
      {"Staple:UpperDouble,PaperSize:A3,OutPaper:A3,FitToOutPaper:2Up", {}, "PAPERSIZEtoSTAPLE"},
      {"Staple:UpperDouble,PaperSize:B5", {}, "PAPERSIZEtoSTAPLE"},
      {"Staple:TopLeft,PaperSize:A5", {}, "PAPERSIZEtoSTAPLE"},
      {"Punch:Upper,PaperSize:A5", {}, "PAPERSIZEtoPUNCH"},
      {"Punch:Left,PaperSize:B4,OutPaper:B4", {}, "PAPERSIZEtoPUNCH"},
      {"Punch:Upper,PaperSize:B4,OutPaper:B4", {}, ""},
      {"Punch:Upper,PaperSize:B4,OutPaper:B4,Orientation:Land", {}, "PAPERSIZEtoPUNCH"},
      {"Staple:RightDouble,Duplex:ShortEdge", {}, "DUPLEXtoSTAPLE"},
      {"Staple:RightDouble,Duplex:LongEdge", {}, ""},
      {"Staple:UpperDouble,Duplex:LongEdge", {}, "DUPLEXtoSTAPLE"},
      {"Staple:UpperDouble,Duplex:ShortEdge,Orientation:Land", {}, "DUPLEXtoSTAPLE"},
      {"Punch:Left,Duplex:ShortEdge", {}, "DUPLEXtoPUNCH"},
      {"Punch:Upper,Duplex:ShortEdge,Orientation:Land", {}, "DUPLEXtoPUNCH"},
      {"Punch:Left,Duplex:LongEdge", {}, ""},
      // A missing input refuses.
      {"Orientation:Port", {{614, kAbsent}}, "PAPERSIZEtoSTAPLE"},
  });
}

TEST_F(OemRZ2460WRSL, DeviceOptionsAndRules) {
  Use(Family::Nt);
  // Leaves the device record as it is, so that what changes comes from the corrections and rules
  // and not from an edited field.
  auto none = [](DeviceInfo&) {};
  // The items after the update come before the starting items here, the reverse of the settings
  // rows. "no group A" starts with 13 and 178 both at 281 and ends with 13 at 7 and 178 still at
  // 281. Rows about one missing option switch on the others that matter: the user-name row sets
  // 550, since without it the hard-disk correction would also put 431 back to 0. An answer of 0
  // means that a device rule refused the record.
  RunDeviceCases({
      // Device options take back what the installed options cannot serve.
      {"no hard disk: print type back to No", none, 1, {{431, 0}}, {}, {{431, 2}}},
      {"no finisher", none, 1, {{137, 0}, {611, 0}, {613, 0}, {612, 0}, {614, 0}}, {},
       {{137, 5}, {611, 1}, {613, 5}, {612, 1}, {614, 1}, {550, 1}}},
      {"no finisher keeps the centre tray", none, 1, {{137, 1}, {611, 0}}, {},
       {{137, 1}, {618, 1}, {611, 2}, {550, 1}}},
      {"no inner tray", none, 1, {{137, 0}}, {}, {{137, 1}}},
      {"no group A", none, 1, {{13, 7}, {178, 281}}, {}, {{13, 281}, {178, 281}}},
      {"group A installed", none, 1, {{13, 281}}, {}, {{13, 281}, {619, 1}}},
      {"no group B", none, 1, {{13, 7}}, {}, {{13, 282}}},
      {"no feeder: tray 6 falls back", none, 1,
       {{13, 7}, {226, 4}, {284, 4}, {227, 1}, {222, 4}, {282, 4}, {223, 300}, {283, 300}, {224, 1}, {192, 1}}, {},
       {{13, 11}, {226, 11}, {284, 11}, {227, 1}, {222, 11}, {282, 11}, {223, 11}, {283, 11}, {224, 11}, {192, 11}}},
      {"no feeder, 192 missing: nothing", none, 1, {{13, 11}, {224, 11}}, {}, {{13, 11}, {224, 11}, {192, kAbsent}}},
      {"neither hopper: trays 3 and 4 fall back", none, 1, {{13, 7}, {222, 4}, {224, 1}, {192, 1}}, {},
       {{13, 2}, {222, 256}, {224, 2}, {192, 2}}},
      {"the A4 hopper keeps tray 3", [](DeviceInfo& i) { Put(i, 988, 1); }, 1, {{13, 2}, {534, 0xD0006}, {535, 0xD0003}},
       {}, {{13, 2}}},
      {"no user name: print type back to No", none, 1, {{431, 0}}, {}, {{431, 1}, {550, 1}}},
      // Device rules.
      {"account pop-up and job owner need its name", none, 0, {{556, 1}}, {}, {{556, 1}, {557, 1}}},
      {"inner tray and finisher", none, 0, {{618, 1}}, {}, {{618, 1}, {546, 1}, {550, 1}}},
      {"finisher without hard disk", none, 0, {{546, 1}}, {}, {{546, 1}}},
      {"finisher with hard disk", none, 1, {{546, 1}}, {}, {{546, 1}, {550, 1}}},
      {"feeder without a hopper", none, 0, {{536, 1}}, {}, {{536, 1}}},
      {"feeder with the A3 hopper", [](DeviceInfo& i) { Put(i, 986, 1); }, 1, {{536, 1}, {534, 0xD0002}, {535, 0xD0002}},
       {}, {{536, 1}}},
  });
}

// The fallback corrections look their targets up once, then write each step that holds through them all.
TEST_F(OemRZ2460WRSL, FallbacksWriteThroughTheTargetsLookedUpFirst) {
  Use(Family::Nt);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The order is the order of the lookups, not of the numbers, and the expected reads below are
  // built from it. Sorting the list would break them.
  const std::vector<DWORD> trays = {13, 226, 284, 227, 285, 222, 282, 223, 283, 224, 192};
  // The finisher's targets in lookup order, with the output item 137 first because it is also the
  // first one tested.
  const std::vector<DWORD> finishing = {137, 611, 613, 612, 614};
  // Builds a tray case from the option items and three chosen trays: 13, 226 and 224. The list is
  // taken by value because the function adds to it, which leaves noFeeder and noHopper fit for use
  // again.
  auto trayItems = [&](std::vector<Item> gates, LONG source, LONG cover, LONG other) {
    // The trays that are not chosen get 9, a value no fallback step in these cases reacts to. A 9
    // that is still there afterwards shows that the step for that tray did not run.
    for (DWORD id : trays) gates.push_back({id, id == 13 ? source : id == 226 ? cover : id == 224 ? other : 9});
    return gates;
  };
  // Item 536 at 0 stands for no feeder. The pair 534 and 535 holds the values that open the hopper
  // fallback, which takes place only when neither hopper is there.
  const std::vector<Item> noFeeder = {{536, 0}}, noHopper = {{534, 0x50006}, {535, 0x50003}};
  // In the first case 536 is read, the eleven trays are looked up, and 13 is tested. It holds 11,
  // so the first write pass follows and 13 becomes 7. Then 226, 227, 222, 223 and 224 are tested;
  // only 224 holds 11, and a second pass sets 224 and 192 to 1. A pass goes over the whole list,
  // yet items outside the step keep their values: 284 is still 9. In the last case 137 is 1, so
  // the finisher makes one pass and leaves it alone.
  RunConverterCallReads(*h->object, {}, {
      {"DEVAC_HCF", 0, nullptr,
       {.items = trayItems(noFeeder, 11, 1, 11), .answer = 1,
        .order = Written(Then(Written(Then(Then({536}, trays), {13}), trays), {226, 227, 222, 223, 224}), trays),
        .after = {{13, 7}, {226, 1}, {284, 9}, {224, 1}, {192, 1}}}},
      {"DEVAC_HCF", 0, nullptr,
       {.items = trayItems(noFeeder, 1, 11, 1), .answer = 1,
        .order = Then(Written(Then(Then({536}, trays), {13, 226}), trays), {227, 222, 223, 224}),
        .after = {{13, 1}, {226, 4}, {284, 4}, {227, 9}, {224, 1}, {192, 9}}}},
      {"DEVAC_HoppA3A4", 0, nullptr,
       {.items = trayItems(noHopper, 2, 1, 256), .answer = 1,
        .order = Written(Then(Written(Then(Then({534, 535}, trays), {13}), trays), {226, 227, 222, 223, 224}), trays),
        .after = {{13, 7}, {226, 1}, {224, 1}, {192, 1}, {222, 9}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {.items = {{546, 0}, {137, 5}, {611, 1}, {613, 1}, {612, 1}, {614, 1}}, .answer = 1,
        .order = Written(Then(Written(Then(Then({546}, finishing), {137}), finishing), {}), finishing),
        .after = {{137, 0}, {611, 0}, {613, 0}, {612, 0}, {614, 0}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {.items = {{546, 0}, {137, 1}, {611, 1}, {613, 1}, {612, 1}, {614, 1}}, .answer = 1,
        .order = Written(Then(Then({546}, finishing), {137}), finishing),
        .after = {{137, 1}, {611, 0}, {613, 0}, {612, 0}, {614, 0}}}},
  });
  Close();
}

// The device record writes the user name and the job owner's name as texts; over the items alone an absent
// one is no empty text.
// The user name is tested first, then the print type, each once, then the type is looked up.
TEST_F(OemRZ2460WRSL, ConfidentialUserNameTestsTheNameFirst) {
  Use(Family::Nt);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // An empty name with print type 1 reads 432, tests 431 and looks 431 up again to change it. With
  // type 0 there is nothing to take back, so the second 431 is missing. With the name "x" the
  // reads end at 432.
  RunConfidentialUserNameReads(*h->object, {{"", 1, {432, 431, 431}}, {"", 0, {432, 431}}, {"x", 1, {432}}});
  Close();
}

TEST_F(OemRZ2460WRSL, DeviceUpdateWithoutTheTexts) {
  Use(Family::Nt);
  // Here the starting items come first and the expected ones last. With 432 absent, 431 stays at
  // 1; with 432 present but empty, 431 goes from 2 to 0. The job-owner rows differ in the same
  // way: an absent 559 passes with 1, an empty one refuses with 0.
  RunOptionCases({
      {"no user-name item: print type stays", {{431, 1}, {550, 1}, {432, kAbsent}}, 1, {{431, 1}}},
      {"an empty user name: print type back to No", {{431, 2}, {550, 1}}, 1, {{431, 0}}},
      {"no job-owner name item", {{556, 1}, {557, 1}, {559, kAbsent}}, 1, {{556, 1}}},
      {"an empty job-owner name", {{556, 1}, {557, 1}}, 0, {}},
  });
}

// An unchanged record keeps stored texts longer than the class writes; a changed text is written.
TEST_F(OemRZ2460WRSL, AnUnchangedRecordKeepsLongerStoredTexts) {
  Use(Family::Nt);
  // Each text is longer than the longest one the update accepts from a changed record: 30 against
  // 24, 20 against 12, 40 against 32 and 20 against 12. Writing one back would therefore cut or
  // refuse it.
  const std::vector<TextItem> stored = {
      {432, std::string(30, 'u')}, {433, std::string(20, 'c')}, {559, std::string(40, 'o')}, {558, std::string(20, 'a')}};
  StartItems();
  GivenTexts(stored);
  // The edit does nothing, so the update must see four unchanged texts and still answer 1.
  // Checking lengths before looking for a change would make it refuse.
  EXPECT_EQ(ApplyDevice([](DeviceInfo&) {}), 1);
  for (const TextItem& t : stored) EXPECT_EQ(Text(t.id), t.text) << t.id;
  // Starts over from the same stored texts, so the second half does not depend on what the first
  // update left behind.
  StartItems();
  GivenTexts(stored);
  // Changes one text only. Its neighbours must be judged one by one: 558 becomes "new" while 559
  // keeps its 40 characters.
  EXPECT_EQ(ApplyDevice([](DeviceInfo& i) { PutText(i, 715, 24, "new"); }), 1);
  EXPECT_EQ(Text(558), "new");
  EXPECT_EQ(Text(559), std::string(40, 'o'));
}

// An RZ2460WRSL that counts its printed-size lookups and its sheet-orientation calls.
class CountingRZ2460 : public CQvDvmdRZ2460WRSL {
 public:
  using CQvDvmdRZ2460WRSL::CQvDvmdRZ2460WRSL;
  // Counts the call and hands it on unchanged, so the rules get the real answer and take their
  // usual path.
  LONG GetBasePaperSize(LONG code, LONG output, LONG layout, LONG allotment, const CAttrValue* pairs) override {
    ++lookups;
    return CQvDvmdRZ2460WRSL::GetBasePaperSize(code, output, layout, allotment, pairs);
  }
  // The scratch rule is owned by this call and has to be moved on to the base class, since a
  // unique_ptr cannot be copied.
  int LO_CSR_NUPtoORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result, int a,
                              int b) override {
    ++sheets;
    return CQvDvmdRZ2460WRSL::LO_CSR_NUPtoORIENTATION(set, std::move(scratch), result, a, b);
  }
  // Public so the test can set them to 0 before each check. Nothing in the class resets them.
  int lookups = 0, sheets = 0;
};

// No rule looks the printed size up, or asks the sheet orientation, more than once per check; the finishing
// rules ask the orientation once on every check.
TEST_F(OemRZ2460WRSL, RulesLookThePrintedSizeUpAtMostOnce) {
  for (Family f : {Family::Nt, Family::W9x}) {
    Use(f);
    // Built directly instead of through Open, because the counting class is not the registered
    // one. It gets the same 301 and 4104 that registration expects.
    CountingRZ2460 o(0, "P", kName.c_str(), kKindOem, 301, 4104, 0x01000000, 0);
    for (LONG size : {9L, 2L, 8L, 11L, 13L, 43L, 256L, 273L}) {
      CAttrSet set(true);
      // Gives the other items the value 1 and only item 8 the size under test. A missing item can
      // make a rule refuse early, and its lookups would then go uncounted.
      FillEveryItem(set, {{8, size}}, 1);
      // A copy of the list of pointers, so adding the device rules below leaves the object's own
      // list alone. The rules still belong to the object.
      std::vector<CConstraintRule*> rules = o.rules;
      rules.insert(rules.end(), o.deviceRules.begin(), o.deviceRules.end());
      for (CConstraintRule* rule : rules) {
        SCOPED_TRACE(std::string(FamilyName(f)) + " " + rule->name() + " size " + std::to_string(size));
        // Counts are per check, so both go back to 0 for every rule.
        o.lookups = o.sheets = 0;
        // The answer is dropped on purpose: with these values a rule may allow or refuse, and only
        // the number of calls matters.
        rule->Check(&set);
        EXPECT_LE(o.lookups, 1);
        // The four finishing-position rules ask the sheet orientation on every check.
        const bool finishing = rule->name() == "CSR_PAPERSIZEtoSTAPLE" || rule->name() == "CSR_PAPERSIZEtoPUNCH" ||
                               rule->name() == "CSR_DUPLEXtoSTAPLE" || rule->name() == "CSR_DUPLEXtoPUNCH";
        if (finishing) {
          // Exactly one, not at most one: a finishing rule that returned before asking the
          // orientation would fail here. For the other rules asking is optional.
          EXPECT_EQ(o.sheets, 1);
        } else {
          EXPECT_LE(o.sheets, 1);
        }
      }
    }
  }
  // The sheet flag: 1 in portrait for 1, 4 and 16 pages per sheet, and in any other orientation (or none) for
  // the other counts (or none).
  CountingRZ2460 o(0, "P", kName.c_str(), kKindOem, 301, 4104, 0x01000000, 0);
  // The source rule reads both tray settings once after the printed size, whatever the first holds.
  const auto source = std::find_if(o.rules.begin(), o.rules.end(), [](CConstraintRule* r) {
    return r->name() == "CSR_DEFAULTSOURCEtoOUTPAPERSIZE";
  });
  // Stops the test before the lambda below uses the iterator, which must not be dereferenced at
  // the end of the list.
  ASSERT_NE(source, o.rules.end());
  // Sizes 8 and 9 are tried with both values of 534. The reads must be 534 and then 535 in all
  // four combinations, so 535 may not be skipped when the first setting already decides the
  // answer.
  for (LONG size : {8L, 9L})
    for (LONG tray3 : {0x50006L, 0xD0006L})
      EXPECT_EQ(ReadsOf({{8, size}, {534, tray3}, {535, 0xD0003}}, 1, {534, 535},
                        [&](CAttrSet* set) { return (*source)->Check(set); }),
                (std::vector<DWORD>{534, 535}))
          << size << " " << tray3;
  // The paper-type rules of the finishers read the finishing item and the source once each, on or off.
  for (const auto& [name, finishing] : {std::pair<std::string, DWORD>{"CSR_PUNCHtoPaperType", 612},
                                        std::pair<std::string, DWORD>{"CSR_STAPLEtoPaperType", 611}}) {
    const auto rule = std::find_if(o.rules.begin(), o.rules.end(), [&](CConstraintRule* r) { return r->name() == name; });
    ASSERT_NE(rule, o.rules.end()) << name;
    // Runs the finishing item off and on, and the source at 7 and 1. Even with finishing off,
    // where nothing could be refused, the source is still read once.
    for (LONG on : {0L, 1L})
      for (LONG source : {7L, 1L})
        EXPECT_EQ(ReadsOf({{finishing, on}, {13, source}}, 1, {finishing, 13},
                          [&](CAttrSet* set) { return (*rule)->Check(set); }),
                  (std::vector<DWORD>{finishing, 13}))
            << name << " " << on << " " << source;
  }
  // Covers the full table, missing items included. Portrait with 4 pages gives 1 and portrait with
  // 2 gives 0; orientation 2 with 2 pages gives 1. With both items missing the flag is 1 as well,
  // because neither side of the comparison holds.
  for (LONG orientation : {1, 2, kAbsent})
    for (LONG pages : {1, 2, 4, 6, 8, 9, 16, kAbsent}) {
      auto text = [](LONG v) { return v == kAbsent ? std::string("none") : std::to_string(v); };
      SCOPED_TRACE("orientation " + text(orientation) + " pages " + text(pages));
      CAttrSet set(true);
      // An absent value means that the item is not added at all, which is different from adding it
      // with some marker value.
      if (orientation != kAbsent) set.Add(7, std::make_unique<CAttrIntValue>(orientation));
      if (pages != kAbsent) set.Add(138, std::make_unique<CAttrIntValue>(pages));
      // Neither 0 nor 1, so a call that left the result unwritten would fail the comparison below.
      int flag = -1;
      EXPECT_EQ(o.LO_CSR_NUPtoORIENTATION(&set, nullptr, &flag, 0, 0), 1);
      const bool few = pages == 1 || pages == 4 || pages == 16;
      // Both sides are truth values, and the flag is 1 when they agree: portrait with a count of
      // 1, 4 or 16, or not portrait with another count.
      EXPECT_EQ(flag, (orientation == 1) == few ? 1 : 0);
    }
}

// The duplex paper-type rule asks the source only once its simplex row has not matched: the duplex mode's
// type and row reads, then the source.
TEST_F(OemRZ2460WRSL, DuplexPaperTypeAsksTheSourceAfterTheSimplexRow) {
  Use(Family::Nt);
  CQvDvmdRZ2460WRSL o(0, "P", kName.c_str(), kKindOem, 301, 4104, 0x01000000, 0);
  CConstraintRule* rule = RuleNamed(o, "CSR_DUPLEXtoPAPERQUALITY");
  ASSERT_NE(rule, nullptr);
  // The duplex mode, the source and the paper type for the automatic source, every other item 1: the answer and
  // the reads of the duplex mode and the source, in order.
  const auto over = [](LONG duplex, LONG source, LONG apsType) {
    return std::vector<Item>{{16, duplex}, {13, source}, {136, apsType}, {420, 0}};
  };
  // Duplex mode 1 is allowed after two reads of 16, and the source is not asked. With mode 2 the
  // source follows: at 7 the type for automatic selection counts, so type 6 refuses and type 0 is
  // allowed. At source 1 the same type 6 no longer matters, because item 420, which is 0 here,
  // decides.
  for (const RuleReadsCase& c : std::vector<RuleReadsCase>{{over(1, 7, 6), 1, {16, 16}},
                                                           {over(2, 7, 6), 0, {16, 16, 13}},
                                                           {over(2, 7, 0), 1, {16, 16, 13}},
                                                           {over(2, 1, 6), 1, {16, 16, 13}}}) {
    SCOPED_TRACE(std::to_string(c.items[0].value) + " " + std::to_string(c.items[1].value) + " " +
                 std::to_string(c.items[2].value));
    // Starts outside the two possible answers, so a check that did not run cannot pass for a
    // refusal.
    int answer = -1;
    EXPECT_EQ(ReadsOf(c.items, 1, {16, 13}, [&](CAttrSet* set) { return rule->Check(set); }, &answer), c.reads);
    EXPECT_EQ(answer, c.answer);
  }
}

// The user-name rule tries its rows with a name given too (they allow then).
TEST_F(OemRZ2460WRSL, UserNameRuleTriesItsRowsWithAName) {
  Use(Family::Nt);
  CQvDvmdRZ2460WRSL o(0, "P", kName.c_str(), kKindOem, 301, 4104, 0x01000000, 0);
  // The two ids are the print type and the user name, in that order.
  RunUserNameRowsTried(o, 431, 432);
}

// The status record reads its items in one fixed order: the N-up pair (page order first) after the
// orientation, the staple (611, then 613 and 611 for one staple) and the punch pair after the paper source, the
// texts last.
TEST_F(OemRZ2460WRSL, StatusReadsInOrder) {
  Use(Family::Nt);
  startItems = nullptr;  // from no items, as the install leaves them
  // The full sequence is pinned, so a new, dropped or moved read in the status code fails here
  // even when the resulting fields are the same. Changes to that code need this list updated with
  // them.
  const std::vector<unsigned> order = {
      135, 93,  215, 7,   140, 138, 16,  12,  94,  94,  312, 420, 136, 431, 1026, 106, 20,  120, 109, 105,
      228, 229, 139, 231, 234, 232, 92,  102, 107, 83,  8,   131, 434, 100, 142,  143, 144, 145, 13,  611,
      613, 611, 614, 612, 137, 313, 320, 221, 226, 222, 223, 224, 227, 272, 609,  610, 421, 423, 424, 425,
      426, 427, 428, 429, 430, 80,  108, 1024, 435, 85, 84, 233, 151};
  // One staple at position 5.
  RunStatusReads("CQvDvmdRZ2460WRSL::GetStatus()", {}, {{{{611, 1}, {613, 5}}, {{94, 2}}, order}});
}

TEST_F(OemRZ2460WRSL, Records) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Use(f);
    // The inner braces hold items, and the two numbers after them are a byte offset in the record
    // and the value expected there. The number 94 appears in both roles: {611, 1}, {613, 5} gives
    // 2 at offset 94, while item 94 at 0 gives 2 at offset 28. Four pages with order 1 give 106 at
    // offset 12 and 102 at 18. A size code without a match, such as 999, gives 0.
    RunStatusFields({
        {{{8, 259}}, 0, 302},
        {{{8, 999}}, 0, 0},
        {{{138, 4}, {140, 1}}, 12, 106},
        {{{138, 4}, {140, 1}}, 18, 102},
        {{{138, 1}}, 12, 0},
        {{{138, 1}}, 18, 1},
        {{{138, 3}}, 12, 0},
        {{{138, 3}}, 18, 3},
        {{{138, 2}, {140, 1}}, 12, 102},
        {{{611, 1}, {613, 5}}, 94, 2},
        {{{611, 2}, {614, 3}}, 94, 8},
        {{{611, 0}, {613, 5}}, 94, 1},
        {{{611, 1}, {613, 3}}, 94, 0},
        {{{612, 0}, {614, 3}}, 96, 1},
        {{{612, 1}, {614, 4}}, 96, 3},
        {{{94, 0}}, 28, 2},
        {{{94, 0}}, 30, 2},
        {{{20, 600}}, 216, 3},
        {{{20, 1200}}, 216, 6},
        {{{13, 11}}, 24, 8},
        {{{224, 11}}, 950, 123},
        {{{137, 5}}, 344, 15},
        {{{272, 3}}, 32, 5},
        {{{431, 2}}, 70, 3},
        {{{420, 1}}, 62, 19},
        {{{136, 12}}, 904, 13},
        {{{105, 1}}, 226, 3},
        {{{610, 7}}, 1138, 7},
    });
    // The first text is longer than its field on purpose, and the other two fit.
    const PrintStatus s = Status({}, {{435, std::string(60, 'c')}, {233, "Footer"}, {151, "Panel"}});
    // The field has 52 bytes, so 51 characters remain and the last byte is kept for the ending
    // zero. The status record cuts a long text, whereas the device update refuses one.
    EXPECT_EQ(TextAt(&s, 780, 52), std::string(51, 'c'));
    EXPECT_EQ(TextAt(&s, 2970, 68), "Footer");
    EXPECT_EQ(TextAt(&s, 3038, 20), "Panel");
    // The opposite direction to the cases below: items go in and record fields come out. The pair
    // 0xD0006 and 0xD0003 gives 0 at offset 986 and 1 at 988. When 535 is missing, the answer at
    // 986 is 2, the same as for no hopper.
    RunDeviceFields({
        {{{534, 0xD0006}, {535, 0xD0003}}, 986, 0},
        {{{534, 0xD0006}, {535, 0xD0003}}, 988, 1},
        {{}, 986, 2},
        {{}, 988, 2},
        {{{535, kAbsent}}, 986, 2},
        {{{534, 0xD0002}, {535, 0xD0002}}, 986, 1},
        {{}, 772, 12},
        {{}, 270, 1},
        {{}, 904, 2},
        {{{557, 1}}, 328, 8},
        {{{555, 1}}, 378, 2},
        {{{618, 1}}, 942, 1},
        {{{620, 0}}, 1022, 2},
    });
    // Writes record fields and checks the items that come back. 986 at 1 with 988 at 2 gives
    // 0xD0002 in both items, but 1 in both fields is no valid pair and leaves the old 7 and 8. The
    // accepted length of a text is not the field's size: at offset 715 the field has 24 bytes, yet
    // 13 characters are already refused. A refused text leaves its item empty instead of holding a
    // cut one.
    RunDeviceCases({
        {"the A3 hopper", [](DeviceInfo& i) { Put(i, 986, 1); Put(i, 988, 2); }, 1, {{534, 0xD0002}, {535, 0xD0002}}},
        {"neither hopper", [](DeviceInfo& i) { Put(i, 986, 2); Put(i, 988, 2); }, 1,
         {{534, kNoHopper534}, {535, kNoHopper535}}, {}, {{534, 0xD0006}, {535, 0xD0003}}},
        {"both hoppers write neither", [](DeviceInfo& i) { Put(i, 986, 1); Put(i, 988, 1); }, 1,
         {{534, 7}, {535, 8}}, {}, {{534, 7}, {535, 8}}},
        {"job owner 8", [](DeviceInfo& i) { Put(i, 328, 8); }, 1, {{557, 1}}},
        {"job owner 1 writes nothing", [](DeviceInfo& i) { Put(i, 328, 1); }, 1, {{557, 1}}, {}, {{557, 1}}},
        {"account mode", [](DeviceInfo& i) { Put(i, 910, 2); }, 1, {{553, 1}}},
        // The texts at and over their limits, and one without its zero.
        {"user name of 24", [](DeviceInfo& i) { PutText(i, 774, 25, std::string(24, 'u')); }, 1, {}, {{432, std::string(24, 'u')}}},
        {"user name of 25 stops the update",
         [](DeviceInfo& i) {
           // 25 characters fill the field to its last byte, so the text is one over the limit of
           // 24 and also has no ending zero.
           PutText(i, 774, 25, std::string(25, 'u'));
           // A second, valid change that would set 553 to 1, as the account mode row shows. That
           // 553 stays 0 proves that the update stopped at the name.
           Put(i, 910, 2);
         },
         0, {{553, 0}}, {{432, ""}}},
        {"user text of 12", [](DeviceInfo& i) { PutText(i, 1746, 13, std::string(12, 't')); }, 1, {}, {{433, std::string(12, 't')}}},
        {"user text of 13", [](DeviceInfo& i) { PutText(i, 1746, 13, std::string(13, 't')); }, 0, {}, {{433, ""}}},
        {"job owner name of 32", [](DeviceInfo& i) { PutText(i, 416, 36, std::string(32, 'j')); }, 1, {}, {{559, std::string(32, 'j')}}},
        {"job owner name of 33", [](DeviceInfo& i) { PutText(i, 416, 36, std::string(33, 'j')); }, 0, {}, {{559, ""}}},
        {"job owner name without its zero", [](DeviceInfo& i) { PutText(i, 416, 36, std::string(36, 'j')); }, 0, {}, {{559, ""}}},
        {"second job owner text of 12", [](DeviceInfo& i) { PutText(i, 715, 24, std::string(12, 's')); }, 1, {}, {{558, std::string(12, 's')}}},
        {"second job owner text of 13", [](DeviceInfo& i) { PutText(i, 715, 24, std::string(13, 's')); }, 0, {}, {{558, ""}}},
        {"account pop-up and job owner with an empty name", [](DeviceInfo& i) { Put(i, 920, 1); Put(i, 328, 8); }, 0,
         {{556, 0}, {557, 0}}},
    });
  }
}

}  // namespace
