// RTN checks made while a keyword is set, the user-form check and the form-text setters.
#include "settingslib/legacy/rtn/rtn_checks.h"
#include "settingslib/legacy/rtn/rtn_current_model.h"
#include "settingslib/legacy/rtn/rtn_setter_support.h"
#include "settingslib/legacy/rtn/rtn_setters.h"

using namespace rtnset;
namespace opt = rtnopt;

namespace {

enum : int {
  kFitToOutPaper = 1003, kFormName = 1012, kFormPath = 1013, kPaperSize = 1041, kOffsetCatch = 1055,
  kDepartmentSort = 1073, kAdjustQuality = 1079
};

bool SizeAllowed(int s, DWORD f, int model, int g) {
  const int layout = Layout();
  const int16_t m = static_cast<int16_t>(model);
  const bool mem160 = Has(f, opt::kMemory160);
  switch (Class()) {
    case 8:
      return Between(s, 1, 7) || Between(s, 9, 12) || s == 14 || Between(s, 18, 22) || Between(s, 25, 28) ||
             s == 34 || Between(s, 38, 44) || Between(s, 47, 59);
    case 2:
      if (s == 37) return m == 5 && layout <= 8 && mem160;
      if (Between(s, 38, 42)) return layout > 10;
      if (s == 43 || s == 44) return layout >= 900;
      return Between(s, 1, 7) || Between(s, 9, 12) || s == 15 || Between(s, 18, 24) || s == 29;
    case 6:
      return Between(s, 1, 12) || s == 15 || Between(s, 18, 24) || s == 29 || Between(s, 38, 45);
    case 7:
      return Between(s, 1, 7) || Between(s, 9, 15) || Between(s, 18, 24) || s == 29 || Between(s, 32, 34) ||
             Between(s, 38, 44) || s == 46 || s == 47;
    case 3:
      return Between(s, 1, 7) || Between(s, 9, 12) || s == 14 || Between(s, 18, 24) || s == 46;
    case 5:
      return Between(s, 1, 7) || Between(s, 9, 12) || Between(s, 18, 22) || Between(s, 38, 42);
    case 4:
      return Between(s, 1, 7) || Between(s, 9, 12) || s == 14 || Between(s, 18, 24);
    case 1:
      return Between(s, 1, 22) || (Between(s, 38, 44) && layout >= 800);
    case 0:
      if (s == 36) return m == 6;
      if (s == 16 || s == 17) return !LayoutIs1(g);
      if (s == 8 || s == 15) return mem160;
      if (Between(s, 38, 44)) return layout >= 850;
      return Between(s, 1, 22);
    default:
      return true;
  }
}

// The edge limits of user forms by model code, in 0.1 mm.
struct FormLimits {
  LONG longLow, longHigh, shortLow, shortHigh;
};
bool LimitsOf(int16_t m, FormLimits* out) {
  if (In(m, {1, 2})) *out = {2000, 4320, 1480, 2970};
  else if (In(m, {3, 114, 120})) *out = {1820, 4320, 1480, 2970};
  else if (In(m, {4, 5, 9, 10, 11, 102, 103, 110, 118, 119, 1000})) *out = {1400, 4820, 1000, 3050};
  else if (m == 6) *out = {2000, 4570, 1480, 3200};
  else if (In(m, {7, 8, 100, 101, 104, 105, 106, 107, 108})) *out = {1480, 4320, 1000, 2970};
  else if (m == 109) *out = {1400, 12000, 1000, 3050};
  else if (Between(m, 111, 113)) *out = {980, 12000, 900, 3050};
  else if (Between(m, 115, 117)) *out = {980, 9000, 760, 3050};
  else return false;
  return true;
}

int SetFormText(LegacySettings* s, const char* text, char* field, size_t most, ChangeBit bit, int keyword,
                DWORD L) {
  if (!IsRtnDriverClass2to8()) return Refuse(L, 4355);
  if (!text || strnlen(text, most + 1) > most) {
    ReportParamError(L, 4313, keyword);
    return 0;
  }
  CopyText(field, most + 1, text);
  SetChange(*s, bit);
  return 1;
}

}  // namespace

int CheckPaperSizeCodeAllowedRtn(int size, DWORD f, int model, int g, DWORD L) {
  ReportTraceParamError(L, 4047, kPaperSize);
  return SizeAllowed(size, f, model, g) ? 1 : Refuse(L, 4356);
}

