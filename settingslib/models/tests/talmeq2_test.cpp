// The Talmeq sister models without long papers: registration by name and version, the converters and rules
// they change, the device record by model, user forms and margins.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/talmeq_drivers.h"
#include "settingslib/models/talmeq/talmeq2.h"
#include "settingslib/models/talmeq/talmeqa4.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/talmeq_items.h"

namespace {

using namespace modeltest;

// Only the bytes of the text are copied, without a terminating zero, so a text that fills its
// field leaves the field unterminated. The length cases below depend on this.
void PutText(DeviceInfo& d, size_t offset, const std::string& text) {
  std::memcpy(reinterpret_cast<char*>(&d) + offset, text.data(), text.size());
}

class Talmeq2 : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::Talmeq2DriverName(), "6.3.0.1", TalmeqLaterItems); }
};

TEST_F(Talmeq2, RegistrationByNameAndVersion) {
  const std::type_index two = typeid(CQvDdmTalmeq2);
  const std::type_index a4 = typeid(CQvDdmTalmeqA4);
  RunRegistrationCases(
      {
          {catalogue::Talmeq2DriverName(), "6.3.0.0"},
          {catalogue::Talmeq2DriverName(), "6.3.0.1", two, 1034, 1504, kKindPrinter},
          {catalogue::Talmeq2DriverName(), "6.3.4.1", two, 1034, 1504},
          {catalogue::Talmeq2DuplexlessDriverName(), "6.3.0.1", two, 1034, 1505, kKindPrinter},
          {catalogue::Talmeq2DuplexlessDriverName(), "7.0.0.0", two, 1034, 1505},
          {catalogue::TalmeqA4DriverName(), "6.3.0.9"},
          {catalogue::TalmeqA4DriverName(), "6.3.1.0", a4, 1007, 1300, kKindPrinter},
          {catalogue::TalmeqA4DriverName(), "6.3.4.1", a4, 1007, 1300},
      },
      TalmeqLaterItems);
}

TEST_F(Talmeq2, Converters) {
  // Each row gives the setting, the items before it, the answer, and the items after it. A refusal
  // does not undo what was already written: with 498 at 1 and 437 at 2, "Letter" answers 0 and 8
  // stays 9, but 437 is left at 0. Without 498, "A3" leaves 437 at 2.
  RunSettings({
      {"PaperSize:A4", {}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:a5", {{327, 3}}, 1, {{8, 11}, {327, 3}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"PaperSize:A3", {{437, 2}}, 1, {{8, 8}, {327, 9}, {437, 2}}},
      {"PaperSize:A4", {{437, kAbsent}}, 0, {{8, 9}}},
      // On mixed sizes the rotation is cleared before the word is matched.
      {"PaperSize:A3", {{498, 1}, {437, 2}}, 1, {{8, 8}, {437, 0}}},
      {"PaperSize:Letter", {{498, 1}, {437, 2}}, 0, {{8, 9}, {437, 0}}},
      {"PaperSize:LongA", {}, 0, {{8, 9}}},
      {"PaperSize:LongAx3", {}, 0, {{8, 9}}},
      {"OutPaper:Monarch", {}, 1, {{262, 37}}},
      {"OutPaper:LongB", {}, 0, {{262, 267}}},
      {"PaperTypeForAPS:SuperThick", {{265, 3}, {805, 2}}, 1, {{4102, 2}}},
  }, kWorkingOnly);
}

// The paper size looks its three targets up before it asks for mixed sizes (498); a set without one of them is
// refused before 498 is read, the rotation kept.
TEST_F(Talmeq2, PaperSizeLooksItsTargetsUpBeforeMixedSizes) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // 437 starts at 5 so that a cleared rotation (0) can be told from an untouched one.
  const std::vector<Item> targets = {{8, 0}, {327, 0}, {437, 5}, {498, 1}};
  // "Letter" and "A4" both find their targets, so 437 goes from 5 to 0 even though "Letter" is
  // then refused. In the last row 327 is absent: 8 is the only successful read listed, and 437
  // keeps its 5.
  RunConverterCallReads(*h->object, {}, {
      {"AC_PaperSize", 1041, "Letter", {targets, 0, {}, std::nullopt, std::vector<DWORD>{8, 327, 437, 498}, 0,
                                        {{437, 0}, {8, 0}}}},
      {"AC_PaperSize", 1041, "A4", {targets, 1, {}, std::nullopt, std::vector<DWORD>{8, 327, 437, 498}, 0,
                                    {{437, 0}, {8, 9}, {327, 8}}}},
      {"AC_PaperSize", 1041, "A4", {{{8, 0}, {327, kAbsent}, {437, 5}, {498, 1}}, 0, {}, std::vector<DWORD>{8},
                                    std::nullopt, 0, {{437, 5}, {8, 0}}}},
  });
}

