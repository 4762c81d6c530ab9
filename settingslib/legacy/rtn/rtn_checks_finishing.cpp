// RTN finishing rules shared by the keyword checks: staple and punch against size, source, each other, binding
// margin and duplex; binding-margin placing; OHP interleaf and blank covers with several copies.
#include "settingslib/legacy/rtn/rtn_check_support.h"
#include "settingslib/legacy/rtn/rtn_setters.h"

using namespace rtnchk;

namespace {

// A list of allowed codes as a bit mask (codes 0 to 31).
constexpr uint32_t Codes(std::initializer_list<int> codes) {
  uint32_t m = 0;
  // Codes must lie between 0 and 31; a larger one would shift past the mask, which stops a
  // constexpr table from compiling. Codes 1 and 3 set bits 1 and 3, giving 10.
  for (int c : codes) m |= 1u << c;
  return m;
}
// Both ends are included: Range(1, 6) sets bits 1 to 6, giving 126.
constexpr uint32_t Range(int first, int last) {
  uint32_t m = 0;
  for (int i = first; i <= last; ++i) m |= 1u << i;
  return m;
}
// The range test comes first because shifting by a negative count or by 32 or more is undefined.
// Such codes count as not in the set.
bool InCodes(uint32_t set, int c) { return c >= 0 && c < 32 && (set >> c & 1u); }

// Allowed staples per punch 1 to 6 (staple 11 has a column with punch 1 only).
constexpr uint32_t kStaplesByPunch[] = {Range(1, 11),          Codes({1, 2, 4, 9}), Codes({1, 3, 5, 7}),
                                        Codes({1, 2, 3, 6}),   Codes({1, 7, 8, 9}), Codes({1, 10})};
// Allowed staples per binding margin 1 to 9.
constexpr uint32_t kStaplesByMargin[] = {Range(1, 11),        Codes({1, 2, 3, 6}), Codes({1, 2, 4, 9}),
                                         Codes({1, 3, 5, 7}), Codes({1, 2, 3, 6}), Codes({1, 2, 4, 9}),
                                         Codes({1, 3, 5, 7}), Codes({1, 7, 8, 9}), Codes({1, 7, 8, 9})};
// Allowed punches per binding margin 1 to 9.
constexpr uint32_t kPunchesByMargin[] = {Range(1, 6),     Codes({1, 3}), Codes({1, 2}), Codes({1, 4}), Codes({1, 3}),
                                         Codes({1, 2}),   Codes({1, 4}), Codes({1, 5}), Codes({1, 5})};

// The entry `code` (1-based) of a table; a code without an entry allows nothing.
template <size_t N>
uint32_t EntryOf(const uint32_t (&table)[N], int code) {
  // The mask 0 for a missing entry makes InCodes false for every code, so an unknown punch or
  // margin is refused even with staple 1.
  return code >= 1 && code <= static_cast<int>(N) ? table[code - 1] : 0;
}

// Judges the sheet after n-up has been taken into account, not the page orientation alone.
bool Landscape(int orientation, int nupIndex) { return SheetOrientation(orientation, nupIndex) == 2; }

// Staple positions against the output size for classes 0, 1, 2 and 4: per staple group, portrait-like and
// landscape-like sheets.
struct StapleSizes {
  // Index 0 holds portrait-like sheets and index 1 landscape-like ones. Staples 1, 10 and 11 have
  // no group because StapleSizeRefusal settles them before any lookup.
  uint64_t corner[2], side[2], top[2];  // staples 2, 3, 7, 9; 4, 5; 6, 8
};
constexpr uint64_t kCorner01 = Sizes(2, 5) | Sizes(9, 13) | Sizes(16, 17);
constexpr StapleSizes kStapleSizes0{{kCorner01, kCorner01},
                                    {Sizes(4, 5) | Size(9) | Size(13) | Size(17), Sizes(2, 5) | Sizes(9, 12) | Size(16)},
                                    {Sizes(2, 5) | Sizes(9, 12) | Size(16), Sizes(4, 6) | Size(9) | Size(13) | Size(17)}};
// Side and top mirror each other: the portrait-like side sizes are the landscape-like top sizes,
// and the reverse. A change to one normally concerns the other.
constexpr StapleSizes kStapleSizes1{{kCorner01, kCorner01},
                                    {Sizes(4, 5) | Size(9) | Size(13) | Size(17), Sizes(2, 4) | Sizes(9, 12) | Size(16)},
                                    {Sizes(2, 4) | Sizes(9, 12) | Size(16), Sizes(4, 5) | Size(9) | Size(13) | Size(17)}};
constexpr uint64_t kCorner2 = Sizes(2, 5) | Sizes(8, 14) | Sizes(16, 17);
constexpr StapleSizes kStapleSizes2{{kCorner2, kCorner2},
                                    {Size(4) | Size(9), Sizes(2, 3) | Size(12)},
                                    {Sizes(2, 3) | Size(12), Size(4) | Size(9)}};
constexpr uint64_t kCorner4 = Sizes(2, 6) | Sizes(9, 12);
constexpr StapleSizes kStapleSizes4{{kCorner4, kCorner4},
                                    {Sizes(4, 6) | Size(9), Sizes(2, 5) | Sizes(9, 12)},
                                    {Sizes(2, 5) | Sizes(9, 12), Sizes(4, 6) | Size(9)}};

// The staple picks the group and the orientation the column. In the class 2 table, staple 4 on
// size 12 passes on a landscape-like sheet, whose side sizes are 2, 3 and 12, and fails on a
// portrait-like one, which has 4 and 9.
bool StapleSizeAllowed(const StapleSizes& t, int staple, int s, bool landscape) {
  const int o = landscape ? 1 : 0;
  if (In(staple, {2, 3, 7, 9})) return InSet(t.corner[o], s);
  if (In(staple, {4, 5})) return InSet(t.side[o], s);
  if (In(staple, {6, 8})) return InSet(t.top[o], s);
  return false;
}

UINT StapleSizeRefusal(int s, int nupIndex, int orientation, int st, RtnUserSizes sizes) {
  const int c = rtnset::Class();
  if (st == 1 || In(c, {3, 5, 6, 7})) return 0;
  // Staples 10 and 11 go only with size 1. This stands before the class 8 exit, so class 8 is
  // still held to it while its other staples are free.
  if (st == 10 || st == 11) return s == 1 ? 0 : 4638;
  if (c == 8) return 0;
  if (c == 2 && InSet(kUsers, s)) return 4638;
  // Class 1 judges custom sizes by their edges and has its own message. A size within the limits
  // is not yet accepted; it goes on to the table lookup.
  if (c == 1 && InSet(kUsers, s) && !EdgesWithin(sizes, s, 1820, 2970, 1820, 4320)) return 4648;
  if (c == 0 && (InSet(kUser1to5, s) || s == 36)) return 4638;
  const StapleSizes* table = c == 0 ? &kStapleSizes0 : c == 1 ? &kStapleSizes1 : c == 2 ? &kStapleSizes2
                             : c == 4 ? &kStapleSizes4 : nullptr;
  // Classes without a table have no further size rule and pass.
  if (!table) return 0;
  return StapleSizeAllowed(*table, st, s, Landscape(orientation, nupIndex)) ? 0 : 4638;
}

UINT PunchSizeRefusal(int s, int nupIndex, int orientation, int pu, int model) {
  const int c = rtnset::Class();
  // Only the low 16 bits of the model take part in the comparisons below.
  const int16_t m = static_cast<int16_t>(model);
  // Outside these cases any punch passes. On class 0 only model 6 is checked, and only from layout
  // 400 up.
  const bool applies = c == 1 || c == 4 || (c == 0 && m == 6 && rtnset::Layout() >= 400);
  if (!applies || pu == 1) return 0;
  if (InSet(kUsers, s)) return 4645;
  if (pu == 6) return s == 1 ? 0 : 4645;
  uint64_t upright = Sizes(4, 5) | Size(9), across = Sizes(2, 3) | Size(12);
  // These two models also take size 4 across. Punch 2 on a landscape-like sheet of size 4
  // therefore passes for them and gets 4645 on other models.
  if (m == 114 || m == 120) across |= Size(4);
  const bool landscape = Landscape(orientation, nupIndex);
  if (In(pu, {2, 3})) return InSet(landscape ? across : upright, s) ? 0 : 4645;
  // Punches 4 and 5 use the two size sets the other way round from 2 and 3, as they do for the
  // opposite orientation.
  if (In(pu, {4, 5})) return InSet(landscape ? upright : across, s) ? 0 : 4645;
  return 4645;
}

}  // namespace

