// CQvDdmV7QA: the device-option converters and the status, device and device-update records.
#include <array>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/models/frelsk/frelsk_records.h"
#include "settingslib/models/v7qa/v7qa.h"
#include "settingslib/models/wistrac/wistrac_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/value_kit.h"

namespace v7qa {

using value_tests::Is;
using value_tests::IsAny;

namespace {

// Driver value -> interface value.
using frelsk::kOnOff;
using frelsk::kSubstTray;
using wistrac::kJobOwner;
constexpr ValueMapEntry kMemory[] = {{1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}};

// The status record over the frame's: the box password's stored text read (the mailbox password item itself is
// never copied into the record), and the fields this model does not report cleared.
constexpr RecordTextField kStatusTexts[] = {{3625, 30, 552}};
constexpr size_t kStatusCleared[] = {62,  64,  66,  100, 104, 108, 120, 122, 124, 134, 136, 138, 140, 142,
                                     144, 146, 148, 150, 152, 154, 156, 182, 184, 186, 188, 190, 192, 196,
                                     198, 202, 208, 320, 328, 900, 902, 908, 910, 1050, 1054, 1134};
constexpr ByteRange kStatusClearedTexts[] = {{520, 649}, {650, 779}};
constexpr StatusSpec kStatus{{}, kStatusTexts, kStatusCleared, kStatusClearedTexts};

// The device record over the frame's: the job owner, and the fields this model does not report cleared.
constexpr RecordField kDeviceReads[] = {{328, 1031, 0, kJobOwner}};
constexpr size_t kDeviceCleared[] = {278, 298, 318, 332, 336, 358, 360, 374, 380, 386, 396, 398,
                                     402, 404, 406, 408, 410, 412, 414, 764, 766, 768, 770, 932};
constexpr StatusSpec kDevice{kDeviceReads, {}, kDeviceCleared};

// The device update: the options in order (several fields share an item: the later one wins), the header print
// setting on the Windows NT family only, then the texts.
constexpr DeviceField kOptionWrites[] = {
    {"sDuplex", 272, 775, kOnOff},           {"sSideTray", 276, 780, kOnOff},
    {"sStapleFinisher", 282, 773, kOnOff},   {"sOffsetCatchTray", 284, 770, kOnOff},
    {"sOffsetTray", 286, 770, kOnOff},       {"sManualTray", 288, 786, kOnOff},
    {"sHardDisk", 290, 771, kOnOff},         {"sBigTray", 294, 769, kOnOff},
    {"sMailBoxFinisher", 296, 773, kOnOff},  {"sTrayModule1", 302, 777, kOnOff},
    {"sTrayModule3", 316, 778, kOnOff},      {"sJobOwner", 328, 1031, kJobOwner},
    {"sAppLink", 330, 1028, kOnOff},         {"sPageSave", 334, 1032, kOnOff},
    {"sSubstTray", 340, 1037, kSubstTray},   {"sMetafileSpooling", 342, 1026, kOnOff},
    {"sInterposer", 376, 782, kOnOff},
};
constexpr DeviceField kHeaderPrintWrite[] = {{"sHeaderPrintSetting", 378, 1042, kOnOff}};
constexpr DeviceField kLaterWrites[] = {
    {"sSendMail", 384, 1050, kOnOff},
    {"sTray4", 392, 778, kOnOff},
    {"sMultiTray", 394, 787, kOnOff},
    {"sMemorySelect", 772, 803, kMemory},
};
constexpr DeviceText kDeviceTexts[] = {
    {416, 36, 1025, 31}, {774, 25, 1033, 24}, {550, 129, 1051, 128}, {679, 36, 1054, 31},
    {1746, 13, 1034, 4}, {715, 24, 1052, 12}, {739, 24, 1056, 12},
};
constexpr DeviceSpec kNtUpdate[] = {{kOptionWrites}, {kHeaderPrintWrite}, {kLaterWrites}, {{}, kDeviceTexts}};
constexpr DeviceSpec k9xUpdate[] = {{kOptionWrites}, {kLaterWrites}, {{}, kDeviceTexts}};

constexpr LONG kModuleTrays[] = {265, 266, 267};

}  // namespace

int DEVAC_DuplexUnit::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {16, 321};
  value_tests::Targets t(set, kTargets);
  if (!t || !Is(set, 775, 0) || Is(set, 16, 1)) return 1;
  // Duplex goes off, then a booklet: two writes.
  t.Write({1, kAnyValue});
  if (Is(set, 321, 2)) t.Write({kAnyValue, 0});
  return 1;
}

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  value_tests::Targets t(set, kTargets);
  if (!t || !Is(set, 771, 0)) return 1;
  const Arg v[] = {0};
  t.Write(v);
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 320, 341};
  value_tests::Targets t(set, kTargets);
  if (!t || !Is(set, 773, 0)) return 1;
  // A finisher output goes back to the main tray, then stapling and punching go off: two writes.
  if (Is(set, 266, 12)) t.Write({1, kAnyValue, kAnyValue});
  t.Write({kAnyValue, 0, 0});
  return 1;
}

int DEVAC_MultiTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 333};
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  // Without the module its trays fall back, with it the plain "Tray2" does.
  const bool module = !Is(set, 787, 0);
  auto unavailable = [&](DWORD id) { return module ? Is(set, id, words::kTray2) : IsAny(set, id, kModuleTrays); };
  // The paper source, then the cover bin, each tested and written on its own.
  if (unavailable(265)) t.Write({words::kAutoTray, kAnyValue});
  if (unavailable(333)) t.Write({kAnyValue, words::kTray1});
  return 1;
}

int DEVAC_BigTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 333};
  value_tests::Targets t(set, kTargets);
  if (!t || !Is(set, 769, 0) || !Is(set, 265, words::kTray6)) return 1;
  // The paper source falls back, then a cover bin on the same tray: two writes.
  t.Write({words::kAutoTray, kAnyValue});
  if (Is(set, 333, words::kTray6)) t.Write({kAnyValue, words::kTray1});
  return 1;
}

}  // namespace v7qa

using namespace v7qa;

int CQvDdmV7QA::GetStatus(PrintStatus* status) {
  return StatusBody(
      *this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmV7QA::GetStatus()",
      [&](PrintStatus* s) { CDrvQvBase::GetStatus(s); }, kStatus);
}

int CQvDdmV7QA::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(
      *this, info, u"デバイス情報取得", u"CQvDdmV7QA::GetDeviceInfo()",
      [&](DeviceInfo* d) { CDrvQvBase::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmV7QA::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmV7QA::SetDeviceInfo()",
                           IsNtFamilyOwner(*this) ? std::span<const DeviceSpec>(kNtUpdate)
                                                  : std::span<const DeviceSpec>(k9xUpdate));
}
