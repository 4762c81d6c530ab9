// The hooks, row-group tests and flag providers of CQvDdmPontisk_a's rules.
#include "settingslib/models/pontisk/pontisk_rules.h"

#include "settingslib/rules/rule_hook_kit.h"

namespace pontisk {

void StapleMaskFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  MaskFlags<&CQvDdmPontisk_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C>(owner, set, flags);
}

void StapleClassFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  MaskFlags<&CQvDdmPontisk_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B>(owner, set, flags);
  flags[dorvel::vup::kStapleAsked] = 1;
}

void OutBinFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  JoinFlags<TwoFlagArrays<CQvDdmPontisk_a, &CQvDdmPontisk_a::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION>,
            FlagsAt<FactFlag<&CQvDdmPontisk_a::LO_CSR_USERPAPER_RANGE>, 41>>(owner, set, flags);
}

int WithoutStampText(CMemberLists&, CAttrSet& set, int* result) {
  // A stamp that is no text (-1) counts as set.
  if (GetAttrStringLength(&set, 297) != 0) return 0;
  *result = A;
  return 1;
}

int WithInsertPosition(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 415) == 0) return 0;
  *result = A;
  return 1;
}

// The sheet's tray first, then the insert sheets' tray.
bool FrontCoverTrayIsInsertTray(CMemberLists&, CAttrSet& set) {
  return rule_hooks::SameValuesInTurn(set, 407, 389);
}
bool BackCoverTrayIsInsertTray(CMemberLists&, CAttrSet& set) { return rule_hooks::SameValuesInTurn(set, 408, 389); }
bool InsertSheetTrayIsInsertTray(CMemberLists&, CAttrSet& set) {
  return rule_hooks::SameValuesInTurn(set, 409, 389);
}

}  // namespace pontisk
