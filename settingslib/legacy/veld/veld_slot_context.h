// What the VELD slot handlers share: one call's record, device mode and generation, its trace line and the
// device-mode check.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>

#include "platform/text/text.h"
#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/layoutmaps/fax_text.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/veld/legacy_settings.h"
#include "settingslib/legacy/veld/veld_family.h"
#include "settingslib/legacy/veld_fax.h"

namespace veldslot {

// One handler call: its record, device mode and generation.
struct Call {
  PrnAPIEntry* entry;
  BYTE* dm;
  bool nt;
  DWORD flags;
  LegacySettings* s;
  int model;

  VeldDeviceOptionsNt* ntBlock() const { return reinterpret_cast<VeldDeviceOptionsNt*>(entry->optionBlock); }
  VeldDeviceOptions95* w95Block() const { return reinterpret_cast<VeldDeviceOptions95*>(entry->optionBlock); }
  veldfax::FaxSendData* data() const { return ntBlock()->faxSendData; }
  veldfax::FaxDestination* current() const { return static_cast<veldfax::FaxDestination*>(entry->faxDestination); }
  BYTE* record() const { return w95Block()->record; }
  BYTE* list() const { return w95Block()->list; }
  int osKind() const { return nt ? kLegacyNT : kLegacyW95; }
  void Accept(std::initializer_list<ChangeBit> bits) const {
    for (ChangeBit b : bits) SetChange(*s, b);
    MarkOrigin(*s, osKind());
  }
};

inline Call Make(PrnAPIEntry* entry, BYTE* dm, bool nt) {
  Call c{entry, dm, nt, entry->logFlags, AsLegacySettings(entry->settings), LegacyOptionModel(entry)};
  return c;
}

// The trace line and the device-mode check.
inline int Begin(const Call& c, std::u16string_view trace, std::u16string_view value) {
  if (!trace.empty()) ReportTracePair(c.flags, trace, value);
  if (!c.entry->optionBlock || !c.s) {
    SetLibraryLastError(ERROR_INVALID_DATA);
    return 0;
  }
  return c.nt ? NT40CheckDevmodeVeld(c.dm, c.flags) : Win95CheckDevmodeVeld(c.dm, c.flags);
}
inline std::u16string Text(const char* text) { return plat::AnsiToUtf16(text ? text : ""); }
inline std::u16string Number(LONG value) {
  std::string s = std::to_string(value);
  return std::u16string(s.begin(), s.end());
}

// The text of a value word.
inline std::u16string Word(LONG value) { return LoadMessageTextW(static_cast<UINT>(value)); }

}  // namespace veldslot
