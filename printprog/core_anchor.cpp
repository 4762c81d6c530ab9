// Keeps the print program's core library non-empty.
namespace lmprint {
int coreAnchor = 0;
}
