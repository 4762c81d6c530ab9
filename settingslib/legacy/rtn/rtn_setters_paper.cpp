// RTN common setters: paper, trays and output.
#include "platform/spool/devmode.h"
#include "settingslib/legacy/rtn/rtn_checks.h"
#include "settingslib/legacy/rtn/rtn_setter_support.h"
#include "settingslib/legacy/rtn/rtn_setters.h"

using namespace rtnset;
namespace opt = rtnopt;

namespace {

// Words 2001 and 2009 both give tray code 6. No entry uses code 0, because the setters take a 0
// from CodeOf to mean that the word is not listed, so a new entry must keep clear of it.
constexpr WordCode kPaperSourceWords[] = {{2000, 1}, {2001, 6}, {2009, 6},  {2002, 2},  {2003, 3},
                                          {2004, 4}, {2005, 5}, {2006, 19}, {2007, 20}, {2008, 21},
                                          {2010, 8}, {2012, 17}, {2013, 7}, {2014, 13}, {2015, 14}};
// The codes jump from 13 to 18 and from 21 to 27. OutBinRefusal tests them as ranges such as 2 to
// 11 and 18 to 21, so a renumbered bin would fall under another bin's rule.
constexpr WordCode kOutBinWords[] = {{2024, 1},  {2031, 2},  {2032, 3},  {2033, 4},  {2034, 5},  {2035, 6},
                                     {2036, 7},  {2037, 8},  {2038, 9},  {2039, 10}, {2040, 11}, {2062, 12},
                                     {2055, 13}, {2042, 18}, {2045, 19}, {2048, 20}, {2051, 21}, {2063, 27},
                                     {2064, 28}, {2065, 29}, {2066, 30}, {2067, 31}};
// Sizes PaperSize and OutPaper share.
constexpr WordCode kSizeWords[] = {
    {2071, 2},  {2075, 3},  {2072, 4},  {2076, 5},  {2073, 6},  {2078, 7},  {2100, 8},  {2080, 9},  {2082, 10},
    {2084, 11}, {2086, 12}, {2101, 13}, {2098, 14}, {2102, 15}, {2108, 16}, {2109, 17}, {2093, 18}, {2094, 19},
    {2095, 20}, {2096, 21}, {2097, 22}, {2074, 23}, {2077, 24}, {2089, 25}, {2090, 26}, {2091, 27}, {2092, 28},
    {2110, 29}, {2104, 32}, {2105, 33}, {2106, 34}, {2111, 36}, {2112, 37}, {2113, 38}, {2114, 39}, {2115, 40},
    {2116, 41}, {2117, 42}, {2120, 45}, {2121, 46}, {2122, 47}, {2124, 48}, {2125, 49}, {2126, 50}, {2127, 51},
    {2128, 52}, {2129, 53}, {2130, 54}, {2131, 55}, {2132, 56}, {2133, 57}, {2134, 58}, {2135, 59}};
// OutPaper's own words.
constexpr WordCode kOutPaperOnlyWords[] = {{2070, 1},  {2079, 9},  {2081, 10}, {2083, 11},
                                           {2085, 12}, {2087, 14}};
// These words are in neither of the tables OutPaper searches, so 2118 and 2119 are known to
// PaperSize and unknown to OutPaper.
constexpr WordCode kPaperSizeOnlyWords[] = {{2118, 43}, {2119, 44}};
// Ids 2217 to 2228 are absent because CommonSetNupRtn works out their codes, which repeat 2 to 7
// of this table.
constexpr WordCode kNupWords[] = {{2210, 1},  {2211, 2},  {2212, 3},  {2213, 4},  {2214, 5},  {2215, 6},
                                  {2216, 7},  {2229, 20}, {2230, 21}, {2231, 22}, {2232, 23}, {2233, 24},
                                  {2234, 25}, {2235, 26}, {2236, 27}, {2237, 28}, {2238, 29}, {2239, 30},
                                  {2240, 31}};
// Code 1 is the one that CommonSetDuplexRtn stores without asking for a duplex unit.
constexpr WordCode kDuplexWords[] = {{2902, 1}, {2252, 2}, {2251, 3}};
// CommonSetOffsetCatchRtn picks one of the two offset tables by driver class. Word 2900 is unknown
// to this one, while 2441 and 2442 are unknown to the other.
constexpr WordCode kOffsetWords2to8[] = {{2441, 2}, {2442, 3}, {2901, 1}, {2902, 1}};
constexpr WordCode kOffsetWordsOthers[] = {{2900, 2}, {2901, 1}, {2902, 1}};
constexpr WordCode kOrientationWords[] = {{2909, 1}, {2910, 2}};
// The order of the entries counts, since PaperTypeForAPS reads just the front of the table. Some
// ids also stand in kSizeWords with another code: 2093 is 14 here and 18 there.
constexpr WordCode kPaperTypeWords[] = {
    {2310, 1},  {2312, 2},  {2313, 3},  {2314, 4},  {2315, 5},  {2175, 6},  {2316, 7},  {2317, 8},  {2318, 9},
    {2323, 10}, {2324, 11}, {2325, 12}, {2326, 13}, {2093, 14}, {2094, 15}, {2095, 16}, {2096, 17}, {2097, 18},
    {2311, 19}, {2319, 20}, {2321, 22}, {2322, 23}, {2078, 24}, {2327, 25}, {2328, 26}, {2330, 28}, {2331, 29},
    {2332, 30}, {2333, 31}, {2368, 32},
    // PaperType only, not PaperTypeForAPS.
    {2351, 33}, {2352, 34}, {2353, 35}, {2354, 36}, {2355, 36}, {2356, 37}};
// The number of entries above the divider in kPaperTypeWords. A word added above it needs this
// raised by one, or the last shared word, 2368, drops out of PaperTypeForAPS.
constexpr size_t kPaperTypeForApsWords = 30;
// The codes run against the ids here: 2200 gives 2 and 2201 gives 1.
constexpr WordCode kMsiOrientWords[] = {{2200, 2}, {2201, 1}};
constexpr WordCode kOutputSelectionWords[] = {{2962, 1}, {2963, 2}, {2964, 3}, {2965, 4},  {2966, 5},
                                              {2967, 6}, {2968, 7}, {2969, 8}, {2970, 9},  {2971, 10},
                                              {2972, 11}, {2973, 12}, {2974, 13}};

// Looks in the setter's own words first and in the shared sizes when that gives 0. For OutPaper,
// 2079 gives 9 from its own table and 2080 gives the same 9 from the shared one; for PaperSize,
// 2079 ends as 0, which is unlisted.
int16_t SizeCode(std::span<const WordCode> own, LONG value) {
  int16_t code = CodeOf(own, value);
  return code ? code : CodeOf(kSizeWords, value);
}

// Raises a flag in dmFields and leaves the DEVMODE's value members alone. A null devmode is
// skipped, so callers may have none to offer.
void MarkDevmode(BYTE* devmode, DWORD field) {
  if (devmode) reinterpret_cast<DEVMODEA*>(devmode)->dmFields |= field;
}

// The tray rules by driver class; 0 when the code may stand, else the message.
UINT PaperSourceRefusal(int code, DWORD f, const BYTE* devmode) {
  const bool one = Has(f, opt::kOneTrayUnit), three = Has(f, opt::kThreeTrayUnit),
             large = Has(f, opt::kThreeTrayUnitLarge);
  // Each class first refuses codes outside its own list and then those whose tray option is
  // missing. The order decides which message comes out when both would apply.
  switch (Class()) {
    case 2: case 6:
      if (!Between(code, 1, 6) && code != 13 && code != 14) return 4356;
      // Codes 1, 2 and 6 need no tray unit. Code 4 gives 4657 with no unit, 4658 with the one-tray
      // unit and 4660 with the large unit, and it stands with the three-tray unit alone. The
      // limits add up when several units are flagged: one-tray plus large still refuses code 13
      // with 4658.
      if (!one && !three && !large && !In(code, {1, 2, 6})) return 4657;
      if (one && In(code, {4, 5, 13, 14})) return 4658;
      if (three && In(code, {13, 14})) return 4659;
      if (large && In(code, {4, 5})) return 4660;
      return 0;
    case 7:
      if (!Between(code, 1, 6)) return 4356;
      // The large unit does not count for this class, so with that flag alone code 3 is still
      // refused.
      if (!one && !three && !In(code, {1, 2, 6})) return 4657;
      if (one && In(code, {4, 5})) return 4658;
      return 0;
    case 0: case 1:
      if (!Between(code, 1, 8) && code != 17) return 4356;
      if (code == 8 && !Has(f, opt::kHighCapacityFeeder)) return 4591;
      // Code 17 depends on the caller's DEVMODE: a driver version of 0x5000 or above refuses it,
      // and without a devmode it stands.
      if (code == 17 && devmode && reinterpret_cast<const DEVMODEA*>(devmode)->dmDriverVersion >= 0x5000) return 4356;
      return 0;
    case 4:
      if (!Between(code, 1, 6) && !In(code, {8, 19, 20, 21})) return 4356;
      // Here the option closes a tray instead of opening it: code 3 is refused when the multi-tray
      // flag is set.
      if (code == 3 && Has(f, opt::kMultiTray)) return 4790;
      if (code == 8 && !Has(f, opt::kHighCapacityFeeder)) return 4591;
      return 0;
    case 5:
      if (!Between(code, 1, 6)) return 4356;
      if (code == 5 && !one) return 4750;
      return 0;
    case 3:
      if (!Between(code, 1, 6)) return 4356;
      if (code == 5 && !one) return 4750;
      if (code == 6 && !Has(f, opt::kManualTray)) return 4362;
      return 0;
    case 8:
      // This class looks at no option flags; the code list alone decides.
      return Between(code, 1, 6) || code == 13 || code == 14 ? 0 : 4356;
    default:
      return 4356;
  }
}

// Returns 0 when the bin may stand, else the message number. As with the trays, the class's code
// list is tested before the options.
UINT OutBinRefusal(int code, DWORD f, WORD finisherTray, int model, int g) {
  const bool finisher = Has(f, opt::kFinisher), side = Has(f, opt::kSideTray), mailbox = Has(f, opt::kMailbox);
  const int c = Class();
  // Class 2 is split by model: group B shares the rules of class 6, and the other class 2 models
  // reach the switch below, where code 1 is the sole bin.
  if ((c == 2 && IsRtnModelGroupB(model)) || c == 6) {
    if (!In(code, {1, 12, 13})) return 4355;
    if (code == 12 && !finisher) return 4843;
    if (code == 13 && !side) return 4749;
    return 0;
  }
  switch (c) {
    case 2:
      return code == 1 ? 0 : 4356;
    case 8:
      if (!In(code, {1, 30, 31}) || (static_cast<int16_t>(model) == 115 && code != 1)) return 4355;
      if (code == 30 && !Has(f, opt::kRearTray)) return 4851;
      return 0;
    case 7:
      if (!In(code, {1, 13})) return 4355;
      if (code == 13 && !side) return 4749;
      return 0;
    case 5:
      if (!Between(code, 1, 13) && !Between(code, 18, 21) && code != 27) return 4355;
      // The sorting tray and the other bins exclude each other. With the tray, anything but 27
      // gives 4810; without it, 27 gives 4811. Code 27 then passes the option tests below, since
      // none of their ranges holds it.
      if (Has(f, opt::kSortingTray)) {
        if (code != 27) return 4810;
      } else if (code == 27) {
        return 4811;
      }
      if (Between(code, 2, 11) && !mailbox) return 4613;
      if ((code == 12 || Between(code, 18, 21)) && !finisher) return 4843;
      if (code == 13 && !side) return 4749;
      return 0;
    case 3:
      if (!In(code, {1, 12, 13})) return 4355;
      // A finisher opens both 12 and 13. Without one, 12 is refused and 13 still stands if there
      // is a side tray.
      if (!finisher) {
        if (code == 12) return 4843;
        if (code == 13 && !side) return 4749;
      }
      return 0;
    case 4:
      if (!In(code, {1, 12})) return 4355;
      if (code == 12 && !finisher) return 4843;
      return 0;
    case 1:
      // These two models have bins 28 and 29, each with its own option, and their code 12 does not
      // depend on finisherTray.
      if (In(static_cast<int16_t>(model), {114, 120})) {
        if (!In(code, {1, 12, 28, 29})) return 4355;
        if (code == 12 && !finisher) return 4843;
        if (code == 28 && !Has(f, opt::kTriFoldTray)) return 4842;
        if (code == 29 && !Has(f, opt::kBookletTray)) return 4841;
        return 0;
      }
      if (!In(code, {1, 12})) return 4355;
      if (code == 12 && !finisher) return 4843;
      // For the other class 1 models the finisher flag is not enough: code 12 also needs a nonzero
      // finisherTray. The flag is tested first, so a missing finisher gives 4843 and not 4635.
      if (code == 12 && finisherTray == 0) return 4635;
      return 0;
    default:
      // Class 0 lands here, as does any class number not handled above. Bins 2 to 11 need a
      // mailbox or a finisher, while 12 needs either finisher flag.
      if (LayoutIs1(g)) return 4356;
      if (!Between(code, 1, 12)) return 4355;
      if (Between(code, 2, 11) && !mailbox && !finisher) return 4613;
      if (code == 12 && !finisher && !Has(f, opt::kSecondFinisher)) return 4843;
      return 0;
  }
}

// Returns 0 or 4356. Classes 0 and 1 pass the switch with listed still true and are narrowed
// further down.
UINT PaperTypeRefusal(int code, int model, int g) {
  const int c = Class();
  const int16_t m = static_cast<int16_t>(model);
  bool listed = true;
  switch (c) {
    case 8: listed = In(code, {1, 2, 6, 12}) || Between(code, 14, 18); break;
    case 3: case 5: listed = In(code, {1, 2, 6}); break;
    case 7:
      // Codes 33 to 37 are open to model 113 alone, so word 2351 (code 33) is refused on the other
      // class 7 models.
      listed = Between(code, 1, 6) || Between(code, 10, 12) || Between(code, 14, 19) || Between(code, 22, 26) ||
               Between(code, 28, 31) || (Between(code, 33, 37) && m == 113);
      break;
    case 6:
      listed = Between(code, 1, 6) || Between(code, 10, 18) || In(code, {22, 23, 28, 29});
      break;
    case 2: listed = Between(code, 1, 6) || Between(code, 10, 18); break;
    default: break;
  }
  if (!listed) return 4356;
  // Applies to every class, including those whose list above holds 3 and 5.
  if (In(code, {3, 5}) && LayoutIs1(g)) return 4356;
  if (c == 0) {
    // The three tests together leave model 6 with codes 1 to 8, 10 and 20, and the other class 0
    // models with 1 to 10.
    if (!Between(code, 1, 10) && code != 20) return 4356;
    if (code == 20 && m != 6) return 4356;
    if (code == 9 && m == 6) return 4356;
  } else if (c == 1 && !In(code, {1, 2, 4, 6, 7, 10})) {
    return 4356;
  }
  return 0;
}

UINT OutputSelectionRefusal(int code, DWORD f, WORD finisherTray, int model) {
  const bool finisher = Has(f, opt::kFinisher);
  const int16_t m = static_cast<int16_t>(model);
  switch (Class()) {
    case 1:
      if (!In(code, {1, 2})) return 4355;
      if (code == 2 && !finisher) return 4843;
      if (code == 2 && m == 3 && finisherTray == 0) return 4635;
      return 0;
    case 2:
      if (!In(code, {1, 2, 3})) return 4355;
      if (code == 2 && !finisher) return 4843;
      if (code == 3 && !Has(f, opt::kSideTray)) return 4850;
      return 0;
    case 8:
      // Model 115 is left with code 1, just as OutBinRefusal leaves it with bin 1.
      return In(code, {1, 3}) && !(m == 115 && code == 3) ? 0 : 4355;
    case 0:
      if (!In(code, {1, 2}) && !Between(code, 4, 13)) return 4355;
      // The second finisher stands in for the first on model 6 only.
      if (code == 2 && !finisher && !(m == 6 && Has(f, opt::kSecondFinisher))) return 4843;
      if (Between(code, 4, 13) && !Has(f, opt::kMailbox) && !finisher) return 4849;
      return 0;
    default:
      // CommonSetOutputSelectionRtn has already turned these classes away.
      return 0;
  }
}

}  // namespace

