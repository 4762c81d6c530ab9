// RTN paper rules: tray, duplex, offset output, manual-tray paper type, OHP interleaf tray and cover tray
// against the effective size.
#include <cstdint>
#include <span>

#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/rtn/rtn_check_support.h"
#include "settingslib/legacy/rtn/rtn_checks.h"
#include "settingslib/legacy/rtn/rtn_setter_support.h"

using namespace rtnset;

namespace {

using namespace rtnchk;

constexpr uint64_t kA3toA5 = Sizes(2, 6), kLetterTo11x17 = Sizes(9, 12);
// Paper sources of driver class 4 (sources 0 to 21, sizes 0 to 35).
constexpr Row kClass4SourceRows[] = {
    {1, kA3toA5 | kLetterTo11x17 | Size(14)},
    {2, Sizes(4, 6) | Size(9) | Size(14)},
    {3, kA3toA5 | kLetterTo11x17 | Size(14)},
    {4, kA3toA5 | kLetterTo11x17 | Size(14)},
    {5, kA3toA5 | kLetterTo11x17 | Size(14)},
    {6, Sizes(2, 7) | kLetterTo11x17 | Size(14) | Sizes(18, 24)},
    {8, Size(4) | Size(5) | Size(9)},
    {19, Sizes(4, 6) | Size(9) | Size(14)},
    {20, Sizes(3, 6) | Size(9) | Size(14)},
    {21, kA3toA5 | kLetterTo11x17 | Size(14)},
};
constexpr Table kClass4Sources{0, 35, kClass4SourceRows};

// Cover trays by driver class.
constexpr uint64_t kCoverStd = kA3toA5 | kLetterTo11x17, kCoverNarrow = Sizes(2, 5) | kLetterTo11x17,
                   kCoverSmall = Size(4) | Size(5) | Size(9);
constexpr Row kCover2Rows[] = {{1, kCoverStd}, {2, kCoverStd},   {3, kCoverStd},
                               {4, kCoverStd}, {5, kCoverSmall}, {6, kCoverSmall}};
constexpr Row kCover3Rows[] = {{1, Sizes(4, 6) | Size(9)}, {2, kCoverNarrow}, {3, kCoverNarrow},
                               {4, kCoverNarrow},          {5, Size(9)},      {6, Size(9)}};
constexpr uint64_t kCover4Wide = kA3toA5 | kLetterTo11x17 | Size(14);
constexpr Row kCover4Rows[] = {{1, Sizes(4, 6) | Size(9) | Size(14)},
                               {2, kCover4Wide},
                               {3, kCover4Wide},
                               {4, kCover4Wide},
                               {5, 0},
                               {6, 0},
                               {8, Sizes(4, 6) | Size(9) | Size(14) | kUser1to5},
                               {9, Sizes(3, 6) | Size(9) | Size(14) | kUser1to5},
                               {10, kCover4Wide | kUser1to5},
                               {11, kCoverSmall}};
constexpr Row kCover5Rows[] = {{1, kCoverStd}, {2, kCoverNarrow}, {3, kCoverNarrow}, {4, kCoverNarrow}};
constexpr Row kCover7Rows[] = {{1, kCoverStd | kUsers},
                               {2, kCoverNarrow | kUsers},
                               {3, kCoverNarrow | kUsers},
                               {4, kCoverNarrow | kUsers}};
constexpr Table kCover2{0, 40, kCover2Rows}, kCover3{0, 35, kCover3Rows}, kCover4{0, 35, kCover4Rows},
    kCover5{0, 40, kCover5Rows}, kCover6{0, 43, kCover2Rows}, kCover7{0, 45, kCover7Rows};

// Classes 0 and 1 (class 0 from layout 850, and the older layouts of both, `older`).
UINT SourceRefusal01(int source, int s, RtnUserSizes sizes, bool older) {
  const int c = Class();
  constexpr uint64_t kLarge = Sizes(2, 3) | Sizes(10, 13) | Sizes(15, 17);
  if (InSet(kLarge, s) && source == 2) return 4576;
  if (source == 8 && (InSet(kLarge, s) || (s == 5 && !(older && c == 1)))) return 4614;
  if (s == 6 && In(source, {3, 4, 5, 8})) return 4577;
  if (InSet(Size(7) | Size(8) | Size(14) | Size(36), s) && !In(source, {6, 7})) return 4578;
  const uint64_t users = older ? kUser1to5 : kUsers;
  if (InSet(users, s)) {
    if (In(source, {1, 3, 4, 5}) && !ShortWithin(sizes, s, 1820, 2970)) return 4693;
    if (In(source, {2, 8})) return 4691;
    if (older && c == 1 && source == 6 && InSet(kUser1to5, s) && !LongWithin(sizes, s, 2000, 4320)) return 4692;
  }
  if (!older && (s == 43 || s == 44)) return 4827;
  return 0;
}

UINT SourceRefusal(int source, int s, RtnUserSizes sizes, int model) {
  const int c = Class();
  switch (c) {
    case 2:
      if (InSet(Sizes(2, 3) | Size(6) | Sizes(10, 12), s) && In(source, {13, 14})) return 4663;
      if (InSet(Size(7) | Size(15) | Sizes(18, 24) | Size(29) | Sizes(37, 42), s) && source != 6) return 4656;
      if (s == 43 || s == 44) return 4827;
      return 0;
    case 3:
      if (InSet(Sizes(2, 3) | Sizes(10, 12), s) && source == 2) return 4755;
      if (s == 6 && In(source, {3, 4, 5})) return 4756;
      if (s == 7 && !In(source, {1, 6})) return 4758;
      if (InSet(Size(14) | Sizes(18, 24), s) && source != 6) return 4757;
      if (s == 46 && !In(source, {1, 2, 6})) return 4768;
      return 0;
    case 4:
      if (InSet(kUser1to5, s)) {
        if (source == 19 && !EdgesWithin(sizes, s, 1400, 2160, 1480, 2970)) return 4793;
        if (source == 20 && !EdgesWithin(sizes, s, 1400, 2970, 1480, 3640)) return 4794;
        if (source == 21 && !EdgesWithin(sizes, s, 1400, 2970, 1480, 4320)) return 4794;
      }
      return Allowed(kClass4Sources, source, s) ? 0 : 4796;
    case 5:
      if (s == 6 && In(source, {3, 4, 5})) return 4577;
      if (InSet(Size(7) | kUsers, s) && source != 6) return 4475;
      return 0;
    case 6:
      if (InSet(Sizes(2, 3) | Size(6) | Sizes(10, 12), s) && In(source, {13, 14})) return 4663;
      if (InSet(Sizes(7, 8) | Size(15) | Sizes(23, 24) | Size(29) | Size(45), s) && source != 6) return 4821;
      if (InSet(kUsers, s) && !EdgesWithin(sizes, s, 1480, 2970, 2100, 4320)) return 4831;
      if (s == 43 || s == 44) return 4827;
      return 0;
    case 7: {
      if (s == 6 && In(source, {3, 4, 5}) && static_cast<int16_t>(model) != 113) return 4577;
      const uint64_t manualOnly = Size(7) | Sizes(13, 15) | Sizes(23, 24) | Size(29) | Sizes(32, 34) | Sizes(46, 47);
      if (InSet(manualOnly, s) && source != 6) return 4830;
      if (InSet(kUsers, s)) {
        if (In(source, {1, 2}) && !EdgesWithin(sizes, s, 1480, 2970, 1820, 4318)) return 4831;
        if (In(source, {3, 4, 5}) && !EdgesWithin(sizes, s, 1820, 2970, 1820, 4318)) return 4832;
      }
      if (s == 43 || s == 44) return 4827;
      return 0;
    }
    case 8:
      return 0;
    default:
      break;
  }
  if (IsRtnDriverClass1From800()) {
    constexpr uint64_t kLarge = Sizes(2, 3) | Sizes(10, 13) | Sizes(15, 17);
    if (InSet(kLarge, s) && In(source, {2, 8})) return 4838;
    if (s == 6 && In(source, {3, 4, 5, 8})) return 4577;
    if (InSet(Sizes(7, 8) | Size(14), s) && !In(source, {6, 7})) return 4578;
    if (InSet(kUsers, s)) {
      if (In(source, {1, 3, 4, 5}) && !EdgesWithin(sizes, s, 1820, 2970, 1820, 4320)) return 4839;
      if (In(source, {2, 8})) return 4838;
    }
    if (s == 43 || s == 44) return 4827;
    return 0;
  }
  return SourceRefusal01(source, s, sizes, !IsRtnDriverClass0From850());
}

UINT DuplexRefusal(const LegacySettings* st, int s, RtnUserSizes sizes) {
  auto users = [&](int shortLow, int shortHigh, int longLow, int longHigh) {
    return InSet(kUsers, s) && !EdgesWithin(sizes, s, shortLow, shortHigh, longLow, longHigh);
  };
  switch (Class()) {
    case 8:
      return 0;
    case 2:
      if (InSet(Size(7) | Size(15) | Sizes(23, 24) | Size(29) | Size(37), s)) return 4654;
      return users(1400, 2970, 1480, 4320) ? 4679 : 0;
    case 3:
      return InSet(Size(7) | Size(15) | Sizes(18, 24) | Size(46), s) ? 4654 : 0;
    case 4:
      return InSet(Size(7) | Sizes(23, 24), s) ? 4654 : 0;
    case 5:
      return InSet(Size(7) | kUsers, s) ? 4654 : 0;
    case 6:
      if (InSet(Sizes(7, 8) | Size(15) | Sizes(23, 24) | Size(29) | Size(45), s)) return 4654;
      return users(1400, 2970, 1480, 4320) ? 4679 : 0;
    case 7:
      if (InSet(Size(7) | Sizes(13, 15) | Sizes(23, 24) | Size(29) | Sizes(32, 34) | Sizes(46, 47), s)) return 4654;
      return users(1480, 2970, 1820, 4318) ? 4679 : 0;
    default:
      break;
  }
  if (IsRtnDriverClass1From800()) return InSet(Sizes(7, 8) | Sizes(14, 15), s) ? 4840 : 0;
  if (InSet(Sizes(7, 8) | Sizes(14, 15) | Size(36), s)) return 4424;
  const uint64_t narrow = IsRtnDriverClass0From850() ? kUsers : kUser1to5;
  if (InSet(narrow, s) && ShortWithin(sizes, s, 1480, 1810) && st && st->duplex != 1) return 4690;
  return 0;
}

UINT ManualTypeRefusal(int t, int s, WORD optionB) {
  const bool users = InSet(kUsers, s);
  switch (Class()) {
    case 7:
      if (s == 7) return Between(t, 2, 6) || In(t, {24, 25}) ? 0 : 4833;
      if (InSet(Size(29) | Sizes(32, 34) | Size(46), s)) return Between(t, 2, 6) || t == 26 ? 0 : 4834;
      return users && t == 6 ? 4826 : 0;
    case 6:
      if (s == 7 || s == 29) return Between(t, 2, 6) ? 0 : 4824;
      if (s == 8) return In(t, {6, 10, 13}) ? 4825 : 0;
      return users && t == 6 ? 4826 : 0;
    case 2:
      if (s == 7 || s == 29) return Between(t, 2, 5) ? 0 : 4655;
      if (In(s, {2, 4, 9, 12})) return 0;
      if (s == 3) return t == 6 && optionB <= 3 ? 4818 : 0;
      if (s == 37) return In(t, {2, 3}) ? 0 : 4730;
      return t == 6 ? 4664 : 0;
    case 3:
      if (s == 7) return t == 2 ? 0 : 4760;
      return InSet(Size(14) | Sizes(18, 24), s) && t == 6 ? 4761 : 0;
    default:
      return 0;
  }
}

UINT OhpBinRefusal(int o, int b, int s, int model, WORD optionB) {
  const bool yes = o == 1;
  const int c = Class();
  if (IsRtnDriverClass1From800()) {
    const uint64_t set = In(static_cast<int16_t>(model), {114, 120})
                             ? Sizes(7, 8) | Size(14) | Size(17) | Sizes(43, 44)
                             : Sizes(6, 8) | Sizes(13, 14) | Size(17) | Sizes(43, 44);
    return yes && InSet(set, s) ? 4584 : 0;
  }
  switch (c) {
    case 7: {
      const uint64_t set = Size(7) | Sizes(13, 15) | Sizes(18, 24) | Size(29) | Sizes(32, 34) | Sizes(38, 44) |
                           Sizes(46, 47);
      if (yes && InSet(set, s)) return 4584;
      return yes && s == 6 && In(b, {3, 4, 5}) ? 4584 : 0;
    }
    case 6:
      if (yes && InSet(Sizes(7, 8) | Size(15) | Sizes(18, 24) | Size(29) | Sizes(38, 45), s)) return 4584;
      return yes && InSet(Sizes(2, 3) | Size(6) | Sizes(10, 12), s) && In(b, {7, 8}) ? 4584 : 0;
    case 2:
      if (InSet(Sizes(5, 7) | Sizes(10, 11) | Size(15) | Sizes(18, 24) | Size(29) | Sizes(37, 44), s)) return 4584;
      if (s == 3 && optionB < 4) return 4584;
      return In(b, {7, 8}) && s != 4 && s != 9 ? 4584 : 0;
    case 3:
      if (InSet(Sizes(2, 3) | Size(7) | Sizes(10, 12) | Size(14) | Sizes(18, 24), s)) return 4584;
      return (s == 6 || s == 46) && In(b, {3, 4, 5}) ? 4584 : 0;
    case 5:
      if (InSet(Size(7) | kUsers, s)) return 4584;
      return s == 6 && In(b, {3, 4, 5}) ? 4584 : 0;
    case 4:
      return 0;
    default:
      return InSet(Sizes(6, 8) | Sizes(13, 14) | Size(17) | Size(36), s) ? 4584 : 0;
  }
}

UINT CoverBinRefusal(int s, int tray, int outBin, RtnUserSizes sizes) {
  if (tray == 7 || tray == 11) return Between(outBin, 2, 12) || Between(outBin, 18, 21) ? 4804 : 0;
  switch (Class()) {
    case 2: return Allowed(kCover2, tray, s) ? 0 : 4682;
    case 3: return Allowed(kCover3, tray, s) ? 0 : 4682;
    case 5: return Allowed(kCover5, tray, s) ? 0 : 4682;
    case 6: return Allowed(kCover6, tray, s) ? 0 : 4682;
    case 4:
      if (InSet(kUser1to5, s)) {
        if (tray == 8 && !EdgesWithin(sizes, s, 1400, 2160, 1480, 2970)) return 4682;
        if (tray == 9 && !EdgesWithin(sizes, s, 1400, 2970, 1480, 3640)) return 4682;
        if (tray == 10 && !EdgesWithin(sizes, s, 1400, 2970, 1480, 4320)) return 4682;
      }
      return Allowed(kCover4, tray, s) ? 0 : 4682;
    case 7:
      if (!Allowed(kCover7, tray, s)) return 4682;
      if (InSet(kUsers, s)) {
        if (tray == 1 && !EdgesWithin(sizes, s, 1480, 2970, 1820, 4318)) return 4682;
        if (Between(tray, 2, 4) && !EdgesWithin(sizes, s, 1820, 2970, 1820, 4318)) return 4682;
      }
      return 0;
    default:
      return 0;
  }
}

}  // namespace