int CheckStapleForSizeRtn(const LegacyPrinterHandle* h, const LegacySettings*, int outPaper, int nupIndex,
                          int orientation, int staple, RtnUserSizes sizes) {
  return Answer(h, StapleSizeRefusal(outPaper, nupIndex, orientation, staple, sizes));
}

int CheckPunchForSizeRtn(const LegacyPrinterHandle* h, const LegacySettings*, int outPaper, int nupIndex,
                         int orientation, int punch, int model) {
  return Answer(h, PunchSizeRefusal(outPaper, nupIndex, orientation, punch, model));
}

int CheckStapleForSourceRtn(const LegacyPrinterHandle* h, const LegacySettings*, int source, int staple) {
  // Staples 10 and 11 need source 1 or 17; other staples pass with any source. Punch 6 follows the
  // same rule in the check below.
  if ((staple == 10 || staple == 11) && source != 1 && source != 17) return Refused(Flags(h), 4640, true);
  return 1;
}

int CheckPunchForSourceRtn(const LegacyPrinterHandle* h, const LegacySettings*, int source, int punch) {
  if (punch == 6 && source != 1 && source != 17) return Refused(Flags(h), 4646, true);
  return 1;
}

int CheckStapleForPunchRtn(const LegacyPrinterHandle* h, const LegacySettings*, int punch, int staple) {
  if (rtnset::Class() == 2) return 1;
  // Punch 2 allows staples 1, 2, 4 and 9, so staple 3 with it gives 4641.
  return Answer(h, InCodes(EntryOf(kStaplesByPunch, punch), staple) ? 0 : 4641);
}

