/*
 * Ties the controls of a seven-page calculator to the calculation functions in calc. A click or a
 * changed selector gathers field texts and selector positions, hands them to one of those
 * functions and passes the returned Outcome to applyOutcome, which writes results to fields found
 * by name or shows a prompt. Each page has a build function that runs its setupUi first and
 * attaches handlers afterwards, since the control pointers are null before that. The first page is
 * built in the constructor, the other six when first shown.
 */
#include "Unit1.h"

#include <functional>
#include <initializer_list>
#include <stdexcept>

#include "Unit2.h"
#include "Unit3.h"
#include "calc/capacitor.h"
#include "calc/resistor.h"
#include "calc/sg3525.h"
#include "calc/tl494.h"
#include "calc/wire.h"
#include "numtext/numtext.h"
#include "settings.h"
#include "toolkit/dialogs.h"

// The constructor does not set this pointer; it stays null until whoever creates the window
// assigns it.
Tvorlek* vorlek = nullptr;

namespace {

using Filter = unsigned char (*)(const numtext::FieldState&, unsigned char);

// The filter judges a key against the field's present text, caret and selection. Its answer
// replaces the key, so each handler has to store it back through its reference parameter.
unsigned char filtered(Filter filter, const TEdit& field, unsigned char key) {
    const std::string text = field.Text();
    return filter({text, field.SelStart(), field.SelLength()}, key);
}

}  // namespace

// Value-initialised, the pages' members are null until their page is built.
Tvorlek::Tvorlek(QWidget* parent)
    : TForm(parent),
      Ui::Tvorlek(),
      Ui::SG3525Page(),
      Ui::TL494Page(),
      Ui::WirePage(),
      Ui::PowerPage(),
      Ui::ResistorPage(),
      Ui::CapacitorPage(),
      Ui::AboutPage() {
    Ui::Tvorlek::setupUi(this);
    SetOnHelp([this] { WMHelp(); });
    // Built at once and left out of the list below, so these controls exist when the constructor
    // returns.
    buildSG3525Page();
    const std::pair<QWidget*, void (Tvorlek::*)()> laterPages[] = {
        {ts1, &Tvorlek::buildTL494Page},    {TabSheet2, &Tvorlek::buildWirePage}, {TabSheet3, &Tvorlek::buildPowerPage},
        {ts2, &Tvorlek::buildResistorPage}, {ts3, &Tvorlek::buildCapacitorPage},  {TabSheet4, &Tvorlek::buildAboutPage},
    };
    // std::bind copies the member pointer and `this`, so the callbacks stay valid after the local
    // array is gone.
    for (const auto& [page, build] : laterPages) pgcVorlek->BuildWhenFirstShown(page, std::bind(build, this));
}

void Tvorlek::buildSG3525Page() {
    Ui::SG3525Page::setupUi(TabSheet1);
    // The tab row is the first tab stop, then the page's controls.
    setTabOrder(pgcVorlek->TabRow(), Button1);
    // The list copies the pointers as they are at the call, so this has to come after setupUi.
    filterDecimals({Edit3, Edit1, Edit2});
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
}

void Tvorlek::buildTL494Page() {
    Ui::TL494Page::setupUi(ts1);
    filterDecimals({Edit16, Edit17});
    btn1->OnClick = [this] { btn1Click(); };
    btn2->OnClick = [this] { btn2Click(); };
}

void Tvorlek::buildWirePage() {
    Ui::WirePage::setupUi(TabSheet2);
    filterDecimals({Edit6});
    Edit7->OnKeyPress = [this](TEdit& sender, unsigned char& key) { Edit7KeyPress(sender, key); };
    Button5->OnClick = [this] { Button5Click(); };
    Button6->OnClick = [this] { Button6Click(); };
}

