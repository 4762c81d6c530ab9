// The common setters of the VELD family: each checks one keyword's value against the model and the printer's
// installed options and parks its code in the settings block. 1 goes on, 0 stops the setting loop. `osKind`
// is 1 from the Windows NT 4 handlers, 3 from the Windows 95 ones.
#pragma once

#include "platform/win/types.h"
#include "settingslib/legacy/veld/legacy_settings.h"

// Installed options of the printer as the slot handlers work them out.
struct VeldDeviceOptionsNt;

struct VeldOptionFacts {
  bool manualTray = false;
  bool multiTray = false;  // a tray configuration without Tray2 but with Tray2-1 to Tray2-3
  int trayCount = 0;
  bool sideTray = false;
  bool mailbox = false;
  bool sideSortTray = false;
  bool stapleFinisher = false;
  bool offsetCatchTray = false;
  bool mailboxUsedAsMailbox = false;
  bool duplexUnit = false;
  bool hardDisk = false;
};

// The facts of the printer-data record (Windows NT 4; `forOutBin` leaves out the offset catch tray of models
// 14-16 whose finisher kind has none) or of the device mode's option words (Windows 95).
VeldOptionFacts NT40VeldOptionFacts(const VeldDeviceOptionsNt* block, int model, bool forOutBin);
VeldOptionFacts Win95VeldOptionFacts(BYTE* devmode, int model);

int CommonSetPaperSourceVeld(BYTE* devmode, LegacySettings* s, LONG value, bool manualTray, bool multiTray,
                             int trayCount, int model, int osKind, DWORD logFlags);
int CommonSetPaperSizeVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetOutPaperVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetNupVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetNup2Veld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetOrientationVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetPageRotateVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetAutoScaleVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetEnvelopeRotate(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetZoomFlagVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetOutBinVeld(LegacySettings* s, LONG value, bool sideTray, bool mailbox, bool sideSortTray,
                        bool stapleFinisher, bool offsetCatchTray, bool mailboxUsedAsMailbox, int model, int osKind,
                        DWORD logFlags);
int CommonSetOutBinEXVeld(LegacySettings* s, LONG value, bool sideTray, bool mailbox, bool sideSortTray,
                          bool stapleFinisher, bool mailboxUsedAsMailbox, int model, int osKind, DWORD logFlags);
int CommonSetOffsetCatchVeld(LegacySettings* s, LONG value, bool offsetCatchTray, int model, int osKind,
                             DWORD logFlags);
int CommonSetDuplexVeld(BYTE* devmode, LegacySettings* s, LONG value, bool duplexUnit, int model, int osKind,
                        DWORD logFlags);
int CommonSetStapleVeld(LegacySettings* s, LONG value, bool stapleFinisher, int model, int osKind, DWORD logFlags);
int CommonSetPunchVeld(LegacySettings* s, LONG value, bool stapleFinisher, int model, int osKind, DWORD logFlags);
int CommonSetCollateVeld(LegacySettings* s, LONG value, bool hardDisk, int model, int osKind, DWORD logFlags);
int CommonSetBindingMarginVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
// `face` 1 front, 3 reverse; width 0-500.
int CommonSetBindingMarginPlaceVeld(LegacySettings* s, int face, int width, int model, int osKind, DWORD logFlags);
// "face[width]" or "reverce[width]" (any case); 0 after "BindingMarginPlace:Unknown Parameter".
int PaseBindingMarginPlaceStrVeld(const char* text, int* face, int* width, DWORD logFlags);
int CommonSetCopiesVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetScaleVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);

// Print quality, toner, compression, margins, corrections, forms, job and user-name printing.
int CommonSetResVeld(BYTE* devmode, LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetTTSubstVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetUsuzumiVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetColorToBlackVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetPageSaveVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetTonerSaveVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetGrayModeVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetCompModeVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetImageEnhancementVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetClipVELDVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetClipVELDQualityVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetYohakuVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetYohaku_leftVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetYohaku_rightVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetYohaku_topVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetYohaku_bottomVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetHoseiVVeld(LegacySettings* s, const char* text, int model, int osKind, DWORD logFlags);
int CommonSetHoseiHVeld(LegacySettings* s, const char* text, int model, int osKind, DWORD logFlags);
int CommonSetFormSpoolVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetFormWatcherVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetBlacknessVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetFormCreateVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetOverLeyPrintVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetFormMakeVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetFormNameVeld(LegacySettings* s, const char* text, int model, int osKind, DWORD logFlags);
int CommonSetFormPathVeld(LegacySettings* s, const char* text, int model, int osKind, DWORD logFlags);
int CommonSetDocumentMonitorVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetJobIDVeld(LegacySettings* s, const char* text, int model, int osKind, DWORD logFlags);
// `ownerCapable` 1 when the driver is on the job-owner list; OwnerName needs it and owner kind 2 or 4.
int CommonSetPrintUserNameVeld(LegacySettings* s, LONG value, int ownerCapable, int ownerKind, int model,
                               int osKind, DWORD logFlags);
int CommonSetUserNamePosVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetUserNameFontVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetUserNameSizeVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);
int CommonSetMultiJobModeVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD logFlags);

// 1 when the printer's driver is one of the job-owner-capable VELD drivers; else 0 (with log bit 2 a trace
// names the printer type that is missing from the list).
int IsVeldJobOwnerPrinter(const char* printerName, DWORD logFlags);
