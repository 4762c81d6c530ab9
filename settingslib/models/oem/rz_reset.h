// "SetDefault" of the OEM brand's classes: the reset items in list order, by the items each class has. The
// name "Vandril" stands for item 768, the multiple-original printing feature: "SetDefault:Vandril" keeps it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "settingslib/rules/oem_kit.h"

namespace oem {

// Which of the optional items a class resets.
struct ResetItems {
  bool outBin, offsetCatch, duplex;
};

// The items of both families, then the second items of the NT family, then the 9x family's form item.
template <ResetItems C>
constexpr auto MakeResetItems() {
  constexpr ResetItem kAll[] = {
      {"PaperSize", 8, 9, 9},
      {"OutPaper", 131, 0, 9},
      {"Zoom", 93, 0, 0},
      {"RZLayout", 92, 0, 0},
      {"PaperSource", 13, 7, 7},
      {"PaperSource", 216, 0, 0},
      {"PaperSource", 221, 0, 0},
      {"OutBin", 137, 0, 0},
      {"DepartmentSort", 94, 0, 0, ResetOn::Both, true},
      {"OffsetCatch", 95, 0, 0, ResetOn::Both, true},
      {"Duplex", 16, 1, 1},
      {"PaperType", 136, 0, 0},
      {"Reprint", 97, 0, 0},
      {"FormMake", 80, 0, 0},
      {"AutoSubst", 99, 0, 0},
      {"Vandril", 768, 0, 0},
      {"OutPaper", 183, 0, 0, ResetOn::NtOnly},
      {"Zoom", 349, 0, 0, ResetOn::NtOnly},
      {"RZLayout", 348, 0, 0, ResetOn::NtOnly},
      {"PaperSource", 178, 7, 7, ResetOn::NtOnly},
      {"PaperSource", 195, 0, 0, ResetOn::NtOnly},
      {"PaperSource", 194, 0, 0, ResetOn::NtOnly},
      {"OutBin", 393, 0, 0, ResetOn::NtOnly},
      {"DepartmentSort", 350, 0, 0, ResetOn::NtOnly, true},
      {"OffsetCatch", 351, 0, 0, ResetOn::NtOnly, true},
      {"PaperType", 188, 0, 0, ResetOn::NtOnly},
      {"Reprint", 353, 0, 0, ResetOn::NtOnly},
      {"FormMake", 336, 0, 0, ResetOn::NtOnly},
      {"AutoSubst", 355, 0, 0, ResetOn::NtOnly},
      {"FormMake", 262, 0, 0, ResetOn::W9xOnly},
  };
  constexpr auto kept = [](const ResetItem& item) {
    const std::string_view name = item.name;
    return (name != "OutBin" || C.outBin) && (name != "OffsetCatch" || C.offsetCatch) && (name != "Duplex" || C.duplex);
  };
  constexpr size_t kCount = [&] {
    size_t n = 0;
    for (const ResetItem& item : kAll) n += kept(item) ? 1 : 0;
    return n;
  }();
  std::array<ResetItem, kCount> items{};
  size_t at = 0;
  for (const ResetItem& item : kAll)
    if (kept(item)) items[at++] = item;
  return items;
}

// The memory selections (item 531) that keep department sort and offset catch.
inline constexpr LONG kMemory1630[] = {0x16000, 0x26000, 0x46000, 0x86000, kListEnd};
inline constexpr LONG kMemory1170[] = {0x26000, kListEnd};
inline constexpr LONG kMemory1340[] = {0x13000, 0x23000, 0x43000, 0x83000, kListEnd};
inline constexpr LONG kMemory1420[] = {0x14000, 0x24000, 0x44000, 0x84000, kListEnd};
inline constexpr LONG kMemory1910[] = {0x17000, 0x27000, 0x47000, 0x87000, kListEnd};

inline constexpr auto kReset1630Items = MakeResetItems<ResetItems{false, true, true}>();
inline constexpr auto kReset1170Items = MakeResetItems<ResetItems{true, false, true}>();
inline constexpr auto kReset1340Items = MakeResetItems<ResetItems{false, true, false}>();
inline constexpr auto kReset1910Items = MakeResetItems<ResetItems{true, true, true}>();

// The first classes take the NT items whenever the owner is not of the 9x family.
inline constexpr ResetSpec kSetDefault1630{"AC_SPL_SetDefault", 1134, kReset1630Items, 531, kMemory1630, true};
inline constexpr ResetSpec kSetDefault1170{"AC_SPL_SetDefault", 1134, kReset1170Items, 531, kMemory1170, true};
inline constexpr ResetSpec kSetDefault1340{"AC_SPL_SetDefault", 1134, kReset1340Items, 531, kMemory1340, true};
// CQvDvmdRZ1420N; CQvDvmdRZ2070N has its items with the memory codes of CQvDvmdRZ1910N.
inline constexpr ResetSpec kSetDefault1420{"AC_SPL_SetDefault", 1134, kReset1340Items, 531, kMemory1420};
inline constexpr ResetSpec kSetDefault2070{"AC_SPL_SetDefault", 1134, kReset1340Items, 531, kMemory1910};
// CQvDvmdRZ1910N and CQvDvmdRZ1910NTMB.
inline constexpr ResetSpec kSetDefault1910{"AC_SPL_SetDefault", 1134, kReset1910Items, 531, kMemory1910};

}  // namespace oem
