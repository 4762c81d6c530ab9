// RZ1420N, RZ1910N, RZ1910NTMB and RZ2070N: registrations, members, converters, rules, device converters and
// records.
#include <algorithm>
#include <cstring>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest-spi.h>

#include "settingslib/models/tests/oem_rz_fixture.h"
#include "settingslib/models/tests/rule_answers.h"

extern "C" {
int qvPAPI_GetStatus(ApiHandle*, PrintStatus*);
}

namespace {

using namespace modeltest;
using enum RZ;

// Copies the terminator as well, so 32 characters at offset 416 occupy bytes 416 to 448. The
// caller must keep offset plus length plus one within DeviceInfo, since nothing here checks it.
void PutText(DeviceInfo& d, size_t offset, const std::string& text) {
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.c_str(), text.size() + 1);
}
// Writes a two-byte field by its byte offset in the record, the same offsets that the
// RunDeviceFields rows use. The copy goes through memcpy, so the offset needs no particular
// alignment.
void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
// The four-byte counterpart of Put, used for the gamma and luminosity fields, whose upper limits
// of 65500 and 40000 do not fit a SHORT.
void PutLong(DeviceInfo& d, size_t offset, LONG value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 4); }
// Reads back a four-byte field from either kind of record. The copy into a local avoids a
// misaligned or wrongly typed access through a cast pointer.
LONG LongAt(const void* r, size_t offset) {
  LONG v = 0;
  std::memcpy(&v, static_cast<const BYTE*>(r) + offset, 4);
  return v;
}

// A class whose driver data cannot be built.
template <class C>
class WithoutDriverData : public C {
 public:
  using C::C;
  // Answering 0 stands for a failed build of the driver data. Everything else, the constructors
  // included, comes from C, so the tests see how C's own record methods behave in that state.
  int CreatePDInfo() override { return 0; }
};

// Adds nothing to the base fixture but a suite name. The usual course of a test is InstallRZ for a
// model and family, then either a table runner or StartItems, Open, checks on h->object and Close.
class OemRZ61 : public OemRZTest {};

TEST_F(OemRZ61, RegistrationsByNameAndVersion) {
  std::vector<RegistrationCase> cases;
  auto add = [&](const std::vector<catalogue::RangeName>& names, std::type_index made, LONG model) {
    for (const catalogue::RangeName& n : names) {
      cases.push_back({catalogue::NameOf(n), "1.0.0.0", made, 301, model, kKindOem});
      cases.push_back({catalogue::NameOf(n), "2.4.1.0", made, 301, model, kKindOem});
      cases.push_back({catalogue::NameOf(n), "0.9.9.9"});
    }
  };
  add(catalogue::RZ1420NDriverNames(), typeid(CQvDvmdRZ1420N), 4054);
  add(catalogue::RZ1910NDriverNames(), typeid(CQvDvmdRZ1910N), 4059);
  add(catalogue::RZ1910NTMBDriverNames(), typeid(CQvDvmdRZ1910NTMB), 4068);
  add(catalogue::RZ2070NDriverNames(), typeid(CQvDvmdRZ2070N), 4052);
  add(catalogue::RZ1680CWRSLDriverNames(), typeid(CQvDvmdRZ1680CWRSL), 4075);
  RunRegistrationCases(cases, OemRZItems);
}

