/*
 * Turns job, form, user-name and image keywords into calls of the common VELD setters, with one
 * handler body serving both the NT 4 and the Windows 95 entry points. A call is packed into a
 * Call, passes through Begin for its trace line and device-mode check, and only then reaches its
 * setter. Some keywords also need a later device-mode layout, and PrintUserName first finds out
 * whether the printer's driver supports job owners. A 0 from the check, a layout test or a setter
 * becomes the handler's result and stops the setting loop.
 */
#include <cstring>
#include <string>

#include "platform/spool/devmode.h"
#include "settingslib/catalogue/veld_drivers.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/veld/veld_owner.h"
#include "settingslib/legacy/veld/veld_setters.h"
#include "settingslib/legacy/veld/veld_slot_context.h"
#include "settingslib/legacy/veld/veld_slots.h"

using namespace veldslot;

// Finds the printer's driver name and compares it with the catalogue rows for job-owner drivers. A
// null printer name or a failed driver lookup gives 0, the same answer as a driver that is not
// listed.
int IsVeldJobOwnerPrinter(const char* printerName, DWORD logFlags) {
  char driver[MAX_PATH] = {};
  if (!printerName || !GetPrinterDriverNameAndVersion(printerName, driver, logFlags)) return 0;
  for (int row : catalogue::kVeldJobOwnerDriverRows) {
    const std::string listed = catalogue::DriverName(catalogue::kLayoutVeldPrint, row);
    // Only the length of the listed name is compared, so a driver name that continues after it
    // still matches. A shorter driver name does not, because its terminator differs.
    if (std::strncmp(driver, listed.c_str(), listed.size()) == 0) return 1;
  }
  if (logFlags & kLogTrace) LegacyDebugLine(logFlags, std::string("not a job-owner printer type: ") + driver);
  return 0;
}

namespace {

// Reduces a setter's result to the 1 or 0 that the setting loop expects.
int Yes(int r) { return r ? 1 : 0; }

// dmDeviceName is a 32-byte field that need not end in a zero when the name fills it, so the
// length is capped at 32.
std::string DeviceName(const BYTE* dm) {
  const char* name = reinterpret_cast<const char*>(reinterpret_cast<const DEVMODEA*>(dm)->dmDeviceName);
  return std::string(name, strnlen(name, 32));
}

// Guards of the later layouts: NT 4 and Windows 95 each name their own layout code.
bool DocumentLayouts(const Call& c) { return c.nt ? NT40IsLayoutAbove4Veld() : W95IsLayoutAbove6Veld(); }
// These tests take no argument, so what they answer from lies outside the Call. They run after
// Begin's device-mode check, and that order should be kept.
bool UserNameLayouts(const Call& c) { return c.nt ? NT40IsLayoutAbove6Veld() : W95IsLayoutAbove7Veld(); }

// Refuses early when the layout has no user-name fields, then gathers what the setter needs:
// whether the driver is a job-owner type and which kind of owner is set. On other printers capable
// and kind both stay 0 and the setter is still called, so the decision about them is the setter's.
int PrintUserName(const Call& c, LONG v) {
  if (!UserNameLayouts(c)) return 0;
  const std::string printer = DeviceName(c.dm);
  const int capable = IsVeldJobOwnerPrinter(printer.c_str(), c.flags);
  int kind = 0;
  if (capable) {
    // The name is only a receiving buffer for the read calls; just kind is passed on.
    char name[25] = {};
    // NT has one reader. Windows 95 picks by layout number: 10 and above use the reader that takes
    // the owner from the device mode, 9 and below the other one.
    int read = c.nt ? NT40GetJobOwnerVeld(printer.c_str(), &kind, name, c.flags)
               : W95GetDmLayoutVeld() > 9 ? Win95GetJobOwnerFromDmVeld(printer.c_str(), &kind, name, c.flags)
                                          : Win95GetJobOwnerVeld(printer.c_str(), &kind, name, c.flags);
    // A capable printer whose owner cannot be read ends the call here, before the setter, so
    // nothing is stored with a guessed kind.
    if (!read) return 0;
  }
  return Yes(CommonSetPrintUserNameVeld(c.s, v, capable, kind, c.model, c.osKind(), c.flags));
}

}  // namespace

// Makes one internal handler and two exported entry points that differ only in the nt flag. The
// trace value and the body are pasted in as expressions, so they depend on the local names c, v
// and text; renaming one of those breaks the table below. The body is evaluated only after Begin
// succeeds. The void casts are there because many bodies leave v or text unused.
#define VELD_HANDLER(keyword, trace, traceValue, body)                                     \
  namespace {                                                                               \
  int keyword##Handler(PrnAPIEntry* e, BYTE* dm, LONG v, const char* text, bool nt) {      \
    Call c = Make(e, dm, nt);                                                               \
    (void)v;                                                                                \
    (void)text;                                                                             \
    if (!Begin(c, trace, traceValue)) return 0;                                             \
    return body;                                                                            \
  }                                                                                         \
  }                                                                                         \
  int NT40Set##keyword##Veld(PrnAPIEntry* e, BYTE* dm, LONG v, const char* text) {         \
    return keyword##Handler(e, dm, v, text, true);                                          \
  }                                                                                         \
  int Win95Set##keyword##Veld(PrnAPIEntry* e, BYTE* dm, LONG v, const char* text) {        \
    return keyword##Handler(e, dm, v, text, false);                                         \
  }
// Both shorthands expand inside a handler and pick up its c, v and text. PLAIN hands the setter
// the number, TEXT the string.
#define PLAIN(setter) Yes(setter(c.s, v, c.model, c.osKind(), c.flags))
#define TEXT(setter) Yes(setter(c.s, text, c.model, c.osKind(), c.flags))

