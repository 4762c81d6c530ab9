// The status and device records of the OEM brand's classes.
#include <algorithm>
#include <cstring>

#include "platform/text/text.h"
#include "platform/win/winbase.h"
#include "settingslib/frame/device_blocks.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_records.h"
#include "settingslib/rules/device_readback_kit.h"
#include "settingslib/rules/oem_kit.h"

namespace oem {

namespace {

// Pages per sheet (138) at 18 and their order (140, read first; counted from 1, or from 0) at 12.
void PutNupFromOrder(CDrvQvBase& o, BYTE* record, bool fromZero) {
  int order = 0, pages = 0;
  o.GetData(&order, 140);
  o.GetData(&pages, 138);
  SHORT nup = static_cast<SHORT>(pages);
  const int first = fromZero ? 0 : 1;
  if (pages == 1) {
    PutRecordWord(record, 12, 0);
  } else if (pages == 2 && (order == first || order == first + 1)) {
    PutRecordWord(record, 12, order == first ? 101 : 102);
  } else if (pages == 4 || pages == 6 || pages == 8 || pages == 9 || pages == 16) {
    constexpr LONG kOrder[] = {103, 104, 106, 105};
    constexpr LONG kOrderFromZero[] = {103, 106, 104, 105};
    if (order >= first && order <= first + 3)
      PutRecordWord(record, 12, (fromZero ? kOrderFromZero : kOrder)[order - first]);
  }
  constexpr struct {
    int pages;
    SHORT code;
  } kNup[] = {{1, 1}, {2, 101}, {4, 102}, {6, 103}, {8, 104}, {9, 105}, {16, 106}};
  for (const auto& n : kNup)
    if (n.pages == pages) nup = n.code;
  PutRecordWord(record, 18, nup);
}

// The paper source at 24: the OHP-insert and per-page modes (when `byMode`) before the tray.
void PutSourceByMode(CDrvQvBase& o, BYTE* record, std::span<const ValueMapEntry> table, bool byMode) {
  int ohp = 0, perPage = 0, tray = 0;
  if (byMode) {
    o.GetData(&ohp, 216);
    o.GetData(&perPage, 221);
  }
  if (ohp != 0) {
    PutRecordWord(record, 24, 109);
  } else if (perPage != 0) {
    PutRecordWord(record, 24, 108);
  } else if (o.GetData(&tray, 13)) {
    CValueMap map(o.osCode(), table);
    LONG code = 0;
    map.ToInterfaceValue(tray, &code);
    PutRecordWord(record, 24, code);
  }
}

}  // namespace

int RZStatusBody(CQvDvmdRZ& o, PrintStatus* status, std::u16string_view detail, const RZStatusSpec& spec) {
  Sleep(0);
  CTraceScope scope(u"サポート可能な全印刷情報の取得", detail, o.OwnerWindow(), o.GetLogFlags());
  if (!o.initialised() || !status) return 0;
  if (!o.CreatePDInfo() && spec.needsDriverData) return 0;
  BYTE* record = reinterpret_cast<BYTE*>(status);
  std::memset(record, 0, 4);
  StatusSpec fields = spec.record;
  fields.texts = {};
  ApplyStatusSpec(o, record, fields);
  PutNupFromOrder(o, record, spec.nupFromZero);
  PutSourceByMode(o, record, spec.sourceTable, spec.sourceByMode);
  // The texts last.
  for (const RecordTextField& t : spec.record.texts) ReadRecordText(o, record, t.offset, t.size, t.id);
  return 1;
}

int RZTableStatusBody(CQvDvmdRZ& o, PrintStatus* status, std::u16string_view detail, const StatusSpec& spec,
                      void (*finish)(CDrvQvBase&, BYTE*)) {
  Sleep(0);
  CTraceScope scope(u"サポート可能な全印刷情報の取得", detail, o.OwnerWindow(), o.GetLogFlags());
  if (!o.initialised() || !status) return 0;
  o.CreatePDInfo();
  BYTE* record = reinterpret_cast<BYTE*>(status);
  std::memset(record, 0, 4);
  ApplyStatusSpec(o, record, spec);
  finish(o, record);
  return 1;
}

int RZTableStatusBody(CQvDvmdRZ& o, PrintStatus* status, std::u16string_view detail,
                      std::span<const RZStatusStep> steps, std::span<const RecordTextField> texts) {
  Sleep(0);
  CTraceScope scope(u"サポート可能な全印刷情報の取得", detail, o.OwnerWindow(), o.GetLogFlags());
  if (!o.initialised() || !status) return 0;
  o.CreatePDInfo();
  BYTE* record = reinterpret_cast<BYTE*>(status);
  std::memset(record, 0, 4);
  for (const RZStatusStep& step : steps) {
    ReadRecordFields(o, record, step.fields);
    if (step.put) step.put(o, record);
  }
  for (const RecordTextField& t : texts) ReadRecordText(o, record, t.offset, t.size, t.id);
  return 1;
}

void PutRecordWord(BYTE* record, size_t at, LONG value) {
  const SHORT w = static_cast<SHORT>(value);
  std::memcpy(record + at, &w, 2);
}

int IntOr0(CDrvQvBase& o, DWORD id) {
  int v = 0;
  return o.GetData(&v, id) ? v : 0;
}

void PutNupPair(CDrvQvBase& o, BYTE* record) {
  const int order = IntOr0(o, 123), pages = IntOr0(o, 121);
  LONG orderCode = 101;
  if (pages == 1) {
    orderCode = 0;
  } else if (pages == 2) {
    if (order == 2) orderCode = 102;
  } else if (pages == 4 || pages == 6 || pages == 8 || pages == 9 || pages == 16) {
    constexpr LONG kOrder[] = {103, 104, 106, 105};
    if (order >= 1 && order <= 4) orderCode = kOrder[order - 1];
  }
  PutRecordWord(record, 12, orderCode);
  constexpr struct {
    int pages;
    LONG code;
  } kNup[] = {{1, 1}, {2, 101}, {4, 102}, {6, 103}, {8, 104}, {9, 105}, {16, 106}};
  for (const auto& n : kNup)
    if (n.pages == pages) PutRecordWord(record, 18, n.code);
}

void PutOffsetCatch(CDrvQvBase& o, BYTE* record) {
  // Offset catch: on, insert at the face, insert everywhere, or off; all three flags are read first.
  const int on = IntOr0(o, 401), face = IntOr0(o, 402), all = IntOr0(o, 403);
  PutRecordWord(record, 32, on != 0 ? 101 : face != 0 ? 102 : all != 0 ? 103 : 1);
}

void PutOutputTray(CDrvQvBase& o, BYTE* record) {
  const int delivery = IntOr0(o, 409), top = IntOr0(o, 410);
  PutRecordWord(record, 22, delivery != 0 ? 104 : top != 0 ? 105 : 102);
}

void PutNupFromZero(CDrvQvBase& o, BYTE* record, NupPairReads reads) {
  auto put = [&](size_t at, LONG v) {
    const SHORT w = static_cast<SHORT>(v);
    std::memcpy(record + at, &w, 2);
  };
  int order = 0, pages = 0;
  if (reads == NupPairReads::OrderFirst) o.GetData(&order, 140);
  o.GetData(&pages, 138);
  if (reads == NupPairReads::PagesFirst) o.GetData(&order, 140);
  put(18, pages);
  if (pages == 1) {
    put(12, 0);
  } else if (pages == 2) {
    if (order == 0 || order == 1) put(12, order == 0 ? 101 : 102);
  } else if (pages == 4 || pages == 6 || pages == 8 || pages == 9 || pages == 16) {
    constexpr struct {
      int order;
      LONG code;
    } kOrder[] = {{0, 103}, {1, 106}, {2, 104}, {4, 105}};
    for (const auto& k : kOrder)
      if (k.order == order) put(12, k.code);
  }
  constexpr struct {
    int pages;
    LONG code;
  } kNup[] = {{1, 1}, {2, 101}, {4, 102}, {6, 103}, {8, 104}, {9, 105}, {16, 106}};
  for (const auto& n : kNup)
    if (n.pages == pages) put(18, n.code);
}

namespace {
// The n-up page order code at 12 from items already read.
void PutNupCode(BYTE* record, int on, int order, int across, int down) {
  if (on != 1) return;
  LONG code = 0;
  if (across * down > 2) {
    constexpr LONG kCodes[] = {103, 106, 104, 105};
    if (order >= 0 && order <= 3) code = kCodes[order];
  } else if (order == 0 || order == 2) {
    code = order == 0 ? 101 : 102;
  }
  if (code == 0) return;
  const SHORT w = static_cast<SHORT>(code);
  std::memcpy(record + 12, &w, 2);
}
}  // namespace

void PutNupByPagesAcross(CDrvQvBase& o, BYTE* record) {
  if (IntOr0(o, 94) != 1) return;
  const int order = IntOr0(o, 114), across = IntOr0(o, 115);
  PutNupCode(record, 1, order, across, IntOr0(o, 116));
}

void PutNupReadingAll(CDrvQvBase& o, BYTE* record) {
  const int order = IntOr0(o, 114), on = IntOr0(o, 94), across = IntOr0(o, 115);
  PutNupCode(record, on, order, across, IntOr0(o, 116));
}

int RZDeviceInfoBody(CQvDvmdRZ& o, DeviceInfo* info, std::u16string_view detail, const RZDeviceReads& reads) {
  Sleep(0);
  CTraceScope scope(u"デバイス情報取得", detail, o.OwnerWindow(), o.GetLogFlags());
  if (!info) return 0;
  o.Initialize(o.OwnerWindow(), o.GetLogFlags());
  const int result = o.CreatePDInfo();
  lstrcpynA(info->printerName, o.printerName(), sizeof info->printerName);
  info->block = 0;
  info->logFlags = static_cast<WORD>(o.GetLogFlags());
  BYTE* record = reinterpret_cast<BYTE*>(info);
  for (const FixedWord& w : reads.fixed) std::memcpy(record + w.offset, &w.value, 2);
  ReadRecordFields(o, record, reads.fields);
  for (const RecordTextField& t : reads.texts) o.GetData(reinterpret_cast<char*>(record + t.offset), t.size, t.id);
  auto readPixels = [&](std::span<const PixelField> pixels) {
    for (const PixelField& p : pixels) {
      int pixel = 0;
      o.GetData(&pixel, p.id);
      const SHORT v = static_cast<SHORT>(HalftonePixelFromStored(pixel));
      std::memcpy(record + p.offset, &v, 2);
    }
  };
  for (const RZReadGroup& g : reads.then) {
    ReadRecordFields(o, record, g.fields);
    for (const RecordTextField& t : g.texts) o.GetData(reinterpret_cast<char*>(record + t.offset), t.size, t.id);
    readPixels(g.pixels);
  }
  readPixels(reads.pixels);
  o.EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}

int RZSetDeviceInfoBody(CQvDvmdRZ& o, DeviceInfo* info, std::u16string_view detail,
                        std::span<const RZDeviceField> fields) {
  Sleep(0);
  CTraceScope scope(u"デバイス情報設定", detail, o.OwnerWindow(), o.GetLogFlags());
  if (!info) return 0;
  DeviceInfo readBack{};
  RZDeviceReadBack(o, info, fields, &readBack);
  o.Initialize(o.OwnerWindow(), o.GetLogFlags());
  int result = 0;
  if (o.CreatePDInfo() && WriteRZDeviceFields(o, scope, reinterpret_cast<const BYTE*>(info), fields,
                                              reinterpret_cast<const BYTE*>(&readBack)))
    result = o.UpdateComdevInfo() & 1;
  o.EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}

void RZDeviceReadBack(CDrvQvBase& o, const DeviceInfo* info, std::span<const RZDeviceField> fields,
                      DeviceInfo* readBack) {
  *readBack = DeviceInfo{};
  if (std::none_of(fields.begin(), fields.end(), [](const RZDeviceField& f) { return f.kind == DeviceWrite::Text; }))
    return;
  if (!HandedOutDeviceRecord(info, readBack) && !o.GetDeviceInfo(readBack)) *readBack = DeviceInfo{};
}

bool WriteRZDeviceFields(CDrvQvBase& o, CTraceScope& scope, const BYTE* record, std::span<const RZDeviceField> fields,
                         const BYTE* readBack) {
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
      // A value out of its window is neither written nor traced.
      case DeviceWrite::Gamma:
        if (value >= 100 && value <= 65500) {
          scope.Trace(name);
          o.SetData(static_cast<long>(value), f.id);
        }
        break;
      case DeviceWrite::Luminosity:
        if (value >= 2500 && value <= 40000) {
          scope.Trace(name);
          o.SetData(static_cast<long>(value), f.id);
        }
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
      case DeviceWrite::Text: {
        // A text that still holds its read-back is neither checked nor written.
        const DeviceText text[] = {{f.offset, f.size, f.id, f.limit}};
        if (!WriteDeviceTexts(o, record, text, readBack)) return false;
        break;
      }
    }
  }
  return true;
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

