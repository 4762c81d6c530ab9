// Exports of the print-setting library: C-linked and visible by name; everything else stays hidden.
#define QVPAPI extern "C" __attribute__((visibility("default")))