// The pattern of the parked setters: turn the word into a code, hand field and code to ParkedCode,
// run the checks, and call Keep once they have all passed. A refusal returns before Keep, so a new
// check belongs between the two. The DEVMODE flag is raised after the checks too, so a refused
// tray does not mark it.
int CommonSetPaperSourceRtn(BYTE* devmode, LegacySettings* s, LONG value, DWORD f, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  const int16_t code = CodeOf(kPaperSourceWords, value);
  if (!code) return Unlisted(L, u"PaperSource:Unknown Parameter", 0);
  ParkedCode parked(*s, rtnbits::kPaperSource, s->paperSource, code);
  if (UINT refusal = PaperSourceRefusal(code, f, devmode)) return Refuse(L, refusal);
  MarkDevmode(devmode, DM_DEFAULTSOURCE);
  parked.Keep();
  return Accept(s, rtnbits::kPaperSource, g);
}

int CommonSetOutBinRtn(LegacySettings* s, LONG value, DWORD f, WORD, WORD finisherTray, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  const int16_t code = CodeOf(kOutBinWords, value);
  if (!code) return Unlisted(L, u"OutBin:Unknown Parameter", 0);
  ParkedCode parked(*s, rtnbits::kOutBin, s->outBin, code);
  if (UINT refusal = OutBinRefusal(code, f, finisherTray, model, g)) return Refuse(L, refusal);
  parked.Keep();
  return Accept(s, rtnbits::kOutBin, g);
}

