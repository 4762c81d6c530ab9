// The value tables and device-record parts that the status and device records of the Selmont family share.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "settingslib/frame/value_map.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"

namespace selmont {

// Driver value v -> interface value v + 1 for v from 0 to N - 1.
template <size_t N>
constexpr std::array<ValueMapEntry, N> Shift() {
  std::array<ValueMapEntry, N> rows{};
  for (size_t v = 0; v < N; ++v) rows[v] = {static_cast<LONG>(v), 0, static_cast<LONG>(v + 1), 0};
  return rows;
}
// Driver value v -> interface value v for v from 0 to 12.
constexpr std::array<ValueMapEntry, 13> Same13() {
  std::array<ValueMapEntry, 13> rows{};
  for (size_t v = 0; v < rows.size(); ++v) rows[v] = {static_cast<LONG>(v), 0, static_cast<LONG>(v), 0};
  return rows;
}

// Driver value -> interface code.
inline constexpr ValueMapEntry kYesNo[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kJobOwner[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};
inline constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {5, 0, 6, 0}};
inline constexpr const auto& kCopyDefaultSource = record_maps::kCopySource;
inline constexpr auto kShift2 = Shift<2>();
inline constexpr auto kShift3 = Shift<3>();
inline constexpr auto kShift5 = Shift<5>();
inline constexpr auto kMinLength = Same13();

// The five passwords of the device record, each with the plain text written when no password is given.
inline constexpr DevicePassword kSelmontPasswords[] = {
    {1746, 13, 804, 17, 36865, 1063, 1034, 0, 12},
    {715, 24, 821, 17, 36867, 1065, 1052, 0, 12},
    {739, 24, 838, 17, 36866, 1064, 1056, 0, 12},
    {1428, 14, 1442, 18, 36870, 1085, 0, 0, 12},
    {1520, 14, 1534, 18, 36871, 1086, 0, 0, 12},
};
// The texts of the device record that an update writes, in order.
inline constexpr DeviceText kSelmontTexts[] = {
    {550, 129, 1051, 128}, {1368, 34, 1070, 32}, {1460, 34, 1071, 32}, {1402, 26, 1083, 8},
    {1494, 26, 1084, 8},   {416, 36, 1025, 32},  {679, 36, 1054, 32},  {774, 25, 1033, 8},
};
// The plain texts of the passwords, read back into the device record.
inline constexpr RecordTextField kPlainTexts[] = {
    {838, 17, 1064}, {821, 17, 1065}, {804, 17, 1063}, {1442, 18, 1085}, {1534, 18, 1086},
};

// The parts of the base model's device update, for the owner's system family.
std::span<const DeviceSpec> LiteDeviceUpdate(CMemberLists& owner);

}  // namespace selmont
