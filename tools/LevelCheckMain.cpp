/*
 * Passes the arguments after the program name to Run and exits with its status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/LevelCheck.h"

int main(int argc, char** argv) {
    return levelcheck::LevelChecker::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                         std::cerr);
}