constexpr RecordTextField kTexts[] = {{488, 16, 85}, {360, 128, 84}, {2970, 68, 233}, {3038, 20, 151}};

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

constexpr auto kFields1420N = Rows(Rows(Rows(Rows(kCommonFields, kFeedFields<kV5>), kHeaderFooterFields),
                                        Rows(kDuplexFields, kOffsetField)),
                                   Rows(Rows(kTonerSharpFields, kThreeTypeFields), kGrayDotErrDetectFields));
constexpr RecordField kFourTypeFields[] = {{62, 136, 0, kV23}, {976, 141, 0, kV14}};
constexpr auto kFields1910NTMB = Rows(Rows(Rows(Rows(kCommonFields, kFeedFields<kV4>), kOutBinField),
                                           Rows(kDuplexFields, kOffsetField)),
                                      Rows(Rows(kTonerSharpFields, kFourTypeFields), kGrayDotErrDetectFields));
constexpr auto kFields1910N = Rows(kFields1910NTMB, kHeaderFooterFields);
constexpr RecordField kOutBin2070Field[] = {{22, 137, 0, kV24}};
constexpr auto kFields2070N = Rows(kFields1630N, kOutBin2070Field);

// CQvDvmdRZ2790N reads the fields of CQvDvmdRZ1170N in its own order: the head, the N-up pair, the duplex
// and output bin, the paper source, then the rest.
constexpr RecordField kFields2790Head[] = {
    {0, 8, 0, kV1}, {2, 131, 0, kV1}, {4, 135}, {6, 215, 0, kV6}, {10, 7, 0, kV2},
};
constexpr RecordField kFields2790Mid[] = {
    {20, 16, 0, kV3}, {22, 137, 0, kV22},
};
constexpr RecordField kFields2790Tail[] = {
    {26, 12}, {30, 94, 0, kV6}, {62, 136, 0, kV8}, {66, 219, 0, kV18}, {68, 218, 0, kV19}, {102, 1026, 0, kV10},
    {110, 210}, {126, 209}, {192, 106, 0, kV11}, {216, 20, 0, kV12}, {222, 120, 0, kV11}, {224, 109, 0, kV6},
    {226, 105, 0, kV13}, {240, 80, 0, kV6}, {252, 228, 0, kV6}, {254, 229, 0, kV6}, {258, 226, 0, kV4},
    {260, 227, 0, kV4}, {358, 93, 0, kV6}, {922, 139, 0, kV14}, {928, 100, 0, kV11}, {936, 231, 0, kV6},
    {938, 234, 0, kV20}, {940, 232, 0, kV21}, {942, 92, 0, kV6}, {946, 222, 0, kV4}, {948, 223, 0, kV4},
    {950, 224, 0, kV4}, {952, 217, 0, kV19}, {966, 202, 0, kV6}, {968, 201, 0, kV6}, {970, 207}, {972, 208},
    {974, 108, 0, kV6}, {976, 141, 0, kV15}, {978, 198}, {980, 199}, {982, 25, 0, kV16}, {984, 117, 0, kV6},
    {986, 119, 0, kV6}, {988, 102, 0, kV11}, {992, 107, 0, kV6}, {2848, 204, 0, {}, 4}, {2852, 205, 0, {}, 4},
    {2856, 206, 0, {}, 4}, {2860, 142, 0, {}, 4}, {2864, 143, 0, {}, 4}, {2868, 144, 0, {}, 4},
    {2872, 145, 0, {}, 4}, {1004, 1024, 0, kV17}, {1010, 83, 0, kV6},
};
void PutNup2790(CDrvQvBase& o, BYTE* record) { PutNupFromOrder(o, record, false); }
void PutSource2790(CDrvQvBase& o, BYTE* record) { PutSourceByMode(o, record, kV4, true); }
constexpr RZStatusStep kStatus2790N[] = {
    {kFields2790Head, PutNup2790}, {kFields2790Mid, PutSource2790}, {kFields2790Tail}};

