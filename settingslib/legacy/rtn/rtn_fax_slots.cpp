#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/win/errors.h"
#include "settingslib/common/decimal_text.h"
#include "settingslib/legacy/layoutmaps/fax_text.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_fax_job.h"
#include "settingslib/legacy/rtn/rtn_slot_context.h"
#include "settingslib/legacy/rtn/rtn_slots.h"
#include "settingslib/legacy/rtn_fax.h"
#include "settingslib/legacy/rtn_fax_entry.h"

using namespace rtnslot;

namespace {

using namespace rtnbits;

namespace id {
enum : int {
  kFaxToNaisen = 1014, kFaxToGaisen = 1015, kFaxToNumber = 1016, kFaxToName = 1017, kFaxToAddInfo = 1018,
  kFaxFromName = 1019, kFaxFromAddInfo = 1020, kFaxFromTelNum = 1021, kFaxFromFaxNum = 1022, kFaxTitle = 1023,
  kFaxComment = 1024, kFaxPageCount = 1025, kFaxSendSheet = 1026, kFaxSheetLang = 1027, kFaxNameSuffix = 1028,
  kFaxAddInfoSuffix = 1029, kFaxTime = 1030, kFaxRes = 1031, kFaxToNum = 1043, kFaxSendStyle = 1051,
  kFaxMultiSendName = 1052, kFaxToShortNumber = 1154, kFaxSendEntryName = 1155, kFaxSendSheetType = 1156,
  kFaxSendFormName = 1157,
};
}  // namespace id

// The fax job block: the job's settings, the destination list and the two copies of the sender texts.
namespace job = rtnfaxjob;
// A sender text of both copies: its offset within a sender record and its width.
struct SenderText {
  size_t offset, width;
};
constexpr SenderText kEntryName{0, 41}, kFromName{41, 41}, kFromAddInfo{82, 209}, kFromTelNum{291, 31},
    kFromFaxNum{322, 31};

void Put16(BYTE* p, int16_t v) { std::memcpy(p, &v, 2); }
int16_t Get16(const BYTE* p) {
  int16_t v;
  std::memcpy(&v, p, 2);
  return v;
}
void PutText(BYTE* at, size_t width, const char* text) {
  std::memset(at, 0, width);
  std::memcpy(at, text, std::strlen(text));
}

BYTE* Book(const Call& c) { return c.entry->fax; }
int16_t Count(const Call& c) { return Get16(Book(c) + rtnfax::kCount); }
BYTE* Entry(const Call& c, int index) { return Book(c) + rtnfax::kRecords + static_cast<size_t>(index) * rtnfax::kRecordSize; }

// The fax-model test; a refusal reports the keyword and leaves 87 as the library last error too.
int FaxGate(const Call& c, int keyword) {
  if (IsRtnModelGroupA(c.model) && c.entry->fax && c.s) return 1;
  ReportParamError(c.flags, 4351, keyword);
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return 0;
}
int Refuse(const Call& c, UINT message, int keyword) {
  ReportParamError(c.flags, message, keyword);
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return 0;
}
// True (after 4783) when the list holds 50 destinations already.
bool Full(const Call& c, int keyword) {
  if (Count(c) < rtnfax::kMaxRecords) return false;
  Refuse(c, 4783, keyword);
  return true;
}
void Accept(const Call& c, std::initializer_list<ChangeBit> bits) {
  for (ChangeBit b : bits) SetChange(*c.s, b);
  c.MarkOwn();
}
const char* Text(const char* text) { return text ? text : ""; }

// FaxToNAISEN, FaxToGAISEN and FaxToNumber: a destination parsed into the entry being prepared.
int Destination(PrnAPIEntry* e, BYTE* dm, const char* text, bool nt, int keyword, int kind,
                std::u16string_view ntTrace, std::u16string_view w95Trace) {
  Call c = Make(e, dm, nt);
  // The trace shows a confidential send's password as "*".
  ReportTracePair(c.flags, nt ? ntTrace : w95Trace, plat::AnsiToUtf16(MaskFaxPassword(Text(text))));
  if (!FaxGate(c, keyword) || Full(c, keyword)) return 0;
  // A refused value leaves the entry as it was.
  if (!ParseFaxAddressEntry(Text(text), Book(c), static_cast<WORD>(c.optionFlags()), c.flags)) return 0;
  BYTE* entry = Entry(c, Count(c));
  Put16(entry + rtnfax::rec::kKind, static_cast<int16_t>(kind));
  Put16(entry + rtnfax::rec::kType, 1);
  Put16(Book(c) + rtnfax::kCount, static_cast<int16_t>(Count(c) + 1));
  Accept(c, {kFaxSendList});
  return 1;
}

bool Digits(std::string_view s) {
  for (char ch : s)
    if (ch < '0' || ch > '9') return false;
  return true;
}

// "***", two digits and "*", or three digits, within the range of the options and the driver class.
bool ShortNumberAllowed(std::string_view v, DWORD optionFlags) {
  if (v.size() != 3) return false;
  for (char ch : v)
    if (ch != '*' && (ch < '0' || ch > '9')) return false;
  if (v == "***") return true;
  if (v[0] == '*' || v[1] == '*') return false;
  const bool wide = (optionFlags & 0x10000u) != 0;
  const int driverClass = GetRtnDriverClass();
  if (v[2] == '*') {
    const int64_t n = decimal::Read(v.substr(0, 2), {decimal::Blanks::None, decimal::Past::Clamp32}).value;
    if (wide) return n <= 99;
    if (driverClass == 3 || driverClass == 5) return n <= 20;
    if (driverClass == 2) return n <= 50;
    return true;
  }
  const int64_t n = decimal::Read(v, {decimal::Blanks::All, decimal::Past::Clamp32}).value;
  if (wide) return n >= 1 && n <= 999;
  if (driverClass == 3 || driverClass == 5) return n >= 1 && n <= 200;
  if (driverClass == 2) return n >= 1 && n <= 500;
  return true;
}

int ShortNumber(PrnAPIEntry* e, BYTE* dm, const char* text, bool nt) {
  Call c = Make(e, dm, nt);
  TraceP(c, u"Set FaxToShortNumber", text);
  if (!FaxGate(c, id::kFaxToShortNumber) || Full(c, id::kFaxToShortNumber)) return 0;
  if (!ShortNumberAllowed(Text(text), c.optionFlags())) return Refuse(c, 4349, id::kFaxToShortNumber);
  BYTE* entry = Entry(c, Count(c));
  PutText(entry + rtnfax::rec::kNumber, 129, Text(text));
  Put16(entry + rtnfax::rec::kType, 2);
  Put16(entry + rtnfax::rec::kKind, 1);
  Put16(entry + rtnfax::rec::kComMode, 1);
  Put16(entry + rtnfax::rec::kSendMode, 1);
  Put16(entry + rtnfax::rec::kBox, 0);
  std::memset(entry + rtnfax::rec::kPassword, 0, 9);
  std::memset(entry + rtnfax::rec::kBracket1, 0, 21);
  std::memset(entry + rtnfax::rec::kBracket2, 0, 21);
  Put16(Book(c) + rtnfax::kCount, static_cast<int16_t>(Count(c) + 1));
  Accept(c, {kFaxSendList});
  return 1;
}

// FaxToName and FaxToAddInfo: a text of the entry being prepared.
int PreparedText(PrnAPIEntry* e, BYTE* dm, const char* text, bool nt, int keyword, size_t at, size_t limit,
                 std::u16string_view trace) {
  Call c = Make(e, dm, nt);
  TraceP(c, trace, text);
  if (!FaxGate(c, keyword) || Full(c, keyword)) return 0;
  if (std::strlen(Text(text)) > limit) return Refuse(c, 4401, keyword);
  PutText(Entry(c, Count(c)) + at, limit + 1, Text(text));
  c.MarkOwn();
  return 1;
}

// A job text: one field of the block, or a sender text of both copies.
// `width`: the field's bytes; a text keeps `limit` characters at most (one less than the field, or fewer).
int JobText(PrnAPIEntry* e, BYTE* dm, const char* text, bool nt, int keyword, std::initializer_list<size_t> places,
            size_t width, ChangeBit bit, std::u16string_view trace, size_t limit = 0) {
  Call c = Make(e, dm, nt);
  TraceP(c, trace, text);
  if (!FaxGate(c, keyword)) return 0;
  if (std::strlen(Text(text)) > (limit ? limit : width - 1)) return Refuse(c, 4401, keyword);
  for (size_t at : places) PutText(Book(c) + at, width, Text(text));
  Accept(c, {bit});
  return 1;
}
int SenderJobText(PrnAPIEntry* e, BYTE* dm, const char* text, bool nt, int keyword, SenderText f, ChangeBit bit,
                  std::u16string_view trace) {
  return JobText(e, dm, text, nt, keyword, {job::kSenderFirst + f.offset, rtnfax::kSender + f.offset}, f.width, bit,
                 trace);
}

// A value word of the keyword's table; another value warns and gives `otherResult`.
int Word(PrnAPIEntry* e, BYTE* dm, LONG value, bool nt, int keyword, size_t at, ChangeBit bit,
         std::initializer_list<std::pair<LONG, int16_t>> table, int otherResult, std::u16string_view trace,
         std::u16string_view unknown) {
  Call c = Make(e, dm, nt);
  TraceM(c, trace, value);
  if (!FaxGate(c, keyword)) return 0;
  for (const auto& row : table) {
    if (row.first != value) continue;
    Put16(Book(c) + at, row.second);
    Accept(c, {bit});
    return 1;
  }
  ReportWarningText(c.flags, unknown, u"DEBUG");
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return otherResult;
}

int PageCount(PrnAPIEntry* e, BYTE* dm, const char* text, bool nt) {
  Call c = Make(e, dm, nt);
  TraceP(c, u"Set FaxPageCount", text);
  std::string_view v = Text(text);
  if (!Digits(v)) return 0;
  if (!FaxGate(c, id::kFaxPageCount)) return 0;
  const int64_t n = decimal::Read(v, {decimal::Blanks::None, decimal::Past::Clamp32}).value;
  if (n > 9999) return Refuse(c, 4350, id::kFaxPageCount);
  Put16(Book(c) + job::kPageCount, static_cast<int16_t>(n));
  Accept(c, {rtnbits::kFaxPageCount});
  return 1;
}

int Time(PrnAPIEntry* e, BYTE* dm, const char* text, bool nt) {
  Call c = Make(e, dm, nt);
  TraceP(c, nt ? u"FaxTime" : u"Set FaxTime", text);
  if (!FaxGate(c, id::kFaxTime)) return 0;
  if (!CheckFaxTimeText(Text(text), c.flags)) {
    SetLibraryLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::string v = Text(text);
  size_t colon = v.find(':');
  bool later = colon != std::string::npos;
  Put16(Book(c) + job::kTimeMode, later ? 1 : 2);
  // The text was checked: an hour of 0 to 23 and a minute of 0 to 59.
  auto part = [&](std::string_view p) {
    return static_cast<int16_t>(decimal::Read(p, {decimal::Blanks::All, decimal::Past::Clamp32}).value);
  };
  Put16(Book(c) + job::kHour, later ? part(std::string_view(v).substr(0, colon)) : 0);
  Put16(Book(c) + job::kMinute, later ? part(std::string_view(v).substr(colon + 1)) : 0);
  Accept(c, {rtnbits::kFaxTime});
  return 1;
}

// A reset: the fields zeroed (or the default text written) and the bits set.
int Reset(PrnAPIEntry* e, BYTE* dm, bool nt, int keyword, std::u16string_view trace,
          std::initializer_list<ChangeBit> bits, void (*clear)(const Call&)) {
  Call c = Make(e, dm, nt);
  TraceT(c, trace);
  if (!FaxGate(c, keyword)) return 0;
  clear(c);
  Accept(c, bits);
  return 1;
}
void ClearSender(const Call& c, SenderText f) {
  std::memset(Book(c) + job::kSenderFirst + f.offset, 0, f.width);
  std::memset(Book(c) + rtnfax::kSender + f.offset, 0, f.width);
}
// The entry being prepared; with a full list there is none and nothing changes.
void ClearPrepared(const Call& c, size_t at, size_t width) {
  if (Count(c) < rtnfax::kMaxRecords) std::memset(Entry(c, Count(c)) + at, 0, width);
}

}  // namespace

#define RTN_FAX_PAIR(keyword, call)                                                          \
  int NT40Set##keyword##Rtn(PrnAPIEntry* e, BYTE* dm, LONG value, const char* text) {       \
    constexpr bool nt = true;                                                                \
    (void)value;                                                                             \
    (void)text;                                                                              \
    return call;                                                                             \
  }                                                                                          \
  int Win95Set##keyword##Rtn(PrnAPIEntry* e, BYTE* dm, LONG value, const char* text) {      \
    constexpr bool nt = false;                                                               \
    (void)value;                                                                             \
    (void)text;                                                                              \
    return call;                                                                             \
  }

