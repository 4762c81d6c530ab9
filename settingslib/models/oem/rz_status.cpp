// The status and device records of the OEM brand's first classes.
#include <cstring>

#include "platform/text/text.h"
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_records.h"

namespace oem {

int RZStatusBody(CQvDvmdRZ& o, PrintStatus* status, std::u16string_view detail, const RZStatusSpec& spec) {
  Sleep(0);
  CTraceScope scope(u"サポート可能な全印刷情報の取得", detail, o.OwnerWindow(), o.GetLogFlags());
  if (!o.initialised() || !status) return 0;
  o.CreatePDInfo();
  BYTE* record = reinterpret_cast<BYTE*>(status);
  std::memset(record, 0, 4);
  ApplyStatusSpec(o, record, spec.record);
  // Pages per sheet and their order.
  int order = 0, pages = 0;
  o.GetData(&order, 140);
  o.GetData(&pages, 138);
  SHORT nup = static_cast<SHORT>(pages);
  auto put = [&](size_t at, LONG v) {
    const SHORT w = static_cast<SHORT>(v);
    std::memcpy(record + at, &w, 2);
  };
  if (pages == 1) {
    put(12, 0);
  } else if (pages == 2 && (order == 1 || order == 2)) {
    put(12, order == 1 ? 101 : 102);
  } else if (pages == 4 || pages == 6 || pages == 8 || pages == 9 || pages == 16) {
    constexpr LONG kOrder[] = {0, 103, 104, 106, 105};
    if (order >= 1 && order <= 4) put(12, kOrder[order]);
  }
  constexpr struct {
    int pages;
    SHORT code;
  } kNup[] = {{1, 1}, {2, 101}, {4, 102}, {6, 103}, {8, 104}, {9, 105}, {16, 106}};
  for (const auto& n : kNup)
    if (n.pages == pages) nup = n.code;
  put(18, nup);
  // The paper source: the feed modes first.
  int ohp = 0, perPage = 0, tray = 0;
  if (spec.sourceByMode) {
    o.GetData(&ohp, 216);
    o.GetData(&perPage, 221);
  }
  if (ohp != 0) {
    put(24, 109);
  } else if (perPage != 0) {
    put(24, 108);
  } else if (o.GetData(&tray, 13)) {
    CValueMap map(o.osCode(), spec.sourceTable);
    LONG code = 0;
    map.ToInterfaceValue(tray, &code);
    put(24, code);
  }
  return 1;
}

int RZDeviceInfoBody(CQvDvmdRZ& o, DeviceInfo* info, std::u16string_view detail, std::span<const RecordField> fields) {
  Sleep(0);
  CTraceScope scope(u"デバイス情報取得", detail, o.OwnerWindow(), o.GetLogFlags());
  if (!info) return 0;
  o.Initialize(o.OwnerWindow(), o.GetLogFlags());
  const int result = o.CreatePDInfo();
  lstrcpynA(info->printerName, o.printerName(), sizeof info->printerName);
  info->block = 0;
  info->logFlags = static_cast<WORD>(o.GetLogFlags());
  BYTE* record = reinterpret_cast<BYTE*>(info);
  ReadRecordFields(o, record, fields);
  int pixel = 0;
  o.GetData(&pixel, 594);
  info->sHalfTonePixel = static_cast<SHORT>(pixel & 0x8000 ? pixel & ~0x8000 : -pixel);
  o.EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}

void WriteRZDeviceFields(CDrvQvBase& o, CTraceScope& scope, const BYTE* record, std::span<const RZDeviceField> fields) {
  for (const RZDeviceField& f : fields) {
    SHORT word = 0;
    LONG value = 0;
    std::memcpy(&word, record + f.offset, 2);
    std::memcpy(&value, record + f.offset, 4);
    const std::u16string name = u"lpInfo->" + plat::Utf8ToUtf16(f.name);
    const auto bytes = static_cast<DWORD>(f.table.size_bytes());
    switch (f.kind) {
      case DeviceWrite::Short:
        scope.Trace(name);
        o.SetShortDataByTable(word, f.id, 0, f.table.data(), bytes);
        break;
      case DeviceWrite::Long:
        scope.Trace(name);
        o.SetLongDataByTable(word, f.id, 0, f.table.data(), bytes);
        break;
      case DeviceWrite::Gamma:
        scope.Trace(name);
        if (value >= 100 && value <= 65500) o.SetData(static_cast<long>(value), f.id);
        break;
      case DeviceWrite::Luminosity:
        scope.Trace(name);
        if (value >= 2500 && value <= 40000) o.SetData(static_cast<long>(value), f.id);
        break;
      case DeviceWrite::HalftonePixel:
        if (word >= -1800 && word <= -100) {
          scope.Trace(name + u" * -1");
          o.SetShortDataByTable(-word, f.id, 0, nullptr, 0);
        } else if (word == 0) {
          scope.Trace(u"0");
          o.SetShortDataByTable(0, f.id, 0, nullptr, 0);
        } else if (word >= 333 && word <= 6000) {
          scope.Trace(name + u" | 0x8000");
          o.SetShortDataByTable(word | 0x8000, f.id, 0, nullptr, 0);
        }
        break;
    }
  }
}

namespace {

// ---- status fields

constexpr RecordField kCommonFields[] = {
    {0, 8, 0, kV1},       {2, 131, 0, kV1},    {4, 135},            {10, 7, 0, kV2},    {26, 12},
    {30, 94, 0, kV6},     {102, 1026, 0, kV10}, {110, 210},         {126, 209},         {192, 106, 0, kV11},
    {216, 20, 0, kV12},   {222, 120, 0, kV11}, {226, 105, 0, kV13}, {240, 80, 0, kV6},  {358, 93, 0, kV6},
    {922, 139, 0, kV14},  {942, 92, 0, kV6},   {966, 202, 0, kV6},  {968, 201, 0, kV6}, {970, 207},
    {972, 208},           {978, 198},          {980, 199},          {982, 25, 0, kV16}, {984, 117, 0, kV6},
    {986, 119, 0, kV6},   {988, 102, 0, kV11}, {992, 107, 0, kV6},  {1004, 1024, 0, kV17}, {1010, 83, 0, kV6},
    {2848, 204, 0, {}, 4}, {2852, 205, 0, {}, 4}, {2856, 206, 0, {}, 4}, {2860, 142, 0, {}, 4},
    {2864, 143, 0, {}, 4}, {2868, 144, 0, {}, 4}, {2872, 145, 0, {}, 4},
};
// Envelope rotation, the OHP-insert, cover and page-feed trays.
template <const auto& Trays>
constexpr RecordField kFeedFields[] = {
    {6, 215, 0, kV6},     {66, 219, 0, kV18},   {68, 218, 0, kV19},   {252, 228, 0, kV6},   {254, 229, 0, kV6},
    {258, 226, 0, Trays}, {260, 227, 0, Trays}, {946, 222, 0, Trays}, {948, 223, 0, Trays}, {950, 224, 0, Trays},
    {952, 217, 0, kV19},
};
constexpr RecordField kHeaderFooterFields[] = {{936, 231, 0, kV6}, {938, 234, 0, kV20}, {940, 232, 0, kV21}};
constexpr RecordField kDuplexFields[] = {{20, 16, 0, kV3}, {928, 100, 0, kV11}};
constexpr RecordField kOutBinField[] = {{22, 137, 0, kV22}};
constexpr RecordField kOffsetField[] = {{32, 95, 0, kV7}};
constexpr RecordField kTonerSharpFields[] = {{224, 109, 0, kV6}, {974, 108, 0, kV6}};
constexpr RecordField kFiveTypeFields[] = {{62, 136, 0, kV8}, {976, 141, 0, kV15}};
constexpr RecordField kThreeTypeFields[] = {{62, 136, 0, kV9}, {976, 141, 0, kV14}};
constexpr RecordField kGrayDotErrDetectFields[] = {{990, 104, 0, kV11}, {1006, 98, 0, kV6}};
constexpr RecordField kNupPageNumberField[] = {{924, 101, 0, kV6}};

constexpr RecordTextField kTexts[] = {{360, 128, 84}, {488, 16, 85}, {2970, 68, 233}, {3038, 20, 151}};

using words::Rows;
constexpr auto kFields1630N = Rows(Rows(Rows(Rows(kCommonFields, kDuplexFields), kOffsetField),
                                        Rows(kTonerSharpFields, kThreeTypeFields)),
                                   Rows(kGrayDotErrDetectFields, kNupPageNumberField));
constexpr auto kFields1640N = Rows(Rows(Rows(Rows(kCommonFields, kFeedFields<kV4>), kHeaderFooterFields),
                                        Rows(kDuplexFields, kOffsetField)),
                                   Rows(Rows(kTonerSharpFields, kThreeTypeFields), kGrayDotErrDetectFields));
constexpr auto kFields1170N = Rows(Rows(Rows(Rows(kCommonFields, kFeedFields<kV4>), kHeaderFooterFields),
                                        Rows(kDuplexFields, kOutBinField)),
                                   Rows(kTonerSharpFields, kFiveTypeFields));
constexpr auto kFields1170NTMB = Rows(Rows(Rows(kCommonFields, kFeedFields<kV4>), Rows(kDuplexFields, kOutBinField)),
                                      Rows(kTonerSharpFields, kFiveTypeFields));
constexpr auto kFields1340N = Rows(Rows(Rows(kCommonFields, kFeedFields<kV5>), Rows(kHeaderFooterFields, kOffsetField)),
                                   Rows(kThreeTypeFields, kGrayDotErrDetectFields));

constexpr RZStatusSpec kStatus1630N{{kFields1630N, kTexts}, kV5, false};
constexpr RZStatusSpec kStatus1640N{{kFields1640N, kTexts}, kV4};
constexpr RZStatusSpec kStatus1170N{{kFields1170N, kTexts}, kV4};
constexpr RZStatusSpec kStatus1170NTMB{{kFields1170NTMB, kTexts}, kV4};
constexpr RZStatusSpec kStatus1340N{{kFields1340N, kTexts}, kV5};

// ---- device fields, read and written

constexpr RecordField kDeviceCommon[] = {
    {856, 592, 0, kD7},  {864, 593, 0, {}, 4}, {868, 595, 0, {}, 4}, {888, 527, 0, kD1},
    {890, 529, 0, kD1},  {892, 514, 0, kD1},   {894, 515, 0, kD1},   {896, 768, 0, kD1},
};
constexpr RecordField kDevice1170Only[] = {{270, 541, 0, kD1}, {274, 549, 0, kD1}, {288, 552, 0, kD1},
                                           {772, 531, 0, kD2}, {874, 533, 0, kD5}};
constexpr RecordField kDevice1340Only[] = {{290, 550, 0, kD1}, {772, 531, 0, kD3}, {872, 532, 0, kD4},
                                           {874, 533, 0, kD6}, {876, 534, 0, kD6}};
constexpr RecordField kDevice1640Only[] = {{772, 531, 0, kMemory1630N}, {874, 533, 0, kD6}, {876, 534, 0, kD6},
                                           {878, 535, 0, kD6}};
constexpr RecordField kDevice1630Only[] = {{290, 550, 0, kD1}, {872, 532, 0, kD4}};
constexpr auto kDeviceReads1170 = Rows(kDevice1170Only, kDeviceCommon);
constexpr auto kDeviceReads1340 = Rows(kDevice1340Only, kDeviceCommon);
constexpr auto kDeviceReads1640 = Rows(kDevice1640Only, kDeviceCommon);
constexpr auto kDeviceReads1630 = Rows(Rows(kDevice1630Only, kDevice1640Only), kDeviceCommon);
constexpr RecordField kDuplexUnitField[] = {{270, 541, 0, kD1}};
constexpr auto kDeviceReads1610 = Rows(kDeviceReads1640, kDuplexUnitField);

// The writes after the hoppers, in order.
constexpr RZDeviceField kDeviceWritesCommon[] = {
    {"sRZTTFontAllotment", 888, 527, kD1},
    {"sRZOutputAllotment", 890, 529, kD1},
    {"sRZCharSet", 892, 514, kD1},
    {"sRZCommonPrintArea", 894, 515, kD1},
    {"sRZCommonPrintArea", 894, 516, kD1},
    {"sHalfTonePattern", 856, 592, kD7},
    {"lHalfToneDevGamma", 864, 593, {}, DeviceWrite::Gamma},
    {"sHalfTonePixel", 858, 594, {}, DeviceWrite::HalftonePixel},
    {"lHalfToneLuminosity", 868, 595, {}, DeviceWrite::Luminosity},
    {"sRZShowVANDRIL", 896, 768, kD1},
};
constexpr RZDeviceField kDeviceWrites1170Head[] = {
    {"sMemorySelect", 772, 531, kD2, DeviceWrite::Long},
    {"sRZHopper2", 874, 533, kD5, DeviceWrite::Long},
};
constexpr RZDeviceField kDeviceWrites1340Head[] = {
    {"sHardDisk", 290, 550, kD1},
    {"sMemorySelect", 772, 531, kD3, DeviceWrite::Long},
    {"sRZHopper1", 872, 532, kD4, DeviceWrite::Long},
    {"sRZHopper2", 874, 533, kD6, DeviceWrite::Long},
    {"sRZHopper3", 876, 534, kD6, DeviceWrite::Long},
};
constexpr RZDeviceField kDeviceWrites1640Head[] = {
    {"sMemorySelect", 772, 531, kMemory1630N, DeviceWrite::Long},
    {"sRZHopper2", 874, 533, kD6, DeviceWrite::Long},
    {"sRZHopper3", 876, 534, kD6, DeviceWrite::Long},
    {"sRZHopper4", 878, 535, kD6, DeviceWrite::Long},
};
constexpr RZDeviceField kDeviceWrites1630Head[] = {
    {"sHardDisk", 290, 550, kD1},
    {"sMemorySelect", 772, 531, kMemory1630N, DeviceWrite::Long},
    {"sRZHopper1", 872, 532, kD4, DeviceWrite::Long},
    {"sRZHopper2", 874, 533, kD6, DeviceWrite::Long},
    {"sRZHopper3", 876, 534, kD6, DeviceWrite::Long},
    {"sRZHopper4", 878, 535, kD6, DeviceWrite::Long},
};
constexpr auto kDeviceWrites1170 = Rows(kDeviceWrites1170Head, kDeviceWritesCommon);
constexpr auto kDeviceWrites1340 = Rows(kDeviceWrites1340Head, kDeviceWritesCommon);
constexpr auto kDeviceWrites1640 = Rows(kDeviceWrites1640Head, kDeviceWritesCommon);
constexpr auto kDeviceWrites1630 = Rows(kDeviceWrites1630Head, kDeviceWritesCommon);
constexpr RZDeviceField kDuplexUnitWrite[] = {{"sDuplexUnit", 270, 541, kD1}};
constexpr auto kDeviceWrites1610 = Rows(kDeviceWrites1640, kDuplexUnitWrite);

}  // namespace
}  // namespace oem

