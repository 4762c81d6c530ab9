/*
 * Holds the state of the print position dialog and moves it between the settings store, the text
 * boxes and the UI backend. FormCreate fills the printer list and loads the current printer's
 * correction; ShowModal hands all of it to the backend as JSON, copies the answers back and saves
 * on OK. The numbers stay locale-formatted text in the boxes and are parsed only when saved.
 */
#include "printprog/ui/uFormAdjust.h"

#include <cmath>

#include "platform/text/text.h"
#include "platform/ui/backend.h"
#include "printprog/print/uPrinters.h"
#include "printprog/session/uTypeConv.h"

namespace lmp {

namespace {

// A floating-point text in the user's locale format.
bool readNumber(const std::u16string& text, double& value) {
  // NAN is the fallback for text that cannot be read, so failure can be told from a real 0. The
  // value then stays untouched: "abc" typed over a width of 100 keeps the 100.
  const double v = vfloat(text, NAN);
  if (std::isnan(v)) return false;
  value = v;
  return true;
}

}  // namespace

std::map<std::string, std::u16string> TFormAdjust::EnglishCaptions() {
  return {{"LabelPrinter", u"Printer"}, {"LabelWidth", u"Width"},     {"LabelHeight", u"Height"},
          {"LabelRight", u"Right"},     {"LabelDown", u"Down"},       {"LabelWidthUnit", u"%"},
          {"LabelHeightUnit", u"%"},    {"LabelRightUnit", u"mm"},    {"LabelDownUnit", u"mm"},
          {"ButtonOK", u"OK"},          {"ButtonCancel", u"Cancel"},
          {"MessageNotStored", u"The print position correction could not be stored."}};
}

void TFormAdjust::toEn() {
  Caption = kCaption;
  Captions = EnglishCaptions();
}

// Starts from the English set and replaces only the names listed here, so OK and the units % and
// mm stay as they are.
void TFormAdjust::toJa() {
  toEn();
  Caption = u"印刷位置調整";
  static const std::pair<const char*, const char16_t*> ja[] = {
      {"LabelPrinter", u"プリンタ"}, {"LabelWidth", u"横幅"},     {"LabelHeight", u"縦幅"},
      {"LabelRight", u"右に移動"},   {"LabelDown", u"下に移動"}, {"ButtonCancel", u"キャンセル"},
      {"MessageNotStored", u"印刷位置の調整を保存できませんでした。"}};
  for (const auto& [name, text] : ja) Captions[name] = text;
}

// Empty when nothing is selected (index -1) or the index lies outside the list; callers treat that
// as "no printer".
std::u16string TFormAdjust::selectedPrinter() const {
  if (ComboBoxPrinterIndex < 0 || ComboBoxPrinterIndex >= static_cast<int>(ComboBoxPrinter.size())) return {};
  return ComboBoxPrinter[static_cast<size_t>(ComboBoxPrinterIndex)];
}

// The form outlives a single run of the program, so the boxes and the selection are reset before
// anything is loaded.
void TFormAdjust::FormCreate() {
  EditWidth = u"100";
  EditHeight = u"100";
  EditRight = u"0";
  EditDown = u"0";
  TPrinter& printer = SecondPrinter();
  ComboBoxPrinter = printer.Printers();
  ComboBoxPrinterIndex = -1;
  if (ComboBoxPrinter.empty()) return;
  ComboBoxPrinterIndex = printer.PrinterIndex();
  LoadSetting(printer.PrinterName());
}

void TFormAdjust::LoadSetting(const std::u16string& printer) {
  if (printer.empty()) return;
  // The argument only decides whether to load at all. The name used is the list's selection, so
  // the index has to be set before this call.
  printerSettings = std::make_unique<CPrinterSettings>(selectedPrinter());
  EditWidth = vstr(printerSettings->settingWidth);
  EditHeight = vstr(printerSettings->settingHeight);
  EditRight = vstr(printerSettings->settingRight);
  EditDown = vstr(printerSettings->settingDown);
}

// Returns false only when the store did not take the values. With no printer selected there is
// nothing to write, and that counts as success.
bool TFormAdjust::SaveSetting() {
  // Without printers FormCreate loads nothing, so an object is made here to receive the numbers.
  if (!printerSettings) printerSettings = std::make_unique<CPrinterSettings>(u"");
  readNumber(EditRight, printerSettings->settingRight);
  readNumber(EditDown, printerSettings->settingDown);
  readNumber(EditWidth, printerSettings->settingWidth);
  readNumber(EditHeight, printerSettings->settingHeight);
  const std::u16string name = selectedPrinter();
  if (name.empty()) return true;
  // The user may have picked another printer than the one loaded; the values go to the one
  // selected now.
  printerSettings->printerName = name;
  return printerSettings->saveSettings();
}

void TFormAdjust::ButtonOKClick() {
  // Refused (what was loaded could not be read) or failed: the user is told, nothing was stored.
  if (SaveSetting()) return;
  const auto it = Captions.find("MessageNotStored");
  const std::u16string text = it == Captions.end() ? std::u16string() : it->second;
  MessageBoxW(nullptr, text.c_str(), Caption.c_str(), MB_OK | MB_ICONERROR);
}

// The backend edits the same JSON object it is given, so that object carries the input in and the
// answers out. Returns the backend's answer.
int TFormAdjust::ShowModal() {
  using plat::Utf16ToUtf8;
  using plat::Utf8ToUtf16;
  nlohmann::json printers = nlohmann::json::array();
  for (const auto& p : ComboBoxPrinter) printers.push_back(Utf16ToUtf8(p));
  nlohmann::json data = {{"caption", Utf16ToUtf8(Caption)}, {"printers", printers},
                         {"printer", ComboBoxPrinterIndex},  {"width", Utf16ToUtf8(EditWidth)},
                         {"height", Utf16ToUtf8(EditHeight)}, {"right", Utf16ToUtf8(EditRight)},
                         {"down", Utf16ToUtf8(EditDown)}};
  // What the backend shows beside each field and on the buttons.
  auto caption = [&](const char* name) {
    // A lookup with find, so that a missing caption gives an empty text and adds no entry to the
    // map.
    const auto it = Captions.find(name);
    return it == Captions.end() ? std::string() : Utf16ToUtf8(it->second);
  };
  nlohmann::json labels = nlohmann::json::object(), units = nlohmann::json::object();
  for (const auto& [field, name] :
       {std::pair{"printer", "LabelPrinter"}, {"width", "LabelWidth"}, {"height", "LabelHeight"},
        {"right", "LabelRight"}, {"down", "LabelDown"}})
    labels[field] = caption(name);
  for (const auto& [field, name] : {std::pair{"width", "LabelWidthUnit"}, {"height", "LabelHeightUnit"},
                                    {"right", "LabelRightUnit"}, {"down", "LabelDownUnit"}})
    units[field] = caption(name);
  data["labels"] = labels;
  data["units"] = units;
  data["buttons"] = {{"ok", caption("ButtonOK")}, {"cancel", caption("ButtonCancel")}};
  // A dialog of its designed size over the main window, the numbers right-aligned.
  data["size"] = {{"width", kClientWidth}, {"height", kClientHeight}};
  // The keys are field names: the first "right" of the third pair is the box, the second its
  // alignment.
  data["align"] = {{"width", "right"}, {"height", "right"}, {"right", "right"}, {"down", "right"}};
  data["owner"] = "FormMain";
  data["order"] = {"printer", "width", "height", "right", "down"};
  const int answer = plat::ui::CurrentBackend().RunDialog("adjustPosition", data);
  // The boxes keep what was typed, also after Cancel.
  auto text = [&](const char* key, std::u16string& box) {
    // A field the backend removed or changed to another type leaves its box as it was.
    if (data.contains(key) && data[key].is_string()) box = Utf8ToUtf16(data[key].get<std::string>());
  };
  text("width", EditWidth);
  text("height", EditHeight);
  text("right", EditRight);
  text("down", EditDown);
  if (data.contains("printer") && data["printer"].is_number_integer()) {
    const int i = data["printer"].get<int>();
    // An index outside the list is ignored and the previous choice stays.
    if (i >= 0 && i < static_cast<int>(ComboBoxPrinter.size())) ComboBoxPrinterIndex = i;
  }
  // Must come after the boxes are copied back, because saving reads them and not the JSON.
  if (answer == plat::ui::kIdOk)
    ButtonOKClick();
  else
    ButtonCancelClick();
  return answer;
}

// One form for the whole process, made at the first call.
TFormAdjust& FormAdjust() {
  static TFormAdjust form;
  return form;
}

}  // namespace lmp