// An output size must pass the paper size check as well as its own; the second is not run when the
// first refuses. Both take L, and the setter just returns 0.
int CommonSetOutPaperRtn(LegacySettings* s, LONG value, DWORD f, int model, int g, DWORD L) {
  const int16_t code = SizeCode(kOutPaperOnlyWords, value);
  if (!code) return Unlisted(L, u"OutPaper:Unknown Parameter", 0);
  ParkedCode parked(*s, rtnbits::kOutPaper, s->outPaper, code);
  if (!CheckPaperSizeCodeAllowedRtn(code, f, model, g, L) || !CheckOutPaperCodeAllowedRtn(code, L)) return 0;
  parked.Keep();
  return Accept(s, rtnbits::kOutPaper, g);
}

int CommonSetPaperSizeRtn(LegacySettings* s, LONG value, DWORD f, int model, int g, DWORD L) {
  const int16_t code = SizeCode(kPaperSizeOnlyWords, value);
  if (!code) return Unlisted(L, u"PaperSize:Unknown Parameter", 0);
  ParkedCode parked(*s, rtnbits::kPaperSize, s->paperSize, code);
  if (!CheckPaperSizeCodeAllowedRtn(code, f, model, g, L)) return 0;
  parked.Keep();
  return Accept(s, rtnbits::kPaperSize, g);
}

int CommonSetNupRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  int16_t code = CodeOf(kNupWords, value);
  // Two ids share each code: 2217 gives code 2 with orientation 1, 2218 gives code 2 with
  // orientation 2, and 2228 gives 2 + 11 / 2 = 7 with orientation 2.
  if (!code && Between(value, 2217, 2228)) {
    // The 2-up and 4-up layouts with their paper orientation: -PORT (odd ids) and -LAND.
    code = static_cast<int16_t>(2 + (value - 2217) / 2);
    s->orientation = (value - 2217) % 2 == 0 ? 1 : 2;
    SetChange(*s, rtnbits::kOrientation);
  }
  if (!code) return Unlisted(L, u"FitToOutPaper:Unknown Parameter", 0);
  ParkedCode parked(*s, rtnbits::kNup, s->nupCode, code);
  if (!CheckNupAllowedRtn(code, g, L)) return 0;
  parked.Keep();
  return Accept(s, rtnbits::kNup, g);
}

int CommonSetDuplexRtn(BYTE* devmode, LegacySettings* s, LONG value, int, DWORD f, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  const int16_t code = CodeOf(kDuplexWords, value);
  if (!code) return Unlisted(L, u"Duplex:Unknown Parameter", 0);
  ParkedCode parked(*s, rtnbits::kDuplex, s->duplex, code);
  // Returns ahead of the layout and duplex unit tests, so word 2902 is accepted on a machine
  // without the unit. The DEVMODE flag is not raised on this path.
  if (code == 1) {
    parked.Keep();
    SetChange(*s, rtnbits::kDuplex);
    return 1;
  }
  if (LayoutIs1(g)) return Refuse(L, 4356);
  // Classes 0, 1 and 4 get through without the duplex unit flag, unless the model is 2.
  if (!Has(f, opt::kDuplexUnit) && (static_cast<int16_t>(model) == 2 || In(Class(), {2, 3, 5, 6, 7, 8})))
    return Refuse(L, 4582);
  MarkDevmode(devmode, DM_DUPLEX);
  parked.Keep();
  return Accept(s, rtnbits::kDuplex, g);
}

