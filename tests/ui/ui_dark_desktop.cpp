// The program's own colours on a desktop whose palette is dark, and the
// windows must still show black text on the silver result fields, the white
// input fields and picture panels, the light window face and the boxes. The
// dark palette comes from the platform theme that the test is run with (GTK's
// dark Adwaita), or without one is put on the application before the program
// starts, as a theme or colour scheme would give it.

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "Unit1.h"
#include "harness.h"
#include "toolkit/dialogs.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kSilver(192, 192, 192);
const QColor kWindowFace(0xef, 0xef, 0xef);

QPalette darkPalette() {
    QPalette dark(QColor(240, 240, 240), QColor(50, 50, 50));
    dark.setColor(QPalette::Base, QColor(36, 36, 36));
    dark.setColor(QPalette::Text, QColor(240, 240, 240));
    dark.setColor(QPalette::Light, QColor(75, 75, 75));
    return dark;
}

// The colours a control shows, inside its frame: the one that covers most of
// it (its background) and the darkest of the others (its text or drawing).
struct Shown {
    QColor background;
    QColor ink;
};

Shown shownColours(QWidget* control, int frame) {
    const QImage shot = control->grab().toImage();
    QHash<QRgb, int> counts;
    for (int y = frame; y < shot.height() - frame; ++y)
        for (int x = frame; x < shot.width() - frame; ++x) ++counts[shot.pixel(x, y) | 0xff000000];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    QRgb ink = background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.key() != background && (ink == background || qGray(it.key()) < qGray(ink))) ink = it.key();
    }
    return {QColor(background), QColor(ink)};
}

// Antialiased text reaches its own colour only in its thickest strokes.
bool near(const QColor& seen, const QColor& wanted) {
    constexpr int kTolerance = 40;
    return std::abs(seen.red() - wanted.red()) <= kTolerance && std::abs(seen.green() - wanted.green()) <= kTolerance &&
           std::abs(seen.blue() - wanted.blue()) <= kTolerance;
}

// Runs the check on the first modal box that opens during the action, then closes it.
void whileBoxOpen(const std::function<void()>& action, const std::function<void(QMessageBox&)>& check) {
    bool checked = false;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || checked) return;
        checked = true;
        check(*box);
        box->accept();
    });
    look.start();
    action();
    QVERIFY2(checked, "no box opened");
}

}  // namespace

class DarkDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A theme that did not load would leave the test nothing to see.
        if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == QLatin1String("gtk3"))
            QVERIFY2(IsLoaded(QStringLiteral("libqgtk3.so")), "Qt's GTK theme (qt6-gtk-platformtheme) did not load");
    }

    void controlsKeepTheirColours_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        // clang-format off
        QTest::newRow("result field") << "Edit4" << 2 << kSilver << kBlack;
        QTest::newRow("input field") << "Edit3" << 2 << kWhite << kBlack;
        QTest::newRow("label") << "Label1" << 0 << kWindowFace << kBlack;
        // clang-format on
        // One panel takes the window's highlight colour, the others are white of their own.
        // clang-format off
        QTest::newRow("formula panel, highlight colour") << "Panel1" << 2 << kWhite << kBlack;
        QTest::newRow("formula panel, white") << "Panel3" << 2 << kWhite << kBlack;
        // clang-format on
    }
    void controlsKeepTheirColours() {
        QFETCH(QString, control);
        QFETCH(int, frame);
        auto* widget = vorlek->findChild<QWidget*>(control);
        QVERIFY(widget);
        vorlek->Edit4->SetText("146.4129");
        vorlek->Edit3->SetText("10");
        ShowPage(PageOf(widget));
        const Shown shown = shownColours(widget, frame);
        QTEST(shown.background, "background");
        QFETCH(QColor, text);
        QVERIFY2(near(shown.ink, text), qPrintable(shown.ink.name() + " for text or drawing"));
    }

    void boxesKeepTheirColours() {
        whileBoxOpen([] { MessageBox(vorlek, "请输入RT电阻值!", "消息", 0x30); },
                     [](QMessageBox& box) {
                         QCOMPARE(shownColours(&box, 0).background, kWindowFace);
                         auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                         QVERIFY(text);
                         const Shown shown = shownColours(text, 0);
                         QCOMPARE(shown.background, kWindowFace);
                         QVERIFY2(near(shown.ink, kBlack), qPrintable(shown.ink.name() + " for text"));
                     });
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME")) QApplication::setPalette(darkPalette());
    DarkDesktop test;
    return RunUiTest(argc, argv, test);
}

#include "ui_dark_desktop.moc"
