#include "printprog/ui/uApplication.h"

#include <memory>

#include "platform/ui/driver_dialog.h"
#include "platform/ui/event_loop.h"
#include "printprog/print/uTRELM64.h"
#include "printprog/print/uWinPrinters.h"
#include "printprog/render/uCss.h"
#include "printprog/session/uBooks.h"
#include "printprog/session/uCommandParams.h"
#include "printprog/session/uLog.h"
#include "printprog/ui/uFormAdjust.h"
#include "printprog/ui/uFormMain.h"
#include "printprog/ui/uFormPrintDialog.h"
#include "printprog/ui/uLang.h"

namespace lmp {

int runLmprint(const std::vector<std::u16string>& args, const TRunOptions& options) {
  parseCommandParams(args);
  defaultDPI = 96;
  VpPrinter();
  isPrinted = false;
  // The settings library is searched once; a library already loaded is kept.
  if (!canTRELM64) loadTrelm();
  addBook();
  if (options.prepareBook) options.prepareBook(*book);
  plat::ui::InstallDriverPropertyDialog();

  int code = 0;
  {
    auto form = std::make_unique<TFormMain>();
    book->window = form.get();
    TFormPrintDialog printDialog;
    TFormInfo info;
    form->printDialog = [&printDialog] { printDialog.ShowModal(); };
    form->versionBox = [&info] { info.ShowModal(); };
    if (isLangJa) {
      printDialog.toJa();
      info.toJa();
    }
    FormAdjust().FormCreate();
    CLang::init(*form);
    if (options.prepareForm) options.prepareForm(*form);
    // A loaded document decides itself whether the window shows (preview) or not (auto-print).
    if (!form->isLoadedDocument) form->Show();
    // Also when the window closed already: the loop then ends at once.
    code = plat::ui::RunLoop();
    book->window = nullptr;
  }
  deleteBook(0);
  clearCommandParams();
  return code;
}

}  // namespace lmp