constexpr RZStatusSpec kStatus1630N{{kFields1630N, kTexts}, kV5, false, true};
constexpr RZStatusSpec kStatus1640N{{kFields1640N, kTexts}, kV4, true, true};
constexpr RZStatusSpec kStatus1170N{{kFields1170N, kTexts}, kV4};
constexpr RZStatusSpec kStatus1170NTMB{{kFields1170NTMB, kTexts}, kV4};
constexpr RZStatusSpec kStatus1340N{{kFields1340N, kTexts}, kV5};
constexpr RZStatusSpec kStatus1420N{{kFields1420N, kTexts}, kV5, true, true};
constexpr RZStatusSpec kStatus1910N{{kFields1910N, kTexts}, kV4, true, true};
constexpr RZStatusSpec kStatus1910NTMB{{kFields1910NTMB, kTexts}, kV4, true, true};
constexpr RZStatusSpec kStatus2070N{{kFields2070N, kTexts}, kV5, false, true};

// ---- device fields, read and written

// The font and print-area options, the half-tone pattern and gamma, the luminosity and the show option.
constexpr RecordField kDeviceAllotments[] = {
    {888, 527, 0, kD1}, {890, 529, 0, kD1}, {892, 514, 0, kD1}, {894, 515, 0, kD1}};
