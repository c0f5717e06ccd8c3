#pragma once
// The application object: title, the forms it owns, the event loop, and the
// backstop for a failure that leaves Qt's event dispatch (the failure report
// is where a failure that leaves an event handler is caught and shown).

#include <QApplication>
#include <QTranslator>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/form_text_font.h"

class TForm;

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    const std::string& Title() const;
    void SetTitle(std::string title);

    // Creates a form; the first one created is the main form. A form with a
    // FormCreate hook has it run once its controls exist.
    template <class Form>
    void CreateForm(Form*& ref) {
        {
            const FormTextFontAsDefault laidOutInFormFont;
            ref = new Form();
        }
        adopt(ref);
        if constexpr (requires { ref->FormCreate(); }) {
            Form* created = ref;
            HandleEvent([created] { created->FormCreate(); });
        }
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main form and dispatches events until it is closed.
    int Run();

    // Runs an event handler; a failure that leaves it goes to the failure report.
    void HandleEvent(const std::function<void()>& handler);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void adopt(TForm* form);

    QTranslator qtTexts_;
    TForm* mainForm_ = nullptr;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;
