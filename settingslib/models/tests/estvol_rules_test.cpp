// The rules of the Estvol printer classes: paper types of envelopes and cards, sharpness, 1200 dpi against the
// print mode, and the device options (finisher against tray module, trays and controller-ROM corrections).
#include <string>
#include <vector>

#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/models/tembrol/estvol.h"
#include "settingslib/models/tests/estvol_items.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

using EstvolRules = EstvolTest;

// Envelopes want envelope paper and cards thick paper; the thick types no longer pass for envelopes, nor the
// types 84 and 85 for cards.
TEST_P(EstvolRules, PaperTypesOfEnvelopesAndCards) {
  const std::vector<Item> group0 = {{804, 0}};
  RunRules({
      {"PaperSize:DL,PaperSource:Tray5,PaperType:Envelope", group0, ""},
      {"PaperSize:DL,PaperSource:Tray5,PaperType:Thick", group0, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:DL,PaperSource:Tray5,PaperType:Normal", group0, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:A4,OutPaper:COM10,PaperSource:Tray5,PaperType:Envelope", group0, ""},
      {"PaperSize:A4,OutPaper:COM10,PaperSource:Tray5,PaperType:SuperThick", group0, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:JENVKAKU2,PaperSource:Tray5,PaperType:Envelope", {}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Thick", {}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:SuperThickReverce", {}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Envelope", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:Hagaki,PaperSource:Tray5", {{388, 84}}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:4X6,PaperSource:Tray5", {{804, 0}, {388, 85}}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:A4,PaperSource:Tray5,PaperType:Label1", {}, ""},
      {"PaperSize:A4,PaperSource:Tray1", {{4102, 0}}, ""},
      {"PaperSize:A6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},  // kept from the Tembrol 2 printer
  });
}

// While document properties are guaranteed only "None" passes; a missing sharpness refuses.
TEST_P(EstvolRules, SharpnessAgainstTheGuarantee) {
  RunRules({
      {"AdjustSharpness:None", {{440, 1}}, ""},
      {"AdjustSharpness:Low", {{440, 1}}, "SHARPNESStoGUARANTEEDOCPROP"},
      {"AdjustSharpness:Mid", {{440, 1}}, "SHARPNESStoGUARANTEEDOCPROP"},
      {"AdjustSharpness:High", {{440, 1}}, "SHARPNESStoGUARANTEEDOCPROP"},
      {"AdjustSharpness:High", {{440, 0}}, ""},
      {"Copies:1", {{553, kAbsent}}, "SHARPNESStoGUARANTEEDOCPROP"},
      {"Copies:1", {{440, kAbsent}}, "SHARPNESStoGUARANTEEDOCPROP"},
  });
}

// 1200 dpi only with "HighMinute", on the later drivers.
using EstvolEnhRules = EstvolTest;
TEST_P(EstvolEnhRules, PrintModeAgainstResolution) {
  RunRules({
      {"PrintMode:HighMinute,Res:1200", {}, ""},
      {"PrintMode:Normal,Res:1200", {}, "PRINTMODEtoRESOLUTION"},
      {"PrintMode:HighQuality,Res:1200", {}, "PRINTMODEtoRESOLUTION"},
      {"PrintMode:Normal,Res:600", {}, ""},
      {"PrintMode:HighQuality,Res:Auto", {}, ""},
  });
}

// The controller-ROM option converters look their targets up before they read the ROM version; with a target
// missing they read nothing more.
TEST_P(EstvolEnhRules, RomConvertersLookTheirTargetsUpFirst) {
  ASSERT_NE(Open(), nullptr);
  constexpr LONG k1200 = 1200 * 65537;
  RunDeviceConverterFirstReads(*h->object, {
      {"DEVAC_ControllerRomVersion", {{271, 257}, {1029, 1}}, {271, 1029, 271}},
      {"DEVAC_Resolution", {{14, k1200}, {20, 1200}, {21, 1200}, {443, 4}, {1029, 1}}, {14, 20, 21, 443, 1029, 14}},
      {"DEVAC_Resolution", {{14, k1200}, {20, kAbsent}, {21, 1200}, {443, 4}, {1029, 1}}, {14}},
  });
  Close();
}

// Answers on the working set as it is, for combinations that an earlier rule refuses on committing and for
// absent items.
TEST_P(EstvolRules, AnswersOnTheWorkingSet) {
  const char* type = "CSR_PAPERSIZEtoPAPETYPE";
  std::vector<WorkingRuleCase> cases = {
      {type, {{262, 27}, {265, 1}, {4102, 26}}, 1, "envelope from tray 1, automatic type envelope"},
      {type, {{262, 27}, {265, 1}, {388, 26}, {4102, 0}}, 0, "envelope from tray 1, tray-5 type envelope"},
      {type, {{262, 43}, {265, 1}, {4102, 1}}, 1, "postcard output from tray 1, automatic type thick"},
      {type, {{262, 43}, {265, 1}, {4102, 0}}, 0, "postcard output from tray 1, automatic type plain"},
      {type, {{8, 27}, {262, kAbsent}, {265, 4}, {388, 0}}, 1, "envelope paper size, no output size"},
      {type, {{8, 20}, {265, kAbsent}, {4102, 26}}, 1, "envelope, no paper source"},
      {type, {{8, 20}, {265, 4}, {388, kAbsent}}, 0, "envelope, no paper type"},
  };
  // Only on the later drivers.
  const char* resolution = "CSR_PRINTMODEtoRESOLUTION";
  if (kind_ != kEstvol)
    cases.insert(cases.end(), {
                                  {resolution, {{271, 264}, {443, kAbsent}}, 0, "no resolution choice"},
                                  {resolution, {{271, kAbsent}, {443, 0}}, 0, "no print mode"},
                                  {resolution, {{271, 1}, {443, 4}}, 1, "another print mode at 1200 dpi"},
                              });
  RunWorkingRuleAnswers(cases);
}

// The device update: the finisher of kind 7 needs the tray module 2 or 3; the trays a module lacks go back;
// with the controller ROM of version 1 the later drivers take "HighMinute" and 1200 dpi back.
TEST_P(EstvolRules, DeviceOptions) {
  const std::vector<Item> noFinisher = {{807, 0}, {794, 0}, {1058, 0}};
  constexpr LONG k600 = 600 * 65537, k1200 = 1200 * 65537;
  const std::vector<Item> highMinute1200 = {{271, 257}, {350, 300}, {14, k1200}, {20, 1200}, {21, 1200}, {443, 4}};
  const bool rom = kind_ != kEstvol;
  RunOptionCases({
      {"finisher 7 with module 0", {{805, 0}, {265, 3}}, 0, {}, "TRAYMODLEtoFINISHER"},
      {"finisher 7 with module 1", {{805, 1}}, 0, {}, "TRAYMODLEtoFINISHER"},
      {"finisher 7 with module 2", {{805, 2}}, 1},
      {"finisher 7 with module 3", {{805, 3}}, 1},
      {"finisher 7 without a module value", {{805, kAbsent}}, 0, {}, "TRAYMODLEtoFINISHER"},
      {"finisher 10 with module 0", {{807, 10}, {794, 0}, {1058, 0}, {805, 0}}, 1},
      {"module 0 takes trays 2 to 4 back",
       With(noFinisher, {{805, 0}, {265, 3}, {407, 2}, {408, 257}, {409, 4}, {4116, 3}}), 1,
       {{265, 7}, {407, 1}, {408, 1}, {409, 4}, {4116, 0}}},
      {"module 1 keeps tray 2", With(noFinisher, {{805, 1}, {265, 3}, {407, 257}, {4116, 2}}), 1,
       {{265, 3}, {407, 1}, {4116, 0}}},
      {"module 2 likewise", {{805, 2}, {265, 2}, {408, 3}}, 1, {{265, 7}, {408, 3}}},
      {"module 3 keeps every tray", {{805, 3}, {265, 257}, {409, 2}}, 1, {{265, 257}, {409, 2}}},
      {"another module value", {{805, 5}, {265, 2}}, 1, {{265, 2}}},
      {"module 0 without the separator tray", With(noFinisher, {{805, 0}, {265, 3}, {4116, kAbsent}}), 1,
       {{265, 3}}},
      {"ROM 1", With(highMinute1200, {{1029, 1}}), 1,
       rom ? std::vector<Item>{{271, 264}, {350, 300}, {14, k600}, {20, 600}, {21, 600}, {443, 0}}
           : std::vector<Item>{{271, 257}, {14, k1200}, {443, 4}}},
      {"ROM 1 with HighMinute at 600 dpi", {{1029, 1}, {271, 257}, {443, 3}}, 1,
       {{271, rom ? 264 : 257}, {443, 3}}},
      {"ROM 3", With(highMinute1200, {{1029, 3}}), 1, {{271, 257}, {14, k1200}, {20, 1200}, {443, 4}}},
  });
}
INSTANTIATE_TEST_SUITE_P(Printer, EstvolRules, ::testing::ValuesIn(kEstvolDrivers),
                         [](const auto& info) { return std::string(info.param.what); });
INSTANTIATE_TEST_SUITE_P(Printer, EstvolEnhRules, ::testing::Values(kEstvolDrivers[1], kEstvolDrivers[2]),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
