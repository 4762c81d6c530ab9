// The ZGB row of the legacy engine's family table: the operation-record templates of both generations and
// the family's operations.
#pragma once

#include "settingslib/legacy/legacy_handle.h"

const LegacyFamilyRow& ZgbFamilyRow();
const PrnAPIEntry& ZgbEntryTemplate(bool nt);
