// RZ3740WRSL and its derived models (its duplex variant, RZ3620WRSL and that model's duplex variant):
// registrations, lists, converters, rules, device options and rules, status and device records.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "settingslib/models/tests/oem_rz_fixture.h"

namespace {

using namespace modeltest;

void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
// A text into a field of `size` bytes, zero-filled; without its zero when the text fills the field.
void PutText(DeviceInfo& d, size_t offset, size_t size, const std::string& text) {
  BYTE* at = reinterpret_cast<BYTE*>(&d) + offset;
  std::memset(at, 0, size);
  std::memcpy(at, text.data(), std::min(size, text.size()));
}

enum class Line { k3740, k3740Variant, k3620Variant, k3620 };
constexpr Line kLine[] = {Line::k3740, Line::k3740Variant, Line::k3620Variant, Line::k3620};
constexpr LONG kModelId[] = {4079, 4078, 4077, 4076};
const char* LineName(Line m) {
  constexpr const char* kNames[] = {"RZ3740WRSL", "RZ3740WRSLVariant1", "RZ3620WRSLVariant1", "RZ3620WRSL"};
  return kNames[static_cast<int>(m)];
}
const std::vector<catalogue::RangeName>& NamesOf(Line m) {
  switch (m) {
    case Line::k3740: return catalogue::RZ3740WRSLDriverNames();
    case Line::k3740Variant: return catalogue::RZ3740WRSLVariant1DriverNames();
    case Line::k3620Variant: return catalogue::RZ3620WRSLVariant1DriverNames();
    case Line::k3620: break;
  }
  return catalogue::RZ3620WRSLDriverNames();
}

class OemRZ3740 : public TwoFamilyTest {
 protected:
  void Use(Line m, Family f) {
    if (f == Family::W9x) {
      Use9xFamily();
    } else {
      UseNtFamily();
    }
    Install(catalogue::NameOf(NamesOf(m)[0]), "1.0.0.0", RZ3740Items);  // the same name on both families
  }
};

TEST_F(OemRZ3740, RegistrationsAndLists) {
  std::vector<std::string> all;
  const std::vector<std::type_index> kClasses = {typeid(CQvDvmdRZ3740WRSL), typeid(CQvDvmdRZ3740WRSLVariant1),
                                                 typeid(CQvDvmdRZ3620WRSLVariant1), typeid(CQvDvmdRZ3620WRSL)};
  for (Line m : kLine) {
    const int i = static_cast<int>(m);
    for (const auto& n : NamesOf(m)) {
      all.push_back(catalogue::NameOf(n));
      RunRegistrationCases({{catalogue::NameOf(n), "1.0.0.0", kClasses[i], 301, kModelId[i], kKindOem},
                            {catalogue::NameOf(n), "3.0.0.0", kClasses[i], 301, kModelId[i], kKindOem},
                            {catalogue::NameOf(n), "0.9.0.0"}},
                           RZ3740Items);
    }
  }
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::unique(all.begin(), all.end()), all.end());

