// CQvDdmMarzen and CQvDdmMarzenK: the members they replace, their settings, rules, margins, device options,
// records and user forms.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/wistrac_drivers.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/wistrac_items.h"
#include "settingslib/models/wistrac/marzen.h"

namespace {

using namespace modeltest;

// Checks two printer models against tables of expected outcomes, on a simulated printer whose
// driver items start from MarzenItems. A fixture installs the driver, a test adds forms or changes
// items, and a helper then runs settings, rules or records row by row. Direct tests call Open
// first and work on the object behind h. The second fixture inherits the form and margin helpers
// of the first, so the same kinds of check run on both models and their differences show in the
// expected values.
void SetField(DeviceInfo& d, size_t offset, size_t size, const std::string& text) {
  BYTE* at = reinterpret_cast<BYTE*>(&d) + offset;
  // Clearing the whole field first leaves zeros behind a shorter text, whatever the record held
  // before.
  std::memset(at, 0, size);
  // The copy stops at the field size. "code" in a field of 17 leaves 13 zero bytes, while a text
  // as long as the field would leave no terminator.
  std::memcpy(at, text.data(), std::min(size, text.size()));
}

class MarzenTest : public ModelTest {
 protected:
  // MarzenItems is handed over as the base state that the table rows change. Tests that open the
  // printer themselves mostly call it again just before.
  void SetUp() override { Install(catalogue::MarzenDriverName(), "2.4.4.0", MarzenItems); }
  // User paper n of the printer, its sides in 0.1 mm.
  void AddUserPaper(int n, LONG width, LONG length) {
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
    // The form is found by this name, so the digits must follow the prefix directly. Paper 3
    // becomes ユーザー定義3, which the margin test asks for as User3.
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    // FORM_INFO_1W counts in thousandths of a millimetre, hence the factor 100: a side of 1000
    // (100.0 mm) is stored as 100000. The imageable area is the whole sheet, so the form adds no
    // margins of its own. The struct points into name, which must live until AddFormW returns.
    FORM_INFO_1W form{0, name.data(), {width * 100, length * 100}, {0, 0, width * 100, length * 100}};
    ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(printer);
  }
  // Margins {0, 0, 0, 0} and {left, 0, right, 0} against the named paper.
  int Margins(const char* paper, LONG left = 0, LONG right = 0) {
    // The order is left, top, right, bottom, in 0.1 mm like the paper sides.
    const LONG margins[4] = {left, 0, right, 0};
    return h->object->GetPaperSizeByName(paper, margins);
  }
};

class MarzenKTest : public MarzenTest {
 protected:
  // Same base items as the other model, so a different outcome comes from the driver and not from
  // the printer's state.
  void SetUp() override { Install(catalogue::MarzenKDriverName(), "2.4.4.0", MarzenItems); }
};

// Every member replaces an inherited one and moves to the end of its list.
TEST_F(MarzenTest, MemberLists) {
  MarzenItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmMarzen>(), nullptr);
  const auto converters = Names(h->object->converters);
  // A fatal check, because the slice below steps back ten entries from the end and needs at least
  // that many.
  ASSERT_EQ(converters.size(), 140u);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 10, converters.end()),
            (std::vector<std::string>{"AC_PaperMargin", "AC_PaperSize", "AC_OutPaperSize", "AC_MSIOrientation",
                                      "AC_OutBin", "AC_PaperSource", "AC_PaperType", "AC_OHPInsertSheetBin",
                                      "AC_CoverType", "AC_CoverBin"}));
  const auto rules = Names(h->object->rules);
  // Fatal as well, since fixed positions are read next. Position 27 is the last rule before the
  // moved block, and positions 28 to 51 are the 24 rules from CSR_PTRAY3toINPUTBIN on.
  ASSERT_EQ(rules.size(), 52u);
  EXPECT_EQ(rules[0], "CSR_HDD");
  EXPECT_EQ(rules[1], "CSR_PTRAY3toPTRAY4");
  EXPECT_EQ(rules[27], "CSR_PAGECOMPOSETYPEtoPRINTPOSITION");
  EXPECT_EQ(rules[28], "CSR_PTRAY3toINPUTBIN");
  EXPECT_EQ(rules.back(), "CSR_DUPLEXtoOHPINSERTSHEET");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_DuplexUnit", "DEVAC_HDD", "DEVAC_HddToOffset", "DEVAC_InputBin",
                                      "DEVAC_OHPBin", "DEVAC_CoverBin", "DEVAC_RearTray"}));
  EXPECT_EQ(Names(h->object->deviceRules), std::vector<std::string>{"DEVCSR_Tray3toTray4"});
}

