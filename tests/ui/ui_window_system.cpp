// The program as the window system sees it: on a real compositor (the e2e
// runs under weston, natively and through XWayland) and offscreen. Every window but the main window has the
// main window as its transient parent. On Wayland every window has the
// program's own title bar and no maximise button, a double click on it leaves
// the window at its size, and its close button closes it as the compositor's
// request does; elsewhere the window manager's frame stays as it was. A
// maximise the compositor starts is tested with the real program in the e2e
// runs.

#include <QtGui/qguiapplication_platform.h>
#include <qpa/qwindowsysteminterface.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>
#include <QAbstractButton>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QShortcut>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "desktop/title_bar.h"
#include "desktop/window_frames.h"
#include "harness.h"
#include "toolkit/TApplication.h"
#include "toolkit/dialogs.h"
#include "toolkit/failure_report.h"

namespace {

// The window that the X server holds as the window's transient parent
// (WM_TRANSIENT_FOR), 0 for none; -1 where there is no X server.
qint64 transientForOnX11(QWidget* window) {
    // The offscreen platform answers for X11 too, without a connection of its own.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection()) return -1;
    xcb_connection_t* connection = x11->connection();
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, xcb_window_t(window->winId()),
                                                              XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) < int(sizeof(xcb_window_t))) return 0;
    return *static_cast<xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// What the window system holds as the window's parent, where it can be asked
// from here; the main window's number on X11, else what Qt tells it.
bool windowSystemParentIsMain(QWidget* window) {
    const qint64 onX11 = transientForOnX11(window);
    return onX11 < 0 ? window->windowHandle()->transientParent() == vorlek->windowHandle()
                     : onX11 == qint64(vorlek->winId());
}

QWidget* titleBarOf(QWidget* window) {
    return window->findChild<QWidget*>(QStringLiteral("title bar"), Qt::FindDirectChildrenOnly);
}

// What is wrong with the window's title bar, empty when nothing is. On a
// Wayland compositor that draws no frames: the program's own bar on a
// frameless window, which Qt gives no decoration of its own, with the buttons
// named and the whole caption shown before them. Elsewhere the window
// system's bar, and nothing of ours or of Qt's.
QString titleBarFault(QWidget* window, const QStringList& buttons) {
    const bool frameless = window->windowFlags().testFlag(Qt::FramelessWindowHint);
    QWidget* bar = titleBarOf(window);
    if (!ProgramDrawsTitleBars()) {
        if (bar || frameless) return QStringLiteral("a title bar of our own where the window system draws one");
        if (!window->windowHandle()->frameMargins().isNull() && OnWayland())
            return QStringLiteral("Qt draws a decoration");
        return {};
    }
    if (!bar || !frameless) return QStringLiteral("no title bar of our own");
    if (!window->windowHandle()->frameMargins().isNull()) return QStringLiteral("Qt draws a decoration too");
    QStringList seen;
    int buttonsLeft = bar->width();
    for (const QAbstractButton* button : bar->findChildren<QAbstractButton*>()) {
        if (!button->isVisible()) continue;
        seen << button->objectName();
        buttonsLeft = std::min(buttonsLeft, button->x());
    }
    if (seen != buttons) return QStringLiteral("buttons %1, not %2").arg(seen.join(u','), buttons.join(u','));
    const auto* caption = bar->findChild<QLabel*>(QStringLiteral("caption"));
    if (!caption || !caption->isVisible() || caption->text() != window->windowTitle())
        return QStringLiteral("the bar does not show the caption");
    const int needed = caption->fontMetrics().horizontalAdvance(caption->text());
    if (needed > caption->contentsRect().width() || caption->geometry().right() >= buttonsLeft)
        return QStringLiteral("the bar cuts the caption off: %1 pixels wide, %2 shown")
            .arg(needed)
            .arg(std::min(caption->contentsRect().width(), buttonsLeft - caption->x()));
    return {};
}

