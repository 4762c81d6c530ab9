// The keyword table of setting strings and its parsers.
#pragma once

#include <string>

#include "platform/win/types.h"

// Value kinds.
enum : LONG { kKindWord = 1, kKindYesNo = 2, kKindText = 3, kKindNoValue = 4, kKindNotLegacy = 5 };
// Mask bits: the keyword may be set, may be reset.
inline constexpr DWORD kKeywordSettable = 0x1;
inline constexpr DWORD kKeywordResettable = 0x2;

// {string-table id of the word, 0}; a table ends with id 0.
struct ValueWord {
  LONG id;
  LONG reserved;
};

struct KeywordEntry {
  LONG id;
  LONG kind;
  const ValueWord* words;
  DWORD mask;
};

// 396 rows in lookup order, ended by a row with id 0.
extern const KeywordEntry kKeywordTable[];

const KeywordEntry* FindKeywordEntry(LONG id);
// The first row whose text equals `text` without regard to case and whose mask shares a bit with `mask`.
LONG LookupKeywordId(const char* text, DWORD mask);
LONG GetKeywordValueKind(LONG id);
// Removes blanks and tabs at both ends; answers the new length.
size_t TrimBlanks(std::string& text);

// The keyword before the next colon, looked up as settable (0 when empty or unknown). Without a colon in the
// rest: warning 4348 (flag 0x2), library last error 87, null. Answers the position after the colon.
const char* ParseSetKeyword(const char* text, LONG* id, DWORD logFlags);
// The keyword up to the next comma, looked up as resettable; answers the position after that comma or the end.
const char* ParseResetKeyword(const char* text, LONG* id, DWORD logFlags);
// The value up to the next comma, trimmed: a word of the keyword's table, or a decimal number without one.
const char* ParseKeywordValue(LONG id, const char* text, LONG* value, BOOL* valid);
// Digits with an optional leading minus; anything else, or a number beyond 32 bits, is not valid (0).
LONG ParseDecimal(const char* text, BOOL* valid);
LONG LookupValueWord(const ValueWord* table, const char* text, BOOL* valid);
// Up to the next comma, trimmed; valid when not empty.
const char* ParseTextValue(LONG id, const char* text, std::string& value, BOOL* valid);
// Up to the first comma without a backslash before it; "\," keeps the comma; enclosing quotes removed.
const char* ParseQuotedValue(LONG id, const char* text, std::string& value, BOOL* valid);
// A fax number: from an opening quote to the closing quote (commas included), or to the end of the string.
const char* ParseFaxNumberValue(LONG id, const char* text, std::string& value, BOOL* valid);
// Handle families of the legacy engine: 1 VELD, 2 RTN, 3 ZGB.
int IsKeywordAllowedForFamily(int family, LONG id);
// Whether the keyword takes its value by the fax-number rule (FaxToNAISEN, FaxToGAISEN, FaxToNumber,
// FaxToSipNumber).
bool IsFaxNumberKeyword(LONG id);
