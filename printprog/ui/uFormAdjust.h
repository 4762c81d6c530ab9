// The print position dialog: one printer's correction, edited as four texts and stored on OK.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "printprog/ui/uPrinterSettings.h"

namespace lmp {

class TFormAdjust {
 public:
  // Fills the printer list from the second platform printer object and loads its current printer.
  void FormCreate();
  // Shows the dialog modally ("adjustPosition" of the window backend); answers the button pressed.
  int ShowModal();

  void LoadSetting(const std::u16string& printer);
  // False when a printer was selected but its values could not be stored.
  bool SaveSetting();
  void ButtonOKClick();
  void ButtonCancelClick() {}

  static constexpr const char16_t* kCaption = u"Adjusting position";
  static constexpr int kClientWidth = 452, kClientHeight = 276;
  // The title shown; the language of the captions may change it.
  std::u16string Caption = kCaption;
  // The texts of the labels and buttons by control name: LabelPrinter, LabelWidth, LabelHeight, LabelRight,
  // LabelDown, the unit labels LabelWidthUnit, LabelHeightUnit, LabelRightUnit, LabelDownUnit, ButtonOK and
  // ButtonCancel; MessageNotStored is the message shown when OK could not store the values.
  std::map<std::string, std::u16string> Captions = EnglishCaptions();
  static std::map<std::string, std::u16string> EnglishCaptions();
  // The title and captions in English or Japanese.
  void toEn();
  void toJa();

  // The controls.
  std::vector<std::u16string> ComboBoxPrinter;
  int ComboBoxPrinterIndex = -1;
  std::u16string EditWidth = u"100", EditHeight = u"100", EditRight = u"0", EditDown = u"0";

  std::unique_ptr<CPrinterSettings> printerSettings;

 private:
  std::u16string selectedPrinter() const;
};

// The dialog of the program, made at start-up.
TFormAdjust& FormAdjust();

}  // namespace lmp
