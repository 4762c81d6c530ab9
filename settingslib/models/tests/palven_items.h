// The driver items of a Palven-family printer or fax driver at values that every rule allows, with no option
// installed, paper-size group 0 and an empty fax address book.
#pragma once

#include <vector>

#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/rules/fax_destination.h"

namespace modeltest {

inline void PalvenItems() {
  for (DWORD id : {7u,    8u,    12u,   16u,   18u,   19u,   20u,   21u,   262u,  265u,  266u,  267u,  270u,
                   293u,  295u,  321u,  325u,  327u,  331u,  332u,  333u,  334u,  336u,  339u,  380u,  382u,
                   388u,  389u,  443u,  444u,  481u,  506u,  773u,  775u,  777u,  778u,  784u,  786u,  794u,
                   803u,  804u,  805u,  806u,  1026u, 1028u, 1031u, 1032u, 1037u, 1042u, 1043u, 1050u, 1055u,
                   1057u, 1067u, 1072u, 1073u, 1074u, 1075u, 1076u, 1077u, 1081u, 1082u, 1087u, 4102u, 4106u,
                   4111u})
    SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1}, {8, 9}, {12, 1}, {16, 1}, {18, 1}, {19, 5}, {20, 600}, {21, 600}, {262, 267}, {265, 7},
           {266, 1}, {293, 2}, {295, 1}, {327, 8}, {333, 1}, {389, 7}, {4102, 48}, {805, 1}})
    SetInt(id, v);
  for (DWORD id : {337u, 338u, 340u, 1025u, 1033u, 1051u, 1052u, 1054u, 1056u, 1064u, 1065u, 1070u, 1071u,
                   1083u, 1084u, 1085u, 1086u})
    SetText(id, "");
  for (DWORD id : {36866u, 36867u, 36870u, 36871u}) SetText(id, "", kDdmClassWriteOnlyText);
  CMemoryItems::items[52994] = {kDdmClassBlock, std::vector<BYTE>(50 * fax_record::kSize, 0)};
}

}  // namespace modeltest