constexpr RecordField kDeviceHalftone[] = {{856, 592, 0, kD7}, {864, 593, 0, {}, 4}};
constexpr RecordField kDeviceLuminosity[] = {{868, 595, 0, {}, 4}};
constexpr RecordField kDeviceShow[] = {{896, 768, 0, kD1}};
constexpr auto kDeviceHalftoneLuminosity = Rows(kDeviceHalftone, kDeviceLuminosity);
constexpr auto kDeviceAllotmentsShow = Rows(kDeviceAllotments, kDeviceShow);
constexpr auto kDeviceAllotmentsHalftone = Rows(kDeviceAllotments, kDeviceHalftone);
constexpr auto kDeviceLuminosityShow = Rows(kDeviceLuminosity, kDeviceShow);

// CQvDvmdRZ1170N, CQvDvmdRZ1170NTMB and CQvDvmdRZ1340N: options and memory, the half-tone items, the hoppers,
// the allotments; the pixel last.
constexpr RecordField kDevice1170Head[] = {
    {270, 541, 0, kD1}, {274, 549, 0, kD1}, {288, 552, 0, kD1}, {772, 531, 0, kD2}};
constexpr RecordField kDevice1170Hoppers[] = {{874, 533, 0, kD5}};
constexpr RecordField kDevice1340Head[] = {{290, 550, 0, kD1}, {772, 531, 0, kD3}};
constexpr RecordField kDevice1340Hoppers[] = {
    {872, 532, 0, kD4}, {874, 533, 0, kD6}, {876, 534, 0, kD6}};
constexpr auto kDeviceReads1170 =
    Rows(Rows(kDevice1170Head, kDeviceHalftoneLuminosity), Rows(kDevice1170Hoppers, kDeviceAllotmentsShow));
constexpr auto kDeviceReads1340 =
    Rows(Rows(kDevice1340Head, kDeviceHalftoneLuminosity), Rows(kDevice1340Hoppers, kDeviceAllotmentsShow));

// The later classes: options, memory and hoppers, the allotments, pattern and gamma, the pixel in its place,
// then the luminosity, (the 1200 dpi items,) the show option and further options.
constexpr RecordField kDevice1640Head[] = {
    {772, 531, 0, kMemory1630N}, {874, 533, 0, kD6}, {876, 534, 0, kD6}, {878, 535, 0, kD6}};
