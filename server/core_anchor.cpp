// Keeps the server's core library non-empty while its units are added.
namespace lm3 {
int coreAnchor = 0;
}
