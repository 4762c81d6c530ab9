// The driver items of a V7QA printer at values that every rule allows: the four-tray module installed, no
// other option.
#pragma once

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void V7QAItems() {
  for (DWORD id : {7u,   8u,   12u,  16u,  18u,  20u,  21u,  262u, 265u, 266u, 267u, 270u, 295u, 320u, 321u, 325u,
                   326u, 327u, 331u, 332u, 333u, 334u, 335u, 336u, 339u, 341u, 342u, 343u, 344u, 387u, 443u, 444u,
                   476u, 479u, 769u, 770u, 771u, 773u, 775u, 777u, 778u, 780u, 782u, 786u, 787u, 803u, 1026u, 1028u,
                   1031u, 1032u, 1037u, 1042u, 1050u})
    SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1}, {8, 9}, {12, 1}, {16, 1}, {18, 1}, {20, 600}, {21, 600}, {262, 267}, {265, 7}, {266, 1},
           {270, 1}, {295, 1}, {327, 8}, {333, 1}, {443, 3}, {778, 1}, {803, 1}})
    SetInt(id, v);
  for (DWORD id : {347u, 435u, 436u, 552u, 1025u, 1033u, 1034u, 1051u, 1052u, 1054u, 1056u}) SetText(id, "");
  SetText(36869, "", kDdmClassWriteOnlyText);
}

}  // namespace modeltest