constexpr RecordField kDevice1630Head[] = {{290, 550, 0, kD1}, {772, 531, 0, kMemory1630N}, {872, 532, 0, kD4},
                                           {874, 533, 0, kD6}, {876, 534, 0, kD6},          {878, 535, 0, kD6}};
constexpr RecordField kDevice1420Head[] = {{290, 550, 0, kD1}, {772, 531, 0, kMemory1420N}, {872, 532, 0, kD4},
                                           {874, 533, 0, kD6}, {876, 534, 0, kD6}};
constexpr RecordField kDevice1910Head[] = {
    {772, 531, 0, kMemory1910N}, {874, 533, 0, kD6}, {876, 534, 0, kD6}, {878, 535, 0, kD6}};
constexpr RecordField kDevice2070Head[] = {{290, 550, 0, kD1}, {772, 531, 0, kMemory2070N}, {872, 532, 0, kD8},
                                           {874, 533, 0, kD9}, {876, 534, 0, kD9},          {880, 548, 0, kD1}};
constexpr RecordField kDuplexUnitField[] = {{270, 541, 0, kD1}};
constexpr RecordField kDevice1910Options[] = {
    {270, 541, 0, kD1}, {274, 549, 0, kD1}, {284, 551, 0, kD1}, {288, 552, 0, kD1}};
constexpr RecordField kDevice1200Head[] = {{898, 596, 0, kD7}, {1304, 597, 0, {}, 4}};
constexpr RecordField kDevice1200Tail[] = {{1308, 599, 0, {}, 4}};
constexpr PixelField kPixel1200[] = {{900, 598}};
constexpr auto kDevice1420Luminosity = Rows(kDeviceLuminosity, kDevice1200Head);
constexpr auto kDevice1420Tail = Rows(kDevice1200Tail, kDeviceShow);
constexpr auto kDevice1610Tail = Rows(kDeviceLuminosityShow, kDuplexUnitField);
constexpr auto kDevice1910Tail = Rows(kDeviceLuminosityShow, kDevice1910Options);
constexpr RZReadGroup kPixelThenShow[] = {{{}, {}, kHalfTonePixel}, {kDeviceLuminosityShow}};
constexpr RZReadGroup kPixelThen1610[] = {{{}, {}, kHalfTonePixel}, {kDevice1610Tail}};
constexpr RZReadGroup kPixelThen1910[] = {{{}, {}, kHalfTonePixel}, {kDevice1910Tail}};
constexpr RZReadGroup kPixelsThen1420[] = {
    {{}, {}, kHalfTonePixel}, {kDevice1420Luminosity, {}, kPixel1200}, {kDevice1420Tail}};
constexpr FixedWord kDuplexUnitInstalled[] = {{270, 1}};
constexpr auto kDeviceReads1640 = Rows(kDevice1640Head, kDeviceAllotmentsHalftone);
constexpr auto kDeviceReads1630 = Rows(kDevice1630Head, kDeviceAllotmentsHalftone);
constexpr auto kDeviceReads1420 = Rows(kDevice1420Head, kDeviceAllotmentsHalftone);
constexpr auto kDeviceReads1910 = Rows(kDevice1910Head, kDeviceAllotmentsHalftone);
constexpr auto kDeviceReads2070 = Rows(kDevice2070Head, kDeviceAllotmentsHalftone);