// There is no word table: the number itself is stored, and the list of three values keeps it
// within 16 bits.
int CommonSetResRtn(BYTE* devmode, LegacySettings* s, LONG value, int, int g, DWORD L) {
  if (!In(value, {200, 300, 600})) return Unlisted(L, u"Res:Unknown Parameter", 1);
  s->res = static_cast<int16_t>(value);
  MarkDevmode(devmode, DM_PRINTQUALITY);
  return Accept(s, rtnbits::kRes, g);
}

int CommonSetDepartmentSortRtn(LegacySettings* s, LONG value, WORD optionWordB, DWORD f, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  if (value != 0 && value != 1) return Unlisted(L, u"DepartmentSort:Unknown Parameter", 0);
  // Value 0 becomes code 2, not 0. The result goes into the collate field under the change bit
  // that Collate uses too, so the later of the two settings wins.
  const int16_t code = value == 1 ? 1 : 2;
  ParkedCode parked(*s, rtnbits::kCollate, s->collate, code);
  if (!CheckDepartmentSortAllowedRtn(code, optionWordB, f, model, L)) return 0;
  parked.Keep();
  return Accept(s, rtnbits::kCollate, g);
}

int CommonSetCopiesRtn(LegacySettings* s, LONG value, int model, int, DWORD) {
  if (Fax(model)) return 0;
  // The limit is tested on the full LONG before the cast; both limits fit in 16 bits. A count
  // outside it returns 0 and leaves the old one in place.
  const LONG most = IsRtnDriverClass2to8() ? 999 : 9999;
  if (value < 1 || value > most) return 0;
  s->copies = static_cast<int16_t>(value);
  SetChange(*s, rtnbits::kCopies);
  return 1;
}

