#include "settingslib/checks/planted/second_table.h"

const void* const kSecond[] = {planted::kFurtherTray, planted::kSameSize, planted::kWords, planted::kShared};
