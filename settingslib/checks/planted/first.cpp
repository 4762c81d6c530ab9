#include "settingslib/checks/planted/first_table.h"

// Kept in the object at any optimisation, so the tables it points to are too.
[[gnu::used]] const void* const kFirst[] = {planted::kFurtherTray, planted::kSameSize, planted::kWords, planted::kShared};
