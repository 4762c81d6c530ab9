#include "settingslib/checks/planted/first_table.h"

const void* const kFirst[] = {planted::kFurtherTray, planted::kSameSize, planted::kWords, planted::kShared};