TEST_F(MarzenTest, Settings) {
  // A row holds the setting, the items set beforehand, the expected result and the items expected
  // afterwards. Tray3 needs item 801 at exactly 1: with 2, or with the item absent, it is refused.
  // The first row also shows that choosing a paper size leaves item 327 at 5.
  RunSettings({
      {"PaperSize:a4", {{327, 5}}, 1, {{8, 9}, {327, 5}}},
      {"PaperSize:A3", {}, 1, {{8, 8}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"PaperSize:B4", {}, 0},
      {"PaperSize:11X17", {}, 0},
      {"OutPaper:A3", {}, 0},
      {"OutPaper:Hagaki", {}, 1, {{262, 43}}},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"PaperSource:Tray3", {{801, 1}}, 1, {{265, 261}}},
      {"PaperSource:Tray3", {{801, 2}}, 0},
      {"PaperSource:Tray3", {{801, kAbsent}}, 0},
      {"PaperSource:Tray4", {{802, 1}}, 1, {{265, 262}}},
      {"PaperSource:Tray1", {{786, 1}}, 1, {{265, 1}}},
      {"PaperSource:MSI", {{786, 1}}, 0},
      {"OHPInsertSheetBin:Tray4", {{802, 1}}, 1, {{389, 262}}},
      {"CoverBin:Auto", {}, 0},
      {"CoverBin:Tray3", {{801, 1}}, 1, {{333, 261}}},
      {"CoverType:None", {{332, 2}}, 1, {{332, 0}}},
      {"OutBin:RearTray", {{796, 1}}, 1, {{266, 22}}},
      {"MsiOrient:TATE", {{438, 0}}, 0},
      {"PaperType:Normal", {}, 0},
      {"OffsetCatch:Job", {{770, 1}}, 1, {{331, 1}}},
  }, kWorkingOnly);
  // Back to the base items, so that the direct calls do not depend on the rows above.
  MarzenItems();
  ASSERT_NE(Open(), nullptr);
  // MarzenItems sets 796 and 801 to 1, yet RearTray and Tray3 are refused in this kind of call,
  // unlike in their rows above. Tray2 still passes.
  EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_OutBin", 1001, "RearTray"), 0);
  EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_PaperSource", 1000, "Tray3"), 0);
  EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_PaperSource", 1000, "Tray2"), 1);
}

