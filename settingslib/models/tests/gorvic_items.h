// The driver items of a Gorvic printer at values that every constraint rule allows: A4 from the automatic
// tray, one page per sheet in portrait, one-sided with the duplex unit fitted, the tray module of the first
// kind without the further tray, no OHP sheets, binding margin, stamp or print-position adjustment.
#pragma once

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void GorvicItems() {
  for (DWORD id : {11u,   16u,   18u,   23u,   263u,  264u,  266u,  267u,  268u,  269u,  270u,  274u,  275u,
                   276u,  277u,  278u,  279u,  280u,  281u,  282u,  283u,  284u,  285u,  286u,  287u,  288u,
                   291u,  294u,  296u,  321u,  322u,  323u,  324u,  325u,  327u,  332u,  334u,  336u,  339u,
                   345u,  382u,  386u,  387u,  388u,  389u,  390u,  391u,  437u,  438u,  441u,  443u,  444u,
                   446u,  449u,  450u,  451u,  452u,  453u,  457u,  459u,  460u,  461u,  470u,  471u,  472u,
                   473u,  481u,  482u,  483u,  484u,  487u,  488u,  489u,  491u,  492u,  493u,  499u,  502u,
                   803u,  809u,  1026u, 1031u, 1032u, 1042u, 1067u, 1082u, 4102u, 4103u, 4106u, 4107u, 4108u,
                   4110u})
    SetInt(id, 0);
  for (DWORD id = 392; id <= 403; ++id) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1},   {8, 9},     {12, 1},  {16, 1},   {20, 600}, {21, 600}, {262, 267}, {263, 100}, {265, 7},
           {266, 1}, {293, 2},   {295, 1}, {389, 7},  {775, 1},  {808, 3},  {4102, 48}})
    SetInt(id, v);
  for (DWORD id : {289u, 290u, 297u, 329u, 1025u, 1054u}) SetText(id, "");
}

}  // namespace modeltest