  const std::vector<std::string> kOwnConverters = {
      "AC_PrintType",        "AC_PaperSize",         "AC_OutPaperSize",    "AC_Scale",          "AC_NupOrientation",
      "AC_PaperSource",      "AC_PaperType",         "AC_PaperTypeForAPS", "AC_FaceCoverTray",  "AC_RZFirstPageFeed",
      "AC_RZSecondPageFeed", "AC_RZOtherPageFeed",   "AC_ReverceCoverTray", "AC_OHPInsertSheetBin", "AC_Res",
      "AC_NupFrame",         "AC_RZChroma",          "AC_RZPaperSizeErr"};
  const std::vector<std::string> kRules = {
      "CSR_NUPtoPAPERSIZE",          "CSR_ORIENTATIONtoPAPERSIZE",       "CSR_FORMFILE",
      "CSR_PRINTTYPEtoUSERNAME",     "CSR_PRINTTYPEtoCOPIES",            "CSR_DUPLEXtoOHPINSERTSHEET",
      "CSR_NUPtoZOOM",               "CSR_DUPLEXtoDEFAULTSOURCE",        "CSR_PAPERSIZEtoPAPERQUALITY",
      "CSR_PAPERSIZEtoHOPPER_500",   "CSR_FEEDER2toDEFAULTSOURCE",       "CSR_FEEDER3toDEFAULTSOURCE",
      "CSR_FEEDER4toDEFAULTSOURCE",  "CSR_DEFAULTSOURCEtoOUTPAPERSIZE",  "CSR_PAPERQUALITYtoFEED_OTHERPAGE",
      "CSR_PAPERQUALITYtoFEED_OHP",  "CSR_DUPLEXtoRES",                  "CSR_DUPLEXtoOUTPAPERSIZE",
      "CSR_DUPLEXtoMANUALQUALITY",   "CSR_DUPLEXtoPAPERQUALITY"};
  const std::vector<std::string> k3620Tail = {
      "AC_PrintType", "AC_PaperSize", "AC_OutPaperSize", "AC_Scale", "AC_NupOrientation", "AC_PaperType",
      "AC_PaperTypeForAPS", "AC_NupFrame", "AC_RZChroma", "AC_PaperSource", "AC_FaceCoverTray",
      "AC_RZFirstPageFeed", "AC_RZSecondPageFeed", "AC_RZOtherPageFeed", "AC_ReverceCoverTray",
      "AC_OHPInsertSheetBin", "AC_Res", "AC_RZPaperSizeErr"};
  auto tail = [](const std::vector<std::string>& list, size_t n) {
    return std::vector<std::string>(list.end() - static_cast<std::ptrdiff_t>(std::min(n, list.size())), list.end());
  };
  for (Line m : kLine) {
    SCOPED_TRACE(LineName(m));
    Use(m, Family::Nt);
    StartItems();
    for (DWORD id : {19u, 134u, 186u}) SetInt(id, 1);
    ASSERT_NE(Open(), nullptr);
    const auto converters = Names(h->object->converters);
    for (const auto& n : converters) EXPECT_EQ(std::count(converters.begin(), converters.end(), n), 1) << n;
    const bool is3620 = m == Line::k3620 || m == Line::k3620Variant;
    const bool variant = m == Line::k3740Variant || m == Line::k3620Variant;
    std::vector<std::string> want = is3620 ? k3620Tail : kOwnConverters;
    if (variant) want.push_back("AC_Duplex");
    EXPECT_EQ(tail(converters, want.size()), want);
    // RZ1680CWRSL's 79 and the paper-size error detection; the others take inherited places.
    EXPECT_EQ(converters.size(), 80u);
    EXPECT_EQ(Names(h->object->rules), kRules);
    EXPECT_EQ(Names(h->object->deviceConverters), (std::vector<std::string>{"AC_CONFIDENTIALUSERNAME", "AC_HDD"}));
    EXPECT_EQ(Names(h->object->deviceRules),
              is3620 ? (std::vector<std::string>{"CSR_FEEDER2toFEEDER3", "DEVCSR_JobOwnerName", "CSR_FEEDER3toFEEDER4"})
                     : (std::vector<std::string>{"CSR_FEEDER2toFEEDER3", "CSR_FEEDER3toFEEDER4", "DEVCSR_JobOwnerName"}));
    // The working set is built, without the ignored items.
    ASSERT_EQ(h->object->CreatePDInfo(), 1);
    EXPECT_EQ(Working(8), 9);
    for (DWORD id : {19, 134, 186}) EXPECT_EQ(Working(id), -1) << id;
    Close();
  }
}

// The ignore-ID table's scope carries its text first: written with the trace flag alone, on every model of the line.
TEST_F(OemRZ3740, IgnoreTableScopeUnderItsText) {
  for (Line m : kLine) {
    SCOPED_TRACE(LineName(m));
    Use(m, Family::Nt);
    for (DWORD flags : {kLogTrace, kLogVerbose}) {
      ASSERT_NE(Open(flags), nullptr);
      SinkScope s;
      h->object->CreateIgnoreIDTable();
      const auto lines = s.sink.Texts();
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.front(), flags == kLogTrace ? "無視IDテーブル生成{" : "無視IDテーブル生成:{");
      Close();
    }
  }
}

