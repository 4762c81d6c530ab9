// RTN common setters: job type, print position and text options.
#include "settingslib/legacy/rtn/rtn_setter_support.h"
#include "settingslib/legacy/rtn/rtn_setters.h"

using namespace rtnset;
namespace opt = rtnopt;

namespace {

constexpr WordCode kPrintTypeWords[] = {{2900, 1}, {2901, 2}, {2860, 3}, {2861, 4}, {2862, 5}};
constexpr WordCode kConfNameTypeWords[] = {{2611, 1}, {2000, 2}};
constexpr WordCode kFormMakeWords[] = {{2902, 1}, {1010, 2}, {1065, 3}};
constexpr WordCode kSubstituteWords[] = {{2830, 1}, {2591, 2}, {2592, 3}};
constexpr WordCode kPrintPosWords[] = {{2570, 1}, {2571, 2}, {2572, 3}, {2573, 4}, {2840, 5}};
constexpr WordCode kPrintAreaWords[] = {{2310, 1}, {2850, 2}};
constexpr WordCode kFontWords[] = {{2581, 1}, {2582, 2}};
constexpr WordCode kBannerPageWords[] = {{3012, 1}, {3013, 2}, {3014, 3}};
constexpr WordCode kAdjustPrintPositionWords[] = {{3015, 1}, {3016, 2}};

constexpr int kUserNameSize = 1050;

UINT SecureGate() { return IsRtnDriverClass2to8() ? 0 : 4355; }
// Print position and user-name printing.
UINT PositionGate(int model) {
  return Between(Class(), 3, 7) || IsRtnModelGroupB(model) || IsRtnModelCode4or5OldOr1000(model) ? 0 : 4356;
}
bool Models115to117(int model) { return Between(static_cast<int16_t>(model), 115, 117); }

// A secure-print text of the hard disk; the handler has bounded its length, the field bounds it again.
template <size_t N>
int SetSecureText(LegacySettings* s, const char* text, char (&field)[N], ChangeBit bit, DWORD f, int model,
                  const char16_t* unlisted, DWORD L) {
  if (Fax(model)) return 0;
  if (UINT refusal = SecureGate()) return Refuse(L, refusal);
  if (!Has(f, opt::kHardDisk)) return Refuse(L, 4696);
  if (!CopyText(field, N, text)) return Unlisted(L, unlisted, 0);
  SetChange(*s, bit);
  return 1;
}

// A number of models 115 to 117; out of range it is reported and skipped.
int SetShift(LegacySettings* s, LONG value, LONG low, LONG high, int16_t LegacySettings::*field, ChangeBit bit,
             const char16_t* unlisted, int model, int g, DWORD L) {
  if (!Models115to117(model)) return Refuse(L, 4356);
  if (value < low || value > high) return Unlisted(L, unlisted, 1);
  s->*field = static_cast<int16_t>(value);
  return Accept(s, bit, g);
}

}  // namespace

int CommonSetPrintTypeRtn(LegacySettings* s, LONG value, DWORD f, WORD optionWordB, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  const Coded k{&LegacySettings::printType, rtnbits::kPrintType, kPrintTypeWords, u"PrintType:Unknown Parameter",
                1};
  return SetCoded(s, value, g, L, k, SecureGate, [&](int code) -> UINT {
    const int c = Class();
    const bool hardDisk = Has(f, opt::kHardDisk);
    if (code == 3) {
      const bool class2Above10 = IsRtnDriverClass2Above10() != 0;
      if ((!Between(c, 3, 8) && !class2Above10) || IsRtnModelCode4or5(model)) return 4355;
      if (class2Above10 && (!hardDisk || optionWordB == 1)) return 4809;
    }
    if ((code == 4 && !In(c, {4, 8})) || (code == 5 && c != 8)) return 4355;
    if (code == 1 && !hardDisk) return 4695;
    return 0;
  });
}

