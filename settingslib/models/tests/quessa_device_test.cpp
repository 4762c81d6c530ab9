// The device methods of the Quessa printers: the status and device records over the Talmeq printer's, and
// applying the device record, for the Quessa and the A4 printer.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/quessa_drivers.h"
#include "settingslib/models/quessa/quessa.h"
#include "settingslib/models/tests/quessa_items.h"

namespace {

using namespace modeltest;

// Copies only the characters and no closing zero, so the text ends where the record already holds
// a zero byte. Twelve characters at 1746 leave byte 1758 as it was, and thirteen fill it. There is
// no bounds check: offset plus length must stay inside the record.
void PutText(DeviceInfo& d, size_t offset, const std::string& text) {
  std::memcpy(reinterpret_cast<char*>(&d) + offset, text.data(), text.size());
}

void QuessaDeviceItems() {
  QuessaItems();
  // The passwords start from a known text, so a refused record (still "old-pw") differs from an
  // applied empty password ("").
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "old-pw", kDdmClassWriteOnlyText);
  // "kept" shows in the same way whether a stored text was left alone or cleared.
  for (DWORD id : {1063u, 1064u, 1065u, 1085u, 1086u, 1034u, 1052u, 1056u}) SetText(id, "kept");
  for (DWORD id : {1070u, 1071u, 1083u, 1084u, 1033u, 1025u, 1051u, 1054u}) SetText(id, "");
}

// The items given and a field's offset, with the field's value on the Quessa and on the A4 printer.
using FieldRow = ByDriver<std::pair<std::vector<Item>, size_t>, SHORT>;
RecordFieldCase Field(const std::pair<std::vector<Item>, size_t>& row, SHORT want) {
  return {row.first, row.second, want};
}

// Every test runs twice; the parameter is true for the A4 printer.
class QuessaDevice : public ModelTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    a4_ = GetParam();
    if (a4_)
      Install(catalogue::QuessaA4DriverName(), "6.4.1.0", QuessaDeviceItems);
    else
      Install(catalogue::QuessaDriverName(), "6.4.0.0", QuessaDeviceItems);
  }
  bool a4_ = false;
};

TEST_P(QuessaDevice, StatusRecord) {
  // Each row reads {{items, offset}, {Quessa, A4}}: item 8232 at 1 must give 2 at offset 1176 on
  // the Quessa and 0 on the A4 printer.
  const std::vector<FieldRow> rows = {
      {{{{481, 1}}, 64}, {1, 1}},      {{{{481, 0}}, 64}, {2, 2}},       {{{{441, 1}}, 66}, {2, 2}},
      {{{{389, 273}}, 68}, {10, 10}},  {{{{389, 283}}, 68}, {10, 10}},   {{{{389, 276}}, 68}, {12, 12}},
      {{{{389, 5}}, 68}, {0, 0}},      {{{{389, 7}}, 68}, {6, 6}},       {{{{8232, 1}}, 1176}, {2, 0}},
      {{{{8233, 0}}, 1178}, {1, 0}},   {{{{328, 2}}, 88}, {2, 0}},       {{{{8229, 1}}, 1180}, {1, 1}},
      {{{{498, 1}}, 342}, {1, 0}},     {{{{979, 1}}, 1162}, {0, 0}},     {{{{8224, 1}}, 1174}, {0, 0}},
      {{{{488, 1}, {8197, 2}}, 224}, {4, 4}},
  };
  RunStatusFields(CasesFor(rows, a4_, Field));
  // The scales stay out of the table because its values are SHORT: 40000 is above 32767. They are
  // copied out as four bytes each, and two different values would reveal swapped fields.
  const PrintStatus s = Status({{8230, 2500}, {8231, 40000}});
  LONG vertical = 0, horizontal = 0;
  std::memcpy(&vertical, reinterpret_cast<const BYTE*>(&s) + 2880, 4);
  std::memcpy(&horizontal, reinterpret_cast<const BYTE*>(&s) + 2884, 4);
  EXPECT_EQ(vertical, 2500);
  EXPECT_EQ(horizontal, 40000);
  for (size_t at : {98u, 100u, 134u, 156u, 206u, 320u, 908u, 1142u, 1170u})
    EXPECT_EQ(Word(&s, at), 0) << at;
  // ASSERT stops at the first byte that is not zero, instead of reporting up to 260 failures.
  for (size_t at = 520; at < 780; ++at) ASSERT_EQ(reinterpret_cast<const BYTE*>(&s)[at], 0) << at;
}

TEST_P(QuessaDevice, DeviceRecord) {
  // Offset 902 depends on the printer: item 805 at 2, 3 and 0 gives 4, 0 and 2 on the Quessa, but
  // 0 each time on the A4 printer.
  const std::vector<FieldRow> rows = {
      {{{{805, 2}}, 902}, {4, 0}},  {{{{805, 3}}, 902}, {0, 0}},   {{{{805, 0}}, 902}, {2, 0}},
      {{{{1106, 1}}, 952}, {0, 0}}, {{{{775, 0}}, 272}, {2, 2}},   {{{{803, 2}}, 772}, {10, 10}},
      {{{{807, 7}}, 336}, {0, 0}},
  };
  RunDeviceFields(CasesFor(rows, a4_, Field));
}

