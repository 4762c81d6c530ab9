// The Dorvel classes: registrations by driver name and version, member lists, setting converters, constraint
// rules, device members and the status and device records.
#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "platform/win/winbase.h"
#include "settingslib/catalogue/dorvel_drivers.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/dorvel/dorvel.h"
#include "settingslib/models/tests/dorvel_items.h"
#include "settingslib/models/tests/job_owner_reads.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/tests/trace_lines.h"

namespace {

using namespace modeltest;

constexpr const char* kVersion = "2.5.31.1";

// Printer and fax drivers share one model index, so (7, true) names the fax driver that belongs to
// printer 7.
std::string DriverOf(int model, bool fax) {
  return fax ? catalogue::DorvelFaxDriverName(model) : catalogue::DorvelDriverName(model);
}

// A registration row: model 0 to 11 or its fax driver, at a driver version, and the class it makes.
RegistrationCase Row(int model, bool fax, const char* version, std::type_index made = typeid(void), LONG modelId = 0,
                     LONG typeDetail = 0) {
  const LONG kind = made == typeid(void) ? 0 : fax ? kKindFax : kKindPrinter;
  // Row takes the model id before the type detail, but the record holds them the other way round.
  // Both are LONG, so a swap would still compile.
  return {DriverOf(model, fax), version, made, typeDetail, modelId, kind};
}

class DorvelVersions : public ModelTest {};
TEST_F(DorvelVersions, NameAndVersionChooseTheClass) {
  RunRegistrationCases(
      {
          Row(0, false, "2.5.31.1", typeid(CQvDdmDorvel_a), 1032, 115),
          Row(2, false, "2.5.31.0", typeid(CQvDdmFrelskPL2_a), 1036, 115),
          Row(1, true, "2.5.31.0", typeid(CQvDdmFrelskPL2_aFAX), 1035, 116),
          Row(6, false, "2.5.31.1", typeid(CQvDdmDorvel_a), 1095, 132),
          Row(8, false, "2.5.49.0", typeid(CQvDdmDorvel_a), 1097, 132),
          Row(6, false, "2.5.31.0"),
          Row(1, true, "2.5.31.1", typeid(CQvDdmDorvel_aFAX), 1035, 116),
          Row(7, true, "2.5.40.0", typeid(CQvDdmDorvel_aFAX), 1099, 133),
          Row(3, false, "2.5.31.1", typeid(CQvDdmDorvel_aVariant1), 1038, 115),
          Row(11, false, "2.5.31.1", typeid(CQvDdmDorvel_aVariant1), 1103, 132),
          Row(5, true, "2.5.31.1", typeid(CQvDdmDorvel_aFAXVariant1), 1043, 116),
          Row(9, true, "2.5.31.1", typeid(CQvDdmDorvel_aFAXVariant1), 1104, 133),
          Row(10, true, "3.0.0.0"),
          // The maintenance generation: printers 6 to 11 and their fax drivers from 2.5.49.1, printers 0 to 5
          // and theirs from 2.5.54.1.
          Row(6, false, "2.5.49.1", typeid(CQvDdmDorvelMainte), 1095, 132),
          Row(10, false, "2.6.0.0", typeid(CQvDdmDorvelMainte), 1102, 132),
          Row(8, true, "2.5.49.1", typeid(CQvDdmDorvelMainteFAX), 1100, 133),
          Row(11, true, "2.5.49.0", typeid(CQvDdmDorvel_aFAXVariant1), 1106, 133),
          Row(11, true, "2.5.49.1", typeid(CQvDdmDorvelMainteFAX), 1106, 133),
          Row(0, false, "2.5.53.255", typeid(CQvDdmDorvel_a), 1032, 115),
          Row(0, false, "2.5.54.1", typeid(CQvDdmDorvelMainteVariant1), 1032, 115),
          Row(5, false, "2.6.0.0", typeid(CQvDdmDorvelMainteVariant1), 1042, 115),
          Row(1, true, "2.5.54.0", typeid(CQvDdmDorvel_aFAX), 1035, 116),
          Row(1, true, "2.5.54.1", typeid(CQvDdmDorvelMainteFAXVariant1), 1035, 116),
          Row(3, true, "2.5.54.1", typeid(CQvDdmDorvelMainteFAXVariant1), 1039, 116),
          Row(4, false, "3.0.0.0"),
      },
      DorvelItems);
}

// Tests call Use first to choose the driver, add whatever forms or items they need, and then open
// the model themselves or hand case tables to the Run helpers.
class Dorvel : public ModelTest {
 protected:
  void Use(int model, bool fax = false) { Install(DriverOf(model, fax), kVersion, DorvelItems); }
  // Edges are in tenths of a millimetre. FORM_INFO_1 wants thousandths, hence the factor of 100:
  // 1500 by 2500 becomes 150000 by 250000, a sheet of 150 by 250 mm.
  void AddUserForm(int n, LONG shortEdge, LONG longEdge) {
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
    // The number is appended in decimal straight after the prefix, so n = 1 gives "ユーザー定義1".
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    // The result is ignored on purpose: the form may not exist yet. If one of the same name were
    // left from an earlier test, AddFormW would fail on the duplicate name.
    DeleteFormW(printer, name.data());
    // Flag 0 is a user form. The imageable area starts at 0, 0 and covers the full sheet, so the
    // form has no margins.
    FORM_INFO_1W form{0, name.data(), {shortEdge * 100, longEdge * 100}, {0, 0, shortEdge * 100, longEdge * 100}};
    ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(printer);
  }
};

// Positions matter here as well as names, because the lists are compared in order. Adding,
// removing or moving a converter or rule in the class means updating the counts and the pinned
// entries together.
TEST_F(Dorvel, MemberLists) {
  Use(0);
  DorvelItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 151u);
  // A set drops repeated names, so equal sizes prove that no converter is listed twice.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  EXPECT_EQ(std::vector<std::string>(converters.end() - 7, converters.end()),
            (std::vector<std::string>{"AC_PrintType", "AC_Qualitytype", "AC_SintenBoxNumber", "AC_SintenBoxPassword",
                                      "AC_NumColors", "AC_DevmodeBufferCheck", "AC_TrueTypeBitmap"}));
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 109u);
  // A fixed point inside the list: a rule added before it and another dropped after it would keep
  // the count at 109 but shift this index.
  EXPECT_EQ(rules[83], "CSR_OHPPRINTtoCOPIES");
  EXPECT_EQ(rules.back(), "CSR_COVERBIN_MANUALtoPUNCHPOSITION");
  const auto deviceConverters = Names(h->object->deviceConverters);
  ASSERT_EQ(deviceConverters.size(), 10u);
  EXPECT_EQ(std::vector<std::string>(deviceConverters.end() - 4, deviceConverters.end()),
            (std::vector<std::string>{"DEVAC_ROMVERSION", "DEVAC_PunchHoleStatusToPunchHole",
                                      "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_PaperSizeGroup"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_OStoJobOwner", "DEVCSR_HDDtoFinisher",
                                      "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", "DEVCSR_TrayModule",
                                      "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", "DEVCSR_JobOwnerName"}));
  EXPECT_EQ(Working(19), -1);  // ignored
}

