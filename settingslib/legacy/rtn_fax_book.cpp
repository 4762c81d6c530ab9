// The RTN fax address book of a legacy handle.
#include "settingslib/legacy/legacy_internal.h"

// The address book is not read yet: a fax model's handle cannot be made (4347), so no address file exists.
int LoadRtnFaxAddressBook(LegacyPrinterHandle*) { return 0; }
int RtnFaxAddressFileExists(const LegacyPrinterHandle*) { return 0; }
int DeleteRtnFaxAddressFile(LegacyPrinterHandle*) { return 0; }
int FinishRtnFaxSettings(LegacyPrinterHandle*) { return 0; }
int RestoreRtnFaxSettings(LegacyPrinterHandle*) { return 0; }
int WriteRtnFaxAddressFile(LegacyPrinterHandle*, bool) { return 0; }
int GetRtnFaxAddressInfo(LegacyPrinterHandle*, FaxAddressInfo*, LONG) { return 0; }
int GetRtnFaxSendSheet(LegacyPrinterHandle*, FaxSendSheet*) { return 0; }
int DeleteRtnFaxAddressInfo(LegacyPrinterHandle*) { return 0; }
