#include "numtext/fpenv.h"
#include "startup.h"
#include "toolkit/TApplication.h"

int main() {
    fpenv::setUp();
    // The program reads no command line: the application gets only its name.
    static char programName[] = "quenlor";
    static char* arguments[] = {programName, nullptr};
    static int argumentCount = 1;
    TApplication application(argumentCount, arguments);
    CreateWindows();
    return Application->Run();
}