TEST_F(OemRZ3740, ConvertersByFamily) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Use(Line::k3740, f);
    const bool nt = f == Family::Nt;
    auto both = [nt](std::vector<Item> first, const std::vector<Item>& second) {
      if (nt) first.insert(first.end(), second.begin(), second.end());
      return first;
    };
    auto onNt = [nt](const std::vector<Item>& items) { return nt ? items : std::vector<Item>{}; };
    auto on9x = [nt](const std::vector<Item>& items) { return nt ? std::vector<Item>{} : items; };
    RunSettings({
        // Stored and sample print with the hard disk (550 = 1) only.
        {"PrintType:Yes", {{550, 0}}, 0},
        {"PrintType:SamplePrint", {{550, 0x91B59}}, 0},
        {"PrintType:Yes", {{550, 1}}, 1, {{431, 1}}},
        {"PrintType:SamplePrint", {{550, 1}}, 1, {{431, 2}}},
        {"PrintType:No", {{431, 2}}, 1, {{431, 0}}},
        // Paper.
        {"PaperSize:Long", {}, 1, {{8, 274}}},
        {"PaperSize:A2", {}, 1, {{8, 66}}},
        {"PaperSize:LP->B4", {}, 1, {{8, 271}}},
        {"PaperSize:LP", {}, 0},
        {"PaperSize:User", {}, nt ? 0 : 1, on9x({{8, 256}})},
        {"OutPaper:SameAsPaperSize", {{131, 9}, {183, 9}}, 1, both({{131, nt ? 0 : 356}}, {{183, 0}})},
        {"OutPaper:Long", {}, 1, both({{131, 274}}, {{183, 274}})},
        {"OutPaper:User", {}, nt ? 0 : 1, on9x({{131, 256}})},
        {"OutPaper:A2", {}, 0},
        {"Scale:10", {}, 1, both({{135, 10}}, {{187, 10}})},
        {"Scale:400", {}, 1, both({{135, 400}}, {{187, 400}})},
        {"Scale:50%", {}, 1, both({{135, 50}}, {{187, 50}})},
        {"Scale:9", {}, 0},
        {"Scale:401", {}, 0},
        {"NupOrientation:Gyaku", {}, 1, {{140, 1}, {191, 1}}},
        {"NupOrientation:JunTATE", {}, 1, {{140, 1}, {191, 1}}},
        {"NupOrientation:GyakuTATE", {}, 1, {{140, 4}, {191, 4}}},
        // Trays: hoppers 2 to 4 while installed at 2 or 3.
        {"PaperSource:Hopper4", {{535, 0}}, 0},
        {"PaperSource:Hopper4", {{535, 1}}, 0},
        {"PaperSource:Hopper4", {{535, 2}}, 1, both({{13, 256}}, {{178, 256}})},
        {"PaperSource:Hopper4", {{535, 3}}, 1, both({{13, 256}}, {{178, 256}})},
        {"PaperSource:hopper1", {{13, 4}, {178, 4}}, 1, both({{13, 1}}, {{178, 1}})},
        {"PaperSource:Hopper2", {{533, 3}}, 1, both({{13, 3}}, {{178, 3}})},
        {"PaperSource:Hopper3", {{534, 1}}, 0},
        {"FaceCoverTray:Hopper3", {{534, 3}}, 1, both({{226, 2}}, {{284, 2}})},
        {"FaceCoverTray:Auto", {}, 0},
        {"RZFirstPageFeed:Same", {}, 1, both({{222, 300}}, {{282, 300}})},
        {"RZSecondPageFeed:Hopper2", {{533, 0}}, 0},
        {"RZOtherPageFeed:MSI", {}, 1, both({{224, 4}, {13, 4}}, {{192, 4}, {178, 4}})},
        {"ReverceCoverTray:Hopper4", {}, 1, both({{227, 256}}, {{285, 256}})},
        {"OHPInsertSheetBin:MSI", {}, 1, both({{218, 4}}, {{286, 4}})},
        {"PaperType:SuperThick", {}, 1, both({{420, 8}}, {{281, 8}})},
        {"PaperType:Recycle", {}, 0},
        {"PaperTypeForAPS:OHP", {}, 1, both({{136, 9}}, {{188, 9}})},
        {"PaperTypeForAPS:Label", {}, 0},
        // Image.
        {"Res:1200", {}, 1, {{20, 1200}}},
        {"Res:240", {}, 1, {{20, 240}}},
        {"Res:200", {}, nt ? 1 : 0, onNt({{20, 200}})},
        {"NupFrame:CutMark", {}, 1, both({{139, 4}}, {{190, 4}})},
        {"RZChroma:Fuscousest", {}, 1, both({{298, 4}}, {{141, 4}})},
        {"RZChroma:Darkest", {}, 0},
        // Paper-size error detection: one tray, the others kept.
        {"RZPaperSizeErr:Hopper1[No]", {{98, 1}, {302, 1}, {304, 1}, {305, 1}, {306, 1}}, 1,
         {{302, 0}, {98, 1}, {304, 1}, {305, 1}, {306, 1}}},
        {"RZPaperSizeErr:MSI[yes]", {}, 1, {{98, 1}, {302, 0}}},
        {"RZPaperSizeErr:Hopper4[Yes]", {}, 1, {{306, 1}}},
        {"RZPaperSizeErr:Hopper4[Yes]", {{535, 1}}, 0},
        {"RZPaperSizeErr:Hopper2[Yes]", {{533, 0}}, 0},
        {"RZPaperSizeErr:Hopper1", {}, 0},
        {"RZPaperSizeErr:Hopper1[Maybe]", {}, 0},
        {"RZPaperSizeErr:Hopper1[Yes]", {{306, kAbsent}}, 0},
        {"RZPaperSizeErrDetect:Yes", {}, 0},
        // Inherited; the duplex unit is needed.
        {"Duplex:LongEdge", {{541, 0}}, 0},
        {"Duplex:LongEdge", {{541, 1}}, 1, {{16, 2}}},
        {"Copies:999", {}, 1, {{12, 999}}},
    }, kWorkingOnly);
  }
}

