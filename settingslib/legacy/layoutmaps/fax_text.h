// Fax texts of the legacy engine: checks of fax texts, numbers, send times and short-dial lists, the
// pieces of one fax destination text, and the names and folder of the fax send-data files.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win/types.h"
#include "settingslib/legacy/layoutmaps/legacy_services.h"

inline constexpr int kFaxToNumberKeyword = 1016;
inline constexpr int kFaxTimeKeyword = 1030;
// The legacy engine's system kinds.
inline constexpr int kLegacyNT = 1;
inline constexpr int kLegacyW95 = 3;

// Copies `text` into `field` (room for maximum + 1) and sets bit 0 of `changeFlags`.
int StoreFaxText(DWORD* changeFlags, char* field, const char* text, uint16_t maximum, int model, DWORD logFlags,
                 int keywordId);
int CheckFaxNumberText(const char* number, int16_t maximum, DWORD logFlags);
int CheckFaxValueRange(long value, long upper, long lower, int model, DWORD logFlags, int keywordId);
int CheckFaxShortNumberList(const char* list, DWORD logFlags);
int CheckFaxTimeText(const char* text, DWORD logFlags);

// The parsers return the characters consumed, or -1 after a report.
int16_t ParseFaxNumber(std::string* numberOut, const char* text, std::string* resultOut, int lineKind,
                       const char* extensionPrefix, const char* outsidePrefix, int maxNumber, int prefixAllowance,
                       int prefixMode, DWORD logFlags);
int ParseFaxComMode(const char* text, BYTE* modeOut, int g4Allowed, int generation, DWORD logFlags);
int ParseFaxShintenChuukei(const char* text, uint16_t* ntFlags, int16_t* w95Confidential, int16_t* w95Relay,
                           int generation, DWORD logFlags);
int ParseFaxShintenMode(const char* text, uint16_t* boxOut, uint16_t* ntPasswordOut, std::string* w95PasswordOut,
                        int model, int generation, DWORD logFlags);
// `printAtRelay`: bit 2 of the NT flag byte, or the Windows 95 flag (0/1).
int ParseFaxChuukeiMode(const char* text, uint16_t* relayIdOut, std::string* shortNumbersOut, BYTE* printAtRelay,
                        int model, int generation, DWORD logFlags);

// The destination text with the password of a confidential send replaced by "*".
std::string MaskFaxPassword(const char* text);

int CreateFaxTempFile(const LegacyPrinterHandle& handle, char nameField[8], const char* prefix, int generation);
int SplitFileName(const char* path, std::string* baseOut, std::string* extensionOut);
int MakeFaxTempPath(const LegacyPrinterHandle& handle, const char* name, std::string* pathOut, int generation);
int MakeFaxFilePath(const LegacyPrinterHandle& handle, const char* storedName, std::string* pathOut, int generation);
// The folder of the fax send-data files.
int GetFaxTempFolder(const LegacyPrinterHandle& handle, std::string* folderOut);
