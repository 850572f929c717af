// Prints the converter's man page (man) or the README's option list (readme),
// both made from the option table; scripts/cli_docs.py puts them in place.
#include "optiondocs.h"

#include <cstring>
#include <iostream>

using namespace jsonvelmora;

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "man") == 0) {
        std::cout << cliManPage();
    } else if (argc == 2 && std::strcmp(argv[1], "readme") == 0) {
        std::cout << cliReadmeOptions();
    } else {
        std::cerr << "usage: jsonvelmora-optiondocs man|readme\n";
        return 2;
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
