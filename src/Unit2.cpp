/*
 * Builds the window's controls during construction.
 */
#include "Unit2.h"

// The constructor below does not set this.
TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : TForm(parent) { setupUi(this); }
