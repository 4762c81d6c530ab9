// CQvDdmPruvelPL: its registrations, its converters, the rules on paper sources, tab paper, collation and
// offset, its staple range, and its status, device record and ROM-version option.
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/pruvel_drivers.h"
#include "settingslib/models/pruvel/pruvel.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/pruvel_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// Checks CQvDdmPruvelPL against tables of literal expectations, with SetUp installing the driver,
// its version and its items before each test body runs. A settings row holds the text to convert,
// item overrides, the expected answer and the items expected afterwards. A rule row holds the
// text, overrides and the name of the rule that must refuse, left empty when the text is allowed.
// Tests that inspect the driver object open it first and reach it through h, which is why they
// assert on Open before using h.
class PruvelPL : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::PruvelDriverName(1), "2.7.0.14", PruvelPLItems); }
};

TEST_F(PruvelPL, RegistrationByNameAndVersion) {
  // The first and third rows share a driver name and differ by one in the last version part, which
  // pins the switch between the two classes from both sides.
  RunRegistrationCases(
      {
          {catalogue::PruvelDriverName(1), "2.7.0.14", typeid(CQvDdmPruvelPL), 159, 1196, kKindPrinter},
          {catalogue::PruvelDriverName(2), "2.7.2.2", typeid(CQvDdmPruvelPL), 159, 1197},
          {catalogue::PruvelDriverName(1), "2.7.0.13", typeid(CQvDdmPruvel), 159, 1196},
      },
      PruvelPLItems);
}

TEST_F(PruvelPL, MemberLists) {
  PruvelPLItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  // The order is part of the expectation, not just the membership: these names must close the list
  // in this sequence. A converter appended later moves the window and fails the comparison.
  EXPECT_EQ(std::vector<std::string>(converters.end() - 7, converters.end()),
            (std::vector<std::string>{"AC_Copies", "AC_SpecifyOffsetUnit", "AC_SpecifyPages", "AC_SpecifyUnits",
                                      "AC_TabPrint", "AC_NumberInSequence", "AC_SpecifyScreen"}));
  // The tail above already holds AC_TabPrint, so a count of one means that no second converter of
  // that name stands earlier in the list.
  EXPECT_EQ(std::count(converters.begin(), converters.end(), "AC_TabPrint"), 1);
  const auto rules = Names(h->object->rules);
  EXPECT_EQ(std::count(rules.begin(), rules.end(), "CSR_PAPERSOURCEtoPAPERSIZE"), 1);
  // Together with the count of one, this fixes the place of the paper source rule: it is the 26th
  // from the end, so 25 rules follow it. Adding or removing a rule behind it shifts this offset.
  EXPECT_EQ(*(rules.end() - 26), "CSR_PAPERSOURCEtoPAPERSIZE");
  EXPECT_EQ(rules.back(), "CSR_PAGESAVEtoOFFSETUNIT");
  // The tab print rules of the first generation stay.
  EXPECT_NE(std::find(rules.begin(), rules.end(), "CSR_TABPRINTtoINPUTBIN"), rules.end());
  EXPECT_EQ(Names(h->object->deviceConverters).back(), "DEVAC_ROMVERSION");
  EXPECT_EQ(Working(19), -1);
}

