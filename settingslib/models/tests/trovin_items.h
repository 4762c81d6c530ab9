// The driver items of a Trovin printer at values that every constraint rule allows: A4 from the automatic
// source, one page per sheet in portrait, no covers, forms or stored printing, the tray module fitted and the
// largest memory.
#pragma once

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void TrovinItems() {
  for (DWORD id : {7u,    12u,   14u,   16u,   18u,   19u,   20u,   21u,   262u,  264u,  265u,  266u,  267u,
                   270u,  271u,  291u,  293u,  295u,  296u,  321u,  325u,  330u,  334u,  336u,  339u,  350u,
                   384u,  387u,  388u,  390u,  404u,  405u,  406u,  407u,  408u,  409u,  443u,  446u,  449u,
                   451u,  470u,  484u,  487u,  488u,  493u,  500u,  502u,  505u,  510u,  553u,  554u,  571u,
                   771u,  803u,  805u,  811u,  961u,  963u,  968u,  977u,  1026u, 1028u, 1031u, 1037u, 1042u,
                   1055u, 1067u, 1068u, 1069u, 1072u, 1074u, 1075u, 1076u, 1077u, 1082u, 1106u, 1107u, 1428u,
                   1429u, 4102u, 4106u, 4111u, 4118u, 4123u, 8193u, 8194u, 8196u, 8197u, 8229u, 8230u, 8231u,
                   8233u, 8242u})
    SetInt(id, 0);
  for (DWORD id = 415; id <= 434; ++id) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1},      {8, 9},      {12, 1},    {16, 1},       {262, 267},    {265, 7},     {271, 264},
           {293, 2},    {295, 1},    {407, 1},   {408, 1},      {409, 1},      {4102, 48},   {805, 1},
           {803, 3},    {1428, 1024}, {1068, 1}, {1069, 1},     {8230, 10000}, {8231, 10000}, {19, 5}})
    SetInt(id, v);
  for (DWORD id : {297u, 337u, 338u, 347u, 1025u, 1033u, 1034u, 1052u, 1054u, 1056u, 1063u, 1064u, 1065u})
    SetText(id, "");
  for (DWORD id : {36865u, 36866u, 36867u}) SetText(id, "", kDdmClassWriteOnlyText);
}

}  // namespace modeltest
