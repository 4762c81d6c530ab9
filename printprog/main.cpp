// lmprint: prints one LMD document.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/text/text.h"
#include "printprog/session/uCommandParams.h"
#include "printprog/session/uLog.h"

int main(int argc, char** argv) {
  lmp::log.configure();

  std::vector<std::u16string> args;
  for (int i = 1; i < argc; ++i) args.push_back(plat::Utf8ToUtf16(argv[i]));
  lmp::parseCommandParams(args);

  // The document session and the windows are not part of this build yet: say so rather than
  // end as if the document had been handled.
  std::fprintf(stderr, "lmprint: the document session is not built yet\n");
  lmp::log.error(u"main", u"no document session", lmp::lmdFileName);

  lmp::clearCommandParams();
  lmp::log.close();
  return 1;
}
