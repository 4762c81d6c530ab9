/*
 * Turns the argument list into program-wide globals, which the request code reads for the session,
 * the base URL and the web flag. parseCommandParams() changes only what the arguments name, so a
 * second parse needs clearCommandParams() first to start from the defaults.
 */
#include "printprog/session/uCommandParams.h"

#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

namespace lmp {

std::u16string lmdFileName;
std::u16string sessionId;
std::u16string baseurl;
bool isFromWeb = false;
std::u16string version;
double versionDouble = 3.0;
bool isLangJa = true;
std::u16string printerName;

void clearCommandParams() {
  lmdFileName.clear();
  sessionId.clear();
  baseurl.clear();
  isFromWeb = false;
  version.clear();
  versionDouble = 3.0;
  isLangJa = true;
  printerName.clear();
}

void parseCommandParams(const std::vector<std::u16string>& args) {
  // args[0] is argument 1.
  if (!args.empty()) lmdFileName = args[0];
  const size_t n = args.size();
  size_t i = 1;
  while (i < n) {
    const std::u16string& a = args[i];
    // Switches whose value is read at once; the value is then tested again as -ln or -pn.
    if (a == u"-o" || a == u"-or" || a == u"-w" || a == u"-h" || a == u"-bc" || a == u"-bu" || a == u"-k" ||
        a == u"-v" || a == u"-s") {
      // A switch at the very end has no value, so parsing stops and the globals keep what they
      // have.
      if (i + 1 >= n) break;
      const std::u16string& value = args[++i];
      if (a == u"-bu") {
        baseurl = value;
        isFromWeb = true;
      } else if (a == u"-v") {
        version = value;
        versionDouble = vfloat(value, 0);
      } else if (a == u"-s") {
        sessionId = value;
        isFromWeb = true;
      }
    }
    // After a switch above, i stands on its value: in "-o -ln en", "-ln" is the value of -o and
    // then also takes "en", which clears isLangJa. Otherwise b is the same argument as a.
    const std::u16string& b = args[i];
    if (b == u"-ln" || b == u"-pn") {
      if (i + 1 >= n) break;
      const std::u16string& value = args[++i];
      if (b == u"-ln") {
        if (value != u"ja") isLangJa = false;
      } else {
        printerName = value;
        log.info(u"Command", u"printerName : " + value);
      }
    }
    ++i;
  }
  log.info(u"Command", u"ver " + version);
}

}  // namespace lmp