TEST_F(MarzenTest, Rules) {
  // The forms must exist before the rows run, because the rules look up their sizes. Papers 1, 2
  // and 5 are the values 262, 263 and 266. The rows also use 264 and 287, papers 3 and 6, which
  // are not defined here: source 3, bin 14 and duplex refuse them, while bin 1 lets 287 through.
  AddUserPaper(1, 1000, 1500);  // trays 2 to 4, the rear tray, the offset catch tray and the duplex unit
  AddUserPaper(2, 979, 1500);   // below the trays' window, within the duplex window
  AddUserPaper(5, 2160, 3560);  // too long for the rear tray
  // The last text of a row names the refusing rule, and an empty one means the update passes. The
  // rules judge the size actually printed: paper 8 is refused while item 262 is 267 (same as the
  // document), but passes once 262 is 9. Paper 263 is refused from source 3 and passes from source
  // 7.
  RunRules({
      {"Copies:1", {{265, 261}, {801, 1}}, ""},
      {"Copies:1", {{265, 261}, {801, 2}}, "PTRAY3toINPUTBIN"},
      {"Copies:1", {{265, 2}, {801, 1}}, "PTRAY3toINPUTBIN"},
      {"Copies:1", {{265, 1}, {801, 0}, {802, 0}}, ""},
      {"Copies:1", {{333, 262}, {802, 0}}, "PTRAY4toCOVERBIN"},
      {"Copies:1", {{389, 257}}, "PTRAY4toOHPINSERTSHEETBIN"},
      {"Copies:1", {{265, 4}, {786, 0}}, ""},
      {"Copies:1", {{8, 8}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{8, 8}, {262, 9}}, ""},
      {"Copies:1", {{262, 262}, {265, 3}}, ""},
      {"Copies:1", {{262, 263}, {265, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{262, 263}, {265, 7}}, ""},
      {"Copies:1", {{262, 264}, {265, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{265, 257}}, "PTRAY4toINPUTBIN"},
      {"Copies:1", {{262, 262}, {266, 22}, {444, 2}}, ""},
      {"Copies:1", {{262, 266}, {266, 22}, {444, 2}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{262, 266}, {266, 14}, {331, 1}}, ""},
      {"Copies:1", {{262, 287}, {266, 14}, {331, 1}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{262, 287}, {266, 1}}, ""},
      {"Copies:1", {{8, 14}, {266, 22}, {444, 2}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{8, 43}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 262}, {16, 3}}, ""},
      {"Copies:1", {{8, 263}, {16, 2}}, ""},
      {"Copies:1", {{8, 264}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{4102, 3}, {265, 7}, {16, 2}}, "DUPLEXtoPAPERTYPEAPS"},
      {"Copies:1", {{16, 2}, {481, 1}, {389, 3}}, "DUPLEXtoOHPINSERTSHEET"},
      {"Copies:1", {{16, 4}}, "DUPLEXtoPAGECOMPOSETYPE"},
      // The switched-off rules of the family allow what they refused there.
      {"Copies:1", {{388, 2}, {265, 4}}, ""},
      {"Copies:1", {{1037, 4}}, ""},
      {"Copies:2", {{332, 2}, {18, 1}, {771, 0}}, ""},
      {"Copies:1", {{8, 8}, {262, 9}, {321, 2}, {16, 2}}, ""},
      {"Copies:1", {{481, 1}, {4102, 0}, {389, 3}}, ""},
  });
}

TEST_F(MarzenTest, DeviceRuleAndConverters) {
  // A refused row expects result 0 and the rule's name, an accepted one the items after
  // correction. Values 261 and 262 fall back when their tray is lacking: 265 and 389 go to 7, but
  // 333 goes to 3. Items 389 and 333 are corrected only while 481 and 332 are on, so a cover tray
  // stays at 261 when 332 is 0.
  RunOptionCases({
      {"tray 4 without tray 3", {{802, 1}, {801, 0}}, 0, {}, "Tray3toTray4"},
      {"tray 3 without tray 4", {{802, 0}, {801, 1}}, 1},
      {"a large tray 3", {{801, 2}, {802, 0}}, 0, {}, "Tray3toTray4"},
      {"Tray3 without tray 3", {{801, 0}, {802, 0}, {265, 261}, {481, 1}, {389, 261}, {332, 1}, {333, 261}}, 1,
       {{265, 7}, {389, 7}, {333, 3}}},
      {"no cover: its tray stays", {{801, 0}, {802, 0}, {332, 0}, {333, 261}}, 1, {{333, 261}}},
      {"the family's tray 3 code stays", {{801, 0}, {802, 0}, {265, 2}}, 1, {{265, 2}}},
      {"no rear tray", {{796, 0}, {444, 2}, {266, 22}}, 1, {{444, 0}, {266, 1}}},
  });
}

// A tray setting is read once, then only the installed option of the tray it names.
TEST_F(MarzenTest, TrayCorrectionsReadTheTrayOnce) {
  MarzenItems();
  ASSERT_NE(Open(), nullptr);
  // The ID lists give the items read, in order: the feature switch where there is one, the tray
  // setting, then the option. Value 262 leads to 802, 261 to 801, and 3 to neither. Most rows give
  // the other tray's option the opposite value, so reading the wrong one would change the outcome.
  RunConverterCallReads(*h->object, {}, {
      {"DEVAC_InputBin", 0, nullptr, {{{265, 262}, {801, 0}, {802, 1}}, 1, {}, {{265, 802}}, {}, 0, {{265, 262}}}},
      {"DEVAC_InputBin", 0, nullptr, {{{265, 261}, {801, 1}, {802, 0}}, 1, {}, {{265, 801}}, {}, 0, {{265, 261}}}},
      {"DEVAC_InputBin", 0, nullptr, {{{265, 262}, {801, 1}, {802, 0}}, 1, {}, {}, {{265, 802}}, 0, {{265, 7}}}},
      {"DEVAC_InputBin", 0, nullptr, {{{265, 3}, {801, 0}, {802, 0}}, 1, {}, {{265}}, {}, 0, {{265, 3}}}},
      {"DEVAC_OHPBin", 0, nullptr, {{{481, 1}, {389, 262}, {801, 0}, {802, 1}}, 1, {}, {{481, 389, 802}}, {}, 0, {{389, 262}}}},
      {"DEVAC_CoverBin", 0, nullptr, {{{332, 2}, {333, 262}, {801, 0}, {802, 1}}, 1, {}, {{332, 333, 802}}, {}, 0, {{333, 262}}}},
      {"DEVAC_CoverBin", 0, nullptr, {{{332, 1}, {333, 262}, {801, 1}, {802, 0}}, 1, {}, {}, {{332, 333, 802}}, 0, {{333, 3}}}},
  });
}

TEST_F(MarzenTest, Margins) {
  AddUserPaper(3, 900, 2000);
  MarzenItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Margins("A4"), 1);
  // B4 is measurable here although the setting PaperSize:B4 is refused, so the two checks accept
  // different names.
  EXPECT_EQ(Margins("B4"), 1);
  // Left and right together must stay below the width: 500 + 500 uses up all 1000 of Hagaki, while
  // 999 leaves room. User3 is 900 wide, so 899 passes and 900 does not.
  EXPECT_EQ(Margins("Hagaki", 500, 500), 0);
  EXPECT_EQ(Margins("Hagaki", 500, 499), 1);
  EXPECT_EQ(Margins("11X17"), 0);
  EXPECT_EQ(Margins("User3", 450, 449), 1);
  EXPECT_EQ(Margins("User3", 450, 450), 0);
  // No form was added for paper 4, so there is no size to measure against.
  EXPECT_EQ(Margins("User4"), 0);
  // A single margin has its own limit. 500 was accepted above, and 501 is refused although A4 is
  // 2970 long.
  const LONG top501[4] = {0, 501, 0, 0};
  EXPECT_EQ(h->object->GetPaperSizeByName("A4", top501), 0);
}

