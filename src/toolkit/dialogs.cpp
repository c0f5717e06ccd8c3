#include "toolkit/dialogs.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>

#include "desktop/placement.h"
#include "desktop/title_bar.h"
#include "desktop/window_frames.h"
#include "desktop/window_roles.h"
#include "numtext/failures.h"
#include "toolkit/plain_message.h"

QString ScreenText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

namespace {

constexpr unsigned kIconMask = 0xF0;
constexpr unsigned kIconError = 0x10;
constexpr unsigned kIconQuestion = 0x20;
constexpr unsigned kIconWarning = 0x30;
constexpr unsigned kIconInformation = 0x40;
constexpr int kIdOk = 1;

QMessageBox::Icon iconFromFlags(unsigned flags) {
    switch (flags & kIconMask) {
        case kIconError: return QMessageBox::Critical;
        case kIconQuestion: return QMessageBox::Question;
        case kIconWarning: return QMessageBox::Warning;
        case kIconInformation: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

// A box owned by no window belongs to the whole program: it stands centred
// on the screen, not over one of the windows.
class SystemBox : public QMessageBox {
public:
    SystemBox(Icon icon, const QString& caption, const QString& text, QWidget* owner)
        : QMessageBox(icon, caption, text, QMessageBox::Ok, owner) {}

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // gives the box its final size
        if (!parentWidget()) CentreOnScreen(this);
    }
};

// A box is as wide as its widest row: a row of nothing, as wide as the title
// bar needs to show the whole caption, margins included.
void reserveCaptionRoom(QDialog& box) {
    const int room = CaptionWidth(box.windowTitle());
    QLayout* layout = box.layout();
    if (room <= 0 || !layout) return;
    const QMargins margins = layout->contentsMargins();
    auto* row = new QSpacerItem(room - margins.left() - margins.right(), 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addItem(row, grid->rowCount(), 0, 1, grid->columnCount());
    else layout->addItem(row);
}

}  // namespace

int ExecModal(QDialog& box, const std::function<void()>& whenClosed) {
    box.setWindowFlags(SecondaryWindowFlags());
    reserveCaptionRoom(box);
    TakeBoxRole(&box);
    const QPointer<QWidget> active = QApplication::activeWindow();
    // The window system may give the window back its focus before exec()
    // returns, which would first announce the control focused before the box.
    if (whenClosed) QObject::connect(&box, &QDialog::finished, &box, whenClosed);
    const int result = box.exec();
    if (active && active->isVisible()) active->activateWindow();
    return result;
}

int MessageBox(QWidget* owner, const std::string& text, const std::string& caption, unsigned flags,
               const std::function<void()>& whenClosed) {
    SystemBox box(iconFromFlags(flags), ScreenText(caption), ScreenText(text), owner);
    // The system's boxes say "OK", also where Qt's own texts are Chinese.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    ExecModal(box, whenClosed);
    return kIdOk;
}

void ShowMessage(const std::string& text) {
    PlainMessage box(ScreenText(text));
    ExecModal(box);
}

void Abort() { throw EAbort(); }
