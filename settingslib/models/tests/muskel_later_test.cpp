// The later Muskel classes: registrations by driver name and version, the automatic selection's further paper
// types and the ROM version, the rules that know them, long user papers of the later drivers, and the ROM
// version in the device record.
#include <string>
#include <typeindex>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/muskel_drivers.h"
#include "settingslib/models/muskel/muskel.h"
#include "settingslib/models/tests/muskel_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Checks what the later Muskel classes add to the first one, and that the first one stays without
// it. The Use helpers pick a class by driver name and version, and each installs it with the same
// start items, where the ROM version is 1. Tests often run one table under several classes, so a
// differing result comes from the class and not from the data. Rules are tried both through whole
// settings and one at a time by name. The forms added by AddUserForm belong to the printer and
// outlast a change of driver within a test.
class MuskelLater : public ModelTest {
 protected:
  // The class that the driver name and version make.
  void Use(const std::string& name, const std::string& version) { Install(name, version, MuskelLaterItems); }
  void UseMainte() { Use(catalogue::MuskelDriverName(), "2.5.44.1"); }
  void UseLow() { Use(catalogue::MuskelDriverName(), "2.5.53.2"); }
  // The third name has no class below this version, so there is no earlier stage of it to test.
  void UseLowVariant1() { Use(catalogue::MuskelThirdDriverName(), "2.5.53.2"); }
  void UseFirst() { Use(catalogue::MuskelDriverName(), "2.5.34.3"); }
  // The edges are in tenths of a millimetre, and FORM_INFO_1W wants thousandths, hence the factor
  // 100: 4831 becomes 483100, which is 483.1 mm.
  void AddUserForm(int n, LONG longEdge, LONG shortEdge) {
    HANDLE p = nullptr;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    // Adding a form changes the printer, so the handle is opened with full access and not with the
    // default rights.
    ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
    // The number ties the form to the setting: the form made with 3 is the one that
    // PaperSize:User3 refers to.
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    // The structure keeps a pointer into name, which must live until AddFormW returns. The long
    // edge is the width, and the printable area covers the whole sheet.
    FORM_INFO_1W form{0, name.data(), {longEdge * 100, shortEdge * 100}, {0, 0, longEdge * 100, shortEdge * 100}};
    ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(p);
  }
};

TEST_F(MuskelLater, Registrations) {
  UseFirst();
  // The exact type is compared, so a derived class does not pass for its base. type_index is used
  // because type_info itself cannot be copied into a table.
  const std::type_index first = typeid(CQvDdmMuskel_31), variant = typeid(CQvDdmMuskel_31Variant1),
                        mainte = typeid(CQvDdmMuskelMainte), low = typeid(CQvDdmMuskelLow),
                        lowVariant = typeid(CQvDdmMuskelLowVariant1);
  const std::string name = catalogue::MuskelDriverName(), second = catalogue::MuskelSecondDriverName(),
                    third = catalogue::MuskelThirdDriverName(), oem = catalogue::MuskelOemDriverName(),
                    oemSecond = catalogue::MuskelOemSecondDriverName(), oemThird = catalogue::MuskelOemThirdDriverName();
  RunRegistrationCases(
      {
          {name, "2.5.44.0", first, 129, 1083, 100},
          {name, "2.5.44.1", mainte, 129, 1083, 100},
          {name, "2.5.53.1", mainte, 129, 1083, 100},
          {name, "2.5.53.2", low, 129, 1083, 100},
          {name, "9.0.0.0", low, 129, 1083, 100},
          {second, "2.5.34.2"},
          {second, "2.5.34.3", variant, 129, 1084, 100},
          {second, "2.5.44.1", mainte, 129, 1084, 100},
          {second, "2.5.53.2", low, 129, 1084, 100},
          {third, "2.5.53.1"},
          {third, "2.5.53.2", lowVariant, 129, 1172, 100},
          {oem, "1.0.2.9", first, 129, 4063, 100},
          {oem, "1.0.3.0", mainte, 129, 4063, 100},
          {oem, "1.0.7.1", low, 129, 4063, 100},
          {oemSecond, "1.0.0.7"},
          {oemSecond, "1.0.0.8", variant, 129, 4064, 100},
          {oemSecond, "1.0.3.0", mainte, 129, 4064, 100},
          {oemSecond, "1.0.7.1", low, 129, 4064, 100},
          {oemThird, "1.0.7.0"},
          {oemThird, "1.0.7.1", lowVariant, 129, 4074, 100},
      },
      MuskelLaterItems);
}

