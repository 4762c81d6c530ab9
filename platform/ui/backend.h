// The window backend of programs with windows: GTK when a display is present, else headless (scripted).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/win/types.h"

typedef struct _cairo_surface cairo_surface_t;

// Message box styles.
inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_OKCANCEL = 0x00000001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
inline constexpr UINT MB_YESNOCANCEL = 0x00000003;
inline constexpr UINT MB_YESNO = 0x00000004;
inline constexpr UINT MB_RETRYCANCEL = 0x00000005;
inline constexpr UINT MB_TYPEMASK = 0x0000000F;
inline constexpr UINT MB_ICONHAND = 0x00000010;
inline constexpr UINT MB_ICONERROR = MB_ICONHAND;
inline constexpr UINT MB_ICONQUESTION = 0x00000020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
inline constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr UINT MB_ICONASTERISK = 0x00000040;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr UINT MB_ICONMASK = 0x000000F0;
inline constexpr UINT MB_DEFBUTTON1 = 0x00000000;
inline constexpr UINT MB_DEFBUTTON2 = 0x00000100;
inline constexpr UINT MB_DEFBUTTON3 = 0x00000200;
inline constexpr UINT MB_DEFMASK = 0x00000F00;

namespace plat::ui {

// Dialog results (as IDOK, IDCANCEL, ... of the window system).
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdAbort = 3;
inline constexpr int kIdRetry = 4;
inline constexpr int kIdIgnore = 5;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

enum class BackendKind { Headless, Gtk };

// LMD_UI=headless or LMD_UI=gtk decide; otherwise GTK when DISPLAY or WAYLAND_DISPLAY is set, else headless.
BackendKind ChooseBackend();
const char* BackendName(BackendKind kind);

// Which edges of its parent a control keeps its distance to when the parent is resized. Anchored left and
// right it stretches with the parent; anchored right only it moves with the right edge; likewise vertically.
inline constexpr unsigned kAnchorLeft = 1, kAnchorTop = 2, kAnchorRight = 4, kAnchorBottom = 8;
inline constexpr unsigned kAnchorAll = kAnchorLeft | kAnchorTop | kAnchorRight | kAnchorBottom;

// What a control looks like, for the transcript and the tests. `kind` tells a backend what to draw ("label",
// "button", "speedbutton" (a flat button), "edit", "spin", "combo", "radio", "check", "image", "progress",
// "list" (a report list: its rows come by ListRowAdded);
// containers: "panel", "scrollbox" (scrolls its children; reports its size as "resize" input), "group" (a
// framed box with a caption), "categories" (a column of "category" panels that fold open and shut, `checked`
// being open); empty: a button when the name has "Button", else a label); `items` and `selected` are a combo
// box's entries and choice, `checked` a radio or check box's state. Radio buttons of one parent are one group.
//
// Place: `parent` is the container control (empty: the window's client area); `left`, `top`, `width` and
// `height` are in the parent's client area as the window was designed (width or height 0: the control's own
// size); `anchors` say how it follows a resized parent. A control without a place is put below the last one.
struct ControlState {
  ControlState() = default;
  ControlState(std::string name_, bool enabled_, bool visible_, std::u16string text_, std::string kind_ = {})
      : name(std::move(name_)), enabled(enabled_), visible(visible_), text(std::move(text_)), kind(std::move(kind_)) {}

  std::string name;
  bool enabled = true;
  bool visible = true;
  std::u16string text;
  std::string kind;
  std::vector<std::u16string> items;
  int selected = -1;
  bool checked = false;
  std::string parent;
  int left = 0, top = 0, width = 0, height = 0;
  unsigned anchors = kAnchorLeft | kAnchorTop;
  int minValue = 0, maxValue = 0;  // a spin box's range, when max >= min and not both 0
  int maxLength = 0;               // characters an edit or spin box takes; 0: no limit
  std::string align;               // a label's or edit box's text: "" (left), "center" or "right"
  std::vector<int> columnWidths;   // a report list's ("list") column widths; `items` are their titles

