// The drivers of the Bilvarn family: the names of the catalogue's range that the Bilvarn26, Bilvarn26
// Variant1 and BilvarnII classes serve, each with its model id, and their least driver versions.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kBilvarnClaim{"Bilvarn", &kModulePrint9xNt, 33, 9};

// One driver name per model, in registration order: three Bilvarn26, three Variant1, three BilvarnII.
struct BilvarnModel {
  int index;
  int modelId;
  unsigned minVersion;
};
inline constexpr BilvarnModel kBilvarn26Models[] = {
    {0, 1171, 0x02060103}, {1, 4072, 0x01000103}, {2, 4073, 0x01000103}};
inline constexpr BilvarnModel kBilvarn26Variant1Models[] = {
    {3, 1170, 0x02060103}, {4, 4070, 0x01000103}, {5, 4071, 0x01000103}};
inline constexpr BilvarnModel kBilvarnIIModels[] = {
    {6, 4086, 0x01000001}, {7, 4087, 0x01000001}, {8, 4088, 0x01000001}};
static_assert(kBilvarnIIModels[2].index < kBilvarnClaim.count);
// Every later driver version of a name is served.
inline constexpr unsigned kBilvarnVersionEnd = 0xFFFFFFFF;

inline std::string BilvarnDriverName(const BilvarnModel& model) { return ClaimedName(kBilvarnClaim, model.index); }

}  // namespace catalogue
