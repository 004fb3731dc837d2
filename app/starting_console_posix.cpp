#include "starting_console.h"

void UseStartingConsole() {}