// The Wistrac record first, then this model's trays and the settings it does not have.
TEST_F(MarzenTest, StatusRecord) {
  // From a record filled with 0x55, so a field written 0 is seen.
  RunStatusFields(
      {
          {{{389, 261}}, 68, 4}, {{{389, 268}}, 68, 0}, {{{333, 262}}, 92, 4},
          {{{333, 7}}, 92, 12},  {{{265, 261}}, 24, 4}, {{{265, 262}}, 24, 5},
          {{{438, 1}}, 8, 0},    {{{493, 1}}, 320, 0},  {{{320, 2}}, 94, 0},
      },
      0x55);
}

TEST_F(MarzenTest, DeviceRecord) {
  MarzenItems();
  // Applied after MarzenItems, so these values override the base ones. In the record, 801 at 1
  // becomes capacity 10, 802 at 2 becomes 0, and 1031 at 5 becomes job owner 6.
  Given({{801, 1}, {802, 2}, {1031, 5}, {786, 1}});
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->sTray3Capacity, 10);
  EXPECT_EQ(d->sTray4Capacity, 0);
  EXPECT_EQ(d->sJobOwner, 6);
  EXPECT_EQ(d->sDuplex, 1);
  EXPECT_EQ(d->sDuplexUnit, 1);
  EXPECT_EQ(d->sManualTray, 0);
  EXPECT_EQ(d->sOffsetTray, 1);
  qvPAPI_DestroyDevice(d);
  // The opposite direction: each row edits a record and checks the items written from it. A value
  // without a counterpart leaves its item alone, as job owner 4 does with 1031 at 1. A name of 32
  // characters fails the call and 1025 stays empty, while 12 characters fit the account field of
  // 13. The closing callback presets 36865, so the last row can show that it is kept.
  RunDeviceCases({
      {"job owner 6", [](DeviceInfo& i) { i.sJobOwner = 6; }, 1, {{1031, 5}}},
      {"job owner 4 has no row", [](DeviceInfo& i) { i.sJobOwner = 4; }, 1, {{1031, 1}}, {}, {{1031, 1}}},
      {"the hard disk off", [](DeviceInfo& i) { i.sHardDisk = 2; }, 1, {{771, 0}}},
      {"the hard disk 0 has no row", [](DeviceInfo& i) { i.sHardDisk = 0; }, 1, {{771, 1}}},
      {"tray capacities", [](DeviceInfo& i) { i.sTray3Capacity = 10; i.sTray4Capacity = 1; }, 1,
       {{801, 1}, {802, 0}}},
      {"the duplex unit is not a field here", [](DeviceInfo& i) { i.sDuplex = 2; }, 1, {{775, 1}}},
      {"a job owner name of 32", [](DeviceInfo& i) { SetField(i, 416, 36, std::string(32, 'n')); }, 0, {},
       {{1025, ""}}},
      {"an account text of 12", [](DeviceInfo& i) { SetField(i, 1746, 13, "123456789012"); }, 1, {},
       {{36865, "123456789012"}}},
      {"only the second text", [](DeviceInfo& i) { SetField(i, 804, 17, "code"); }, 1, {},
       {{1063, "code"}, {36865, "pw"}}, {}},
  }, [] { GivenTexts({{36865, "pw", kDdmClassWriteOnlyText}}); });
}