TEST_F(OemRZ3740, DerivedModelsConverters) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    const bool nt = f == Family::Nt;
    // The duplex variants take two-sided printing without the unit.
    for (Line m : {Line::k3740Variant, Line::k3620Variant}) {
      SCOPED_TRACE(LineName(m));
      Use(m, f);
      RunSettings({
          {"Duplex:LongEdge", {{541, 0}}, 1, {{16, 2}}},
          {"Duplex:ShortEdge", {{541, 0}}, 1, {{16, 3}}},
          {"Duplex:Both", {}, 0},
      }, kWorkingOnly);
    }
    // The three-hopper models know no fourth hopper and no 1200 dpi.
    for (Line m : {Line::k3620, Line::k3620Variant}) {
      SCOPED_TRACE(LineName(m));
      Use(m, f);
      auto both = [nt](std::vector<Item> first, const std::vector<Item>& second) {
        if (nt) first.insert(first.end(), second.begin(), second.end());
        return first;
      };
      RunSettings({
          {"PaperSource:Hopper4", {{535, 2}}, 0},
          {"FaceCoverTray:Hopper4", {{535, 2}}, 0},
          {"RZFirstPageFeed:Hopper4", {{535, 2}}, 0},
          {"RZSecondPageFeed:Hopper4", {{535, 2}}, 0},
          {"RZOtherPageFeed:Hopper4", {{535, 2}}, 0},
          {"ReverceCoverTray:Hopper4", {{535, 2}}, 0},
          {"OHPInsertSheetBin:Hopper4", {{535, 2}}, 0},
          {"PaperSource:Hopper3", {{534, 3}}, 1, both({{13, 2}}, {{178, 2}})},
          {"PaperSource:Hopper3", {{534, 0}}, 0},
          {"RZSecondPageFeed:Same", {}, 1, both({{223, 300}}, {{283, 300}})},
          {"RZOtherPageFeed:Hopper2", {}, 1, both({{224, 3}, {13, 3}}, {{192, 3}, {178, 3}})},
          {"Res:1200", {}, 0},
          {"Res:600", {}, 1, {{20, 600}}},
          {"Res:200", {}, nt ? 1 : 0, nt ? std::vector<Item>{{20, 200}} : std::vector<Item>{}},
          {"RZPaperSizeErr:Hopper4[Yes]", {{535, 2}}, 0},
          {"RZPaperSizeErr:Hopper3[Yes]", {{306, kAbsent}}, 1, {{305, 1}, {98, 0}}},
          {"RZPaperSizeErr:Hopper3[Yes]", {{534, 1}}, 0},
          {"Res:300", {}, 1, {{20, 300}}},
          // The base's own converters stay.
          {"PaperSize:Long", {}, 1, {{8, 274}}},
      }, kWorkingOnly);
    }
  }
}

