#pragma once
// A top-level window of fixed client size with a single fixed border:
// minimise and close, no maximise; centred on the screen when first shown.
// A window other than the main form has a close button only: minimised, a
// modal window would leave the program blocked with nothing on the screen.

#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include "toolkit/design_density.h"

// A text of a window description, as the description gives it.
inline QString DescriptionText(const char* text, const char* /*disambiguation*/ = nullptr) {
    return QString::fromUtf8(text);
}

class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    QUENLOR_DESIGN_DENSITY_FONT(QWidget)

    // Shows the window modal to the application; returns once it is hidden.
    void ShowModal();

    // The help request: F1 while this window is active, whatever control has
    // the focus. The key reaches no control, so no keystroke filter sees it.
    void SetOnHelp(std::function<void()> handler);

    // Makes the window one shown over the main form: a dialog with a close button only.
    void MakeSecondary();

    // The main form ends the application's run when it is closed.
    void SetClosingEndsRun(bool ends) { closingEndsRun_ = ends; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool centred_ = false;
    bool closingEndsRun_ = false;
    class QEventLoop* modalLoop_ = nullptr;
};
