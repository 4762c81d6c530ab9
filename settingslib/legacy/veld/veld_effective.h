// Effective values of the VELD Windows NT 4 keywords: the pending value when its change bit is set, else the
// device mode's value read back into the settings block's code.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/spool/devmode.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/veld/legacy_settings.h"

namespace veldnt {

int Read(const BYTE* field, int width);

// Status codes of both generations: a lookup in (code, status) pairs (0 for a code not listed), and the tables
// of the paper sizes, output bins, paper sources and the staple and punch pairs.
int16_t Status(int code, std::initializer_list<std::pair<int, int>> pairs);
int16_t PaperStatus(int code);
int16_t OutBinStatus(int code);
int16_t PaperSourceStatus(int code);
// The staple codes run to 11 (five LAND/PORT pairs), the punch codes to 7 (three).
inline constexpr int kLastStapleCode = 11;
inline constexpr int kLastPunchCode = 7;
int16_t PairStatus(int code, int last);
// The spooler form of paper-size codes 15-26, and a form's 1-based position in the printer's list (one past
// the last form when the printer lacks it).
const char16_t* FormPaperName(int code);
int FormPosition(const char* printerName, const char16_t* form);
// A zero-terminated text of at most `room` bytes; empty for a missing field.
std::string DmText(const BYTE* field, size_t room);

struct NtView {
  LegacyPrinterHandle* h;
  BYTE* dm;
  const LegacySettings& s;
  int model;

  const DEVMODEA& pub() const { return *reinterpret_cast<const DEVMODEA*>(dm); }
  bool pending(ChangeBit b) const { return HasChange(s, b); }
  uint32_t flags() const { return static_cast<uint32_t>(Read(NT40GetDmOutBinAt0x70Veld(dm), 4)); }
  int16_t flag(uint32_t mask) const { return (flags() & mask) ? 1 : 2; }
  int16_t yesNo(ChangeBit b, int16_t pendingCode, uint32_t mask) const { return pending(b) ? pendingCode : flag(mask); }
  bool landscapeBit() const { return (flags() & NT40GetLayoutFlagWordVeld()) != 0; }
};

int PaperSizeCode(const NtView& v);
int OutPaperCode(const NtView& v);
int NupCode(const NtView& v);
int OrientationCode(const NtView& v, int nup);
int OffsetMode(const NtView& v);
int OutBinCode(const NtView& v, int offsetMode);
int PositionCode(const NtView& v, BYTE* (*field)(void*), int positions);

}  // namespace veldnt
