// The driver items of a Zubrin printer at values that every constraint rule allows.
#pragma once

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void ZubrinItems() {
  for (DWORD id : {7u,   12u,  14u,  16u,  18u,  19u,  20u,  21u,  262u, 264u, 265u, 266u, 267u, 270u,  271u,
                   291u, 293u, 296u, 321u, 325u, 334u, 335u, 336u, 339u, 350u, 388u, 390u, 404u, 405u,  406u,
                   407u, 408u, 409u, 440u, 443u, 444u, 500u, 805u, 968u, 1106u, 4102u, 8240u, 9490u})
    SetInt(id, 0);
  for (DWORD id = 415; id <= 434; ++id) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1}, {8, 9}, {12, 1}, {16, 1}, {262, 267}, {265, 7}, {271, 264}, {293, 2}, {407, 1}, {408, 1},
           {409, 1}, {4102, 48}, {805, 1}, {19, 5}})
    SetInt(id, v);
  SetText(435, "");
}

}  // namespace modeltest
