#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/text/text.h"
#include "platform/win/path.h"
#include "platform/win/errors.h"
#include "settingslib/common/decimal_text.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/fax_text.h"
#include "settingslib/legacy/layoutmaps/legacy_services.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/veld/legacy_settings.h"
#include "settingslib/legacy/veld/veld_family.h"
#include "settingslib/legacy/veld/veld_settings.h"
#include "settingslib/legacy/veld/veld_slot_context.h"
#include "settingslib/legacy/veld/veld_slots.h"
#include "settingslib/legacy/veld_fax.h"
#include "settingslib/common/text_fields.h"

using namespace veldfax;
using namespace veldslot;

namespace {

enum : int {
  kFaxToNum = 1043, kFaxToName = 1017, kFaxToAddInfo = 1018, kFaxFromName = 1019, kFaxFromAddInfo = 1020,
  kFaxFromTelNum = 1021, kFaxFromFaxNum = 1022, kFaxTitle = 1023, kFaxComment = 1024, kFaxPageCount = 1025,
  kFaxSendSheet = 1026, kFaxSheetLang = 1027, kFaxNameSuffix = 1028, kFaxAddInfoSuffix = 1029, kFaxTime = 1030,
  kFaxRes = 1031, kFaxAddSelfHeader = 1032, kFaxReport = 1033, kFaxSendStyle = 1051, kFaxMultiSendName = 1052,
  kFaxSendListFile = 1160
};

void Put16(BYTE* p, int16_t v) { std::memcpy(p, &v, 2); }

int FaxGate(const Call& c, int keyword) {
  if (IsVeldModel9or13or20(c.model)) return 1;
  ReportParamError(c.flags, 4351, keyword);
  return 0;
}

int Unknown(const Call& c, std::u16string_view warning) {
  ReportWarningText(c.flags, warning, u"");
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

// The code of a value word; -1 when the table lacks it.
int Lookup(LONG value, std::initializer_list<std::pair<LONG, int>> table) {
  for (const auto& row : table)
    if (row.first == value) return row.second;
  return -1;
}

int NoField() {
  SetLibraryLastError(ERROR_INVALID_DATA);
  return 0;
}

// ---- destinations ----

int Destination(PrnAPIEntry* entry, BYTE* dm, const char* text, bool nt, int kind, ChangeBit bit,
                std::u16string_view trace) {
  Call c = Make(entry, dm, nt);
  if (!Begin(c, trace, plat::AnsiToUtf16(MaskFaxPassword(text)))) return 0;
  int ok;
  if (nt) {
    if (c.current()) c.current()->kind = static_cast<BYTE>(kind);
    ok = ParseFaxSendEntry(c.current(), c.ntBlock()->printerData, c.ntBlock(), entry, dm, text);
  } else {
    Put16(c.w95Block()->entry + dest95::kKind, static_cast<int16_t>(kind));
    ok = ParseFaxSendEntryW95(c.w95Block(), entry, dm, text);
  }
  if (!ok) return 0;
  c.Accept({veldbits::kFaxSendData, bit});
  return 1;
}

// ---- texts ----

// Where a fax text goes: the field of its generation, and on Windows 95 a second field it is copied into.
struct TextPlace {
  char* field;
  char* copy = nullptr;
  size_t copyRoom = 0;
};

int StoreText(PrnAPIEntry* entry, BYTE* dm, const char* text, bool nt, int keyword, std::u16string_view trace,
              uint16_t limit, TextPlace (*place)(const Call&)) {
  Call c = Make(entry, dm, nt);
  if (!Begin(c, trace, Text(text))) return 0;
  TextPlace p = place(c);
  if (!p.field) return FaxGate(c, keyword) ? NoField() : 0;
  if (!StoreFaxText(&c.s->changes[0], p.field, text, limit, c.model, c.flags, keyword)) return 0;
  if (p.copy) {
    std::memset(p.copy, 0, p.copyRoom);
    std::memcpy(p.copy, p.field, strnlen(p.field, p.copyRoom - 1));
  }
  c.Accept({});
  return 1;
}

char* DmText(BYTE* (*field)(void*), BYTE* dm) { return reinterpret_cast<char*>(field(dm)); }
char* At(BYTE* block, size_t offset) { return block ? reinterpret_cast<char*>(block + offset) : nullptr; }

TextPlace NtName(const Call& c) { return {c.current() ? c.current()->name : nullptr}; }
TextPlace W95Name(const Call& c) { return {At(c.w95Block()->entry, dest95::kName)}; }
TextPlace NtAddInfo(const Call& c) { return {c.current() ? c.current()->addInfo : nullptr}; }
TextPlace W95AddInfo(const Call& c) { return {At(c.w95Block()->entry, dest95::kAddInfo)}; }
TextPlace NtFromName(const Call& c) { return {DmText(NT40GetDmFaxFromNameVeld, c.dm)}; }
TextPlace W95FromName(const Call& c) { return {At(c.record(), rec95::kSenderName)}; }
TextPlace NtFromAddInfo(const Call& c) { return {DmText(NT40GetDmFaxFromAddInfoVeld, c.dm)}; }
TextPlace W95FromAddInfo(const Call& c) { return {At(c.record(), rec95::kSenderAddInfo)}; }
TextPlace NtFromTel(const Call& c) { return {DmText(NT40GetDmFaxFromTelNumVeld, c.dm)}; }
TextPlace W95FromTel(const Call& c) { return {At(c.record(), rec95::kSenderTel)}; }
TextPlace NtFromFax(const Call& c) { return {DmText(NT40GetDmFaxFromFaxNumVeld, c.dm)}; }
TextPlace W95FromFax(const Call& c) { return {At(c.record(), rec95::kSenderFax)}; }
TextPlace NtTitle(const Call& c) { return {c.data() ? c.data()->title : nullptr}; }
TextPlace W95Title(const Call& c) { return {At(c.list(), list95::kTitle), At(c.record(), rec95::kTitle), 41}; }
TextPlace NtComment(const Call& c) { return {c.data() ? c.data()->comment : nullptr}; }
TextPlace W95Comment(const Call& c) { return {At(c.list(), list95::kComment), At(c.record(), rec95::kComment), 931}; }
TextPlace NtMulti(const Call& c) { return {c.data() ? c.data()->multiSendName : nullptr}; }
TextPlace W95Multi(const Call& c) {
  return {At(c.list(), list95::kMultiSendName), At(c.record(), rec95::kMultiSendName), 29};
}

// ---- coded values ----

// A word of the fax send data (NT 4) or of the fax record (Windows 95); null when the block is missing.
BYTE* DataWord(const Call& c, int ntWord, size_t recordOffset) {
  if (c.nt) return c.data() ? reinterpret_cast<BYTE*>(&c.data()->words[ntWord]) : nullptr;
  return c.record() ? c.record() + recordOffset : nullptr;
}
BYTE* DmOrRecord(const Call& c, BYTE* (*ntField)(void*), size_t recordOffset) {
  if (c.nt) return ntField(c.dm);
  return c.record() ? c.record() + recordOffset : nullptr;
}

int StoreCode(const Call& c, int keyword, int code, BYTE* target, std::u16string_view unknown) {
  if (!FaxGate(c, keyword)) return 0;
  if (code < 0) return Unknown(c, unknown);
  if (!target) return NoField();
  Put16(target, static_cast<int16_t>(code));
  c.Accept({veldbits::kFaxSendData});
  return 1;
}

int SendSheet(PrnAPIEntry* e, BYTE* dm, LONG value, bool nt) {
  Call c = Make(e, dm, nt);
  if (!Begin(c, u"Set FaxSendSheet", Number(value))) return 0;
  return StoreCode(c, kFaxSendSheet, Lookup(value, {{1, 1}, {0, 0}}), DataWord(c, kWordCover, rec95::kCover),
                   u"FaxSendSheet:Unknown Parameter");
}
int SheetLang(PrnAPIEntry* e, BYTE* dm, LONG value, bool nt) {
  Call c = Make(e, dm, nt);
  if (!Begin(c, u"Set FaxSheetLang", Number(value))) return 0;
  return StoreCode(c, kFaxSheetLang, Lookup(value, {{2540, 0}, {2541, 1}}),
                   DataWord(c, kWordLanguage, rec95::kLanguage), u"FaxSheetLang:Unknown Parameter");
}
int NameSuffix(PrnAPIEntry* e, BYTE* dm, LONG value, bool nt) {
  Call c = Make(e, dm, nt);
  if (!Begin(c, u"Set FaxNameSuffix", Number(value))) return 0;
  return StoreCode(c, kFaxNameSuffix, Lookup(value, {{2501, 1}, {2502, 2}, {2901, 0}}),
                   DataWord(c, kWordNameSuffix, rec95::kNameSuffix), u"FaxNameSuffix:Unknown Parameter");
}
int AddInfoSuffix(PrnAPIEntry* e, BYTE* dm, LONG value, bool nt) {
  Call c = Make(e, dm, nt);
  if (!Begin(c, u"Set FaxAddInfoSuffix", Number(value))) return 0;
  return StoreCode(c, kFaxAddInfoSuffix, Lookup(value, {{2511, 2}, {2512, 1}, {2901, 0}}),
                   DataWord(c, kWordAddInfoSuffix, rec95::kAddInfoSuffix), u"FaxAddInfoSuffix:Unknown Parameter");
}
int Res(PrnAPIEntry* e, BYTE* dm, LONG value, bool nt) {
  Call c = Make(e, dm, nt);
  if (!Begin(c, u"Set FaxRes", Number(value))) return 0;
  return StoreCode(c, kFaxRes, Lookup(value, {{2530, 0}, {2531, 1}, {2532, 2}}),
                   DmOrRecord(c, NT40GetDmFaxResVeld, rec95::kRes), u"FaxRes:Unknown Parameter");
}
int Report(PrnAPIEntry* e, BYTE* dm, LONG value, bool nt) {
  Call c = Make(e, dm, nt);
  if (!Begin(c, u"Set FaxReport", Number(value))) return 0;
  return StoreCode(c, kFaxReport, Lookup(value, {{2550, 0}, {2551, 1}, {2552, 2}}),
                   DmOrRecord(c, NT40GetDmFaxReportVeld, rec95::kReport), u"FaxReport:Unknown Parameter");
}
int AddSelfHeader(PrnAPIEntry* e, BYTE* dm, const char* text, bool nt) {
  Call c = Make(e, dm, nt);
  if (!Begin(c, u"Set FaxAddSelfHeader", Text(text))) return 0;
  // The text before its first "[", at most four characters, as a whole.
  std::string word(text ? text : "");
  word = word.substr(0, word.find('['));
  if (word.size() > 4) word.resize(4);
  int code = plat::CompareNoCase(word, "Yes") == 0 ? 1 : plat::CompareNoCase(word, "No") == 0 ? 0 : -1;
  return StoreCode(c, kFaxAddSelfHeader, code, DmOrRecord(c, NT40GetDmFaxAddSelfHeaderVeld, rec95::kOwnHeader),
                   u"FaxAddSelfHeader:Unknown Parameter");
}

int SendStyle(PrnAPIEntry* e, BYTE* dm, LONG value, bool nt) {
  Call c = Make(e, dm, nt);
  if (!Begin(c, u"Set FAXSendStyle", Number(value))) return 0;
  if (!FaxGate(c, kFaxSendStyle)) return 0;
  int code = Lookup(value, {{1, 1}, {0, 2}});
  if (code < 0) return Unknown(c, u"FAXSendStyle:Unknown Parameter");
  c.s->faxSendStyle = static_cast<int16_t>(code);
  c.Accept({veldbits::kFaxSendStyle});
  return 1;
}

int PageCount(PrnAPIEntry* e, BYTE* dm, const char* text, bool nt) {
  Call c = Make(e, dm, nt);
  ReportTracePair(c.flags, u"Set FaxPageCount", Text(text));
  if (!textfield::AllDigits(text ? text : "", true)) return 0;
  if (!Begin(c, {}, {})) return 0;
  const long n = static_cast<long>(
      decimal::Read(text ? text : "", {decimal::Blanks::None, decimal::Past::Clamp32, decimal::Signs::None}).value);
  if (!CheckFaxValueRange(n, 9999, 0, c.model, c.flags, kFaxPageCount)) return 0;
  if (nt) {
    if (!c.data()) return NoField();
    c.data()->words[kWordPages] = static_cast<int16_t>(n);
  } else {
    if (!c.record() || !c.list()) return NoField();
    const std::string digits = n ? std::to_string(n) : std::string();
    for (BYTE* field : {c.record() + rec95::kPages, c.list() + list95::kPages}) {
      std::memset(field, 0, 6);
      std::memcpy(field, digits.data(), digits.size());
    }
  }
  c.Accept({veldbits::kFaxSendData});
  return 1;
}

int Time(PrnAPIEntry* e, BYTE* dm, const char* text, bool nt) {
  Call c = Make(e, dm, nt);
  if (!Begin(c, u"Set FaxTime", Text(text))) return 0;
  if (!FaxGate(c, kFaxTime)) return 0;
  if (!CheckFaxTimeText(text, c.flags)) return 0;
  const std::string t(text ? text : "");
  int16_t timed = 0, hour = -1, minute = -1;
  const size_t colon = t.find(':');
  if (plat::CompareNoCase(t.substr(0, colon), "No") != 0) {
    timed = 1;
    // The text was checked: an hour of 0 to 23 and a minute of 0 to 59.
    const std::string_view v(t);
    hour = static_cast<int16_t>(decimal::Read(v.substr(0, colon), {decimal::Blanks::All, decimal::Past::Clamp32}).value);
    minute = colon == std::string::npos
                 ? 0
                 : static_cast<int16_t>(
                       decimal::Read(v.substr(colon + 1), {decimal::Blanks::All, decimal::Past::Clamp32}).value);
  }
  auto put = [&](BYTE* on, BYTE* h, BYTE* m) {
    Put16(on, timed);
    if (timed) {
      Put16(h, hour);
      Put16(m, minute);
    }
  };
  if (nt) {
    if (!c.data()) return NoField();
    int16_t* w = c.data()->words;
    put(reinterpret_cast<BYTE*>(&w[kWordTimed]), reinterpret_cast<BYTE*>(&w[kWordHour]),
        reinterpret_cast<BYTE*>(&w[kWordMinute]));
  } else {
    if (!c.record() || !c.list()) return NoField();
    put(c.record() + rec95::kTimed, c.record() + rec95::kHour, c.record() + rec95::kMinute);
    put(c.list() + list95::kTimed, c.list() + list95::kHour, c.list() + list95::kMinute);
  }
  c.Accept({veldbits::kFaxSendData});
  return 1;
}

// ---- resets ----

int Reset(PrnAPIEntry* e, BYTE* dm, bool nt, std::u16string_view trace, int keyword, void (*clear)(const Call&)) {
  Call c = Make(e, dm, nt);
  ReportTraceText(c.flags, trace);
  if (!Begin(c, {}, {})) return 0;
  if (!FaxGate(c, keyword)) return 0;
  clear(c);
  c.Accept({veldbits::kFaxSendData});
  return 1;
}

void Empty(char* field) {
  if (field) field[0] = '\0';
}

int ResetToNum(PrnAPIEntry* e, BYTE* dm, bool nt) {
  Call c = Make(e, dm, nt);
  ReportTraceText(c.flags, u"Reset FaxToNum");
  if (!Begin(c, {}, {})) return 0;
  if (!FaxGate(c, kFaxToNum)) return 0;
  if (nt) {
    if (!c.data()) return NoField();
    NT40FreeFaxDestinationsVeld(c.ntBlock());
    c.data()->count = 0;
  } else {
    Win95InitFaxSendRecordVeld(c.record());
    Win95InitFaxSendListVeld(c.list());
    c.w95Block()->count = 0;
  }
  c.Accept({veldbits::kFaxSendData, veldbits::kFaxToNumber});
  return 1;
}

}  // namespace

#define VELD_PAIR(keyword, body)                                                          \
  int NT40Set##keyword##Veld(PrnAPIEntry* e, BYTE* dm, LONG value, const char* text) {   \
    constexpr bool nt = true;                                                             \
    (void)value;                                                                          \
    (void)text;                                                                           \
    return body;                                                                          \
  }                                                                                       \
  int Win95Set##keyword##Veld(PrnAPIEntry* e, BYTE* dm, LONG value, const char* text) {  \
    constexpr bool nt = false;                                                            \
    (void)value;                                                                          \
    (void)text;                                                                           \
    return body;                                                                          \
  }

