// The A4 sister model of the Talmeq printer: the narrowed converters, the rules it restates or switches off,
// the status and device records without mixed sizes and tray module, user forms and margins.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/talmeq_drivers.h"
#include "settingslib/models/talmeq/talmeqa4.h"
#include "settingslib/models/tests/talmeq_items.h"

namespace {

using namespace modeltest;

// Copies the characters without a terminating zero and without a bounds check. The offset counts
// bytes from the start of the record, and the caller must keep the text inside it. A shorter text
// ends properly only if the field was zeroed before, which is also how the tests build an
// unterminated field.
void PutText(DeviceInfo& d, size_t offset, const std::string& text) {
  std::memcpy(reinterpret_cast<char*>(&d) + offset, text.data(), text.size());
}

class TalmeqA4 : public ModelTest {
 protected:
  // Uses the later items because the record tests below need 8242, 9488 and 9487, which the plain
  // Talmeq items do not set.
  void SetUp() override { Install(catalogue::TalmeqA4DriverName(), "6.3.1.0", TalmeqLaterItems); }
};

// Large sizes are taken as the document size but not as the output size: PaperSize:A3 sets 8 to 8,
// while OutPaper:A3 is refused and 262 keeps 267. The Tray2 to Tray4 words are refused even with
// 805 at 3, so a tray module does not bring them back. A refused word leaves its item as it was.
TEST_F(TalmeqA4, Converters) {
  RunSettings({
      {"PaperSize:A3", {}, 1, {{8, 8}, {327, 9}}},
      {"PaperSize:A1", {{327, 3}}, 1, {{8, 270}, {327, 3}}},
      {"PaperSize:LongA", {}, 0, {{8, 9}}},
      {"PaperSize:LongBx4", {}, 0, {{8, 9}}},
      {"OutPaper:A4", {}, 1, {{262, 9}}},
      {"OutPaper:Monarch", {}, 1, {{262, 37}}},
      {"OutPaper:A3", {}, 0, {{262, 267}}},
      {"OutPaper:11X17", {}, 0, {{262, 267}}},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"PaperSource:Tray1", {}, 1, {{265, 1}}},
      {"PaperSource:Tray2", {{805, 3}}, 0, {{265, 7}}},
      {"FaceCoverTray:Tray5", {}, 1, {{407, 4}}},
      {"ReverceCoverTray:Tray4", {{805, 3}}, 0, {{408, 1}}},
      {"InsertSheetTray:MSI", {}, 1, {{409, 4}}},
      {"SeparatorSheet:Off", {{4116, 1}}, 1, {{4116, 0}}},
      {"SeparatorSheet:Tray3", {{805, 3}}, 0, {{4116, 0}}},
      {"GradationEnhance:Yes", {}, 1, {{979, 1}}},
      {"PaperTypeForAPS:SuperThick", {{265, 4}}, 1, {{4102, 2}}},
      {"EnableMixsizePrint:Yes", {}, 0, {{498, 0}}},
      {"MixPageOrientation:Auto", {}, 0, {{328, 0}}},
  }, kWorkingOnly);
}