using namespace oem;

int CQvDvmdRZ1630N::GetStatus(PrintStatus* s) { return RZStatusBody(*this, s, u"CQvDvmdRZ1630N::GetStatus()", kStatus1630N); }
int CQvDvmdRZ1630N::GetDeviceInfo(DeviceInfo* d) {
  return RZDeviceInfoBody(*this, d, u"CQvDvmdRZ1630N::GetDeviceInfo()", kDeviceReads1630);
}
int CQvDvmdRZ1630N::SetDeviceInfo(DeviceInfo* d) {
  return RZSetDeviceInfoBody<kDeviceWrites1630>(*this, d, u"CQvDvmdRZ1630N::SetDeviceInfo()");
}

int CQvDvmdRZ1640N::GetStatus(PrintStatus* s) { return RZStatusBody(*this, s, u"CQvDvmdRZ1640N::GetStatus()", kStatus1640N); }
int CQvDvmdRZ1640N::GetDeviceInfo(DeviceInfo* d) {
  return RZDeviceInfoBody(*this, d, u"CQvDvmdRZ1640N::GetDeviceInfo()", kDeviceReads1640);
}
int CQvDvmdRZ1640N::SetDeviceInfo(DeviceInfo* d) {
  return RZSetDeviceInfoBody<kDeviceWrites1640>(*this, d, u"CQvDvmdRZ1640N::SetDeviceInfo()");
}

