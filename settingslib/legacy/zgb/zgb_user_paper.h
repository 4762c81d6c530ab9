// Registration of the five user-defined papers of a ZGB printer: a spooler form and the printer data (NT 4),
// or the printer's default device mode (Windows 95).
#pragma once

#include <string>

#include "platform/win/types.h"

// The spooler form name of form 1-5 of a model (its tag, "ユーザー定義" and the digit) in the ANSI code page;
// empty for a model without names.
std::string ZgbUserFormName(int model, int form);
// Form 1-5 of `longEdge` x `shortEdge` (unit 1: 0.1 mm, else 0.01 inch). 1 when the size was stored; 0 when
// the form can be neither added nor changed, the store cannot be read or written, or the layout has no user
// papers.
int RegisterUserPaperNT4Zgb2(const char* printerName, int form, LONG longEdge, LONG shortEdge, const char* name,
                             DWORD logFlags, int unit, int model);
int RegisterUserPaperW95Zgb2(const char* printerName, int form, LONG longEdge, LONG shortEdge, const char* name,
                             DWORD logFlags, int unit);