// The fax class has as many rules as the printer class, 109, but ends with a different one. Its
// device converters number one more, 11 against 10, and the extra last one is the DEVAC_G4FAX
// converter that the G4 tests below exercise.
TEST_F(Dorvel, FaxMemberLists) {
  Use(7, true);
  DorvelItems();
  ASSERT_NE(Open(), nullptr);
  const auto rules = Names(h->object->rules);
  EXPECT_EQ(rules.size(), 109u);
  EXPECT_EQ(rules.back(), "CSR_OUTPAPERtoPAPERTYPE");
  const auto deviceConverters = Names(h->object->deviceConverters);
  ASSERT_EQ(deviceConverters.size(), 11u);
  EXPECT_EQ(deviceConverters.back(), "DEVAC_G4FAX");
}

// Hard disk (771).
TEST_F(Dorvel, Converters) {
  Use(0);
  // Each case gives the setting string, the items set beforehand, the expected answer and the
  // items expected afterwards. "PrintType:SintenBox" is accepted only with item 771 at 1 and then
  // writes 3 to item 334, while "PrintType:No" is accepted with 771 at 0. NumColors takes 16 as 0
  // and 16777215 as 1 in item 4111 and refuses 256. The start value of 4111 in the "16" case is 1,
  // so the written 0 can be told from an untouched item.
  RunSettings({
      {"PrintType:SintenBox", {{771, 1}}, 1, {{334, 3}}},
      {"PrintType:SintenBox", {{771, 0}}, 0},
      {"PrintType:No", {{771, 0}, {334, 2}}, 1, {{334, 0}}},
      {"QualityType:Draw", {}, 1, {{390, 3}}},
      {"QualityType:POP", {}, 1, {{390, 9}}},
      {"SintenBoxNumber:201", {}, 0},
      {"SintenBoxNumber:0", {}, 0},
      {"SintenBoxNumber:-3", {}, 0},
      {"SintenBoxPassword:123456789012345678901", {}, 0},
      {"SintenBoxPassword:12a", {}, 0},
      {"NumColors:16", {{4111, 1}}, 1, {{4111, 0}}},
      {"NumColors:16777215", {}, 1, {{4111, 1}}},
      {"NumColors:256", {}, 0},
      {"DevmodeBufferCheck:Yes", {}, 1, {{506, 1}}},
      {"TT-Bitmap:Yes", {}, 1, {{500, 1}}},
  }, kWorkingOnly);
  // Texts written as given.
  const std::vector<TextItem> old = {{552, "old"}};
  // Item 552 starts as "old" so that a change to it shows. An accepted password empties it,
  // whether the password itself is empty or has the full twenty digits; the table above refuses
  // twenty-one. The box number is kept as text: "12abc" passes and is stored whole, although 201
  // is refused for its value.
  RunSettings({
      {"SintenBoxNumber:200", {}, 1, {}, old, {{435, "200"}}},
      {"SintenBoxNumber:12abc", {}, 1, {}, old, {{435, "12abc"}}},
      {"SintenBoxPassword:", {}, 1, {}, old, {{552, ""}}},
      {"SintenBoxPassword:12345678901234567890", {}, 1, {}, old, {{552, ""}}},
  }, kWorkingOnly);
}

