// The device-option converters of CQvDdmWistrac: settings that need an option that is not installed are
// taken back.
#pragma once

#include <span>

#include "settingslib/frame/members.h"
#include "settingslib/rules/framework.h"

namespace wistrac {

// A tray value that the configuration lacks: the tray attribute holds `tray` while the option attribute
// holds `option` (`lacking` true) or anything but it (`lacking` false).
struct TrayNeed {
  LONG tray;
  DWORD optionId;
  LONG option;
  bool lacking;
};
// The trays of this family: the first tray's own value with the manual tray installed, the manual feed
// without it, trays 3 and 4 by their installed kind.
inline constexpr TrayNeed kTrayNeeds[] = {
    {1, 786, 1, true},  {4, 786, 0, true},   {2, 801, 1, false},
    {261, 801, 2, false}, {257, 802, 1, false}, {262, 802, 2, false},
};
// Whether the tray value of attribute `trayId` names a tray the configuration lacks.
// How the tray attribute is read: once per line of the needs tried, or once for all of them.
enum class TrayRead { EachLine, Once };
bool TrayLacking(const CAttrSet* set, DWORD trayId, std::span<const TrayNeed> needs, TrayRead read = TrayRead::EachLine);

// A tray setting that falls back to `fallback` when its tray is lacking, only while the integer attribute
// `whenId` holds one of `when` (an id of 0: always).
struct TrayFallback {
  const char* name;
  DWORD trayId;
  LONG fallback;
  DWORD whenId = 0;
  std::span<const LONG> when = {};
};
class CTrayFallback : public CAttrConverter {
 public:
  CTrayFallback(CMemberLists& owner, const TrayFallback& spec, std::span<const TrayNeed> needs, TrayRead read)
      : CAttrConverter(owner, spec.name), spec_(spec), needs_(needs), read_(read) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const TrayFallback& spec_;
  std::span<const TrayNeed> needs_;
  TrayRead read_;
};
template <const TrayFallback& S, const auto& Needs, TrayRead Read = TrayRead::EachLine>
CAttrConverter& MakeTrayFallback(CMemberLists& owner) {
  return owner.Make<CTrayFallback>(S, Needs, Read);
}

inline constexpr LONG kInsertsOn[] = {1, kListEnd};
inline constexpr LONG kCovered[] = {1, 2, kListEnd};
// The paper source falls back to "Auto", the insert-sheet tray (with insert sheets) to "Auto", the cover tray
// (with a cover) to "Tray2".
inline constexpr TrayFallback DEVAC_InputBin{"DEVAC_InputBin", 265, 7};
inline constexpr TrayFallback DEVAC_OHPBin{"DEVAC_OHPBin", 389, 7, 481, kInsertsOn};
inline constexpr TrayFallback DEVAC_CoverBin{"DEVAC_CoverBin", 333, 3, 332, kCovered};

// Without the duplex unit duplex goes to "None"; a booklet then goes to no page composition in a write of its own.
class DEVAC_DuplexUnit : public CAttrConverter {
 public:
  explicit DEVAC_DuplexUnit(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_DuplexUnit") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the rear tray the face-up selection goes back to the main tray without offset stacking.
class DEVAC_RearTray : public CAttrConverter {
 public:
  explicit DEVAC_RearTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_RearTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the hard disk, collated offset per set under no output selection goes back to the main tray.
class DEVAC_HddToOffset : public CAttrConverter {
 public:
  explicit DEVAC_HddToOffset(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HddToOffset") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace wistrac
