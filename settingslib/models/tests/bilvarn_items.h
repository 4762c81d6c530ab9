// The driver items of a Bilvarn printer at values that every constraint rule allows: A4 portrait from "Auto",
// one page per sheet, one-sided, no covers, insert sheets, binding margin or form, the duplex unit fitted, no
// tray module or hard disk, a custom paper of 210 by 297 mm.
#pragma once

#include <initializer_list>
#include <utility>

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void BilvarnItems() {
  for (DWORD id : {1u,   6u,   9u,   10u,  12u,  16u,  18u,  19u,  20u,  21u,  262u, 265u, 266u, 267u, 270u,
                   271u, 295u, 296u, 321u, 325u, 327u, 334u, 336u, 339u, 382u, 388u, 389u, 404u, 405u, 406u,
                   407u, 408u, 409u, 443u, 444u, 446u, 449u, 452u, 453u, 481u, 498u, 500u, 504u, 505u, 506u,
                   511u, 553u, 555u, 556u, 771u, 775u, 803u, 805u, 963u, 968u, 4102u, 4106u, 4111u, 4114u})
    SetInt(id, 0);
  for (DWORD id = 415; id <= 434; ++id) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1},    {8, 9},     {9, 2970},  {10, 2100}, {12, 1},   {16, 1},   {19, 5},   {20, 600},
           {21, 600}, {262, 267}, {265, 7},   {266, 1},   {271, 264}, {295, 1}, {327, 8},  {389, 7},
           {407, 1},  {408, 1},   {409, 1},   {443, 3},   {555, 2100}, {556, 2970}, {4102, 48}, {775, 1},
           {805, 1},  {803, 1}})
    SetInt(id, v);
  // Device settings: no job owner or account settings.
  for (DWORD id : {1026u, 1028u, 1031u, 1037u, 1042u, 1055u, 1067u, 1068u, 1069u, 1072u, 1073u, 1074u, 1075u,
                   1082u, 1087u, 1107u})
    SetInt(id, 0);
  for (DWORD id : {1025u, 1033u, 1034u, 1052u, 1054u, 1056u, 1063u, 1064u, 1065u}) SetText(id, "");
  for (DWORD id : {297u, 337u, 338u, 347u}) SetText(id, "");
  for (DWORD id = 36865; id <= 36867; ++id) SetText(id, "", kDdmClassWriteOnlyText);
}

}  // namespace modeltest