TEST_F(MarzenTest, UserForms) {
  // A row is paper number, long edge, short edge, unit and whether it passes. Unit 1 is 0.1 mm.
  // Unit 2 fits hundredths of an inch: 850 is 2159 and passes under 2160, 851 is 2161.5 and fails.
  // 1500 by 1600 fails because the short edge is the longer one, and paper 21 fails at an ordinary
  // size because of its number.
  RunUserForms({
      {3, 9000, 2160, 1, true}, {3, 9000, 2161, 1, false}, {3, 1269, 760, 1, false}, {3, 1500, 1600, 1, false},
      {3, 3543, 850, 2, true},  {3, 3543, 851, 2, false},  {21, 2970, 2100, 1, false},
  });
}

// ---- MarzenK

TEST_F(MarzenKTest, MemberLists) {
  MarzenItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmMarzenK>(), nullptr);
  const auto converters = Names(h->object->converters);
  // The Seet and Sheet spellings are separate converters, so a change to one has to be made to the
  // other too.
  EXPECT_EQ(std::vector<std::string>(converters.end() - 11, converters.end()),
            (std::vector<std::string>{"AC_PaperSize", "AC_OutPaperSize", "AC_OutBin", "AC_OffsetCatch",
                                      "AC_OHPInsertSeet", "AC_OHPInsertSheet", "AC_OHPInsertSeetType",
                                      "AC_OHPInsertSheetType", "AC_OHPInsertSheetBin", "AC_OutputSelection",
                                      "AC_PaperTypeForAPS"}));
  const auto rules = Names(h->object->rules);
  // One rule more than the other model. The moved block starts three positions earlier, at 25, and
  // ends at 42 with 18 rules instead of 24. The ten after it are those three, those six and the
  // additional CSR_PAPERSIZEtoPAPERTYPE.
  ASSERT_EQ(rules.size(), 53u);
  EXPECT_EQ(rules[24], "CSR_PAGECOMPOSETYPEtoPRINTPOSITION");
  EXPECT_EQ(rules[25], "CSR_PTRAY3toINPUTBIN");
  EXPECT_EQ(rules[42], "CSR_DUPLEXtoOHPINSERTSHEET");
  EXPECT_EQ(rules.back(), "CSR_PAPERSIZEtoPAPERTYPE");
  // DEVAC_OHPBin now follows DEVAC_CoverBin, the reverse of the other model, as a replaced member
  // moves to the end.
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_DuplexUnit", "DEVAC_HDD", "DEVAC_HddToOffset", "DEVAC_InputBin",
                                      "DEVAC_CoverBin", "DEVAC_OHPBin", "DEVAC_RearTray"}));
}