VELD_PAIR(FaxToNAISEN, Destination(e, dm, text, nt, 1, veldbits::kFaxToNaisen, u"Set FaxToNAISEN"))
VELD_PAIR(FaxToGAISEN, Destination(e, dm, text, nt, nt ? 0 : 2, veldbits::kFaxToGaisen, u"Set FaxToGAISEN"))
VELD_PAIR(FaxToNumber, Destination(e, dm, text, nt, nt ? 2 : 0, veldbits::kFaxToNumber, u"Set FaxToNumber"))
VELD_PAIR(FaxToName, StoreText(e, dm, text, nt, kFaxToName, u"Set FaxToName", 40, nt ? NtName : W95Name))
VELD_PAIR(FaxToAddInfo,
          StoreText(e, dm, text, nt, kFaxToAddInfo, u"Set FaxToAddInfo", nt ? 84 : 80, nt ? NtAddInfo : W95AddInfo))
VELD_PAIR(FaxFromName, StoreText(e, dm, text, nt, kFaxFromName, u"Set FaxFromName", 28, nt ? NtFromName : W95FromName))
// The Windows 95 record's field has room for 208 characters and its terminator.
VELD_PAIR(FaxFromAddInfo, StoreText(e, dm, text, nt, kFaxFromAddInfo, u"Set FaxFromAddInfo", nt ? 210 : 208,
                                    nt ? NtFromAddInfo : W95FromAddInfo))
