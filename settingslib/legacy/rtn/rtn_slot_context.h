// What the RTN slot handlers share: one call's record, settings block, model code, system code and the
// calling thread's option values, and the trace kinds of the handlers.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/text.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/rtn/rtn_settings.h"

namespace rtnslot {

struct Call {
  PrnAPIEntry* entry;
  BYTE* dm;
  bool nt;
  DWORD flags;
  LegacySettings* s;
  int model;

  int g() const { return nt ? 1 : 3; }
  // The calling thread's option values in the layout map of the handler's generation.
  DWORD optionFlags() const { return *(nt ? NT40GetDeviceOptionFlagsPtrRtn() : W95GetDeviceOptionFlagsPtrRtn()); }
  WORD optionWord() const { return *(nt ? NT40GetDeviceOptionWordPtrRtn() : W95GetDeviceOptionWordPtrRtn()); }
  WORD optionWordB() const { return *(nt ? NT40GetOptionWordBPtrRtn() : W95GetOptionWordBPtrRtn()); }
  WORD optionWordC() const { return *(nt ? NT40GetOptionWordCPtrRtn() : W95GetOptionWordCPtrRtn()); }
  bool tracing() const { return (flags & kLogTrace) != 0; }
  // The generation's own bit of the block's first word, the generation mark: bit 0 (NT 4) or 1 (Windows 95).
  void MarkOwn() const { MarkRtnGeneration(*s, g()); }
};

inline Call Make(PrnAPIEntry* entry, BYTE* dm, bool nt) {
  return Call{entry, dm, nt, entry ? entry->logFlags : 0, entry ? AsLegacySettings(entry->settings) : nullptr,
              LegacyOptionModel(entry)};
}

// Trace kinds: M the value's word text, N the value as a number (both only under the trace bit), P the value
// text, T a literal text.
inline void TraceM(const Call& c, std::u16string_view text, LONG value) {
  if (c.tracing()) ReportTraceWithMessage(text, static_cast<UINT>(value));
}
inline void TraceN(const Call& c, std::u16string_view text, LONG value) {
  if (c.tracing()) ReportTraceNumber(text, value);
}
inline void TraceP(const Call& c, std::u16string_view text, const char* value) {
  ReportTracePair(c.flags, text, plat::AnsiToUtf16(value ? value : ""));
}
inline void TraceT(const Call& c, std::u16string_view text) { ReportTraceText(c.flags, text); }

}  // namespace rtnslot
