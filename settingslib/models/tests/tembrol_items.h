// The driver items of a Tembrol-family printer at values that every constraint rule allows: A4 from the
// automatic tray to the main tray, one page per sheet in portrait, the finisher of kind 7 with a
// two-or-four-hole punch unit and the booklet unit, paper-size group 1.
#pragma once

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void TembrolItems() {
  for (DWORD id : {7u,    12u,   14u,   16u,   18u,   19u,   20u,   21u,   262u,  264u,  265u,  266u,  267u,
                   270u,  271u,  291u,  293u,  295u,  296u,  320u,  321u,  325u,  326u,  327u,  328u,  330u,
                   331u,  334u,  336u,  339u,  341u,  342u,  343u,  344u,  350u,  387u,  388u,  390u,  404u,
                   405u,  406u,  407u,  408u,  409u,  440u,  443u,  444u,  445u,  470u,  484u,  488u,  493u,
                   500u,  505u,  554u,  963u,  968u,  977u,  794u,  798u,  804u,  806u,  807u,  1058u, 1106u,
                   4097u, 4102u, 4112u, 4114u, 4115u, 4116u, 4118u, 4121u, 4122u, 4123u, 4124u, 8193u, 8194u,
                   8196u, 8197u, 8198u, 8201u, 323u,  446u,  498u,  1062u, 4106u, 335u,  464u,  465u,  466u,  467u,
                   468u,  469u,  486u,  1032u, 1031u, 1050u, 1068u, 1069u, 1082u, 437u})
    SetInt(id, 0);
  for (DWORD id = 415; id <= 434; ++id) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1},    {8, 9},     {12, 1},  {16, 1},  {262, 267}, {265, 7},   {266, 24},  {271, 264},
           {293, 2},  {295, 1},   {407, 1}, {408, 1}, {409, 1},   {4102, 48}, {794, 1},   {804, 1},
           {807, 7},  {1058, 2},  {1068, 1}, {1069, 1},  {19, 5},  {14, 300 * 65537}, {20, 300}, {21, 300}, {350, 200}})
    SetInt(id, v);
  for (DWORD id : {297u, 435u, 337u, 338u, 347u, 1025u, 1051u, 1054u}) SetText(id, "");
  SetText(1033, "user");
}

// The Tembrol 2 printer adds the layout and dual-colour items and the side tray, tray module and dual-colour
// options, all off.
inline void Tembrol2Items() {
  TembrolItems();
  for (DWORD id : {449u, 451u, 780u, 805u, 8229u, 8230u, 8231u, 8232u, 8233u, 8235u, 8240u, 8241u, 8242u, 9490u})
    SetInt(id, 0);
}

}  // namespace modeltest

namespace modeltest {

// The driver items of a Tembrol-line fax driver at values that every rule allows: A4 printed as it is, one page
// per sheet in portrait, no binding margin or form, paper-size group 1, an empty address book of 200 records.
inline void TembrolFaxItems() {
  for (DWORD id : {9u,   10u,  12u,  14u,  264u, 325u,  20u,  21u,  262u, 267u, 295u, 336u, 339u, 376u,  377u,  379u,  380u,
                   387u, 443u, 500u, 520u, 521u, 522u, 523u, 524u, 527u, 528u, 529u, 555u,  556u,  804u,
                   806u, 437u, 1031u, 1043u, 1044u, 1050u, 1068u, 1069u, 1082u, 4106u, 4110u, 4114u, 8235u})
    SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1}, {8, 9}, {12, 1}, {262, 267}, {295, 1}, {804, 1}, {1068, 1}, {1069, 1}})
    SetInt(id, v);
  SetInt(19, 5);
  for (DWORD id : {337u, 338u, 378u, 525u, 526u, 539u, 540u, 541u, 542u, 543u, 568u, 1025u, 1051u,
                   1054u, 40961u, 40962u})
    SetText(id, "");
  CMemoryItems::items[52994] = {kDdmClassBlock, std::vector<BYTE>(200 * fax_record::kSize, 0)};
}

}  // namespace modeltest
