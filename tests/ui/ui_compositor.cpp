// The program on a compositor that keeps the client's last picture of each
// window and takes only the parts a new buffer says changed (sway; mutter and
// KWin do the same). The e2e test runs it there, and reads the screen with
// grim: every page looks after any box as it looked before the first.

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QShortcut>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <map>

#include "Unit1.h"
#include "harness.h"
#include "toolkit/TApplication.h"
#include "toolkit/dialogs.h"

namespace {

QString run(const QString& program, const QStringList& arguments, QByteArray* out = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) return QStringLiteral("%1 did not end").arg(program);
    if (out) *out = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
    return {};
}

// The compositor's node of a window, found by its title in sway's tree.
QJsonObject swayNode(const QString& title) {
    QByteArray tree;
    if (!run(QStringLiteral("swaymsg"), {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree")}, &tree)
             .isEmpty())
        return {};
    std::function<QJsonObject(const QJsonObject&)> find = [&](const QJsonObject& node) -> QJsonObject {
        if (node.value(QStringLiteral("name")).toString() == title &&
            node.value(QStringLiteral("pid")).toInteger() == QCoreApplication::applicationPid())
            return node;
        for (const char* children : {"nodes", "floating_nodes"})
            for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
                if (QJsonObject found = find(child.toObject()); !found.isEmpty()) return found;
        return {};
    };
    return find(QJsonDocument::fromJson(tree).object());
}

// Where the window's inside stands on the screen, as the compositor places it.
QRect onScreen(QWidget* window) {
    const QJsonObject node = swayNode(window->windowTitle());
    const QJsonObject rect = node.value(QStringLiteral("rect")).toObject();
    const QJsonObject inside = node.value(QStringLiteral("window_rect")).toObject();
    const auto at = [](const QJsonObject& r, const char* key) { return r.value(QLatin1String(key)).toInt(); };
    return {at(rect, "x") + at(inside, "x"), at(rect, "y") + at(inside, "y"), at(inside, "width"),
            at(inside, "height")};
}

// The screen's pixels in that rectangle.
QImage screenPart(const QRect& area) {
    QByteArray png;
    const QString geometry =
        QStringLiteral("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    if (!run(QStringLiteral("grim"), {QStringLiteral("-g"), geometry, QStringLiteral("-")}, &png).isEmpty()) return {};
    return QImage::fromData(png).convertToFormat(QImage::Format_RGB32);
}

// The page in front, as the screen shows it.
QImage pageOnScreen() {
    QWidget* page = vorlek->pgcVorlek->currentWidget();
    const QRect window = onScreen(vorlek);
    return screenPart(QRect(window.topLeft() + page->mapTo(vorlek, QPoint(0, 0)), page->size()));
}

int pageCount() { return vorlek->pgcVorlek->count(); }

void clickTab(int index) {
    QTabBar* row = vorlek->pgcVorlek->TabRow();
    QTest::mouseClick(row, Qt::LeftButton, {}, row->tabRect(index).center());
}

void pressHelp() {
    for (QShortcut* shortcut : vorlek->findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::Key_F1)) emit shortcut->activated();
}

}  // namespace

class Compositor : public QObject {
    Q_OBJECT

    std::map<int, QImage> before_;

private slots:
    // The screen shows each page as the page draws itself.
    void pagesBeforeAnyBox() {
        for (int index = 0; index < pageCount(); ++index) {
            clickTab(index);
            QWidget* page = vorlek->pgcVorlek->currentWidget();
            const QImage drawn = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QImage seen;
            const bool same = QTest::qWaitFor([&] { return (seen = pageOnScreen()) == drawn; }, 3000);
            seen.save(QStringLiteral("/tmp/sw/before-%1.png").arg(index));
            QVERIFY2(same, qPrintable(QStringLiteral("page %1 differs").arg(index)));
            before_[index] = seen;
        }
        clickTab(0);
    }

    void pagesAfterBoxes_data() {
        QTest::addColumn<std::function<void()>>("open");
        QTest::newRow("help key") << std::function<void()>(pressHelp);
        QTest::newRow("warning prompt") << std::function<void()>(
            [] { MessageBox(vorlek, "请输入RT值！", "消息", 0x30); });
    }
    void pagesAfterBoxes() {
        QFETCH(std::function<void()>, open);
        BoxesDuring(open);
        for (int index = 0; index < pageCount(); ++index) {
            clickTab(index);
            QImage seen;
            const bool same = QTest::qWaitFor([&] { return (seen = pageOnScreen()) == before_[index]; }, 3000);
            seen.save(QStringLiteral("/tmp/sw/after-%1-%2.png").arg(QTest::currentDataTag()).arg(index));
            QVERIFY2(same, qPrintable(QStringLiteral("page %1 differs").arg(index)));
        }
    }

    void clickOnBlockedMainWindow() {
        QWidget* box = nullptr;
        bool handedBack = false, closed = false;
        QTimer::singleShot(0, [&] {
            if (!QTest::qWaitFor([&] {
                    return (box = QApplication::activeModalWidget()) &&
                           QGuiApplication::focusWindow() == box->windowHandle() &&
                           swayNode(box->windowTitle()).value(QStringLiteral("visible")).toBool();
                }))
                return;
            run(QStringLiteral("wtype"), {QStringLiteral("-k"), QStringLiteral("Shift_L")});
            const QRect main = onScreen(vorlek);
            const QPoint spot = main.topLeft() + QPoint(20, 40);
            run(QStringLiteral("swaymsg"), {QStringLiteral("seat seat0 cursor set %1 %2").arg(spot.x()).arg(spot.y())});
            run(QStringLiteral("swaymsg"), {QStringLiteral("seat seat0 cursor press button1")});
            run(QStringLiteral("swaymsg"), {QStringLiteral("seat seat0 cursor release button1")});
            qDebug() << "main focused" << swayNode(vorlek->windowTitle()).value(QStringLiteral("focused"));
            handedBack = QTest::qWaitFor([&] {
                return QGuiApplication::focusWindow() == box->windowHandle() &&
                       swayNode(box->windowTitle()).value(QStringLiteral("focused")).toBool();
            });
            qDebug() << "focus" << QGuiApplication::focusWindow()
                     << swayNode(box->windowTitle()).value(QStringLiteral("focused"));
            run(QStringLiteral("wtype"), {QStringLiteral("-k"), QStringLiteral("Return")});
            closed = QTest::qWaitFor([&] { return !box->isVisible(); });
            if (!closed) box->close();
        });
        pressHelp();
        QVERIFY(handedBack);
        QVERIFY(closed);
    }
};

Q_DECLARE_METATYPE(std::function<void()>)

QUENLOR_UI_TEST_MAIN(Compositor)
#include "ui_compositor.moc"
