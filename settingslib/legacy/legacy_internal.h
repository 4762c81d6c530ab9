// Helpers the legacy core files share.
#pragma once

#include <functional>
#include <string>

#include "platform/win/types.h"
#include "settingslib/legacy/legacy_handle.h"

struct HeaderFooterInfo;

// One debug line of the library's message window ("SHOW_MESSAGEBOX_DEBUG"); the caller tests log bit 2.
void LegacyDebugLine(DWORD logFlags, const std::string& text);
std::u16string AnsiText(const std::string& text);
// The answer for an operation the handle's family row does not offer: 4331 at error level, last error 50.
void RefuseMissingOperation(DWORD logFlags);
// A dispatcher's answer for a family other than 1, 2 and 3: warning 4354, last error 87, 0.
int RefuseUnknownFamily(DWORD logFlags);
// The handle check of the legacy functions: on failure the library last error becomes the thread's.
int CheckLegacyHandleAndReport(const LegacyPrinterHandle* handle);

// The RTN fax address book of a handle: the prefixes and the stored list (creation) or the device mode's
// address-book file (device-mode replacement).
int LoadRtnFaxAddressBook(LegacyPrinterHandle* handle);
int LoadRtnFaxAddressFileOf(LegacyPrinterHandle* handle);
// The two dialling prefixes of the printer's data into the book.
int LoadRtnFaxPrefixes(const char* printerName, BYTE* book, bool nt);
int RtnFaxAddressFileExists(const LegacyPrinterHandle* handle);
int DeleteRtnFaxAddressFile(LegacyPrinterHandle* handle);
// The RTN fax steps of making the settings the default: the send list and sender when the pending settings
// carry them, and the address file unless the driver shows its own dialog; `fileFailed` tells a failed file.
int FinishRtnFaxSettings(LegacyPrinterHandle* handle, bool* fileFailed = nullptr);
// After the saved device mode was written back: the send list saved and the senders restored.
int RestoreRtnFaxSettings(LegacyPrinterHandle* handle);
// Writes the fax address file; `hideDialog` writes a show-dialog flag of 1 as 0 (back to 1 after a good write).
int WriteRtnFaxAddressFile(LegacyPrinterHandle* handle, bool hideDialog);
// The 16-bit destination count of the RTN fax block.
inline constexpr size_t kRtnFaxCountOffset = 547;
int GetRtnFaxAddressInfo(LegacyPrinterHandle* handle, FaxAddressInfo* info, LONG index);
int GetRtnFaxSendSheet(LegacyPrinterHandle* handle, FaxSendSheet* sheet);
int DeleteRtnFaxAddressInfo(LegacyPrinterHandle* handle);

// The data-manager branch of the RTN handle creation: the module bound and opened, then `lockEntry` (the API
// entry locked and the handle filled in), then option bits and words, the header and footer block and the
// model code, read through the module; 0 when the module cannot be bound or opened or the lock fails (then
// with the library's last error as the thread's).
int ReadRtnHandleFromModule(LegacyPrinterHandle* handle, const std::function<bool()>& lockEntry);

// What a handle read of its printer's device mode, with the default as stored then: kept when it is made and
// after each commit; forgotten when it is destroyed.
void KeepLegacyRead(const LegacyPrinterHandle* handle);
// The header and footer record as the handle read it (then as it last committed it); false when none was read.
bool LegacyHeaderFooterAsRead(const LegacyPrinterHandle* handle, HeaderFooterInfo* out);
void ForgetLegacyRead(const LegacyPrinterHandle* handle);
// Before a commit: what of the work device mode the client left as read takes what the store holds now, where
// another client has changed it since, so that only what the client changed is written.
void TakeStoredSinceRead(LegacyPrinterHandle* handle);
