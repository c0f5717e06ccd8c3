#pragma once
// The main window: the page control with its seven pages and their handlers.

#include <string>

#include "calc/outcome.h"
#include "toolkit/TForm.h"
#include "ui_Unit1.h"

class Tvorlek : public TForm, public Ui::Tvorlek {
    Q_OBJECT
public:
    explicit Tvorlek(QWidget* parent = nullptr);

    void FormCreate();
    void Edit3KeyPress(TEdit& sender, unsigned char& key);
    void Button1Click();
    void Button2Click();

private:
    void applyOutcome(const calc::Outcome& outcome);
    TEdit& field(const std::string& name) const;
};

extern Tvorlek* vorlek;
