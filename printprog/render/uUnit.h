// Millimetre texts of the document reader.
#pragma once

#include <string>

// Tenths of a millimetre from the number before the first "mm" ("210mm" gives 2100); 0 without "mm".
double toMMM(const std::u16string& text);
