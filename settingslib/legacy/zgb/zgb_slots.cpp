/*
 * Implements the two slots that ignore their value arguments. SetDefault writes fixed values
 * straight into the device mode and drops the pending changes for those fields, while ResetJobId
 * leaves the device mode alone and records an empty job id as a pending change. The NT 4 and
 * Windows 95 entry points only choose the field accessors and widths, or the generation mark.
 */
#include "settingslib/legacy/zgb/zgb_slots.h"

#include <cstring>

#include "platform/spool/devmode.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/zgb/zgb_bits.h"
#include "settingslib/legacy/zgb/zgb_entry.h"

namespace {

LegacySettings* SettingsOf(PrnAPIEntry* e) { return e && e->settings ? AsLegacySettings(e->settings) : nullptr; }

// Copies the first width bytes of value, which are its low-order bytes on a little-endian machine.
// A null field is skipped.
void Write(BYTE* field, DWORD value, int width) {
  if (field) std::memcpy(field, &value, static_cast<size_t>(width));
}

int SetDefault(PrnAPIEntry* entry, BYTE* devmode, bool nt) {
  LegacySettings* s = SettingsOf(entry);
  if (!s || !devmode) return 0;
  reinterpret_cast<DEVMODEA*>(devmode)->dmPaperSize = 9;
  Write(nt ? NT40GetDmPaperSizeAt0x4CZgb2(devmode) : W95GetDmOutPaperAt0x28Zgb2(devmode), 267, 2);
  Write(nt ? NT40GetDmPaperSourceZgb2(devmode) : W95GetDmPaperSourceZgb2(devmode), 7, 2);
  Write(nt ? NT40GetDmField0x80Zgb2(devmode) : W95GetDmField0x4CZgb2(devmode), 0, nt ? 4 : 2);
  Write(nt ? NT40GetDmPaperTypeZgb2(devmode) : W95GetDmPaperTypeZgb2(devmode), 0, 2);
  Write(nt ? NT40GetDmBindingMarginZgb2(devmode) : W95GetDmBindingMarginZgb2(devmode), 0, 2);
  Write(nt ? NT40GetDmPageComposeTypeZgb2(devmode) : W95GetDmPageComposeTypeZgb2(devmode), 0, 2);
  Write(nt ? NT40GetDmField0x50Zgb2(devmode) : W95GetDmField0x2AZgb2(devmode), 0, nt ? 4 : 2);
  using namespace zgbbits;
  // Bits and values go together: with the Scale bit left set, the status would report the zeroed
  // scale instead of the device mode's.
  for (ChangeBit b : {kPaperSource, kOutPaper, kPaperSize, kScale, kBindingMargin, kPaperType, kPageComposeType,
                      kOhpInsertSheet})
    ClearChange(*s, b);
  s->paperSource = s->outPaper = s->paperSize = s->scale = s->bindingMargin = s->paperType = s->pageComposeType =
      s->ohpInsertSheet = 0;
  return 1;
}

int ResetJobId(PrnAPIEntry* entry, BYTE* devmode, int g) {
  LegacySettings* s = SettingsOf(entry);
  const DWORD flags = entry ? entry->logFlags : 0;
  ReportTraceText(flags, u"Reset JobID");
  if (!s || !NT40CheckDevmodeZgb2(devmode, flags)) return 0;
  s->jobId[0] = 0;
  // The bit makes the empty id count: the status then shows an empty text, not the device mode's
  // job id.
  SetChange(*s, zgbbits::kJobId);
  MarkRtnGeneration(*s, g);
  return 1;
}

}  // namespace

int NT40SetDefaultZgb2(PrnAPIEntry* entry, BYTE* devmode, LONG, const char*) { return SetDefault(entry, devmode, true); }
int Win95SetDefaultZgb2(PrnAPIEntry* entry, BYTE* devmode, LONG, const char*) {
  return SetDefault(entry, devmode, false);
}
int NT40ResetJobIDZgb2(PrnAPIEntry* entry, BYTE* devmode, LONG, const char*) { return ResetJobId(entry, devmode, 1); }
int Win95ResetJobIDZgb2(PrnAPIEntry* entry, BYTE* devmode, LONG, const char*) { return ResetJobId(entry, devmode, 3); }