int CheckSourceForSizeRtn(const LegacyPrinterHandle* h, const LegacySettings*, int source, int outPaper,
                          int paperSize, RtnUserSizes sizes, int model) {
  return Answer(h, SourceRefusal(source, Effective(outPaper, paperSize), sizes, model));
}

int CheckDuplexForSizeRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int duplex, int outPaper,
                          int paperSize, RtnUserSizes sizes) {
  if (duplex == 1) return 1;
  return Answer(h, DuplexRefusal(s, Effective(outPaper, paperSize), sizes));
}

int CheckOffsetForSizeRtn(const LegacyPrinterHandle* h, const LegacySettings*, int offset, int outPaper,
                          int paperSize) {
  if (offset == 1) return 1;
  const int s = Effective(outPaper, paperSize);
  const bool refused = InSet(Sizes(6, 8) | Sizes(14, 15) | Size(36), s) || (Class() == 0 && InSet(kUser1to5, s));
  return Answer(h, refused ? 4557 : 0);
}

int CheckManualPaperTypeForSizeRtn(const LegacyPrinterHandle* h, const LegacySettings*, int paperType,
                                   int outPaper, int paperSize, int source) {
  if (source != 6 || !In(Class(), {2, 3, 6, 7})) return 1;
  return Answer(h, ManualTypeRefusal(paperType, Effective(outPaper, paperSize), OptionB(h)));
}