// User papers: 1 within the family's limits and the trays' window, 2 within the limits only, 3 outside both.
TEST_F(Dorvel, PaperTraysInsertSheetsAndCovers) {
  // The forms must exist before the rules run, as the rules judge their sizes. With insert sheets
  // on (481 at 1) and tray 389 at 1, paper sizes 262, 263 and 264 give the three outcomes in turn:
  // no conflict, a tray conflict and a limits conflict.
  Use(0);
  AddUserForm(1, 1500, 2500);
  AddUserForm(2, 1200, 2500);
  AddUserForm(3, 900, 2000);
  // A base with insert sheets on that several cases extend through With, so each of them shows
  // just the values that bring about its conflict.
  const std::vector<Item> sheets = {{481, 1}, {388, 3}, {265, 1}};
  // The last name is the rule expected to object, and an empty name means that none does. Many
  // conflicts have a twin that differs in one value and passes, which pins the cause. With 8 at
  // 12, 804 at 1 and 805 at 2, tray 261 conflicts for covers while 332 is 1, and the same items
  // pass once 332 is 0.
  RunRules({
      {"Copies:2", With(sheets, {{389, 3}}), "OHPPRINTtoCOPIES"},
      {"Copies:2", {{481, 0}}, ""},
      {"Copies:1", {{262, 289}, {265, 4}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", {{262, 263}, {265, 4}}, ""},
      {"Copies:1", {{481, 1}, {8, 12}, {804, 1}, {389, 261}, {805, 2}}, "OHPINSERTSHEETBINtoPAPERSIZE"},
      {"Copies:1", {{481, 1}, {8, 12}, {804, 1}, {389, 3}, {265, 1}}, ""},
      {"Copies:1", {{481, 1}, {8, 45}, {262, 8}, {389, 4}, {265, 1}}, ""},
      {"Copies:1", {{481, 0}, {8, 270}, {262, 267}, {389, 261}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{481, 1}, {262, 264}, {389, 1}, {265, 4}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", {{481, 1}, {262, 262}, {389, 1}, {265, 3}}, ""},
      {"Copies:1", {{481, 1}, {262, 263}, {389, 1}, {265, 4}}, "OHPINSERTSHEETBINtoPAPERSIZE"},
      {"Copies:1", {{332, 1}, {333, 261}, {805, 2}, {8, 12}, {804, 1}}, "PAPERSIZEtoCOVERBIN"},
      {"Copies:1", {{332, 0}, {333, 261}, {805, 2}, {8, 12}, {804, 1}}, ""},
      {"Copies:1", {{481, 1}, {265, 7}, {4102, 48}, {389, 1}}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"Copies:1", {{481, 1}, {265, 7}, {4102, 3}, {389, 1}}, ""},
      {"Copies:1", {{481, 1}, {265, 4}, {388, 0}, {389, 1}}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"Copies:1", {{481, 1}, {265, 4}, {388, 3}, {389, 4}}, "OHPINSERTSHEETBINtoPAPERTYPE"},
      {"Copies:1", With(sheets, {{16, 2}, {389, 3}}), "DUPLEXtoOHPINSERTSHEET"},
      {"Copies:1", With(sheets, {{389, 1}}), "INPUTBINtoOHPINSERTSHEETBIN"},
      {"Copies:1", With(sheets, {{389, 3}, {332, 1}, {333, 3}}), "FRONTCOVERBINtoOHPINSERTSHEETBIN"},
      {"Copies:1", With(sheets, {{389, 3}, {331, 1}, {770, 1}}), "OFFSETCATCHtoOHPINSERTSHEET"},
      {"Copies:1", {{332, 1}, {333, 1}, {321, 2}, {16, 2}, {262, 9}, {446, 2}}, "COVERTYPEtoBOOKLETPARTITION"},
      {"Copies:1", {{332, 0}, {333, 1}, {321, 2}, {16, 2}, {262, 9}, {446, 2}}, ""},
  });
}

TEST_F(Dorvel, FinishingLayoutAndVersion) {
  Use(0);
  // The finisher set-up shared by the staple and punch cases. It matters to the outcome: staple 2
  // with a manual cover tray passes on it, but the same items with 807 at 1 raise
  // COVERBIN_MANUALtoSTAPLEPOSITION.
  const std::vector<Item> finisher3 = {{807, 3}, {794, 1}};
  // Neighbouring rows mark where a rule starts to apply. Mixed sizes with staple 9 pass at paper
  // size 13 and conflict at 14; punching passes with paper type 10 and conflicts with 12. Quality
  // type 3 in item 390 conflicts at version 1 and passes at version 2. A form directory in text
  // 337 conflicts until text 338 is given too.
  RunRules({
      {"Copies:1", {{267, 1}, {498, 1}}, "MARGINSIDEtoMIXSIZEPRINT"},
      {"Copies:1", {{267, 1}, {4106, 1}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{321, 1}, {4106, 1}}, "MARGINSIDEtoPAGECOMPOSETYPE"},
      {"Copies:1", {{770, 1}, {771, 0}, {773, 0}, {331, 2}, {18, 1}}, "OFFSETCATCHtoCOLLATE"},
      {"Copies:1", With(finisher3, {{320, 9}, {266, 12}, {498, 1}, {8, 13}}), ""},
      {"Copies:1", With(finisher3, {{320, 9}, {266, 12}, {498, 1}, {8, 14}}), "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", With(finisher3, {{341, 5}, {498, 1}, {8, 8}, {16, 2}, {266, 23}}), "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:1", With(finisher3, {{341, 5}, {498, 1}, {8, 8}, {16, 3}, {266, 23}}), ""},
      {"Copies:1", With(finisher3, {{341, 1}, {262, 9}, {266, 23}, {265, 4}, {388, 12}}), "PUNCHPOSITIONtoPAPERTYPE"},
      {"Copies:1", With(finisher3, {{341, 1}, {262, 9}, {266, 23}, {265, 4}, {388, 10}}), ""},
      {"Copies:1", With(finisher3, {{341, 1}, {262, 9}, {266, 15}}), "OUTBINtoPUNCHPOSITION"},
      {"Copies:1", With(finisher3, {{341, 1}, {262, 9}, {266, 23}, {444, 2}}), "OUTPUTtoPUNCHPOSITION"},
      {"Copies:1", With(finisher3, {{320, 2}, {262, 9}, {266, 12}, {332, 1}, {333, 4}, {388, 1}}), ""},
      {"Copies:1", {{807, 1}, {320, 2}, {262, 9}, {266, 12}, {332, 1}, {333, 4}, {388, 1}},
       "COVERBIN_MANUALtoSTAPLEPOSITION"},
      {"Copies:1", With(finisher3, {{341, 1}, {262, 9}, {266, 23}, {332, 1}, {333, 4}, {388, 2}}),
       "COVERBINtoPUNCHPOSITION"},
      {"Copies:1", {{1029, 1}, {390, 3}}, "ROMVERSIONtoPARAMETERTYPE"},
      {"Copies:1", {{1029, 2}, {390, 3}}, ""},
      {"Copies:1", {{1029, 3}, {334, 3}, {771, 1}}, "ROMVERSIONtoPRINTTYPE", {{435, "12"}, {347, "Plan"}}},
      {"Copies:1", {{336, 1}}, "FORMDIRECTORY_REGFORMNAME", {{337, "forms"}}},
      {"Copies:1", {{336, 1}}, "", {{337, "forms"}, {338, "Plan"}}},
  });
}

TEST_F(Dorvel, DeviceMembersAndWrites) {
  Use(8);
  // A case holds its name, the edit made to the device record, the expected answer, the items
  // expected afterwards and, last, the items given beforehand. Some record fields count from 1
  // where the item counts from 0: sTrayModuleSelect 2 gives 805 = 1 and sPaperSizeGroup 2 gives
  // 804 = 1. Others go over unchanged, such as sRomVersion 3 to 1029 = 3. Paper-size group 1 also
  // moves the sizes in 8 and 262 from 258 to 9 and 267. Answer 0 means the record was refused, as
  // with an owner name of 33 characters.
  RunDeviceCases(
      {
          {"module, duplex and disk", [](DeviceInfo& d) { d.sTrayModuleSelect = 2, d.sDuplex = 2, d.sHardDisk = 1; }, 1,
           {{805, 1}, {775, 0}, {771, 1}}},
          {"version 3", [](DeviceInfo& d) { d.sRomVersion = 3; }, 1, {{1029, 3}, {334, 0}, {390, 0}}, {},
           {{334, 3}, {390, 3}}},
          {"version 2 keeps them", [](DeviceInfo& d) { d.sRomVersion = 2; }, 1, {{334, 3}, {390, 3}}, {},
           {{334, 3}, {390, 3}}},
          {"no confidential user name", [](DeviceInfo&) {}, 1, {{334, 0}}, {}, {{334, 2}}},
          {"paper-size group 1", [](DeviceInfo& d) { d.sPaperSizeGroup = 2; }, 1, {{804, 1}, {8, 9}, {262, 267}}, {},
           {{8, 258}, {262, 258}}},
          {"finisher 1 drops the booklet tray", [](DeviceInfo& d) { d.sFinisherTray = 1, d.sMailBoxFinisher = 1; }, 1,
           {{807, 1}, {794, 0}}},
          {"job-end mail without its address", [](DeviceInfo& d) { d.sSendMail = 1; }, 0, {{1050, 0}}},
          {"tray module 3", [](DeviceInfo&) {}, 0, {}, {}, {{805, 3}}},
          {"owner name too long", [](DeviceInfo& d) { std::memset(d.jobOwnerName, 'o', 33); }, 0},
      });
}

// The substitute tray by the family's own table: 5 has no row and writes nothing.
TEST_F(Dorvel, SubstituteTrayWrites) {
  // One printer and one fax driver are run through the same cases: model 0 as printer, model 6 as
  // fax.
  for (int model : {0, 6}) {
    SCOPED_TRACE(model);
    Use(model, model == 6);
    // Item 1037 starts at 9 for each case, so a case that writes nothing can be seen by the 9 it
    // leaves behind.
    RunDeviceCases(SubstituteTrayCases(), [] { Given({{1037, 9}}); });
  }
}

TEST_F(Dorvel, SecondSeriesMemoryAndRecords) {
  Use(10);
  // The record asks for memory 2, yet item 803 ends at 3: the class puts its own value in place of
  // the one asked for.
  RunDeviceCases({{"memory fixed", [](DeviceInfo& d) { d.sMemorySelect = 2; }, 1, {{803, 3}}}});
  StartItems();
  // Duplex and disk are given as 0 and the version as 2, yet the record below reports 1, 1 and 0.
  // For this model those fields do not follow the items, while sFewColorPrint does take its 1 from
  // item 1057.
  Given({{775, 0}, {771, 0}, {1029, 2}, {1057, 1}});
  // The caller owns the record and must give it back through qvPAPI_DestroyDevice.
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->sDuplexUnit, 1);
  EXPECT_EQ(d->sDuplex, 1);
  EXPECT_EQ(d->sHardDisk, 1);
  EXPECT_EQ(d->sRomVersion, 0);  // cleared again
  EXPECT_EQ(d->sFewColorPrint, 1);
  qvPAPI_DestroyDevice(d);
}

TEST_F(Dorvel, StatusAndFaxRecords) {
  Use(0);
  // Each with the box text given and reported.
  const auto record = [](const char* what, std::vector<Item> given, size_t offset, SHORT want) {
    // The number to check is a SHORT at a byte offset into the status record. Every case also sets
    // text 552 and expects it at offset 3625 in a field of 30 bytes, so a shifted layout would
    // show in each of them.
    return RecordCase{what, std::move(given), {{offset, want}}, {{552, "box-text"}}, {{3625, 30, "box-text"}}};
  };
  // Items and record fields use different codes: colour item 4111 at 1 is reported as 2, and a
  // value outside its known ones, 5, is reported as 0. Item 500 at 0 becomes 2 at offset 228.
  RunStatusRecords({
      record("full colour", {{4111, 1}}, 1048, 2),
      record("an unknown colour count", {{4111, 5}}, 1048, 0),
      record("buffer check", {{506, 1}}, 1050, 1),
      record("no TrueType bitmaps", {{500, 0}}, 228, 2),
      record("item 504", {{504, 1}}, 1074, 1),
      record("item 496", {{496, 1}}, 338, 1),
  });
}

// The status record reads the box password's companion text after the later fields and before item 504.
TEST_F(Dorvel, StatusReadsInOrder) {
  Use(0);
  // Comes after Use, because Use passes DorvelItems along as the start items and would undo an
  // earlier reset.
  startItems = nullptr;  // from no items, as the install leaves them
  // The one case gives no items, so the listed order holds even when there is nothing to find.
  RunStatusReads("CQvDdmDorvel_a::GetStatus()", {4111, 506, 500, 552, 504}, {{}});
}

// The box password never reaches the status record, even where its item reads back; its companion text does.
class DorvelStatusPassword : public Dorvel, public ::testing::WithParamInterface<std::pair<int, bool>> {};
// Item 36869 holds the password and item 552 its companion text. Both are set, so the test can
// tell a password that is held back from a record that was not filled.
TEST_P(DorvelStatusPassword, StaysOutOfTheRecord) {
  Use(GetParam().first, GetParam().second);
  StartItems();
  SetText(36869, "0123");
  SetText(552, "companion");
  ASSERT_NE(Open(), nullptr);
  // The record starts zeroed, so any non-zero byte in the password field after the call must have
  // been written by it.
  PrintStatus s{};
  ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
  // The field's 22 bytes run from 3603 up to 3625, which is exactly where the companion text
  // begins. Checking the full width also catches a password written only in part.
  const BYTE* field = reinterpret_cast<const BYTE*>(&s) + 3603;
  EXPECT_TRUE(std::all_of(field, field + 22, [](BYTE b) { return b == 0; }));
  EXPECT_EQ(TextAt(&s, 3625, 30), "companion");
}
// Printers 0 and 6 and fax 7 are covered, since the printer and fax drivers make different
// classes.
INSTANTIATE_TEST_SUITE_P(Drivers, DorvelStatusPassword,
                         ::testing::Values(std::pair{0, false}, std::pair{6, false}, std::pair{7, true}));

TEST_F(Dorvel, FaxDeviceRecordAndG4Destinations) {
  Use(6, true);
  StartItems();
  // Finisher, tray and duplex items are set to non-zero values, so the zeros checked below cannot
  // come merely from empty items.
  Given({{807, 3}, {794, 1}, {775, 1}});
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  for (size_t at : {270u, 336u, 406u, 932u, 902u, 906u}) EXPECT_EQ(Word(d, at), 0) << at;
  qvPAPI_DestroyDevice(d);

  StartItems();
  // Each entry is a fax number and its mode, here alternating 1 and 2. Using the original index as
  // the number shows afterwards which records survived.
  GivenFaxBook({{"0", 1}, {"1", 2}, {"2", 1}, {"3", 2}});
  EXPECT_EQ(ApplyDevice([](DeviceInfo& info) {
              info.sFaxG4Kit = 2;
              info.sFaxExtMemory = 2;
            }),
            1);
  // Applying the record without the G4 kit drops the entries of mode 2, so the count falls from
  // four to two.
  EXPECT_EQ(Int(380), 2);
  EXPECT_EQ(Int(1310), 0x101F4);
  // Records lie back to back, kSize bytes apart. The survivors close up: "0" stays in the first
  // slot, "2" moves from the third to the second, and the third is left with an empty number.
  const std::vector<BYTE>& after = CMemoryItems::items[52994].bytes;
  EXPECT_EQ(fax_record::GetText(after.data(), fax_record::kNumber), "0");
  EXPECT_EQ(fax_record::GetText(after.data() + fax_record::kSize, fax_record::kNumber), "2");
  EXPECT_EQ(fax_record::GetText(after.data() + 2 * fax_record::kSize, fax_record::kNumber), "");
}

// Without a destination count that can be read, the purge leaves the book and the count as they were.
TEST_F(Dorvel, G4PurgeNeedsTheCount) {
  Use(6, true);
  StartItems();
  const SHORT modes[] = {1, 2, 1};
  GivenFaxBook({{"0", modes[0]}, {"1", modes[1]}, {"2", modes[2]}});
  // Set after the book, so that the count is absent whatever GivenFaxBook has put in place.
  Given({{380, kAbsent}});
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);  // loads the book
  // The converter is fetched by name and called directly, which keeps other device converters from
  // touching the book or the count.
  CAttrConverter* purge = ConverterNamed(h->object->deviceConverters, "DEVAC_G4FAX");
  ASSERT_NE(purge, nullptr);
  // The set holds nothing but item 784 at 0, the missing kit, which would otherwise make the
  // converter purge the entry of mode 2.
  CAttrSet noKit(true);
  noKit.Add(784, std::make_unique<CAttrIntValue>(0));
  // A purge that cannot run still answers 1, so callers do not see it as a failure.
  EXPECT_EQ(purge->Convert(0, nullptr, &noKit), 1);
  EXPECT_EQ(Working(380), -1);
  // Checked before the loop reads through the pointers: the book must still reach as far as its
  // third record.
  ASSERT_NE(FaxBookRecord(2), nullptr);
  // Number and mode are compared slot by slot, so the mode 2 entry "1" must still be in the middle
  // and nothing may have closed up.
  for (LONG i = 0; i < 3; ++i) {
    EXPECT_EQ(fax_record::GetText(FaxBookRecord(i), fax_record::kNumber), std::to_string(i));
    EXPECT_EQ(fax_record::GetShort(FaxBookRecord(i), fax_record::kMode), modes[i]);
  }
}

// The user-paper scope carries its purpose text as its caption, so its result is traced.
TEST_F(Dorvel, UserFormTraceCaption) {
  Use(0);
  StartItems();
  ASSERT_NE(Open(kLogTrace), nullptr);
  // The sink starts after Open, so lines traced while opening stay out of the comparison.
  SinkScope s;
  // Taken just before the call, so that OwnTraceLines can pick out the lines belonging to the call
  // from this nesting depth.
  const int depth = TraceDepth();
  // Form number 21 lies past the twenty user papers, so the call is refused and the trace ends in
  // "Result:False".
  EXPECT_EQ(h->object->SetForm(21, 2000, 1500, "Paper", 1), 0);
  EXPECT_EQ(OwnTraceLines(s.sink, depth), (std::vector<std::string>{"ユーザー定義用紙の登録{", "Result:False", "}"}));
}

TEST_F(Dorvel, UserFormsAndTheHookAfterASettingString) {
  Use(0);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Three refusals, each answering 0: a form number past twenty, then form 1 with an edge of 4831,
  // then form 1 at 1000 by 2000.
  EXPECT_EQ(h->object->SetForm(21, 2000, 1500, "Paper", 1), 0);
  EXPECT_EQ(h->object->SetForm(1, 4831, 1000, "Paper", 1), 0);
  EXPECT_EQ(h->object->SetForm(1, 1000, 2000, "Paper", 1), 0);
  Close();
  // The hook resets output bin 23 to 1 only when both conditions meet: finisher 807 at 3 and paper
  // size SRA3. The second case changes just the paper and the third uses finisher 1 with bin 12,
  // and in both the bin stays as given.
  RunSettings({
      {"PaperSize:SRA3", {{807, 3}, {266, 23}}, 1, {{266, 1}}},
      {"PaperSize:A4", {{807, 3}, {266, 23}}, 1, {{266, 23}}},
      {"PaperSize:SRA3", {{807, 1}, {266, 12}}, 1, {{266, 12}}},
  }, kWorkingOnly);
}

// The hook after a setting string reads the finisher, the output bin, the paper size and the output size before
// it decides, also with no finisher of kind 3.
TEST_F(Dorvel, HookReadsItsItemsBeforeItDecides) {
  Use(0);
  StartItems();
  Given({{807, 0}});
  // The sink is in place before Open, and ItemReads then narrows the texts to the reads made
  // inside the named function, so reads from opening or from other rules do not count.
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  const std::vector<unsigned> reads = ItemReads(s.sink.Texts(), "CQvDdmDorvel_a::SetAttributeTrueFunc()");
  // Guards the iterator arithmetic below, which would run past the end if fewer than four reads
  // were found. Later reads are left open.
  ASSERT_GE(reads.size(), 4u);
  EXPECT_EQ(std::vector<unsigned>(reads.begin(), reads.begin() + 4), (std::vector<unsigned>{807, 266, 8, 262}));
  Close();
}

// The insert-sheet paper-type rule reads the paper type and the automatic selection's type first, then tries its
// "Auto" row (with that type) and its "Tray5" row (with the paper type) as rows; the insert-tray rule reads both
// trays, then its row.
TEST_F(Dorvel, InsertSheetRulesReadInOrder) {
  Use(0);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The reads show how far each row gets before it stops. In the first case 388 and 4102 are read,
  // then the "Auto" row matches 265, 4102 and 481 and answers 0. In the second, 265 at 4 ends the
  // "Auto" row at once, and the "Tray5" row reads 265, 388 and 481. In the third, type 3 rules out
  // the "Auto" row and 265 at 7 ends the other. In the fourth neither type qualifies, so no row is
  // tried.
  const struct {
    const char* rule;
    std::vector<Item> items;
    int answer;
    std::vector<DWORD> reads;  // after the inputs
  } cases[] = {
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 7}, {388, 0}, {4102, 48}, {481, 1}}, 0, {388, 4102, 265, 4102, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 0}, {4102, 48}, {481, 1}}, 0, {388, 4102, 265, 265, 388, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 7}, {388, 0}, {4102, 3}, {481, 1}}, 1, {388, 4102, 265}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 3}, {4102, 3}, {481, 1}}, 1, {388, 4102}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 1}, {389, 1}, {481, 1}}, 0, {265, 389, 265, 389, 481}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 7}, {389, 7}, {481, 1}}, 1, {265, 389}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 1}, {389, 3}, {481, 1}}, 1, {265, 389}},
  };
  for (const auto& c : cases) {
    CConstraintRule* rule = RuleNamed(*h->object, c.rule);
    ASSERT_NE(rule, nullptr) << c.rule;
    // The rule is called on a set made from the case's items, and the reads listed are those that
    // follow its inputs.
    ExpectCallReads(c.rule, [&](CAttrSet* set) { return rule->Check(set); }, {},
                    {c.items, c.answer, {}, c.reads, std::nullopt, c.items.size()});
  }
  Close();
}

