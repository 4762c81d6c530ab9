// A device converter for trays an installed option does not give: while the option item holds a value, every
// tray setting on a tray that value lacks falls back to a tray the printer always has.
#pragma once

#include <span>

#include "settingslib/frame/attr.h"
#include "settingslib/frame/members.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/words.h"

// A tray setting and the value it falls back to; a companion item (the OHP sheets of the OHP sheets' tray)
// takes its own value with it.
struct FallbackTray {
  DWORD id;
  LONG to;
  DWORD companionId = 0;
  LONG companionTo = 0;
  // A setting gathered with the trays in its place but not a tray: never tested or written by the fallback
  // (a step after the gather may use it).
  bool gatheredOnly = false;
};
// The paper source and the OHP sheets' tray to "Auto" (the OHP sheets off), the cover and insert-sheet trays
// to "Tray1", the separator sheet off.
inline constexpr FallbackTray kSourceOhpInsertTrays[] = {{265, 7}, {389, 7, 481, 0}, {407, 1},
                                                         {408, 1}, {409, 1},          {4116, 0}};
// The same without the separator sheet, without the OHP sheets' tray, or without either.
inline constexpr FallbackTray kSourceOhpCoverTrays[] = {{265, 7}, {389, 7, 481, 0}, {407, 1}, {408, 1}, {409, 1}};
inline constexpr FallbackTray kSourceInsertTrays[] = {{265, 7}, {407, 1}, {408, 1}, {409, 1}, {4116, 0}};
inline constexpr FallbackTray kSourceCoverTrays[] = {{265, 7}, {407, 1}, {408, 1}, {409, 1}};
// The paper source and the OHP sheets' tray to "Auto" (the OHP sheets off), the cover tray (333) to "Tray1"
// with the cover (332) off.
inline constexpr FallbackTray kSourceOhpCoverSheetTrays[] = {{265, 7}, {389, 7, 481, 0}, {333, 1, 332, 0}};
// While the option item holds `option` (or `orOption`), the trays of `lacking` (to its end or to kListEnd) are
// not there.
struct LackingTrays {
  LONG option;
  std::span<const LONG> lacking;
  LONG orOption = kListEnd;
};
// The lacking trays of the usual tray modules (805 holding how many are fitted).
namespace tray_modules {
inline constexpr LONG kTrays2To4[] = {words::kTray2, words::kTray3, words::kTray4};
inline constexpr LONG kTrays3To4[] = {words::kTray3, words::kTray4};
inline constexpr LONG kTray4[] = {words::kTray4};
inline constexpr LONG kTrays2To3[] = {words::kTray2, words::kTray3};
inline constexpr LONG kTray3[] = {words::kTray3};
inline constexpr LONG kLargeTrays[] = {261, 262};
// Tray2 and Tray3 without a module, Tray3 with one.
inline constexpr LackingTrays kUpToTray3[] = {{0, kTrays2To3}, {1, kTray3}};
// Tray2 to Tray4 without a module, Tray3 and Tray4 with one.
inline constexpr LackingTrays kUpToTray4[] = {{0, kTrays2To4}, {1, kTrays3To4}};
// The same, and Tray4 with two.
inline constexpr LackingTrays kUpToTray4OfTwo[] = {{0, kTrays2To4}, {1, kTrays3To4}, {2, kTray4}};
// Tray2 to Tray4 without a module, Tray3 and Tray4 with either of two modules (1, 2).
inline constexpr LackingTrays kUpToTray4EitherModule[] = {{0, kTrays2To4}, {1, kTrays3To4}, {2, kTrays3To4}};
// The large trays with module 1, Tray3 and Tray4 with module 2.
inline constexpr LackingTrays kLargeOrTrays3To4[] = {{1, kLargeTrays}, {2, kTrays3To4}};
inline constexpr LONG kTrays3To4AndLarge[] = {words::kTray3, words::kTray4, 261, 262};
// Without a module all four, module 1 the large trays, module 2 Tray3 and Tray4.
inline constexpr LackingTrays kLargeAndTrays3To4[] = {{0, kTrays3To4AndLarge}, {1, kLargeTrays}, {2, kTrays3To4}};
// Tray3 and Tray4 without a module or with module 2, then the large trays without one or with module 1.
inline constexpr LackingTrays kTrays3To4ThenLarge[] = {{0, kTrays3To4, 2}, {0, kLargeTrays, 1}};
// Counted from 1: Tray2 to Tray4 at 1, Tray3 and Tray4 at 2, Tray4 at 3.
inline constexpr LackingTrays kUpToTray4FromOne[] = {{1, kTrays2To4}, {2, kTrays3To4}, {3, kTray4}};
}  // namespace tray_modules
// How the choices read the option item: once for them all, once per choice, or once per choice up to the
// first that holds (each choice an "else" of the one before).
enum class TrayOptionReads { kOnce, kPerChoice, kUntilOneHolds };
// How far a tray's write runs over the gathered settings: up to that tray (the settings after it not handed a
// value), or one value for every gathered setting, the others left unchanged.
enum class TrayWrites { kUpToTheTray, kEveryTarget };
// Every tray and companion must be in the set, else nothing changes. Then each choice in turn takes the option,
// and when it holds, each tray in turn is tested and, when lacking, written on its own (its companion first).
// `afterGather`, when given, runs once the trays are gathered and before the option is read; it writes through
// the gathered settings it is handed. With `onlyWhen`
// the option is tested against those values before anything else: when it holds none, nothing is read further.
// With `testsEveryTray` (the option read once) a value that no choice takes still has each tray tested in turn,
// against no lacking trays.
struct TrayFallbackSpec {
  const char* name;
  DWORD optionId;  // the tray modules (805), the feeder (810)
  std::span<const LackingTrays> choices;
  std::span<const FallbackTray> trays = kSourceOhpInsertTrays;
  void (*afterGather)(CAttrSet* set, CAttrSet& gathered) = nullptr;
  TrayOptionReads optionReads = TrayOptionReads::kOnce;
  std::span<const LONG> onlyWhen = {};
  TrayWrites writes = TrayWrites::kUpToTheTray;
  bool testsEveryTray = false;
};
// The fallback of `spec` on the set; always 1, as a device converter answers.
int FallBackLackingTrays(CAttrSet* set, const TrayFallbackSpec& spec);

class CTrayFallbackConverter : public CAttrConverter {
 public:
  CTrayFallbackConverter(CMemberLists& owner, const TrayFallbackSpec& spec)
      : CAttrConverter(owner, spec.name), spec_(spec) {}
  int Convert(LONG, const char*, CAttrSet* set) override { return FallBackLackingTrays(set, spec_); }

 private:
  const TrayFallbackSpec& spec_;
};
// The member, in the device-converter list whatever its name.
template <const TrayFallbackSpec& S>
CAttrConverter& MakeTrayFallback(CMemberLists& owner) {
  return owner.MakeIn<CTrayFallbackConverter>(MemberList::DeviceConverters, S);
}
