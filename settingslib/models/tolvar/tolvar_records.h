// The records of CQvDdmTolvar: the finisher and tray-module tables of its device methods, by model kind.
#pragma once

#include "settingslib/frame/value_map.h"
#include "settingslib/models/ketrov/ketrov_records.h"

namespace tolvar {

// Finisher types of the models with the folding finishers (interface 2 none, 7, 1, 6).
inline constexpr ValueMapEntry kFinisherF1[] = {
    {0, 0, 2, 0}, {11, 0, 7, 0}, {7, 0, 1, 0}, {16, 0, 6, 0},
};
// Finisher types of the models with only the booklet finisher.
inline constexpr ValueMapEntry kFinisherF2[] = {
    {0, 0, 2, 0}, {16, 0, 6, 0},
};
// The tray module: driver 0 and 1 as the interface's 3 and 5.
inline constexpr ValueMapEntry kTrayModule[] = {
    {0, 0, 3, 0}, {1, 0, 5, 0},
};

// The three kinds of model the device methods tell apart by model id; kNone for an id of another class.
enum class ModelKind { kTrayModule, kBookletFinisher, kOther, kNone };
constexpr ModelKind KindOf(LONG modelId) {
  if (modelId == 1508 || modelId == 1510) return ModelKind::kTrayModule;
  if (modelId == 1511 || modelId == 1512 || modelId == 1517 || modelId == 1518) return ModelKind::kBookletFinisher;
  if (modelId >= 1507 && modelId <= 1518) return ModelKind::kOther;
  return ModelKind::kNone;
}

}  // namespace tolvar