// A refused word: the hoppers asked first where a converter tests them, then the targets of the family in
// their order (the chroma's NT item first), the hard disk after the print type's target.
TEST_F(OemRZ3740, RefusedWordsReadTheFamilysTargetsInOrder) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    const bool nt = f == Family::Nt;
    Use(Line::k3740, f);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    ExpectRefusedWordReads(*h->object, {
        {"AC_RZChroma", 1227, nt ? std::vector<DWORD>{141, 298} : std::vector<DWORD>{298}},
        {"AC_NupFrame", 1199, nt ? std::vector<DWORD>{139, 190} : std::vector<DWORD>{139}},
        {"AC_PaperSource", 1000, nt ? std::vector<DWORD>{533, 534, 535, 13, 178} : std::vector<DWORD>{533, 534, 535, 13}},
        {"AC_RZOtherPageFeed", 1212,
         nt ? std::vector<DWORD>{533, 534, 535, 224, 13, 192, 178} : std::vector<DWORD>{533, 534, 535, 224, 13}},
        {"AC_PrintType", 1131, {431, 550}},
    });
    Close();
  }
}

// The own converters take their second items on every driver not of the 9x family, also without either
// family bit (RZ3740WRSL and RZ3710NWRSL).
TEST(OemRZ3740Converters, PairsTakeTheSecondItemUnlessOfThe9xFamily) {
  const auto cases = [](std::vector<DWORD> gates) {
    const auto trays = [&](std::vector<DWORD> items) {
      items.insert(items.begin(), gates.begin(), gates.end());
      return items;
    };
    return std::vector<RefusedWordReadsCase>{
        {"AC_OutPaperSize", 1002, {131, 183}},       {"AC_Scale", 1063, {135, 187}},
        {"AC_PaperType", 1074, {420, 281}},          {"AC_PaperTypeForAPS", 1182, {136, 188}},
        {"AC_NupFrame", 1199, {139, 190}},           {"AC_PaperSource", 1000, trays({13, 178})},
        {"AC_FaceCoverTray", 1138, trays({226, 284})}, {"AC_RZFirstPageFeed", 1210, trays({222, 282})},
        {"AC_RZSecondPageFeed", 1211, trays({223, 283})}, {"AC_RZOtherPageFeed", 1212, trays({224, 13, 192, 178})},
        {"AC_ReverceCoverTray", 1139, trays({227, 285})}, {"AC_OHPInsertSheetBin", 1075, trays({218, 286})},
    };
  };
  {
    SCOPED_TRACE("RZ3740WRSL");
    WithoutFamilyBits<CQvDvmdRZ3740WRSL> object(4079);
    ExpectRefusedWordReads(object, cases({533, 534, 535}));
  }
  {
    SCOPED_TRACE("RZ3710NWRSL");
    WithoutFamilyBits<CQvDvmdRZ3710NWRSL> object(4091);
    ExpectRefusedWordReads(object, cases({533, 534, 535, 770}));
  }
}

TEST_F(OemRZ3740, Rules) {
  const std::vector<TextItem> kUser = {{432, "user"}};
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Use(Line::k3740, f);
    RunRules({
        {"Orientation:Port", {}, ""},
        // Long paper not at 1200 dpi.
        {"PaperSize:Long,OutPaper:SameAsPaperSize,Res:1200", {}, "DUPLEXtoRES"},
        {"PaperSize:Long,OutPaper:SameAsPaperSize,Res:600", {}, ""},
        {"OutPaper:Long,Res:1200", {}, "DUPLEXtoRES"},
        {"PaperSize:Long,OutPaper:A4,Res:1200", {}, ""},
        {"Orientation:Port", {{20, kAbsent}}, "DUPLEXtoRES"},
        // Envelopes and long paper one-sided only.
        {"OutPaper:You4,Duplex:None", {}, ""},
        {"OutPaper:You4,Duplex:LongEdge", {{541, 1}}, "DUPLEXtoOUTPAPERSIZE"},
        {"OutPaper:Long,Duplex:ShortEdge", {{541, 1}}, "DUPLEXtoOUTPAPERSIZE"},
        {"PaperSize:You4,OutPaper:SameAsPaperSize,Duplex:ShortEdge", {{541, 1}}, "DUPLEXtoOUTPAPERSIZE"},
        {"PaperSize:You4,OutPaper:A4,Duplex:ShortEdge", {{541, 1}}, ""},
        {"PaperSize:A2,Duplex:LongEdge", {{541, 1}}, ""},
        // OHP sheets one-sided only, from "MSI" and by automatic selection.
        {"PaperSource:MSI,PaperType:OHP,Duplex:LongEdge", {{541, 1}}, "DUPLEXtoMANUALQUALITY"},
        {"PaperSource:MSI,PaperType:Thick,Duplex:LongEdge", {{541, 1}}, ""},
        {"PaperSource:Auto,PaperTypeForAPS:OHP,Duplex:ShortEdge", {{541, 1}}, "DUPLEXtoPAPERQUALITY"},
        {"PaperSource:Auto,PaperTypeForAPS:Thick,Duplex:ShortEdge", {{541, 1}}, ""},
        {"PaperSource:Hopper1,PaperTypeForAPS:OHP,Duplex:ShortEdge", {{541, 1}}, ""},
        // Inherited.
        {"PrintType:Yes", {{550, 1}}, "PRINTTYPEtoUSERNAME"},
        {"PrintType:SamplePrint,Copies:2", {{550, 1}}, "", kUser},
    });
  }
}