VELD_PAIR(FaxFromTelNum, StoreText(e, dm, text, nt, kFaxFromTelNum, u"Set FaxFromTelNum", 30, nt ? NtFromTel : W95FromTel))
VELD_PAIR(FaxFromFaxNum, StoreText(e, dm, text, nt, kFaxFromFaxNum, u"Set FaxFromFaxNum", 30, nt ? NtFromFax : W95FromFax))
VELD_PAIR(FaxTitle, StoreText(e, dm, text, nt, kFaxTitle, u"Set FaxTitle", 40, nt ? NtTitle : W95Title))
// The Windows 95 list's field ends the list: 670 characters and the terminator.
VELD_PAIR(FaxComment, StoreText(e, dm, text, nt, kFaxComment, u"Set FaxComment", nt ? 672 : 670, nt ? NtComment : W95Comment))
VELD_PAIR(FaxPageCount, PageCount(e, dm, text, nt))
VELD_PAIR(FaxSendSheet, SendSheet(e, dm, value, nt))
VELD_PAIR(FaxSheetLang, SheetLang(e, dm, value, nt))
VELD_PAIR(FaxNameSuffix, NameSuffix(e, dm, value, nt))
VELD_PAIR(FaxAddInfoSuffix, AddInfoSuffix(e, dm, value, nt))
VELD_PAIR(FaxTime, Time(e, dm, text, nt))
VELD_PAIR(FaxRes, Res(e, dm, value, nt))
VELD_PAIR(FaxAddSelfHeader, AddSelfHeader(e, dm, text, nt))
VELD_PAIR(FaxReport, Report(e, dm, value, nt))
VELD_PAIR(FaxSendStyle, SendStyle(e, dm, value, nt))
VELD_PAIR(FaxMultiSendName,
          StoreText(e, dm, text, nt, kFaxMultiSendName, u"Set FAXMutliSendName", 28, nt ? NtMulti : W95Multi))
