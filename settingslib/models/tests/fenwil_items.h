// The driver items of a Fenwil-family printer at values that every constraint rule allows: no finishing
// option fitted, A4 portrait, one page per sheet.
#pragma once

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void FenwilItems() {
  for (DWORD id : {7u,   8u,   12u,  16u,  18u,  19u,  20u,  21u,  262u, 265u, 266u, 267u, 270u, 271u,
                   295u, 296u, 320u, 321u, 325u, 326u, 327u, 331u, 334u, 341u, 342u, 343u, 344u, 388u,
                   404u, 405u, 406u, 407u, 408u, 409u, 443u, 444u, 445u, 497u, 505u, 773u, 775u, 793u,
                   794u, 807u, 1031u, 1050u, 1058u, 1068u, 1069u, 1082u, 1106u, 4097u, 4098u, 4112u, 4114u,
                   382u, 446u, 450u, 498u, 4106u})
    SetInt(id, 0);
  for (DWORD id = 415; id <= 434; ++id) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1}, {8, 9}, {12, 1}, {16, 1}, {20, 600}, {21, 600}, {262, 267}, {265, 7}, {266, 1}, {271, 264},
           {295, 1}, {327, 8}, {407, 1}, {408, 1}, {409, 1}, {19, 5}})
    SetInt(id, v);
  for (DWORD id : {1025u, 1051u, 1054u}) SetText(id, "");
}

// The same with an A4 output size, collated copies and mixed-size printing, where finishing settings commit.
inline void FenwilFinishingItems() {
  FenwilItems();
  SetInt(262, 9);
  SetInt(18, 1);
  SetInt(498, 1);
}

// The same for the second generation: its print modes, automatic paper selection, report and delay items and
// its confidential texts.
inline void Fenwil2Items() {
  FenwilItems();
  for (DWORD id : {335u, 440u, 486u, 501u, 502u, 811u, 812u, 1108u, 4099u, 4100u, 4101u, 4102u, 4115u}) SetInt(id, 0);
  SetInt(350, 200);
  for (DWORD id : {347u, 1033u}) SetText(id, "");
}

}  // namespace modeltest
