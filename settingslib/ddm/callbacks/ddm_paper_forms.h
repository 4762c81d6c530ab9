// Paper sizes kept as the 1-based index of a spooler form: the shared steps of the paper-by-form item
// callbacks and the family paper tables they search.
#pragma once

#include <string>
#include <vector>

#include "settingslib/ddm/callbacks/ddm_callbacks_9x.h"
#include "settingslib/ddm/ddm_items.h"

namespace ddmcb {

// Rows of a family paper table: a model code finds the row whose code equals it or equals it AND 0xFFF0.
struct PaperFamilyRow {
  WORD code;
  DdmPaperRow row;
};

struct PaperFormRules {
  const PaperFamilyRow* families = nullptr;
  size_t familyCount = 0;
  WORD generic = 0xFFFE;   // searched too for model codes with bit 0x10 or 0x20
  bool defaultRow = true;  // a model without a row uses the row 0xFFFF
  // Form 256 handling: the families (code AND 0xFFF0) and the model codes that keep the copied value.
  const WORD* specialFamilies = nullptr;
  size_t specialFamilyCount = 0;
  const WORD* keepModels = nullptr;
  size_t keepModelCount = 0;
  DWORD keepFromVersion = 0x02060000;
  DWORD openAccess = 0;          // 0 opens without an access request
  bool unknownReadsZero = false;  // a form name the table lacks reads as 0 (else the read fails)
};

// The spooler forms of a printer (level 1 names in order); false when the printer cannot be opened or its
// forms cannot be listed.
bool SpoolerFormNames(const char* printerName, DWORD access, std::vector<std::u16string>* names);

// Paper ID of a form name and form name of a paper ID in a paper table (first match).
bool PaperOfForm(const DdmPaperRow& row, std::u16string_view name, WORD* paper);
const char* FormOfPaper(const DdmPaperRow& row, WORD paper);

// The row of a model code; `found` false when neither the model nor the default has a row.
DdmPaperRow FamilyRow(const PaperFormRules& rules, WORD model, bool* found);

// The item callback steps for item 8 (paper size).
int PaperByForm(const PaperFormRules& rules, const char* printerName, DdmItemList* list, int operation,
                BYTE* stored, void* value);

// Index of the first form whose name matches `name` on its first 32 characters; -1 when none.
int FindFormByName(const std::vector<std::u16string>& forms, std::u16string_view name);

}  // namespace ddmcb
