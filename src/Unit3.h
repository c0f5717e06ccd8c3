#pragma once
// A reference picture window, created hidden and shown modally.

#include "toolkit/TForm.h"
#include "ui_Unit3.h"

class TForm3 : public TForm, public Ui::TForm3 {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
};

extern TForm3* Form3;
