// RTN job owner: the kind (0 to 5 as the library names them) and the owner's name, kept in the driver's
// printer data or, on Windows 95 layouts 1 to 6, in the printer's default device mode. The layout code is the
// calling thread's of the running generation (the printer classified before the call).
#pragma once

#include "platform/win/types.h"

// 1; the kind is left alone when the stored one is unknown, `name` (at least 33 bytes) receives the stored name
// (empty when none). 0 with both left alone when the store that keeps them cannot be read.
int NT40GetJobOwnerRtn(const char* printerName, int* kind, char* name);
int Win95GetJobOwnerRtn(const char* printerName, int* kind, char* name);
// 1 when stored; a name over 32 characters, a kind outside 0 to 5, a kind the driver class or layout does not
// keep, or a store that cannot be written: 0 with library last error 87 (nothing written for a refusal).
int NT40SetJobOwnerRtn(const char* printerName, int kind, const char* name);
int Win95SetJobOwnerRtn(const char* printerName, int kind, const char* name);

// The stored kind of an interface kind and back; -1 outside 0 to 5.
int RtnStoredOwnerKind(int kind);
int RtnInterfaceOwnerKind(int stored);
