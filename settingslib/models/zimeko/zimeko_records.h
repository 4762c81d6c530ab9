// The records of CQvDdmZimeko: the finisher tables of its device methods and its model kinds.
#pragma once

#include "settingslib/frame/value_map.h"
#include "settingslib/models/ketrov/ketrov_records.h"

namespace zimeko {

// Finisher types of the models with the folding finishers (interface 2 none, 7, 1, 9, 6).
inline constexpr ValueMapEntry kFinisherF1[] = {
    {0, 0, 2, 0}, {11, 0, 7, 0}, {7, 0, 1, 0}, {17, 0, 9, 0}, {16, 0, 6, 0},
};
// Finisher types of the models with only the booklet finishers.
inline constexpr ValueMapEntry kFinisherF2[] = {
    {0, 0, 2, 0}, {17, 0, 9, 0}, {16, 0, 6, 0},
};
// The folding choice: folding type and saddle-stapler use.
inline constexpr ValueMapEntry kFoldingChoice[] = {
    {0, 0, 1, 0}, {4, 0, 5, 0}, {5, 1, 6, 0}, {7, 2, 8, 0}, {2, 0, 3, 0}, {3, 0, 4, 0},
};

// The three kinds of model the device methods tell apart by model id; kNone for an id of another class.
enum class ModelKind { kTrayModule, kBookletFinisher, kOther, kNone };
constexpr ModelKind KindOf(LONG modelId) {
  if (modelId == 1548 || modelId == 1550) return ModelKind::kTrayModule;
  if (modelId == 1551 || modelId == 1552 || modelId == 1557 || modelId == 1558) return ModelKind::kBookletFinisher;
  if (modelId >= 1547 && modelId <= 1558) return ModelKind::kOther;
  return ModelKind::kNone;
}

}  // namespace zimeko
