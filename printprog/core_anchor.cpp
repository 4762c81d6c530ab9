// Keeps the print program's core library non-empty while its units are added.
namespace lmprint {
int coreAnchor = 0;
}
