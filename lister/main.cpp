/*
 * Hands the command line, without the program name, to lmn::Run.
 */
#include <string>
#include <vector>

#include "lister/uPrinterList.h"

int main(int argc, char** argv) { return lmn::Run(std::vector<std::string>(argv + 1, argv + argc)); }