// A replacing member leaves its place and closes its list.
TEST_F(MuskelLater, MemberLists) {
  const std::vector<std::string> mainteRules = {"CSR_DUPLEXtoPAPERTYPE",        "CSR_OUTPUTtoPAPERTYPES",
                                                "CSR_OUTBINtoPAPERTYPES",       "CSR_STAPLEPOSITIONtoPAPERTYPEAPS",
                                                "CSR_INPUTBINtoFOLDING",        "CSR_PUNCHPOSITIONtoPAPERTYPEAPS"};
  // The list must hold at least n names, or the start would lie before its beginning. The cast
  // keeps the subtraction signed.
  auto tail = [](const std::vector<std::string>& names, size_t n) {
    return std::vector<std::string>(names.end() - static_cast<std::ptrdiff_t>(n), names.end());
  };
  UseMainte();
  StartItems();
  ASSERT_NE(Open(), nullptr);
  std::vector<std::string> rules = Names(h->object->rules);
  EXPECT_EQ(rules.size(), 108u);
  EXPECT_EQ(tail(rules, 6), mainteRules);
  EXPECT_EQ(Names(h->object->converters).back(), "AC_PaperTypeForAPS");
  EXPECT_EQ(Names(h->object->converters).size(), 121u + 35u);
  EXPECT_EQ(Names(h->object->deviceConverters).back(), "DEVAC_ROMVERSION");
  // The ten device converters of the first class and DEVAC_ROMVERSION, which has to be last.
  EXPECT_EQ(Names(h->object->deviceConverters).size(), 11u);
  EXPECT_EQ(Names(h->object->deviceRules).size(), 6u);
  // The printer is closed before the next class is installed and opened, so the lists read below
  // come from the new object.
  Close();

  UseLowVariant1();
  StartItems();
  ASSERT_NE(Open(), nullptr);
  rules = Names(h->object->rules);
  EXPECT_EQ(rules.size(), 108u);
  EXPECT_EQ(rules.back(), "CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION");
  // The total is still 108, because the user-paper rule left its old place when it moved to the
  // end. That pushes the six rules checked above one place forward, so they now begin seventh from
  // the end.
  EXPECT_EQ(tail(rules, 7).front(), "CSR_DUPLEXtoPAPERTYPE");
  EXPECT_EQ(Names(h->object->converters).back(), "AC_PaperTypeForAPS");
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(Working(19), -1);  // still ignored
}

// The further paper types of the automatic selection: with ROM version 2 only, but always on the third names;
// what is taken is stored.
TEST_F(MuskelLater, FurtherPaperTypes) {
  // ThickS is accepted with ROM version 1, so it is not one of the further types. An absent ROM
  // version counts like 1, the names ignore case, and SuperThickE is refused even with version 2.
  const std::vector<SettingCase> withRom = {
      {"PaperTypeForAPS:SuperThick", {{1029, 1}}, 0},
      {"PaperTypeForAPS:SuperThick", {{1029, kAbsent}}, 0},
      {"PaperTypeForAPS:superthick", {{1029, 2}}, 1, {{4102, 2}}},
      {"PaperTypeForAPS:SuperThickS", {{1029, 2}}, 1, {{4102, 44}}},
      {"PaperTypeForAPS:ThickS", {{1029, 1}}, 1, {{4102, 39}}},
      {"PaperTypeForAPS:SuperThickE", {{1029, 2}}, 0},
  };
  UseMainte();
  RunSettings(withRom);
  UseLow();
  RunSettings(withRom);
  UseLowVariant1();
  RunSettings({
      {"PaperTypeForAPS:Label", {{1029, 1}}, 1, {{4102, 9}}},
      {"PaperTypeForAPS:CoatedPaper2", {{1029, kAbsent}}, 1, {{4102, 29}}},
  });
  // Version 2 alone is not enough: the first class does not know the name at all.
  UseFirst();
  RunSettings({{"PaperTypeForAPS:SuperThick", {{1029, 2}}, 0}});
}

