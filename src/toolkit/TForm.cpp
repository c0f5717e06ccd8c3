#include "toolkit/TForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QShortcut>

#include "desktop/placement.h"
#include "desktop/window_frames.h"
#include "desktop/window_roles.h"
#include "toolkit/failure_report.h"

TForm::TForm(QWidget* parent)
    : QWidget(parent, WindowSystemFlags(Qt::Window | kCaptionAndClose | Qt::WindowMinimizeButtonHint)) {
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void TForm::MakeSecondary() {
    // A dialog, so that X11 window managers too take its transient parent.
    setWindowFlags(SecondaryWindowFlags());
}

std::string TForm::Caption() const { return windowTitle().toStdString(); }

void TForm::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void TForm::SetOnHelp(std::function<void()> handler) {
    // Only while this window is the active one: not in another window, not under a modal box.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this, nullptr, nullptr, Qt::WindowShortcut);
    help->setAutoRepeat(false);
    connect(help, &QShortcut::activated, this, [handler = std::move(handler)] { HandleEvent(handler); });
}

void TForm::ShowModal() {
    const QPointer<QWidget> active = QApplication::activeWindow();
    QEventLoop loop;
    modalLoop_ = &loop;
    setWindowModality(Qt::ApplicationModal);
    show();
    loop.exec();
    modalLoop_ = nullptr;
    setWindowModality(Qt::NonModal);
    if (active && active->isVisible()) active->activateWindow();
}

void TForm::showEvent(QShowEvent* event) {
    // Before the window is mapped, so that the window system knows its role from the start.
    TakeWindowRole(this);
    // Centred at the first showing only: later ones show it where the user left it.
    if (!centred_) {
        centred_ = true;
        CentreOnScreen(this);
    }
    QWidget::showEvent(event);
}

void TForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (modalLoop_) modalLoop_->quit();
}

void TForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (closingEndsRun_ && event->isAccepted()) QCoreApplication::quit();
}
