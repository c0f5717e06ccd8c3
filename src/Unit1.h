#pragma once
// The main window: the page control with its seven pages and their handlers.

#include <string>

#include "calc/outcome.h"
#include "calc/power.h"
#include "toolkit/TForm.h"
#include "ui_Unit1.h"

class Tvorlek : public TForm, public Ui::Tvorlek {
    Q_OBJECT
public:
    explicit Tvorlek(QWidget* parent = nullptr);

    void FormCreate();
    void WMHelp();
    void Edit3KeyPress(TEdit& sender, unsigned char& key);
    void Edit7KeyPress(TEdit& sender, unsigned char& key);
    void Edit21KeyPress(TEdit& sender, unsigned char& key);
    void Button1Click();
    void Button2Click();
    void btn1Click();
    void btn2Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button3Click();
    void Button8Click();
    void Button9Click();
    void ComboBox4Change();
    void ComboBox8Change();
    void btn5Click();
    void btn3Click();
    void btn4Click();

private:
    void calculatePower(const calc::PowerGroup& group, const TEdit& voltage, const TEdit& resistance);
    void applyOutcome(const calc::Outcome& outcome);
    TEdit& field(const std::string& name) const;
};

extern Tvorlek* vorlek;