RTN_FAX_PAIR(FaxToNAISEN, Destination(e, dm, text, nt, id::kFaxToNaisen, 2, u"FaxToNAISEN", u"Set FaxToNAISEN"))
RTN_FAX_PAIR(FaxToGAISEN, Destination(e, dm, text, nt, id::kFaxToGaisen, 3, u"FaxToGAISEN", u"Set FaxToGAISEN"))
RTN_FAX_PAIR(FaxToNumber, Destination(e, dm, text, nt, id::kFaxToNumber, 1, u"FaxToNumber", u"Set FaxToNumber"))
RTN_FAX_PAIR(FaxToShortNumber, ShortNumber(e, dm, text, nt))
RTN_FAX_PAIR(FaxToName, PreparedText(e, dm, text, nt, id::kFaxToName, rtnfax::rec::kName, 40, u"Set FaxToName"))
RTN_FAX_PAIR(FaxToAddInfo, PreparedText(e, dm, text, nt, id::kFaxToAddInfo, rtnfax::rec::kAddInfo, 80, u"Set FaxToAddInfo"))
RTN_FAX_PAIR(FaxFromName, SenderJobText(e, dm, text, nt, id::kFaxFromName, kFromName, rtnbits::kFaxFromName, u"Set FaxFromName"))
RTN_FAX_PAIR(FaxFromAddInfo,
             SenderJobText(e, dm, text, nt, id::kFaxFromAddInfo, kFromAddInfo, rtnbits::kFaxFromAddInfo, u"Set FaxFromAddInfo"))
