// RTN check-time checks: output tray against size, staple placement, collation on the finisher, scale, print
// type, print position and the mailbox texts.
#include "settingslib/legacy/rtn/rtn_check_support.h"
#include "settingslib/legacy/rtn/rtn_setters.h"

using namespace rtnchk;

namespace {

constexpr uint64_t kAllSizes = Sizes(2, 42);
// Output trays of the group-B models (trays 1 to 13, sizes 2 to 42).
constexpr uint64_t kGroupBFinisher =
    kAllSizes & ~(Sizes(6, 7) | Size(15) | Sizes(18, 24) | Size(29) | Size(37) | Sizes(38, 42));
constexpr Row kGroupBRows[] = {{1, kAllSizes},  {2, kAllSizes},       {3, kAllSizes},
                               {4, kAllSizes},  {5, kAllSizes},       {6, kAllSizes},
                               {7, kAllSizes},  {8, kAllSizes},       {9, kAllSizes},
                               {10, kAllSizes}, {11, kAllSizes},      {12, kGroupBFinisher},
                               {13, kAllSizes & ~(Size(29) | Size(37))}};
constexpr Table kGroupBOutBins{2, 42, kGroupBRows};
// Output trays of driver class 4 (trays 1 to 13, sizes 2 to 37).
constexpr Row kClass4Rows[] = {{1, Sizes(2, 37)}, {2, 0},  {3, 0},  {4, 0},  {5, 0},
                               {6, 0},            {7, 0},  {8, 0},  {9, 0},  {10, 0},
                               {11, 0},           {12, Sizes(2, 6) | Sizes(9, 12)}, {13, 0}};
constexpr Table kClass4OutBins{2, 37, kClass4Rows};

bool FinisherTray(int t) { return t == 12 || Between(t, 18, 21); }

UINT OutBinRefusal(int d, int t, RtnUserSizes sizes, DWORD f, int model) {
  const int16_t m = static_cast<int16_t>(model);
  const bool users = InSet(kUsers, d);
  if (IsRtnModelGroupB(m)) return Allowed(kGroupBOutBins, t, d) ? 0 : 4802;
  switch (rtnset::Class()) {
    case 2:
      return 0;
    case 6:
      if (In(d, {6, 7, 15, 23, 24, 29, 45}) && t == 12) return 4802;
      if (d == 8) return 4802;
      if (users && t == 12) return 4802;
      if (users && t == 13 && !EdgesWithin(sizes, d, 1000, 3050, 1400, 4820)) return 4848;
      return 0;
    case 7:
      if (In(d, {29, 32, 33, 34, 46})) return 4802;
      if (users && t == 13 && !EdgesWithin(sizes, d, 1350, 3050, 1350, 12000)) return 4848;
      return 0;
    case 4:
      return Allowed(kClass4OutBins, t, d) ? 0 : 4802;
    case 3:
      if (In(d, {7, 14, 46}) || Between(d, 18, 24)) {
        if (t == 12) return 4594;
        if (t == 13 && rtnset::Has(f, rtnopt::kFinisher)) return 4759;
      }
      return 0;
    case 5:
      return (d == 7 || users) && (Between(t, 2, 12) || Between(t, 18, 21)) ? 4802 : 0;
    case 1:
      if (m == 114 || m == 120) return In(d, {6, 7, 14}) && t == 12 ? 4594 : 0;
      return In(d, {6, 7, 8, 14, 15}) && t == 12 ? 4594 : 0;
    case 0:
      if ((d == 6 || users) && t == 12) return 4594;
      if (In(d, {7, 8, 14, 15, 36})) {
        if (t == 12) return 4594;
        if (Between(t, 2, 11)) return 4558;
      }
      return 0;
    default:
      return 0;
  }
}

constexpr Traces kPrintType{1131, 4250, 4251}, kPrintPos{1151, 4252, 4253}, kBoxNumber{1158, 4254, 4255},
    kBoxPassword{1159, 4256, 4256};

// Entry trace, the rule (a message or 0; the message with library last error 87), success trace.
template <typename Rule>
int Run(const LegacyPrinterHandle* h, const Traces& t, Rule rule) {
  const DWORD L = Flags(h);
  Trace(L, t.entry, t.keyword);
  if (UINT refusal = rule()) return Refused(L, refusal);
  Trace(L, t.success, t.keyword);
  return 1;
}

}  // namespace