// Closes the window as its title bar's close button does: ours where it has
// one, the window system's request elsewhere. True once it is hidden; if it
// stays, Enter closes it, so that the test goes on.
bool closedByItsButton(QWidget* window) {
    QWidget* bar = titleBarOf(window);
    auto* button = bar ? bar->findChild<QAbstractButton*>(QStringLiteral("close")) : nullptr;
    if (button) QTest::mouseClick(button, Qt::LeftButton);
    else window->windowHandle()->close();
    if (QTest::qWaitFor([window] { return !window->isVisible(); })) return true;
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Return);
    return false;
}

// Counts the window's events of one type; held back ones reach the window as ignored.
class Events : public QObject {
public:
    enum Delivery { LetThrough, HoldBack };
    Events(QWidget* window, QEvent::Type type, Delivery delivery = LetThrough)
        : window_(window), type_(type), delivery_(delivery) {
        window->installEventFilter(this);
    }
    ~Events() override { window_->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != type_) return false;
        ++count;
        if (delivery_ == LetThrough) return false;
        event->ignore();
        return true;
    }

private:
    QWidget* window_;
    QEvent::Type type_;
    Delivery delivery_;
};

// The window's state at each change of it.
class StateChanges : public QObject {
public:
    explicit StateChanges(QWidget* window) : window_(window) { window->installEventFilter(this); }
    QList<Qt::WindowStates> states;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) states << window_->windowState();
        return false;
    }

private:
    QWidget* window_;
};

// A double click on a title bar maximises a window on many desktops; on our
// own bar it does nothing. The window manager's bar is not there to click.
void doubleClickTitleBar(QWidget* window) {
    if (QWidget* bar = titleBarOf(window))
        QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, TitleBarFrame(window).top() / 2));
}

// A picture of the screen with the windows' title bars, where the compositor
// can take one (weston started with its screenshooter).
void screenshot(const QString& name) {
    const QString folder = qEnvironmentVariable("QUENLOR_SCREENSHOTS");
    const QString shooter = QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter"));
    if (folder.isEmpty() || shooter.isEmpty()) return;
    QDir(folder).mkpath(name);
    QProcess shot;
    shot.setWorkingDirectory(QDir(folder).filePath(name));
    shot.start(shooter, {});
    // The compositor draws the box only as this process answers it.
    if (!QTest::qWaitFor([&] { return shot.state() == QProcess::NotRunning; }, 10000))
        qWarning("no screenshot of %s", qPrintable(name));
}

// Runs the check once the form is on the screen, then closes it by its close
// button. A compositor without a seat activates no window, so this waits
// for the window to be shown, not for it to be active.
bool whileFormOpen(TForm* form, const std::function<void()>& check, bool& closed) {
    bool shown = false;
    QTimer::singleShot(0, form, [&] {
        shown = QTest::qWaitFor([form] { return form->isVisible() && form->windowHandle()->isExposed(); });
        if (shown) check();
        closed = closedByItsButton(form);
        if (!closed) form->close();
    });
    form->ShowModal();
    return shown;
}

// Runs the check while the next modal box is open, then closes it by its close button.
void whileBoxOpen(const std::function<void()>& open, const std::function<void(QWidget*)>& check, bool& closed) {
    QTimer::singleShot(0, [&] {
        QWidget* box = nullptr;
        if (!QTest::qWaitFor([&] { return (box = QApplication::activeModalWidget()) && box->isVisible(); })) return;
        check(box);
        closed = closedByItsButton(box);
    });
    open();
}

// F1 as the main window takes it while active. A compositor without a seat
// (weston's headless one) makes no window active, so there the key is taken
// as given: its shortcut runs.
void pressHelp() {
    if (QApplication::activeWindow() == vorlek) {
        QTest::keyClick(vorlek->windowHandle(), Qt::Key_F1);
        return;
    }
    for (QShortcut* shortcut : vorlek->findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::Key_F1)) emit shortcut->activated();
}

}  // namespace

Q_DECLARE_METATYPE(std::function<void()>)

