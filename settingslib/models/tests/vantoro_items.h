// The driver items of a Vantoro printer: the Tembrol 2 items and the Vantoro generation's own (folding and
// Z-folding, tabs, OHP insert sheets, smoothing, the mailbox bin), with the finisher of kind 4, the booklet
// tray and a two-or-four-hole punch unit in paper-size group 1; the other options off.
#pragma once

#include "settingslib/models/tests/tembrol_items.h"

namespace modeltest {

inline void VantoroItems() {
  Tembrol2Items();
  for (DWORD id : {389u,  441u,  447u,  475u,  478u,  481u,  497u,  770u,  772u,  793u,  799u,  810u,
                   972u,  979u,  4098u, 4099u, 4117u, 4119u, 4120u, 9485u})
    SetInt(id, 0);
  for (DWORD id = 813; id <= 822; ++id) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {266, 1}, {389, 7}, {438, 1}, {807, 4}, {4119, 1}, {14, 600 * 65537}, {20, 600}, {21, 600}})
    SetInt(id, v);
}

}  // namespace modeltest
