// The hand-written converter of CQvDdmVantoro2FO: staple positions with the four-point positions.

#include "platform/win/winbase.h"
#include "settingslib/models/vantoro/vantoro2fo_print.h"
#include "settingslib/rules/finishing_kit.h"
#include "settingslib/rules/value_kit.h"

namespace vantoro::v2fo {
namespace {

using finishing::ChoosePositionAsItNeeds;
using finishing::Position;
using finishing::PositionChoice;
using value_tests::Is;

bool IsWord(const char* value, const char* word) { return lstrcmpiA(value, word) == 0; }

// The four-point words; each has one oriented form, "PORT" or "LAND".
constexpr Position kQuads[] = {
    {"LeftQuad", 2827, 2570, false},
    {"TopQuad", 2313, 2827, false},
    {"RightQuad", 3084, 2313, false},
    {"BottomQuad", 2570, 3084, false},
};
struct OrientedQuad {
  const char* word;
  Position position;
};
constexpr OrientedQuad kOrientedQuads[] = {
    {"LeftQuadPORT", {"LeftQuad", 2827, 2570, true}},
    {"TopQuadLAND", {"TopQuad", 2313, 2827, true}},
    {"RightQuadPORT", {"RightQuad", 3084, 2313, true}},
    {"BottomQuadLAND", {"BottomQuad", 2570, 3084, true}},
};

}  // namespace

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {326, 342, 7, 4097};
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up before the word and its conditions.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return 0;
  auto write = [&](Arg position, Arg mixed, Arg orientation) {
    if (!set) return 1;
    const Arg v[] = {position, mixed, orientation, kAnyValue};
    return AssignAttributeValues(&local, v);
  };
  if (IsWord(value, "None")) return write(0, 0, kAnyValue);
  const auto refused = [&] { return CAttrConverter::Convert(keywordId, value, set); };
  // In steps: without a finisher nothing but "None"; the words up to the four-point ones need no more.
  if (inSteps_ && Is(set, 807, 0)) return refused();
  const auto always = [] { return true; };
  // Otherwise each word asks the finisher once it matched: any finisher for the positions, type 4 for the
  // four-point ones.
  const auto anyFinisher = [&] { return inSteps_ || !Is(set, 807, 0); };
  const auto fourPointFinisher = [&] { return Is(set, 807, 4); };
  if (IsWord(value, "TopLeft")) return anyFinisher() ? write(774, 0, kAnyValue) : refused();
  if (IsWord(value, "MixSize")) return anyFinisher() ? write(1542, 1, kAnyValue) : refused();
  if (IsWord(value, "MixSize2")) return anyFinisher() ? write(1799, 1, kAnyValue) : refused();
  // The words are known without the sheet; the sheet is read once the condition holds.
  auto position = [&](std::span<const Position> positions, auto finisher) {
    if (!ChoosePositionAsItNeeds(value, positions, nullptr).matched) return -1;
    if (!finisher()) return refused();
    const PositionChoice c = ChoosePositionAsItNeeds(value, positions, set);
    return write(c.code, 0, c.orientation);
  };
  if (const int r = position(finishing::kStaplePositions, anyFinisher); r >= 0) return r;
  if (inSteps_) {
    // The four-point words only with the finisher of type 4.
    if (!fourPointFinisher()) return refused();
    if (const int r = position(kQuads, always); r >= 0) return r;
    for (const OrientedQuad& q : kOrientedQuads)
      if (IsWord(value, q.word))
        if (const int r = position(std::span(&q.position, 1), always); r >= 0) return r;
    return refused();
  }
  if (const int r = position(kQuads, fourPointFinisher); r >= 0) return r;
  for (const OrientedQuad& q : kOrientedQuads)
    if (IsWord(value, q.word))
      if (const int r = position(std::span(&q.position, 1), fourPointFinisher); r >= 0) return r;
  return refused();
}

}  // namespace vantoro::v2fo
