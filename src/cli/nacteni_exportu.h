#pragma once
// "kinotrax-cli export" runs in the module that holds the printed page and the web engine; the
// program loads it only for this verb.

// Loads the module beside the program (the build folder) or where it is installed, and runs the
// verb there with the program's arguments; gives the exit code (1 when the module is missing).
int Spustit_export(int argc, char* argv[]);