TEST_F(OemRZ3740, DeviceOptionsAndRules) {
  const std::vector<TextItem> kUser = {{432, "user"}};
  Use(Line::k3740, Family::Nt);
  RunOptionCases({
      {"no hard disk: normal printing", {{550, 0}, {431, 1}}, 1, {{431, 0}}, "", kUser},
      {"hard disk keeps stored print", {{550, 1}, {431, 2}}, 1, {{431, 2}}, "", kUser},
      {"pop-up and job owner on, no name", {{556, 1}, {557, 1}}, 0, {}, "JobOwnerName"},
      {"the same with a name of one character", {{556, 1}, {557, 1}}, 1, {}, "", {{559, "o"}}},
      {"pop-up on, job owner off", {{556, 1}, {557, 0}}, 1},
      {"no name item", {{556, 1}, {557, 1}, {559, kAbsent}}, 1},
      {"no job-owner switch", {{557, kAbsent}}, 0, {}, "JobOwnerName"},
      {"the 9x items do not count", {{277, 1}, {278, 1}}, 1},
      {"third hopper without the second", {{533, 1}, {534, 2}}, 0, {}, "FEEDER2toFEEDER3"},
  });
  Use(Line::k3740, Family::W9x);
  RunOptionCases({
      {"pop-up and job owner on, no name", {{277, 1}, {278, 1}}, 0, {}, "JobOwnerName"},
      {"the same with a name", {{277, 1}, {278, 1}}, 1, {}, "", {{441, "o"}}},
  });
  // The three-hopper models do not test the fourth hopper by the third.
  for (Line m : {Line::k3740, Line::k3620, Line::k3620Variant}) {
    SCOPED_TRACE(LineName(m));
    Use(m, Family::Nt);
    RunOptionCases({{"fourth hopper without the third", {{534, 1}, {535, 2}}, m == Line::k3740 ? 0 : 1, {},
                     m == Line::k3740 ? "FEEDER3toFEEDER4" : ""}});
  }
}

TEST_F(OemRZ3740, StatusRecords) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Use(Line::k3740, f);
    RunStatusFields({
        {{{8, 274}}, 0, 37},    {{{8, 256}}, 0, 501},   {{{8, 258}}, 0, 301},   {{{131, 356}}, 2, 1},
        {{{131, 0}}, 2, 1},     {{{20, 600}}, 216, 3},  {{{20, 500}}, 216, 0},  {{{138, 4}, {140, 2}}, 18, 102},
        {{{138, 4}, {140, 2}}, 12, 104}, {{{138, 4}, {140, 4}}, 12, 105}, {{{138, 4}, {140, 3}}, 12, 0},
        {{{138, 1}}, 18, 1},    {{{138, 1}}, 12, 0},    {{{138, 3}}, 18, 3},    {{{138, 2}, {140, 1}}, 12, 102},
        {{{13, 256}}, 24, 104}, {{{216, 1}, {13, 1}}, 24, 101}, {{{298, 3}}, 976, 4}, {{{1024, 1}}, 1004, 2},
        {{{431, 0}}, 70, 2},    {{{420, 20}}, 62, 6},   {{{136, 9}}, 904, 6},   {{{218, 256}}, 68, 107},
        {{{95, 1}}, 32, 101},   {{{105, 8}}, 226, 3},   {{{306, 1}}, 1106, 1},  {{{98, 0}}, 1098, 2},
        {{{305, 1}}, 1104, 1},  {{{142, 5}}, 2860, 5},
    });
    const PrintStatus s = Status({}, {{435, std::string(60, 'c')}, {151, "Panel"}});
    EXPECT_EQ(TextAt(&s, 780, 52), std::string(51, 'c'));
    EXPECT_EQ(TextAt(&s, 3038, 20), "Panel");
  }
  // Hopper 4's detection on models 4079 and 4078 only.
  for (Line m : kLine) {
    SCOPED_TRACE(LineName(m));
    Use(m, Family::Nt);
    const bool hopper4 = m == Line::k3740 || m == Line::k3740Variant;
    RunStatusFields({{{{306, 1}}, 1106, static_cast<SHORT>(hopper4 ? 1 : 0)}, {{{305, 1}}, 1104, 1}});
  }
}

