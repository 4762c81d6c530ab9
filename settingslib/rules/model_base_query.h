// Which printer objects are the model base's: they read and write the device, header and footer records
// through the kit's record maps.
#pragma once

#include "settingslib/rules/model_base.h"

inline bool ReadsThroughModelBase(CDrvQvBase* object) { return dynamic_cast<CQvDdmBase*>(object) != nullptr; }