// Without ROM version 2 a device update takes a further paper type of "Auto" back to "Anything", in every later
// class; the ROM version comes with the device record.
TEST_F(MuskelLater, RomVersionTakesBackPaperTypes) {
  // Three conditions meet before 4102 goes back to 48: the ROM version is not 2, the paper source
  // 265 is 7, and the type is a further one. With source 1 the type 40 stays, and with source 7
  // the type 39 stays.
  const std::vector<OptionCase> cases = {
      {"ROM 1 from Auto", {{265, 7}, {4102, 40}}, 1, {{4102, 48}}},
      {"ROM 1 from Tray1", {{265, 1}, {4102, 40}}, 1, {{4102, 40}}},
      {"ROM 1 keeps the others", {{265, 7}, {4102, 39}}, 1, {{4102, 39}}},
      {"ROM 2", {{1029, 2}, {265, 7}, {4102, 9}}, 1, {{4102, 9}}},
      {"no ROM version", {{1029, kAbsent}, {265, 7}, {4102, 29}}, 1, {{4102, 48}}},
  };
  UseMainte();
  RunOptionCases(cases);
  // This class accepts the further types in a setting whatever the ROM version is, yet its device
  // update takes them back like the others.
  UseLowVariant1();
  RunOptionCases(cases);
  UseFirst();
  // The start items already hold ROM version 1, so the type stays because the class lacks the
  // converter.
  RunOptionCases({{"the first class keeps it", {{265, 7}, {4102, 40}}, 1, {{4102, 40}}}});
}

TEST_F(MuskelLater, RomVersionInTheDeviceRecord) {
  // The record's version must be stored before the correction looks at it. The items start at
  // version 1, so in the first case type 40 survives just because the new 2 is already seen within
  // the same update.
  const std::vector<DeviceCase> cases = {
      {"ROM 2", [](DeviceInfo& d) { d.sRomVersion = 2; }, 1, {{1029, 2}, {4102, 40}}},
      {"ROM 1", [](DeviceInfo& d) { d.sRomVersion = 1; }, 1, {{1029, 1}, {4102, 48}}},
  };
  // The start value of 4102 is 48, the very value the correction writes, so without this step the
  // two cases could not be told apart.
  auto autoSuperThickA = [] {
    SetInt(265, 7);
    SetInt(4102, 40);
  };
  UseMainte();
  RunDeviceCases(cases, autoSuperThickA);
  // The other direction: 1 and 2 go into the record as they are, and an unknown version such as 5
  // is written as 0.
  RunDeviceFields({{{{1029, 2}}, 332, 2}, {{{1029, 1}}, 332, 1}, {{{1029, 5}}, 332, 0}});
  UseLow();
  RunDeviceCases(cases, autoSuperThickA);
  RunDeviceFields({{{{1029, 2}}, 332, 2}});
}

