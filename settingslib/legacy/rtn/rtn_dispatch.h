// RTN operations picked by the running system generation (NT 4 or Windows 95; other systems: the neutral
// result), and the small conversions the margin, form and status code shares.
#pragma once

#include <string>

#include "platform/win/types.h"

struct LegacyPrinterHandle;
struct ValueWord;

void SetDriverTypeRtn(int driverClass);
void SetOptionWordCRtn(DWORD word);
void SetStaticTextRtn(const char* text);
int GetDeviceOptionsRtn(HANDLE printer, LegacyPrinterHandle* handle);
int StoreFaxModelDefaultDevModeRtn(LegacyPrinterHandle* handle, const BYTE* devmode);

// The fax job of the running system's generation: 1 for success, 0 for failure, 1 on other systems. The
// handle's operations do nothing for a model outside the fax models and succeed (HasFaxJobFileRtn: 0).
// The fax prefixes of the printer data, then the job from the device mode (InitFaxJobRtn) or from the fax
// file that the device mode names, falling back to the device mode (LoadFaxJobFileRtn).
int InitFaxJobRtn(const char* printerName, BYTE* devmode, BYTE* job);
int LoadFaxJobFileRtn(const char* printerName, BYTE* devmode, BYTE* job);
// The handle's fax job into the printer data.
int StoreFaxJobToPrinterRtn(LegacyPrinterHandle* handle);
// The user's stored senders brought back to the handle's sender block (as many as the handle counted).
int StoreFaxSendersRtn(LegacyPrinterHandle* handle, const BYTE* senders);
// The job's sender saved among the user's senders when its entry name is set.
int StoreFaxSenderInfoRtn(LegacyPrinterHandle* handle, const BYTE* job);
// The handle's fax job into a new fax file named in the device mode (and in `fileName`); 4784 when it fails.
int WriteFaxJobFileRtn(LegacyPrinterHandle* handle, std::string* fileName);
// As WriteFaxJobFileRtn, written with a first field of 1 as 0; it is set back to 1 only after a successful write.
int WriteFaxJobFileKeepMarkRtn(LegacyPrinterHandle* handle, std::string* fileName);
void ClearFaxFileNamesRtn(LegacyPrinterHandle* handle);
int DeleteFaxJobFileRtn(LegacyPrinterHandle* handle);
// 1 when the device mode names a fax file, else 0; non-zero on other systems.
int HasFaxJobFileRtn(const LegacyPrinterHandle* handle);
void FreeRtnFaxBlocksIfSupported(LegacyPrinterHandle* handle);
// The output-paper code of a margin record's paper number; 0 when none.
int MapMarginPaperToOutPaperRtn(const LegacyPrinterHandle* handle, int paper);

// True for model code 2 (its low 16 bits).
bool IsRtnModelCode2(int model);
// The printer's current device mode in a new movable global block (the caller frees it): 1, or 0 after
// message 4301, 4302 or 4303 at error level.
int GetPrinterDevModeBlockRtn(const char* printerName, HGLOBAL* block, BYTE** devmode, DWORD logFlags);
// A user form given in 0.01 inch: unchanged on layout codes 1 to 4, else each edge in 0.1 mm rounded to
// whole millimetres.
void ConvertUserFormSizeRtn(LONG longEdge, LONG shortEdge, LONG* outLong, LONG* outShort);
// The paper number of the user-margin records for a paper word; 0 (out unchanged) for a word without one.
int MapMarginPaperWordRtn(const LegacyPrinterHandle* handle, LONG word, int* paper);
// The paper words of the user-margin records (ended by id 0), offered to the driver classes that name their
// paper by word (2 to 5); null for other classes.
const ValueWord* RtnMarginPaperWords(int driverClass);
// The job owner of the running system's generation: the getter always 1 (1 on other systems); the setter the
// generation's result (a refusal 0 with library last error 87), 1 on other systems.
int GetJobOwnerRtn(const char* printerName, int* kind, char* name, DWORD logFlags);
int SetJobOwnerRtn(const char* printerName, int kind, const char* name, DWORD logFlags);
// The security-print user name of the printer data for driver classes 2, 3 and 5 into `buffer` (30 bytes); the
// buffer is left as it was for other classes, other systems or printer data that cannot be read.
void ReadSecurityUserNameRtn(const char* printerName, char* buffer);
// Status codes: the output tray (13 reported as 23) and the paper source.
int MapOutBinStatusRtn(int code);
int MapPaperSourceStatusRtn(int code);
