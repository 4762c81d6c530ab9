// The driver items of a Pruvel-family printer at values that every constraint rule allows: the finisher
// installed and nothing else (paper-size group 0, three-hole punch unit), A4 portrait, one page per sheet,
// automatic tray, no tab print or barcodes.
#pragma once

#include <initializer_list>
#include <utility>

#include "settingslib/models/tests/kelvaro_items.h"

namespace modeltest {

inline void PruvelItems() {
  KelvaroLaterItems();
  for (DWORD id : {6u,   9u,   10u,  438u, 486u, 488u, 511u, 555u, 556u, 773u,  803u,  807u,  811u,  812u,
                   823u, 824u, 963u, 967u, 968u, 1107u, 1108u, 4114u, 4115u, 4116u, 4117u, 4120u, 4121u})
    SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {438, 1}, {807, 4}, {773, 1}, {1058, 1}, {445, 2}, {803, 3}})
    SetInt(id, v);
}

// The later generations: ROM version 2, no tab paper or offset, sequence numbering from 1.
inline void PruvelPLItems() {
  PruvelItems();
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {1029, 2}, {4119, 1}, {4122, 2}, {4123, 0}, {4124, 2}})
    SetInt(id, v);
}

// The third generation: no trimmer and square-fold unit, its settings at their defaults.
inline void PruvelPL2Items() {
  PruvelPLItems();
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {828, 0}, {974, 0}, {975, 0}, {976, 0}, {4125, 80}, {4126, 2}, {4127, 0}, {4128, 0}, {4129, 0}})
    SetInt(id, v);
}

}  // namespace modeltest
