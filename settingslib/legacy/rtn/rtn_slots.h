// Slot handlers of the RTN operation records, one per keyword and generation: (record, work device mode, value,
// text) as the setting loop calls them; 1 goes on, 0 stops the loop.
#pragma once

#include "platform/win/types.h"
#include "settingslib/legacy/legacy_handle.h"

#define RTN_SLOT(name) int name(PrnAPIEntry* entry, BYTE* devmode, LONG value, const char* text);
#define RTN_SLOT_PAIR(keyword) RTN_SLOT(NT40Set##keyword##Rtn) RTN_SLOT(Win95Set##keyword##Rtn)
#define RTN_RESET_PAIR(keyword) RTN_SLOT(NT40Reset##keyword##Rtn) RTN_SLOT(Win95Reset##keyword##Rtn)

// The fax job: destinations, their texts, the sender, the cover sheet and the send options.
RTN_SLOT_PAIR(FaxToNAISEN)
RTN_SLOT_PAIR(FaxToGAISEN)
RTN_SLOT_PAIR(FaxToNumber)
RTN_SLOT_PAIR(FaxToShortNumber)
RTN_SLOT_PAIR(FaxToName)
RTN_SLOT_PAIR(FaxToAddInfo)
RTN_SLOT_PAIR(FaxFromName)
RTN_SLOT_PAIR(FaxFromAddInfo)
RTN_SLOT_PAIR(FaxFromTelNum)
RTN_SLOT_PAIR(FaxFromFaxNum)
RTN_SLOT_PAIR(FaxTitle)
RTN_SLOT_PAIR(FaxComment)
RTN_SLOT_PAIR(FaxPageCount)
RTN_SLOT_PAIR(FaxSendSheet)
RTN_SLOT_PAIR(FaxSheetLang)
RTN_SLOT_PAIR(FaxNameSuffix)
RTN_SLOT_PAIR(FaxAddInfoSuffix)
RTN_SLOT_PAIR(FaxTime)
RTN_SLOT_PAIR(FaxRes)
RTN_SLOT_PAIR(FaxSendStyle)
RTN_SLOT_PAIR(FaxMultiSendName)
RTN_SLOT_PAIR(FaxSendEntryName)
RTN_SLOT_PAIR(FaxSendSheetType)
RTN_SLOT_PAIR(FaxSendFormName)
RTN_RESET_PAIR(FaxToNum)
RTN_RESET_PAIR(FaxToName)
RTN_RESET_PAIR(FaxToAddInfo)
RTN_RESET_PAIR(FaxFromName)
RTN_RESET_PAIR(FaxFromAddInfo)
RTN_RESET_PAIR(FaxFromTelNum)
RTN_RESET_PAIR(FaxFromFaxNum)
RTN_RESET_PAIR(FaxTitle)
RTN_RESET_PAIR(FaxComment)
RTN_RESET_PAIR(FaxMultiSendName)
RTN_RESET_PAIR(FaxSendEntryName)

// The driver's defaults of paper, trays, finishing and covers; the job id's reset.
RTN_SLOT_PAIR(Default)
RTN_RESET_PAIR(JobID)

#undef RTN_SLOT_PAIR
#undef RTN_RESET_PAIR
#undef RTN_SLOT