// The job-owner rule asks each name before its row.
TEST_F(Dorvel, JobOwnerRuleReadsEachNameBeforeItsRow) {
  Use(0);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "DEVCSR_JobOwnerName");
  ASSERT_NE(rule, nullptr);
  ExpectJobOwnerReads(*rule);
  Close();
}

// A class with its standard-tray user-paper operation counted, and noted as a 0 among the reads of `order`.
template <class Base>
class CTrayPapersCounted : public Base {
 public:
  using Base::Base;
  // Counts and notes the call, then hands it on. The scratch rule is owned by the call and must be
  // moved to the base, whose answer is returned unchanged, so the rules behave as in the plain
  // class.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                  int* flags, int count, int unused) override {
    ++trays;
    counts.push_back(count);
    // No item in these tests has the id 0, so a 0 among the reads can only stand for this call.
    if (order) order->push_back(0);
    return Base::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(set, std::move(scratch), flags, count, unused);
  }
  // Adds to the counts but not to trays or the order, so trays stays a tally of the standard-tray
  // operation alone.
  int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                int count, int unused) override {
    counts.push_back(count);
    return Base::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(set, std::move(scratch), flags, count, unused);
  }
  int trays = 0;
  std::vector<int> counts;  // the count each user-paper operation was handed
  // Not owned, and null while nothing is to be noted. A test that points it at a local vector must
  // set it back to null before that vector goes away.
  std::vector<DWORD>* order = nullptr;
};