// For each model the table pins the number of converters and rules, the names at both ends of
// those lists, and the device rules and device converters in full. Adding or removing a member of
// a class therefore means changing its count here, and changing the order matters at the ends and
// at the indexes checked for RZ1910N.
TEST_F(OemRZ61, MemberLists) {
  const std::vector<std::string> kDeviceFixes = {"AC_DefDuplex", "AC_DefOCT", "AC_DefFUT", "AC_DefMSItoPageSourceMSI",
                                                 "AC_DefMSItoOHPSourceMSI"};
  const std::vector<std::string> kTwoDeviceRules = {"CSR_FEEDER2toFEEDER3", "CSR_FEEDER3toFEEDER4"};
  const struct {
    RZ model;
    size_t converters, rules;
    const char *firstConverter, *lastConverter, *firstRule, *lastRule;
    std::vector<std::string> deviceRules, deviceConverters;
  } cases[] = {
      {k1420N, 69, 28, "AC_SPL_SetDefault", "AC_RZDrawFormDataFirst", "CSR_NUPtoZOOM", "CSR_FORMFILE",
       {"CSR_FEEDER2toFEEDER3"}, {}},
      {k1910N, 71, 18, "AC_Scale", "AC_PaperType", "CSR_NUPtoZOOM", "CSR_DUPLEXtoPAPERQUALITY", kTwoDeviceRules,
       kDeviceFixes},
      {k1910NTMB, 65, 14, "AC_SPL_SetDefault", "AC_RZDrawFormDataFirst", "CSR_HOPtoPAPERSOURCE", "CSR_FORMFILE",
       kTwoDeviceRules, kDeviceFixes},
      {k2070N, 55, 16, "AC_SPL_SetDefault", "AC_RZDrawFormDataFirst", "CSR_NUPtoZOOM", "CSR_FORMFILE",
       {"CSR_FEEDER2toFEEDER3"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(RZName(c.model));
    InstallRZ(c.model, Family::Nt);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    const auto converters = Names(h->object->converters), rules = Names(h->object->rules);
    // Both size checks are fatal, so the front, back and index lookups that follow run on lists
    // known to be long enough.
    ASSERT_EQ(converters.size(), c.converters);
    ASSERT_EQ(rules.size(), c.rules);
    EXPECT_EQ(converters.front(), c.firstConverter);
    EXPECT_EQ(converters.back(), c.lastConverter);
    EXPECT_EQ(rules.front(), c.firstRule);
    EXPECT_EQ(rules.back(), c.lastRule);
    EXPECT_EQ(Names(h->object->deviceRules), c.deviceRules);
    EXPECT_EQ(Names(h->object->deviceConverters), c.deviceConverters);
    if (c.model == k1910N) {
      // The own members replace the inherited ones and come last.
      EXPECT_EQ(converters[66], "AC_SPL_SetDefault");
      // With 18 rules, index 14 begins the last four, just as index 66 of 71 converters begins the
      // last five.
      EXPECT_EQ(rules[14], "CSR_HOPtoPAPERSOURCE");
      // A count of one shows that the inherited rule of this name was really replaced and not left
      // in the list beside the new one.
      EXPECT_EQ(std::count(rules.begin(), rules.end(), "CSR_DUPLEXtoPAPERQUALITY"), 1);
    }
    Close();
  }
}

// Runs one table of settings for each family. A row pairs a setting with the classes that accept
// it and the items each must end up with; a row with no writes, such as "Nup:2Up", expects none of
// the classes to accept the setting. Where a setting exists in one family alone, the nt flag
// switches the expected writes to an empty list.
TEST_F(OemRZ61, ConvertersOnBothFamilies) {
  for (Family f : {Family::Nt, Family::W9x}) {
    const bool nt = f == Family::Nt;
    // The second items of the NT family.
    auto two = [&](DWORD id, DWORD second, LONG v) {
      // For example, two(137, 393, 2) expects both items at 2 on the NT family, but item 137 alone
      // on Windows 9x.
      return nt ? std::vector<Item>{{id, v}, {second, v}} : std::vector<Item>{{id, v}};
    };
    // Choosing a plain tray must also clear the two feed modes, items 216 and 221, and on NT their
    // second items 195 and 194. A feed mode left on would win over item 13 when the status record
    // reports the paper source, as the StatusFields test shows for RZ1420N.
    auto source = [&](LONG v) {
      return nt ? std::vector<Item>{{13, v}, {216, 0}, {221, 0}, {178, v}, {195, 0}, {194, 0}}
                : std::vector<Item>{{13, v}, {216, 0}, {221, 0}};
    };
    // The same number can stand for different things in different classes, so a code must not be
    // carried from one to another. Item 136 at 2 comes from "OHP" on RZ1420N and RZ2070N but from
    // "Thick2" on the RZ1910 classes, where "OHP" is 3. Likewise 2 in item 137 is the
    // high-capacity stacker on RZ2070N and the offset catch tray on the RZ1910 classes.
    std::vector<RZCase> cases = {
        {"Res:1200", On({k1420N}, {{20, 1200}})},
        {"Res:200", nt ? Writes(On({k1420N, k1910N, k1910NTMB, k2070N}, {{20, 200}})) : Writes{}},
        {"Res:600", On({k1420N, k1910N, k1910NTMB, k2070N}, {{20, 600}})},
        {"PaperSource:Hopper4", On({k1910N, k1910NTMB}, source(256))},
        {"PaperSource:MP", On({k1420N, k1910N, k1910NTMB}, source(14))},
        {"PaperSource:Page", On({k1420N, k1910N, k1910NTMB}, {{216, 0}, {221, 1}})},
        {"PaperSource:Hopper2", Join(On({k1420N, k1910N, k1910NTMB}, source(3)), On({k2070N}, two(13, 178, 3)))},
        {"OutBin:HighCapacityStacker", On({k2070N}, two(137, 393, 2))},
        {"OutBin:OffsetCatchTray", On({k1910N, k1910NTMB}, two(137, 393, 2))},
        {"OutBin:FaceUp", On({k1910N, k1910NTMB}, two(137, 393, 3))},
        {"PaperSize:Long", On({k1910N, k1910NTMB}, {{8, 274}})},
        {"PaperSize:LP", nt ? Writes{} : On({k1420N, k1910N, k1910NTMB, k2070N}, {{8, 46}})},
        {"OutPaper:long", On({k1910N, k1910NTMB}, two(131, 183, 274))},
        {"OutPaper:User", nt ? Writes{} : On({k1420N, k1910N, k1910NTMB, k2070N}, {{131, 256}})},
        {"OutPaper:SameAsPaperSize", nt ? On({k1420N, k1910N, k1910NTMB, k2070N}, two(131, 183, 0)) : Writes{}},
        {"PaperType:OHP", Join(On({k1910N, k1910NTMB}, two(136, 188, 3)), On({k1420N, k2070N}, two(136, 188, 2)))},
        {"PaperType:Thick2", On({k1910N, k1910NTMB}, two(136, 188, 2))},
        {"Copies:999", On({k1420N, k1910N, k1910NTMB}, {{12, 999}})},
        {"Copies:99", On({k1420N, k1910N, k1910NTMB, k2070N}, {{12, 99}})},
        {"Copies:100", On({k1420N, k1910N, k1910NTMB}, {{12, 100}})},
        {"RZNupPageNumber:yes", On({k2070N}, two(101, 357, 1))},
        {"OHPInsertSheetType:CopySheet", On({k1420N, k1910N}, {{219, 1}})},
        {"OHPInsertSeetType:WhiteSeet", On({k1420N, k1910N, k1910NTMB}, {{219, 0}})},
        {"RZHFPosition:RightBottom", On({k1420N, k1910N}, {{234, 5}})},
        {"FaceCoverTray:Hopper4", On({k1910N, k1910NTMB}, {{226, 256}})},
        {"FaceCoverTray:MSI", On({k1420N, k1910N, k1910NTMB}, {{226, 4}})},
        {"RZFirstPageFeed:Same", On({k1420N, k1910N, k1910NTMB}, {{222, 300}})},
        {"RZOtherPageFeed:Same", {}},
        {"RZOHPSheetBin:Hopper3", On({k1420N, k1910N, k1910NTMB}, two(217, 193, 2))},
        {"OHPInsertSheetBin:Hopper4", On({k1910N, k1910NTMB}, {{218, 256}})},
        {"EnvelopeRotate:Yes", On({k1420N, k1910N, k1910NTMB}, {{215, 1}})},
        {"Nup:2Up", {}},
        {"FitToOutPaper:4Up", On({k1420N, k1910N, k1910NTMB, k2070N}, two(138, 189, 4))},
        {"RZChromaValue:100", nt ? Writes{} : On({k1420N, k1910N, k1910NTMB, k2070N}, {{198, 100}})},
        {"RZDuplexStartPage:Reverce", On({k1420N, k1910N, k1910NTMB, k2070N}, two(100, 356, 1))},
        {"RZPrintReversePosUpper:-32767", On({k1420N, k1910N, k1910NTMB, k2070N}, {{144, -32767}})},
        {"RZPanelString:\x82\xa0", {}},
        // A missing second item refuses the pair and writes nothing.
        {"OutBin:Stacker", nt ? Writes{} : On({k1910N, k1910NTMB, k2070N}, {{137, 1}}), {{393, kAbsent}}},
    };
    RunRZCases(kLaterRZ, f, cases);
  }
}

// Covers what "SetDefault:" resets in each class, what it leaves alone, and how the names after
// the colon exempt items from the reset.
TEST_F(OemRZ61, SetDefaultByMemoryAndExclusions) {
  // The department sort and offset catch stay while the memory holds a code of the class.
  const struct {
    RZ model;
    LONG keeps, resets;
  } kMemory[] = {{k1420N, 0x24000, 0x4000}, {k1910N, 0x27000, 0x24000}, {k1910NTMB, 0x17000, 0x14000},
                 {k2070N, 0x87000, 0xF000}};
  // The codes belong to one class each: 0x24000 in item 531 keeps items 94, 95, 350 and 351 at 1
  // on RZ1420N, while the same value makes RZ1910N set them to 0.
  for (const auto& m : kMemory) {
    SCOPED_TRACE(RZName(m.model));
    InstallRZ(m.model, Family::Nt);
    // The two RZ1910 classes take item 16 from 2 to 1 and items 137 and 393 from 3 to 0. On the
    // other two classes the same call must leave 2, 3 and 3 in place.
    const bool outBin = m.model == k1910N || m.model == k1910NTMB;
    // The exempted names are separated by "#", match in any letter case and may end with a further
    // "#". With "papersource#ZOOM#" the tray items 13, 178 and 221 and the zoom items 93 and 349
    // keep their 1, while item 92, which is not named, falls to 0.
    RunSettings({
        {"SetDefault:", {{531, m.keeps}, {94, 1}, {95, 1}, {350, 1}, {351, 1}, {8, 8}}, 1,
         {{94, 1}, {95, 1}, {350, 1}, {351, 1}, {8, 9}}},
        {"SetDefault:", {{531, m.resets}, {94, 1}, {95, 1}, {350, 1}, {351, 1}}, 1,
         {{94, 0}, {95, 0}, {350, 0}, {351, 0}}},
        {"SetDefault:papersource#ZOOM#", {{13, 1}, {178, 1}, {221, 1}, {93, 1}, {349, 1}, {92, 1}}, 1,
         {{13, 1}, {178, 1}, {221, 1}, {93, 1}, {349, 1}, {92, 0}}},
        // The multiple-original item goes by the name "Vandril".
        {"SetDefault:", {{768, 1}}, 1, {{768, 0}}},
        {"SetDefault:vandril", {{768, 1}, {97, 1}}, 1, {{768, 1}, {97, 0}}},
        // Duplex and output bin only where the class resets them.
        {"SetDefault:", {{16, 2}, {137, 3}, {393, 3}}, 1,
         outBin ? std::vector<Item>{{16, 1}, {137, 0}, {393, 0}} : std::vector<Item>{{16, 2}, {137, 3}, {393, 3}}},
        {"SetDefault:Duplex#OutBin", {{16, 2}, {137, 3}, {393, 3}}, 1, {{16, 2}, {137, 3}, {393, 3}}},
    });
  }
  // The Windows 9x family resets its form item and none of the NT second items.
  for (RZ m : kLaterRZ) {
    SCOPED_TRACE(RZName(m));
    InstallRZ(m, Family::W9x);
    RunSettings(
        {{"SetDefault:", {{262, 1}, {349, 1}, {178, 1}, {131, 1}}, 1, {{262, 0}, {349, 1}, {178, 1}, {131, 9}}}});
  }
}

// A row gives comma-separated settings, the option items in force, and the name of the rule that
// must answer, or an empty name when the settings must pass. Many rows come in pairs that differ
// in one detail, which shows the exact condition: with item 534 at 3, A5 from hopper 3 is refused
// by PAPERSIZEtoHOPPER_500, while A4 passes.
TEST_F(OemRZ61, RulesOfRZ1420N) {
  const std::vector<RuleCase> kCases = {
      {"FitToOutPaper:2Up,Zoom:Yes", {}, "NUPtoZOOM"},
      {"FitToOutPaper:2Up,PaperSize:A3->A4", {}, "NUPtoPAPERSIZE"},
      {"Orientation:Port,PaperSize:LP->B4", {}, "ORIENTATIONtoPAPERSIZE"},
      {"PaperSize:Hagaki", {}, "PAPERSIZEtoPAPERQUALITY"},
      {"Duplex:LongEdge,PaperType:Thick", {}, "DUPLEXtoPAPERQUALITY"},
      {"Duplex:LongEdge,PaperSource:MSI,RZPaperSizeErrDetect:No", {}, "DUPLEXtoDEFAULTSOURCE"},
      {"Duplex:LongEdge,PaperSource:MP,RZPaperSizeErrDetect:Yes", {}, ""},
      {"PaperSize:Hagaki,PaperType:Thick,PaperSource:Hopper3", {}, "DEFAULTSOURCEtoOUTPAPERSIZE"},
      {"PaperSize:Hagaki,PaperType:Thick,PaperSource:MP", {}, ""},
      {"PaperSize:A5,PaperSource:Hopper3", {{534, 3}}, "PAPERSIZEtoHOPPER_500"},
      {"PaperSize:A4,PaperSource:Hopper3", {{534, 3}}, ""},
      {"PaperSource:Hopper2", {{533, 1}}, "FEEDER2toDEFAULTSOURCE"},
      {"PaperSource:Page,FaceCover:Yes,FaceCoverTray:Hopper2", {{533, 1}}, "FEEDER2toTOPCOVERPAGE"},
      {"PaperSource:Page,FaceCover:No,FaceCoverTray:Hopper2", {{533, 1}}, ""},
      {"PaperSource:Page,RZOtherPageFeed:Hopper3", {{534, 1}}, "FEEDER3toOTHERPAGE"},
      {"PaperSource:OHPInsert,OHPInsertSheetBin:Hopper2", {{533, 1}}, "FEEDER2toSLIPSHEET"},
      {"PaperSource:Page,PaperType:Thick,RZOtherPageFeed:Hopper1", {}, "PAPERQUALITYtoFEED_OTHERPAGE"},
      {"PaperSource:Page,PaperType:Thick,RZOtherPageFeed:MSI", {}, ""},
      {"PaperSource:OHPInsert,PaperType:OHP,RZOHPSheetBin:Hopper1", {}, "PAPERQUALITYtoFEED_OHP"},
      // The hopper order is a device rule; settings pass it.
      {"PaperSource:Hopper1", {{533, 1}, {534, 3}}, ""},
  };
  RunRZRules(k1420N, Family::Nt, kCases);
  // On Windows 9x, item 533 at 1 also refuses hopper 3, through the FEEDER3 rules. The same
  // PaperSource setting with the same item passes in the NT run that follows.
  RunRZRules(k1420N, Family::W9x,
             {
                 {"PaperSource:Hopper3", {{533, 1}}, "FEEDER3toDEFAULTSOURCE"},
                 {"PaperSource:Page,RZFirstPageFeed:Hopper3", {{533, 1}}, "FEEDER3to1STPAGE"},
                 {"Duplex:LongEdge,PaperSize:Hagaki", {}, "PAPERSIZEtoPAPERQUALITY"},
                 {"PaperSize:User,PaperSource:Hopper1", {}, "DEFAULTSOURCEtoOUTPAPERSIZE"},
             });
  // Shows which rule answers when several could. Two-sided printing on thick paper alone gives
  // DUPLEXtoPAPERQUALITY in the table above; with Hagaki added, DUPLEXtoOUTPAPERSIZE answers
  // instead. Thick paper is needed in this row, because Hagaki without it is already refused by
  // PAPERSIZEtoPAPERQUALITY.
  RunRZRules(k1420N, Family::Nt, {{"Duplex:LongEdge,PaperSize:Hagaki,PaperType:Thick", {}, "DUPLEXtoOUTPAPERSIZE"},
                                  {"PaperSource:Hopper3", {{533, 1}}, ""}});
}

// Unlike RZ1420N, these classes accept two-sided printing on thick paper and refuse it on OHP. A
// tray for a cover counts against the missing inserter only while that cover is switched on: with
// ReverceCover at No, the MSI back-cover tray passes even with item 552 at 0.
TEST_F(OemRZ61, RulesOfTheRZ1910Line) {
  // The manual sheet inserter (552) and the paper types, where no inherited rule answers first.
  const std::vector<RuleCase> kCases = {
      {"PaperSource:MSI", {{552, 0}}, "HOPtoPAPERSOURCE"},
      {"PaperSource:MSI", {{552, 1}}, ""},
      {"PaperSource:Page,ReverceCover:Yes,ReverceCoverTray:MSI", {{552, 0}}, "HOPtoPerPageTray"},
      {"PaperSource:Page,ReverceCover:No,ReverceCoverTray:MSI", {{552, 0}}, ""},
      {"PaperSource:OHPInsert,OHPInsertSheetBin:MSI", {{552, 0}}, "HOPtoOHPTray"},
      {"Duplex:LongEdge,PaperType:Thick2", {}, ""},
      {"Duplex:LongEdge,PaperType:Thick", {}, ""},
      {"Duplex:LongEdge,PaperType:OHP", {}, "DUPLEXtoPAPERQUALITY"},
      {"Duplex:LongEdge,PaperSource:MSI,RZPaperSizeErrDetect:No", {{552, 1}}, "DUPLEXtoDEFAULTSOURCE"},
  };
  // Both classes must give the same answers to these rows although their rule lists differ in
  // length, 18 against 14.
  for (RZ m : {k1910N, k1910NTMB}) RunRZRules(m, Family::Nt, kCases);
  // RZ1910NTMB checks the hoppers first; RZ1910N inherits the hopper rules of RZ1640N, which come before.
  RunRZRules(k1910NTMB, Family::Nt,
             {
                 {"PaperSource:Hopper4", {{535, 1}}, "HOPtoPAPERSOURCE"},
                 {"PaperSource:Page,RZFirstPageFeed:Hopper4", {{535, 1}}, "HOPtoPerPageTray"},
                 {"PaperSource:Page,RZSecondPageFeed:Hopper2", {{533, 1}}, "HOPtoPerPageTray"},
                 {"PaperSource:OHPInsert,RZOHPSheetBin:Hopper3", {{534, 1}}, "HOPtoOHPTray"},
                 // No hopper may feed postcards: a back-cover tray even while the back cover is off.
                 {"PaperSize:Hagaki,PaperType:Thick,PaperSource:Page,ReverceCover:No,ReverceCoverTray:Hopper2",
                  {{552, 1}, {222, 4}, {223, 4}, {224, 4}, {226, 4}}, "DEFAULTSOURCEtoOUTPAPERSIZE"},
                 {"PaperSize:Hagaki,PaperType:Thick,PaperSource:OHPInsert,RZOHPSheetBin:Hopper4", {},
                  "DEFAULTSOURCEtoOUTPAPERSIZE"},
                 {"PaperSize:Hagaki,PaperType:Thick,PaperSource:MSI", {{552, 1}}, ""},
                 {"FitToOutPaper:2Up,PaperSize:B5->A4", {}, "NUPtoPAPERSIZE"},
             });
  // The same setting and item give HOPtoPAPERSOURCE on RZ1910NTMB. Here an inherited rule stands
  // earlier in the list, so the refusal carries another name; moving the inherited rules behind
  // the own ones would change this answer.
  RunRZRules(k1910N, Family::Nt, {{"PaperSource:Hopper4", {{535, 1}}, "FEEDER4toDEFAULTSOURCE"}});
}

TEST_F(OemRZ61, RulesOfRZ2070N) {
  // The value in items 532 to 534 says what is fitted at hoppers 1 to 3 and so which size rule
  // applies. With 4 at hopper 2, B5 and OHP are refused but A4 passes; with 5, Hagaki is refused;
  // with 6 at hopper 1, A3 is refused. The limit binds the chosen hopper: OHP from hopper 1 passes
  // while hopper 2 holds the 4.
  RunRZRules(k2070N, Family::Nt,
             {
                 {"PaperSize:B5,PaperSource:Hopper2", {{533, 4}}, "PAPERSIZEtoHOPPER_2000"},
                 {"PaperSize:A4,PaperSource:Hopper2", {{533, 4}}, ""},
                 {"PaperSize:8.5X11,PaperSource:Hopper3", {{534, 4}}, ""},
                 {"PaperSize:A4,PaperSource:Hopper2,PaperType:OHP", {{533, 4}}, "PAPERQUALITYtoHOPPER_2000"},
                 {"PaperSize:A4,PaperSource:Hopper1,PaperType:OHP", {{533, 4}}, ""},
                 {"PaperSize:A3,PaperSource:Hopper1", {{532, 6}}, "PAPERSIZEtoA4_500"},
                 {"PaperSize:A3,PaperSource:Hopper1,OutBin:Stacker", {{532, 5}}, ""},
                 {"PaperSize:Hagaki,PaperType:Thick,PaperSource:Hopper2", {{533, 5}}, "PAPERSIZEtoA3_500"},
                 // On the NT family the rule does not look at the user size.
                 {"PaperSource:Hopper1,OutBin:Stacker", {{532, 5}, {8, 256}, {1298, 2099}, {1299, 2970}}, ""},
                 {"PaperSize:A3,PaperSource:Auto,OutBin:HighCapacityStacker", {}, ""},
                 {"PaperSize:A3,PaperSource:Hopper1,OutBin:HighCapacityStacker", {}, "DEFAULTSOURCEtoOUTBIN"},
                 {"PaperSize:A3,PaperSource:Hopper1,OutBin:Auto", {}, "DEFAULTSOURCEtoOUTBIN"},
                 {"PaperSize:A3,PaperSource:Hopper1,OutBin:Stacker", {}, ""},
                 {"PaperSize:Hagaki,PaperType:Thick,PaperSource:Auto,OutBin:HighCapacityStacker", {{532, 6}, {533, 6},
                  {534, 6}}, "DEFAULTSOURCEtoOUTBIN"},
                 {"PaperSize:Hagaki,PaperType:Thick,PaperSource:Auto,OutBin:Stacker", {{532, 6}, {533, 6}, {534, 6}},
                  ""},
                 {"PaperSize:Hagaki,PaperType:Thick,PaperSource:Auto,OutBin:Stacker", {{532, 6}, {533, 6}, {534, 1}},
                  "A4_500toDEFAULTSOURCE"},
                 {"PaperSize:Hagaki,PaperType:Thick,PaperSource:Hopper3,OutBin:Stacker", {{532, 6}, {533, 6}, {534, 2}},
                  "A4_500toDEFAULTSOURCE"},
                 {"PaperSize:Hagaki,PaperType:Thick,PaperSource:Hopper2,OutBin:Stacker", {{532, 6}, {533, 6}, {534, 2}},
                  ""},
                 {"PaperSize:Hagaki,PaperType:Thick,PaperSource:MSI,OutBin:Stacker", {{532, 6}, {533, 6}, {534, 1}},
                  ""},
                 {"Duplex:LongEdge,PaperSource:MSI,RZPaperSizeErrDetect:No", {}, "DUPLEXtoDEFAULTSOURCE"},
                 {"PaperSource:Hopper2", {{533, 1}}, "FEEDER2toDEFAULTSOURCE"},
             });
  // On Windows 9x the user size in items 1298 and 1299 does count: 2100 by 2970 passes, while 2970
  // by 2099 is refused by PAPERSIZEtoA3_500. The automatic output bin also passes here with A3
  // from hopper 1, where the NT family answers DEFAULTSOURCEtoOUTBIN.
  RunRZRules(k2070N, Family::W9x,
             {
                 {"PaperSize:User,PaperSource:Hopper1", {{532, 5}, {1298, 2100}, {1299, 2970}}, ""},
                 {"PaperSize:User,PaperSource:Hopper1", {{532, 5}, {1298, 2970}, {1299, 2099}}, "PAPERSIZEtoA3_500"},
                 {"PaperSize:A3,PaperSource:Hopper1,OutBin:Auto", {}, ""},
             });
}

TEST_F(OemRZ61, HopperOrderOnTheDeviceOptions) {
  InstallRZ(k1420N, Family::Nt);
  // The refusal needs both facts to be known: item 533 at 1 together with a fitted hopper 3. An
  // absent item 533 is not taken as a missing hopper, so the options pass.
  RunOptionCases({
      {"hopper 2 missing above hopper 3", {{533, 1}, {534, 3}}, 0, {}, "FEEDER2toFEEDER3"},
      {"both missing", {{533, 1}, {534, 1}}, 1},
      {"hopper 2 unknown", {{533, kAbsent}, {534, 3}}, 1},
  });
  InstallRZ(k1910NTMB, Family::Nt);
  // The RZ1910 classes carry a second device rule, which checks the next pair of hoppers in the
  // same way: 534 at 1 below 535 at 3 is refused.
  RunOptionCases({{"hopper 3 missing above hopper 4", {{534, 1}, {535, 3}}, 0, {}, "FEEDER3toFEEDER4"}});
  InstallRZ(k2070N, Family::Nt);
  // The rule bears the same name as on RZ1420N but refuses another combination: with the
  // 2000-sheet unit, 533 at 4, hopper 3 must be missing. So 534 at 6 fails and 534 at 1 passes,
  // while 533 and 534 both at 6 are accepted.
  RunOptionCases({
      {"hopper 3 below the 2000-sheet unit", {{533, 4}, {534, 6}}, 0, {}, "FEEDER2toFEEDER3"},
      {"hopper 3 missing below the 2000-sheet unit", {{533, 4}, {534, 1}}, 1},
      {"hopper 3 below an A4 unit", {{533, 6}, {534, 6}}, 1},
  });
}

// The device converters take back the settings that the installed options no longer allow.
TEST_F(OemRZ61, DeviceConvertersFollowTheOptions) {
  // Each output bin value depends on its own tray: 2 on item 551 and 3 on item 549, so a face-up
  // bin survives a missing offset tray. Without the inserter, the page trays that hold 4 fall back
  // to 1, and only while per-page feed is on: 222, 224 and 226 change, but 223 keeps its 3. If one
  // page-tray item is absent, none is changed, which leaves 222 at 4.
  const std::vector<OptionCase> kNt = {
      {"no duplex unit", {{541, 0}, {16, 2}}, 1, {{16, 1}}},
      {"duplex unit", {{541, 1}, {16, 2}}, 1, {{16, 2}}},
      {"no offset catch tray", {{551, 0}, {137, 2}, {393, 2}}, 1, {{137, 0}, {393, 0}}},
      {"face-up bin with the offset tray missing", {{551, 0}, {549, 1}, {137, 3}, {393, 3}}, 1, {{137, 3}}},
      {"no face-up tray", {{549, 0}, {137, 3}, {393, 3}}, 1, {{137, 0}, {393, 0}}},
      {"offset tray unknown", {{551, kAbsent}, {137, 2}, {393, 2}}, 1, {{137, 2}}},
      {"no inserter, pages from MSI",
       {{552, 0}, {221, 1}, {222, 4}, {223, 3}, {224, 4}, {226, 4}, {227, 1}},
       1,
       {{222, 1}, {223, 3}, {224, 1}, {226, 1}, {227, 1}}},
      {"no inserter, no per-page feed", {{552, 0}, {221, 0}, {222, 4}}, 1, {{222, 4}}},
      {"no inserter, a page tray missing", {{552, 0}, {221, 1}, {222, 4}, {227, kAbsent}}, 1, {{222, 4}}},
      {"no inserter, OHP from MSI", {{552, 0}, {216, 1}, {217, 2}, {218, 4}}, 1, {{217, 2}, {218, 1}}},
  };
  for (RZ m : {k1910N, k1910NTMB}) {
    SCOPED_TRACE(RZName(m));
    InstallRZ(m, Family::Nt);
    RunOptionCases(kNt);
    // The Windows 9x family writes the output bin alone.
    InstallRZ(m, Family::W9x);
    RunOptionCases({{"no offset catch tray", {{551, 0}, {137, 2}, {393, 2}}, 1, {{137, 0}, {393, 2}}}});
  }
  // The other classes have none.
  InstallRZ(k1420N, Family::Nt);
  RunOptionCases({{"no duplex unit", {{541, 0}, {16, 2}}, 1, {{16, 2}}}});
}

TEST_F(OemRZ61, StatusFields) {
  // A row holds the given items, a byte offset in the status record and the value expected there.
  // Some values come from two items together: 138 at 4 with 140 at 3 gives 102 at offset 18 and
  // 106 at offset 12, but offset 12 stays 0 with 138 at 2. A code with no counterpart, such as
  // paper size 5, is reported as 0.
  const std::vector<RecordFieldCase> kShared = {
      {{{8, 9}}, 0, 4},        {{{8, 256}}, 0, 501},   {{{8, 0}}, 0, 1},      {{{8, 5}}, 0, 0},
      {{{20, 600}}, 216, 3},   {{{20, 1200}}, 216, 6}, {{{138, 4}, {140, 3}}, 18, 102}, {{{138, 4}, {140, 3}}, 12, 106},
      {{{138, 2}, {140, 3}}, 12, 0}, {{{138, 1}, {140, 4}}, 12, 0}, {{{210, -100}}, 110, -100},
      {{{100, 1}}, 928, 2},
  };
  for (RZ m : kLaterRZ) {
    SCOPED_TRACE(RZName(m));
    InstallRZ(m, Family::Nt);
    RunStatusFields(kShared);
  }
  // Paper source: the feed modes first on the classes that have them; source map A or B.
  InstallRZ(k1420N, Family::Nt);
  // Item 216 is looked at before 221, and 221 before 13: with 216 and 221 both on, the source is
  // 109, and 221 alone gives 108. Any value but 0 need not be 1 to count, as 221 at 5 shows. In
  // this class's source map, 257 gives 104 and 256 gives 0.
  RunStatusFields({{{{216, 1}, {221, 1}}, 24, 109}, {{{221, 5}}, 24, 108}, {{{13, 256}}, 24, 0}, {{{13, 257}}, 24, 104},
                   {{{226, 2}}, 258, 103},         {{{136, 6}}, 62, 42},  {{{231, 1}}, 936, 1}, {{{215, 1}}, 6, 1},
                   {{{137, 2}}, 22, 0}});
  for (RZ m : {k1910N, k1910NTMB}) {
    SCOPED_TRACE(RZName(m));
    InstallRZ(m, Family::Nt);
    // Here 256 is the tray code that gives 104. Offset 62 also uses other codes than on RZ1420N:
    // item 136 at 2 gives 42, where that class needs 6. Offset 936 is filled by RZ1910N but stays
    // 0 on RZ1910NTMB.
    RunStatusFields({{{{13, 256}}, 24, 104}, {{{221, 1}}, 24, 108}, {{{136, 2}}, 62, 42}, {{{136, 3}}, 62, 6},
                     {{{137, 2}}, 22, 31},   {{{141, 4}}, 976, 5},  {{{231, 1}}, 936, static_cast<SHORT>(m == k1910N ? 1 : 0)}});
  }
  InstallRZ(k2070N, Family::Nt);
  // This class has no feed modes, so item 216 at 1 is passed over and item 13 at 1 gives 101.
  // Items 215 and 226 likewise leave their fields at 0.
  RunStatusFields({{{{216, 1}, {13, 1}}, 24, 101}, {{{13, 256}}, 24, 0}, {{{137, 2}}, 22, 103}, {{{101, 1}}, 924, 1},
                   {{{215, 1}}, 6, 0},             {{{226, 1}}, 258, 0}});
  // The header/footer text, cut to its field, also where no switch is reported.
  for (RZ m : {k1910NTMB, k2070N}) {
    InstallRZ(m, Family::Nt);
    const PrintStatus s = Status({{204, 65500}}, {{233, std::string(100, 'h')}, {85, std::string(15, 'f')}});
    // Of 100 characters, 67 fit the 68-byte field, since one byte is kept for the terminator. The
    // 15 characters of the next text just fit their 16 bytes and are not cut.
    EXPECT_EQ(TextAt(&s, 2970, 68), std::string(67, 'h'));
    EXPECT_EQ(TextAt(&s, 488, 16), std::string(15, 'f'));
    EXPECT_EQ(LongAt(&s, 2848), 65500);
  }
}

TEST_F(OemRZ61, DeviceRecords) {
  InstallRZ(k1420N, Family::Nt);
  // Offset 270 is reported as 1 even with item 541 at 0, and the update rows below show that this
  // class does not write 541 either. Item 596 goes into the record one higher, 18 as 19. A memory
  // size in item 531 without a row in the class's table is reported as 0.
  RunDeviceFields({
      {{{541, 0}}, 270, 1},          {{{531, 147456}}, 772, 118}, {{{531, 155648}}, 772, 0}, {{{532, 3}}, 872, 3},
      {{{533, 4}}, 874, 0},          {{{596, 18}}, 898, 19},      {{{598, 0x814D}}, 900, 333}, {{{598, 100}}, 900, -100},
      {{{535, 3}}, 878, 0},          {{{768, 1}}, 896, 1},
  });
  const std::vector<BYTE> d = Device({{597, 2200}, {599, 30000}});
  // Checked fatally, because the reads that follow use fixed offsets into the returned bytes.
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(LongAt(d.data(), 1304), 2200);
  EXPECT_EQ(LongAt(d.data(), 1308), 30000);
  // Sets the four items to 9 before the update cases, so an item still at 9 afterwards shows that
  // a value out of range was not written.
  const auto given1200 = [] {
    for (DWORD id : {596u, 597u, 598u, 599u}) SetInt(id, 9);
  };
  // Item 598 stores a size with its sign in the top bit, set for positive numbers. A pixel of
  // 6000, or 0x1770, is stored as 0x9770, and -1800 as plain 1800; read back, 0x814D gives 333 and
  // 100 gives -100. Values past the range, such as 6001 or a gamma of 65501, leave the item alone,
  // and the update still answers 1.
  RunDeviceCases(
      {
          {"memory 133", [](DeviceInfo& i) { Put(i, 772, 133); }, 1, {{531, 540672}}},
          {"1200 dpi pattern", [](DeviceInfo& i) { Put(i, 898, 19); }, 1, {{596, 18}}},
          {"1200 dpi pixel -1800", [](DeviceInfo& i) { Put(i, 900, -1800); }, 1, {{598, 1800}}},
          {"1200 dpi pixel 6000", [](DeviceInfo& i) { Put(i, 900, 6000); }, 1, {{598, static_cast<SHORT>(0x9770)}}},
          {"1200 dpi pixel 6001", [](DeviceInfo& i) { Put(i, 900, 6001); }, 1, {{598, 9}}},
          {"1200 dpi gamma 65501", [](DeviceInfo& i) { PutLong(i, 1304, 65501); }, 1, {{597, 9}}},
          {"1200 dpi gamma 100", [](DeviceInfo& i) { PutLong(i, 1304, 100); }, 1, {{597, 100}}},
          {"1200 dpi luminosity 40000", [](DeviceInfo& i) { PutLong(i, 1308, 40000); }, 1, {{599, 40000}}},
          {"the duplex unit is not written", [](DeviceInfo& i) { Put(i, 270, 2); }, 1, {{541, 1}}, {}, {{541, 1}}},
          {"a zeroed pixel writes 0", [](DeviceInfo& i) { Put(i, 900, 0); }, 1, {{598, 0}}},
      },
      given1200);

  InstallRZ(k1910N, Family::Nt);
  RunDeviceFields({{{{531, 57344}}, 772, 0}, {{{531, 90112}}, 772, 113}, {{{551, 1}}, 284, 1}, {{{552, 0}}, 288, 2},
                   {{{550, 1}}, 290, 0}});
  // The update does more than copy fields: with the face-up tray reported as missing, item 549
  // goes to 0 and the output bin items 137 and 393 fall from 3 to 0, the same correction as in the
  // device converter test. A memory code without a row leaves item 531 as it was.
  RunDeviceCases({
      {"memory 108 has no row", [](DeviceInfo& i) { Put(i, 772, 108); }, 1, {{531, 7}}, {}, {{531, 7}}},
      {"offset catch tray", [](DeviceInfo& i) { Put(i, 284, 1); }, 1, {{551, 1}}, {}, {{551, 0}}},
      {"no face-up tray takes the face-up bin back", [](DeviceInfo& i) { Put(i, 274, 2); }, 1,
       {{549, 0}, {137, 0}, {393, 0}}, {}, {{549, 1}, {137, 3}, {393, 3}}},
  });
  InstallRZ(k1640N, Family::Nt);
  // RZ1640N has the memory row that RZ1910N lacks: 57344 gives 108 here and 0 there, so the two
  // tables must be kept apart.
  RunDeviceFields({{{{531, 57344}}, 772, 108}});

  InstallRZ(k2070N, Family::Nt);
  // Which unit codes are reported depends on the hopper and the class. Item 533 at 4 is reported
  // as 4 here but as 0 on RZ1420N, and item 532 at 2 is reported as 0.
  RunDeviceFields({{{{532, 5}}, 872, 5}, {{{532, 2}}, 872, 0}, {{{533, 4}}, 874, 4}, {{{548, 1}}, 880, 1},
                   {{{531, 290816}}, 772, 127}, {{{535, 3}}, 878, 0}});
  // The hopper 2 row starts with item 534 at 1, because the FEEDER2toFEEDER3 rule accepts the unit
  // coded 4 only together with a missing hopper 3.
  RunDeviceCases({
      {"stacker", [](DeviceInfo& i) { Put(i, 880, 1); }, 1, {{548, 1}}, {}, {{548, 0}}},
      {"hopper 1 unit", [](DeviceInfo& i) { Put(i, 872, 6); }, 1, {{532, 6}}},
      {"hopper 2 unit, hopper 3 missing", [](DeviceInfo& i) { Put(i, 874, 4); }, 1, {{533, 4}}, {}, {{534, 1}}},
      {"memory 104", [](DeviceInfo& i) { Put(i, 772, 104); }, 1, {{531, 28672}}},
  });
}

// A gamma or luminosity out of its window is neither written nor traced; one inside it is traced before it is
// written.
TEST_F(OemRZ61, HalftoneWindowsTraceOnlyWhatTheyWrite) {
  for (RZ m : {k1420N, k1170N}) {
    SCOPED_TRACE(RZName(m));
    InstallRZ(m, Family::Nt);
    for (bool inside : {false, true}) {
      SCOPED_TRACE(inside ? "inside" : "outside");
      StartItems();
      SinkScope s;
      ASSERT_NE(Open(kLogTrace), nullptr);
      DeviceInfo d{};
      // Starts from the record as the class reads it, so that the four halftone fields are what
      // the test changes.
      h->object->GetDeviceInfo(&d);
      // Between them the four fields touch both ends of both windows, 100 to 65500 for gamma and
      // 2500 to 40000 for luminosity. The other value of each pair lies one step outside.
      PutLong(d, 864, inside ? 100 : 99);
      PutLong(d, 868, inside ? 40000 : 40001);
      PutLong(d, 1304, inside ? 65500 : 65501);
      PutLong(d, 1308, inside ? 2500 : 2499);
      // Drops the lines written while opening and reading, leaving those of the update.
      s.sink.rows.clear();
      // The answer is 1 in both passes: a value outside its window is skipped and does not make
      // the update fail.
      EXPECT_EQ(h->object->SetDeviceInfo(&d), 1);
      std::vector<std::string> traced;
      for (const std::string& line : s.sink.Texts())
        if (line.find("DevGamma") != std::string::npos || line.find("Luminosity") != std::string::npos)
          traced.push_back(line);
      std::vector<std::string> want;
      // Outside the windows no line is expected. The two fields for 1200 dpi are traced by RZ1420N
      // alone of the two models, after the common ones; the vectors are compared whole, so the
      // order counts.
      if (inside) {
        want = {"lpInfo->lHalfToneDevGamma", "lpInfo->lHalfToneLuminosity"};
        if (m == k1420N) want.insert(want.end(), {"lpInfo->lRZHalfToneDevGamma1200", "lpInfo->lRZHalfToneLuminosity1200"});
      }
      EXPECT_EQ(traced, want);
      Close();
    }
  }
}

// Without the driver data the status answers 0 and leaves the record, the device update writes nothing.
TEST_F(OemRZ61, WithoutTheDriverData) {
  // Takes the class as a template argument and runs the same checks on its variant without driver
  // data. The registration is a local object that stays alive until after Close, and the name and
  // model number are the same for every class.
  const auto run = [&]<class C>(const char* what) {
    SCOPED_TRACE(what);
    InstallUnregistered<WithoutDriverData<C>> reg(machine, std::string(catalogue::kFixtel42Pcl.name), "1.0.0.0",
                                                  kKindOem, 301, 4054);
    OemRZItems();
    ASSERT_NE(Open(), nullptr);
    PrintStatus s;
    // Fills the record with 0xFF bytes, so that a first word still at -1 shows that GetStatus did
    // not touch it.
    std::memset(&s, 0xFF, sizeof s);
    EXPECT_EQ(h->object->GetStatus(&s), 0);
    EXPECT_EQ(Word(&s, 0), -1);
    DeviceInfo d{};
    EXPECT_EQ(h->object->GetDeviceInfo(&d), 0);
    // Memory code 133 is one that RZ1420N would turn into 540672 in item 531. With no driver data,
    // the save count and the item must both stay at 0.
    Put(d, 772, 133);
    EXPECT_EQ(h->object->SetDeviceInfo(&d), 0);
    EXPECT_EQ(CMemoryItems::saves, 0);
    EXPECT_EQ(Int(531), 0);
    Close();
  };
  // The class cannot be deduced from the arguments, so the lambda's call operator has to be named
  // to pass it.
  run.operator()<CQvDvmdRZ1420N>("RZ1420N");
  run.operator()<CQvDvmdRZ1910N>("RZ1910N");
  run.operator()<CQvDvmdRZ2070N>("RZ2070N");
  run.operator()<CQvDvmdRZ1640N>("RZ1640N");
  run.operator()<CQvDvmdRZ1680CWRSL>("RZ1680CWRSL");
}

// The ignore-ID table's scope has no category, its text as the caption: written with the verbose flag, not
// with the trace flag alone.
TEST_F(OemRZ61, IgnoreTableScopeUnderItsCaption) {
  // Joins the models of both lists and adds RZ1680CWRSL, as the table must be announced in the
  // same way by each of them.
  std::vector<RZ> models(std::begin(kAllRZ), std::end(kAllRZ));
  models.insert(models.end(), std::begin(kLaterRZ), std::end(kLaterRZ));
  models.push_back(k1680CWRSL);
  for (RZ m : models) {
    SCOPED_TRACE(RZName(m));
    InstallRZ(m, Family::Nt);
    for (DWORD flags : {kLogVerbose, kLogTrace}) {
      ASSERT_NE(Open(flags), nullptr);
      // The sink is set up after Open, so the lines it holds come from CreateIgnoreIDTable and not
      // from opening the driver. That makes the check on the first line, and on there being none,
      // meaningful.
      SinkScope s;
      h->object->CreateIgnoreIDTable();
      const auto lines = s.sink.Texts();
      if (flags == kLogVerbose) {
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "無視IDテーブル生成{");
      } else {
        EXPECT_TRUE(lines.empty());
      }
      Close();
    }
  }
}

// ---- RZ1680CWRSL

TEST_F(OemRZ61, MembersOfRZ1680CWRSL) {
  InstallRZ(k1680CWRSL, Family::Nt);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters), rules = Names(h->object->rules);
  // Fatal, as indexes 30 and 47 below need a list of at least 48 entries.
  ASSERT_EQ(converters.size(), 79u);
  EXPECT_EQ(converters.front(), "AC_Orientation");
  EXPECT_EQ(converters[30], "AC_SPL_SetDefault");
  // The names are compared as the members carry them, and this one has no "AC_" in front.
  EXPECT_EQ(converters[47], "RZPageUnit");
  EXPECT_EQ(converters.back(), "AC_RZPaperSizeErrDetect");
  ASSERT_EQ(rules.size(), 19u);
  EXPECT_EQ(rules.front(), "CSR_NUPtoPAPERSIZE");
  EXPECT_EQ(rules[2], "CSR_FORMFILE");
  EXPECT_EQ(rules[3], "CSR_PRINTTYPEtoUSERNAME");
  EXPECT_EQ(rules.back(), "CSR_PAPERQUALITYtoFEED_OHP");
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"CSR_FEEDER2toFEEDER3", "CSR_FEEDER3toFEEDER4", "DEVCSR_JobOwnerName"}));
  EXPECT_EQ(Names(h->object->deviceConverters), (std::vector<std::string>{"AC_HDD", "AC_CONFIDENTIALUSERNAME"}));
  Close();
}

