// The driver items of a Lorvan-family printer at values that every constraint rule allows.
#pragma once

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void LorvanItems() {
  for (DWORD id : {7u,    12u,   14u,   16u,   18u,   19u,   20u,   21u,   262u,  264u,  265u,  266u,  267u,
                   270u,  271u,  291u,  293u,  295u,  321u,  325u,  334u,  335u,  336u,  339u,  350u,  384u,
                   387u,  388u,  390u,  404u,  405u,  406u,  407u,  408u,  409u,  441u,  443u,  444u,  446u,
                   488u,  499u,  500u,  501u,  502u,  505u,  509u,  510u,  523u,  553u,  558u,  559u,  571u,
                   775u,  797u,  805u,  811u,  961u,  971u,  977u,  1026u, 1028u, 1031u, 1037u, 1042u, 1044u,
                   1055u, 1067u, 1068u, 1069u, 1072u, 1073u, 1074u, 1075u, 1082u, 1106u, 1107u, 1429u, 4102u,
                   4106u, 4111u, 4118u, 4132u, 8193u, 8194u, 8197u, 8242u, 49157u, 49158u, 49159u, 49160u})
    SetInt(id, 0);
  for (DWORD id = 415; id <= 434; ++id) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1}, {8, 9}, {12, 1}, {16, 1}, {262, 267}, {265, 7}, {271, 264}, {293, 2}, {295, 1}, {407, 1},
           {408, 1}, {409, 1}, {4102, 48}, {797, 1}, {805, 1}, {1068, 1}, {1069, 1}, {19, 5}})
    SetInt(id, v);
  for (DWORD id : {297u, 347u, 560u, 1025u, 1033u, 1034u, 1052u, 1054u, 1056u, 1063u, 1064u, 1065u}) SetText(id, "");
  for (DWORD id : {36865u, 36866u, 36867u}) SetText(id, "", kDdmClassWriteOnlyText);
  CMemoryItems::items[52994] = {kDdmClassBlock, std::vector<BYTE>(50 * 378, 0)};
}

}  // namespace modeltest
