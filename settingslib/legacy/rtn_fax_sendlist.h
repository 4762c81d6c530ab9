// The stored RTN send list (registry pieces "FaxSendList%d" and "FaxSendListSize") and the send-list file of
// the job. `nt` chooses the Windows NT 4 form (UTF-16 texts) or the Windows 95 form (the book's layout).
#pragma once

#include <cstddef>
#include <string>

#include "platform/win/types.h"

struct LegacyPrinterHandle;

// 1 size given (also for an NT printer whose key is not found: 0), 2 unreadable, 3 no size stored.
int RtnGetFaxSendListSize(const char* printerName, DWORD* size, bool nt);
// A stored count above 50, a size beyond the data or a bad code refuses the data and leaves the book as it was.
int RtnDecodeFaxSendList(const BYTE* data, size_t size, BYTE* book, bool nt);
int RtnLoadFaxSendList(const char* printerName, BYTE* book, bool nt);
// The book of the handle's entry into the registry; 1 without writing for a model outside the fax group. Only
// the parts of the list (title, comment, the destinations) the client changed since it read the list are
// written: the others take the list as stored at the save. 0 when the stored list cannot be read.
int RtnSaveFaxSendList(LegacyPrinterHandle* handle, bool nt);
// What a handle read of the stored list, with its book then: kept when the handle is made and after each
// commit; forgotten when it is destroyed.
void RtnKeepFaxListRead(const LegacyPrinterHandle* handle);
void RtnForgetFaxListRead(const LegacyPrinterHandle* handle);
// Removes the address-book file and empties the stored list (count, title and comment), keeping its records.
int RtnDeleteStoredFaxAddressInfo(LegacyPrinterHandle* handle, bool nt);
// The stored list, then the device mode's current destination into the entry at index count.
int RtnLoadFaxAddressBook(const char* printerName, BYTE* devmode, BYTE* book, bool nt);
// The address-book file named in the device mode (accepted only inside the private fax folder), else the
// stored list; a file of another tag leaves the book as it is.
int RtnLoadFaxAddressFile(const char* printerName, BYTE* devmode, BYTE* book, bool nt);
// A new send-list file (private folder, 0600) named in the device mode: the address-book field when the
// show-dialog value is 1, else the job field.
int RtnWriteFaxAddressFile(LegacyPrinterHandle* handle, BYTE* book, std::string* name, bool nt);
void RtnClearFaxAddressFileNames(LegacyPrinterHandle* handle, bool nt);
int RtnDeleteFaxAddressFile(LegacyPrinterHandle* handle, bool nt);
int RtnHasFaxAddressFile(const LegacyPrinterHandle* handle, bool nt);
// New files with the prefix "qvf" in the private fax folder (the Windows folder's "Temp" for the last).
int MakeFaxListTempName(std::string* name);
int MakeTempPathName(std::string* name);
int MakeWindowsTempName(std::string* name);

// The device-mode field that an accessor gives, or null when its `bytes` bytes do not lie within the device
// mode's public and private parts (dmSize + dmDriverExtra): such a field is absent and never read or written.
// A field the layout lacks keeps the accessor's answer (its sink or null).
BYTE* RtnDmField(BYTE* (*field)(void*), BYTE* devmode, size_t bytes);

// The generation names.
inline int NT40LoadFaxSendListRtn(const char* p, BYTE* book) { return RtnLoadFaxSendList(p, book, true); }
inline int Win95LoadFaxSendListRtn(const char* p, BYTE* book) { return RtnLoadFaxSendList(p, book, false); }
inline int NT40SaveFaxSendListRtn(LegacyPrinterHandle* h) { return RtnSaveFaxSendList(h, true); }
inline int Win95SaveFaxSendListRtn(LegacyPrinterHandle* h) { return RtnSaveFaxSendList(h, false); }
inline int NT40DeleteFaxAddressInfoRtn(LegacyPrinterHandle* h) { return RtnDeleteStoredFaxAddressInfo(h, true); }
inline int Win95DeleteFaxAddressInfoRtn(LegacyPrinterHandle* h) { return RtnDeleteStoredFaxAddressInfo(h, false); }
inline int NT40LoadFaxAddressBookRtn(const char* p, BYTE* dm, BYTE* book) { return RtnLoadFaxAddressBook(p, dm, book, true); }
inline int Win95LoadFaxAddressBookRtn(const char* p, BYTE* dm, BYTE* book) { return RtnLoadFaxAddressBook(p, dm, book, false); }
inline int NT40LoadFaxAddressFileRtn(const char* p, BYTE* dm, BYTE* book) { return RtnLoadFaxAddressFile(p, dm, book, true); }
inline int Win95LoadFaxAddressFileRtn(const char* p, BYTE* dm, BYTE* book) { return RtnLoadFaxAddressFile(p, dm, book, false); }