int CommonSetOffsetCatchRtn(LegacySettings* s, LONG value, DWORD f, WORD finisherTray, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  const int16_t code = IsRtnDriverClass2to8() ? CodeOf(kOffsetWords2to8, value) : CodeOf(kOffsetWordsOthers, value);
  if (!code) return Unlisted(L, u"OffsetCatch:Unknown Parameter", 0);
  ParkedCode parked(*s, rtnbits::kOffsetCatch, s->offsetCatch, code);
  if (!CheckOffsetCatchAllowedRtn(code, f, finisherTray, model, L)) return 0;
  parked.Keep();
  return Accept(s, rtnbits::kOffsetCatch, g);
}

// Writes the same field and change bit as the oriented layouts of CommonSetNupRtn, so whichever
// runs last decides.
int CommonSetOrientationRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const int16_t code = CodeOf(kOrientationWords, value);
  if (!code) return Unlisted(L, u"Orientation:Unknown Parameter", 0);
  s->orientation = code;
  return Accept(s, rtnbits::kOrientation, g);
}

int CommonSetParameterTypeRtn(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  // Comes before the lookup, so class 4 answers an unknown word with 4356 too.
  if (Class() == 4) return Refuse(L, 4356);
  const int16_t code = CodeOf(kPaperTypeWords, value);
  if (!code) return Unlisted(L, u"ParameterType:Unknown Parameter", 1);
  ParkedCode parked(*s, rtnbits::kPaperType, s->paperType, code);
  if (UINT refusal = PaperTypeRefusal(code, model, g)) return Refuse(L, refusal);
  parked.Keep();
  return Accept(s, rtnbits::kPaperType, g);
}