int CQvDvmdRZ1610N::GetStatus(PrintStatus* s) { return RZStatusBody(*this, s, u"CQvDvmdRZ1610N::GetStatus()", kStatus1640N); }
int CQvDvmdRZ1610N::GetDeviceInfo(DeviceInfo* d) {
  return RZDeviceInfoBody(*this, d, u"CQvDvmdRZ1610N::GetDeviceInfo()", kDeviceReads1610);
}
int CQvDvmdRZ1610N::SetDeviceInfo(DeviceInfo* d) {
  return RZSetDeviceInfoBody<kDeviceWrites1610>(*this, d, u"CQvDvmdRZ1610N::SetDeviceInfo()");
}

int CQvDvmdRZ1170N::GetStatus(PrintStatus* s) { return RZStatusBody(*this, s, u"CQvDvmdRZ1170N::GetStatus()", kStatus1170N); }
int CQvDvmdRZ1170N::GetDeviceInfo(DeviceInfo* d) {
  return RZDeviceInfoBody(*this, d, u"CQvDvmdRZ1170N::GetDeviceInfo()", kDeviceReads1170);
}
int CQvDvmdRZ1170N::SetDeviceInfo(DeviceInfo* d) {
  return RZSetDeviceInfoBody<kDeviceWrites1170>(*this, d, u"CQvDvmdRZ1170N::SetDeviceInfo()");
}