#undef VELD_PAIR

int NT40SetFaxSendListFileVeld(PrnAPIEntry* e, BYTE* dm, LONG, const char* text) {
  Call c = Make(e, dm, true);
  if (!Begin(c, u"Set FaxSendListFile", Text(text))) return 0;
  if (!IsVeldModel9or13or20(c.model) || !NT40IsLayoutAbove8Veld()) {
    ReportParamError(c.flags, 4351, kFaxSendListFile);
    return 0;
  }
  char* field = c.s->faxSendListFile;
  std::memset(field, 0, sizeof c.s->faxSendListFile);
  std::memcpy(field, text ? text : "", text ? strnlen(text, sizeof c.s->faxSendListFile - 1) : 0);
  c.Accept({veldbits::kFaxSendListFile});
  return 1;
}

#define VELD_RESET(keyword, body)                                                        \
  int NT40Reset##keyword##Veld(PrnAPIEntry* e, BYTE* dm, LONG, const char*) {            \
    constexpr bool nt = true;                                                            \
    return body;                                                                         \
  }                                                                                      \
  int Win95Reset##keyword##Veld(PrnAPIEntry* e, BYTE* dm, LONG, const char*) {           \
    constexpr bool nt = false;                                                           \
    return body;                                                                         \
  }

namespace {
void ClearToName(const Call& c) { Empty(c.nt ? NtName(c).field : W95Name(c).field); }
void ClearToAddInfo(const Call& c) { Empty(c.nt ? NtAddInfo(c).field : W95AddInfo(c).field); }
void ClearFromName(const Call& c) { Empty(c.nt ? NtFromName(c).field : W95FromName(c).field); }
void ClearFromAddInfo(const Call& c) { Empty(c.nt ? NtFromAddInfo(c).field : W95FromAddInfo(c).field); }
void ClearFromTel(const Call& c) { Empty(c.nt ? NtFromTel(c).field : W95FromTel(c).field); }
void ClearFromFax(const Call& c) { Empty(c.nt ? NtFromFax(c).field : W95FromFax(c).field); }
void ClearBoth(const TextPlace& p) {
  Empty(p.field);
  Empty(p.copy);
}
void ClearTitle(const Call& c) { ClearBoth(c.nt ? NtTitle(c) : W95Title(c)); }
void ClearComment(const Call& c) { ClearBoth(c.nt ? NtComment(c) : W95Comment(c)); }
void ClearMulti(const Call& c) { ClearBoth(c.nt ? NtMulti(c) : W95Multi(c)); }

int ResetJobId(PrnAPIEntry* e, BYTE* dm, bool nt) {
  Call c = Make(e, dm, nt);
  ReportTraceText(c.flags, u"Reset JobID");
  if (!Begin(c, {}, {})) return 0;
  c.s->jobId[0] = '\0';
  c.Accept({veldbits::kJobId});
  return 1;
}
}  // namespace

