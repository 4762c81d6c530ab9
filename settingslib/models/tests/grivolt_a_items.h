// The driver items of a Grivolt production printer at values that every constraint rule allows: no option
// installed but a finisher-less main tray (paper-size group 0, two-hole punch unit), A4 portrait, one page per
// sheet, one copy, automatic tray and resolution, no job owner by name and no job-end mail.
#pragma once

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void GrivoltAItems() {
  for (DWORD id : {7u,   8u,   12u,  13u,  16u,  18u,  19u,  20u,  21u,  262u, 265u, 266u, 267u, 270u,  271u,
                   291u, 293u, 295u, 296u, 320u, 321u, 323u, 325u, 326u, 327u, 331u, 332u, 334u, 336u,  339u,
                   341u, 342u, 343u, 344u, 350u, 382u, 388u, 389u, 390u, 404u, 405u, 406u, 407u, 408u,  409u,
                   437u, 440u, 443u, 444u, 445u, 475u, 478u, 481u, 485u, 496u, 498u, 504u, 505u, 506u,  507u,
                   769u, 770u, 771u, 780u, 794u, 799u, 803u, 804u, 806u, 807u, 1031u, 1050u, 1058u, 1062u,
                   1068u, 1069u, 1082u, 4097u, 4099u, 4102u, 4106u, 4111u})
    SetInt(id, 0);
  for (DWORD id = 415; id <= 434; ++id) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1},     {8, 9},    {12, 1},   {16, 1},   {19, 5},   {20, 300}, {21, 300}, {262, 267}, {265, 7},
           {266, 1},   {271, 264}, {293, 2}, {295, 1},  {327, 8},  {350, 200}, {389, 7}, {407, 1},  {408, 1},
           {409, 1},   {4102, 48}, {1062, 50}})
    SetInt(id, v);
  for (DWORD id : {297u, 1025u, 1033u, 1051u, 1054u}) SetText(id, "");
}

// The same for the second class, with its saddle-stapler use, TrueType, poster and booklet-partition items, empty form
// path and name, no high-capacity feeder and a current ROM.
inline void GrivoltPLAItems() {
  GrivoltAItems();
  for (DWORD id : {296u, 446u, 500u, 810u, 4112u}) SetInt(id, 0);
  SetInt(1029, 2);
  for (DWORD id : {337u, 338u}) SetText(id, "");
}

}  // namespace modeltest
