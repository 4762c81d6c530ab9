// The item tables of the driver-module drivers: fixed, ordered walks over static item descriptors in
// which the item set, the platform, the system's major version and a few answers of the module choose the
// rows. Access type 0 reads every row into the list, 1 writes every row from it, 2 registers every row.
#pragma once

#include "settingslib/ddm/ddm_items.h"

class CDdmDllAdapter;

int RunPrintItemTable(CDdmDllAdapter* data, int accessType, DdmItemList* list, int clear);
int RunFaxItemTable(CDdmDllAdapter* data, int accessType, DdmItemList* list, int clear);

// Value map A of rows 0x407 and 0x43A on Windows 9x, and map B of row 0x8 on Windows NT 4.0.
const DdmValuePair* ItemTableMapA(LONG* count);
const DdmValuePair* ItemTableMapB(LONG* count);
