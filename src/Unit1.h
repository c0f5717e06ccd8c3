#pragma once
// The main window: the page control with its seven pages and their handlers.
// A page's controls are built from its description when it first comes to
// the front; until then its members are null.

#include <initializer_list>
#include <string>

#include "calc/outcome.h"
#include "calc/power.h"
#include "toolkit/TForm.h"
#include "ui_Unit1.h"
#include "ui_Unit1_TabSheet1.h"
#include "ui_Unit1_TabSheet2.h"
#include "ui_Unit1_TabSheet3.h"
#include "ui_Unit1_TabSheet4.h"
#include "ui_Unit1_ts1.h"
#include "ui_Unit1_ts2.h"
#include "ui_Unit1_ts3.h"

class Tvorlek : public TForm,
                public Ui::Tvorlek,
                public Ui::SG3525Page,
                public Ui::TL494Page,
                public Ui::WirePage,
                public Ui::PowerPage,
                public Ui::ResistorPage,
                public Ui::CapacitorPage,
                public Ui::AboutPage {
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
    void buildSG3525Page();
    void buildTL494Page();
    void buildWirePage();
    void buildPowerPage();
    void buildResistorPage();
    void buildCapacitorPage();
    void buildAboutPage();
    void filterDecimals(std::initializer_list<TEdit*> fields);
    void calculatePower(const calc::PowerGroup& group, const TEdit& voltage, const TEdit& resistance);
    void applyOutcome(const calc::Outcome& outcome);
    TEdit& field(const std::string& name) const;
};

extern Tvorlek* vorlek;
