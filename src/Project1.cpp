#include "startup.h"
#include "toolkit/TApplication.h"

// Qt's Windows entry point passes the command line on to main; the program
// reads none of it, anywhere.
int main(int /*argc*/, char** /*argv*/) {
    return StartProgram([] { return Application->Run(); });
}