// A3 needs two things at once, a smaller output size and item 8194 at 1; the first rows take away
// one of them at a time. COM10 passes from source 4 with paper type 26, and its cover must come
// from tray 4 as well, so 408 at 1 is refused and 408 at 4 passes.
TEST_F(TalmeqA4, Rules) {
  RunRules({
      // The large sizes only reduced, and with the oversize display.
      {"PaperSize:A3", {{8194, 1}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A3,OutPaper:A4", {{8194, 1}}, ""},
      {"PaperSize:A3,OutPaper:A4", {{8194, 0}}, "PAPERSIZEtoDISPLAYOVERSIZE"},
      {"PaperSize:11X17,OutPaper:8.5X11", {{8194, 0}}, "PAPERSIZEtoDISPLAYOVERSIZE"},
      // The small sizes from the bypass tray, their covers too.
      {"PaperSize:COM10", {{265, 1}, {4102, 26}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:COM10", {{265, 4}, {388, 26}}, ""},
      {"PaperSize:COM10", {{265, 4}, {388, 26}, {404, 1}, {407, 1}}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {"PaperSize:COM10", {{265, 4}, {388, 26}, {405, 1}, {408, 1}}, "PAPERSIZEtoBACKCOVERTRAY"},
      {"PaperSize:COM10", {{265, 4}, {388, 26}, {405, 1}, {408, 4}}, ""},
      {"PaperSize:Hagaki", {{265, 4}, {388, 0}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:Hagaki", {{265, 4}, {388, 26}}, "PAPERSIZEtoPAPETYPE"},
      {"Res:1200", {{8, 270}, {262, 9}, {8194, 1}, {271, 257}}, "RESOLUTIONtoPAPERSIZE"},
      // Eco printing: plain paper of the automatic selection, heavy toner save.
      {"Copies:1", {{8224, 1}, {4102, 0}, {488, 1}, {8197, 2}}, ""},
      {"Copies:1", {{8224, 1}, {4102, 0}, {488, 1}, {8197, 1}}, "ECOPRINTtoTONERSAVE"},
      {"Copies:1", {{8224, 1}, {4102, 10}, {488, 1}, {8197, 2}}, "ECOPRINTtoPAPERTYPEFOSAPS"},
      // The rules switched off allow what the later Talmeq printer refuses.
      {"Copies:1", {{4102, 2}, {265, 3}}, ""},
      {"Copies:1", {{498, 1}, {262, 9}}, ""},
      {"Copies:1", {{8, 307}, {4116, 1}, {265, 4}, {388, 1}}, ""},
  });
  // The tray module converter is switched off: a missing tray module leaves the trays.
  RunOptionCases({
      {"no tray module", {{805, 0}, {265, 3}, {407, 257}}, 1, {{265, 3}, {407, 257}}},
  });
}

TEST_F(TalmeqA4, StatusAndDeviceRecords) {
  StartItems();
  // Sets every item to something other than 0, so that a 0 in the records below shows a field this
  // model leaves out and not an option that was off.
  Given({{498, 1}, {328, 1}, {805, 3}, {9488, 1}, {8242, 1}});
  SetText(9487, "http://printer/");
  PrintStatus s{};
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_GetStatus(h, &s), 1);
  EXPECT_EQ(Word(&s, 342), 0);
  EXPECT_EQ(Word(&s, 88), 0);
  // Item 8242 is reported one higher than it is stored: 1 gives 2.
  EXPECT_EQ(Word(&s, 1186), 2);
  // Closed before the device record is made, because qvPAPI_CreateDevice takes the model name and
  // not this handle.
  Close();
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  // Stays 0 although item 805 is 3.
  EXPECT_EQ(Word(d, 902), 0);
  EXPECT_EQ(Word(d, 1002), 1);
  // The URL field starts at byte 1759 and is 257 bytes long, room for 256 characters and the
  // terminating zero.
  EXPECT_EQ(TextAt(d, 1759, 257), "http://printer/");
  // The record belongs to the caller once it is created and has to be given back here.
  qvPAPI_DestroyDevice(d);
}

TEST_F(TalmeqA4, DeviceRecordApplied) {
  // Each row edits a device record and gives the expected answer, items and texts. The first
  // function at the end empties the text items, the second clears the record from byte 550 up to
  // 5580, so the texts a row puts there are followed by zeros.
  RunDeviceCases(
      {
          {"tray module never written", [](DeviceInfo& d) { d.sTrayModuleSelect = 5; }, 1, {{805, 0}}},
          {"browser with a URL of 256",
           [](DeviceInfo& d) {
             d.sLaunchWebBrowser = 1;
             // 256 characters leave exactly one zero byte in the field, the longest URL that is
             // still taken.
             PutText(d, 1759, std::string(256, 'w'));
           },
           1, {{9488, 1}}, {{9487, std::string(256, 'w')}}},
          {"browser on without a URL", [](DeviceInfo& d) { d.sLaunchWebBrowser = 1; }, 0, {{9488, 0}}},
          {"URL unterminated after the options",
           [](DeviceInfo& d) {
             // Disk and memory are valid on their own, yet 771 and 803 must stay 0 and the owner
             // name empty: one bad text refuses the record before anything is stored.
             d.sHardDisk = 1;
             d.sMemorySelect = 4;
             PutText(d, 416, "owner");
             // One character more fills all 257 bytes, so the field has no terminating zero left.
             PutText(d, 1759, std::string(257, 'w'));
           },
           0, {{771, 0}, {803, 0}}, {{1025, ""}}},
          {"job owner name of 32", [](DeviceInfo& d) { PutText(d, 416, std::string(32, 'o')); }, 1, {},
           {{1025, std::string(32, 'o')}}},
          {"job owner name of 33", [](DeviceInfo& d) { PutText(d, 416, std::string(33, 'o')); }, 0, {},
           {{1025, ""}}},
      },
      [] {
        for (DWORD id : {1070u, 1071u, 1083u, 1084u, 1033u, 1025u, 1051u, 1054u}) SetText(id, "");
      },
      [](DeviceInfo& d) { std::memset(reinterpret_cast<BYTE*>(&d) + 550, 0, 5580 - 550); });
  // The browser option goes between the colour restriction and the mail option; the tray module is not traced.
  StartItems();
  // Created before Open so that the sink is in place when the handle starts tracing.
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  DeviceInfo d{};
  h->object->SetDeviceInfo(&d);
  const auto lines = s.sink.Texts();
  // Gives the position of a trace line, or the number of lines when it is not there.
  const auto at = [&](const char* line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
  EXPECT_LT(at("lpInfo->sRestrictColorMode"), at("lpInfo->sLaunchWebBrowser"));
  EXPECT_LT(at("lpInfo->sLaunchWebBrowser"), at("lpInfo->sSendMail"));
  // Proves that the last of the three lines was found; as the other two come before it, they were
  // found too.
  EXPECT_LT(at("lpInfo->sSendMail"), static_cast<ptrdiff_t>(lines.size()));
  // A position equal to the number of lines means the tray module was never traced.
  EXPECT_EQ(at("lpInfo->sTrayModuleSelect"), static_cast<ptrdiff_t>(lines.size()));
}

TEST_F(TalmeqA4, UserFormsAndMargins) {
  // The longest form allowed is 3560 in unit 1 and 1402 in unit 2; the next value up is refused in
  // both.
  RunUserFormsHJVer6({
      {3560, 2159, 1, true}, {3561, 2159, 1, false}, {1402, 1169, 2, true}, {1403, 1169, 2, false},
  });
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Opposite margins are judged together: on You3, 490 and 490 are refused, while 490 and 489 are
  // taken.
  RunMarginCases({
      {"11X17", {0, 0, 0, 0}, 1}, {"You3", {490, 0, 490, 0}, 0}, {"You3", {490, 0, 489, 0}, 1},
      {"LongAx4", {0, 0, 0, 0}, 0},
  });
}

}  // namespace
