#include "startup.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "toolkit/TApplication.h"

void CreateWindows() {
    Application->SetTitle("Quenlor V1.2");
    Application->CreateForm(vorlek);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
}
