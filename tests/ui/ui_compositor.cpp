// The program on the compositors desktop users run, each driven as a user
// would: sway (QUENLOR_COMPOSITOR=sway, through swaymsg, wtype and grim) and
// mutter (=mutter, through its remote-desktop interface). Both keep the last
// picture of a window and take from a new buffer only the parts it says
// changed, so a page drawn only in part after a box shows there. Under KWin
// with the program on its X server (=kwin-xwayland), KWin's scripting tells
// which buttons it gives each window. The e2e test compositors_test.sh starts
// each and runs this against it.

#include <qpa/qplatformwindow.h>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "Unit1.h"
#include "Unit2.h"
#include "desktop/title_bar.h"
#include "desktop/window_frames.h"
#include "harness.h"
#include "toolkit/TApplication.h"
#include "toolkit/dialogs.h"

namespace {

const QString kMainTitle = QStringLiteral("Quenlor V1.2");

// Runs a tool to its end; what it wrote to standard output, or a fault.
QString run(const QString& program, const QStringList& arguments, QByteArray* out = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) return QStringLiteral("%1 did not end").arg(program);
    if (out) *out = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
    return {};
}

QString swaymsg(const QString& command) { return run(QStringLiteral("swaymsg"), {command}); }

// sway's tree of outputs, workspaces and windows; empty when swaymsg fails.
QJsonObject swayTree() {
    QByteArray tree;
    if (!run(QStringLiteral("swaymsg"), {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree")}, &tree)
             .isEmpty())
        return {};
    return QJsonDocument::fromJson(tree).object();
}

// Visits the node and all below it, depth first, in the order sway draws:
// a later floating window covers an earlier one. Stops where visit says true.
bool anySwayNode(const QJsonObject& node, const std::function<bool(const QJsonObject&)>& visit) {
    if (visit(node)) return true;
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            if (anySwayNode(child.toObject(), visit)) return true;
    return false;
}

// sway's record of one of our windows, found by its title in its tree.
QJsonObject swayNode(const QString& title) {
    QJsonObject found;
    anySwayNode(swayTree(), [&](const QJsonObject& node) {
        if (node.value(QStringLiteral("name")).toString() != title ||
            node.value(QStringLiteral("pid")).toInteger() != QCoreApplication::applicationPid())
            return false;
        found = node;
        return true;
    });
    return found;
}

// Whether sway stacks the first window above the second: its floating windows stand in their order.
bool swayStacksAbove(const QWidget* upper, const QWidget* lower) {
    QStringList order;
    anySwayNode(swayTree(), [&](const QJsonObject& node) {
        order << node.value(QStringLiteral("name")).toString();
        return false;
    });
    return order.lastIndexOf(upper->windowTitle()) > order.lastIndexOf(lower->windowTitle());
}

int intAt(const QJsonObject& object, const char* key) { return object.value(QLatin1String(key)).toInt(); }

bool swaySays(const QWidget* window, const char* key) {
    return swayNode(window->windowTitle()).value(QLatin1String(key)).toBool();
}

// Where sway shows the window's surface on the screen.
QRect swayPlace(const QWidget* window) {
    const QJsonObject node = swayNode(window->windowTitle());
    const QJsonObject rect = node.value(QStringLiteral("rect")).toObject();
    const QJsonObject inside = node.value(QStringLiteral("window_rect")).toObject();
    return {intAt(rect, "x") + intAt(inside, "x"), intAt(rect, "y") + intAt(inside, "y"), intAt(inside, "width"),
            intAt(inside, "height")};
}

// mutter takes input from a remote-desktop session on the session bus, which lives as long as our connection.
class MutterInput {
public:
    MutterInput() {
        const QString service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
        if (!QTest::qWaitFor([&] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(service); }))
            return;
        QDBusInterface desktop(QStringLiteral("org.gnome.Mutter.RemoteDesktop"),
                               QStringLiteral("/org/gnome/Mutter/RemoteDesktop"),
                               QStringLiteral("org.gnome.Mutter.RemoteDesktop"));
        const QDBusReply<QDBusObjectPath> session = desktop.call(QStringLiteral("CreateSession"));
        if (!session.isValid()) return;
        session_ =
            std::make_unique<QDBusInterface>(QStringLiteral("org.gnome.Mutter.RemoteDesktop"), session.value().path(),
                                             QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session"));
        if (!session_->call(QStringLiteral("Start")).errorMessage().isEmpty()) session_.reset();
    }
    bool ready() const { return session_ != nullptr; }
    void key(unsigned keysym, bool pressed) { call("NotifyKeyboardKeysym", keysym, pressed); }
    void keys(std::initializer_list<unsigned> chord) {
        for (unsigned keysym : chord) key(keysym, true);
        for (auto keysym = std::rbegin(chord); keysym != std::rend(chord); ++keysym) key(*keysym, false);
    }
    // Without a screen-cast stream the pointer moves only by steps; pushed into the top left corner first,
    // it stands where the steps add up to.
    void moveTo(QPoint spot) {
        if (!homed_) call("NotifyPointerMotionRelative", -10000.0, -10000.0);
        homed_ = true;
        const QPoint step = spot - pointer_;
        call("NotifyPointerMotionRelative", double(step.x()), double(step.y()));
        pointer_ = spot;
    }
    void button(bool pressed) {
        constexpr int kLeftButton = 0x110;  // BTN_LEFT
        call("NotifyPointerButton", kLeftButton, pressed);
    }

private:
    template <class... Arguments>
    void call(const char* method, Arguments... arguments) {
        if (!session_) return;
        const QDBusMessage reply = session_->call(QLatin1String(method), QVariant::fromValue(arguments)...);
        if (reply.type() == QDBusMessage::ErrorMessage) qWarning("%s: %s", method, qPrintable(reply.errorMessage()));
    }
    std::unique_ptr<QDBusInterface> session_;
    bool homed_ = false;
    QPoint pointer_;
};

constexpr unsigned kSuper = 0xffeb, kUp = 0xff52, kDown = 0xff54, kReturn = 0xff0d, kShift = 0xffe1;

QString compositor() { return qEnvironmentVariable("QUENLOR_COMPOSITOR"); }
bool onSway() { return compositor() == QLatin1String("sway"); }
bool onMutter() { return compositor() == QLatin1String("mutter"); }
bool onKWinX11() { return compositor() == QLatin1String("kwin-xwayland"); }

// What KWin offers on one of our windows.
struct Offers {
    bool minimise = false, maximise = false, close = false;
    bool operator==(const Offers&) const = default;
};

QString describe(const Offers& offers) {
    return QStringLiteral("minimise %1, maximise %2, close %3")
        .arg(offers.minimise ? "yes" : "no", offers.maximise ? "yes" : "no", offers.close ? "yes" : "no");
}

// KWin's own word on our windows, by their X11 window: a script run inside it
// prints a line for each into KWin's output, which the test reads
// (QUENLOR_KWIN_LOG).
std::map<WId, Offers> kwinOffers() {
    static int asked = 0;
    const QString mark = QStringLiteral("quenlor-offers-%1").arg(++asked);
    QTemporaryFile script;
    if (!script.open()) return {};
    script.write(QStringLiteral("for (const w of workspace.clientList())\n"
                                "    if (w.pid === %1) print('%2 ' + [w.windowId, w.minimizable, w.maximizable,"
                                " w.closeable].map(Number).join(' '));\n"
                                "print('%2 end');\n")
                     .arg(QCoreApplication::applicationPid())
                     .arg(mark)
                     .toUtf8());
    script.flush();
    QDBusInterface scripting(QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
                             QStringLiteral("org.kde.kwin.Scripting"));
    const QDBusReply<int> id = scripting.call(QStringLiteral("loadScript"), script.fileName(), mark);
    if (!id.isValid()) {
        qWarning("KWin took no script: %s", qPrintable(id.error().message()));
        return {};
    }
    QDBusInterface(QStringLiteral("org.kde.KWin"), QStringLiteral("/%1").arg(id.value()),
                   QStringLiteral("org.kde.kwin.Script"))
        .call(QStringLiteral("run"));
    QStringList lines;
    const bool answered = QTest::qWaitFor([&] {
        QFile log(qEnvironmentVariable("QUENLOR_KWIN_LOG"));
        if (!log.open(QIODevice::ReadOnly)) return false;
        lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
        return lines.contains(QStringLiteral("js: %1 end").arg(mark));
    });
    scripting.call(QStringLiteral("unloadScript"), mark);
    if (!answered) qWarning("KWin's script printed nothing");
    std::map<WId, Offers> offers;
    const QString prefix = QStringLiteral("js: %1 ").arg(mark);
    for (const QString& line : lines) {
        const QStringList words = line.mid(prefix.size()).split(QLatin1Char(' '));
        if (!line.startsWith(prefix) || words.size() != 4) continue;
        offers[words[0].toULongLong()] = {words[1] == "1", words[2] == "1", words[3] == "1"};
    }
    return offers;
}

MutterInput& mutter() {
    static MutterInput input;
    return input;
}

void pressReturn() {
    if (onMutter()) mutter().keys({kReturn});
    else run(QStringLiteral("wtype"), {QStringLiteral("-k"), QStringLiteral("Return")});
}

// The rectangle sway gives a window's frame and inside.
QRect swayFrame(const QWidget* window) {
    const QJsonObject node = swayNode(window->windowTitle());
    const QJsonObject rect = node.value(QStringLiteral("rect")).toObject();
    const QJsonObject bar = node.value(QStringLiteral("deco_rect")).toObject();
    return QRect(intAt(rect, "x"), intAt(rect, "y"), intAt(rect, "width"), intAt(rect, "height"))
        .united(QRect(intAt(rect, "x"), intAt(rect, "y") - intAt(bar, "height"), intAt(rect, "width"),
                      intAt(bar, "height")));
}

// Whether the window itself is told of the pointer: a blocked window never is, whatever stands where.
class PointerSeen : public QObject {
public:
    explicit PointerSeen(QWidget* window) : window_(window->windowHandle()) { window_->installEventFilter(this); }
    ~PointerSeen() override {
        if (window_) window_->removeEventFilter(this);
    }
    // Where in the window the pointer is once moved to the spot; nothing when the window is not told in time.
    std::optional<QPoint> at(QPoint spot, int milliseconds = 10) {
        seen_.reset();
        mutter().moveTo(spot);
        return QTest::qWaitFor([this] { return seen_.has_value(); }, milliseconds) ? seen_ : std::nullopt;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            seen_ = static_cast<QSinglePointEvent*>(event)->position().toPoint();
        return false;
    }

private:
    QPointer<QWindow> window_;
    std::optional<QPoint> seen_;
};

// Where mutter shows a window: the pointer goes over the screen until the window is told of it.
QRect mutterPlace(QWidget* window) {
    PointerSeen pointer(window);
    const QSize screen = window->screen()->size();
    for (int y = 10; y < screen.height(); y += 48)
        for (int x = 10; x < screen.width(); x += 48)
            if (const std::optional<QPoint> local = pointer.at({x, y})) {
                // Told late, the window may have answered an earlier step: a second spot inside confirms it.
                const QPoint origin = QPoint(x, y) - *local, inside(10, 10);
                if (pointer.at(origin + inside, 1000) == inside) return {origin, window->windowHandle()->size()};
            }
    return {};
}

// The main window's place; on mutter read once, before a box blocks it.
QRect mainPlace() {
    if (onSway()) return swayPlace(vorlek);
    static const QRect place = mutterPlace(vorlek);
    return place;
}

// A spot on the main window where the open window does not cover it.
QPoint uncovered(const QRect& covered) {
    const QRect main = mainPlace().adjusted(8, 8, -8, -8);
    QPoint spot = main.topLeft();
    for (const QPoint corner : {main.topLeft(), main.topRight(), main.bottomLeft(), main.bottomRight()})
        if (!covered.contains(corner)) spot = corner;
    return spot;
}

// Whether a key press reaches one of the window's controls.
struct KeysTo : QObject {
    explicit KeysTo(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* receiver, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (event->type() == QEvent::KeyPress && widget && widget->window() == window_) seen = true;
        return false;
    }
    QWidget* window_;
    bool seen = false;
};

// Whether the window system holds the keyboard with the window, not only the program.
bool holdsKeyboard(const QWidget* window) { return window->windowHandle()->handle()->isActive(); }

// A click on the main window where the open window does not cover it, held as a user holds it.
void clickOnMainWindow(QWidget* open) {
    if (onSway()) {
        const QPoint spot = uncovered(swayFrame(open));
        swaymsg(QStringLiteral("seat seat0 cursor set %1 %2").arg(spot.x()).arg(spot.y()));
        swaymsg(QStringLiteral("seat seat0 cursor press button1"));
        if (!QTest::qWaitFor([] { return holdsKeyboard(vorlek); })) qWarning("sway left the keyboard with the box");
        swaymsg(QStringLiteral("seat seat0 cursor release button1"));
        return;
    }
    mutter().moveTo(uncovered(mutterPlace(open)));
    mutter().button(true);
    if (!QTest::qWaitFor([] { return holdsKeyboard(vorlek); })) qWarning("mutter left the keyboard with the box");
    else if (!QTest::qWaitFor([open] { return holdsKeyboard(open) && !holdsKeyboard(vorlek); }, 2000))
        qWarning("mutter did not give the box the keyboard back while the button was held");
    mutter().button(false);
}

// Whether the open window stands above the main window where both are (mutter opens its boxes beside it).
bool standsAbove(QWidget* open) {
    if (onSway()) return swayStacksAbove(open, vorlek);
    const QRect box = mutterPlace(open), both = box.intersected(mainPlace());
    return both.isEmpty() || PointerSeen(open).at(both.center(), 1000).has_value();
}

// The page in front, as the screen shows it.
QImage pageOnScreen() {
    QWidget* page = vorlek->pgcVorlek->currentWidget();
    const QRect area(swayPlace(vorlek).topLeft() + page->mapTo(vorlek, QPoint(0, 0)), page->size());
    QByteArray png;
    const QString geometry =
        QStringLiteral("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    if (!run(QStringLiteral("grim"), {QStringLiteral("-g"), geometry, QStringLiteral("-")}, &png).isEmpty()) return {};
    return QImage::fromData(png).convertToFormat(QImage::Format_RGB32);
}

void clickTab(int index) {
    QTabBar* row = vorlek->pgcVorlek->TabRow();
    QTest::mouseClick(row, Qt::LeftButton, {}, row->tabRect(index).center());
}

// F1 as the main window's shortcut takes it; the compositor's keyboard is not needed for it.
void pressHelp() {
    for (QShortcut* shortcut : vorlek->findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::Key_F1)) emit shortcut->activated();
}

void warningPrompt() {
    ResetPage();
    QTest::mouseClick(vorlek->Button1, Qt::LeftButton);
}

void referenceWindow() { Form2->ShowModal(); }

// Calculate on the SG3525 page with RT as given: a text the keystroke filter would not let through.
void calculateWithRT(const QString& rt) {
    ResetPage();
    vorlek->Edit3->setText(rt);
    vorlek->Edit1->setText(QStringLiteral("1"));
    vorlek->Edit2->setText(QStringLiteral("1"));
    QTest::mouseClick(vorlek->Button1, Qt::LeftButton);
}
void plainMessage() { calculateWithRT(QStringLiteral("x")); }
void failureReport() { calculateWithRT(QStringLiteral("1e999")); }

bool calculates() {
    ResetPage();
    TypeInto(vorlek->Edit3, QStringLiteral("10"));
    TypeInto(vorlek->Edit1, QStringLiteral("100"));
    TypeInto(vorlek->Edit2, QStringLiteral("1"));
    return Click(vorlek->Button1).empty() && vorlek->Edit4->text() == QStringLiteral("146.4129");
}

}  // namespace

Q_DECLARE_METATYPE(std::function<void()>)

class Compositor : public QObject {
    Q_OBJECT

    std::map<int, QImage> before_;

private slots:
    void initTestCase() {
        if (onMutter()) QVERIFY2(mutter().ready(), "mutter's remote-desktop session did not start");
        // The seat has no keyboard until the session's first key; the key that makes it is lost.
        if (onMutter()) mutter().keys({kShift});
    }

    // sway and KWin offer to draw the frames and draw them; mutter does not, and the program draws its own bar.
    void titleBars() {
        const bool compositorDraws = !onMutter();
        QCOMPARE(ProgramDrawsTitleBars(), !compositorDraws);
        QCOMPARE(vorlek->windowFlags().testFlag(Qt::FramelessWindowHint), !compositorDraws);
        QCOMPARE(TitleBarFrame(vorlek).isNull(), compositorDraws);
        // Neither the compositor's nor our bar shows a maximise button, and Qt draws none of its own.
        QVERIFY(vorlek->windowHandle()->frameMargins().isNull());
        if (onSway()) {
            QVERIFY(QTest::qWaitFor([] { return !swayNode(kMainTitle).isEmpty(); }));
            const QString border = swayNode(kMainTitle).value(QStringLiteral("border")).toString();
            QVERIFY2(border != QLatin1String("csd") && !border.isEmpty(), qPrintable(border));
        }
    }

    // The window manager offers the main window minimise and close, a box
    // close alone, and no window maximise.
    void windowManagerButtons_data() {
        QTest::addColumn<std::function<void()>>("open");
        QTest::addColumn<bool>("minimise");
        QTest::newRow("main window") << std::function<void()>() << true;
        QTest::newRow("help key") << std::function<void()>(pressHelp) << false;
        QTest::newRow("warning prompt") << std::function<void()>(warningPrompt) << false;
        QTest::newRow("plain message") << std::function<void()>(plainMessage) << false;
        QTest::newRow("failure report") << std::function<void()>(failureReport) << false;
        // A dialog still, which KWin lets the user minimise: it minimises the main window with it.
        QTest::newRow("reference window") << std::function<void()>(referenceWindow) << true;
    }
    void windowManagerButtons() {
        if (!onKWinX11()) QSKIP("only KWin answers from its scripting");
        QFETCH(std::function<void()>, open);
        QFETCH(bool, minimise);
        const Offers wanted{minimise, false, true};
        QString caption;
        std::optional<Offers> seen;
        bool keyboard = false;
        // KWin may settle a window's buttons a moment after it maps it.
        const auto look = [&](QWidget* window) {
            caption = window->windowTitle();
            // KWin gives a utility window no keyboard of itself: the box asks for it.
            keyboard = QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window->windowHandle(); });
            // False once the time is up; the checks below say what KWin offered last.
            (void)QTest::qWaitFor([&] {
                const std::map<WId, Offers> offers = kwinOffers();
                const auto found = offers.find(window->winId());
                seen = found == offers.end() ? std::nullopt : std::optional<Offers>(found->second);
                return seen == wanted;
            });
        };
        if (!open) {
            look(vorlek);
        } else {
            QTimer::singleShot(0, [&] {
                QWidget* box = nullptr;
                if (QTest::qWaitFor([&] { return (box = QApplication::activeModalWidget()) && box->isVisible(); })) {
                    look(box);
                    box->hide();
                }
            });
            open();
        }
        QVERIFY2(!caption.isEmpty(), "no box opened");
        QVERIFY2(keyboard, qPrintable(QStringLiteral("\"%1\" did not get the keyboard").arg(caption)));
        QVERIFY2(seen, qPrintable(QStringLiteral("KWin does not list \"%1\"").arg(caption)));
        QVERIFY2(seen == wanted, qPrintable(QStringLiteral("\"%1\": KWin offers %2").arg(caption, describe(*seen))));
    }

    // Before any box the screen shows each page as the page draws itself.
    void pagesBeforeAnyBox() {
        if (!onSway()) QSKIP("only sway lets any client read the screen");
        for (int index = 0; index < vorlek->pgcVorlek->count(); ++index) {
            clickTab(index);
            const QImage drawn =
                vorlek->pgcVorlek->currentWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QImage seen;
            QVERIFY2(QTest::qWaitFor([&] { return (seen = pageOnScreen()) == drawn; }),
                     qPrintable(QStringLiteral("page %1 is not drawn whole").arg(index)));
            before_[index] = seen;
        }
        clickTab(0);
    }

    // After a box each page shows as before, at every switch.
    void pagesAfterBoxes_data() {
        QTest::addColumn<std::function<void()>>("open");
        QTest::newRow("help key") << std::function<void()>(pressHelp);
        QTest::newRow("warning prompt") << std::function<void()>(warningPrompt);
    }
    void pagesAfterBoxes() {
        if (!onSway()) QSKIP("only sway lets any client read the screen");
        QFETCH(std::function<void()>, open);
        QVERIFY(!BoxesDuring(open).empty());
        for (int index = 0; index < vorlek->pgcVorlek->count(); ++index) {
            clickTab(index);
            QVERIFY2(QTest::qWaitFor([&] { return pageOnScreen() == before_[index]; }),
                     qPrintable(QStringLiteral("page %1 differs from before the box").arg(index)));
        }
        clickTab(0);
    }

    // A click on the blocked main window gives the open window the keyboard
    // back and leaves it above the main window; Enter then closes a box. The
    // keys reach the open window even before the compositor hands it back.
    void clickOnBlockedMainWindow_data() {
        QTest::addColumn<std::function<void()>>("open");
        QTest::addColumn<bool>("enterCloses");
        QTest::newRow("help key") << std::function<void()>(pressHelp) << true;
        QTest::newRow("warning prompt") << std::function<void()>(warningPrompt) << true;
        QTest::newRow("reference window") << std::function<void()>(referenceWindow) << false;
    }
    void clickOnBlockedMainWindow() {
        QFETCH(std::function<void()>, open);
        QFETCH(bool, enterCloses);
        if (onMutter()) mainPlace();  // read while the main window still takes the pointer
        QWidget* box = nullptr;
        bool boxHadKeyboard = false, shown = false, tookKeyboard = false, handedBack = false, raised = false,
             keysReach = false, closed = false;
        // The keyboard may pass on soon after the box opens (sway gives it to the window under the pointer
        // when it settles the box), so each change is followed from the start.
        const QMetaObject::Connection watch =
            connect(qApp, &QGuiApplication::focusWindowChanged, this, [&](QWindow* focused) {
                const QWidget* modal = QApplication::activeModalWidget();
                if (modal && focused == modal->windowHandle()) boxHadKeyboard = true;
                if (boxHadKeyboard && focused == vorlek->windowHandle()) tookKeyboard = true;
            });
        QTimer::singleShot(0, [&] {
            shown = QTest::qWaitFor([&] {
                return (box = QApplication::activeModalWidget()) && boxHadKeyboard &&
                       (!onSway() || swaySays(box, "visible"));
            });
            if (shown) {
                clickOnMainWindow(box);
                tookKeyboard = QTest::qWaitFor([&] { return tookKeyboard; });
                handedBack = QTest::qWaitFor([&] { return holdsKeyboard(box) && !holdsKeyboard(vorlek); });
                raised = standsAbove(box);
                KeysTo keys(box);
                pressReturn();
                keysReach = QTest::qWaitFor([&] { return keys.seen; });
                if (enterCloses) closed = QTest::qWaitFor([&] { return !box->isVisible(); });
            }
            // Hidden, not closed: a box that takes no close request would hold the run.
            if (box && box->isVisible()) box->hide();
        });
        open();
        disconnect(watch);
        QVERIFY2(shown, "no box took the keyboard when it opened");
        QVERIFY2(tookKeyboard, "the click did not give the main window the keyboard");
        QVERIFY2(keysReach, "a key went elsewhere than to the open window");
        if (enterCloses) QVERIFY2(closed, "Enter did not close the box");
        QVERIFY2(handedBack, "the compositor did not give the box the keyboard back");
        QVERIFY2(raised, "the main window stands above its open box");
    }

    // The compositor's own maximise (sway: fullscreen; mutter: Super+Up)
    // leaves the main window at its size, and the program runs on.
    void compositorMaximise() {
        if (!onSway() && !onMutter()) QSKIP("KWin takes input only from clients it trusts");
        const QSize size = vorlek->size();
        if (onSway()) {
            QCOMPARE(swaymsg(QStringLiteral("[title=\"%1\"] fullscreen enable").arg(kMainTitle)), QString());
            QVERIFY(QTest::qWaitFor(
                [] { return swayNode(kMainTitle).value(QStringLiteral("fullscreen_mode")).toInt() == 1; }));
        } else {
            mutter().keys({kSuper, kUp});
        }
        QVERIFY(RepaintedThrice(vorlek));
        QCOMPARE(vorlek->size(), size);
        QVERIFY(!vorlek->isMaximized());
        QVERIFY(calculates());
        if (onSway()) swaymsg(QStringLiteral("[title=\"%1\"] fullscreen disable").arg(kMainTitle));
        else mutter().keys({kSuper, kDown});
        QVERIFY(RepaintedThrice(vorlek));
        QCOMPARE(vorlek->size(), size);
    }
};

QUENLOR_UI_TEST_MAIN(Compositor)
#include "ui_compositor.moc"
