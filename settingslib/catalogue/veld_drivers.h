// The VELD drivers the legacy engine serves itself: the model code of each product driver, and the
// form-overlay drivers.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "settingslib/catalogue/driver_catalogue.h"

namespace catalogue {

// Model codes of the names of kLayoutVeldPrint and kLayoutVeldFax, in name order.
inline constexpr std::array<int16_t, 21> kVeldPrintModelCodes = {1,  3,  2,  4,  5,  8,  6,  7,  10, 11, 12,
                                                                  14, 15, 16, 19, 10, 10, 18, 17, 21, 22};
inline constexpr std::array<int16_t, 3> kVeldFaxModelCodes = {9, 13, 20};
static_assert(kVeldPrintModelCodes.size() == kLayoutVeldPrint.count);
static_assert(kVeldFaxModelCodes.size() == kLayoutVeldFax.count);

// The print drivers (rows of kLayoutVeldPrint) that carry a job owner.
inline constexpr std::array<int, 8> kVeldJobOwnerDriverRows = {11, 12, 13, 14, 17, 18, 19, 20};

// Form-overlay drivers: every name that begins with one of these texts, model code 50.
inline constexpr std::array<std::string_view, 2> kVeldFormOverlayDrivers = {"QV FORM Driver", "Norvik FORM Driver"};
inline constexpr int16_t kVeldFormOverlayModel = 50;

}  // namespace catalogue