int CheckOutPaperCodeAllowedRtn(int s, DWORD L) {
  ReportTraceParamError(L, 4047, kPaperSize);
  if (Class() != 8) return 1;
  const bool allowed = Between(s, 1, 7) || Between(s, 9, 12) || s == 14 || Between(s, 18, 22) ||
                       Between(s, 25, 28) || s == 34 || Between(s, 38, 42) || Between(s, 47, 57);
  return allowed ? 1 : Refuse(L, 4356);
}

int CheckAdjustQualityAllowedRtn(int q, int g, DWORD L) {
  ReportTraceParamError(L, 4062, kAdjustQuality);
  if (q == 4 && Layout() <= 4) return Refuse(L, 4356);
  if (q == 2) {
    if (g == 1 && IsWindowsNT4()) return Refuse(L, 4356);
    if (g == 3 && GetOSType() == 3 && !IsWindows98OrMe()) return Refuse(L, 4352);
  }
  return 1;
}

int CheckNupAllowedRtn(int n, int g, DWORD L) {
  ReportTraceParamError(L, 4037, kFitToOutPaper);
  if (Class() != 8 && Between(n, 24, 31)) return Refuse(L, 4356);
  if (LayoutIs1(g) && Between(n, 20, 23)) return Refuse(L, 4356);
  return 1;
}

int CheckOffsetCatchAllowedRtn(int o, DWORD f, WORD finisherTray, int model, DWORD L) {
  ReportTraceParamError(L, 4142, kOffsetCatch);
  const int c = Class();
  if (c == 4) return o == 3 ? 1 : Refuse(L, 4356, true);
  if (o == 1) return 1;
  const bool trayOrFinisher = Has(f, opt::kOffsetCatchTray | opt::kFinisher);
  if (c == 1) return finisherTray == 0 ? Refuse(L, 4625, true) : 1;
  if (c == 0 || c == 3) return trayOrFinisher ? 1 : Refuse(L, 4625, true);
  if (IsRtnModelGroupB(model) || c == 6) return trayOrFinisher ? 1 : Refuse(L, 4570, true);
  if (c == 5) return trayOrFinisher || Has(f, opt::kSortingTray) ? 1 : Refuse(L, 4570, true);
  if (c == 8 && static_cast<int16_t>(model) == 115) return Refuse(L, 4356, true);
  return Has(f, opt::kOffsetCatchTray) ? 1 : Refuse(L, 4570, true);
}

int CheckDepartmentSortAllowedRtn(int k, WORD optionWordB, DWORD f, int model, DWORD L) {
  ReportTraceParamError(L, 4143, kDepartmentSort);
  const int c = Class();
  if (c == 1 || Between(c, 4, 8) || IsRtnModelGroupB(model) || Has(f, opt::kHardDisk) || k == 2) return 1;
  const int16_t m = static_cast<int16_t>(model);
  if (m == 4) return optionWordB == 3 ? 1 : Refuse(L, 4806);
  if (m == 5) return optionWordB == 2 ? 1 : Refuse(L, 4806);
  return Refuse(L, 4571, true);
}

int CheckUserFormRtn(int form, LONG longEdge, LONG shortEdge, const char* name) {
  const int c = Class();
  int most = 5;
  if (IsRtnDriverClass2Above10() || IsRtnDriverClass1From800() || IsRtnDriverClass0From850() ||
      IsRtnDriverClass2From900() || In(c, {5, 6, 7}))
    most = 10;
  else if (c == 8)
    most = 20;
  if (form < 1 || form > most) {
    SetLibraryLastError(4322);
    return 0;
  }
  if (longEdge < shortEdge) {
    SetLibraryLastError(4325);
    return 0;
  }
  FormLimits limits{};
  if (!LimitsOf(GetCurrentModelCodeRtn(), &limits)) return 0;
  if (longEdge < limits.longLow || longEdge > limits.longHigh) {
    SetLibraryLastError(4323);
    return 0;
  }
  if (shortEdge < limits.shortLow || shortEdge > limits.shortHigh) {
    SetLibraryLastError(4324);
    return 0;
  }
  if (name && strnlen(name, 15) > 14) {
    SetLibraryLastError(4333);
    return 0;
  }
  return 1;
}

int CommonSetFormNameRtn(LegacySettings* s, const char* text, int, int, DWORD L) {
  return SetFormText(s, text, s->formName, 8, rtnbits::kFormName, kFormName, L);
}

int CommonSetFormPathRtn(LegacySettings* s, const char* text, int, int, DWORD L) {
  return SetFormText(s, text, s->formPath, 127, rtnbits::kFormPath, kFormPath, L);
}
