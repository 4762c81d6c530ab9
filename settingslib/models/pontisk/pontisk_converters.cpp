// The hand-written setting and device-option converters of CQvDdmPontisk_a.
#include "platform/win/winbase.h"
#include "settingslib/models/frelsk/frelsk_rules.h"
#include "settingslib/models/pontisk/pontisk_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"

namespace pontisk {

using value_tests::Is;
using words::kOne;
using words::kZero;

namespace {
inline constexpr LONG kOneOrThree[] = {1, 3, kListEnd};
inline constexpr LONG kSaddle[] = {11, kListEnd};
// lstrcmpiA ignores case, so "faceuptray" matches "FaceUpTray" too.
bool Word(const char* value, const char* word) { return lstrcmpiA(value, word) == 0; }
}  // namespace

// Keywords other than 1168, a null value and a failed target lookup go to the base class. Without
// a set the lookup is skipped, and ConvertWord gets an empty `local` that it must not write
// through.
int AC_OutputSelection::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  if (keywordId != 1168 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  return ConvertWord(keywordId, value, set, local);
}

int AC_OutputSelection::ConvertWord(LONG keywordId, const char* value, CAttrSet* set, CAttrSet& local) {
  // The values stand in the order of kTargets: 444, then 266. Without a set nothing is written and
  // an accepted word still answers 1.
  auto write = [&](Arg destination, Arg bin) {
    const Arg v[] = {destination, bin};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (Word(value, "NotSpecified")) {
    // The finisher first, then what its row asks.
    LONG bin = 1;
    // Finisher 1 sends unstapled output (320 at 0) to bin 1 and stapled output to 12. A finisher
    // value other than 1 or 3 keeps bin 1.
    if (Is(set, 807, 1)) {
      bin = AttrValueIn(set, 320, kZero) ? 1 : 12;
    } else if (Is(set, 807, 3)) {
      // Saddle stitched or folded sheets go to the booklet tray.
      const bool booklet =
          AttrValueIn(set, 794, kOne) && (AttrValueIn(set, 320, kSaddle) || !AttrValueIn(set, 4097, kZero));
      // With finisher 3 and 794 at 1, folding 4 without staples gives bin 21. With 794 at 0 the
      // same job gives 23, and a staple gives 12.
      bin = booklet ? 21 : (AttrValueIn(set, 320, kZero) ? 23 : 12);
    }
    return write(0, bin);
  }
  // A word whose option is absent is not written here; it falls through to the base class like an
  // unknown word.
  if (Word(value, "HighCapacityStacker") && AttrValueIn(set, 807, kOneOrThree)) return write(1, 12);
  if (Word(value, "FaceUpTray") && AttrValueIn(set, 780, kOne)) return write(2, 15);
  return CAttrConverter::Convert(keywordId, value, set);
}

// The device corrections look their targets up first, then test the options.
int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334, 331};
  value_tests::Targets targets(set, kTargets, value_tests::GateAt::AfterTheTargets, [set] { return Is(set, 771, 0); });
  if (!targets) return 1;
  // Offset stacking is cleared only when 331 is 2 and 18 is 1. The write below clears 334 in
  // either case and leaves 331 as it stands.
  if (Is(set, 331, 2) && Is(set, 18, 1)) targets.Write({0, 0});
  targets.Write({0, kAnyValue});
  return 1;
}

int DEVAC_HddToOffset::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {331};
  // Both options must be 0: either one alone keeps 331. The hard disk option 771 plays no part
  // here.
  value_tests::Targets targets(set, kTargets, value_tests::GateAt::AfterTheTargets,
                               [set] { return Is(set, 770, 0) && Is(set, 807, 0); });
  if (targets) targets.Write({0});
  return 1;
}

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 320, 326, 4112, 4097};
  value_tests::Targets targets(set, kTargets, value_tests::GateAt::AfterTheTargets, [set] { return Is(set, 794, 0); });
  if (!targets) return 1;
  // This write also clears 4097, so after saddle stitching the folding test below no longer holds.
  // With folding alone, the second write keeps 320 and 326.
  if (Is(set, 320, 11)) targets.Write({23, 0, 0, 0, 0});
  // The folding as it now stands.
  if (!Is(set, 4097, 0)) targets.Write({23, kAnyValue, kAnyValue, 0, 0});
  return 1;
}

}  // namespace pontisk