// The writes after the hoppers, in order; the last names the multiple-original field as the class's
// description does.
constexpr RZDeviceField kDeviceWritesCommonHead[] = {
    {"sRZTTFontAllotment", 888, 527, kD1},
    {"sRZOutputAllotment", 890, 529, kD1},
    {"sRZCharSet", 892, 514, kD1},
    {"sRZCommonPrintArea", 894, 515, kD1},
    {"sRZCommonPrintArea", 894, 516, kD1},
    {"sHalfTonePattern", 856, 592, kD7},
    {"lHalfToneDevGamma", 864, 593, {}, DeviceWrite::Gamma},
    {"sHalfTonePixel", 858, 594, {}, DeviceWrite::HalftonePixel},
    {"lHalfToneLuminosity", 868, 595, {}, DeviceWrite::Luminosity},
};
constexpr RZDeviceField kShowVandril[] = {{"sRZShowVANDRIL", 896, 768, kD1}};
constexpr RZDeviceField kShowMultiOriginal[] = {{"sRZShowMultiOriginal", 896, 768, kD1}};
constexpr RZDeviceField kShowTandrix[] = {{"sRZShowTANDRIX", 896, 768, kD1}};
constexpr RZDeviceField kDevice1200Writes[] = {
    {"sRZHalfTonePattern1200", 898, 596, kD7},
    {"lRZHalfToneDevGamma1200", 1304, 597, {}, DeviceWrite::Gamma},
    {"sRZHalfTonePixel1200", 900, 598, {}, DeviceWrite::HalftonePixel},
    {"lRZHalfToneLuminosity1200", 1308, 599, {}, DeviceWrite::Luminosity},
};
constexpr auto kDeviceWritesOld = Rows(kDeviceWritesCommonHead, kShowVandril);
constexpr auto kDeviceWritesCommon = Rows(kDeviceWritesCommonHead, kShowMultiOriginal);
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
constexpr RZDeviceField kDeviceWrites1420Head[] = {
    {"sHardDisk", 290, 550, kD1},
    {"sMemorySelect", 772, 531, kMemory1420N, DeviceWrite::Long},
    {"sRZHopper1", 872, 532, kD4, DeviceWrite::Long},
    {"sRZHopper2", 874, 533, kD6, DeviceWrite::Long},
    {"sRZHopper3", 876, 534, kD6, DeviceWrite::Long},
};
constexpr RZDeviceField kDeviceWrites1910Head[] = {
    {"sMemorySelect", 772, 531, kMemory1910N, DeviceWrite::Long},
    {"sRZHopper2", 874, 533, kD6, DeviceWrite::Long},
    {"sRZHopper3", 876, 534, kD6, DeviceWrite::Long},
    {"sRZHopper4", 878, 535, kD6, DeviceWrite::Long},
};
constexpr RZDeviceField kDeviceWrites1910Options[] = {
    {"sDuplexUnit", 270, 541, kD1},
    {"sFaceUpTray", 274, 549, kD1},
    {"sOffsetCatchTray", 284, 551, kD1},
    {"sManualTray", 288, 552, kD1},
};
constexpr RZDeviceField kDeviceWrites2070Head[] = {
    {"sHardDisk", 290, 550, kD1},
    {"sMemorySelect", 772, 531, kMemory2070N, DeviceWrite::Long},
    {"sRZHopper1", 872, 532, kD8, DeviceWrite::Long},
    {"sRZHopper2", 874, 533, kD9, DeviceWrite::Long},
    {"sRZHopper3", 876, 534, kD9, DeviceWrite::Long},
    {"sRZStacker", 880, 548, kD1, DeviceWrite::Long},
};
constexpr RZDeviceField kDuplexUnitWrite[] = {{"sDuplexUnit", 270, 541, kD1}};
constexpr auto kDeviceWrites1170 = Rows(kDeviceWrites1170Head, kDeviceWritesOld);
// CQvDvmdRZ2790N: the fields of CQvDvmdRZ1170N with its one memory selection.
constexpr RecordField kDevice2790Head[] = {{772, 531, 0, kD14}, {874, 533, 0, kD5}};
constexpr RecordField kDevice2790Options[] = {{270, 541, 0, kD1}, {274, 549, 0, kD1}, {288, 552, 0, kD1}};
constexpr auto kDeviceReads2790 = Rows(kDevice2790Head, kDeviceAllotmentsHalftone);
constexpr auto kDevice2790Tail = Rows(kDeviceLuminosityShow, kDevice2790Options);
constexpr RZReadGroup kPixelThen2790[] = {{{}, {}, kHalfTonePixel}, {kDevice2790Tail}};
constexpr RZDeviceField kDeviceWrites2790Head[] = {
    {"sMemorySelect", 772, 531, kD14, DeviceWrite::Long},
    {"sRZHopper2", 874, 533, kD5, DeviceWrite::Long},
};
constexpr auto kDeviceWrites2790 = Rows(Rows(kDeviceWrites2790Head, kDeviceWritesCommonHead), kShowTandrix);
constexpr auto kDeviceWrites1340 = Rows(kDeviceWrites1340Head, kDeviceWritesOld);
constexpr auto kDeviceWrites1640 = Rows(kDeviceWrites1640Head, kDeviceWritesCommon);
constexpr auto kDeviceWrites1630 = Rows(kDeviceWrites1630Head, kDeviceWritesCommon);
constexpr auto kDeviceWrites1610 = Rows(kDeviceWrites1640, kDuplexUnitWrite);
constexpr auto kDeviceWrites1420 =
    Rows(Rows(kDeviceWrites1420Head, kDeviceWritesCommonHead), Rows(kDevice1200Writes, kShowMultiOriginal));
constexpr auto kDeviceWrites1910 = Rows(Rows(kDeviceWrites1910Head, kDeviceWritesCommon), kDeviceWrites1910Options);
constexpr auto kDeviceWrites2070 = Rows(kDeviceWrites2070Head, kDeviceWritesCommon);

// ---- CQvDvmdRZ1680CWRSL: its own status list, and device items by family