TEST_F(OemRZ3740, DeviceRecords) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    const bool nt = f == Family::Nt;
    Use(Line::k3740, f);
    RunDeviceFields({
        {{{541, 1}}, 270, 1}, {{{541, 0}}, 272, 2}, {{{533, 3}}, 874, 9}, {{{534, 1}}, 876, 1},
        {{{535, 2}}, 878, 2}, {{{550, 1}}, 290, 1}, {{{550, 0x91B59}}, 290, 0}, {{{531, 327680}}, 772, 129},
        {{{514, 1}}, 892, 1}, {{{515, 0}}, 894, 2},
        {{{nt ? 557u : 278u, 1}}, 328, 8}, {{{nt ? 557u : 278u, 0}}, 328, 2},
        {{{nt ? 553u : 276u, 1}}, 910, 2}, {{{nt ? 556u : 277u, 1}}, 920, 1},
        {{{555, 1}}, 378, static_cast<SHORT>(nt ? 2 : 0)},
    });
    const std::vector<BYTE> d = Device({}, {{nt ? 559u : 441u, "owner"}, {nt ? 558u : 442u, "code"}, {432, "user"}});
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(TextAt(d.data(), 416, 36), "owner");
    EXPECT_EQ(TextAt(d.data(), 715, 24), "code");
    EXPECT_EQ(TextAt(d.data(), 774, 25), "user");
    const DWORD ownerName = nt ? 559 : 441, ownerCode = nt ? 558 : 442;
    RunDeviceCases({
        {"common print area 2 writes both items", [](DeviceInfo& i) { Put(i, 894, 2); }, 1, {{515, 0}, {516, 0}},
         {}, {{515, 1}, {516, 1}}},
        {"memory 129", [](DeviceInfo& i) { Put(i, 772, 129); }, 1, {{531, 327680}}},
        {"memory 130 writes nothing", [](DeviceInfo& i) { Put(i, 772, 130); }, 1, {{531, 7}}, {}, {{531, 7}}},
        {"hopper 2 at 9", [](DeviceInfo& i) { Put(i, 874, 9); }, 1, {{533, 3}}},
        {"hard disk on", [](DeviceInfo& i) { Put(i, 290, 1); }, 1, {{550, 1}}},
        {"duplex unit on", [](DeviceInfo& i) { Put(i, 270, 1); }, 1, {{541, 1}}},
        {"job owner 8", [](DeviceInfo& i) { Put(i, 328, 8); }, 1, {{nt ? 557u : 278u, 1}}},
        {"header print", [](DeviceInfo& i) { Put(i, 378, 2); }, 1, {{555, nt ? 1 : 0}}},
        // Texts at and over their limits, and one without its zero; a refused one saves nothing.
        {"texts at their limits",
         [](DeviceInfo& i) {
           PutText(i, 774, 25, std::string(24, 'u'));
           PutText(i, 1746, 13, std::string(12, 'p'));
           PutText(i, 416, 36, std::string(32, 'o'));
           PutText(i, 715, 24, std::string(12, 'c'));
         },
         1, {}, {{432, std::string(24, 'u')}, {433, std::string(12, 'p')}, {ownerName, std::string(32, 'o')},
                 {ownerCode, std::string(12, 'c')}}},
        {"user name of 25", [](DeviceInfo& i) { PutText(i, 774, 25, std::string(25, 'u')); Put(i, 290, 1); }, 0,
         {{550, 0}}, {{432, ""}}},
        {"password of 13", [](DeviceInfo& i) { PutText(i, 1746, 13, std::string(13, 'p')); }, 0, {}, {{433, ""}}},
        {"job owner name of 33", [](DeviceInfo& i) { PutText(i, 416, 36, std::string(33, 'o')); Put(i, 290, 1); }, 0,
         {{550, 0}}, {{ownerName, ""}}},
        {"job owner name without its zero", [](DeviceInfo& i) { PutText(i, 416, 36, std::string(36, 'o')); }, 0, {},
         {{ownerName, ""}}},
        {"job owner code of 13", [](DeviceInfo& i) { PutText(i, 715, 24, std::string(13, 'c')); }, 0, {},
         {{ownerCode, ""}}},
        {"pop-up and job owner on with an empty name",
         [](DeviceInfo& i) {
           Put(i, 920, 1);
           Put(i, 328, 8);
           PutText(i, 416, 36, "");
         },
         0, {{nt ? 556u : 277u, 0}}},
    });
  }
  // By model: the duplex unit built in on 4078 and 4077, the fourth hopper on 4079 and 4078.
  for (Line m : kLine) {
    SCOPED_TRACE(LineName(m));
    Use(m, Family::Nt);
    const bool builtIn = m == Line::k3740Variant || m == Line::k3620Variant;
    const bool hopper4 = m == Line::k3740 || m == Line::k3740Variant;
    RunDeviceFields({
        {{{541, 0}}, 270, static_cast<SHORT>(builtIn ? 1 : 2)},
        {{{541, 0}}, 272, static_cast<SHORT>(builtIn ? 1 : 2)},
        {{{535, 3}}, 878, static_cast<SHORT>(hopper4 ? 9 : 0)},
    });
    RunDeviceCases({
        {"duplex unit on", [](DeviceInfo& i) { Put(i, 270, 1); }, 1, {{541, builtIn ? 0 : 1}}},
        {"hopper 4 off", [](DeviceInfo& i) { Put(i, 878, 1); }, 1, {{535, hopper4 ? 1 : 2}}},
    });
  }
}

