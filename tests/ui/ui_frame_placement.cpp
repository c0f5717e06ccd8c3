// Where a window's frame goes on its screen: centred where it fits, from the
// area's edge along a side where it does not, never before the area's start.

#include <QMargins>
#include <QRect>
#include <QTest>

#include "desktop/placement.h"
#include "harness.h"

class FramePlacementRule : public QObject {
    Q_OBJECT

private slots:
    void frameCorner_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("framed");
        QTest::addColumn<QPoint>("corner");
        // The main window with openbox's frame, and the screens it was seen on.
        // clang-format off
        QTest::newRow("fits: centred") << QRect(0, 0, 1280, 1024) << QSize(489, 338) << QPoint(395, 343);
        QTest::newRow("fits below a panel: centred in the area")
            << QRect(0, 32, 1280, 992) << QSize(489, 338) << QPoint(395, 359);
        QTest::newRow("exactly fits") << QRect(0, 0, 489, 338) << QSize(489, 338) << QPoint(0, 0);
        QTest::newRow("too large both ways, 800x600 at 2")
            << QRect(0, 0, 400, 300) << QSize(489, 338) << QPoint(0, 0);
        QTest::newRow("too large, area after a side panel")
            << QRect(48, 24, 400, 300) << QSize(489, 338) << QPoint(48, 24);
        QTest::newRow("too wide only: centred top to bottom")
            << QRect(0, 0, 400, 300) << QSize(489, 294) << QPoint(0, 3);
        QTest::newRow("too tall only: centred left to right")
            << QRect(0, 0, 600, 300) << QSize(489, 338) << QPoint(55, 0);
        QTest::newRow("one pixel too tall") << QRect(0, 0, 1280, 337) << QSize(489, 338) << QPoint(395, 0);
        // clang-format on
    }
    void frameCorner() {
        QFETCH(QRect, area);
        QFETCH(QSize, framed);
        QTEST(FramePlacement(area, framed), "corner");
    }

    // The window's inside stands inside its frame: the frame's left and top
    // edges before it, the whole frame counted in the centring.
    void insideOfThePlacedFrame_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("inside");
        const QSize main(487, 317);
        // clang-format off
        QTest::newRow("no frame known") << QRect(0, 0, 1280, 1024) << QMargins() << QRect(QPoint(396, 353), main);
        QTest::newRow("openbox's frame") << QRect(0, 0, 1280, 1024) << QMargins(1, 20, 1, 1)
                                         << QRect(QPoint(396, 363), main);
        QTest::newRow("uneven sides") << QRect(0, 0, 1280, 800) << QMargins(8, 31, 2, 3)
                                      << QRect(QPoint(399, 255), main);
        QTest::newRow("work area after a taskbar on the left") << QRect(60, 0, 1220, 800) << QMargins(3, 26, 3, 3)
                                                               << QRect(QPoint(426, 253), main);
        QTest::newRow("too large: the frame at the area's corner") << QRect(10, 20, 400, 300) << QMargins(3, 26, 3, 3)
                                                                   << QRect(QPoint(13, 46), main);
        // clang-format on
    }
    void insideOfThePlacedFrame() {
        QFETCH(QRect, area);
        QFETCH(QMargins, frame);
        QTEST(PlacedInside(area, QSize(487, 317), frame), "inside");
    }
};

QUENLOR_UI_TEST_MAIN(FramePlacementRule)
#include "ui_frame_placement.moc"