constexpr RecordField kFields1680CWRSL[] = {
    {0, 8, 0, kV1},        {2, 131, 0, kV1},      {4, 135},              {6, 215, 0, kV6},      {10, 7, 0, kV2},
    {20, 16, 0, kV3},      {26, 12},              {30, 94, 0, kV6},      {32, 95, 0, kV7},      {62, 420, 0, kV25},
    {64, 216, 0, kV6},     {66, 219, 0, kV18},    {68, 218, 0, kV19},    {70, 431, 0, kV26},    {72, 434, 0, kV18},
    {102, 1026, 0, kV10},  {110, 423},            {112, 424},            {114, 425},            {116, 426},
    {126, 427},            {128, 428},            {130, 429},            {132, 430},            {192, 106, 0, kV11},
    {216, 20, 0, kV12},    {222, 120, 0, kV11},   {224, 109, 0, kV6},    {226, 105, 0, kV13},   {240, 80, 0, kV6},
    {252, 228, 0, kV6},    {254, 229, 0, kV6},    {258, 226, 0, kV4},    {260, 227, 0, kV4},    {358, 93, 0, kV6},
    {904, 136, 0, kV27},   {928, 100, 0, kV11},   {936, 231, 0, kV6},    {938, 234, 0, kV20},   {940, 232, 0, kV21},
    {942, 92, 0, kV6},     {946, 222, 0, kV4},    {948, 223, 0, kV4},    {950, 224, 0, kV4},    {974, 108, 0, kV6},
    {988, 102, 0, kV11},   {992, 107, 0, kV6},    {1004, 1024, 0, kV17}, {1010, 83, 0, kV6},    {1056, 421, 0, kV6},
    {1096, 221, 0, kV6},   {2860, 142, 0, {}, 4}, {2864, 143, 0, {}, 4}, {2868, 144, 0, {}, 4}, {2872, 145, 0, {}, 4},
};
constexpr RecordTextField kDocumentNameText[] = {{780, 52, 435}};
constexpr auto kTexts1680CWRSL = Rows(kDocumentNameText, kTexts);
constexpr RZStatusSpec kStatus1680CWRSL{{kFields1680CWRSL, kTexts1680CWRSL}, kV4, false, true, true};

constexpr RecordField kDevice1680Shared[] = {
    {892, 514, 0, kD1},  {894, 515, 0, kD1},  {270, 541, 0, kD1},  {272, 541, 0, kD1},
    {874, 533, 0, kD10}, {876, 534, 0, kD10}, {878, 535, 0, kD10},
};
constexpr RecordField kDevice1680Memory[] = {{772, 531, 0, kMemory1680CWRSL}};
constexpr RecordField kDevice1680Nt[] = {{290, 550, 0, kD11}, {378, 555, 0, kV11}, {910, 553, 0, kV18},
                                         {920, 556, 0, kD1},  {328, 557, 0, kD13}, {922, 554, 0, kD1},
                                         {924, 560, 0, kD1}};
constexpr RecordField kDevice1680W9x[] = {{290, 550, 0, kD12}, {910, 276, 0, kV18}, {920, 277, 0, kD1},
                                          {328, 278, 0, kD13}, {922, 279, 0, kD1},  {924, 280, 0, kD1}};
constexpr RecordTextField kDeviceTexts1680Shared[] = {{774, 25, 432}, {1746, 13, 433}};
constexpr RecordTextField kDeviceTexts1680Nt[] = {{416, 36, 559}, {715, 24, 558}};
constexpr RecordTextField kDeviceTexts1680W9x[] = {{416, 36, 441}, {715, 24, 442}};
constexpr auto kDeviceReads1680Nt = Rows(kDevice1680Shared, kDevice1680Nt);
constexpr auto kDeviceReads1680W9x = Rows(kDevice1680Shared, kDevice1680W9x);
// After the account texts: memory, then the confidential texts.
constexpr RZReadGroup kDeviceThen1680[] = {{kDevice1680Memory, kDeviceTexts1680Shared}};

// Written in this order: the options, memory and the stored-print texts, then the account items of the family.
constexpr RZDeviceField kDeviceWrites1680Head[] = {
    {"sRZCharSet", 892, 514, kD1},
    {"sRZCommonPrintArea", 894, 515, kD1},
    {"sRZCommonPrintArea", 894, 516, kD1},
    {"sDuplexUnit", 270, 541, kD1},
    {"sRZHopper2", 874, 533, kD10},
    {"sRZHopper3", 876, 534, kD10},
    {"sRZHopper4", 878, 535, kD10},
    {"sMemorySelect", 772, 531, kMemory1680CWRSL, DeviceWrite::Long},
    {"szConfidentialUserName", 774, 432, {}, DeviceWrite::Text, 25, 24},
    {"szConfidentialCode", 1746, 433, {}, DeviceWrite::Text, 13, 12},
};
constexpr RZDeviceField kDeviceWrites1680NtTail[] = {
    {"sHardDisk", 290, 550, kD11, DeviceWrite::Long},
    {"sHeaderPrintSetting", 378, 555, kV11},
    {"sAccountMode", 910, 553, kV18},
    {"sAccountPopUpUser", 920, 556, kD1},
    {"sJobOwner", 328, 557, kD13},
    {"sAccountBeforeSettingUser", 922, 554, kD1},
    {"sUserIDAsteriskUser", 924, 560, kD1},
    {"szJobOwnerName", 416, 559, {}, DeviceWrite::Text, 36, 32},
    {"szAccountCode", 715, 558, {}, DeviceWrite::Text, 24, 12},
};
constexpr RZDeviceField kDeviceWrites1680W9xTail[] = {
    {"sHardDisk", 290, 550, kD12, DeviceWrite::Long},
    {"sAccountMode", 910, 276, kV18},
    {"sAccountPopUpUser", 920, 277, kD1},
    {"sJobOwner", 328, 278, kD13},
    {"sAccountBeforeSettingUser", 922, 279, kD1},
    {"sUserIDAsteriskUser", 924, 280, kD1},
    {"szJobOwnerName", 416, 441, {}, DeviceWrite::Text, 36, 32},
    {"szAccountCode", 715, 442, {}, DeviceWrite::Text, 24, 12},
};
constexpr auto kDeviceWrites1680Nt = Rows(kDeviceWrites1680Head, kDeviceWrites1680NtTail);
constexpr auto kDeviceWrites1680W9x = Rows(kDeviceWrites1680Head, kDeviceWrites1680W9xTail);

}  // namespace
}  // namespace oem