class WindowSystem : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheMainWindow() {
        QVERIFY(vorlek->isVisible());
        QVERIFY(vorlek->windowHandle()->isExposed());
        // Its inside keeps its size and its controls their places; a bar of ours stands above it.
        const QMargins frame = TitleBarFrame(vorlek);
        QCOMPARE(vorlek->size(), QSize(487, 317).grownBy(frame));
        QCOMPARE(vorlek->pgcVorlek->geometry(), QRect(QPoint(frame.left(), frame.top()), QSize(487, 317)));
        const QString fault = titleBarFault(vorlek, {QStringLiteral("minimise"), QStringLiteral("close")});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(vorlek->windowHandle()->transientParent(), nullptr);
        if (RepaintedThrice(vorlek)) screenshot(QStringLiteral("main-window"));
    }

    void typingAndCalculate() {
        ResetPage();
        TypeInto(vorlek->Edit3, QStringLiteral("10"));
        TypeInto(vorlek->Edit1, QStringLiteral("100"));
        TypeInto(vorlek->Edit2, QStringLiteral("1"));
        QCOMPARE(Click(vorlek->Button1).size(), 0u);
        QCOMPARE(vorlek->Edit4->text(), QStringLiteral("146.4129"));
        QCOMPARE(vorlek->Edit5->text(), QStringLiteral("73.2064"));
    }

    // Every box, however opened, stands over the main window.
    void boxesStandOverTheMainWindow_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("modality");
        QTest::addColumn<std::function<void()>>("open");
        // clang-format off
        QTest::newRow("help key") << "About..." << int(Qt::WindowModal) << std::function<void()>(pressHelp);
        QTest::newRow("warning prompt") << "消息" << int(Qt::WindowModal) << std::function<void()>([] {
            QTest::mouseClick(vorlek->Button1, Qt::LeftButton);
            // clang-format on
        });
        // clang-format off
        QTest::newRow("failure report") << "Quenlor V1.2" << int(Qt::ApplicationModal) << std::function<void()>([] {
            Application->HandleEvent([] { throw std::runtime_error("Floating point overflow"); });
            // clang-format on
        });
        // clang-format off
        QTest::newRow("plain message box") << "Quenlor V1.2" << int(Qt::ApplicationModal)
                                           << std::function<void()>([] { ShowMessage("输入值无效!"); });
        // clang-format on
    }
    void boxesStandOverTheMainWindow() {
        QFETCH(QString, caption);
        QFETCH(int, modality);
        QFETCH(std::function<void()>, open);
        ResetPage();
        QString seenCaption;
        QWindow* parent = nullptr;
        Qt::WindowModality seenModality = Qt::NonModal;
        QString barFault;
        bool toldMain = false;
        bool closed = false;
        whileBoxOpen(
            open,
            [&](QWidget* box) {
                seenCaption = box->windowTitle();
                barFault = titleBarFault(box, {QStringLiteral("close")});
                parent = box->windowHandle()->transientParent();
                toldMain = windowSystemParentIsMain(box);
                seenModality = box->windowModality();
                if (RepaintedThrice(box)) screenshot(QTest::currentDataTag());
            },
            closed);
        QCOMPARE(seenCaption, caption);
        QCOMPARE(parent, vorlek->windowHandle());
        QVERIFY2(toldMain, "the window system does not hold the main window as its parent");
        QCOMPARE(int(seenModality), modality);
        QVERIFY2(barFault.isEmpty(), qPrintable(barFault));
        QVERIFY2(closed, "the close button does not close the box");
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // A click on the blocked main window makes the window system give it the
    // keyboard (sway, mutter and weston do); its keys then reach the box, and
    // Enter closes it, whatever the window system does with the request to
    // hand the keyboard back. The events come as the window system's do, queued.
    void keysOfTheBlockedMainWindowReachTheBox_data() {
        QTest::addColumn<std::function<void()>>("open");
        QTest::newRow("help key") << std::function<void()>(pressHelp);
        QTest::newRow("warning prompt") << std::function<void()>([] {
            ResetPage();
            QTest::mouseClick(vorlek->Button1, Qt::LeftButton);
        });
    }
    void keysOfTheBlockedMainWindowReachTheBox() {
        QFETCH(std::function<void()>, open);
        bool shown = false, closed = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = nullptr;
            shown = QTest::qWaitFor([&] { return (box = QApplication::activeModalWidget()) && box->isVisible(); });
            if (!shown) return;
            using Queued = QWindowSystemInterface::AsynchronousDelivery;
            QWindow* main = vorlek->windowHandle();
            QWindowSystemInterface::handleWindowActivated<Queued>(main);
            QWindowSystemInterface::handleKeyEvent<Queued>(main, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QWindowSystemInterface::handleKeyEvent<Queued>(main, QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
            QWindowSystemInterface::flushWindowSystemEvents();
            closed = QTest::qWaitFor([&] { return !box->isVisible(); });
            if (box->isVisible()) box->hide();
        });
        open();
        QVERIFY2(shown, "no box opened");
        QVERIFY2(closed, "Enter on the blocked main window did not close the box");
    }

    void referenceWindowsStandOverTheMainWindow_data() {
        QTest::addColumn<TForm*>("form");
        QTest::addColumn<QSize>("inside");
        // clang-format off
        QTest::newRow("Form2") << static_cast<TForm*>(Form2) << QSize(479, 283);
        QTest::newRow("Form3") << static_cast<TForm*>(Form3) << QSize(487, 283);
        // clang-format on
    }
    void referenceWindowsStandOverTheMainWindow() {
        QFETCH(TForm*, form);
        QFETCH(QSize, inside);
        QWindow* parent = nullptr;
        bool toldMain = false;
        QString barFault;
        QRect scrollBox;
        bool closed = false;
        QVERIFY(whileFormOpen(
            form,
            [&] {
                parent = form->windowHandle()->transientParent();
                toldMain = windowSystemParentIsMain(form);
                barFault = titleBarFault(form, {QStringLiteral("close")});
                scrollBox = form->findChild<QWidget*>(QStringLiteral("scrlbx1"))->geometry();
                if (RepaintedThrice(form)) screenshot(QTest::currentDataTag());
            },
            closed));
        QCOMPARE(parent, vorlek->windowHandle());
        QVERIFY2(toldMain, "the window system does not hold the main window as its parent");
        QVERIFY2(barFault.isEmpty(), qPrintable(barFault));
        // The scroll box fills the inside, as it did before a bar stood above it.
        const QMargins frame = TitleBarFrame(form);
        QCOMPARE(scrollBox, QRect(QPoint(frame.left(), frame.top()), inside));
        QCOMPARE(form->size(), inside.grownBy(frame));
        QVERIFY2(closed, "the close button does not close the window");
    }

    void mainWindowBarDoubleClickKeepsItsSize() {
        doubleClickTitleBar(vorlek);
        QVERIFY(RepaintedThrice(vorlek));
        QCOMPARE(vorlek->size(), QSize(487, 317).grownBy(TitleBarFrame(vorlek)));
        QVERIFY(!vorlek->windowHandle()->windowStates().testFlag(Qt::WindowMaximized));
        // And the program still answers.
        typingAndCalculate();
    }

    // Its close button asks it to close as the window system's close does;
    // the request is held back here, so that the run goes on.
    void mainWindowCloseButtonAsksToClose() {
        Events requests(vorlek, QEvent::Close, Events::HoldBack);
        QWidget* bar = titleBarOf(vorlek);
        auto* button = bar ? bar->findChild<QAbstractButton*>(QStringLiteral("close")) : nullptr;
        if (button) QTest::mouseClick(button, Qt::LeftButton);
        else vorlek->windowHandle()->close();
        QCOMPARE(requests.count, 1);
        QVERIFY(vorlek->isVisible());
    }

    // Last: on Wayland nothing brings a minimised window back. The protocol
    // log shows the request; the program runs on.
    void mainWindowMinimiseButton() {
        if (!ProgramDrawsTitleBars()) QSKIP("the window system's bar minimises here");
        auto* button = titleBarOf(vorlek)->findChild<QAbstractButton*>(QStringLiteral("minimise"));
        QVERIFY(button);
        StateChanges changes(vorlek);
        QTest::mouseClick(button, Qt::LeftButton);
        // The compositor tells no minimised state, so the window leaves it
        // again at once: left in it, it would take the next press for nothing.
        QTRY_VERIFY(changes.states.size() >= 2);
        QCOMPARE(changes.states, (QList<Qt::WindowStates>{Qt::WindowMinimized, Qt::WindowNoState}));
        QVERIFY(vorlek->isVisible());
    }
};

QUENLOR_UI_TEST_MAIN(WindowSystem)
#include "ui_window_system.moc"