TEST_F(MarzenKTest, Settings) {
  // Options do not help here: RearTray is refused with 796 at 1, and OffsetCatch:Job with 770 at
  // 1. Only the way back to the default works, and OutputSelection:NotSpecified resets 266 along
  // with 444. It needs 444 to be present, otherwise it is refused.
  RunSettings({
      {"PaperSize:a4", {}, 1, {{8, 9}}},
      {"PaperSize:GenpinL", {}, 1, {{8, 306}}},
      {"PaperSize:8.5X11", {}, 0},
      {"PaperSize:Hagaki", {}, 0},
      {"PaperSize:A3", {}, 1, {{8, 8}}},
      {"OutPaper:A3", {}, 0},
      {"OutPaper:OskeltS", {}, 1, {{262, 302}}},
      {"OutBin:RearTray", {{796, 1}}, 0},
      {"OutBin:MainTray", {{266, 22}}, 1, {{266, 1}}},
      {"OffsetCatch:None", {{331, 1}}, 1, {{331, 0}}},
      {"OffsetCatch:Job", {{770, 1}}, 0},
      {"OHPInsertSheet:Yes", {}, 0},
      {"OHPInsertSeet:Yes", {}, 0},
      {"OHPInsertSheetType:CopySheet", {{441, 0}}, 0},
      {"OHPInsertSheetBin:Auto", {}, 0},
      {"OutputSelection:NotSpecified", {{444, 2}, {266, 22}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:NotSpecified", {{444, kAbsent}}, 0},
      {"OutputSelection:FaceUpTray", {{796, 1}}, 0},
      {"PaperTypeForAPS:Recycle2", {}, 1, {{4102, 57}}},
      {"PaperTypeForAPS:OHP", {}, 0},
      {"PaperSource:Tray3", {{801, 1}}, 1, {{265, 261}}},
  }, kWorkingOnly);
}

TEST_F(MarzenKTest, RulesAndSwitchedOffRules) {
  // Value 262 in the rows: source 3 takes this paper, duplex refuses it.
  AddUserPaper(1, 850, 1480);  // trays 2 to 4, not the duplex unit
  // Duplex depends on the printed size, so paper 303 is refused with 16 at 2 but passes when the
  // output is 9. Paper 43 passes duplex here, unlike on the other model. Sizes 302 and 306
  // restrict item 4102: 302 passes with 1 and is refused with 2.
  RunRules({
      {"Copies:1", {{8, 303}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 303}, {262, 9}, {16, 2}}, ""},
      {"Copies:1", {{8, 303}, {16, 1}}, ""},
      {"Copies:1", {{262, 302}, {4102, 2}}, "PAPERSIZEtoPAPERTYPE"},
      {"Copies:1", {{8, 306}, {4102, 57}}, "PAPERSIZEtoPAPERTYPE"},
      {"Copies:1", {{262, 302}, {4102, 1}}, ""},
      {"Copies:1", {{262, 262}, {265, 3}}, ""},
      {"Copies:1", {{262, 262}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 43}, {16, 2}}, ""},
      // Switched off here: insert sheets, the rear tray and OHP film chosen automatically.
      {"Copies:2", {{481, 1}, {389, 3}, {16, 2}}, "DUPLEXtoOHPINSERTSHEET"},
      {"Copies:2", {{481, 1}, {389, 3}}, ""},
      {"Copies:1", {{389, 257}, {802, 0}}, ""},
      {"Copies:1", {{796, 0}, {444, 2}, {266, 22}}, ""},
      {"Copies:1", {{4102, 3}, {265, 7}, {16, 2}}, ""},
      {"Copies:1", {{8, 262}, {481, 1}, {389, 3}}, ""},
  });
  // The same lacking tray and rear tray make the other model rewrite 389, 444 and 266. Here only
  // the paper source is still corrected.
  RunOptionCases({
      {"insert sheets from a lacking tray stay", {{801, 0}, {802, 0}, {481, 1}, {389, 261}}, 1, {{389, 261}}},
      {"the face-up selection stays", {{796, 0}, {444, 2}, {266, 22}}, 1, {{444, 2}, {266, 22}}},
      {"the paper source still falls back", {{801, 0}, {802, 0}, {265, 261}}, 1, {{265, 7}}},
  });
}

