// The destination values of the RTN fax keywords.
#pragma once

#include "platform/win/types.h"

// number[<text/text>][mode] or [mode,SHINTEN/box[/password]] or [mode,CHUUKEI/id/short numbers/TRUE|FALSE]
// into the book's entry at index count (the caller stores the kind and raises the count); 1 or 0 after a
// warning. A refused value leaves the entry as it was. G4 needs bit 0x8000 of the installed-option word.
int ParseFaxAddressEntry(const char* value, BYTE* book, WORD optionWord, DWORD logFlags);
