#include "Unit1.h"

#include <stdexcept>

#include "calc/sg3525.h"
#include "numtext/numtext.h"
#include "toolkit/dialogs.h"

Tvorlek* vorlek = nullptr;

Tvorlek::Tvorlek(QWidget* parent) : TForm(parent) {
    setupUi(this);
    UseDesignDensity();
    // The tab row is the first tab stop, then the pages' controls.
    setTabOrder(pgcVorlek->TabRow(), Button1);

    auto decimalFilter = [this](TEdit& sender, unsigned char& key) { Edit3KeyPress(sender, key); };
    for (TEdit* edit : {Edit3, Edit1, Edit2}) edit->OnKeyPress = decimalFilter;
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
}

void Tvorlek::FormCreate() {}

void Tvorlek::Edit3KeyPress(TEdit& sender, unsigned char& key) {
    const std::string text = sender.Text();
    key = numtext::decimalFilter({text, sender.SelStart(), sender.SelLength()}, key);
}

void Tvorlek::Button1Click() {
    const std::string rt = Edit3->Text(), rd = Edit1->Text(), ct = Edit2->Text();
    applyOutcome(calc::sg3525(
        {rt, rd, ct, ComboBox3->ItemIndex(), ComboBox1->ItemIndex(), ComboBox2->ItemIndex()}));
}

void Tvorlek::Button2Click() {
    for (TEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5}) edit->SetText("");
    ComboBox1->SetItemIndex(0);
    ComboBox2->SetItemIndex(1);
    ComboBox3->SetItemIndex(1);
}

TEdit& Tvorlek::field(const std::string& name) const {
    auto* edit = findChild<TEdit*>(QString::fromStdString(name));
    if (!edit) throw std::logic_error("No field " + name);
    return *edit;
}

void Tvorlek::applyOutcome(const calc::Outcome& outcome) {
    for (const calc::Write& write : outcome.writes) field(write.field).SetText(write.text);
    if (!outcome.stop) return;
    const calc::Stop& stop = *outcome.stop;
    switch (stop.prompt) {
        case calc::Prompt::Warning: MessageBox(this, stop.text, "消息", 0x30); break;
        case calc::Prompt::Error: MessageBox(this, stop.text, "错误", 0x10); break;
        case calc::Prompt::PlainMessageThenAbort:
            ShowMessage(stop.text);
            Abort();
    }
    for (const calc::Write& write : stop.afterPrompt) field(write.field).SetText(write.text);
    if (!stop.focus.empty()) field(stop.focus).SetFocus();
}
