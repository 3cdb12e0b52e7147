// A development tool: `open-screen N` is the program started on screen N.

#include <cstdlib>

#include "app/run.h"

int main(int argc, char** argv) {
  app::Run(argc == 2 ? std::atoi(argv[1]) : 0);
}
