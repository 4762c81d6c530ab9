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
  // The later settings, the layout and job items the rules read, and the device options.
  for (DWORD id : {295u,  330u,  335u,  387u,  446u,  449u,  451u,  464u,  465u,  466u,  467u,  468u,  469u,
                   470u,  484u,  486u,  488u,  493u,  505u,  553u,  554u,  963u,  977u,  979u,  1031u, 1050u,
                   1068u, 1069u, 1082u, 4106u, 4114u, 4115u, 4116u, 4118u, 4123u, 8193u, 8194u, 8196u, 8197u,
                   8198u, 8201u, 8229u, 8230u, 8231u, 8235u, 8241u, 8242u, 8277u})
    SetInt(id, 0);
  SetInt(295, 1);
  for (DWORD id : {1025u, 1033u, 1051u, 1054u}) SetText(id, "");
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1}, {8, 9}, {12, 1}, {16, 1}, {262, 267}, {265, 7}, {271, 264}, {293, 2}, {407, 1}, {408, 1},
           {409, 1}, {4102, 48}, {805, 1}, {19, 5}})
    SetInt(id, v);
  SetText(435, "");
}

}  // namespace modeltest
