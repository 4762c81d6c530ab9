// Rows of the driver-module item tables and the shared steps of their walks.
#pragma once

#include <string_view>

#include "settingslib/ddm/ddm_adapter.h"
#include "settingslib/ddm/ddm_items.h"

namespace ddmtab {

enum class Row : unsigned char {
  Int,        // module integer
  Text,       // module text of `size` bytes
  Font,       // module font
  Pair,       // text row `id` (`size` bytes) and write-only text row `other`
  End,        // the item sets in `sets` end the walk here
  Item6,      // module integer after the platform's bit 16 of item 6 is set in the list
  Paper,      // row 0x8: the paper converter of the item set and system
  NtText,     // text row on Windows NT only
  Guard,      // module integer with the NT 4.0 guard number `size` on Windows NT
  Row108,     // left out for some item sets before major version 6
  MapA,       // module integer with map A on Windows 9x
  Wow64,      // module integer with the WOW64 paper guard
  FontTable,  // location row 0xC000
  Margins,    // location row 0xC001
  Row1FA,     // left out for item sets 106 and 107 after major version 5
  SpInfo,     // location row 0xC004 on Windows NT for item sets below 300
  LowModel,   // accessed early for model codes 1316 and 1317 (not registered)
  TextModel,  // accessed early as a text of size 0 for some model codes (not registered)
};

struct TableRow {
  WORD id;
  Row kind;
  short size;
  WORD other;
  const char* sets;
};

// Whether `itemSet` is named in a list such as "1, 2, 10-12".
bool InItemSets(int itemSet, std::string_view sets);

DdmItemDescriptor ModuleInt(DWORD id, DdmItemCallback cb = {}, const DdmValuePair* map = nullptr, LONG mapCount = 0);
DdmItemDescriptor ModuleText(DWORD id, LONG size, DWORD valueClass = kDdmClassText);
DdmItemDescriptor LocationRow(DWORD id, int block, DWORD valueClass, DdmItemCallback cb);

// The frame's first steps: clear the log, translate a written list, check the signature row 0x411.
bool BeginWalk(CDdmDllAdapter* data, int accessType, DdmItemList* list, int clear);
// One descriptor; a location row loads its block first when the data object has no location for it yet.
int Access(CDdmDllAdapter* data, int accessType, DdmItemList* list, const DdmItemDescriptor& d);

}  // namespace ddmtab
