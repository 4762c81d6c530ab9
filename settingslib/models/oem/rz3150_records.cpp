// CQvDvmdRZ3150's status and device records: RZ2380's status with its own fields over it, and its own
// device record (the face-up tray of item 226, hoppers 2 to 4, the larger memory selections).
#include <cstring>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_records.h"
#include "settingslib/rules/oem_kit.h"

namespace oem::rz3150 {
namespace {

// (face down 405, face up 406).
constexpr ValueMapEntry kOutputFace[] = {{1, 0, 102, 0}, {0, 1, 101, 0}};
constexpr ValueMapEntry kMemory[] = {{131072, 0, 116, 0}, {262144, 0, 123, 0}, {393216, 0, 130, 0},
                                     {524288, 0, 131, 0}, {655360, 0, 135, 0}, {786432, 0, 136, 0},
                                     {1048576, 0, 137, 0}};

// Over RZ2380's record: the paper type, the output (read between them), then the others.
constexpr RecordField kPaperTypeField[] = {{62, 120, 0, kV9}};
constexpr RecordField kStatusFields[] = {
    {6, 434, 0, kV6},       {344, 405, 406, kOutputFace}, {936, 450, 0, kV6},
    {938, 453, 0, kV20},    {940, 451, 0, kV21},    {1012, 457, 0, kV6},          {1014, 458, 0, kV6},
    {1016, 459, 0, kV6},    {1018, 460, 0, kV6},
};
constexpr RecordTextField kStatusTexts[] = {{2970, 68, 452}, {3078, 260, 461}, {3338, 260, 462}};
// The fields RZ2380 fills from its staple, punch, toner-save, page-number and sharp-edge items.
constexpr size_t kCleared[] = {94, 96, 224, 924, 974};
constexpr StatusSpec kStatus{kStatusFields, kStatusTexts, kCleared};

constexpr RecordField kDeviceHead[] = {
    {270, 639, 0, kD1}, {274, 226, 0, kD1}, {290, 649, 0, kD1}, {294, 633, 0, kD1}, {336, 644, 0, kD1},
    {772, 620, 0, kMemory},
};
constexpr RecordField kDeviceMiddle[] = {
    {888, 660, 0, kD1}, {890, 657, 0, kD1}, {894, 603, 0, kD1}, {856, 769, 0, kD7}, {864, 770, 0, {}, 4},
};
constexpr RecordField kDeviceLast[] = {{868, 772, 0, {}, 4}, {896, 768, 0, kD1}};

constexpr RZDeviceField kWritesHead[] = {
    {"sDuplexUnit", 270, 639, kD1},   {"sFaceUpTray", 274, 226, kD1},   {"sHardDisk", 290, 649, kD1},
    {"sBigTray", 294, 633, kD1},      {"sFinisherTray", 336, 644, kD1}, {"sMemorySelect", 772, 620, kMemory, DeviceWrite::Long},
};
constexpr RZDeviceField kWritesTail[] = {
    {"sRZEnvelopeFeeder", 884, 637, kD1},
    {"sRZTTFontAllotment", 888, 660, kD1},
    {"sRZOutputAllotment", 890, 657, kD1},
    {"sRZCommonPrintArea", 894, 603, kD1},
    {"sRZCommonPrintArea", 894, 604, kD1},
    {"sHalfTonePattern", 856, 769, kD7},
    {"lHalfToneDevGamma", 864, 770, {}, DeviceWrite::Gamma},
    {"sHalfTonePixel", 858, 771, {}, DeviceWrite::HalftonePixel},
    {"lHalfToneLuminosity", 868, 772, {}, DeviceWrite::Luminosity},
    {"sRZShowTANDRIX", 896, 768, kD1},
};


}  // namespace
}  // namespace oem::rz3150

using namespace oem::rz3150;
using oem::IntOr0;
using oem::PutRecordWord;

int CQvDvmdRZ3150::GetStatus(PrintStatus* status) {
  Sleep(0);
  CTraceScope scope(u"サポート可能な全印刷情報の取得", u"CQvDvmdRZ3150::GetStatus()", OwnerWindow(), GetLogFlags());
  if (!initialised() || !status) return 0;
  CQvDvmdRZ2380::GetStatus(status);
  BYTE* record = reinterpret_cast<BYTE*>(status);
  ReadRecordFields(*this, record, kPaperTypeField);
  // Output: the delivery tray, the top tray, else the stacker.
  oem::PutOutputTray(*this, record);
  ApplyStatusSpec(*this, record, kStatus);
  return 1;
}

int CQvDvmdRZ3150::GetDeviceInfo(DeviceInfo* info) {
  Sleep(0);
  CTraceScope scope(u"デバイス情報取得", u"CQvDvmdRZ3150::GetDeviceInfo()", OwnerWindow(), GetLogFlags());
  if (!info) return 0;
  Initialize(OwnerWindow(), GetLogFlags());
  // Without the driver data the record is not handed out.
  const int result = CreatePDInfo();
  BYTE* record = reinterpret_cast<BYTE*>(info);
  std::memset(record, 0, 4);
  lstrcpynA(info->printerName, printerName(), sizeof info->printerName);
  info->block = 0;
  info->logFlags = static_cast<WORD>(GetLogFlags());
  ReadRecordFields(*this, record, kDeviceHead);
  // Hoppers 2 to 4 in bits 1 to 3; the envelope feeder (884) is left as the caller passed it.
  LONG hoppers = IntOr0(*this, 624) != 0 ? 2 : 0;
  if (IntOr0(*this, 627) != 0) hoppers += 4;
  if (IntOr0(*this, 630) != 0) hoppers += 8;
  PutRecordWord(record, 882, hoppers);
  ReadRecordFields(*this, record, kDeviceMiddle);
  const int pixel = IntOr0(*this, 771);
  PutRecordWord(record, 858, HalftonePixelFromStored(pixel));
  ReadRecordFields(*this, record, kDeviceLast);
  EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}

int CQvDvmdRZ3150::SetDeviceInfo(DeviceInfo* info) {
  Sleep(0);
  CTraceScope scope(u"デバイス情報設定", u"CQvDvmdRZ3150::SetDeviceInfo()", OwnerWindow(), GetLogFlags());
  if (!info) return 0;
  Initialize(OwnerWindow(), GetLogFlags());
  int result = 0;
  // Nothing is written without the driver data.
  if (CreatePDInfo()) {
    const BYTE* record = reinterpret_cast<const BYTE*>(info);
    WriteRZDeviceFields(*this, scope, record, kWritesHead);
    SHORT hoppers = 0;
    std::memcpy(&hoppers, record + 882, 2);
    if (hoppers >= 0 && hoppers <= 14 && hoppers % 2 == 0) {
      SetData(static_cast<long>((hoppers >> 1) & 1), 624);
      SetData(static_cast<long>((hoppers >> 2) & 1), 627);
      SetData(static_cast<long>((hoppers >> 3) & 1), 630);
    }
    if (osCode() & 0x200) {
      for (DWORD id : {626u, 629u, 632u}) SetData(13, id);
      SetData(67537, 636);
    }
    WriteRZDeviceFields(*this, scope, record, kWritesTail);
    result = UpdateComdevInfo() & 1;
  }
  EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}
