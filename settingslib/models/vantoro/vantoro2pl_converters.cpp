// The hand-written converters of CQvDdmVantoro2PL: the output selection with the mailbox bins, and punching
// with any finisher.
#include <algorithm>
#include <string>

#include "platform/win/winbase.h"
#include "settingslib/models/vantoro/vantoro2pl_print.h"
#include "settingslib/rules/value_kit.h"

namespace vantoro::v2pl {
namespace {

using value_tests::Is;

bool IsWord(const char* value, const char* word) { return lstrcmpiA(value, word) == 0; }

}  // namespace

int AC_OutputSelection::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  if (keywordId != 1168 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once, first; then the rows in order, each asking its conditions only when its word
  // is the value. A word is written through the targets found.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg selection, Arg bin) {
    const Arg v[] = {selection, bin};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  static constexpr LONG kFinishers[] = {16, 4, kListEnd};
  if (IsWord(value, "NotSpecified")) {
    if (!AttrValueIn(set, 807, kFinishers)) return write(0, 1);
    if (AttrValueIn(set, 807, kFinishers)) {
      static constexpr LONG kThreeFolds[] = {2, 3, kListEnd};
      LONG bin = 23;
      if (Is(set, 794, 1) && !Is(set, 4112, 0))
        bin = 21;
      else if (!Is(set, 326, 0))
        bin = 12;
      else if (!Is(set, 344, 0) || Is(set, 4097, 6))
        bin = 23;
      else if (AttrValueIn(set, 4097, kThreeFolds))
        bin = 20;
      return write(0, bin);
    }
  }
  // A mailbox word asks the finisher, the booklet tray, the sorter and its bin.
  for (LONG k = 1; k <= 10; ++k)
    if (IsWord(value, ("MailBox" + std::to_string(k)).c_str()))
      return Is(set, 807, 16) && Is(set, 794, 1) && Is(set, 772, 1) && Is(set, 812 + static_cast<DWORD>(k), 1)
                 ? write(k + 2, k + 1)
                 : CAttrConverter::Convert(keywordId, value, set);
  if (IsWord(value, "HighCapacityStacker") && AttrValueIn(set, 807, kFinishers)) return write(1, 12);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Punch::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != 1042 || !value) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  if (!PunchTargetsFound(set, local)) return CAttrConverter::Convert(keywordId, value, set);
  // "None" needs nothing; the positions and "MixSize" ask for a finisher and a punch unit at their word.
  static constexpr const char* kPunchWords[] = {"Left",     "Upper",     "Right",     "Bottom",
                                                "LeftLAND", "LeftPORT",  "UpperLAND", "UpperPORT",
                                                "RightLAND", "RightPORT", "MixSize"};
  const bool punchWord = std::ranges::any_of(kPunchWords, [&](const char* w) { return IsWord(value, w); });
  // The row of a position word is the pages per sheet's, then the orientation's, read in that order.
  const int taken = PunchWords(value, set, local, punchWord && !Is(set, 807, 0) && !Is(set, 1058, 0),
                               finishing::SheetReads::PagesFirst);
  return taken >= 0 ? taken : CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace vantoro::v2pl