int CommonSetConfNameTypeRtn(LegacySettings* s, LONG value, DWORD f, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  const Coded k{&LegacySettings::confidentialDocumentNameType, rtnbits::kConfidentialDocumentNameType,
                kConfNameTypeWords, u"ConfidentialDocumentNameType:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, SecureGate, [&](int) { return Has(f, opt::kHardDisk) ? 0u : 4695u; });
}

int CommonSetConfNameRtn(LegacySettings* s, const char* text, DWORD f, int model, int, DWORD L) {
  return SetSecureText(s, text, s->confidentialDocumentName, rtnbits::kConfidentialDocumentName, f, model,
                       u"ConfidentialDocumentName:Unknown Parameter", L);
}
int CommonSetSintenBoxNumberRtn(LegacySettings* s, const char* text, DWORD f, int model, int, DWORD L) {
  return SetSecureText(s, text, s->sintenBoxNumber, rtnbits::kSintenBoxNumber, f, model,
                       u"SintenBoxNumber:Unknown Parameter", L);
}
int CommonSetSintenBoxPasswordRtn(LegacySettings* s, const char* text, DWORD f, int model, int, DWORD L) {
  return SetSecureText(s, text, s->sintenBoxPassword, rtnbits::kSintenBoxPassword, f, model,
                       u"SintenBoxPassword:Unknown Parameter", L);
}

int CommonSetJobIDRtn(LegacySettings* s, const char* text, int, int g, DWORD L) {
  if (!LayoutAbove2(g)) return Refuse(L, 4356);
  if (!CopyText(s->jobId, sizeof s->jobId, text)) return Refuse(L, 4590);
  SetChange(*s, rtnbits::kJobId);
  return 1;
}

int CommonSetDocumentMonitorRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::documentMonitor, rtnbits::kDocumentMonitor, kTruth,
                u"DocumentMonitor:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, None, NoRule);
}

int CommonSetFormCreateRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::formMake, rtnbits::kFormMake, kFormMakeWords, u"FormMake:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, SecureGate, NoRule);
}

int CommonSetSubstituteRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::ttSubstitute, rtnbits::kTtSubstitute, kSubstituteWords,
                u"TT-Substitute:Unknown Parameter", 1};
  return SetCoded(s, value, g, L, k, None, NoRule);
}

int CommonSetPrintPos(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::printPos, rtnbits::kPrintPos, kPrintPosWords, u"PrintPos:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, [&] { return PositionGate(model); }, NoRule);
}
int CommonSetPrintArea(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::printArea, rtnbits::kPrintArea, kPrintAreaWords, u"PrintArea:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, [&] { return PositionGate(model); }, NoRule);
}
int CommonSetFontName(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::userNameFont, rtnbits::kUserNameFont, kFontWords, u"UserNameFont:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, [&] { return PositionGate(model); }, NoRule);
}

int CommonSetFontSizeRtn(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  if (UINT refusal = PositionGate(model)) return Refuse(L, refusal);
  if (value < 80 || value > 160) {
    ReportParamError(L, 4745, kUserNameSize);
    return 0;
  }
  s->userNameSize = static_cast<int16_t>(value);
  return Accept(s, rtnbits::kUserNameSize, g);
}

int CommonSetPrintBannerPageRtn(LegacySettings* s, LONG value, DWORD, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::bannerPage, rtnbits::kBannerPage, kBannerPageWords, u"BannerPage:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, [&] { return Models115to117(model) ? 0u : 4356u; }, NoRule);
}
int CommonSetAdjustPrintPositionRtn(LegacySettings* s, LONG value, DWORD, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::adjustPrintPosition, rtnbits::kAdjustPrintPosition, kAdjustPrintPositionWords,
                u"AdjustPrintPosition:Unknown Parameter", 1};
  return SetCoded(s, value, g, L, k, [&] { return Models115to117(model) ? 0u : 4356u; }, NoRule);
}
int CommonSetHorizontalShift(LegacySettings* s, LONG value, DWORD, int model, int g, DWORD L) {
  return SetShift(s, value, -500, 500, &LegacySettings::horizontalShift, rtnbits::kHorizontalShift,
                  u"HorizontalShift:Unknown Parameter", model, g, L);
}
int CommonSetVerticalShift(LegacySettings* s, LONG value, DWORD, int model, int g, DWORD L) {
  return SetShift(s, value, -500, 500, &LegacySettings::verticalShift, rtnbits::kVerticalShift,
                  u"VerticalShift:Unknown Parameter", model, g, L);
}
int CommonSetDelayedPrintHour(LegacySettings* s, LONG value, DWORD, int model, int g, DWORD L) {
  return SetShift(s, value, 0, 23, &LegacySettings::delayedPrintHour, rtnbits::kDelayedPrintHour,
                  u"DelayedPrintHour:Unknown Parameter", model, g, L);
}
int CommonSetDelayedPrintMinute(LegacySettings* s, LONG value, DWORD, int model, int g, DWORD L) {
  return SetShift(s, value, 0, 59, &LegacySettings::delayedPrintMinute, rtnbits::kDelayedPrintMinute,
                  u"DelayedPrintMinute:Unknown Parameter", model, g, L);
}

int CommonSetGuaranteePrintDocPropRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::guaranteePrintDocProp, rtnbits::kGuaranteePrintDocProp, kYesNo,
                u"GuaranteePrintDocProp:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, None, NoRule);
}