VELD_RESET(FaxToNum, ResetToNum(e, dm, nt))
VELD_RESET(FaxToName, Reset(e, dm, nt, u"Reset FaxToName", kFaxToName, ClearToName))
VELD_RESET(FaxToAddInfo, Reset(e, dm, nt, u"Reset FaxToAddInfo", kFaxToAddInfo, ClearToAddInfo))
VELD_RESET(FaxFromName, Reset(e, dm, nt, u"Reset FaxFromName", kFaxFromName, ClearFromName))
VELD_RESET(FaxFromAddInfo, Reset(e, dm, nt, u"Reset FaxFromAddInfo", kFaxFromAddInfo, ClearFromAddInfo))
VELD_RESET(FaxFromTelNum, Reset(e, dm, nt, u"Reset FaxFromTelNum", kFaxFromTelNum, ClearFromTel))
VELD_RESET(FaxFromFaxNum, Reset(e, dm, nt, u"Reset FaxFromFaxNum", kFaxFromFaxNum, ClearFromFax))
VELD_RESET(FaxTitle, Reset(e, dm, nt, u"Reset FaxTitle", kFaxTitle, ClearTitle))
VELD_RESET(FaxComment, Reset(e, dm, nt, u"Reset FaxComment", kFaxComment, ClearComment))
VELD_RESET(FaxMultiSendName, Reset(e, dm, nt, u"Reset FAXMutliSendName", kFaxMultiSendName, ClearMulti))
VELD_RESET(JobID, ResetJobId(e, dm, nt))
#undef VELD_RESET
