// Second names of RTN device-mode fields: the same fields as the accessors they forward to, by the names the
// defaults and the value setters use.
#pragma once

#include "platform/win/types.h"

BYTE* NT40GetDmPaperSizeAt0x48Rtn(void* devmode);        // the private paper size (NT40GetDmOutPaperAt0x48Rtn)
BYTE* NT40GetDmPaperSizeAt0x50Rtn(void* devmode);        // the zoom percentage (NT40GetDmOutPaperAt0x50Rtn)
BYTE* NT40GetDmStaplePositionAt0x61CRtn(void* devmode);  // NT40GetDmPunchPositionAt0x61CRtn
BYTE* W95GetDmStaplePositionAt0x36CRtn(void* devmode);   // W95GetDmPunchPositionAt0x36CRtn