TEST_P(QuessaDevice, DeviceRecordApplied) {
  const bool a4 = a4_;
  // A case lists its name, the edit, the expected answer, the items and texts expected afterwards,
  // and last any items set beforehand. The closing function zeroes the record from byte 550 on and
  // has to run before the edit, or it would wipe texts such as the one at 774. The "both empty"
  // cases edit nothing and rely on those zeros.
  RunDeviceCases(
      {
          {"tray module 4", [](DeviceInfo& d) { d.sTrayModuleSelect = 4; }, 1, {{805, a4 ? 0 : 2}}},
          {"tray module 5", [](DeviceInfo& d) { d.sTrayModuleSelect = 5; }, 1, {{805, 0}}},
          {"memory 4", [](DeviceInfo& d) { d.sMemorySelect = 4; }, 1, {{803, 1}, {1428, 768}}},
          {"memory 3", [](DeviceInfo& d) { d.sMemorySelect = 3; }, 1, {{803, 0}, {1428, 0}}},
          {"RAM disk with the middle memory", [](DeviceInfo& d) { d.sRAMDisk = 1; d.sMemorySelect = 4; }, 1,
           {{1429, 1}, {803, 1}}},
          {"hard disk 2 writes 0", [](DeviceInfo& d) { d.sHardDisk = 2; }, 1, {{771, 0}}, {}, {{771, 1}, {803, 1}}},
          {"hard disk 0 writes nothing", [](DeviceInfo& d) { d.sHardDisk = 0; }, 1, {{771, 1}}, {},
           {{771, 1}, {803, 1}}},
          {"duplex field decides", [](DeviceInfo& d) { d.sDuplexUnit = 1; d.sDuplex = 2; }, 1, {{775, 0}}},
          {"colour restriction not written", [](DeviceInfo& d) { d.sRestrictColorMode = 1; }, 1, {{1106, 0}}},
          {"text of 33 at 416",
           [](DeviceInfo& d) {
             // One text too long refuses the whole record, so the texts and the password checked
             // here must keep their starting values.
             PutText(d, 416, std::string(33, 't'));
             PutText(d, 679, "later");
           },
           0, {}, {{1025, ""}, {1054, ""}, {36865, "old-pw"}}},
          {"user name at 8", [](DeviceInfo& d) { PutText(d, 774, std::string(8, 'u')); }, 1, {},
           {{1033, std::string(8, 'u')}}},
          {"user name of 9", [](DeviceInfo& d) { PutText(d, 774, std::string(9, 'u')); }, 0, {}, {{1033, ""}}},
          {"pair 1 password of 12", [](DeviceInfo& d) { PutText(d, 1746, std::string(12, 'p')); }, 1, {},
           {{36865, std::string(12, 'p')}, {1063, "kept"}}},
          {"pair 1 password unterminated", [](DeviceInfo& d) { PutText(d, 1746, std::string(13, 'p')); }, 0, {},
           {{36865, "old-pw"}}},
          {"pair 3 password of 13", [](DeviceInfo& d) { PutText(d, 739, std::string(13, 'p')); }, 0, {},
           {{36866, "old-pw"}}},
          {"pair 4 stored text only", [](DeviceInfo& d) { PutText(d, 1442, "form"); }, 1, {},
           {{1085, "form"}, {36870, "old-pw"}}},
          {"pair 1 both empty", [](DeviceInfo&) {}, 1, {}, {{36865, ""}, {1063, ""}, {1034, ""}}},
          {"pair 4 both empty", [](DeviceInfo&) {}, 1, {}, {{36870, ""}, {1085, ""}}},
      },
      {}, [](DeviceInfo& d) { std::memset(reinterpret_cast<BYTE*>(&d) + 550, 0, 5580 - 550); });
}

TEST_P(QuessaDevice, TracesFieldsNotPasswords) {
  StartItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  DeviceInfo d{};
  PutText(d, 715, "secret-12345");
  PutText(d, 1534, "stored-form");
  d.sMemorySelect = 10;
  // The answer has to be 1, since a record refused early could leave the texts out of the trace
  // for the wrong reason.
  EXPECT_EQ(h->object->SetDeviceInfo(&d), 1);
  const auto lines = s.sink.Texts();
  for (const std::string& line : lines) {
    // Searches within each line, so a password inside a longer message fails too.
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_EQ(line.find("stored-form"), std::string::npos) << line;
  }
  // The tray module's field name must be traced on the Quessa and be absent on the A4 printer.
  // Here a whole line has to match.
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "lpInfo->sTrayModuleSelect") != lines.end(), !a4_);
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "lpInfo->sRestrictColorMode"), lines.end());
  // No field was set to 1280, so this line must be derived from sMemorySelect 10.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "1280"), lines.end());
}

INSTANTIATE_TEST_SUITE_P(Quessa, QuessaDevice, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "A4" : "Quessa"); });

}  // namespace