TEST_F(Talmeq2, Rules) {
  // A rule name in the last column is the rule expected to object. 265 at 4 is the value the
  // PaperSource converter stores for "Tray5", so rows with it get past the tray rule and reach the
  // one under test. The Hagaki pair at the end of the paper types differs in 388 alone: 18 suits
  // the size and 26 brings up PAPERSIZEtoPAPETYPE.
  RunRules({
      // The small sizes only from "Tray5", their covers too.
      {"PaperSize:COM10", {{265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"OutPaper:DL", {{265, 7}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:COM10", {{265, 4}, {388, 26}}, ""},
      {"PaperSize:A4", {{265, 1}}, ""},
      {"PaperSize:COM10", {{265, 4}, {388, 26}, {404, 1}, {407, 1}}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {"PaperSize:COM10", {{265, 4}, {388, 26}, {405, 1}, {408, 3}, {805, 1}}, "PAPERSIZEtoBACKCOVERTRAY"},
      {"PaperSize:COM10", {{265, 4}, {388, 26}, {405, 1}, {408, 4}}, ""},
      // One-sided on the thirteen sizes; "8.5X13" two-sided.
      {"PaperSize:Hagaki", {{265, 4}, {388, 0}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:8.5X13", {{265, 4}, {388, 0}, {16, 2}}, ""},
      // Paper types by size, of the tray.
      {"PaperSize:Hagaki", {{265, 4}, {388, 18}}, ""},
      {"PaperSize:Hagaki", {{265, 4}, {388, 26}}, "PAPERSIZEtoPAPETYPE"},
      // 1200 dpi not on "A2".
      {"Res:1200", {{8, 66}, {262, 8}, {8194, 1}, {271, 257}}, "RESOLUTIONtoPAPERSIZE"},
      {"Res:1200", {{8, 8}, {271, 257}}, ""},
      // The long papers' rows are gone: a stored long paper from "Tray1" with a separator sheet passes.
      {"Copies:1", {{8, 307}, {265, 1}, {4116, 1}, {4102, 0}}, ""},
  });
}

// The device record of each model, read and applied.
struct Model {
  // Becomes the suffix of the test name, so it must be unique and hold only characters that
  // GoogleTest allows there.
  const char* what;
  // Selects the driver name to install and, in the tests, the values expected for disk and duplex.
  bool duplexless;
};

class Talmeq2Device : public ModelTest, public ::testing::WithParamInterface<Model> {
 protected:
  void SetUp() override {
    // Both models run at the same version, so differences in the results come from the driver name
    // alone.
    Install(GetParam().duplexless ? catalogue::Talmeq2DuplexlessDriverName() : catalogue::Talmeq2DriverName(),
            "6.3.0.1", [] {
              TalmeqLaterItems();
              // Texts start out empty, so a refused text such as the owner name of 33 can be seen
              // not to have been written.
              for (DWORD id : {1070u, 1071u, 1083u, 1084u, 1033u, 1025u, 1051u, 1054u}) SetText(id, "");
              // Passwords start from a recognisable value: after a refused new password of 13
              // characters, "old-pw" must still be there.
              for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u})
                SetText(id, "old-pw", kDdmClassWriteOnlyText);
            });
  }
};

TEST_P(Talmeq2Device, DeviceRecord) {
  const bool duplexless = GetParam().duplexless;
  StartItems();
  // The stored options contradict one model each: 775 at 0 says no duplex and 771 at 1 says a hard
  // disk.
  Given({{775, 0}, {771, 1}, {9488, 1}});
  SetText(9487, "http://printer/");
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  // The model decides here, not the item: with 775 at 0 the built-in duplex still reads 1, and
  // with 771 at 1 the duplexless model still reads 0 at 290.
  EXPECT_EQ(Word(d, 270), duplexless ? 2 : 1);
  EXPECT_EQ(Word(d, 272), duplexless ? 2 : 1);
  EXPECT_EQ(Word(d, 290), duplexless ? 0 : 1);
  EXPECT_EQ(Word(d, 1002), 1);
  EXPECT_EQ(TextAt(d, 1759, 257), "http://printer/");
  // The record came from qvPAPI_CreateDevice and goes back through its counterpart. The assertion
  // above leaves the test early only when there is no record to release.
  qvPAPI_DestroyDevice(d);
}

TEST_P(Talmeq2Device, DeviceRecordApplied) {
  const bool duplexless = GetParam().duplexless;
  // The same record is applied to both models. A request for a hard disk stores 771 as 0 on the
  // duplexless model, and a duplex field of 2 stores 775 as 1 on the other one. The last argument
  // zeroes bytes 550 to 5579, so fields that a case does not fill hold 0.
  RunDeviceCases(
      {
          {"hard disk by model", [](DeviceInfo& d) { d.sHardDisk = 1; d.sMemorySelect = 4; }, 1,
           {{771, duplexless ? 0 : 1}, {803, 1}, {1428, 768}}},
          {"duplex by model", [](DeviceInfo& d) { d.sDuplexUnit = 2; d.sDuplex = 2; }, 1,
           {{775, duplexless ? 0 : 1}}},
          {"browser with a URL of 256",
           [](DeviceInfo& d) {
             d.sLaunchWebBrowser = 1;
             PutText(d, 1759, std::string(256, 'w'));
           },
           1, {{9488, 1}}, {{9487, std::string(256, 'w')}}},
          {"URL unterminated",
           [](DeviceInfo& d) {
             // The browser flag, RAM disk and memory are all valid here, so their items staying at
             // 0 shows that the bad URL stops the work before they are written. The next case sets
             // RAM disk and memory alike without a URL and gets 1429 at 1 and 803 at 2.
             d.sLaunchWebBrowser = 1;
             d.sRAMDisk = 1;
             d.sMemorySelect = 10;
             // The field is 257 bytes wide, so 257 characters leave no room for the zero, while
             // 256 just fit.
             PutText(d, 1759, std::string(257, 'w'));
           },
           0, {{9488, 0}, {1429, 0}, {803, 0}}, {{9487, ""}}},
          {"RAM disk and tray module after the URL",
           [](DeviceInfo& d) {
             d.sRAMDisk = 1;
             d.sMemorySelect = 10;
             d.sTrayModuleSelect = 5;
           },
           1, {{1429, 1}, {803, 2}, {805, 3}}},
          {"job owner name of 32", [](DeviceInfo& d) { PutText(d, 416, std::string(32, 'o')); }, 1, {},
           {{1025, std::string(32, 'o')}}},
          {"job owner name of 33", [](DeviceInfo& d) { PutText(d, 416, std::string(33, 'o')); }, 0, {},
           {{1025, ""}}},
          {"new password of 12", [](DeviceInfo& d) { PutText(d, 715, std::string(12, 'n')); }, 1, {},
           {{36867, std::string(12, 'n')}}},
          {"new password of 13", [](DeviceInfo& d) { PutText(d, 715, std::string(13, 'n')); }, 0, {},
           {{36867, "old-pw"}}},
      },
      {}, [](DeviceInfo& d) { std::memset(reinterpret_cast<BYTE*>(&d) + 550, 0, 5580 - 550); });
}

// Runs each device test once per model and names the run after it.
INSTANTIATE_TEST_SUITE_P(Talmeq2, Talmeq2Device,
                         ::testing::Values(Model{"BuiltInDuplex", false}, Model{"Duplexless", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Talmeq2, UserFormsAndMargins) {
  // Columns are length, width, unit and whether the form is accepted. The two length limits agree:
  // 12000 tenths of a millimetre are 1200 mm, or 47.24 inches, hence 4724 in unit 2 and a refusal
  // at 4725.
  RunUserFormsHJVer6({
      {12000, 2970, 1, true}, {12001, 2970, 1, false}, {4724, 1169, 2, true}, {4725, 1169, 2, false},
  }, /*numberedRefused=*/true);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The first and third margins together must stay below the paper's width: for "Monarch" 500 +
  // 483 passes and 500 + 500 does not. The long papers are refused even with zero margins, so
  // there the name decides.
  RunMarginCases({
      {"Monarch", {0, 0, 0, 0}, 1},  {"monarch", {500, 0, 483, 0}, 1}, {"Monarch", {500, 0, 500, 0}, 0},
      {"LongAx3", {0, 0, 0, 0}, 0},  {"LongBx4", {0, 0, 0, 0}, 0},     {"A1", {500, 500, 500, 500}, 1},
  });
}

}  // namespace