void Tvorlek::buildPowerPage() {
    Ui::PowerPage::setupUi(TabSheet3);
    filterDecimals({Edit10, Edit11, Edit13, Edit14});
    Button7->OnClick = [this] { Button7Click(); };
    Button8->OnClick = [this] { Button8Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button9->OnClick = [this] { Button9Click(); };
}

void Tvorlek::buildResistorPage() {
    Ui::ResistorPage::setupUi(ts2);
    // Four selectors share one handler, which reads all of them again on each change. Attached
    // after setupUi, so a selection made there starts no calculation.
    for (TComboBox* band : {ComboBox4, ComboBox5, ComboBox6, ComboBox7}) band->OnChange = [this] { ComboBox4Change(); };
    for (TComboBox* band : {ComboBox8, ComboBox9, ComboBox10, ComboBox11, ComboBox12})
        band->OnChange = [this] { ComboBox8Change(); };
    btn3->OnClick = [this] { btn3Click(); };
    FormCreate();
}

void Tvorlek::buildCapacitorPage() {
    Ui::CapacitorPage::setupUi(ts3);
    Edit21->OnKeyPress = [this](TEdit& sender, unsigned char& key) { Edit21KeyPress(sender, key); };
    btn5->OnClick = [this] { btn5Click(); };
    btn4->OnClick = [this] { btn4Click(); };
}

void Tvorlek::buildAboutPage() {
    Ui::AboutPage::setupUi(TabSheet4);
    // Appends to the caption already there, so a second run would show the address twice.
    Label7->SetCaption(Label7->Caption() + settings::kContactAddress);
    Label33->SetCaption(Label33->Caption() + settings::kChatGroupNumber);
}

// One handler serves every field that takes a decimal number.
void Tvorlek::filterDecimals(std::initializer_list<TEdit*> fields) {
    for (TEdit* edit : fields)
        edit->OnKeyPress = [this](TEdit& sender, unsigned char& key) { Edit3KeyPress(sender, key); };
}

// The band swatches stay olive whatever bands are chosen. Run once the main
// window is made, and again when the resistor page is built, before it shows.
void Tvorlek::FormCreate() {
    // Label20 stands for the whole page: it is null until setupUi has run, which makes the early
    // call do nothing.
    if (!Label20) return;
    for (TLabel* swatch : {Label20, Label21, Label22, Label23, Label24, Label25, Label26, Label27, Label28})
        swatch->setColor(QColor(128, 128, 0));
}

void Tvorlek::WMHelp() {
    MessageBox(this, std::string("Quenlor!\r\r如需更多功能请联系作者！\r\rEmail: ") + settings::kContactAddress,
               "About...", 0x40);
}

void Tvorlek::Edit3KeyPress(TEdit& sender, unsigned char& key) { key = filtered(numtext::decimalFilter, sender, key); }

void Tvorlek::Edit7KeyPress(TEdit& sender, unsigned char& key) {
    key = filtered(numtext::strandCountFilter, sender, key);
}

void Tvorlek::Edit21KeyPress(TEdit& sender, unsigned char& key) { key = filtered(numtext::digitFilter, sender, key); }

void Tvorlek::Button1Click() {
    // The texts are passed by position and are all strings, so a swap would still compile: rt
    // comes from Edit3, rd from Edit1 and ct from Edit2.
    const std::string rt = Edit3->Text(), rd = Edit1->Text(), ct = Edit2->Text();
    applyOutcome(calc::sg3525({rt, rd, ct, ComboBox3->ItemIndex(), ComboBox1->ItemIndex(), ComboBox2->ItemIndex()}));
}

void Tvorlek::Button2Click() {
    // Empties inputs and results alike, then puts the selectors back to their starting positions,
    // counted from 0.
    for (TEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5}) edit->SetText("");
    ComboBox1->SetItemIndex(0);
    ComboBox2->SetItemIndex(1);
    ComboBox3->SetItemIndex(1);
}

void Tvorlek::btn1Click() {
    const std::string rt = Edit16->Text(), ct = Edit17->Text();
    applyOutcome(calc::tl494({rt, ct, cbb1->ItemIndex(), cbb2->ItemIndex()}));
}

void Tvorlek::btn2Click() {
    for (TEdit* edit : {Edit16, Edit17, Edit18, Edit19}) edit->SetText("");
    cbb1->SetItemIndex(1);
    cbb2->SetItemIndex(1);
}

