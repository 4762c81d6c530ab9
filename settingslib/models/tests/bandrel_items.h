// The driver items of a Bandrel printer at values that every constraint rule allows: no option installed
// (paper-size group 0, no tray module or hard disk), A4 portrait, one page per sheet, automatic tray, no binding
// margin, no form.
#pragma once

#include <initializer_list>
#include <utility>

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void BandrelItems() {
  for (DWORD id : {6u,   7u,   8u,   12u,  16u,  18u,  19u,  20u,  21u,  262u, 265u, 266u, 267u, 270u, 271u,
                   291u, 293u, 295u, 296u, 321u, 325u, 327u, 332u, 333u, 334u, 336u, 339u, 382u, 388u, 389u,
                   390u, 440u, 443u, 444u, 449u, 453u, 481u, 482u, 498u, 499u, 504u, 506u, 553u, 771u, 803u,
                   804u, 805u, 961u, 4102u, 4106u, 4111u})
    SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1}, {8, 9}, {12, 1}, {16, 1}, {19, 5}, {20, 600}, {21, 600}, {262, 267}, {265, 7}, {266, 1},
           {271, 264}, {293, 2}, {295, 1}, {327, 8}, {333, 1}, {389, 7}, {4102, 48}, {805, 1}, {803, 1}})
    SetInt(id, v);
  // Device settings: no job owner, job report or account settings.
  for (DWORD id : {1026u, 1028u, 1031u, 1032u, 1037u, 1042u, 1050u, 1055u, 1067u, 1068u, 1069u, 1072u,
                   1073u, 1074u, 1075u, 1076u, 1077u, 1082u, 1087u})
    SetInt(id, 0);
  for (DWORD id : {1025u, 1033u, 1034u, 1051u, 1052u, 1054u, 1056u, 1063u, 1064u, 1065u, 1070u, 1071u})
    SetText(id, "");
  for (DWORD id : {297u, 337u, 338u}) SetText(id, "");
  for (DWORD id = 36865; id <= 36867; ++id) SetText(id, "", kDdmClassWriteOnlyText);
}

}  // namespace modeltest