int CommonSetPaperTypeForApsRtn(LegacySettings* s, LONG value, DWORD, int model, int g, DWORD L) {
  if (!Between(static_cast<int16_t>(model), 115, 117)) return Refuse(L, 4356);
  // Searches the shared front part only: 2351 is a PaperType word but unlisted here.
  const int16_t code = CodeOf(std::span(kPaperTypeWords).first(kPaperTypeForApsWords), value);
  if (!code) return Unlisted(L, u"PaperTypeFroAps:Unknown Parameter", 1);
  ParkedCode parked(*s, rtnbits::kPaperTypeForAps, s->paperTypeForAps, code);
  // Not the class 8 list of PaperTypeRefusal: this one also takes 4 and 32, and it answers with
  // 4355.
  if (Class() == 8 && !In(code, {1, 2, 4, 6, 12, 32}) && !Between(code, 14, 18)) return Refuse(L, 4355);
  parked.Keep();
  return Accept(s, rtnbits::kPaperTypeForAps, g);
}

int CommonSetMsiOrientRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const int16_t code = CodeOf(kMsiOrientWords, value);
  if (!code) return Unlisted(L, u"MsiOrient:Unknown Parameter", 0);
  s->msiOrient = code;
  return Accept(s, rtnbits::kMsiOrient, g);
}

int CommonSetOutputSelectionRtn(LegacySettings* s, LONG value, DWORD f, WORD finisherTray, int model, int g,
                                DWORD L) {
  const int c = Class(), layout = Layout();
  // The setting exists from a certain layout on, by class: class 1 is refused at layout 799 and
  // goes on at 800. Class 8 has no lower limit.
  if (!((c == 1 && layout >= 800) || (c == 0 && layout >= 850) || (c == 2 && layout >= 900) || c == 8))
    return Refuse(L, 4356);
  const int16_t code = CodeOf(kOutputSelectionWords, value);
  if (!code) return Unlisted(L, u"OutputSelection:Unknown Parameter", 0);
  ParkedCode parked(*s, rtnbits::kOutputSelection, s->outputSelection, code);
  if (UINT refusal = OutputSelectionRefusal(code, f, finisherTray, model)) return Refuse(L, refusal);
  parked.Keep();
  return Accept(s, rtnbits::kOutputSelection, g);
}
