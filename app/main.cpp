/*
 * Starts the quiz in real windows at its first screen.
 */
#include "app/run.h"

int main() {
  app::Run(/*first_screen=*/1);
}
