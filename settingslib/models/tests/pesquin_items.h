// The driver items of a Pesquin-family printer or fax driver at values that every rule allows: no option
// fitted, A4 portrait one page per sheet from "Auto" to the main tray, 600 dpi, memory option 3; and the
// fixtures of each class under its own driver name.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "settingslib/catalogue/pesquin_drivers.h"
#include "settingslib/models/pesquin/pesquin.h"
#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void PesquinItems() {
  for (DWORD id : {7u,    8u,    12u,   16u,   18u,   19u,   20u,   21u,   262u,  264u,  265u,  266u,  267u,  270u,
                   271u,  291u,  295u,  320u,  321u,  325u,  326u,  327u,  331u,  332u,  333u,  334u,  336u,  339u,
                   382u,  388u,  389u,  390u,  404u,  407u,  440u,  443u,  444u,  446u,  481u,  500u,  506u,  508u,
                   769u,  770u,  771u,  772u,  773u,  775u,  776u,  777u,  778u,  779u,  780u,  781u,  782u,  783u,
                   784u,  785u,  786u,  787u,  788u,  789u,  790u,  793u,  794u,  795u,  796u,  798u,  801u,  802u,
                   803u,  805u,  807u,  1026u, 1028u, 1029u, 1031u, 1032u, 1037u, 1038u, 1042u, 1043u, 1044u, 1046u,
                   1048u, 1049u, 1050u, 1055u, 1057u, 1058u, 1059u, 1060u, 1061u, 1067u, 1081u, 1082u, 4106u,
                   4111u})
    SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1}, {8, 9}, {12, 1}, {16, 1}, {18, 1}, {19, 5}, {20, 600}, {21, 600}, {262, 267}, {265, 7}, {266, 1},
           {271, 513}, {295, 1}, {327, 8}, {333, 1}, {389, 1}, {443, 3}, {803, 3}, {1029, 1}})
    SetInt(id, v);
  for (DWORD id : {297u, 1025u, 1033u, 1034u, 1051u, 1052u, 1054u, 1056u}) SetText(id, "");
}

// The fax drivers' items: the printer's, the fax settings and an empty book of 50 records.
inline void PesquinFaxItems() {
  PesquinItems();
  SetInt(380, 0);
  CMemoryItems::items[52994] = {kDdmClassBlock, std::vector<BYTE>(50 * 378, 0)};
}

// The driver name and version of each class's fixture.
inline constexpr const char* kPesquinVersion = "2.5.20.5";

// The multifunction models with 192 MB, which their memory table reads back as it was.
inline void PesquinMFItems() {
  PesquinItems();
  SetInt(803, 4);
}

inline void PesquinMFFaxItems() {
  PesquinFaxItems();
  SetInt(803, 4);
}

}  // namespace modeltest
