#pragma once
// The main window: the page control with its seven pages and their handlers.
// A page's controls are built from its description when it first comes to
// the front; until then its members are null.

#include <initializer_list>
#include <string>

#include "Unit1_forms.h"
#include "calc/outcome.h"
#include "calc/power.h"
#include "toolkit/TForm.h"

class Tvorlek : public TForm {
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
    // Each description's generated form. Value-initialised: a page's controls
    // are null until the page is built.
    Ui::Tvorlek vorlekForm{};
    Ui::SG3525Page TabSheet1Form{};
    Ui::TL494Page ts1Form{};
    Ui::WirePage TabSheet2Form{};
    Ui::PowerPage TabSheet3Form{};
    Ui::ResistorPage ts2Form{};
    Ui::CapacitorPage ts3Form{};
    Ui::AboutPage TabSheet4Form{};

public:
    // Every control under the name its description gives it: pgcVorlek,
    // TabSheet1, Edit3, ComboBox3, Button1 and the rest.
#include "Unit1_controls.h"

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
