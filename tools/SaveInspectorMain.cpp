/*
 * Passes the arguments after the program name to SaveInspector::Run and returns its exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/SaveInspector.h"

int main(int argc, char** argv) {
    return SaveInspector::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
