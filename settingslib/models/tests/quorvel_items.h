// The driver items of a Quorvel printer at values that every constraint rule allows: the finisher fitted and
// no other option, paper size group 0, A4 portrait one page per sheet from Auto to the main tray, automatic
// resolution, collated, no finishing, covers, tabs, folding or creasing.
#pragma once

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void QuorvelItems() {
  for (DWORD id = 415; id <= 434; ++id) SetInt(id, 0);
  for (DWORD id : {335u, 446u, 4106u, 824u, 835u, 1032u, 323u, 1062u, 438u, 487u, 7u,    8u,    12u,   14u,   16u,   18u,   19u,   20u,   21u,   262u,  264u,  265u,  266u,  267u,
                   271u,  293u,  295u,  296u,  320u,  321u,  325u,  326u,  327u,  330u,  331u,  332u,  334u,  336u,
                   339u,  341u,  342u,  343u,  344u,  350u,  387u,  388u,  389u,  391u,  401u,  402u,  403u,  404u,
                   405u,  406u,  407u,  408u,  409u,  437u,  440u,  443u,  444u,  445u,  447u,  449u,  450u,  451u,
                   470u,  481u,  483u,  484u,  488u,  497u,  498u,  500u,  505u,  963u,  968u,  974u,  975u,  976u,
                   987u,  4097u, 4098u, 4099u, 4102u, 4112u, 4114u, 4115u, 4116u, 4117u, 4118u, 4119u, 4120u, 4121u,
                   4122u, 4124u, 4125u, 4126u, 4127u, 4128u, 4129u, 4135u, 4136u, 4137u, 8193u, 8194u, 8196u, 8197u,
                   8198u, 8229u, 8230u, 8231u, 8232u, 8233u, 8234u, 8235u, 8242u, 8277u, 8278u,
                   // device items
                   782u,  793u,  794u,  804u,  806u,  807u,  810u,  823u,  828u,  834u,  1031u, 1050u, 1058u, 1068u,
                   1069u, 1082u})
    SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1},      {8, 9},       {12, 1},      {14, 39322200}, {19, 5},      {20, 600},    {21, 600},
           {262, 267},  {265, 7},     {266, 23},    {271, 264},     {293, 2},     {295, 1},     {327, 8},
           {350, 300},  {389, 7},     {407, 1},     {408, 1},       {409, 1},     {4102, 48},   {4118, 1},
           {4119, 1},   {4122, 2},    {4124, 2},    {4125, 80},     {4126, 2},    {8230, 10000}, {8231, 10000},
           {807, 12}, {16, 1}, {18, 1}})
    SetInt(id, v);
  for (DWORD id : {1025u, 1033u, 1051u, 1054u, 347u, 435u}) SetText(id, "");
}

}  // namespace modeltest