template <class Base>
class DorvelTrayCalls : public ModelTest {
 protected:
  void SetUp() override {
    // The counted class has no registration of its own, so it is installed under an existing
    // driver name together with the kind, type detail and model id of Dorvel printer 0.
    model_ = std::make_unique<InstallUnregistered<CTrayPapersCounted<Base>>>(
        machine, std::string(catalogue::kFixtel7100Pcl.name), kVersion, kKindPrinter, 115, 1032);
    // Set by hand because this fixture does not go through Dorvel::Use. It must be in place before
    // StartItems is called.
    startItems = DorvelItems;
    StartItems();
  }
  void TearDown() override {
    // The base tears down first, while the class is still installed; only then is the installation
    // released.
    ModelTest::TearDown();
    model_.reset();
  }

 private:
  // Held from SetUp to TearDown, so the counted class stays installed for the whole test.
  std::unique_ptr<InstallUnregistered<CTrayPapersCounted<Base>>> model_;
};
using DorvelTrayClasses = ::testing::Types<CQvDdmDorvel_a, CQvDdmDorvelVup>;
TYPED_TEST_SUITE(DorvelTrayCalls, DorvelTrayClasses);

// The insert-sheet and cover tray rules ask for the user papers' tray flags once, before they read whether
// insert sheets or covers are on, also when they are off and every tray is allowed.
TYPED_TEST(DorvelTrayCalls, InsertSheetAndCoverTrayRulesAskTheUserPapersFirst) {
  ASSERT_NE(this->Open(), nullptr);
  auto* o = this->template ObjectAs<CTrayPapersCounted<TypeParam>>();
  ASSERT_NE(o, nullptr);
  // Each entry names the rule, its tray item, the item that switches insert sheets or covers on,
  // and the answer expected while that is off. Switched off, the rule answers 1; switched on with
  // tray 1, it answers 0 for size 267.
  for (const auto& [rule, tray, sw, off] : {std::tuple{"CSR_OHPINSERTSHEETBINtoPAPERSIZE", 389u, 481u, 1},
                                            std::tuple{"CSR_PAPERSIZEtoCOVERBIN", 333u, 332u, 1}})
    for (const auto& [on, answer] : {std::pair{0, off}, std::pair{1, 0}}) {
      // Reset for each run, since the same object serves all four combinations of rule and switch.
      o->trays = 0;
      RunRuleAnswers(*o, {{rule, {{262, 267}, {8, 270}, {tray, 1}, {sw, on}}, answer}});
      EXPECT_EQ(o->trays, 1) << rule << " " << on;
      std::vector<DWORD> order;
      o->order = &order;
      // A second run on a hand-made set. Just the switch is a NotedInt, so reads of the size and
      // tray items leave no mark and the order can hold nothing but the 0 of the tray operation
      // and the switch's id.
      CAttrSet set(true);
      for (const auto& [id, value] : {std::pair{262u, 267}, std::pair{8u, 270}, std::pair{tray, 1}})
        set.Add(id, std::make_unique<CAttrIntValue>(value));
      set.Add(sw, std::make_unique<NotedInt>(sw, on, order));
      EXPECT_EQ(RuleNamed(*o, rule)->Check(&set), answer) << rule << " " << on;
      EXPECT_EQ(order, (std::vector<DWORD>{0, sw})) << rule << " " << on;
      // The vector ends with this pass of the loop, while the object lives on and would keep
      // writing through the pointer.
      o->order = nullptr;
    }
}