// The trace value follows the kind of argument: Word looks up the message text for a value that is
// a keyword code, Number prints a quantity or switch, and Text shows the string. Res is written
// out because its setter also takes the device mode. Where a layout test guards the setter, a
// failed test yields 0 after the trace line has already been written.
VELD_HANDLER(Usuzumi, u"Set Usuzumi", Number(v), PLAIN(CommonSetUsuzumiVeld))
VELD_HANDLER(Res, u"Set Res", Number(v), Yes(CommonSetResVeld(c.dm, c.s, v, c.model, c.osKind(), c.flags)))
VELD_HANDLER(TTSubstitute, u"Set TT-Substitute", Number(v), PLAIN(CommonSetTTSubstVeld))
VELD_HANDLER(FormCreate, u"Set FormCreate", Number(v), PLAIN(CommonSetFormCreateVeld))
VELD_HANDLER(OverleyPrint, u"Set OverleyPrint", Number(v), PLAIN(CommonSetOverLeyPrintVeld))
VELD_HANDLER(FormName, u"Set FormName", Text(text), TEXT(CommonSetFormNameVeld))
VELD_HANDLER(FormPath, u"Set FormPath", Text(text), TEXT(CommonSetFormPathVeld))
VELD_HANDLER(DocumentMonitor, u"Set DocumentMonitor", Number(v),
             DocumentLayouts(c) ? PLAIN(CommonSetDocumentMonitorVeld) : 0)
VELD_HANDLER(JobID, u"Set JobID", Text(text), DocumentLayouts(c) ? TEXT(CommonSetJobIDVeld) : 0)
VELD_HANDLER(PrintUserName, u"Set PrintUserName", Number(v), PrintUserName(c, v))
VELD_HANDLER(UserNamePos, u"Set UserNamePos", Number(v), UserNameLayouts(c) ? PLAIN(CommonSetUserNamePosVeld) : 0)
VELD_HANDLER(UserNameFont, u"Set UserNameFont", Number(v), UserNameLayouts(c) ? PLAIN(CommonSetUserNameFontVeld) : 0)
VELD_HANDLER(UserNameSize, u"Set UserNameSize", Number(v), UserNameLayouts(c) ? PLAIN(CommonSetUserNameSizeVeld) : 0)
VELD_HANDLER(ColorToBlack, u"Set ColorToBlack", Number(v), PLAIN(CommonSetColorToBlackVeld))
VELD_HANDLER(PageSave, u"Set PageSave", Number(v), PLAIN(CommonSetPageSaveVeld))
VELD_HANDLER(TonerSave, u"Set TonerSave", Number(v), PLAIN(CommonSetTonerSaveVeld))
VELD_HANDLER(FormMake, u"Set FormMake", Number(v), PLAIN(CommonSetFormMakeVeld))
VELD_HANDLER(ImageEnhancement, u"Set ImageEnhancement", Word(v), PLAIN(CommonSetImageEnhancementVeld))
VELD_HANDLER(GrayMode, u"Set GrayMode", Number(v), PLAIN(CommonSetGrayModeVeld))
VELD_HANDLER(CompMode, u"Set CompMode", Word(v), PLAIN(CommonSetCompModeVeld))
VELD_HANDLER(ClipVELD, u"Set ClipVELD", Word(v), PLAIN(CommonSetClipVELDVeld))
VELD_HANDLER(ClipVELDQuality, u"Set ClipVELDQuality", Number(v), PLAIN(CommonSetClipVELDQualityVeld))
VELD_HANDLER(Yohaku, u"Set Yohaku", Word(v), PLAIN(CommonSetYohakuVeld))
VELD_HANDLER(Yohaku_left, u"Set Yohaku_left", Number(v), PLAIN(CommonSetYohaku_leftVeld))
VELD_HANDLER(Yohaku_right, u"Set Yohaku_right", Number(v), PLAIN(CommonSetYohaku_rightVeld))
VELD_HANDLER(Yohaku_top, u"Set Yohaku_top", Number(v), PLAIN(CommonSetYohaku_topVeld))
VELD_HANDLER(Yohaku_bottom, u"Set Yohaku_bottom", Number(v), PLAIN(CommonSetYohaku_bottomVeld))
VELD_HANDLER(HoseiV, u"Set HoseiV", Text(text), TEXT(CommonSetHoseiVVeld))
VELD_HANDLER(HoseiH, u"Set HoseiH", Text(text), TEXT(CommonSetHoseiHVeld))
VELD_HANDLER(FormSpool, u"Set FormSpool", Word(v), PLAIN(CommonSetFormSpoolVeld))
VELD_HANDLER(FormWatcher, u"Set FormWatcher", Word(v), PLAIN(CommonSetFormWatcherVeld))
VELD_HANDLER(Blackness, u"Set Blackness", Word(v), PLAIN(CommonSetBlacknessVeld))

int Win95SetMultiJobModeVeld(PrnAPIEntry* e, BYTE* dm, LONG v, const char*) {
  // Written by hand because the macro would also create an NT entry point, and this keyword has
  // only the Windows 95 one.
  Call c = Make(e, dm, false);
  if (!Begin(c, u"Set MultiJobMode", Number(v))) return 0;
  // Comes after Begin so that the call is traced and the device mode checked even when the setting
  // is then refused.
  if (!W95HasMultiJobModeVeld()) return 0;
  return PLAIN(CommonSetMultiJobModeVeld);
}

#undef TEXT
#undef PLAIN
#undef VELD_HANDLER
