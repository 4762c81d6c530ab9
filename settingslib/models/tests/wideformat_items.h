// The driver items of a wide-format printer at values that every rule allows.
#pragma once

#include <initializer_list>
#include <utility>

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

// Text items are stored as empty strings, not left absent; a test that needs a missing item must
// erase it after these have been set.
inline void WideFormatItems() {
  for (DWORD id : {12u,  13u,  18u,  20u,  21u,  262u, 263u, 264u, 285u, 295u, 332u, 333u, 373u, 376u, 377u,
                   379u, 381u, 388u, 411u, 412u, 437u, 449u, 450u, 451u, 453u, 470u, 474u, 475u, 479u, 487u,
                   488u, 489u, 303u, 467u, 468u, 469u, 1031u, 1032u, 1037u, 1039u, 1040u})
    SetInt(id, 0);
  // Must follow the zeroing loop, which also covers ids such as 12 and 262: in the other order 262
  // would end as 0 instead of 267.
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1}, {8, 9}, {12, 1}, {262, 267}, {264, 1}, {295, 1}, {263, 100}, {20, 600}, {21, 600}, {373, 297}})
    SetInt(id, v);
  for (DWORD id : {329u, 299u, 1025u, 1051u, 1054u, 12289u, 12290u, 49155u}) SetText(id, "");
}

}  // namespace modeltest
