// Slot handlers of the VELD operation records, one per keyword and generation: (record, work device mode,
// value, text) as the setting loop calls them; 1 goes on, 0 stops the loop.
#pragma once

#include "platform/win/types.h"
#include "settingslib/legacy/legacy_handle.h"

#define VELD_SLOT(name) int name(PrnAPIEntry* entry, BYTE* devmode, LONG value, const char* text);
#define VELD_SLOT_PAIR(keyword) VELD_SLOT(NT40Set##keyword##Veld) VELD_SLOT(Win95Set##keyword##Veld)
#define VELD_RESET_PAIR(keyword) VELD_SLOT(NT40Reset##keyword##Veld) VELD_SLOT(Win95Reset##keyword##Veld)

// Paper, output and finishing.
VELD_SLOT_PAIR(PaperSource)
VELD_SLOT_PAIR(OutBin)
VELD_SLOT_PAIR(OutPaper)
VELD_SLOT_PAIR(PaperSize)
VELD_SLOT_PAIR(FitToOutPaper)
VELD_SLOT_PAIR(Duplex)
VELD_SLOT_PAIR(Staple)
VELD_SLOT_PAIR(Punch)
VELD_SLOT_PAIR(Collate)
VELD_SLOT_PAIR(Copies)
VELD_SLOT_PAIR(Nup)
VELD_SLOT_PAIR(OutBinEX)
VELD_SLOT_PAIR(OffsetCatch)
VELD_SLOT_PAIR(Scale)
VELD_SLOT_PAIR(Orientation)
VELD_SLOT_PAIR(PageRotate)
VELD_SLOT_PAIR(BindingMargin)
VELD_SLOT_PAIR(BindingMarginPlace)
VELD_SLOT_PAIR(AutoScale)
VELD_SLOT_PAIR(ImageArea)
VELD_SLOT_PAIR(EnvelopeRotate)
VELD_SLOT_PAIR(Zoom)

// The fax keywords: destinations, their texts, the sender, the cover sheet and the send options.
VELD_SLOT_PAIR(FaxToNAISEN)
VELD_SLOT_PAIR(FaxToGAISEN)
VELD_SLOT_PAIR(FaxToNumber)
VELD_SLOT_PAIR(FaxToName)
VELD_SLOT_PAIR(FaxToAddInfo)
VELD_SLOT_PAIR(FaxFromName)
VELD_SLOT_PAIR(FaxFromAddInfo)
VELD_SLOT_PAIR(FaxFromTelNum)
VELD_SLOT_PAIR(FaxFromFaxNum)
VELD_SLOT_PAIR(FaxTitle)
VELD_SLOT_PAIR(FaxComment)
VELD_SLOT_PAIR(FaxPageCount)
VELD_SLOT_PAIR(FaxSendSheet)
VELD_SLOT_PAIR(FaxSheetLang)
VELD_SLOT_PAIR(FaxNameSuffix)
VELD_SLOT_PAIR(FaxAddInfoSuffix)
VELD_SLOT_PAIR(FaxTime)
VELD_SLOT_PAIR(FaxRes)
VELD_SLOT_PAIR(FaxAddSelfHeader)
VELD_SLOT_PAIR(FaxReport)
VELD_SLOT_PAIR(FaxSendStyle)
VELD_SLOT_PAIR(FaxMultiSendName)
VELD_SLOT(NT40SetFaxSendListFileVeld)
VELD_RESET_PAIR(FaxToNum)
VELD_RESET_PAIR(FaxToName)
VELD_RESET_PAIR(FaxToAddInfo)
VELD_RESET_PAIR(FaxFromName)
VELD_RESET_PAIR(FaxFromAddInfo)
VELD_RESET_PAIR(FaxFromTelNum)
VELD_RESET_PAIR(FaxFromFaxNum)
VELD_RESET_PAIR(FaxTitle)
VELD_RESET_PAIR(FaxComment)
VELD_RESET_PAIR(FaxMultiSendName)
VELD_RESET_PAIR(JobID)

#undef VELD_SLOT_PAIR
#undef VELD_RESET_PAIR
#undef VELD_SLOT