// The confidential print type is looked up first, then the user name, then the type's value, each once.
TEST_F(OemRZ61, ConfidentialUserNameLooksTheTypeUpFirst) {
  InstallRZ(k1680CWRSL, Family::Nt);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The reads are compared item by item: 431 is looked up, then the name in 432. With an empty
  // name the value of 431 is read as well, whether the answer is 1 or 0; with the name "x" the run
  // ends after two reads.
  RunConfidentialUserNameReads(*h->object, {{"", 1, {431, 432, 431}}, {"", 0, {431, 432, 431}}, {"x", 1, {431, 432}}});
  // The runner tells a wrong start of the reads.
  EXPECT_NONFATAL_FAILURE(RunConfidentialUserNameReads(*h->object, {{"x", 1, {432, 431}}}), "k.reads");
  Close();
}

// The duplex unit is asked only when a two-sided word is given.
TEST_F(OemRZ61, DuplexAsksTheUnitAtTheTwoSidedWordsOfRZ1680CWRSL) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    InstallRZ(k1680CWRSL, f);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    // A word that is not known is refused after looking at item 16 alone. This differs from the
    // RZ1610N class, which asks for item 541 whatever the word is.
    ExpectRefusedWordReads(*h->object, {{"AC_Duplex", 1004, {16}}});
    // The count in each row is the number of times item 541 is read. "None" reads it 0 times and
    // succeeds even with the unit at 0; "LongEdge" and "ShortEdge" read it once, and with the unit
    // at 0 the word is refused and item 16 keeps its 1.
    RunConverterCallReads(*h->object, {{"the unit", {541}}},
                          {
                              {"AC_Duplex", 1004, "None", {{{16, 3}, {541, 0}}, 1, {0}, {}, {}, 0, {{16, 1}}}},
                              {"AC_Duplex", 1004, "LongEdge", {{{16, 1}, {541, 1}}, 1, {1}, {}, {{16, 541}}, 0, {{16, 2}}}},
                              {"AC_Duplex", 1004, "ShortEdge", {{{16, 1}, {541, 0}}, 0, {1}, {}, {{16, 541}}, 0, {{16, 1}}}},
                          });
    Close();
  }
}

