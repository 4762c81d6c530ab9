// CQvDvmdRZ2410's status and device records, and its user paper and user output paper.
#include <algorithm>
#include <cstring>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_records.h"
#include "settingslib/rules/oem_kit.h"

namespace oem::rz2410 {
namespace {

constexpr ValueMapEntry kPaperType[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {6, 0, 42, 0},
                                        {7, 0, 43, 0}, {2, 0, 6, 0}, {3, 0, 10, 0}};
constexpr ValueMapEntry kBarcode[] = {{2, 0, 1, 0}, {0, 0, 2, 0}};
constexpr ValueMapEntry kMemory[] = {{262144, 0, 123, 0}, {524288, 0, 131, 0}, {786432, 0, 136, 0}};
// The N-up frame's rows: item 125 takes 0 to 4 the same way; the panel display's rows: the rotations.
constexpr auto& kItem125 = kV14;
constexpr auto& kRotation = kV17;

// The status table in its reading order: the n-up pair after the orientation, the offset catch and the output
// after the department sort.
constexpr RecordField kStatusHead[] = {{0, 8, 0, kV1}, {2, 115, 0, kV1}, {4, 119}, {10, 7, 0, kV2}};
constexpr RecordField kStatusMiddle[] = {{20, 16, 0, kV3}, {24, 13, 0, kV5}, {26, 12}, {30, 164, 0, kV6}};
constexpr RecordField kStatusTail[] = {
    {62, 120, 0, kPaperType}, {78, 413},               {94, 414, 0, kStapleRZ2380},
    {96, 415, 0, kPunchRZ2380},                        {102, 151, 0, kV10},    {110, 422},
    {126, 424},             {192, 160, 0, kV11},       {216, 20, 0, kV12},     {226, 147, 0, kV13},
    {240, 95, 0, kV6},      {358, 175, 0, kV6},        {922, 122, 0, kV14},    {928, 162, 0, kV11},
    {936, 450, 0, kV6},     {938, 453, 0, kV20},       {940, 451, 0, kV21},    {942, 173, 0, kV6},
    {966, 426, 0, kV6},     {968, 425, 0, kV6},        {970, 430},             {972, 431},
    {988, 145, 0, kV11},    {992, 178, 0, kV6},        {1004, 168, 0, kV17},   {1008, 179, 0, kV6},
    {1010, 98, 0, kV6},     {1012, 457, 0, kV6},       {1014, 458, 0, kV6},    {1016, 459, 0, kV6},
    {1018, 460, 0, kV6},    {2848, 427, 0, {}, 4},     {2852, 428, 0, {}, 4},  {2856, 429, 0, {}, 4},
    {2860, 126, 0, {}, 4},  {2864, 127, 0, {}, 4},     {2868, 128, 0, {}, 4},  {2872, 129, 0, {}, 4},
    {976, 125, 0, kItem125}, {982, 25, 0, kV16},       {986, 156, 0, kV6},     {978, 419},
    {1122, 820, 0, kRotation}, {1124, 821, 0, kRotation}, {1126, 822, 0, kRotation},
    {1128, 823, 0, kRotation}, {1130, 824, 0, kRotation}, {1132, 825, 0, kRotation},
    {1120, 818, 0, kBarcode},
};
constexpr RecordTextField kStatusTexts[] = {{2970, 68, 452}, {3038, 20, 135}, {3078, 260, 461},
                                            {3338, 260, 462}, {488, 16, 100},  {360, 128, 99}};

constexpr RecordField kDeviceHead[] = {
    {290, 649, 0, kD1}, {294, 633, 0, kD1}, {336, 644, 0, kD1}, {772, 620, 0, kMemory},
};
constexpr RecordField kDeviceMiddle[] = {
    {888, 660, 0, kD1}, {890, 657, 0, kD1}, {894, 603, 0, kD1}, {986, 837, 0, kD1},
    {988, 838, 0, kD1}, {856, 769, 0, kD7}, {864, 770, 0, {}, 4},
};
constexpr RecordField kDevice1200[] = {{868, 772, 0, {}, 4}, {898, 832, 0, kD7}, {1304, 833, 0, {}, 4}};
constexpr RecordField kDeviceLast[] = {{1308, 835, 0, {}, 4}};

constexpr RZDeviceField kWritesHead[] = {
    {"sHardDisk", 290, 649, kD1},
    {"sBigTray", 294, 633, kD1},
    {"sFinisherTray", 336, 644, kD1},
    {"sMemorySelect", 772, 620, kMemory, DeviceWrite::Long},
};
constexpr RZDeviceField kWritesTail[] = {
    {"sRZTTFontAllotment", 888, 660, kD1},
    {"sRZOutputAllotment", 890, 657, kD1},
    {"sRZCommonPrintArea", 894, 603, kD1},
    {"sRZCommonPrintArea", 894, 604, kD1},
    {"sRZHopperA3", 986, 837, kD1},
    {"sRZHopperA4", 988, 838, kD1},
    {"sHalfTonePattern", 856, 769, kD7},
    {"lHalfToneDevGamma", 864, 770, {}, DeviceWrite::Gamma},
    {"sHalfTonePixel", 858, 771, {}, DeviceWrite::HalftonePixel},
    {"lHalfToneLuminosity", 868, 772, {}, DeviceWrite::Luminosity},
    {"sRZHalfTonePattern1200", 898, 832, kD7},
    {"lRZHalfToneDevGamma1200", 1304, 833, {}, DeviceWrite::Gamma},
    {"sRZHalfTonePixel1200", 900, 834, {}, DeviceWrite::HalftonePixel},
    {"lRZHalfToneLuminosity1200", 1308, 835, {}, DeviceWrite::Luminosity},
};

// The user paper (form 100) and the user output paper (101): the items of the short and the long side, their
// second copies, and the limits of both sides.
struct UserForm {
  int n;
  DWORD shortId, longId, shortCopy, longCopy;
  LONG shortMin, shortMax, longMin, longMax;
};
constexpr UserForm kUserForms[] = {{100, 418, 417, 856, 855, 890, 5940, 980, 8400},
                                   {101, 840, 841, 849, 850, 890, 2970, 980, 4320}};

// The offset catch, then the output (the delivery tray, the top tray, else the stacker).
void PutOffsetCatchAndOutput(CDrvQvBase& o, BYTE* record) {
  oem::PutOffsetCatch(o, record);
  oem::PutOutputTray(o, record);
}
constexpr oem::RZStatusStep kStatusSteps[] = {
    {kStatusHead, oem::PutNupPair}, {kStatusMiddle, PutOffsetCatchAndOutput}, {kStatusTail}};
// Bit 15 set gives the low 15 bits, else the value negated.

}  // namespace
}  // namespace oem::rz2410

