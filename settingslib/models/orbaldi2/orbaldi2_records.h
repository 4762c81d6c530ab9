// The record fields that the printers of the second Orbaldi generation write over the base's status and device
// records, and the device record they apply.
#pragma once

#include <span>

#include "settingslib/frame/value_map.h"
#include "settingslib/models/orbaldi/orbaldi_records.h"
#include "settingslib/models/tembrol/tembrol2_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace orbaldi2 {

// ---- status record: the sharpness, then the Tembrol 2 line's layout, scaling and colour fields

inline constexpr RecordField kSharpnessField[] = {{1062, 553, 0, tembrol::kFourWay}};
inline constexpr auto kStatusFields = words::Rows(kSharpnessField, tembrol::kTembrol2StatusFields);
inline constexpr StatusSpec kStatus{kStatusFields};

// ---- device record, read and applied, by the model's group: the finisher of kind 10 only on some; the tray
// module only on the tray-module model

enum class ModelGroup { kA, kB, kC, kNone };
constexpr ModelGroup GroupOf(LONG modelId) {
  switch (modelId) {
    case 1328:
    case 1332:
    case 1333:
      return ModelGroup::kA;
    case 1329:
      return ModelGroup::kB;
    case 1330:
    case 1331:
    case 1334:
    case 1335:
      return ModelGroup::kC;
    default:
      return ModelGroup::kNone;
  }
}

inline constexpr ValueMapEntry kTrayModule[] = {{0, 0, 4, 0}, {1, 0, 5, 0}};
inline constexpr RecordField kFinisherFourField[] = {{336, 807, 0, orbaldi::kFinisherFour}};
inline constexpr RecordField kFinisherTrayModuleFields[] = {{336, 807, 0, orbaldi::kFinisherFour},
                                                            {902, 805, 0, kTrayModule}};
inline constexpr RecordField kFinisherThreeField[] = {{336, 807, 0, orbaldi::kFinisherThree}};
inline constexpr RecordField kRemoveAppNameField[] = {{1014, 9491, 0, tembrol::kOnOff}};
// The memory choice reads 0 whatever the items hold.
inline constexpr size_t kMemoryCleared[] = {772};
template <const auto& Model>
inline constexpr auto kDeviceFields = words::Rows(Model, kRemoveAppNameField);
template <const auto& Model>
inline constexpr StatusSpec kDevice{kDeviceFields<Model>, {}, kMemoryCleared, {}, orbaldi::kPresentOptions};
inline constexpr StatusSpec kDeviceNone{kRemoveAppNameField, {}, kMemoryCleared, {}, orbaldi::kPresentOptions};

inline constexpr DeviceField kFinisherFourWrite[] = {{"sFinisherTray", 336, 807, orbaldi::kFinisherFour}};
inline constexpr DeviceField kFinisherTrayModuleWrites[] = {{"sFinisherTray", 336, 807, orbaldi::kFinisherFour},
                                                            {"sTrayModuleSelect", 902, 805, kTrayModule}};
inline constexpr DeviceField kFinisherThreeWrite[] = {{"sFinisherTray", 336, 807, orbaldi::kFinisherThree}};
// The base's options, with the application-name option after the copy default source.
inline constexpr size_t kOptionsToCopySource = 14;
static_assert(orbaldi::kOptionWrites[kOptionsToCopySource - 1].offset == 400, "the copy source ends the first run");
inline constexpr std::span<const DeviceField> kOptionsFirst{orbaldi::kOptionWrites, kOptionsToCopySource};
inline constexpr std::span<const DeviceField> kOptionsRest{orbaldi::kOptionWrites + kOptionsToCopySource,
                                                           std::size(orbaldi::kOptionWrites) - kOptionsToCopySource};
template <const auto& Model>
inline constexpr DeviceSpec kUpdate[] = {
    {Model},
    {kOptionsFirst},
    {tembrol::kRemoveAppName},
    {kOptionsRest, orbaldi::kTexts, orbaldi::kPasswords},
};
inline constexpr DeviceSpec kUpdateNone[] = {
    {kOptionsFirst},
    {tembrol::kRemoveAppName},
    {kOptionsRest, orbaldi::kTexts, orbaldi::kPasswords},
};

}  // namespace orbaldi2
