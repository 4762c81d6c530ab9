// The hand-written converters of CQvDdmZimeko: output selection and bins, staple and punch positions.
#include <string>

#include "platform/win/winbase.h"
#include "settingslib/models/zimeko/zimeko_print.h"
#include "settingslib/rules/finishing_kit.h"
#include "settingslib/rules/value_kit.h"

namespace zimeko {
namespace {

using namespace finishing;
using value_tests::Is;
bool IsWord(const char* value, const char* word) { return lstrcmpiA(value, word) == 0; }

constexpr Arg _ = kAnyValue;

}  // namespace

int AC_OutputSelection::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kOutputSelection, kOutputBin};
  if (keywordId != 1168 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](LONG selection, LONG bin) {
    const Arg v[] = {selection, bin};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (IsWord(value, "NotSpecified")) return write(0, UnspecifiedOutputBin(set, {11}, {7, 17}));
  const bool stacker = IsWord(value, "HighCapacityStacker");
  if (value_tests::IsAny(set, kFinisher, {7, 17})) {
    if (stacker) return write(1, 12);
  } else if (Is(set, kFinisher, 16)) {
    if (stacker) return write(1, 12);
    if (IsWord(value, "OutputTray")) return write(14, 23);
  } else if (Is(set, kInnerTray, 1)) {
    if (IsWord(value, "CenterTray")) return write(13, 25);
  }
  if (Is(set, kSideTray, 1) && IsWord(value, "FaceUpTray")) return write(2, 15);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_OutBin::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kOutputBin, kOutputSelection};
  if (keywordId != 1001 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](LONG bin, Arg selection) {
    const Arg v[] = {bin, selection};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  const bool mainTray = IsWord(value, "MainTray");
  if (Is(set, kSideTray, 1) && IsWord(value, "SideJun")) return write(15, 2);
  if (Is(set, kFinisher, 11) && mainTray) return write(12, _);
  const bool sixteen = Is(set, kFinisher, 16);
  if (Is(set, kFinisher, 7) || sixteen || Is(set, kFinisher, 17)) {
    if (mainTray) return write(24, _);
    if (IsWord(value, "Finisher")) return write(12, _);
    if (sixteen && IsWord(value, "OutputTray")) return write(23, _);
    if (sixteen && IsWord(value, "BookletTray") && Is(set, kBookletTray, 1)) return write(21, _);
    if (sixteen && IsWord(value, "FoldedPaperTray") && Is(set, kFoldedPaperTray, 1)) return write(20, _);
  }
  if (Is(set, kInnerTray, 1)) {
    if (mainTray) return write(26, _);
    if (IsWord(value, "CenterUpperTray")) return write(25, 13);
  }
  if (mainTray) return write(1, _);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kStaplePosition, kStapleMixed, kOrientation, kFoldingType};
  // The words of one code each: {word, code}.
  struct Fixed {
    const char* word;
    LONG code, mixed;
  };
  static constexpr Fixed kFixed[] = {{"TopLeft", 774, 0}, {"MixSize", 1542, 1}, {"MixSize2", 1799, 1}};
  static constexpr LONG kStapleLess = 4096;
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](LONG code, LONG mixed, Arg orientation) {
    const Arg v[] = {code, mixed, orientation, _};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  auto positions = [&](const char* suffix, LONG offset, int* result) {
    for (const Fixed& f : kFixed)
      if (IsWord(value, (std::string(f.word) + suffix).c_str())) {
        *result = write(f.code + offset, f.mixed, _);
        return true;
      }
    const PositionChoice c =
        ChoosePositionAsItNeeds(value, kStaplePositions, set, SheetReads::PagesFirst, NamedForms::OwnCode, suffix, offset);
    if (c.matched) *result = write(c.code, 0, c.orientation);
    return c.matched;
  };
  int result = 0;
  if (!Is(set, kFinisher, kNoFinisher)) {
    if (positions("", 0, &result)) return result;
    if (Is(set, kFinisher, 17) && positions("StapleLess", kStapleLess, &result)) return result;
  }
  if (IsWord(value, "None")) return write(0, 0, _);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Punch::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kPunchPosition, kPunchMixed, kOrientation};
  if (keywordId != 1042 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](LONG code, LONG mixed, Arg orientation) {
    const Arg v[] = {code, mixed, orientation};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  const bool punching = value_tests::IsAny(set, kFinisher, {7, 16, 17}) &&
                        !Is(set, kPunchUnit, 0);
  if (punching) {
    if (const PositionChoice c = ChoosePositionAsItNeeds(value, kPunchPositions, set); c.matched)
      return write(c.code, 0, c.orientation);
    if (IsWord(value, "MixSize")) return write(1542, 1, _);
  }
  if (IsWord(value, "None")) return write(0, 0, _);
  return CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace zimeko