using namespace oem::rz2410;
using oem::IntOr0;
using oem::PutRecordWord;

int CQvDvmdRZ2410::GetStatus(PrintStatus* status) {
  return oem::RZTableStatusBody(*this, status, u"CQvDvmdRZ2410::GetStatus()", kStatusSteps, kStatusTexts);
}

int CQvDvmdRZ2410::GetDeviceInfo(DeviceInfo* info) {
  Sleep(0);
  CTraceScope scope(u"デバイス情報取得", u"CQvDvmdRZ2410::GetDeviceInfo()", OwnerWindow(), GetLogFlags());
  if (!info) return 0;
  Initialize(OwnerWindow(), GetLogFlags());
  const int result = CreatePDInfo();
  BYTE* record = reinterpret_cast<BYTE*>(info);
  std::memset(record, 0, 4);
  lstrcpynA(info->printerName, printerName(), sizeof info->printerName);
  info->block = 0;
  info->logFlags = static_cast<WORD>(GetLogFlags());
  ReadRecordFields(*this, record, kDeviceHead);
  LONG hoppers = 0;
  if (IntOr0(*this, 622) != 0) hoppers = 1;
  if (IntOr0(*this, 624) != 0) hoppers |= 2;
  if (IntOr0(*this, 627) != 0) hoppers |= 4;
  if (IntOr0(*this, 630) != 0) hoppers |= 8;
  PutRecordWord(record, 882, hoppers);
  ReadRecordFields(*this, record, kDeviceMiddle);
  PutRecordWord(record, 858, HalftonePixelFromStored(IntOr0(*this, 771)));
  ReadRecordFields(*this, record, kDevice1200);
  PutRecordWord(record, 900, HalftonePixelFromStored(IntOr0(*this, 834)));
  ReadRecordFields(*this, record, kDeviceLast);
  EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}

int CQvDvmdRZ2410::SetDeviceInfo(DeviceInfo* info) {
  Sleep(0);
  CTraceScope scope(u"デバイス情報設定", u"CQvDvmdRZ2410::SetDeviceInfo()", OwnerWindow(), GetLogFlags());
  if (!info) return 0;
  Initialize(OwnerWindow(), GetLogFlags());
  int result = 0;
  // Nothing is written without the driver data.
  if (CreatePDInfo()) {
    const BYTE* record = reinterpret_cast<const BYTE*>(info);
    WriteRZDeviceFields(*this, scope, record, kWritesHead);
    SHORT hoppers = 0;
    std::memcpy(&hoppers, record + 882, 2);
    if (hoppers >= 0 && hoppers <= 15) {
      SetData(static_cast<long>(hoppers & 1), 622);
      SetData(static_cast<long>((hoppers >> 1) & 1), 624);
      SetData(static_cast<long>((hoppers >> 2) & 1), 627);
      SetData(static_cast<long>((hoppers >> 3) & 1), 630);
    }
    if (osCode() & 0x200) {
      SetData(13, 626);
      SetData(13, 629);
      SetData(67537, 636);
    }
    WriteRZDeviceFields(*this, scope, record, kWritesTail);
    result = UpdateComdevInfo() & 1;
  }
  EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}

int CQvDvmdRZ2410::SetForm(int n, LONG first, LONG second, const char*, int) {
  Sleep(0);
  CTraceScope scope(u"", u"ユーザー定義用紙の登録 CQvDvmdRZ2410::SetForm()", OwnerWindow(), GetLogFlags());
  Initialize(OwnerWindow(), GetLogFlags());
  CreatePDInfo();
  int result = 0;
  const auto form = std::find_if(std::begin(kUserForms), std::end(kUserForms), [n](const UserForm& f) { return f.n == n; });
  const LONG shortSide = std::min(first, second), longSide = std::max(first, second);
  if (form != std::end(kUserForms) && shortSide >= form->shortMin && shortSide <= form->shortMax &&
      longSide >= form->longMin && longSide <= form->longMax) {
    SetData(static_cast<long>(shortSide), form->shortId);
    SetData(static_cast<long>(longSide), form->longId);
    SetData(static_cast<long>(shortSide), form->shortCopy);
    SetData(static_cast<long>(longSide), form->longCopy);
    // A refused or failing update is reported.
    result = UpdatePrinter(0, 1) ? 1 : 0;
  }
  EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}