RTN_FAX_PAIR(FaxFromTelNum,
             SenderJobText(e, dm, text, nt, id::kFaxFromTelNum, kFromTelNum, rtnbits::kFaxFromTelNum, u"Set FaxFromTelNum"))
RTN_FAX_PAIR(FaxFromFaxNum,
             SenderJobText(e, dm, text, nt, id::kFaxFromFaxNum, kFromFaxNum, rtnbits::kFaxFromFaxNum, u"Set FaxFromFaxNum"))
RTN_FAX_PAIR(FaxSendEntryName,
             SenderJobText(e, dm, text, nt, id::kFaxSendEntryName, kEntryName, kFaxSender, u"Set FaxSendEntryName"))
RTN_FAX_PAIR(FaxTitle, JobText(e, dm, text, nt, id::kFaxTitle, {rtnfax::kTitle}, 41, kFaxSendList, u"Set FaxTitle"))
RTN_FAX_PAIR(FaxComment, JobText(e, dm, text, nt, id::kFaxComment, {rtnfax::kComment}, 671, kFaxSendList,
                                   u"Set FaxComment", 640))
RTN_FAX_PAIR(FaxMultiSendName, JobText(e, dm, text, nt, id::kFaxMultiSendName, {job::kMultiSendName}, 29,
                                       rtnbits::kFaxMultiSendName, u"Set FaxMutliSendName"))
