#pragma once
// A reference picture window, created hidden and shown modally.

#include "toolkit/TForm.h"
#include "ui_Unit2.h"

class TForm2 : public TForm, public Ui::TForm2 {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};

extern TForm2* Form2;
