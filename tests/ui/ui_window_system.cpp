// The program as the window system sees it: on a real compositor (the e2e
// runs under weston, natively and through XWayland) and offscreen. Every window but the main window has the
// main window as its transient parent, and a maximise request leaves every
// window at its size with the program running. On Wayland a fixed-size
// window that took the maximised state would end the connection at its next
// repaint, which would end this test with it.

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>
#include <QDir>
#include <QGuiApplication>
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
#include "harness.h"
#include "toolkit/TApplication.h"
#include "toolkit/dialogs.h"
#include "toolkit/failure_report.h"
#include "toolkit/window_roles.h"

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

// Counts the window's paints.
class Paints : public QObject {
public:
    explicit Paints(QWidget* window) : window_(window) { window->installEventFilter(this); }
    ~Paints() override { window_->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }

private:
    QWidget* window_;
};

// Three repaints one after the other. On Wayland a repaint waits for the
// compositor's answer to the one before, so by the third the compositor has
// seen a commit made after any configuration it sent for the request.
bool repaintedThrice(QWidget* window) {
    Paints paints(window);
    for (int wanted = 1; wanted <= 3; ++wanted) {
        window->update();
        if (!QTest::qWaitFor([&] { return paints.count >= wanted; })) return false;
    }
    return true;
}

// After the request the window has its size and no maximised state. An X11
// window manager that does not read the size hints (weston's, for XWayland)
// may maximise it for a moment before the request is taken back.
bool keptItsSize(QWidget* window, const QSize& size) {
    return repaintedThrice(window) && QTest::qWaitFor([&] { return window->size() == size && !window->isMaximized(); });
}

enum class AskedBy { Window, Widget };

void askMaximised(QWidget* window, AskedBy by) {
    if (by == AskedBy::Window) window->windowHandle()->setWindowStates(Qt::WindowMaximized);
    else window->showMaximized();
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

// Runs the check once the form is on the screen, then closes it as its close
// button does. A compositor without a seat activates no window, so this waits
// for the window to be shown, not for it to be active.
bool whileFormOpen(TForm* form, const std::function<void()>& check) {
    bool shown = false;
    QTimer::singleShot(0, form, [&] {
        shown = QTest::qWaitFor([form] { return form->isVisible() && form->windowHandle()->isExposed(); });
        if (shown) check();
        form->close();
    });
    form->ShowModal();
    return shown;
}

// Runs the check while the next modal box is open, then closes it as its OK button does.
void whileBoxOpen(const std::function<void()>& open, const std::function<void(QWidget*)>& check) {
    QTimer::singleShot(0, [&] {
        QWidget* box = nullptr;
        if (!QTest::qWaitFor([&] { return (box = QApplication::activeModalWidget()) && box->isVisible(); })) return;
        check(box);
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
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
Q_DECLARE_METATYPE(AskedBy)

class WindowSystem : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheMainWindow() {
        QVERIFY(vorlek->isVisible());
        QVERIFY(vorlek->windowHandle()->isExposed());
        QCOMPARE(vorlek->size(), QSize(487, 317));
        QCOMPARE(vorlek->windowHandle()->transientParent(), nullptr);
        if (repaintedThrice(vorlek)) screenshot(QStringLiteral("main-window"));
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
        bool keptSize = false;
        bool captionShown = false;
        bool toldMain = false;
        whileBoxOpen(open, [&](QWidget* box) {
            seenCaption = box->windowTitle();
            captionShown = box->width() >= CaptionWidth(seenCaption);
            parent = box->windowHandle()->transientParent();
            toldMain = windowSystemParentIsMain(box);
            seenModality = box->windowModality();
            const QSize size = box->size();
            if (repaintedThrice(box)) screenshot(QTest::currentDataTag());
            askMaximised(box, AskedBy::Window);
            keptSize = keptItsSize(box, size);
        });
        QCOMPARE(seenCaption, caption);
        QCOMPARE(parent, vorlek->windowHandle());
        QVERIFY2(toldMain, "the window system does not hold the main window as its parent");
        QCOMPARE(int(seenModality), modality);
        QVERIFY2(captionShown, "the title bar cuts the caption off");
        QVERIFY(keptSize);
    }

    void referenceWindowsStandOverTheMainWindow_data() {
        QTest::addColumn<TForm*>("form");
        // clang-format off
        QTest::newRow("Form2") << static_cast<TForm*>(Form2);
        QTest::newRow("Form3") << static_cast<TForm*>(Form3);
        // clang-format on
    }
    void referenceWindowsStandOverTheMainWindow() {
        QFETCH(TForm*, form);
        QWindow* parent = nullptr;
        bool keptSize = false;
        bool toldMain = false;
        QVERIFY(whileFormOpen(form, [&] {
            parent = form->windowHandle()->transientParent();
            toldMain = windowSystemParentIsMain(form);
            const QSize size = form->size();
            if (repaintedThrice(form)) screenshot(QTest::currentDataTag());
            askMaximised(form, AskedBy::Widget);
            keptSize = keptItsSize(form, size);
        }));
        QCOMPARE(parent, vorlek->windowHandle());
        QVERIFY2(toldMain, "the window system does not hold the main window as its parent");
        QVERIFY(keptSize);
    }

    void mainWindowKeepsItsSize_data() {
        QTest::addColumn<AskedBy>("by");
        // clang-format off
        QTest::newRow("window state") << AskedBy::Window;
        QTest::newRow("showMaximized") << AskedBy::Widget;
        // clang-format on
    }
    void mainWindowKeepsItsSize() {
        QFETCH(AskedBy, by);
        askMaximised(vorlek, by);
        QVERIFY(keptItsSize(vorlek, QSize(487, 317)));
        QVERIFY(!vorlek->windowHandle()->windowStates().testFlag(Qt::WindowMaximized));
        // And the program still answers.
        typingAndCalculate();
    }
};

QUENLOR_UI_TEST_MAIN(WindowSystem)
#include "ui_window_system.moc"