int CheckCoverManualPaperTypeForSizeRtn(const LegacyPrinterHandle* h, const LegacySettings*, int paperType,
                                        int outPaper, int paperSize, int coverType, int coverBin) {
  if (coverType == 1 || coverBin != 7 || !In(Class(), {2, 3, 6, 7})) return 1;
  return Answer(h, ManualTypeRefusal(paperType, Effective(outPaper, paperSize), OptionB(h)));
}

int CheckDuplexForPaperTypeRtn(const LegacyPrinterHandle* h, const LegacySettings*, int duplex, int t,
                               int source) {
  const int c = Class();
  if (source != 6 || duplex == 1 || !In(c, {2, 6, 7})) return 1;
  bool allowed = In(t, {1, 11, 12}) || Between(t, 14, 18);
  if (c == 6) allowed = allowed || t == 2 || t == 22;
  if (c == 7) allowed = allowed || t == 34;
  return Answer(h, allowed ? 0 : 4666);
}

int CheckOHPInsertBinForSizeRtn(const LegacyPrinterHandle* h, const LegacySettings*, int ohpInsert,
                                int ohpInsertBin, int outPaper, int paperSize, int source, int paperType,
                                int model) {
  if (ohpInsertBin == 1 || source != 6 || paperType != 6) return 1;
  return Answer(h, OhpBinRefusal(ohpInsert, ohpInsertBin, Effective(outPaper, paperSize), model, OptionB(h)));
}

int CheckCoverBinForSizeRtn(const LegacyPrinterHandle* h, const LegacySettings*, int outPaper, int paperSize,
                            int coverType, int coverBin, int outBin, RtnUserSizes sizes) {
  if (coverType == 1 || !IsRtnDriverClass2to8()) return 1;
  return Answer(h, CoverBinRefusal(Effective(outPaper, paperSize), coverBin, outBin, sizes));
}