// The user-paper rules hand the user-paper operations a count of 0 (the operations walk all twenty papers).
class DorvelUserPaperCounts : public DorvelTrayCalls<CQvDdmDorvel_a> {};
TEST_F(DorvelUserPaperCounts, RulesHandTheOperationsCountZero) {
  ASSERT_NE(Open(), nullptr);
  auto* o = ObjectAs<CTrayPapersCounted<CQvDdmDorvel_a>>();
  ASSERT_NE(o, nullptr);
  // One item list serves all three rules: it fills both tray items and turns on insert sheets and
  // covers, so no rule stops early because its feature is off.
  const std::vector<Item> items = {{262, 267}, {8, 9}, {389, 1}, {333, 1}, {481, 1}, {332, 1}};
  for (const char* rule :
       {"CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", "CSR_OHPINSERTSHEETBINtoPAPERSIZE", "CSR_PAPERSIZEtoCOVERBIN"}) {
    o->counts.clear();
    RunRuleAnswers(*o, {{rule, items, 1}});
    // Comparing the full list checks two things at once: each rule makes exactly one user-paper
    // call, and the count it passes is 0.
    EXPECT_EQ(o->counts, std::vector<int>{0}) << rule;
  }
}

// The cover-tray rule reads the cover's tray, then the OHP insert sheets' tray, then its rows.
TEST_F(Dorvel, CoverTrayRuleReadsItsTrayBeforeTheOhpTray) {
  Use(0);
  DorvelItems();
  ASSERT_NE(Open(), nullptr);
  // Inputs 332 and 481 come first, then the trays 333 and 389. With both trays at 3 the rows are
  // tried: the first stops at 332, which is 2, and the second reads 332 and 481 and matches,
  // giving 0. With trays 3 and 4 no row is tried and the answer is 1.
  RunRuleReads(*h->object, "CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", {
      {{{332, 2}, {481, 1}, {333, 3}, {389, 3}}, 0, {332, 481, 333, 389, 332, 332, 481}},
      {{{332, 1}, {481, 1}, {333, 3}, {389, 4}}, 1, {332, 481, 333, 389}},
  });
  Close();
}

