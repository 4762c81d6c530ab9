// What the ZGB value and quality setters share: the private fields of the work device mode per generation,
// bounded by the device mode, and the unknown-code report.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "platform/spool/devmode.h"
#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/legacy_handle.h"

namespace zgbval {

using Accessor = BYTE* (*)(void*);

// One private field: its accessor and width in bytes per generation.
struct Field {
  Accessor nt, w95;
  uint8_t ntWidth = 2, w95Width = 2;
};
// A Yes/No flag: 32 bits on NT 4, 16 bits on Windows 95.
constexpr Field Flag(Accessor nt, Accessor w95) { return Field{nt, w95, 4, 2}; }
constexpr Field Word(Accessor nt, Accessor w95) { return Field{nt, w95, 2, 2}; }
constexpr Field Long(Accessor nt, Accessor w95) { return Field{nt, w95, 4, 4}; }

inline DEVMODEA* Dm(LegacyPrinterHandle* h) { return reinterpret_cast<DEVMODEA*>(h->workDevmode); }

// The field's address when `bytes` of it lie inside the work device mode; null for a layout without it.
inline BYTE* FieldIn(LegacyPrinterHandle* h, Accessor accessor, size_t bytes) {
  if (!h || !h->workDevmode || !accessor) return nullptr;
  BYTE* p = accessor(h->workDevmode);
  const auto* dm = Dm(h);
  const auto start = reinterpret_cast<uintptr_t>(h->workDevmode), at = reinterpret_cast<uintptr_t>(p);
  const uintptr_t end = start + dm->dmSize + dm->dmDriverExtra;
  return p && at >= start && at + bytes <= end ? p : nullptr;
}
inline BYTE* FieldIn(LegacyPrinterHandle* h, const Field& f, bool nt) {
  return FieldIn(h, nt ? f.nt : f.w95, nt ? f.ntWidth : f.w95Width);
}
inline size_t WidthOf(const Field& f, bool nt) { return nt ? f.ntWidth : f.w95Width; }

inline void Put(BYTE* p, size_t width, DWORD value) {
  if (!p) return;
  if (width == 4) {
    std::memcpy(p, &value, 4);
  } else if (width == 2) {
    const uint16_t v = static_cast<uint16_t>(value);
    std::memcpy(p, &v, 2);
  } else {
    *p = static_cast<BYTE>(value);
  }
}
inline DWORD Get(const BYTE* p, size_t width) {
  if (!p) return 0;
  if (width == 4) {
    DWORD v;
    std::memcpy(&v, p, 4);
    return v;
  }
  if (width == 2) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
  }
  return *p;
}
// Writes the field when the layout holds it; false when it does not.
inline bool PutField(LegacyPrinterHandle* h, const Field& f, bool nt, DWORD value) {
  BYTE* p = FieldIn(h, f, nt);
  if (!p) return false;
  Put(p, WidthOf(f, nt), value);
  return true;
}

// A code the setter does not know: the warning, library last error 87, 0.
inline int Unknown(LegacyPrinterHandle* h, const char16_t* warning, const char16_t* name) {
  ReportWarningText(h ? h->logFlags : 0, warning, name);
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

// The layout places the field, but `bytes` of it run past the work device mode. An accessor gives a layout
// without the field as null or as its sink, and only the sink comes back without a device mode.
inline bool RunsPast(LegacyPrinterHandle* h, Accessor accessor, size_t bytes) {
  if (!h || !h->workDevmode || !accessor || accessor(nullptr)) return false;
  return accessor(h->workDevmode) && !FieldIn(h, accessor, bytes);
}
struct Need {
  Accessor accessor;
  size_t bytes;
};
inline Need Of(const Field& f, bool nt) { return {nt ? f.nt : f.w95, WidthOf(f, nt)}; }
// A set whose fields do not all fit in the work device mode is refused before anything is written, with the
// setter's warning and library last error 87.
inline bool CutOff(LegacyPrinterHandle* h, std::initializer_list<Need> needs, const char16_t* warning,
                   const char16_t* name) {
  for (const Need& n : needs)
    if (RunsPast(h, n.accessor, n.bytes)) return Unknown(h, warning, name), true;
  return false;
}

}  // namespace zgbval
