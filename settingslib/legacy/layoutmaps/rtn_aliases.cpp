/*
 * Gives four device-mode fields a second name: each function passes its argument straight to the
 * accessor it stands for and returns the address that accessor answers.
 */
#include "settingslib/legacy/layoutmaps/rtn_aliases.h"

#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"

BYTE* NT40GetDmPaperSizeAt0x48Rtn(void* devmode) { return NT40GetDmOutPaperAt0x48Rtn(devmode); }
BYTE* NT40GetDmPaperSizeAt0x50Rtn(void* devmode) { return NT40GetDmOutPaperAt0x50Rtn(devmode); }
BYTE* NT40GetDmStaplePositionAt0x61CRtn(void* devmode) { return NT40GetDmPunchPositionAt0x61CRtn(devmode); }
BYTE* W95GetDmStaplePositionAt0x36CRtn(void* devmode) { return W95GetDmPunchPositionAt0x36CRtn(devmode); }