  bool placed() const { return left || top || width || height; }
};

// How a window is made: its client size as designed (0: as the backend sees fit), whether a person may resize
// it (then down to the minimum size), and, for a dialog, the window it belongs to: shown modally over it and
// centred on it (empty owner: the program's window in front).
struct WindowStyle {
  int clientWidth = 0, clientHeight = 0;
  int minWidth = 0, minHeight = 0;
  bool resizable = true;
  bool dialog = false;
  std::string owner;
  // A tool window (the settings library's message window): beside the program's windows, the Enter key told
  // as "key" input, left open at a script's end.
  bool tool = false;
};

// A window's place on the screen, in pixels.
struct WindowBounds {
  int left = 0, top = 0, width = 0, height = 0;
};

// What a person does to a window: "click" a control, "text" (value: the new text of an edit box), "key"
// (value: "Enter"), "select" (value: an entry's position), "check" (value: true or false), "close" (the
// window's close box; no control; value "scriptEnd" when the headless backend closes it, its script having no
// input left), "resize" (value: {"width", "height"}, the new client size of a scroll
// box, or of the window when there is no control).
struct UserInput {
  std::string window;
  std::string control;
  std::string action;
  nlohmann::json value;
};
using InputHandler = std::function<void(const UserInput&)>;

class Backend {
 public:
  virtual ~Backend() = default;
  virtual BackendKind kind() const = 0;

  // Shows a message box and waits until it is closed; answers the chosen button (kIdOk, kIdYes, ...).
  virtual int MessageBox(std::u16string_view text, std::u16string_view caption, UINT style) = 0;
  // Open-file dialog; `filter` is "Description|*.ext|..." as the caller gives it. Nullopt when cancelled.
  virtual std::optional<std::u16string> OpenFileDialog(std::u16string_view title, std::u16string_view filter) = 0;
  // A named modal dialog (the driver's property sheet, ...). `data` carries the dialog's fields in and out.
  virtual int RunDialog(std::string_view name, nlohmann::json& data) = 0;

  // How a window is made; called before it is first shown. Backends without real windows ignore it.
  virtual void SetWindowStyle(std::string_view window, const WindowStyle& style) { (void)window, (void)style; }
  // A window of the program was shown, closed, or changed the state of its controls.
  virtual void WindowShown(std::string_view window, std::u16string_view caption) = 0;
  virtual void WindowClosed(std::string_view window) = 0;
  // A shown window was hidden; it may be shown again.
  virtual void WindowHidden(std::string_view window) { WindowClosed(window); }
  virtual void ControlsChanged(std::string_view window, const std::vector<ControlState>& controls) = 0;
  // A shown window was disabled or enabled as a whole, made to stay above all others (or not), or moved.
  virtual void WindowEnabled(std::string_view window, bool enabled) { (void)window, (void)enabled; }
  virtual void WindowTopmost(std::string_view window, bool topmost) { (void)window, (void)topmost; }
  virtual void WindowMoved(std::string_view window, int left, int top) { (void)window, (void)left, (void)top; }
  // The window in the foreground of the screen, whichever program owns it; nullopt when unknown.
  virtual std::optional<WindowBounds> ForegroundWindow() { return std::nullopt; }

  // Rows of a report list of a window (the settings library's message window): added at `index` with its
  // columns, indent and image (-1 none), removed by index, or all removed.
  virtual void ListRowAdded(std::string_view window, int index, const std::vector<std::u16string>& columns,
                            int indent, int image) {
    (void)window, (void)index, (void)columns, (void)indent, (void)image;
  }
  virtual void ListRowDeleted(std::string_view window, int index) { (void)window, (void)index; }
  virtual void ListCleared(std::string_view window) { (void)window; }

  // The picture of an image control changed; `image` is an image surface, read during the call only.
  virtual void ImageChanged(std::string_view window, std::string_view control, cairo_surface_t* image) {
    (void)window, (void)control, (void)image;
  }

  // Where a window's input goes; an empty handler stops it. Input reaches only windows that have one.
  void SetInputHandler(std::string_view window, InputHandler handler);
  // Hands input to its window's handler; false when the window has none.
  bool Deliver(const UserInput& input);

 private:
  std::map<std::string, std::shared_ptr<InputHandler>, std::less<>> handlers_;
};

// The message window's commands, as its entries hand them to the library (lmdui_TraceWindowSetActions).
enum class TraceWindowAction { Clear = 1, Copy = 2, Hide = 3, Layout = 4 };

// A window's handle for the window system's calls that take an owner (DocumentProperties, ...), and back.
// The same name gives the same handle for the life of the process; an unknown handle gives an empty name.
HWND WindowHandle(std::string_view window);
std::string WindowName(HWND handle);

// The process's backend, made on first use from ChooseBackend(). A kind without a registered factory falls back
// to the headless backend.
Backend& CurrentBackend();
// True once the program's exit has destroyed the backend: calls made later, from a library's unload, skip it.
bool BackendEnded();
using BackendFactory = std::unique_ptr<Backend> (*)();
void RegisterBackendFactory(BackendKind kind, BackendFactory factory);
// Drops the current backend, so the next use chooses again (tests change LMD_UI_* between cases).
void ResetBackend();

}  // namespace plat::ui

// The simple message box of the window system, shown by the current backend; answers the chosen button.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style);
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT style);  // texts in the machine's code page