RTN_FAX_PAIR(FaxSendFormName, JobText(e, dm, text, nt, id::kFaxSendFormName, {job::kSendFormName}, 129, rtnbits::kFaxSendFormName,
                                      u"Set FaxSendFormName"))
RTN_FAX_PAIR(FaxPageCount, PageCount(e, dm, text, nt))
RTN_FAX_PAIR(FaxTime, Time(e, dm, text, nt))
RTN_FAX_PAIR(FaxRes, Word(e, dm, value, nt, id::kFaxRes, job::kRes, rtnbits::kFaxRes, {{2530, 1}, {2531, 2}, {2532, 3}, {2533, 4}},
                          0, u"Set FaxRes", u"FaxRes:Unknown Parameter"))
RTN_FAX_PAIR(FaxSendSheet, Word(e, dm, value, nt, id::kFaxSendSheet, job::kSendSheet, rtnbits::kFaxSendSheet, {{1, 1}, {0, 2}}, 1,
                                u"Set FaxSendSheet", u"FaxSendSheet:Unknown Parameter"))
RTN_FAX_PAIR(FaxSheetLang, Word(e, dm, value, nt, id::kFaxSheetLang, job::kSheetLang, rtnbits::kFaxSheetLang, {{2540, 1}, {2541, 2}},
                                1, u"Set FaxSheetLang", u"FaxSheetLang:Unknown Parameter"))
RTN_FAX_PAIR(FaxNameSuffix, Word(e, dm, value, nt, id::kFaxNameSuffix, job::kNameSuffix, rtnbits::kFaxNameSuffix,
                                 {{2901, 1}, {2501, 2}, {2502, 3}}, 1, u"Set FaxNameSuffix",
                                 u"FaxNameSuffix:Unknown Parameter"))
RTN_FAX_PAIR(FaxAddInfoSuffix, Word(e, dm, value, nt, id::kFaxAddInfoSuffix, job::kAddInfoSuffix, rtnbits::kFaxAddInfoSuffix,
                                    {{2901, 1}, {2511, 2}, {2512, 4}}, 1, u"Set FaxAddInfoSuffix",
                                    u"FaxAddInfoSuffix:Unknown Parameter"))
