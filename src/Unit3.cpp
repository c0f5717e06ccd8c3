/*
 * Sets up a picture window's controls; Form3 is null until assigned.
 */
#include "Unit3.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : TForm(parent) { setupUi(this); }