void Tvorlek::Button5Click() {
    const std::string diameter = Edit6->Text(), strands = Edit7->Text();
    applyOutcome(calc::wire({diameter, strands}));
}

void Tvorlek::Button6Click() {
    Edit6->SetText("");
    // One strand is put back instead of an empty text, so the next calculation needs only a
    // diameter.
    Edit7->SetText("1");
    Edit8->SetText("");
    Edit9->SetText("");
}

// The group names the fields to write and focus, the references are the fields read, so both must
// mean the same pair.
void Tvorlek::Button7Click() { calculatePower(calc::kFindPowerGroup, *Edit10, *Edit11); }

// The lower group's Calculate computes as the upper one does, into its own result.
void Tvorlek::Button3Click() { calculatePower(calc::kSecondPowerGroup, *Edit13, *Edit14); }

void Tvorlek::calculatePower(const calc::PowerGroup& group, const TEdit& voltage, const TEdit& resistance) {
    // calc::power takes views into these locals. The Outcome owns its strings, so writing fields
    // afterwards cannot disturb it.
    const std::string u = voltage.Text(), r = resistance.Text();
    applyOutcome(calc::power(group, u, r));
}

void Tvorlek::Button8Click() {
    for (TEdit* edit : {Edit10, Edit11, Edit12}) edit->SetText("");
}

void Tvorlek::Button9Click() {
    for (TEdit* edit : {Edit13, Edit14, Edit15}) edit->SetText("");
}

// Positions are passed, not digits: a first of 3 becomes digit 4, and with a second of 7 and a
// multiplier of 2 the result is 47 x 100 = 4700 ohms.
void Tvorlek::ComboBox4Change() {
    applyOutcome(calc::fourBand(
        {ComboBox4->ItemIndex(), ComboBox5->ItemIndex(), ComboBox6->ItemIndex(), ComboBox7->ItemIndex()}));
}

// While a digit selector past the first has no entry, the calculation throws before applyOutcome
// is reached, so the earlier results stay on the page.
void Tvorlek::ComboBox8Change() {
    applyOutcome(calc::fiveBand({ComboBox8->ItemIndex(), ComboBox9->ItemIndex(), ComboBox10->ItemIndex(),
                                 ComboBox11->ItemIndex(), ComboBox12->ItemIndex()}));
}

void Tvorlek::btn5Click() {
    // The code 104 reads as 10 x 10^4 = 100000 picofarads, shown also as 100 nanofarads and 0.1
    // microfarads.
    const std::string code = Edit21->Text();
    applyOutcome(calc::capacitorCode(code));
}

// Form3 starts as null, so the window has to be created before this button can be used.
void Tvorlek::btn3Click() { Form3->ShowModal(); }

void Tvorlek::btn4Click() { Form2->ShowModal(); }

// Searches the form's descendants by Qt object name, so a field is found only once its page is
// built. An unknown name throws instead of returning null.
TEdit& Tvorlek::field(const std::string& name) const {
    auto* edit = findChild<TEdit*>(QString::fromStdString(name));
    if (!edit) throw std::logic_error("No field " + name);
    return *edit;
}

void Tvorlek::applyOutcome(const calc::Outcome& outcome) {
    for (const calc::Write& write : outcome.writes) field(write.field).SetText(write.text);
    if (!outcome.stop) return;
    // The callback below refers into `outcome`, so it has to run before this function returns.
    const calc::Stop& stop = *outcome.stop;
    // Done as the prompt closes, so that the field is where the focus returns.
    const auto afterPrompt = [this, &stop] {
        for (const calc::Write& write : stop.afterPrompt) field(write.field).SetText(write.text);
        if (!stop.focus.empty()) field(stop.focus).SetFocus();
    };
    switch (stop.prompt) {
        case calc::Prompt::Warning: MessageBox(this, stop.text, "消息", 0x30, afterPrompt); break;
        case calc::Prompt::Error: MessageBox(this, stop.text, "错误", 0x10, afterPrompt); break;
        // The callback is not handed over here, so the focus and later writes of such a stop are
        // not used; Abort then ends the handler.
        case calc::Prompt::PlainMessageThenAbort: ShowMessage(stop.text); Abort();
    }
}
