// RTN common setters: layout and finishing.
#include "settingslib/legacy/rtn/rtn_setter_support.h"
#include "settingslib/legacy/rtn/rtn_setters.h"

using namespace rtnset;
namespace opt = rtnopt;

namespace {

constexpr WordCode kNupOrientationWords[] = {{2000, 1}, {2909, 2}, {2910, 3}};
constexpr WordCode kRotateWords[] = {{2902, 1}, {2952, 2}, {2953, 3}, {2954, 4}};
constexpr WordCode kPosterWords[] = {{2271, 1}, {2272, 2}, {2273, 3}};
constexpr WordCode kBindingMarginWords[] = {{2902, 1}, {2281, 2}, {2282, 3}, {2283, 4}, {2284, 5},
                                            {2285, 6}, {2286, 7}, {2287, 8}, {2288, 9}};
constexpr WordCode kAutoScaleWords[] = {{2900, 1}, {1071, 1}, {2901, 2}, {2902, 2}};
constexpr WordCode kPageComposeWords[] = {{2902, 1}, {2412, 2}, {2413, 3}};
constexpr WordCode kLeftRightWords[] = {{2421, 1}, {2422, 2}};
constexpr WordCode kPartitionWords[] = {{2902, 1}, {2000, 2}, {2987, 3}};
constexpr WordCode kOrientationWords[] = {{2909, 1}, {2910, 2}};
constexpr WordCode kStapleWords[] = {{2902, 1}, {2462, 2}, {2464, 3}, {2461, 4}, {2465, 5}, {2463, 6},
                                     {2466, 7}, {2467, 8}, {2468, 9}, {2469, 10}, {2470, 11}};
constexpr WordCode kPunchWords[] = {{2902, 1}, {2421, 2}, {2422, 3}, {2487, 4}, {2488, 5}, {2469, 6}};
constexpr WordCode kPunchHoleWords[] = {{2982, 1}, {2983, 2}};
constexpr WordCode kKindOfTabWords[] = {{2902, 1}, {2421, 2}, {2422, 3}};
constexpr WordCode kFoldingWords[] = {{2992, 1}, {2993, 2}, {2994, 3}, {2995, 4}, {2996, 5}};
constexpr WordCode kFoldingSideWords[] = {{3002, 1}, {3003, 2}};

// The words with a paper orientation: (LAND, PORT) pairs from `first`, code of the pair from `firstCode`.
int16_t OrientedCode(LONG value, LONG first, int pairs, int16_t firstCode, int16_t* orientation) {
  if (value < first || value >= first + 2 * pairs) return 0;
  *orientation = (value - first) % 2 == 0 ? 2 : 1;
  return static_cast<int16_t>(firstCode + (value - first) / 2);
}

// A number stored with its change bit only (the handler marks the generation).
int SetNumber(LegacySettings* s, LONG value, LONG low, LONG high, int16_t LegacySettings::*field, ChangeBit bit,
              const char16_t* unlisted, DWORD L) {
  if (value < low || value > high) return unlisted ? Unlisted(L, unlisted, 0) : 0;
  s->*field = static_cast<int16_t>(value);
  SetChange(*s, bit);
  return 1;
}

bool Models114or120(int model) { return In(static_cast<int16_t>(model), {114, 120}); }

// The finishing keywords of models 114 and 120: the code is stored first, then the option test.
template <typename Rule>
int SetFinishing(LegacySettings* s, LONG value, int model, int g, DWORD L, const Coded& k, Rule rule) {
  return SetCoded(s, value, g, L, k, [&] { return Models114or120(model) ? 0u : 4356u; }, rule);
}

}  // namespace

int CommonSetNupOrientationRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::nupOrientation, rtnbits::kNupOrientation, kNupOrientationWords,
                u"NupOrientation:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, None, NoRule);
}
int CommonSetPageRotateRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::pageRotate, rtnbits::kPageRotate, kTruth, u"PageRotate:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, None, NoRule);
}
int CommonSetRotateRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::rotate, rtnbits::kRotate, kRotateWords, u"Rotate:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, None, NoRule);
}
int CommonSetZoomFlagRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::zoom, rtnbits::kZoom, kYesNo, u"Zoom:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, None, NoRule);
}
int CommonSetApplicationZoomFlagRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::applicationZoomFlag, rtnbits::kApplicationZoomFlag, kYesNo,
                u"ApplicationZoomFlag:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, None, NoRule);
}