TEST_F(OemRZ61, ConvertersOfRZ1680CWRSL) {
  // On this class "SetDefault:" takes no exempted names, so "SetDefault:PaperSize" is refused. The
  // reset is also all or nothing: with item 230 absent, the answer is 0 and item 8 keeps its 8.
  // The copy count in item 12 is not reset.
  InstallRZ(k1680CWRSL, Family::Nt);
  // Limits are shown by neighbouring rows: a document name of 24 characters is accepted and one of
  // 25 refused, and scale 25 is accepted and 24 refused. A hopper is checked against its option,
  // so Hopper3 fails with item 534 at 1 and succeeds with 2. The lightness and contrast words need
  // an object name with the amount in brackets, which is why a bare "50" is refused.
  RunSettings(
      {
          {"SetDefault:", {{8, 8}, {16, 2}, {13, 1}, {178, 1}, {431, 1}, {281, 3}, {230, 1}, {12, 5}}, 1,
           {{8, 9}, {16, 1}, {13, 7}, {178, 7}, {431, 0}, {281, 0}, {230, 0}, {12, 5}}},
          {"SetDefault:PaperSize", {{8, 8}}, 0, {{8, 8}}},
          {"SetDefault:", {{8, 8}, {230, kAbsent}}, 0, {{8, 8}}},
          {"PrintType:Yes", {{550, 0x80001}}, 1, {{431, 1}}},
          {"PrintType:SamplePrint", {{550, 0}}, 0},
          {"PrintType:No", {}, 1, {{431, 0}}},
          {"ConfidentialDocumentName:" + std::string(24, 'd'), {}, 1},
          {"ConfidentialDocumentName:" + std::string(25, 'd'), {}, 0},
          {"ConfidentialDocumentNameType:Auto", {}, 1, {{434, 1}}},
          {"OutPaper:SameAsPaperSize", {{131, 9}, {183, 9}}, 1, {{131, 0}, {183, 0}}},
          {"PaperSize:LP", {}, 0},
          {"PaperSize:User", {}, 0},
          {"PaperSize:LP->A4", {}, 1, {{8, 270}}},
          {"Scale:24", {}, 0},
          {"Scale:25", {}, 1, {{135, 25}, {187, 25}}},
          {"RZPrintFacePosUpper:-32668", {}, 0},
          {"RZPrintReversePosLeft:32766", {}, 1, {{145, 32766}}},
          {"NupOrientation:JunYOKO", {{140, 5}, {191, 5}}, 1, {{140, 0}, {191, 0}}},
          {"Duplex:LongEdge", {{541, 0}}, 0},
          {"Duplex:LongEdge", {{541, 1}}, 1, {{16, 2}}},
          {"PaperSource:Hopper3", {{534, 2}}, 1, {{13, 2}, {178, 2}}},
          {"PaperSource:Hopper3", {{534, 1}}, 0},
          {"PaperSource:MP", {}, 0},
          {"PaperSource:Page", {}, 0},
          {"RZOtherPageFeed:MSI", {}, 1, {{224, 4}, {13, 4}, {192, 4}, {178, 4}}},
          {"RZFirstPageFeed:Same", {}, 1, {{222, 300}, {282, 300}}},
          {"RZFirstPageFeed:Hopper4", {{535, 1}}, 0},
          {"ReverceCoverTray:Hopper4", {}, 1, {{227, 256}, {285, 256}}},
          {"RZPageUnit:Yes", {}, 1, {{221, 1}, {194, 1}, {230, 1}}},
          {"RZPageUnit:Yes", {{194, kAbsent}}, 0},
          {"OHPInsertSheet:Yes", {}, 1, {{216, 1}, {195, 1}, {220, 1}}},
          {"OHPInsertSeet:No", {{216, 1}, {195, 1}, {220, 1}}, 1, {{216, 0}, {195, 0}, {220, 0}}},
          {"PaperType:OHP", {}, 1, {{420, 20}, {281, 20}}},
          {"PaperTypeForAPS:OHP", {}, 1, {{136, 6}, {188, 6}}},
          {"AdjustObjectLightness:Image[-100]", {{423, 3}}, 1, {{426, -100}, {423, 3}}},
          {"AdjustObjectLightness:All[101]", {}, 0},
          {"AdjustObjectContrast:50", {}, 0},
          {"AdjustObjectContrast:text[7]", {}, 1, {{428, 7}, {427, 0}}},
          {"AdjustObjectContrast:Text[7]", {{430, kAbsent}}, 0},
          {"AdjustEachGraphicsObject:Yes", {}, 1, {{421, 1}}},
          {"Res:1200", {}, 0},
          {"Res:300", {}, 1, {{20, 300}}},
          {"TT-Substitute:Printer", {}, 0},
          {"TT-Substitute:Yes", {}, 1, {{105, 8}, {361, 8}}},
          // Switched off, and not answered at all.
          {"NupFrame:None", {}, 0},
          {"RZChroma:Normal", {}, 0},
          {"RZGrayDotDensity:Fine", {}, 0},
          {"RZPaperSizeErrDetect:Yes", {}, 0},
          {"OutBin:Auto", {}, 0},
          {"RZOHPSheetBin:Hopper1", {}, 0},
          // Inherited.
          {"Orientation:Land", {}, 1, {{7, 2}}},
          {"Copies:999", {}, 1, {{12, 999}}},
          {"RZHFString:abc", {}, 1},
      },
      kWorkingOnly);
  InstallRZ(k1680CWRSL, Family::W9x);
  // "SameAsPaperSize" writes 356 here, where the NT family writes 0, and an absent item 194 no
  // longer stops "RZPageUnit:Yes" because that second item is not written. NupOrientation still
  // writes both of its items. PrintType accepts 0x91B59 in item 550 here and 0x80001 on NT,
  // although the device record reports 0 for those same pairs.
  RunSettings(
      {
          {"SetDefault:", {{262, 1}, {183, 1}, {136, 2}}, 1, {{262, 0}, {183, 1}, {136, 0}}},
          {"OutPaper:SameAsPaperSize", {{183, 9}}, 1, {{131, 356}, {183, 9}}},
          {"PaperSize:User", {}, 1, {{8, 256}}},
          {"PaperSource:Hopper2", {{178, 9}}, 1, {{13, 3}, {178, 9}}},
          {"RZPageUnit:Yes", {{194, kAbsent}}, 1, {{221, 1}, {230, 1}}},
          {"NupOrientation:GyakuYOKO", {}, 1, {{140, 2}, {191, 2}}},
          {"PrintType:SamplePrint", {{550, 0x91B59}}, 1, {{431, 2}}},
      },
      kWorkingOnly);
}