// The order of GetDeviceInfo's reads in the verbose trace: the job-owner texts after the account fields and
// before memory and hard disk, the confidential texts last; no half-tone pixel item.
TEST_F(OemRZ3740, DeviceInfoReadOrder) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    const bool nt = f == Family::Nt;
    Use(Line::k3740, f);
    SinkScope s;
    ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
    DeviceInfo d{};
    h->object->GetDeviceInfo(&d);
    const auto lines = s.sink.Texts();
    const auto at = [&](DWORD id) {
      char text[40];
      std::snprintf(text, sizeof text, "値の取得 (0x%08x)", static_cast<unsigned>(id));
      const auto it = std::find_if(lines.begin(), lines.end(),
                                   [&](const std::string& l) { return l.find(text) != std::string::npos; });
      return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
    };
    const std::vector<DWORD> order = {nt ? 560u : 280u, nt ? 559u : 441u, nt ? 558u : 442u, 531, 550, 432, 433};
    for (size_t i = 0; i < order.size(); ++i) {
      ASSERT_GE(at(order[i]), 0) << order[i];
      if (i) {
        EXPECT_LT(at(order[i - 1]), at(order[i])) << order[i - 1] << " before " << order[i];
      }
    }
    EXPECT_EQ(at(594), -1);
    Close();
  }
}

// A class whose driver data cannot be built.
template <class C>
class WithoutDriverData : public C {
 public:
  using C::C;
  int CreatePDInfo() override { return 0; }
};

// Without the driver data the device record answers 0 with the built-in duplex fields filled, and the device
// update writes nothing.
TEST_F(OemRZ3740, DeviceInfoWithoutDriverData) {
  const auto run = [&]<class C>(LONG model) {
    SCOPED_TRACE(model);
    InstallUnregistered<WithoutDriverData<C>> reg(machine, std::string(catalogue::kFixtel42Pcl.name), "1.0.0.0",
                                                  kKindOem, 301, model);
    RZ3740Items();
    ASSERT_NE(Open(), nullptr);
    DeviceInfo d{};
    EXPECT_EQ(h->object->GetDeviceInfo(&d), 0);
    EXPECT_EQ(Word(&d, 270), model == 4078 ? 1 : 0);
    EXPECT_EQ(Word(&d, 272), model == 4078 ? 1 : 0);
    Put(d, 772, 129);
    EXPECT_EQ(h->object->SetDeviceInfo(&d), 0);
    EXPECT_EQ(CMemoryItems::saves, 0);
    EXPECT_EQ(Int(531), 0);
    Close();
  };
  run.operator()<CQvDvmdRZ3740WRSL>(4079);
  run.operator()<CQvDvmdRZ3740WRSLVariant1>(4078);
}

}  // namespace
