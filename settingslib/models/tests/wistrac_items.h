// The driver items of a Wistrac-family printer at values that every rule allows, with no option installed.
#pragma once

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void WistracItems() {
  for (DWORD id : {7u,   8u,   12u,  16u,  18u,  20u,   21u,   262u, 265u, 266u, 267u, 270u, 271u, 295u,
                   320u, 321u, 325u, 327u, 331u, 332u,  333u,  334u, 336u, 339u, 341u, 382u, 387u, 388u,
                   389u, 443u, 444u, 481u, 483u, 770u,  771u,  775u, 786u, 796u, 801u, 802u, 803u, 1026u,
                   1028u, 1029u, 1031u, 1032u, 1037u, 1042u, 1050u, 1055u, 1057u, 4102u, 4106u})
    SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{{7, 1},   {8, 9},     {12, 1},  {16, 1},
                                                                   {18, 1},  {262, 267}, {265, 7}, {266, 1},    {295, 1},
                                                                   {327, 8}, {333, 3},   {389, 7}, {803, 1},
                                                                   {4102, 48}})
    SetInt(id, v);
  for (DWORD id : {337u, 338u, 435u, 436u, 1025u, 1033u, 1034u, 1051u, 1052u, 1054u, 1056u, 1063u, 1064u, 1065u})
    SetText(id, "");
  for (DWORD id : {36865u, 36866u, 36867u}) SetText(id, "", kDdmClassWriteOnlyText);
}

// The Marzen printers with their trays 3 and 4, so that only the rule a case names refuses.
inline void MarzenItems() {
  WistracItems();
  Given({{775, 1}, {771, 1}, {770, 1}, {796, 1}, {801, 1}, {802, 1}});
}

}  // namespace modeltest