TEST_F(OemRZ61, RulesOfRZ1680CWRSL) {
  const std::vector<TextItem> kUser = {{432, "user"}};
  // The user name in item 432 is given wherever a later rule is the point: without it,
  // "PrintType:Yes" already stops at PRINTTYPEtoUSERNAME. An absent item 432 is refused even when
  // no print type is set. For two-sided printing, the paper type is judged according to the
  // source: thick paper is refused from MSI but passes from Hopper1, and with Auto the type for
  // APS is the one that counts.
  RunRZRules(k1680CWRSL, Family::Nt,
             {
                 {"PrintType:Yes", {{550, 0x91B59}}, "PRINTTYPEtoUSERNAME"},
                 {"PrintType:Yes", {{550, 0x91B59}}, "", kUser},
                 {"PrintType:No", {}, ""},
                 {"Orientation:Port", {{432, kAbsent}}, "PRINTTYPEtoUSERNAME"},
                 {"PrintType:SamplePrint,Copies:1", {{550, 0x91B59}}, "PRINTTYPEtoCOPIES", kUser},
                 {"PrintType:SamplePrint,Copies:2", {{550, 0x91B59}}, "", kUser},
                 {"PrintType:Yes,Copies:1", {{550, 0x91B59}}, "", kUser},
                 {"PaperSize:A2,Duplex:LongEdge", {{541, 1}}, "DUPLEXtoOUTPAPERSIZE"},
                 {"PaperSize:A2,Duplex:None", {}, ""},
                 {"PaperSize:A4,OutPaper:Hagaki,Duplex:ShortEdge", {{541, 1}}, "DUPLEXtoOUTPAPERSIZE"},
                 {"PaperSource:MSI,PaperType:Recycle,Duplex:LongEdge", {{541, 1}}, ""},
                 {"PaperSource:MSI,PaperType:NormalReverce,Duplex:LongEdge", {{541, 1}}, "DUPLEXtoMANUALQUALITY"},
                 {"PaperSource:MSI,PaperType:Thick,Duplex:LongEdge", {{541, 1}}, "DUPLEXtoMANUALQUALITY"},
                 {"PaperSource:Hopper1,PaperType:Thick,Duplex:LongEdge", {{541, 1}}, ""},
                 {"PaperSource:Auto,PaperTypeForAPS:Thick,Duplex:ShortEdge", {{541, 1}}, "DUPLEXtoPAPERQUALITY"},
                 {"PaperSource:Auto,PaperTypeForAPS:HighQuality,Duplex:ShortEdge", {{541, 1}}, ""},
                 {"OHPInsertSheet:Yes,Duplex:LongEdge", {{541, 1}}, "DUPLEXtoOHPINSERTSHEET"},
                 {"OHPInsertSheet:Yes,Duplex:None", {}, ""},
                 // The inherited rules it switched off, and one it keeps.
                 {"FitToOutPaper:2Up,Zoom:Yes", {}, ""},
                 {"PaperSize:Hagaki", {}, ""},
                 {"PaperSize:Hagaki,PaperSource:Hopper2", {}, ""},
                 {"FitToOutPaper:2Up,PaperSize:A3->A4", {}, "NUPtoPAPERSIZE"},
             });
  // "SameAsPaperSize" of the Windows 9x family is 356, which no row names.
  RunRZRules(k1680CWRSL, Family::W9x, {{"PaperSize:A2,OutPaper:SameAsPaperSize,Duplex:LongEdge", {{541, 1}}, ""}});
}

