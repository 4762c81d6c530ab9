/*
 * Switches the window captions to the language chosen by isLangJa. Japanese texts are written over
 * the main window's controls from a table and then published together, while the adjust dialog
 * switches its own texts in either direction.
 */
#include "printprog/ui/uLang.h"

#include "printprog/session/uCommandParams.h"
#include "printprog/ui/uFormAdjust.h"
#include "printprog/ui/uFormMain.h"

namespace lmp {

namespace {

struct Caption {
  const char* control;
  const char16_t* ja;
};

// Each name must exist in the main window, because toJa looks it up with a call that throws on an
// unknown name.
constexpr Caption kMainJa[] = {
    {"ActionPrint", u"印刷"},
    {"ActionCancel", u"キャンセル"},
    {"ActionPrinterProperty", u"プロパティ"},
    {"CategoryPanelPrinter", u"プリンタ"},
    {"CategoryPanelPrintRange", u"印刷範囲"},
    {"CategoryPanelCopies", u"コピー"},
    {"CategoryPanelOptions", u"オプション"},
    {"ButtonVersion", u"バージョン"},
    {"ButtonOpenFile", u"ファイルを開く"},
    {"ButtonSettingPrintPosition", u"印刷位置設定"},
    {"RadioButtonAll", u"すべて"},
    {"RadioButtonPages", u"ページ指定"},
    {"RadioButtonSelection", u"現在のページ"},
    {"LabelNumberOfCopies", u"部数"},
    {"CheckBoxCollate", u"部単位"},
    {"LabelPage", u"ページ"},
    {"LabelNowLoading", u"読み込み中..."},
};

}  // namespace

void CLang::init(TFormMain& formMain) {
  if (isLangJa)
    toJa(formMain);
  else
    toEn(formMain);
}

// The windows are built with their English captions; only the dialog made once per process is set back.
void CLang::toEn(TFormMain&) { FormAdjust().toEn(); }

void CLang::toJa(TFormMain& formMain) {
  for (const Caption& c : kMainJa) formMain.control(c.control).text = c.ja;
  FormAdjust().toJa();
  // One publish after the whole table, so the backend gets the captions in a single update.
  formMain.publish();
}

}  // namespace lmp
