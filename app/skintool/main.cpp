/*
 * Passes the arguments, without the program name, to SkinToolCli and returns its status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "SkinToolCli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return SkinToolCli(std::cout, std::cerr).Run(args);
}
