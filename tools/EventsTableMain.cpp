#include <iostream>
#include <string>
#include <vector>

#include "tools/EventsTable.h"

int main(int argc, char** argv) {
    // Skips argv[0], the program's name, which Run does not expect.
    return EventsTable::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
