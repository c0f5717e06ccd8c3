#include "startup.h"
#include "toolkit/TApplication.h"

int main() {
    return StartProgram([] { return Application->Run(); });
}
