// The print program's command line: the document file, then switches each followed by one value.
#pragma once

#include <string>
#include <vector>

namespace lmp {

extern std::u16string lmdFileName;  // argument 1; also set by the Open File button
extern std::u16string sessionId;    // -s
extern std::u16string baseurl;      // -bu
extern bool isFromWeb;              // set by -s or -bu
extern std::u16string version;      // -v, as given
extern double versionDouble;        // -v as a number, 0 when it is not one; 3.0 without -v
extern bool isLangJa;               // cleared by -ln with any value but "ja"
extern std::u16string printerName;  // -pn

// Fills the globals from the arguments (argument 0, the program, not included) and logs them.
void parseCommandParams(const std::vector<std::u16string>& args);
// Back to the initial values.
void clearCommandParams();

}  // namespace lmp