using namespace oem;

// The three record operations of a class, captioned "<class>::<operation>()".
#define RZ_RECORDS(Class, status, reads, writes)                                         \
  int Class::GetStatus(PrintStatus* s) {                                                 \
    return RZStatusBody(*this, s, u"" #Class "::GetStatus()", status);                   \
  }                                                                                      \
  int Class::GetDeviceInfo(DeviceInfo* d) {                                              \
    return RZDeviceInfoBody(*this, d, u"" #Class "::GetDeviceInfo()", reads);            \
  }                                                                                      \
  int Class::SetDeviceInfo(DeviceInfo* d) {                                              \
    return RZSetDeviceInfoBody(*this, d, u"" #Class "::SetDeviceInfo()", writes);        \
  }

RZ_RECORDS(CQvDvmdRZ1630N, kStatus1630N, (RZDeviceReads{kDeviceReads1630, {}, {}, {}, kPixelThenShow}),
           kDeviceWrites1630)
RZ_RECORDS(CQvDvmdRZ1640N, kStatus1640N, (RZDeviceReads{kDeviceReads1640, {}, {}, {}, kPixelThenShow}),
           kDeviceWrites1640)
RZ_RECORDS(CQvDvmdRZ1610N, kStatus1640N, (RZDeviceReads{kDeviceReads1640, {}, {}, {}, kPixelThen1610}),
           kDeviceWrites1610)
RZ_RECORDS(CQvDvmdRZ1170N, kStatus1170N, {kDeviceReads1170}, kDeviceWrites1170)
RZ_RECORDS(CQvDvmdRZ1170NTMB, kStatus1170NTMB, {kDeviceReads1170}, kDeviceWrites1170)
int CQvDvmdRZ2790N::GetStatus(PrintStatus* s) {
  return RZTableStatusBody(*this, s, u"CQvDvmdRZ2790N::GetStatus()", kStatus2790N, kTexts);
}
int CQvDvmdRZ2790N::GetDeviceInfo(DeviceInfo* d) {
  return RZDeviceInfoBody(*this, d, u"CQvDvmdRZ2790N::GetDeviceInfo()",
                          RZDeviceReads{kDeviceReads2790, {}, {}, {}, kPixelThen2790});
}
int CQvDvmdRZ2790N::SetDeviceInfo(DeviceInfo* d) {
  return RZSetDeviceInfoBody(*this, d, u"CQvDvmdRZ2790N::SetDeviceInfo()", kDeviceWrites2790);
}
RZ_RECORDS(CQvDvmdRZ1340N, kStatus1340N, {kDeviceReads1340}, kDeviceWrites1340)
RZ_RECORDS(CQvDvmdRZ1420N, kStatus1420N,
           (RZDeviceReads{kDeviceReads1420, {}, kDuplexUnitInstalled, {}, kPixelsThen1420}), kDeviceWrites1420)
RZ_RECORDS(CQvDvmdRZ1910N, kStatus1910N, (RZDeviceReads{kDeviceReads1910, {}, {}, {}, kPixelThen1910}),
           kDeviceWrites1910)
RZ_RECORDS(CQvDvmdRZ1910NTMB, kStatus1910NTMB, (RZDeviceReads{kDeviceReads1910, {}, {}, {}, kPixelThen1910}),
           kDeviceWrites1910)
RZ_RECORDS(CQvDvmdRZ2070N, kStatus2070N, (RZDeviceReads{kDeviceReads2070, {}, {}, {}, kPixelThenShow}),
           kDeviceWrites2070)

#undef RZ_RECORDS

int CQvDvmdRZ1680CWRSL::GetStatus(PrintStatus* s) {
  return RZStatusBody(*this, s, u"CQvDvmdRZ1680CWRSL::GetStatus()", kStatus1680CWRSL);
}
int CQvDvmdRZ1680CWRSL::GetDeviceInfo(DeviceInfo* d) {
  // The NT items only with the NT bit; any other code takes the 9x items.
  const bool w9x = (osCode() & 0x200) == 0;
  const RZDeviceReads reads{w9x ? std::span<const RecordField>(kDeviceReads1680W9x) : kDeviceReads1680Nt, {}, {},
                            w9x ? std::span<const RecordTextField>(kDeviceTexts1680W9x) : kDeviceTexts1680Nt,
                            kDeviceThen1680};
  return RZDeviceInfoBody(*this, d, u"CQvDvmdRZ1680CWRSL::GetDeviceInfo()", reads);
}
int CQvDvmdRZ1680CWRSL::SetDeviceInfo(DeviceInfo* d) {
  const bool w9x = (osCode() & 0x200) == 0;
  return RZSetDeviceInfoBody(*this, d, u"CQvDvmdRZ1680CWRSL::SetDeviceInfo()",
                             w9x ? std::span<const RZDeviceField>(kDeviceWrites1680W9x) : kDeviceWrites1680Nt);
}