TEST_F(OemRZ61, DeviceOptionsOfRZ1680CWRSL) {
  const std::vector<TextItem> kUser = {{432, "user"}};
  InstallRZ(k1680CWRSL, Family::Nt);
  // With the switches 556 at 1 and 557 at 0, an empty name is refused, while a name item that is
  // absent altogether passes; an absent 557 is still refused. The later rows follow the print type
  // in item 431: it stays at 2 when both the hard disk and a user name are there, and goes to 0
  // when either is missing.
  RunOptionCases({
      {"pop-up on, job owner off, no name", {{556, 1}, {557, 0}}, 0, {}, "JobOwnerName"},
      {"the same with a name", {{556, 1}, {557, 0}}, 1, {}, "", {{559, "o"}}},
      {"no name item", {{556, 1}, {557, 0}, {559, kAbsent}}, 1},
      {"no job-owner switch", {{557, kAbsent}}, 0, {}, "JobOwnerName"},
      {"the 9x items do not count", {{277, 1}, {278, 0}}, 1},
      {"no hard disk: normal printing", {{431, 2}}, 1, {{431, 0}}, "", kUser},
      {"hard disk and a user name", {{550, 0x91B59}, {431, 2}}, 1, {{431, 2}}, "", kUser},
      {"hard disk, empty user name", {{550, 0x91B59}, {431, 1}}, 1, {{431, 0}}},
  });
  InstallRZ(k1680CWRSL, Family::W9x);
  // Each family has its own value for a fitted disk in item 550: 0x80001 keeps the print type
  // here, while 0x91B59, which keeps it on NT, lets it fall to 0. The switches move to items 277
  // and 278.
  RunOptionCases({
      {"the NT disk does not count", {{550, 0x91B59}, {431, 2}}, 1, {{431, 0}}, "", kUser},
      {"the 9x disk", {{550, 0x80001}, {431, 2}}, 1, {{431, 2}}, "", kUser},
      {"pop-up on, job owner off, no name", {{277, 1}, {278, 0}}, 0, {}, "JobOwnerName"},
  });
}

