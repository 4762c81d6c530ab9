#include <cstring>
#include <initializer_list>
#include <span>
#include <string>

#include "platform/spool/devmode.h"
#include "platform/win/errors.h"
#include "settingslib/common/decimal_text.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/veld/veld_settings.h"
#include "settingslib/legacy/veld/veld_setters.h"

namespace {

struct WordCode {
  LONG word;
  int16_t code;
};

constexpr WordCode kTruthWords[] = {{1, 1}, {0, 2}};
constexpr WordCode kYesNoWords[] = {{2900, 1}, {2901, 2}};
constexpr WordCode kTtSubstituteWords[] = {{2830, 1}, {2591, 2}, {2901, 2}, {2592, 3}, {2900, 3}, {2593, 4}};
constexpr WordCode kCompModeFaxWords[] = {{2902, 1}, {3022, 2}, {3023, 3}};
constexpr WordCode kCompModeWords[] = {{2000, 4}, {3024, 5}, {3025, 6}, {3037, 6}, {3026, 7}, {3027, 7}};
constexpr WordCode kPrintUserNameWords[] = {{2902, 1}, {2560, 2}, {2561, 3}};
constexpr WordCode kUserNamePosWords[] = {{2570, 1}, {2571, 2}, {2572, 3}, {2573, 4}};
constexpr WordCode kUserNameFontWords[] = {{2581, 1}, {2582, 2}};
constexpr WordCode kMultiJobModeWords[] = {{2600, 1}, {2601, 2}, {2602, 3}, {2310, 4}};

int16_t CodeOf(std::span<const WordCode> table, LONG value) {
  for (const WordCode& row : table)
    if (row.word == value) return row.code;
  return 0;
}

bool In(int model, std::initializer_list<int> models) {
  for (int m : models)
    if (m == model) return true;
  return false;
}
bool Fax(int model) { return In(model, {9, 13, 20}); }

int Refuse(DWORD flags, UINT message, int keyword) {
  ReportParamError(flags, message, keyword);
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return 0;
}
int Unknown(DWORD flags, const std::u16string& keyword, int result) {
  ReportWarningText(flags, keyword + u":Unknown Parameter", u"");
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return result;
}
int Accept(LegacySettings* s, ChangeBit bit, int osKind) {
  SetChange(*s, bit);
  MarkOrigin(*s, osKind);
  return 1;
}

// A keyword of one table: the code into its field and its change bit; an unknown word gives `unknown`.
int TableSetter(LegacySettings* s, LONG value, std::span<const WordCode> table, int16_t* field, ChangeBit bit,
                const char16_t* keyword, int unknown, int osKind, DWORD flags) {
  const int16_t code = CodeOf(table, value);
  if (!code) return Unknown(flags, keyword, unknown);
  *field = code;
  return Accept(s, bit, osKind);
}

// A number within `low`-`high` into its field; outside: the unknown-value warning and 1.
int RangeSetter(LegacySettings* s, long value, long low, long high, int16_t* field, ChangeBit bit,
                const char16_t* keyword, int osKind, DWORD flags) {
  if (value < low || value > high) return Unknown(flags, keyword, 1);
  *field = static_cast<int16_t>(value);
  return Accept(s, bit, osKind);
}

// ClipVELD, ClipVELDQuality and Yohaku: the Windows 95 generation keeps 0 and no change bit.
int NtOnly(LegacySettings* s, int16_t code, int16_t* field, ChangeBit bit, int osKind) {
  if (osKind == 3) {
    *field = 0;
    return 1;
  }
  *field = code;
  return Accept(s, bit, osKind);
}

// Text setters: a text that does not fit refuses with `message`.
int TextSetter(LegacySettings* s, const char* text, size_t maximum, char* field, size_t room, ChangeBit bit,
               UINT message, int keyword, int osKind, DWORD flags) {
  const size_t n = text ? strnlen(text, maximum + 1) : 0;
  if (n > maximum) return Refuse(flags, message, keyword);
  std::memset(field, 0, room);
  std::memcpy(field, text ? text : "", n);
  return Accept(s, bit, osKind);
}

long Decimal(const char* text) {
  return static_cast<long>(decimal::Read(text ? text : "", {decimal::Blanks::None, decimal::Past::Clamp32}).value);
}

}  // namespace

