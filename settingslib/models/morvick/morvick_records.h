// The tables of CQvDdmMorvick's status and device records that are its own: the paper codes and the three
// passwords of the device record.
#pragma once

#include "settingslib/frame/value_map.h"
#include "settingslib/models/lorvan/lorvan_passwords.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/words.h"

namespace morvick {

// Paper size and output paper size: driver code -> interface code.
inline constexpr ValueMapEntry kPaperCodes[] = {
    {267, 0, 1, 0},  {270, 0, 43, 0}, {66, 0, 44, 0},  {8, 0, 2, 0},    {12, 0, 3, 0},   {9, 0, 4, 0},
    {13, 0, 5, 0},   {11, 0, 6, 0},   {70, 0, 23, 0},  {3, 0, 12, 0},   {276, 0, 59, 0}, {45, 0, 58, 0},
    {5, 0, 11, 0},   {14, 0, 10, 0},  {1, 0, 9, 0},    {7, 0, 47, 0},   {43, 0, 7, 0},   {82, 0, 65, 0},
    {31, 0, 32, 0},  {271, 0, 33, 0}, {272, 0, 34, 0}, {269, 0, 46, 0}, {73, 0, 29, 0},  {262, 0, 18, 0},
    {263, 0, 19, 0}, {264, 0, 20, 0}, {265, 0, 21, 0}, {266, 0, 22, 0}, {287, 0, 38, 0}, {288, 0, 39, 0},
    {289, 0, 40, 0}, {290, 0, 41, 0}, {291, 0, 42, 0}, {292, 0, 48, 0}, {293, 0, 49, 0}, {294, 0, 50, 0},
    {295, 0, 51, 0}, {296, 0, 52, 0}, {297, 0, 53, 0}, {298, 0, 54, 0}, {299, 0, 55, 0}, {300, 0, 56, 0},
    {301, 0, 57, 0}, {256, 0, 77, 0}, {0, 0, 1, 0},
};
static_assert(std::size(kPaperCodes) == 45);

// The passwords of the device record, in the order they are written: the one at byte 1746, then the Lorvan
// family's two.
inline constexpr DevicePassword kFirstPassword[] = {{1746, 13, 804, 17, 36865, 1063, 1034, 0, 12}};
inline constexpr auto kPasswords = words::Rows(kFirstPassword, lorvan::kLorvanPasswords);

}  // namespace morvick
