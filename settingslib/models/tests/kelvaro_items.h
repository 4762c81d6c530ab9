// The driver items of a Kelvaro-family printer at values that every constraint rule allows: no option
// installed but the duplex unit (paper-size group 0, two/four-hole punch unit), A4 portrait, one page per sheet, automatic tray.
#pragma once

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void KelvaroItems() {
  for (DWORD id : {7u,   8u,   12u,  13u,  16u,  18u,  19u,  20u,  21u,  262u, 265u, 266u, 267u, 270u,
                   271u, 293u, 295u, 296u, 320u, 321u, 323u, 325u, 326u, 327u, 331u, 332u, 334u, 335u,
                   336u, 339u, 341u, 342u, 343u, 344u, 382u, 388u, 389u, 404u, 405u, 406u, 407u, 408u,
                   409u, 443u, 444u, 445u, 446u, 447u, 481u, 496u, 497u, 498u, 500u, 504u, 505u, 769u,
                   771u, 793u, 794u, 804u, 806u, 810u, 1029u, 1058u, 1062u, 4097u, 4098u, 4099u, 4102u,
                   4106u, 4112u, 264u, 450u})
    SetInt(id, 0);
  for (DWORD id = 415; id <= 434; ++id) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1},    {8, 9},    {12, 1},   {16, 1},   {19, 5},   {20, 600}, {21, 600}, {262, 267}, {265, 7},
           {266, 1},  {271, 264}, {293, 2}, {295, 1},  {323, 1},  {327, 8},  {389, 7},  {407, 1},  {408, 1},
           {409, 1},  {4102, 48}, {1062, 50}, {775, 1}})
    SetInt(id, v);
  // No form path or name, no user name.
  for (DWORD id : {337u, 338u, 1033u}) SetText(id, "");
}

}  // namespace modeltest