// The job-owner rule asks the name's length once, after its two switches, and tries its row only for an empty
// text name.
TEST_F(OemRZ61, JobOwnerNameAsksTheNameLengthOnceOfRZ1680CWRSL) {
  for (Family f : {Family::W9x, Family::Nt}) {
    SCOPED_TRACE(FamilyName(f));
    InstallRZ(k1680CWRSL, f);
    ASSERT_NE(Open(), nullptr);
    // The rule is found by its name, so the test does not depend on its place among the device
    // rules; the pointer is checked before the calls below use it.
    CConstraintRule* rule = RuleNamed(*h->object, "DEVCSR_JobOwnerName");
    ASSERT_NE(rule, nullptr);
    // The cases are built for the family, because the rule reads its switches from items 556 and
    // 557 on NT and from 277 and 278 on Windows 9x.
    const std::vector<CallReadsCase> cases = JobOwnerLengthOnceCases(f == Family::Nt, 0);
    for (const CallReadsCase& c : cases)
      ExpectCallReads("DEVCSR_JobOwnerName", [&](CAttrSet* set) { return rule->Check(set); }, {}, c);
    Close();
  }
}

// A device text that still holds what the record read is neither checked nor written: an unchanged record
// keeps stored texts longer than the class writes (and is not refused for them), while a changed text is
// written as before.
TEST_F(OemRZ61, AnUnchangedRecordKeepsLongerStoredTextsOfRZ1680CWRSL) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    // The job-owner name and the account live in different items in each family, while the user
    // name 432 and the code 433 are shared.
    const DWORD owner = f == Family::Nt ? 559 : 441, account = f == Family::Nt ? 558 : 442;
    // These lengths of 30, 20, 40 and 20 exceed the 24, 12, 32 and 12 characters that the
    // RecordsOfRZ1680CWRSL test gives as the limits for an update.
    const std::vector<TextItem> stored = {{432, std::string(30, 'u')}, {433, std::string(20, 'c')},
                                          {owner, std::string(40, 'o')}, {account, std::string(20, 'a')}};
    InstallRZ(k1680CWRSL, f);
    StartItems();
    GivenTexts(stored);
    // The change does nothing, so the update receives the record just as it was read, with the
    // long texts already cut to their fields. Checking or writing those cut texts would either
    // refuse the record or shorten what is stored.
    EXPECT_EQ(ApplyDevice([](DeviceInfo&) {}), 1);
    for (const TextItem& t : stored) EXPECT_EQ(Text(t.id), t.text) << t.id;
    StartItems();
    GivenTexts(stored);
    // Offset 774 holds the user name. Changing it must write item 432 without touching the long
    // owner name and code next to it.
    EXPECT_EQ(ApplyDevice([](DeviceInfo& i) { PutText(i, 774, "new"); }), 1);
    EXPECT_EQ(Text(432), "new");
    EXPECT_EQ(Text(owner), std::string(40, 'o'));
    EXPECT_EQ(Text(433), std::string(20, 'c'));
  }
}