int CheckStapleForBindingMarginRtn(const LegacyPrinterHandle* h, const LegacySettings*, int bindingMargin,
                                   int staple) {
  // Applies to class 2 as well, unlike the punch checks. Staples 10 and 11 fit only margin 1, as
  // no other entry holds them.
  return Answer(h, InCodes(EntryOf(kStaplesByMargin, bindingMargin), staple) ? 0 : 4633);
}

int CheckPunchForBindingMarginRtn(const LegacyPrinterHandle* h, const LegacySettings*, int bindingMargin,
                                  int punch) {
  if (rtnset::Class() == 2) return 1;
  // Margins 8 and 9 allow punch 1 or 5. Punch 6 fits margin 1 only.
  return Answer(h, InCodes(EntryOf(kPunchesByMargin, bindingMargin), punch) ? 0 : 4634);
}

int CheckStapleForDuplexRtn(const LegacyPrinterHandle* h, const LegacySettings*, int duplex, int nupIndex,
                            int orientation, int staple, int model) {
  if (In(rtnset::Class(), {3, 8}) || IsRtnModelCode4or5(model) || duplex == 1) return 1;
  // Staples 10 and 11 are in neither mask, so where this rule applies they need duplex 1.
  constexpr uint32_t kShort = Codes({1, 2, 3, 6, 7, 8, 9}), kLong = Codes({1, 2, 3, 4, 5, 7, 9});
  const bool landscape = Landscape(orientation, nupIndex);
  // A duplex value other than 1, 2 or 3 keeps the mask empty and is refused with any staple, even
  // 1.
  uint32_t allowed = 0;
  // A landscape-like sheet swaps the two masks. With duplex 2, staple 4 gets 4643 on a
  // portrait-like sheet and passes on a landscape-like one.
  if (duplex == 2) allowed = landscape ? kLong : kShort;
  if (duplex == 3) allowed = landscape ? kShort : kLong;
  return Answer(h, InCodes(allowed, staple) ? 0 : 4643);
}

int CheckPunchForDuplexRtn(const LegacyPrinterHandle* h, const LegacySettings*, int duplex, int, int, int punch,
                           int) {
  return Answer(h, punch != 1 && duplex == 2 ? 4647 : 0);
}

// Only answers 1 or 0 and reports nothing, so the caller decides what a margin that can't be
// placed means.
int IsBindingMarginPlaceableRtn(int bindingMargin, int orientation, int nupIndex, int duplex) {
  // Margin 1 is accepted before the lookup, so it passes even for a duplex value with no table
  // entry.
  if (bindingMargin == 1) return 1;
  constexpr uint32_t kPortrait[] = {Codes({1, 2, 6, 7, 8}), Codes({1, 2, 8}), Codes({1, 6, 7})};
  constexpr uint32_t kLandscape[] = {Codes({1, 3, 4, 5, 9}), Codes({1, 3, 4}), Codes({1, 5, 9})};
  // Duplex is the 1-based index into the table. Duplex 2 on a portrait-like sheet allows margins
  // 1, 2 and 8, so margin 6 gives 0, while duplex 3 accepts it.
  const uint32_t allowed = Landscape(orientation, nupIndex) ? EntryOf(kLandscape, duplex) : EntryOf(kPortrait, duplex);
  return InCodes(allowed, bindingMargin) ? 1 : 0;
}

int CheckOHPInsertForCopiesRtn(const LegacyPrinterHandle* h, const LegacySettings*, int copies,
                               int ohpInsertSheetBin, int collate, int paperType, int source, int) {
  const bool traySet = ohpInsertSheetBin != 1;  // any tray but None
  // In these classes the number of copies matters and collate does not: source 6, paper type 6, a
  // tray and two copies give 4662. In the others it is the reverse, and a tray with collate 2
  // gives 4504 even for one copy.
  if (In(rtnset::Class(), {2, 3, 6, 7}))
    return Answer(h, source == 6 && paperType == 6 && traySet && copies >= 2 ? 4662 : 0);
  return Answer(h, traySet && collate == 2 ? 4504 : 0);
}

int CheckCoverForCopiesRtn(const LegacyPrinterHandle* h, const LegacySettings*, int copies, DWORD flags,
                           int collate, int coverType) {
  // Several copies with cover type 3 need both a collate value other than 2 and the hard disk
  // flag. Two copies with collate 1 pass with the flag and get 4661 without it; a single copy
  // passes either way.
  const bool refused = IsRtnDriverClass2to8() && copies > 1 && coverType == 3 &&
                       (collate == 2 || !rtnset::Has(flags, rtnopt::kHardDisk));
  return Answer(h, refused ? 4661 : 0);
}
