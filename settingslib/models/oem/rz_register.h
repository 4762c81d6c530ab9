// The registrations of a class for every driver name that serves it.
#pragma once

#include <memory>
#include <vector>

#include "settingslib/catalogue/oem_drivers.h"
#include "settingslib/rules/model_kit.h"

namespace oem {

template <class Class>
class RegisterNames {
 public:
  RegisterNames(const std::vector<catalogue::RangeName>& names, LONG kind, LONG typeDetail, LONG modelId,
                DWORD minVersion) {
    for (const catalogue::RangeName& n : names)
      registrations_.push_back(std::make_unique<RegisterModel<Class>>(catalogue::NameOf(n), kind, typeDetail, modelId,
                                                                      minVersion, 0, 0xFFFFFFFF));
  }

 private:
  std::vector<std::unique_ptr<RegisterModel<Class>>> registrations_;
};

}  // namespace oem