// The device corrections look their targets up before they test them (the version correction asks the version
// class first) and write each change through them; a correction that changes nothing writes nothing.
TEST_F(Dorvel, DeviceCorrectionsLookTheirTargetsUpOnce) {
  Use(0);
  ASSERT_NE(Open(), nullptr);
  // The items each correction may change: print type and quality type for the version, print type
  // alone for the confidential user name.
  const std::vector<DWORD> version = {334, 390}, type = {334};
  // Each target appears twice: once when it is looked up and once when its value is tested.
  const std::vector<DWORD> typeAndQuality = Then(version, {334, 390});
  // When one of the two version targets needs correcting, both are written: with 334 at 1 and 390
  // at 3, 334 is written back as 1 and 390 becomes 0. Version 2 stops after reading 1029. If 390
  // is absent, nothing is written and 334 keeps its 3. An empty name in text 1033 resets print
  // types 1 and 2 to 0 but leaves 3 alone, and a filled name ends the check before the type is
  // tested. The answer is 1 throughout, so it does not tell whether anything changed.
  RunConverterCallReads(*h->object, {}, {
      {"DEVAC_ROMVERSION", 0, nullptr,
       {.items = {{1029, 1}, {334, 3}, {390, 3}}, .answer = 1, .order = Written(Then({1029}, typeAndQuality), version),
        .after = {{334, 0}, {390, 0}}}},
      {"DEVAC_ROMVERSION", 0, nullptr,
       {.items = {{1029, 3}, {334, 3}, {390, 0}}, .answer = 1, .order = Written(Then({1029}, typeAndQuality), version),
        .after = {{334, 0}, {390, 0}}}},
      {"DEVAC_ROMVERSION", 0, nullptr,
       {.items = {{1029, 1}, {334, 1}, {390, 3}}, .answer = 1, .order = Written(Then({1029}, typeAndQuality), version),
        .after = {{334, 1}, {390, 0}}}},
      {"DEVAC_ROMVERSION", 0, nullptr,
       {.items = {{1029, 1}, {334, 1}, {390, 1}}, .answer = 1, .order = Then({1029}, typeAndQuality),
        .after = {{334, 1}, {390, 1}}}},
      {"DEVAC_ROMVERSION", 0, nullptr,
       {.items = {{1029, 2}, {334, 3}, {390, 3}}, .answer = 1, .order = std::vector<DWORD>{1029},
        .after = {{334, 3}, {390, 3}}}},
      {"DEVAC_ROMVERSION", 0, nullptr,
       {.items = {{1029, 1}, {334, 3}, {390, kAbsent}}, .answer = 1, .order = std::vector<DWORD>{1029, 334},
        .after = {{334, 3}}}},
      {"DEVAC_CONFIDENTIALUSERNAME", 0, nullptr,
       {.items = {{334, 1}}, .answer = 1, .order = Written(Then(type, {1033, 334}), type), .after = {{334, 0}},
        .texts = {{1033, ""}}}},
      {"DEVAC_CONFIDENTIALUSERNAME", 0, nullptr,
       {.items = {{334, 2}}, .answer = 1, .order = Written(Then(type, {1033, 334}), type), .after = {{334, 0}},
        .texts = {{1033, ""}}}},
      {"DEVAC_CONFIDENTIALUSERNAME", 0, nullptr,
       {.items = {{334, 3}}, .answer = 1, .order = Then(type, {1033, 334}), .after = {{334, 3}},
        .texts = {{1033, ""}}}},
      {"DEVAC_CONFIDENTIALUSERNAME", 0, nullptr,
       {.items = {{334, 0}}, .answer = 1, .order = Then(type, {1033, 334}), .after = {{334, 0}},
        .texts = {{1033, ""}}}},
      {"DEVAC_CONFIDENTIALUSERNAME", 0, nullptr,
       {.items = {{334, 1}}, .answer = 1, .order = Then(type, {1033}), .after = {{334, 1}}, .texts = {{1033, "x"}}}},
      {"DEVAC_CONFIDENTIALUSERNAME", 0, nullptr,
       {.items = {{334, kAbsent}}, .answer = 1, .order = std::vector<DWORD>{}, .texts = {{1033, ""}}}},
  });
  Close();
}

}  // namespace
