// Header and footer settings of the model base, and the extents of the driver's user forms.
#include <algorithm>
#include <cstring>

#include "platform/win/winbase.h"
#include "settingslib/ddm/ddm_adapter.h"
#include "settingslib/frame/trace.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/rules/model_base.h"

namespace {

constexpr size_t kRecordSize = 212;
constexpr size_t kTextAt = 171;
constexpr int kTextSize = 33;

constexpr ValueMapEntry kSwitch[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
constexpr ValueMapEntry kPosition[] = {{257, 0, 1, 0}, {259, 0, 2, 0}, {769, 0, 3, 0},
                                       {771, 0, 4, 0}, {513, 0, 5, 0}, {515, 0, 6, 0}};
constexpr ValueMapEntry kWeight[] = {{0, 0, 2, 0}, {700, 0, 1, 0}};
constexpr ValueMapEntry kColour[] = {{0x000000, 0, 1, 0}, {0x0033FF, 0, 2, 0}, {0x3399FF, 0, 3, 0},
                                     {0x00CCFF, 0, 4, 0}, {0x658963, 0, 5, 0}, {0xCC6633, 0, 6, 0},
                                     {0x93518D, 0, 7, 0}};

struct HfField {
  size_t at;
  DWORD item;
  std::span<const ValueMapEntry> table;  // empty: the value as it is
  bool asLong;                           // written as a long item, else as a 16-bit one
};

// Switches and positions 1 to 6, then size, weight, switch 7 and colour; the text lies between the two groups.
constexpr HfField kLeading[] = {
    {0, 464, kSwitch, false},  {2, 351, kPosition, true},  {4, 465, kSwitch, false},  {6, 352, kPosition, true},
    {8, 466, kSwitch, false},  {10, 353, kPosition, true}, {12, 467, kSwitch, false}, {14, 354, kPosition, true},
    {16, 468, kSwitch, false}, {18, 355, kPosition, true}, {20, 469, kSwitch, false}, {22, 356, kPosition, true},
};
constexpr HfField kTrailing[] = {
    {204, 359, {}, false}, {206, 360, kWeight, false}, {208, 361, kSwitch, false}, {210, 373, kColour, true}};

SHORT Field(const BYTE* record, size_t at) {
  SHORT v;
  std::memcpy(&v, record + at, 2);
  return v;
}

}  // namespace

int CQvDdmBase::GetHeaderFooter(void* record) {
  Sleep(0);
  CTraceScope scope(u"ヘッダー／フッター情報の取得", u"CQvDdmBase::GetHeaderFooter()", owner_, logFlags_);
  if (!initialised() || !record) return 0;
  auto* out = static_cast<BYTE*>(record);
  std::memset(out, 0, kRecordSize);
  CreatePDInfo();
  auto read = [&](const HfField& f) {
    int driver = 0;
    if (!GetData(&driver, f.item)) return;
    // A driver value that the table lacks leaves the field at 0.
    LONG value = f.table.empty() ? driver : 0;
    if (!f.table.empty()) CValueMap(osCode_, f.table).ToInterfaceValue(driver, &value);
    const SHORT low = static_cast<SHORT>(value);
    std::memcpy(out + f.at, &low, 2);
  };
  for (const HfField& f : kLeading) read(f);
  for (const HfField& f : kTrailing) read(f);
  char text[kTextSize] = {};
  if (GetData(text, kTextSize, 358)) std::memcpy(out + kTextAt, text, kTextSize - 1);
  scope.TraceResult(u"Result", 1);
  return 1;
}

namespace {

// Writes a header and footer record in record order; 0 when any field was refused. A record written back
// (`restoring`) has its text written even when it is empty.
int WriteRecord(CDrvQvBase& o, const BYTE* record, bool restoring) {
  int result = 1;
  auto write = [&](const HfField& f) {
    const void* table = f.table.empty() ? nullptr : f.table.data();
    const DWORD bytes = static_cast<DWORD>(f.table.size_bytes());
    const LONG value = Field(record, f.at);
    const int r = f.asLong ? o.SetLongDataByTable(value, f.item, 0, table, bytes)
                           : o.SetShortDataByTable(value, f.item, 0, table, bytes);
    if (!r) result = 0;
  };
  for (const HfField& f : kLeading) write(f);
  char text[kTextSize] = {};
  std::memcpy(text, record + kTextAt, kTextSize - 1);
  if (!text[0]) result = 0;
  if (text[0] || restoring) o.SetData(text, 358);
  const SHORT size = Field(record, 204);
  if (size < 4 || size > 24) result = 0;
  for (const HfField& f : kTrailing) write(f);
  return result;
}

}  // namespace

int CQvDdmBase::WriteHeaderFooter(const BYTE* record) { return WriteRecord(*this, record, false); }

int CQvDdmBase::SetHeaderFooter(void* record) {
  Sleep(0);
  CTraceScope scope(u"ヘッダー／フッター情報の設定", u"CQvDdmBase::SetHeaderFooter()", owner_, logFlags_);
  if (!initialised() || !record) return 0;
  const auto* in = static_cast<const BYTE*>(record);
  BYTE saved[kRecordSize];
  if (!GetHeaderFooter(saved)) return 0;
  if (GetDriverTypeDetail() > 1000) {
    CDdmDllAdapter* adapter = ModuleAdapter();
    LONG restricted = 0;
    if (adapter && adapter->session() && adapter->functions().GetValue &&
        adapter->functions().GetValue(adapter->session(), 8198, &restricted) == 1 && restricted != 0) {
      for (size_t i = 0; i < 6; ++i) {
        if (Field(in, 4 * i) == 1) {
          scope.TraceResult(u"Result", 0);
          return 0;
        }
      }
    }
  }
  int result = WriteHeaderFooter(in);
  // A partial change is rolled back to the settings read at the start.
  if (!result) {
    WriteRecord(*this, saved, true);
  }
  scope.TraceResult(u"Result", result);
  return result;
}

int CQvDdmBase::GetUserFormExtent(int form, WORD* longEdge, WORD* shortEdge) {
  if (form < 1 || form > 20 || !longEdge || !shortEdge) return 0;
  const DWORD first = form <= 10 ? 1311 + (form - 1) : 1430 + (form - 11);
  const DWORD second = form <= 10 ? 1321 + (form - 1) : 1536 + (form - 11);
  DWORD a = 0, b = 0;
  if (!GetData(&a, first)) a = 0;
  if (!GetData(&b, second)) b = 0;
  *longEdge = static_cast<WORD>(std::max(a, b));
  *shortEdge = static_cast<WORD>(std::min(a, b));
  return 1;
}