int CommonSetApplicationZoomRtn(LegacySettings* s, LONG value, int, int, DWORD L) {
  return SetNumber(s, value, 25, 400, &LegacySettings::applicationZoom, rtnbits::kApplicationZoom, nullptr, L);
}

int CommonSetPosterDivisionRtn(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  const Coded k{&LegacySettings::posterDivision, rtnbits::kPosterDivision, kPosterWords,
                u"PosterDivision:Unknown Parameter", 1};
  return SetCoded(s, value, g, L, k, [&] { return LayoutIs1(g) ? 4355u : 0u; }, NoRule);
}

int CommonSetPosterTonboRtn(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  const Coded k{&LegacySettings::posterTonbo, rtnbits::kPosterTonbo, kYesNo, u"PosterTonbo:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, [&] { return LayoutIs1(g) ? 4355u : 0u; }, NoRule);
}

int CommonSetBindingMarginRtn(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  const Coded k{&LegacySettings::bindingMargin, rtnbits::kBindingMargin, kBindingMarginWords,
                u"BindingMargin:Unknown Parameter", 1};
  return SetCoded(s, value, g, L, k, None, NoRule);
}

int CommonSetBindingMarginPlaceRtn(LegacySettings* s, int side, int width, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  if (side == 1) {
    s->bindingWidthFront = static_cast<int16_t>(width);
    return Accept(s, rtnbits::kBindingWidthFront, g);
  }
  if (side != 3) return Unlisted(L, u"BindingMarginPlace:Unknown Parameter", 0);
  if (LayoutIs1(g)) return Refuse(L, 4356);
  s->bindingWidthBack = static_cast<int16_t>(width);
  return Accept(s, rtnbits::kBindingWidthBack, g);
}

int CommonSetAutoScaleRtn(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  const Coded k{&LegacySettings::autoScale, rtnbits::kAutoScale, kAutoScaleWords, u"AutoScale:Unknown Parameter",
                1};
  return SetCoded(s, value, g, L, k, None, NoRule);
}

int CommonSetPageComposeTypeRtn(LegacySettings* s, DWORD f, LONG value, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  const Coded k{&LegacySettings::pageComposeType, rtnbits::kPageComposeType, kPageComposeWords,
                u"PageComposeType:Unknown Parameter", 1};
  return SetCoded(s, value, g, L, k, None, [&](int code) -> UINT {
    const bool needsUnit = static_cast<int16_t>(model) == 2 || In(Class(), {2, 3, 5, 6, 7, 8});
    return code == 3 && !Has(f, opt::kDuplexUnit) && needsUnit ? 4671 : 0;
  });
}

int CommonSetBookletDirectionRtn(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  const Coded k{&LegacySettings::bookletDirection, rtnbits::kBookletDirection, kLeftRightWords,
                u"BookletDirection:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, None, NoRule);
}
int CommonSetBookletDivisionRtn(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  const Coded k{&LegacySettings::bookletDivision, rtnbits::kBookletDivision, kYesNo,
                u"BookletDivision:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, None, NoRule);
}
int CommonSetBookletNumberRtn(LegacySettings* s, LONG value, int model, int, DWORD L) {
  if (Fax(model)) return 0;
  return SetNumber(s, value, 1, 50, &LegacySettings::bookletNumber, rtnbits::kBookletNumber,
                   u"BookletNumber:Unknown Parameter", L);
}
int CommonSetBookletMarginRtn(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  const Coded k{&LegacySettings::bookletMargin, rtnbits::kBookletMargin, kYesNo, u"BookletMargin:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, None, NoRule);
}
int CommonSetBookletAutoScaleRtn(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  const Coded k{&LegacySettings::bookletAutoScale, rtnbits::kBookletAutoScale, kYesNo,
                u"BookletAutoScale:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, None, NoRule);
}
int CommonSetBookletMarginValueRtn(LegacySettings* s, LONG value, int model, int, DWORD L) {
  if (Fax(model)) return 0;
  return SetNumber(s, value, 0, Layout() > 4 ? 500 : 160, &LegacySettings::bookletMarginValue,
                   rtnbits::kBookletMarginValue, u"BookletMarginValue:Unknown Parameter", L);
}

int CommonSetBookletPartitionRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::bookletPartition, rtnbits::kBookletPartition, kPartitionWords,
                u"BookletPartition:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, [] { return IsRtnDriverClass1From800() ? 0u : 4356u; }, NoRule);
}

int CommonSetMixPageOrientationRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::mixPageOrientation, rtnbits::kMixPageOrientation, kOrientationWords,
                u"MixPageOrientation:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, None,
                  [&](int) { return In(Class(), {2, 3, 5, 6, 7}) || Layout1Or2(g) ? 4355u : 0u; });
}

int CommonSetStapleRtn(LegacySettings* s, LONG value, DWORD f, WORD finisherTray, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  const int c = Class();
  if (c == 8) return Refuse(L, 4355);
  int16_t orientation = 0;
  int16_t code = CodeOf(kStapleWords, value);
  if (!code) code = OrientedCode(value, 2451, 5, 2, &orientation);
  if (!code) return Unlisted(L, u"Staple:Unknown Parameter", 0);
  ParkedCode parked(*s, rtnbits::kStaple, s->staple, code);
  if (code == 1) {
    parked.Keep();
    return Accept(s, rtnbits::kStaple, g);
  }
  const bool finisher = Has(f, opt::kFinisher);
  const int16_t m = static_cast<int16_t>(model);
  // Where the finishing options only warn, the position is still stored.
  auto warnIfMissing = [&](bool present, UINT message) {
    if (!present) Refuse(L, message, true);
  };
  switch (c) {
    case 3:
      warnIfMissing(finisher, 4843);
      warnIfMissing(Has(f, opt::kHardDisk), 4754);
      if (!In(code, {2, 3, 7, 9})) return Refuse(L, 4355);
      break;
    case 5:
      warnIfMissing(finisher, 4843);
      warnIfMissing(Has(f, opt::kHardDisk), 4754);
      if (!Between(code, 2, 9)) return Refuse(L, 4355);
      break;
    case 4:
      warnIfMissing(finisher, 4843);
      break;
    case 2:
      if (!IsRtnModelGroupB(model)) return Refuse(L, 4355);
      warnIfMissing(finisher, 4843);
      if (!Between(code, 2, 9)) return Refuse(L, 4355);
      break;
    case 6:
      warnIfMissing(finisher, 4843);
      if (!Between(code, 2, 9)) return Refuse(L, 4355);
      break;
    case 7:
      return Refuse(L, 4355);
    case 1:
      if (m == 3) {
        if (!finisher) return Refuse(L, 4843, true);
        if (finisherTray == 0) return Refuse(L, 4635);
        if (code == 11 && Layout() < 800) return Refuse(L, 4355);
      } else if (Models114or120(m)) {
        if (!finisher) return Refuse(L, 4843, true);
      }
      break;
    case 0:
      if (!finisher && !Has(f, opt::kSecondFinisher)) return Refuse(L, 4843, true);
      if (code == 11 && Layout() < 400) return Refuse(L, 4355);
      break;
    default:
      break;
  }
  parked.Keep();
  // The orientation that the position carries goes with it only when the position is taken.
  if (orientation) {
    s->orientation = orientation;
    SetChange(*s, rtnbits::kOrientation);
  }
  return Accept(s, rtnbits::kStaple, g);
}

int CommonSetPunchRtn(LegacySettings* s, LONG value, DWORD f, int model, int g, DWORD L) {
  const int c = Class();
  if (c == 8) return Refuse(L, 4355);
  int16_t orientation = 0;
  int16_t code = CodeOf(kPunchWords, value);
  if (!code) code = OrientedCode(value, 2481, 3, 2, &orientation);
  if (!code) return Unlisted(L, u"Punch:Unknown Parameter", 0);
  ParkedCode parked(*s, rtnbits::kPunch, s->punch, code);
  if (code != 1) {
    const bool model6 = static_cast<int16_t>(model) == 6;
    bool present;
    if (c == 1 || c == 4) {
      present = Has(f, model6 ? opt::kSecondFinisher : opt::kFinisher);
    } else {
      if (!model6) return Refuse(L, 4356);
      present = Has(f, opt::kSecondFinisher);
    }
    if (!present) return Refuse(L, 4843, true);
    if (c == 4 && code == 6) return Refuse(L, 4356);
  }
  parked.Keep();
  // The orientation that the position carries goes with it only when the position is taken.
  if (orientation) {
    s->orientation = orientation;
    SetChange(*s, rtnbits::kOrientation);
  }
  return Accept(s, rtnbits::kPunch, g);
}

int CommonSetUseSaddleStaplerRtn(LegacySettings* s, LONG value, DWORD f, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::useSaddleStapler, rtnbits::kUseSaddleStapler, kYesNo,
                u"UseSaddleStapler:Unknown Parameter"};
  return SetFinishing(s, value, model, g, L, k, [&](int) { return Has(f, opt::kBookletTray) ? 0u : 4841u; });
}
int CommonSetEnableZFoldingRtn(LegacySettings* s, LONG value, DWORD f, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::enableZFolding, rtnbits::kEnableZFolding, kYesNo,
                u"EnableZFolding:Unknown Parameter"};
  return SetFinishing(s, value, model, g, L, k, [&](int) { return Has(f, opt::kTriFoldTray) ? 0u : 4842u; });
}
int CommonSetEnableMixsizePrintRtn(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::enableMixsizePrint, rtnbits::kEnableMixsizePrint, kYesNo,
                u"EnableMixsizePrint:Unknown Parameter"};
  return SetFinishing(s, value, model, g, L, k, NoRule);
}
int CommonSetNumOfPunchHolesRtn(LegacySettings* s, LONG value, DWORD f, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::numOfPunchHoles, rtnbits::kNumOfPunchHoles, kPunchHoleWords,
                u"NumOfPunchHoles:Unknown Parameter"};
  return SetFinishing(s, value, model, g, L, k, [&](int) { return Has(f, opt::kFinisher) ? 0u : 4843u; });
}
int CommonSetKindOfTabRtn(LegacySettings* s, LONG value, DWORD f, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::kindOfTab, rtnbits::kKindOfTab, kKindOfTabWords, u"KindOfTab:Unknown Parameter"};
  return SetFinishing(s, value, model, g, L, k, [&](int) { return Has(f, opt::kTabPaperTray) ? 0u : 4844u; });
}
int CommonSetFoldingRtn(LegacySettings* s, LONG value, DWORD f, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::folding, rtnbits::kFolding, kFoldingWords, u"Folding:Unknown Parameter", 1};
  return SetFinishing(s, value, model, g, L, k, [&](int code) -> UINT {
    if (Between(code, 2, 4) && !Has(f, opt::kTriFoldTray)) return 4842;
    if (code == 5 && !Has(f, opt::kBookletTray)) return 4841;
    return 0;
  });
}
int CommonSetDirectionOfZFoldingRtn(LegacySettings* s, LONG value, DWORD f, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::directionOfZFolding, rtnbits::kDirectionOfZFolding, kLeftRightWords,
                u"DirectionOfZFolding:Unknown Parameter"};
  return SetFinishing(s, value, model, g, L, k, [&](int) { return Has(f, opt::kTriFoldTray) ? 0u : 4842u; });
}
int CommonSetDirectionOfFoldingRtn(LegacySettings* s, LONG value, DWORD f, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::directionOfFolding, rtnbits::kDirectionOfFolding, kFoldingSideWords,
                u"DirectionOfFolding:Unknown Parameter"};
  return SetFinishing(s, value, model, g, L, k,
                      [&](int) { return Has(f, opt::kTriFoldTray | opt::kBookletTray) ? 0u : 4845u; });
}