// Only the NT bit takes the NT family's device items: an object with neither bit reads and writes the 9x items.
TEST_F(OemRZ61, DeviceItemsWithoutTheNtBitOfRZ1680CWRSL) {
  InstallRZ(k1680CWRSL, Family::Nt);
  // The items of the two families are set against each other so that the source shows: 553 at 0
  // would give a different result, so the 2 at offset 910 comes from item 276. Header print in
  // item 555 is ignored, and 0x80001 counts as a fitted disk, as on Windows 9x.
  const RecordCase c{"neither bit", {{553, 0}, {276, 1}, {555, 1}, {550, 0x80001}, {556, 0}}, {{910, 2}, {378, 0}, {290, 1}}};
  StartItems();
  Given(c.given);
  // Built directly with the model number and not through Open, since an installed driver would
  // belong to one of the two families.
  WithoutFamilyBits<CQvDvmdRZ1680CWRSL> object(4075);
  DeviceInfo d{};
  ASSERT_EQ(object.GetDeviceInfo(&d), 1);
  ExpectRecordFields(reinterpret_cast<const BYTE*>(&d), c);
  Put(d, 910, 1);
  Put(d, 378, 1);
  // The update must write by the same choice of items as the read: 1 at offset 910 takes item 276
  // to 0, while item 555 keeps its 1 although offset 378 was changed.
  EXPECT_EQ(object.SetDeviceInfo(&d), 1);
  EXPECT_EQ(Int(276), 0);
  EXPECT_EQ(Int(555), 1);
}

TEST_F(OemRZ61, RecordsOfRZ1680CWRSL) {
  InstallRZ(k1680CWRSL, Family::Nt);
  // The layout code at offset 12 differs from the other classes: 138 at 4 with 140 at 3 gives 105
  // here and 106 there, and 106 comes from 140 at 1. The OHP insert in item 216 has its own field
  // at offset 64 and does not take over the paper source, which remains 104.
  RunStatusFields({
      {{{138, 4}, {140, 3}}, 12, 105}, {{{138, 2}, {140, 0}}, 12, 101}, {{{138, 2}, {140, 2}}, 12, 0},
      {{{138, 4}, {140, 1}}, 12, 106}, {{{420, 20}}, 62, 6},            {{{431, 2}}, 70, 3},
      {{{136, 9}}, 904, 6},            {{{423, -5}}, 110, -5},          {{{430, 7}}, 132, 7},
      {{{221, 1}}, 1096, 1},           {{{216, 1}, {13, 256}}, 24, 104}, {{{216, 1}}, 64, 1},
      {{{139, 4}}, 922, 0},            {{{226, 256}}, 258, 104},        {{{421, 1}}, 1056, 1},
  });
  const PrintStatus s = Status({}, {{435, std::string(60, 'n')}});
  // The field has 52 bytes, so 51 of the 60 characters remain beside the terminator.
  EXPECT_EQ(TextAt(&s, 780, 52), std::string(51, 'n'));

  // Record values are not item values: a hopper item of 1, meaning missing, is reported as 2, and
  // 2 as 1. The duplex unit fills two fields, offsets 270 and 272, and the job-owner switch is
  // reported as 2 when on and 8 when off.
  RunDeviceFields({
      {{{550, 0x91B59}}, 290, 1}, {{{550, 0x80001}}, 290, 0}, {{{533, 1}}, 874, 2},  {{{533, 2}}, 874, 1},
      {{{541, 1}}, 272, 1},       {{{541, 1}}, 270, 1},       {{{557, 1}}, 328, 2},  {{{557, 0}}, 328, 8},
      {{{555, 1}}, 378, 2},       {{{531, 393216}}, 772, 130}, {{{592, 3}}, 856, 0}, {{{553, 1}}, 910, 2},
  });
  const std::vector<BYTE> d = Device({}, {{559, "owner"}, {432, "user"}, {433, "code"}, {558, "account"}});
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(TextAt(d.data(), 416, 36), "owner");
  EXPECT_EQ(TextAt(d.data(), 774, 25), "user");
  EXPECT_EQ(TextAt(d.data(), 1746, 13), "code");
  EXPECT_EQ(TextAt(d.data(), 715, 24), "account");
  // Switching the disk off clears one bit and keeps the rest of item 550: 0x91B59 becomes 0x11B59.
  // The rows with a text over its limit also change an ordinary field, and that item must stay at
  // 0, so the texts have to be checked before anything is saved. The 13-character code is filled
  // in without a terminator, because it takes the whole 13-byte field.
  RunDeviceCases({
      {"hard disk off", [](DeviceInfo& i) { Put(i, 290, 2); }, 1, {{550, 0x11B59}}},
      {"all hoppers missing", [](DeviceInfo& i) { Put(i, 874, 2), Put(i, 876, 2), Put(i, 878, 2); }, 1,
       {{533, 1}, {534, 1}, {535, 1}}},
      {"header print", [](DeviceInfo& i) { Put(i, 378, 2); }, 1, {{555, 1}}},
      {"job owner off", [](DeviceInfo& i) { Put(i, 328, 8); }, 1, {{557, 0}}, {}, {{557, 1}}},
      {"texts at their limits", [](DeviceInfo& i) {
         // With their terminators, these texts take 33 and 13 bytes, within the 36 and 24 bytes of
         // their fields.
         PutText(i, 416, std::string(32, 'o')), PutText(i, 715, std::string(12, 'a'));
         // These two fill their fields exactly: 24 characters and the terminator take 25 bytes,
         // and 12 take 13.
         PutText(i, 774, std::string(24, 'u')), PutText(i, 1746, std::string(12, 'c'));
       }, 1, {}, {{559, std::string(32, 'o')}, {558, std::string(12, 'a')}, {432, std::string(24, 'u')},
                  {433, std::string(12, 'c')}}},
      // A text over its limit stops the update: nothing is saved.
      {"job-owner name of 33", [](DeviceInfo& i) { PutText(i, 416, std::string(33, 'o')), Put(i, 290, 1); }, 0,
       {{550, 0}}, {{559, ""}}},
      {"code of 13", [](DeviceInfo& i) { std::memset(reinterpret_cast<BYTE*>(&i) + 1746, 'c', 13), Put(i, 910, 2); },
       0, {{553, 0}}, {{433, ""}}},
      {"user name of 25", [](DeviceInfo& i) { PutText(i, 774, std::string(25, 'u')); }, 0, {}, {{432, ""}}},
  });
  // The Windows 9x family: its own items, and no header print setting.
  InstallRZ(k1680CWRSL, Family::W9x);
  // The value 0x91B59 that means a fitted disk on NT is reported as 0 here, neither fitted (1) nor
  // missing (2).
  RunDeviceFields({{{{550, 0x80001}}, 290, 1}, {{{550, 0}}, 290, 2}, {{{550, 0x91B59}}, 290, 0},
                   {{{278, 0}}, 328, 8},       {{{555, 1}}, 378, 0}, {{{276, 1}}, 910, 2}});
  // Item 559 must stay empty when the owner name is written to 441, which shows that the update
  // does not also fill the NT item.
  RunDeviceCases({
      {"hard disk on", [](DeviceInfo& i) { Put(i, 290, 1); }, 1, {{550, 0x80001}}},
      {"job-owner name", [](DeviceInfo& i) { PutText(i, 416, "owner"); }, 1, {}, {{441, "owner"}, {559, ""}}},
      {"header print is not written", [](DeviceInfo& i) { Put(i, 378, 2); }, 1, {{555, 0}}},
  });
}

}  // namespace
