// The ZGB slot handlers: each traces its keyword, checks the device mode's driver version and hands the value
// to the keyword's common setter, which keeps it in the settings block until Check and Update DEVMODE.
#pragma once

#include "platform/win/types.h"
#include "settingslib/legacy/legacy_handle.h"

// The keyword handlers: trace, device-mode check, the keyword's common setter (JobID, the ICC profile files,
// Copies, Scale, BookletNumber and BookletMarginValue also mark the generation).
#define ZGB_SLOT(slot, name)                                                   \
  int NT40Set##name##Zgb2(PrnAPIEntry* entry, BYTE* devmode, LONG value, const char* text); \
  int Win95Set##name##Zgb2(PrnAPIEntry* entry, BYTE* devmode, LONG value, const char* text);
#include "settingslib/legacy/zgb/zgb_slot_names.inc"
#undef ZGB_SLOT

// SetDefault: fixed defaults straight into the device mode, the matching pending settings dropped.
int NT40SetDefaultZgb2(PrnAPIEntry* entry, BYTE* devmode, LONG value, const char* text);
int Win95SetDefaultZgb2(PrnAPIEntry* entry, BYTE* devmode, LONG value, const char* text);
// JobID reset: an empty pending job id.
int NT40ResetJobIDZgb2(PrnAPIEntry* entry, BYTE* devmode, LONG value, const char* text);
int Win95ResetJobIDZgb2(PrnAPIEntry* entry, BYTE* devmode, LONG value, const char* text);
