// The windows' captions: built in English, switched to Japanese at start-up unless the command line asks
// for English.
#pragma once

namespace lmp {

class TFormMain;

class CLang {
 public:
  // toJa when isLangJa is set, else toEn.
  static void init(TFormMain& formMain);
  static void toEn(TFormMain& formMain);
  static void toJa(TFormMain& formMain);
};

}  // namespace lmp