int CQvDvmdRZ1170NTMB::GetStatus(PrintStatus* s) {
  return RZStatusBody(*this, s, u"CQvDvmdRZ1170NTMB::GetStatus()", kStatus1170NTMB);
}
int CQvDvmdRZ1170NTMB::GetDeviceInfo(DeviceInfo* d) {
  return RZDeviceInfoBody(*this, d, u"CQvDvmdRZ1170NTMB::GetDeviceInfo()", kDeviceReads1170);
}
int CQvDvmdRZ1170NTMB::SetDeviceInfo(DeviceInfo* d) {
  return RZSetDeviceInfoBody<kDeviceWrites1170>(*this, d, u"CQvDvmdRZ1170NTMB::SetDeviceInfo()");
}

int CQvDvmdRZ1340N::GetStatus(PrintStatus* s) { return RZStatusBody(*this, s, u"CQvDvmdRZ1340N::GetStatus()", kStatus1340N); }
int CQvDvmdRZ1340N::GetDeviceInfo(DeviceInfo* d) {
  return RZDeviceInfoBody(*this, d, u"CQvDvmdRZ1340N::GetDeviceInfo()", kDeviceReads1340);
}
int CQvDvmdRZ1340N::SetDeviceInfo(DeviceInfo* d) {
  return RZSetDeviceInfoBody<kDeviceWrites1340>(*this, d, u"CQvDvmdRZ1340N::SetDeviceInfo()");
}