TEST_F(PruvelPL, Settings) {
  // Item 1029, the ROM version, sets the ceiling for copies: 1000 is refused at version 1 and
  // accepted at version 2, which goes up to 9999. Version 3 or an absent item refuses even 5. The
  // other numbers are tried on both sides of a limit, such as 65000 and 65001 pages. The last row
  // removes target item 4122, and the otherwise valid 7 is refused.
  RunSettings(
      {
          {"Copies:1000", {{1029, 2}}, 1, {{12, 1000}}},
          {"Copies:1000", {{1029, 1}}, 0},
          {"Copies:999", {{1029, 1}}, 1, {{12, 999}}},
          {"Copies:9999", {{1029, 2}}, 1, {{12, 9999}}},
          {"Copies:10000", {{1029, 2}}, 0},
          {"Copies:0", {{1029, 2}}, 0},
          {"Copies:5", {{1029, 3}}, 0},
          {"Copies:5", {{1029, kAbsent}}, 0},
          {"TabPrint:a4", {}, 1, {{4120, 2}, {967, 0}}},
          {"TabPrint:Custom", {}, 1, {{4120, 3}}},
          {"TabPrint:Yes", {}, 0},
          {"SpecifyPages:1", {}, 0},
          {"SpecifyPages:2", {}, 1, {{4124, 2}}},
          {"SpecifyPages:65000", {}, 1, {{4124, 65000}}},
          {"SpecifyPages:65001", {}, 0},
          {"SpecifyUnits:9999", {}, 1, {{4122, 9999}}},
          {"SpecifyUnits:10000", {}, 0},
          {"NumberInSequence:254", {}, 1, {{4119, 254}}},
          {"NumberInSequence:255", {}, 0},
          {"NumberInSequence:0", {}, 0},
          {"SpecifyOffsetUnit:Units", {}, 1, {{4121, 2}}},
          {"SpecifyScreen:ROP", {}, 1, {{4123, 1}}},
          {"SpecifyScreen:Auto", {}, 1, {{4123, 2}}},
          {"SpecifyUnits:7", {{4122, kAbsent}}, 0},
      },
      kWorkingOnly);
  // Several settings in one text must all take effect in a single call. The row overrides no
  // items, so 5000 copies also shows that the installed items by themselves admit counts above
  // 999. "Rop" gives the same 1 as "ROP" above, so case does not matter here.
  RunSettings({{"Copies:5000,SpecifyOffsetUnit:Pages,SpecifyPages:300,SpecifyScreen:Rop,NumberInSequence:9", {}, 1,
                {{12, 5000}, {4121, 1}, {4124, 300}, {4123, 1}, {4119, 9}}}});
  // Asked without a set, copies are refused whatever the number.
  PruvelPLItems();
  ASSERT_NE(Open(), nullptr);
  // The text 5 is within the range of ROM versions 1 and 2, so the refusal can only come from the
  // set not being there.
  EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_Copies", 1059, "5"), 0);
}

