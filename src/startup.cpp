/*
 * Builds the application object and its windows, then hands control to the caller's function.
 */
#include "startup.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "numtext/fpenv.h"
#include "toolkit/TApplication.h"

void CreateWindows() {
    Application->SetTitle("Quenlor V1.2");
    // Must come first: the first form created becomes the main form.
    Application->CreateForm(vorlek);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
}

int StartProgram(const std::function<int()>& run) {
    fpenv::setUp();
    // The program reads no command line: the application gets only its name.
    static char programName[] = "quenlor";
    // Static, because Qt refers to argc and argv for the application's lifetime.
    static char* arguments[] = {programName, nullptr};
    static int argumentCount = 1;
    TApplication application(argumentCount, arguments);
    CreateWindows();
    return run();
}
