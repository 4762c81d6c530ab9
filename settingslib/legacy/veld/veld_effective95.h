// Effective values of the VELD Windows 95 keywords: the pending value when its change bit is set, else the
// device mode's value (fields of the Windows 95 layout map) read back into the settings block's code.
#pragma once

#include <cstdint>

#include "platform/spool/devmode.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/veld/legacy_settings.h"

namespace veld95 {

struct View {
  LegacyPrinterHandle* h;
  BYTE* dm;
  const LegacySettings& s;
  int model;

  const DEVMODEA& pub() const { return *reinterpret_cast<const DEVMODEA*>(dm); }
  bool pending(ChangeBit b) const { return HasChange(s, b); }
  // A 16-bit field; 0 for a field the layout lacks.
  int word(BYTE* (*field)(void*)) const;
  // 1 when the field holds 1, else 2 (a yes/no field); the pending code while its bit is set.
  int16_t yesNo(ChangeBit b, int16_t pendingCode, BYTE* (*field)(void*)) const;
};

int PaperSizeCode(const View& v);
int OutPaperCode(const View& v);
int NupCode(const View& v);
int OrientationCode(const View& v, int nup);
int OffsetMode(const View& v);
int OutBinCode(const View& v, int offsetMode);
int DuplexCode(const View& v);
int StapleCode(const View& v);
int PunchCode(const View& v);
int PrintUserNameCode(const View& v);
int BindingMarginCode(const View& v);
int AutoScaleCode(const View& v);
int ZoomCode(const View& v);

}  // namespace veld95