RTN_FAX_PAIR(FaxSendStyle, Word(e, dm, value, nt, id::kFaxSendStyle, job::kSendStyle, rtnbits::kFaxSendStyle, {{1, 2}, {0, 1}}, 0,
                                u"Set FaxSendStyle", u"FaxSendStyle:Unknown Parameter"))
RTN_FAX_PAIR(FaxSendSheetType, Word(e, dm, value, nt, id::kFaxSendSheetType, job::kSendSheetType, rtnbits::kFaxSendSheetType,
                                    {{2911, 1}, {2912, 2}}, 0, u"Set FaxSendSheetType",
                                    u"FaxSendSheetType:Unknown Parameter"))
#undef RTN_FAX_PAIR

#define RTN_FAX_RESET(keyword, id, trace, bits, clear)                                                  \
  int NT40Reset##keyword##Rtn(PrnAPIEntry* e, BYTE* dm, LONG, const char*) {                           \
    return Reset(e, dm, true, id, trace, bits, clear);                                                  \
  }                                                                                                     \
  int Win95Reset##keyword##Rtn(PrnAPIEntry* e, BYTE* dm, LONG, const char*) {                          \
    return Reset(e, dm, false, id, trace, bits, clear);                                                 \
  }
#define BITS(...) {__VA_ARGS__}

RTN_FAX_RESET(FaxToNum, id::kFaxToNum, u"Reset FaxToNum", BITS(kFaxSendList), [](const Call& c) {
  Put16(Book(c) + rtnfax::kCount, 0);
  std::memset(Book(c) + rtnfax::kRecords, 0, rtnfax::kMaxRecords * rtnfax::kRecordSize);
})
RTN_FAX_RESET(FaxToName, id::kFaxToName, u"Reset FaxToName", BITS(rtnbits::kFaxFromName),
              [](const Call& c) { ClearPrepared(c, rtnfax::rec::kName, 41); })
RTN_FAX_RESET(FaxToAddInfo, id::kFaxToAddInfo, u"Reset FaxToAddInfo", BITS(rtnbits::kFaxFromAddInfo),
              [](const Call& c) { ClearPrepared(c, rtnfax::rec::kAddInfo, 83); })
RTN_FAX_RESET(FaxFromName, id::kFaxFromName, u"Reset FaxFromName", BITS(rtnbits::kFaxFromName, kFaxSender),
              [](const Call& c) { ClearSender(c, kFromName); })
RTN_FAX_RESET(FaxFromAddInfo, id::kFaxFromAddInfo, u"Reset FaxFromAddInfo", BITS(rtnbits::kFaxFromAddInfo, kFaxSender),
              [](const Call& c) { ClearSender(c, kFromAddInfo); })
RTN_FAX_RESET(FaxFromTelNum, id::kFaxFromTelNum, u"Reset FaxFromTelNum", BITS(rtnbits::kFaxFromTelNum, kFaxSender),
              [](const Call& c) { ClearSender(c, kFromTelNum); })
RTN_FAX_RESET(FaxFromFaxNum, id::kFaxFromFaxNum, u"Reset FaxFromFaxNum", BITS(rtnbits::kFaxFromFaxNum, kFaxSender),
              [](const Call& c) { ClearSender(c, kFromFaxNum); })
RTN_FAX_RESET(FaxTitle, id::kFaxTitle, u"Reset FaxTitle", BITS(kFaxSendList),
              [](const Call& c) { std::memset(Book(c) + rtnfax::kTitle, 0, 41); })
RTN_FAX_RESET(FaxComment, id::kFaxComment, u"Reset FaxComment", BITS(kFaxSendList),
              [](const Call& c) { std::memset(Book(c) + rtnfax::kComment, 0, 671); })
RTN_FAX_RESET(FaxMultiSendName, id::kFaxMultiSendName, u"Reset FaxMutliSendName", BITS(rtnbits::kFaxMultiSendName),
              [](const Call& c) { PutText(Book(c) + job::kMultiSendName, 29, plat::Utf16ToAnsi(u"各位").c_str()); })
RTN_FAX_RESET(FaxSendEntryName, id::kFaxSendEntryName, u"Reset FaxSendEntryName", BITS(kFaxSender),
              [](const Call& c) { ClearSender(c, kEntryName); })
#undef RTN_FAX_RESET
#undef BITS