TEST_F(PruvelPL, PaperSourcesAndStaples) {
  const std::vector<Item> twoTrays = {{810, 2}};
  // The tray 6 rows turn on the size: with two trays and item 804 at 1, "TokuA3" is refused and
  // "TokuA4" allowed. For tray 7 the output size decides, as "TokuA4" passes although the paper
  // size is A3.
  RunRules({
      {"PaperSize:8X10,PaperSource:Tray3", {}, ""},
      {"PaperSize:8X10,PaperSource:Tray6", twoTrays, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:TokuA3,PaperSource:Tray6", With(twoTrays, {{804, 1}}), "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:TokuA4,PaperSource:Tray6", With(twoTrays, {{804, 1}}), ""},
      {"OutPaper:TokuA4,PaperSize:A3,PaperSource:Tray7", With(twoTrays, {{804, 1}}), ""},
      {"OHPInsertSheet:Yes,PaperSource:MSI,PaperType:OHP,OHPInsertSheetBin:Tray3,PaperSize:8X10", {}, ""},
      {"Collate:Yes,OutBin:Finisher,Staple:UpperLeft,OutPaper:A4", {}, ""},
      {"Collate:Yes,OutBin:Finisher,Staple:UpperDouble,OutPaper:B5", {}, "PAPERSIZEtoSTAPLEPOSITION"},
  });
  // Both prefixes end in "Staple:" so that a row appends just the position. The sheet is user
  // paper 4, given by the row's last field as number, short edge and long edge, while the paper
  // size stays A3. At a short edge of 1900 the finisher takes a long edge of 2970 and refuses
  // 2971.
  const std::string kFinisher = "Collate:Yes,OutBin:Finisher,PaperSource:MSI,OutPaper:User4,PaperSize:A3,Staple:";
  const std::string kBooklet = "Collate:Yes,OutBin:BookletTray,PaperSource:MSI,OutPaper:User4,PaperSize:A3,Staple:";
  RunRules({
      {kFinisher + "UpperLeft", {{794, 1}}, "", {}, {{4, 1900, 2970}}},
      {kFinisher + "UpperLeft", {{794, 1}}, "PAPERSIZEtoSTAPLEPOSITION", {}, {{4, 1900, 2971}}},
      {kBooklet + "SaddleStich", {{794, 1}}, "", {}, {{4, 2100, 2970}}},
  });
}

TEST_F(PruvelPL, TabPaper) {
  // This base is allowed as it stands once a size is added, as the "A4" row shows, so each row
  // built on it names the rule broken by what it appends.
  const std::string kTab = "TabPrint:A4,Collate:Yes,PaperSource:Tray3,PaperType:Index2,";
  // "TabPrint:No" comes first with a tray, pages per sheet and duplex that tab paper would not
  // accept, to show that the rules stay quiet without tab printing. The two B5 rows differ just in
  // the output size: B5 alone is refused, and adding "OutPaper:A4" makes it pass.
  RunRules({
      {"TabPrint:No,PaperSource:Tray1,Nup:4Up-JunYOKO,Duplex:LongEdge", {}, ""},
      {kTab + "PaperSize:A4", {}, ""},
      {"TabPrint:Letter,Collate:Yes,PaperSource:Tray1,PaperType:Index2", {}, "TABMARGINSHIFTtoINPUTBIN"},
      {"TabPrint:Letter,Collate:Yes,PaperSource:Tray6,PaperType:Index2", {{810, 2}}, "TABMARGINSHIFTtoINPUTBIN"},
      {"TabPrint:A4,Collate:Yes,PaperSource:Tray3,PaperType:Normal", {}, "TABMARGINSHIFTtoPAPERTYPE"},
      {"TabPrint:A4,Collate:Yes,PaperSource:Tray3,PaperTypeForAPS:Index1", {}, ""},
      {kTab + "PrintType:SintenBox,SintenBoxNumber:5", {}, "TABMARGINSHIFTtoSHINTENBOX", {{347, "Doc"}}},
      {"TabPrint:Custom,PaperSource:Tray3,PaperType:Index2", {}, "TABMARGINSHIFTtoCOLLATE"},
      {kTab + "Nup:2Up-Jun", {}, "TABMARGINSHIFTtoNUP"},
      {kTab + "Duplex:LongEdge", {}, "TABMARGINSHIFTtoDUPLEX"},
      {kTab + "PageComposeType:Poster", {}, "TABMARGINSHIFTtoPAGECOMPOSE"},
      {kTab + "FaceCover:Yes", {}, "TABMARGINSHIFTtoCOVER"},
      {"TabPrint:A4,Collate:Yes,PaperSource:MSI,PaperType:OHP,PaperTypeForAPS:Index1,OHPInsertSheet:Yes,"
       "OHPInsertSheetBin:Tray3",
       {}, "TABMARGINSHIFTtoOHPINSERTSHEET"},
      {kTab + "OutBin:Finisher,Staple:UpperLeft,OutPaper:A4", {}, "TABMARGINSHIFTtoSTAPLE"},
      {"TabPrint:A4,Collate:Yes,PaperTypeForAPS:Index1,OutBin:Finisher,Punch:MixSize,EnableMixsizePrint:Yes", {},
       "TABMARGINSHIFTtoPUNCH"},
      {kTab + "OutBin:Finisher,Punch:Left,OutPaper:A4", {}, ""},
      {kTab + "Folding:FoldingFolio,OutPaper:A4,OutBin:BookletTray", {{794, 1}}, "TABMARGINSHIFTtoFOLDING"},
      {"TabPrint:Custom,Collate:Yes,PaperSource:Tray3,PaperType:Index2,PaperSize:B5", {},
       "TABMARGINSHIFTtoPAPERSIZE"},
      {"TabPrint:Custom,Collate:Yes,PaperSource:Tray3,PaperType:Index2,PaperSize:B5,OutPaper:A4", {}, ""},
      {"TabPrint:A4,Collate:Yes,PaperSource:MSI,PaperType:Index2,MsiOrient:YOKO", {}, "TABMARGINSHIFTtoMSIORIENT"},
      {"TabPrint:A4,Collate:Yes,PaperSource:MSI,PaperType:Index2,MsiOrient:TATE", {}, ""},
  });
}

TEST_F(PruvelPL, CollationAndOffset) {
  // Stapling without collation is refused at ROM version 1 and allowed at version 2. The two
  // offset units have opposite conflicts: pages clash with several pages per sheet, units clash
  // with collation, and each passes where the other fails. Item 1032 at 1 likewise refuses pages
  // but not units.
  RunRules({
      {"Collate:No,OutBin:Finisher,Staple:UpperLeft,OutPaper:A4", {{1029, 1}}, "STAPLEPOSITIONtoCOLLATE"},
      {"Collate:No,OutBin:Finisher,Staple:UpperLeft,OutPaper:A4", {{1029, 2}}, ""},
      {"Collate:No,UseSaddleStapler:Fold,OutBin:BookletTray,OutPaper:A4", {{794, 1}}, "FOLDINGtoCOLLATE"},
      {"SpecifyOffsetUnit:Pages", {}, ""},
      {"SpecifyOffsetUnit:Pages,Nup:2Up-Jun", {}, "OFFSETUNITTtoNUP"},
      {"SpecifyOffsetUnit:Units,Nup:2Up-Jun", {}, ""},
      {"SpecifyOffsetUnit:Units,Collate:Yes", {}, "OFFSETUNITTtoCOLLATE"},
      {"SpecifyOffsetUnit:Pages,Collate:Yes", {}, ""},
      {"SpecifyOffsetUnit:Pages,PageComposeType:Poster", {}, "OFFSETUNITTtoPAGECOMPOSE"},
      {"SpecifyOffsetUnit:Pages,OHPInsertSheet:Yes,OHPInsertSheetBin:Tray3,PaperSource:MSI,PaperType:OHP", {},
       "OFFSETUNITtoOHPINSERTSHEET"},
      {"SpecifyOffsetUnit:Pages,ReverceCover:Yes", {}, "OFFSETUNITtoCOVER"},
      {"SpecifyOffsetUnit:Pages", {{1032, 1}}, "PAGESAVEtoOFFSETUNIT"},
      {"SpecifyOffsetUnit:Units", {{1032, 1}}, ""},
  });
}

TEST_F(PruvelPL, StatusAndDeviceRecords) {
  // Plain numbers reach the record unchanged, such as 500 at offset 1138, while choices are
  // shifted: item 4121 at 2 is stored as 3, and item 4120 at 2 as 4. The rows expecting 0 set an
  // item and check that its field stays empty.
  RunStatusFields({
      {{{4120, 2}}, 1092, 4}, {{{4120, 0}}, 1092, 2}, {{{4121, 2}}, 1136, 3}, {{{4122, 500}}, 1138, 500},
      {{{4119, 254}}, 1140, 254}, {{{4123, 1}}, 1142, 2}, {{{967, 1}}, 1092, 2},
      {{{458, 1}}, 52, 0}, {{{333, 4}}, 92, 0}, {{{293, 1}}, 104, 0}, {{{4104, 1}}, 908, 0},
      // The first generation's fields stay.
      {{{4115, 3}}, 1116, 4},
  });
  const PrintStatus s = Status({{4124, 65000}});
  LONG pages = 0;
  // The page count is read as four bytes because 65000 does not fit a signed 16-bit field. Copying
  // the bytes out avoids reading a LONG through a pointer of another type.
  std::memcpy(&pages, reinterpret_cast<const BYTE*>(&s) + 2876, 4);
  EXPECT_EQ(pages, 65000);
  // ROM version 2 is written as it is, but 3 is written as 0.
  RunDeviceFields({{{{1029, 2}}, 332, 2}, {{{1029, 3}}, 332, 0}, {{{810, 3}}, 294, 3}});
  // A version without a row, here 3, is not an error: the call still answers 1 and item 1029 keeps
  // its 2.
  RunDeviceCases({
      {"ROM version 1", [](DeviceInfo& d) { d.sRomVersion = 1; }, 1, {{1029, 1}}},
      {"ROM version without a row", [](DeviceInfo& d) { d.sRomVersion = 3; }, 1, {{1029, 2}}},
      {"ROM version with the other fields", [](DeviceInfo& d) {
         d.sRomVersion = 1;
         d.sAllowPaperTypeLimit = 1;
         d.sAccountMode = 2;
       },
       1, {{1029, 1}, {824, 1}, {1067, 1}}},
      {"a text over its limit", [](DeviceInfo& d) {
         d.sRomVersion = 1;
         // The record carries a valid ROM version 1 beside the overlong text. The call must answer
         // 0 and leave item 1029 at 2, so a refused record does not change the version.
         std::memset(d.text1402, 'a', 25);
       },
       0, {{1029, 2}}},
  });
}

TEST_F(PruvelPL, RomVersionOption) {
  // The option follows the converter's limit: at ROM version 1 a count of 999 stays and 1000 falls
  // back to 1, with the offset cleared to 0. When the offset item is absent, the count of 1000 is
  // left alone too, though the call still answers 1.
  RunOptionCases({
      {"ROM version 1 drops large copy counts and the offset", {{1029, 1}, {12, 1000}, {4121, 1}}, 1,
       {{12, 1}, {4121, 0}}},
      {"ROM version 1 keeps 999", {{1029, 1}, {12, 999}, {4121, 0}}, 1, {{12, 999}}},
      {"ROM version 2 keeps both", {{1029, 2}, {12, 5000}, {4121, 2}}, 1, {{12, 5000}, {4121, 2}}},
      {"no offset item", {{1029, 1}, {12, 1000}, {4121, kAbsent}}, 1, {{12, 1000}}},
  });
}

// The copies look their target up, then read the ROM version once.
TEST_F(PruvelPL, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The expected list is exact: item 12 is the target and item 1029 the condition, so a swapped
  // order or a second read of the version fails.
  ExpectRefusedWordReads(*h->object, {
      {"AC_Copies", 1059, {12, 1029}},
  });
  Close();
}

}  // namespace