int CommonSetResVeld(BYTE* devmode, LegacySettings* s, LONG value, int model, int osKind, DWORD flags) {
  if (Fax(model)) return Refuse(flags, 4351, 1007);
  if (value != 300 && value != 400 && value != 600) return Unknown(flags, u"Res", 1);
  ParkedCode parked(*s, veldbits::kRes, s->res, static_cast<int16_t>(value));
  ReportTraceParamError(flags, 4040, 1007);
  if ((value != 400 && model == 5) || (value == 400 && In(model, {1, 2, 14, 15, 16, 17, 21, 22})))
    return Refuse(flags, 4351, 1007);
  if (devmode) reinterpret_cast<DEVMODEA*>(devmode)->dmFields |= DM_PRINTQUALITY;
  parked.Keep();
  return Accept(s, veldbits::kRes, osKind);
}

int CommonSetTTSubstVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD flags) {
  const int16_t code = CodeOf(kTtSubstituteWords, value);
  if (!code) return Unknown(flags, u"TT-Substitute", 1);
  ParkedCode parked(*s, veldbits::kTtSubstitute, s->ttSubstitute, code);
  if ((code == 1 && osKind != 3) || (code == 4 && osKind == 3)) return Refuse(flags, 4352, 1009);
  if (code == 4 && !(model >= 1 && model <= 5)) return Refuse(flags, 4351, 1009);
  parked.Keep();
  return Accept(s, veldbits::kTtSubstitute, osKind);
}

int CommonSetUsuzumiVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD flags) {
  if (Fax(model)) return Refuse(flags, 4351, 1005);
  return TableSetter(s, value, kTruthWords, &s->usuzumi, veldbits::kUsuzumi, u"Usuzumi", 1, osKind, flags);
}
int CommonSetColorToBlackVeld(LegacySettings* s, LONG value, int, int osKind, DWORD flags) {
  return TableSetter(s, value, kTruthWords, &s->colorToBlack, veldbits::kColorToBlack, u"ColorToBlack", 1, osKind,
                     flags);
}
int CommonSetPageSaveVeld(LegacySettings* s, LONG value, int, int osKind, DWORD flags) {
  return TableSetter(s, value, kTruthWords, &s->pageSave, veldbits::kPageSave, u"PageSave", 1, osKind, flags);
}
int CommonSetTonerSaveVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD flags) {
  const int16_t code = CodeOf(kTruthWords, value);
  if (!code) return Unknown(flags, u"TonerSave", 1);
  ParkedCode parked(*s, veldbits::kTonerSave, s->tonerSave, code);
  if (In(model, {1, 3, 4, 5, 9, 13, 14, 15, 16, 20})) return Refuse(flags, 4351, 1058);
  parked.Keep();
  return Accept(s, veldbits::kTonerSave, osKind);
}
int CommonSetGrayModeVeld(LegacySettings* s, LONG value, int, int osKind, DWORD flags) {
  if (value != 32 && value != 72 && value != 256) return Unknown(flags, u"GrayMode", 1);
  s->grayMode = static_cast<int16_t>(value);
  return Accept(s, veldbits::kGrayMode, osKind);
}
int CommonSetCompModeVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD flags) {
  return TableSetter(s, value, Fax(model) ? std::span<const WordCode>(kCompModeFaxWords) : kCompModeWords,
                     &s->compMode, veldbits::kCompMode, u"CompMode", 0, osKind, flags);
}
int CommonSetImageEnhancementVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD flags) {
  if (Fax(model)) return 1;
  return TableSetter(s, value, kYesNoWords, &s->imageEnhancement, veldbits::kImageEnhancement, u"ImageEnhancement",
                     1, osKind, flags);
}
int CommonSetClipVELDVeld(LegacySettings* s, LONG value, int, int osKind, DWORD flags) {
  const int16_t code = CodeOf(kYesNoWords, value);
  if (!code) return Unknown(flags, u"ClipVELD", 1);
  return NtOnly(s, code, &s->clipVeld, veldbits::kClipVeld, osKind);
}
int CommonSetClipVELDQualityVeld(LegacySettings* s, LONG value, int, int osKind, DWORD flags) {
  if (value < 1 || value > 9) return Unknown(flags, u"ClipVELDQuality", 1);
  return NtOnly(s, static_cast<int16_t>(value), &s->clipVeldQuality, veldbits::kClipVeldQuality, osKind);
}
int CommonSetYohakuVeld(LegacySettings* s, LONG value, int, int osKind, DWORD flags) {
  const int16_t code = CodeOf(kYesNoWords, value);
  if (!code) return Unknown(flags, u"Yohaku", 1);
  return NtOnly(s, code, &s->yohaku, veldbits::kYohaku, osKind);
}
int CommonSetYohaku_leftVeld(LegacySettings* s, LONG value, int, int osKind, DWORD flags) {
  return RangeSetter(s, value, 0, 2970, &s->yohakuLeft, veldbits::kYohakuLeft, u"Yohaku_left", osKind, flags);
}
int CommonSetYohaku_rightVeld(LegacySettings* s, LONG value, int, int osKind, DWORD flags) {
  return RangeSetter(s, value, 0, 2970, &s->yohakuRight, veldbits::kYohakuRight, u"Yohaku_right", osKind, flags);
}
int CommonSetYohaku_topVeld(LegacySettings* s, LONG value, int, int osKind, DWORD flags) {
  return RangeSetter(s, value, 0, 4310, &s->yohakuTop, veldbits::kYohakuTop, u"Yohaku_top", osKind, flags);
}
int CommonSetYohaku_bottomVeld(LegacySettings* s, LONG value, int, int osKind, DWORD flags) {
  return RangeSetter(s, value, 0, 4310, &s->yohakuBottom, veldbits::kYohakuBottom, u"Yohaku_bottom", osKind, flags);
}
int CommonSetHoseiVVeld(LegacySettings* s, const char* text, int, int osKind, DWORD flags) {
  return RangeSetter(s, Decimal(text), -500, 500, &s->hoseiV, veldbits::kHoseiV, u"HoseiV", osKind, flags);
}
int CommonSetHoseiHVeld(LegacySettings* s, const char* text, int, int osKind, DWORD flags) {
  return RangeSetter(s, Decimal(text), -500, 500, &s->hoseiH, veldbits::kHoseiH, u"HoseiH", osKind, flags);
}
int CommonSetFormSpoolVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD flags) {
  if (model != 50) return 1;
  return TableSetter(s, value, kYesNoWords, &s->formSpool, veldbits::kFormSpool, u"FormSpool", 1, osKind, flags);
}
int CommonSetFormWatcherVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD flags) {
  if (model != 50) return 1;
  return TableSetter(s, value, kYesNoWords, &s->formWatcher, veldbits::kFormWatcher, u"FormWatcher", 1, osKind,
                     flags);
}
int CommonSetBlacknessVeld(LegacySettings* s, LONG value, int, int osKind, DWORD flags) {
  return TableSetter(s, value, kYesNoWords, &s->blackness, veldbits::kBlackness, u"Blackness", 1, osKind, flags);
}
int CommonSetFormCreateVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD flags) {
  if (Fax(model)) return Refuse(flags, 4351, 1010);
  return TableSetter(s, value, kTruthWords, &s->formCreate, veldbits::kFormCreate, u"FormCreate", 1, osKind, flags);
}
int CommonSetOverLeyPrintVeld(LegacySettings* s, LONG value, int, int osKind, DWORD flags) {
  return TableSetter(s, value, kTruthWords, &s->overleyPrint, veldbits::kOverleyPrint, u"OverleyPrint", 1, osKind,
                     flags);
}
int CommonSetFormMakeVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD flags) {
  if (Fax(model)) return Refuse(flags, 4351, 1064);
  int16_t create, overlay;
  if (value == 1010) create = 1, overlay = 2;
  else if (value == 1065) create = 2, overlay = 1;
  else if (value == 2902) create = 2, overlay = 2;
  else return Unknown(flags, u"FormMake", 1);
  s->formCreate = create;
  s->overleyPrint = overlay;
  SetChange(*s, veldbits::kFormCreate);
  return Accept(s, veldbits::kOverleyPrint, osKind);
}
int CommonSetFormNameVeld(LegacySettings* s, const char* text, int, int osKind, DWORD flags) {
  return TextSetter(s, text, 8, s->formName, sizeof s->formName, veldbits::kFormName, 4313, 1012, osKind, flags);
}
int CommonSetFormPathVeld(LegacySettings* s, const char* text, int model, int osKind, DWORD flags) {
  if (Fax(model)) return Refuse(flags, 4351, 1013);
  return TextSetter(s, text, 127, s->formPath, sizeof s->formPath, veldbits::kFormPath, 4313, 1013, osKind, flags);
}
int CommonSetDocumentMonitorVeld(LegacySettings* s, LONG value, int, int osKind, DWORD flags) {
  return TableSetter(s, value, kTruthWords, &s->documentMonitor, veldbits::kDocumentMonitor, u"DocumentMonitor", 1,
                     osKind, flags);
}
int CommonSetJobIDVeld(LegacySettings* s, const char* text, int, int osKind, DWORD flags) {
  // The field holds 48 characters and the terminator.
  return TextSetter(s, text, sizeof s->jobId - 1, s->jobId, sizeof s->jobId, veldbits::kJobId, 4590, 1046, osKind,
                    flags);
}
int CommonSetPrintUserNameVeld(LegacySettings* s, LONG value, int ownerCapable, int ownerKind, int model, int osKind,
                               DWORD flags) {
  if (Fax(model)) return Refuse(flags, 4351, 1047);
  const int16_t code = CodeOf(kPrintUserNameWords, value);
  if (!code) return Unknown(flags, u"PrintUserName", 0);
  ParkedCode parked(*s, veldbits::kPrintUserName, s->printUserName, code);
  if (code == 3 && !(ownerCapable == 1 && (ownerKind == 2 || ownerKind == 4))) return 0;
  parked.Keep();
  return Accept(s, veldbits::kPrintUserName, osKind);
}
int CommonSetUserNamePosVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD flags) {
  if (Fax(model)) return Refuse(flags, 4351, 1048);
  return TableSetter(s, value, kUserNamePosWords, &s->userNamePos, veldbits::kUserNamePos, u"UserNamePos", 1, osKind,
                     flags);
}
int CommonSetUserNameFontVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD flags) {
  if (Fax(model)) return Refuse(flags, 4351, 1049);
  return TableSetter(s, value, kUserNameFontWords, &s->userNameFont, veldbits::kUserNameFont, u"UserNameFont", 1,
                     osKind, flags);
}
int CommonSetUserNameSizeVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD flags) {
  if (Fax(model)) return Refuse(flags, 4351, 1050);
  if (value < 50 || value > 240) return Refuse(flags, 4483, 1050);
  s->userNameSize = static_cast<int16_t>(value);
  return Accept(s, veldbits::kUserNameSize, osKind);
}
int CommonSetMultiJobModeVeld(LegacySettings* s, LONG value, int, int osKind, DWORD flags) {
  const int16_t code = CodeOf(kMultiJobModeWords, value);
  if (!code) return Unknown(flags, u"MultiJobMode", 1);
  s->multiJobMode = code;
  SetChange(*s, veldbits::kMultiJobMode);
  if (osKind == 3) MarkOrigin(*s, 3);
  return 1;
}