int CheckOutBinForSizeRtn(const LegacyPrinterHandle* h, const LegacySettings*, int outPaper, int paperSize,
                          int outBin, RtnUserSizes sizes, DWORD flags, int model) {
  if (outBin == 1) return 1;
  return Answer(h, OutBinRefusal(Effective(outPaper, paperSize), outBin, sizes, flags, model));
}

int CheckStaplePlacementRtn(const LegacyPrinterHandle*, const LegacySettings*, int outPaper, int, int orientation,
                            int staple, int source, int nupIndex, int, int) {
  if (In(staple, {1, 10, 11})) return 1;
  if (outPaper == 1) return 0;
  const int c = rtnset::Class();
  if (c != 3 && c != 6) return 1;
  if (!Between(nupIndex, 1, 11)) return 0;
  const int o = SheetOrientation(orientation, nupIndex);
  if (c == 3) {
    if ((In(staple, {2, 7}) && o == 1) || (In(staple, {3, 9}) && o == 2))
      return In(outPaper, {4, 5, 6, 9}) && source != 6;
    if ((In(staple, {2, 7}) && o == 2) || (In(staple, {3, 9}) && o == 1))
      return (Between(outPaper, 2, 5) || Between(outPaper, 9, 12)) && In(source, {1, 3, 4, 5});
    return 1;
  }
  if ((In(staple, {4, 5}) && o == 1) || (In(staple, {6, 8}) && o == 2)) return In(outPaper, {4, 5, 9});
  if ((In(staple, {4, 5}) && o == 2) || (In(staple, {6, 8}) && o == 1)) return In(outPaper, {2, 3, 12});
  return 1;
}

int CheckCollateForFinisherRtn(const LegacyPrinterHandle* h, const LegacySettings*, int collate, int outBin) {
  if (IsRtnDriverClass4() && FinisherTray(outBin) && collate == 2) return Refused(Flags(h), 4805, true);
  return 1;
}

int CheckScaleValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int pageComposeType) {
  if (pageComposeType == 1 || s->scale == 100) return 1;
  return Refused(Flags(h), 4421);
}

int CheckPrintTypeValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int coverType, int collate,
                           int copies, const char* userName) {
  const DWORD L = Flags(h);
  Trace(L, kPrintType.entry, kPrintType.keyword);
  const int pt = s->printType;
  if (pt == 2) return 1;
  if (!userName || !*userName) return Refused(L, 4675, true);
  const int c = rtnset::Class();
  if (copies == 1 && pt == 3) return Refused(L, 4767);
  if (c == 4 && pt == 4 && coverType != 1) return Refused(L, 4801);
  if (In(c, {2, 4, 5, 6, 7}) && collate == 2 && pt == 3) return Refused(L, 4808);
  Trace(L, kPrintType.success, kPrintType.keyword);
  return 1;
}

int CheckPrintPosValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int pageComposeType, int model) {
  return Run(h, kPrintPos, [&]() -> UINT {
    const bool gated = Between(rtnset::Class(), 3, 7) || IsRtnModelCode4or5OldOr1000(model) || IsRtnModelGroupB(model);
    return gated && pageComposeType == 2 ? 4773 : 0;
  });
}

int CheckSintenBoxNumberValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int printType) {
  return Run(h, kBoxNumber, [&]() -> UINT { return printType == 2 ? 4797 : 0; });
}

int CheckSintenBoxPasswordValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int printType) {
  return Run(h, kBoxPassword, [&]() -> UINT { return printType == 2 ? 4798 : 0; });
}
