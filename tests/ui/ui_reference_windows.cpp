// The two reference windows: border and size, the picture in its scroll box,
// modal to the main window, focus back to the opening button, and scroll
// position and screen place kept from one opening to the next.

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <array>
#include <utility>

#include <QTimer>
#include "Unit1.h"
#include "harness.h"
#include "reference_windows.h"
#include "toolkit/TButton.h"

namespace {

// The bar keeps its value while its window is closed, so tests also read or reset it after
// WhileOpen has returned.
QScrollBar* vertical(const ReferenceWindow& window) { return window.box->verticalScrollBar(); }

// The picture's rectangle as the scroll box's viewport shows it.
QRect shownPicture(const ReferenceWindow& window) {
    // The size is the whole picture, not the visible part, so scrolling only shifts the rectangle:
    // a picture at the top of the box, scrolled down by 40, has its top at -40.
    return QRect(window.image->mapTo(window.box->viewport(), QPoint(0, 0)), window.image->size());
}

}  // namespace

// The test functions share the same two windows, and Qt Test runs them in declaration order.
// Scroll positions therefore carry over from one to the next, and a test that scrolls sets the bar
// back to 0 before it ends.
class ReferenceWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs first, before any opening scrolls a picture.
    void firstOpeningShowsThePictureAtItsTop_data() { AddReferenceWindowRows(); }
    void firstOpeningShowsThePictureAtItsTop() {
        const ReferenceWindow window = FetchedReferenceWindow();
        QRect shown;
        // The rectangle is taken while the window is open and compared afterwards, because a
        // failing check inside the lambda would leave only the lambda, not the test.
        QVERIFY(WhileOpen(window.form, [&] { shown = shownPicture(window); }));
        QCOMPARE(shown.top(), 0);
        QCOMPARE(vertical(window)->value(), 0);
    }

    void windowAsDescribed_data() { AddReferenceWindowRows(); }
    void windowAsDescribed() {
        const ReferenceWindow window = FetchedReferenceWindow();
        TForm* form = window.form;
        QCOMPARE(form->windowTitle(), window.caption);
        // Equal size, minimum and maximum together mean that the user cannot resize the window.
        QCOMPARE(form->size(), window.client);
        QCOMPARE(form->minimumSize(), window.client);
        QCOMPARE(form->maximumSize(), window.client);
        const Qt::WindowFlags flags = form->windowFlags();
        // A dialog of the main window with a close button only: minimised, it would leave the program blocked.
        QCOMPARE(form->windowType(), Qt::Dialog);
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
        // QIcon has no equality operator; equal cache keys show that both hold the same icon data.
        QCOMPARE(form->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        QCOMPARE(form->backgroundRole(), QPalette::Button);
        QCOMPARE(form->font().family(), QStringLiteral("MS Sans Serif"));
        // pixelSize() is -1 for a font set in points, so this also requires a size given in
        // pixels.
        QCOMPARE(form->font().pixelSize(), 11);

        QCOMPARE(window.box->geometry(), QRect(QPoint(0, 0), window.client));
        QCOMPARE(window.box->frameShape(), QFrame::StyledPanel);
        QCOMPARE(window.box->frameShadow(), QFrame::Sunken);
        QCOMPARE(window.box->focusPolicy(), Qt::NoFocus);
        QCOMPARE(window.image->geometry(), window.picture);
        QVERIFY(window.image->AutoSize());
    }

    void pictureFitsInWidthAndScrollsToItsBottom_data() { AddReferenceWindowRows(); }
    void pictureFitsInWidthAndScrollsToItsBottom() {
        const ReferenceWindow window = FetchedReferenceWindow();
        // Both flags start at the value that fails, so neither check can pass unless the lambda
        // has set it.
        bool verticalShown = false, horizontalShown = true;
        QRect viewport, atTop, atBottom;
        QVERIFY(WhileOpen(window.form, [&] {
            verticalShown = vertical(window)->isVisible();
            horizontalShown = window.box->horizontalScrollBar()->isVisible();
            viewport = window.box->viewport()->rect();
            // Relies on the bar standing at 0 on entry. Setting the bar moves the picture at once,
            // so the second reading already sees the end of the range.
            atTop = shownPicture(window);
            vertical(window)->setValue(vertical(window)->maximum());
            atBottom = shownPicture(window);
            vertical(window)->setValue(0);
        }));
        QVERIFY(verticalShown);
        QVERIFY(!horizontalShown);
        QCOMPARE(atTop.left(), window.picture.left());
        // Only the width is tested, with a strip one pixel high in the viewport's top row; the
        // full picture is taller than the viewport and would never be contained.
        QVERIFY2(viewport.contains(QRect(atTop.left(), 0, atTop.width(), 1)), "the picture is cut off at the right");
        // The picture's last row meets the viewport's last row, so the range ends with neither a
        // hidden rest nor a gap.
        QCOMPARE(atBottom.bottom(), viewport.bottom());
    }

    // The scroll box takes no focus: the keys reach its window.
    void keysScrollThePicture_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("singleSteps");
        QTest::addColumn<int>("pageSteps");  // far more than the picture holds: to its end
        const std::pair<const char*, std::array<int, 3>> keys[] = {
            {"Up", {Qt::Key_Up, -1, 0}},          {"Down", {Qt::Key_Down, 1, 0}},
            {"Page Up", {Qt::Key_PageUp, 0, -1}}, {"Page Down", {Qt::Key_PageDown, 0, 1}},
            {"Home", {Qt::Key_Home, 0, -100}},    {"End", {Qt::Key_End, 0, 100}},
        };
        // Index 0 gives the rows named Form2 and index 1 those named Form3. The test body fetches
        // the other three columns and leaves the window index to FetchedReferenceWindow.
        for (const int window : {0, 1})
            for (const auto& [name, row] : keys)
                QTest::addRow("Form%d %s", window + 2, name) << window << row[0] << row[1] << row[2];
    }
    void keysScrollThePicture() {
        const ReferenceWindow window = FetchedReferenceWindow();
        QFETCH(int, key);
        QFETCH(int, singleSteps);
        QFETCH(int, pageSteps);
        QScrollBar* bar = vertical(window);
        int start = 0, expected = 0, reached = 0;
        QVERIFY(WhileOpen(window.form, [&] {
            // Halfway leaves room in both directions; from 0, Up, Page Up and Home could not move
            // the bar.
            start = bar->maximum() / 2;
            bar->setValue(start);
            // With a maximum of 300, a single step of 20 and a page step of 200, start is 150:
            // Down gives 170, Page Down 350 clamped to 300, and Home a large negative number
            // clamped to 0.
            expected =
                std::clamp(start + singleSteps * bar->singleStep() + pageSteps * bar->pageStep(), 0, bar->maximum());
            QTest::keyClick(window.form->windowHandle(), Qt::Key(key));
            reached = bar->value();
            bar->setValue(0);
        }));
        // Without a scroll range, start, expected and reached would all be 0, and the comparison
        // below would pass with no key handled.
        QVERIFY(expected != start);
        QCOMPARE(reached, expected);
    }

    // Keys and clicks sent as the window system sends them, which is where a
    // modal window blocks them; with none open, the same events take effect.
    void mainWindowTakesNoInputWhileOneIsOpen_data() {
        QTest::addColumn<int>("window");  // -1: none open
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("afterReset");
        // clang-format off
        QTest::newRow("Form2 open") << 0 << "12" << "5";
        QTest::newRow("Form3 open") << 1 << "12" << "5";
        // This row proves that the events do arrive when nothing blocks them; otherwise input that
        // was merely lost would look like blocked input.
        QTest::newRow("none open") << -1 << "127" << "";
        // clang-format on
    }
    void mainWindowTakesNoInputWhileOneIsOpen() {
        QFETCH(int, window);
        vorlek->pgcVorlek->setCurrentIndex(0);
        vorlek->Edit3->setText(QStringLiteral("12"));
        vorlek->Edit3->setFocus(Qt::MouseFocusReason);
        // The caret stands behind the 2 with nothing selected, so an accepted 7 makes 127 instead
        // of replacing the text.
        vorlek->Edit3->setCursorPosition(2);
        vorlek->Edit1->setText(QStringLiteral("5"));
        QString typed, afterReset;
        const auto typeThenClickReset = [&] {
            QTest::keyClick(vorlek->windowHandle(), Qt::Key_7);
            // Read before the click, so that nothing the button does can alter this result.
            typed = vorlek->Edit3->text();
            QTest::mouseClick(vorlek->windowHandle(), Qt::LeftButton, {},
                              vorlek->Button2->mapTo(vorlek, vorlek->Button2->rect().center()));
            afterReset = vorlek->Edit1->text();
        };
        // -1 is no index into ReferenceWindows(), so that row runs the same input directly.
        if (window < 0) typeThenClickReset();
        else QVERIFY(WhileOpen(ReferenceWindows().at(std::size_t(window)).form, typeThenClickReset));
        QTEST(typed, "typed");
        QTEST(afterReset, "afterReset");
        ResetPage();
    }

    // The page's button opens its window modally, by a key as by the mouse;
    // once it is closed the button has the focus again.
    void openingButtonsShowTheWindowsModally_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("byMouse");
        // clang-format off
        QTest::newRow("Form2 by Space") << 0 << false;
        QTest::newRow("Form2 by the mouse") << 0 << true;
        QTest::newRow("Form3 by Space") << 1 << false;
        QTest::newRow("Form3 by the mouse") << 1 << true;
        // clang-format on
    }
    void openingButtonsShowTheWindowsModally() {
        const ReferenceWindow window = FetchedReferenceWindow();
        QFETCH(bool, byMouse);
        ShowPage(window.page);
        // Space goes to whichever widget has the focus, so the button needs it first, on a page
        // that is already showing.
        window.opening->setFocus(Qt::TabFocusReason);
        bool shownModal = false;
        QTimer watch;
        watch.setInterval(5);
        // The modal window runs its own event loop inside the click or key press below, so the
        // checks and the closing have to come from a timer started beforehand.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // Ticks before the window is both visible and active are skipped, as are those after
            // it has closed.
            if (!window.form->isVisible() || QApplication::activeWindow() != window.form) return;
            // Recorded before close(), which ends the modal state. The transient parent ties the
            // window to the main window.
            shownModal = QGuiApplication::modalWindow() == window.form->windowHandle() &&
                         window.form->windowHandle()->transientParent() == vorlek->windowHandle();
            window.form->close();
        });
        watch.start();
        if (byMouse) {
            QTest::mouseClick(vorlek->windowHandle(), Qt::LeftButton, {},
                              window.opening->mapTo(vorlek, window.opening->rect().center()));
        } else {
            QTest::keyClick(vorlek->windowHandle(), Qt::Key_Space);
        }
        QVERIFY(shownModal);
        QVERIFY(!window.form->isVisible());
        // Activation returns through the event loop, so this waits for it; focusWidget() is
        // dependable only once the main window is active again.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(vorlek));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.opening));
    }

    // Moved and scrolled as a user would, closed, and opened again.
    void reopeningKeepsScrollAndScreenPlace_data() { AddReferenceWindowRows(); }
    void reopeningKeepsScrollAndScreenPlace() {
        const ReferenceWindow window = FetchedReferenceWindow();
        QRect leftAt, reopenedAt;
        int leftScrolled = 0, reopenedScrolled = 0;
        QVERIFY(WhileOpen(window.form, [&] {
            // An offset from the current position, uneven in x and y, so a window put back at its
            // earlier place or with swapped coordinates would show.
            window.form->move(window.form->pos() + QPoint(-37, 23));
            QTest::keyClick(window.form->windowHandle(), Qt::Key_PageDown);
            leftAt = window.form->frameGeometry();
            leftScrolled = vertical(window)->value();
        }));
        QVERIFY(WhileOpen(window.form, [&] {
            reopenedAt = window.form->frameGeometry();
            reopenedScrolled = vertical(window)->value();
        }));
        // Had Page Down done nothing, both positions would be 0 and would match without proving
        // anything.
        QVERIFY(leftScrolled > 0);
        QCOMPARE(reopenedScrolled, leftScrolled);
        QCOMPARE(reopenedAt, leftAt);
        vertical(window)->setValue(0);
    }
};

QUENLOR_UI_TEST_MAIN(ReferenceWindowTest)
#include "ui_reference_windows.moc"
