// Where a window's frame goes on its screen: centred where it fits, from the
// area's edge along a side where it does not, never before the area's start.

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
};

QUENLOR_UI_TEST_MAIN(FramePlacementRule)
#include "ui_frame_placement.moc"