TEST_F(MarzenKTest, MarginsRecordsAndForms) {
  MarzenItems();
  // Nonzero values on purpose, so the zeros expected in the records cannot simply be copies of
  // these items.
  Given({{481, 1}, {441, 1}, {389, 3}, {770, 1}, {796, 1}});
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Margins("OskeltS"), 1);
  // OskeltS is 850 wide by the same rule: 500 + 350 leaves nothing, 849 passes.
  EXPECT_EQ(Margins("OskeltS", 500, 350), 0);
  EXPECT_EQ(Margins("OskeltS", 500, 349), 1);
  EXPECT_EQ(Margins("Hagaki"), 0);
  EXPECT_EQ(Margins("B4"), 1);
  PrintStatus s;
  // A word left unwritten would read 0x5555, so a 0 below proves that the field was written.
  std::memset(&s, 0x55, sizeof s);
  ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
  for (size_t at : {64u, 66u, 68u}) EXPECT_EQ(Word(&s, at), 0) << at;
  DeviceInfo d;
  std::memset(&d, 0x55, sizeof d);
  ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
  for (size_t at : {284u, 286u, 766u}) EXPECT_EQ(Word(&d, at), 0) << at;
  EXPECT_EQ(d.sDuplexUnit, 1);
  // 3560 is the longest edge that passes in unit 1. In unit 2, 1402 passes although it converts to
  // 3561, so that limit fits 3560 / 2.54 = 1401.6 rounded up.
  struct Case {
    LONG longEdge, shortEdge;
    int unit;
    int passes;
  } cases[] = {{3560, 2160, 1, 1}, {3561, 2160, 1, 0}, {3000, 849, 1, 0}, {1389, 1000, 1, 0},
               {1402, 850, 2, 1},  {1402, 851, 2, 0}};
  for (const Case& c : cases) {
    SinkScope trace;
    // Reopened with tracing inside a fresh sink, so that the lines searched belong to this case
    // alone.
    ASSERT_NE(Open(kLogTrace), nullptr);
    h->object->SetForm(3, c.longEdge, c.shortEdge, "Paper", c.unit);
    const auto lines = trace.sink.Texts();
    // The base class's trace line serves as the sign that the size was accepted, because a refused
    // size does not get as far as the base SetForm.
    EXPECT_EQ(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("CDrvQvBase::SetForm()") != std::string::npos; }),
              c.passes != 0)
        << c.longEdge << "x" << c.shortEdge;
  }
}


// The ignore-ID table of the Marzen line is installed without the yield that the Wistrac one makes before its
// trace scope (the scope's own yield stays).
void ExpectIgnoreTableYields(CDrvQvBase& object) {
  plat::testing::ScopedSimulatedSleep simulated;
  // The cast is unchecked, so the helper may only be given objects derived from CQvDdmWistrac.
  auto& wistrac = static_cast<CQvDdmWistrac&>(object);
  // The qualified name bypasses virtual dispatch and runs the Wistrac version on this very object,
  // which gives the count to compare with.
  const uint64_t base = YieldsOf([&] { wistrac.CQvDdmWistrac::CreateIgnoreIDTable(); });
  // The plain call reaches the model's own override. The count is unsigned, so base must be at
  // least 1: from 0 the subtraction would wrap and the check fail.
  EXPECT_EQ(YieldsOf([&] { object.CreateIgnoreIDTable(); }), base - 1);
}
TEST_F(MarzenTest, IgnoreTableWithoutAYield) {
  ASSERT_NE(Open(), nullptr);
  ExpectIgnoreTableYields(*h->object);
  Close();
}
TEST_F(MarzenKTest, IgnoreTableWithoutAYield) {
  ASSERT_NE(Open(), nullptr);
  ExpectIgnoreTableYields(*h->object);
  Close();
}

}  // namespace