// The rules of the later drivers on the further paper types, beside the first class's.
TEST_F(MuskelLater, RulesOnFurtherPaperTypes) {
  // The finisher is included so that the stacker selection has its device option, leaving the
  // paper type as the reason for a refusal.
  const std::vector<Item> labelToStacker = {{4102, 9}, {444, 1}, {807, 3}};
  UseFirst();
  RunRules({
      {"Copies:1", labelToStacker, ""},
      {"Copies:1", {{4102, 40}, {16, 2}}, ""},
  });
  UseMainte();
  // An empty name means that no rule refuses. Near misses sit beside the refusals: with duplex,
  // NormalReverce is refused and Recycle passes, and with punching, type 40 is refused and type 39
  // passes.
  RunRules({
      {"Copies:1", labelToStacker, "OUTPUTtoPAPERTYPES"},
      {"Copies:1", {{4102, 40}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:NormalReverce", {{16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Recycle", {{16, 2}}, ""},
      {"Copies:1", {{4102, 29}, {266, 12}}, "OUTBINtoPAPERTYPES"},
      {"Copies:1", {{4102, 2}, {266, 21}}, "OUTBINtoPAPERTYPES"},
      {"Punch:Upper,OutPaper:A4", {{7, 2}, {266, 23}, {4102, 40}}, "PUNCHPOSITIONtoPAPERTYPEAPS"},
      {"Punch:Upper,OutPaper:A4", {{7, 2}, {266, 23}, {4102, 39}}, ""},
  });
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Single rules are asked by full name, with 1 for allowed and 0 for refused. The source decides
  // which type counts: with 265 = 7 it is 4102, otherwise 388. So folding is refused for 4102 = 44
  // from source 7, and for 388 = 9 from source 4 although 4102 is the harmless 48. Staples differ
  // by type as well: 320 = 2 is refused for type 9 but allowed for type 40.
  RunRuleAnswers(*h->object, {
                                 {"CSR_STAPLEPOSITIONtoPAPERTYPEAPS", {{265, 7}, {4102, 9}, {320, 2}}, 0},
                                 {"CSR_STAPLEPOSITIONtoPAPERTYPEAPS", {{265, 7}, {4102, 40}, {320, 2}}, 1},
                                 {"CSR_STAPLEPOSITIONtoPAPERTYPEAPS", {{265, 7}, {4102, 40}, {320, 11}}, 0},
                                 {"CSR_STAPLEPOSITIONtoPAPERTYPEAPS", {{265, 4}, {4102, 9}, {320, 2}}, 1},
                                 {"CSR_INPUTBINtoFOLDING", {{388, 0}, {4102, 44}, {265, 7}, {4097, 4}}, 0},
                                 {"CSR_INPUTBINtoFOLDING", {{388, 0}, {4102, 48}, {265, 7}, {4097, 4}}, 1},
                                 {"CSR_INPUTBINtoFOLDING", {{388, 9}, {4102, 48}, {265, 4}, {4097, 4}}, 0},
                                 {"CSR_PUNCHPOSITIONtoPAPERTYPEAPS", {{265, 7}, {4102, 9}, {341, 0}}, 1},
                                 {"CSR_PUNCHPOSITIONtoPAPERTYPEAPS", {{265, 7}, {4102, 9}, {341, 6}}, 1},
                                 {"CSR_DUPLEXtoPAPERTYPE", {{388, 0}, {4102, 22}, {265, 7}, {16, 4}}, 1},
                             });
}

// Long user papers (483.1 mm and more): the later drivers allow the thick types instead of the plain ones.
TEST_F(MuskelLater, LongUserPaperTypes) {
  UseFirst();
  // The printer keeps its forms when the driver changes.
  AddUserForm(3, 4831, 1000);
  // One tenth of a millimetre under the limit, so this form must be treated as an ordinary size.
  AddUserForm(4, 4830, 1000);
  RunRules({{"PaperSize:User3,PaperSource:MSI,PaperType:Normal", {}, ""}});
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The same question is put to the later driver below and gets the opposite answer, 1.
  RunRuleAnswers(*h->object, {{"CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION", {{262, 264}, {265, 7}, {4102, 36}}, 0}});
  UseLow();
  RunRules({
      {"PaperSize:User3,PaperSource:MSI,PaperType:Normal", {}, "PAPETYPEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User3,PaperSource:MSI,PaperType:ThickReverce", {}, ""},
      {"PaperSize:User4,PaperSource:MSI,PaperType:Normal", {}, ""},
  });
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Size 264 is judged as long and 265 is not. When 262 is 267, the size comes from item 8
  // instead. The last long cases set 388 and 4102 to opposite answers: from source 4, 388 = 7
  // passes although 4102 = 24 would be refused, and 388 = 0 is refused although 4102 = 36 would
  // pass.
  RunRuleAnswers(*h->object, {
                                 {"CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION", {{262, 264}, {265, 7}, {4102, 36}}, 1},
                                 {"CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION", {{262, 264}, {265, 7}, {4102, 24}}, 0},
                                 {"CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION", {{262, 265}, {265, 7}, {4102, 24}}, 1},
                                 {"CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION",
                                  {{262, 267}, {8, 264}, {265, 4}, {388, 7}, {4102, 24}}, 1},
                                 {"CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION",
                                  {{262, 267}, {8, 264}, {265, 4}, {388, 0}, {4102, 36}}, 0},
                                 {"CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION", {{262, 9}, {265, 7}, {4102, 24}}, 1},
                             });
}

// The ROM-version correction asks the ROM version before it looks its target up, and writes through it.
TEST_F(MuskelLater, RomVersionAskedBeforeItsTarget) {
  UseMainte();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> type = {4102};
  // The trace grows with each condition met. Version 2 ends after reading 1029. Version 1 looks up
  // 4102 and reads 265; source 1 ends there without a write, and source 7 goes on to read 4102,
  // finds 2 and writes 48.
  RunConverterCallReads(*h->object, {}, {
      {"DEVAC_ROMVERSION", 0, nullptr,
       {.items = {{1029, 1}, {265, 7}, {4102, 2}}, .answer = 1, .order = Written(Then({1029}, Then(type, {265, 4102})), type),
        .after = {{4102, 48}}}},
      {"DEVAC_ROMVERSION", 0, nullptr,
       {.items = {{1029, 1}, {265, 1}, {4102, 2}}, .answer = 1, .order = Then({1029}, Then(type, {265})),
        .after = {{4102, 2}}}},
      {"DEVAC_ROMVERSION", 0, nullptr,
       {.items = {{1029, 2}, {265, 7}, {4102, 2}}, .answer = 1, .order = std::vector<DWORD>{1029}, .after = {{4102, 2}}}},
  });
  Close();
}

}  // namespace
