// With a scale factor of 2 the window and everything in it is twice as large.

#include <QTest>
#include <QWindow>

#include "Unit1.h"
#include "harness.h"

class Scaling : public QObject {
    Q_OBJECT

private slots:
    void windowScalesInProportion() {
        QCOMPARE(vorlek->devicePixelRatio(), 2.0);
        QCOMPARE(vorlek->size(), QSize(487, 317));
        QCOMPARE(vorlek->grab().size(), QSize(974, 634));
        QCOMPARE(vorlek->Button1->geometry(), QRect(132, 257, 75, 25));
        QCOMPARE(QFontInfo(vorlek->Edit3->font()).pixelSize(), 12);
    }

    void formulaPictureScalesWithTheWindow() {
        const QImage shot = vorlek->Image1->grab().toImage();
        QCOMPARE(shot.size(), QSize(432, 252));
        // The picture's black pixels now span twice its width.
        int left = shot.width(), right = -1;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (QColor(shot.pixel(x, y)) == QColor(Qt::black)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY2(right - left > 196 * 3 / 2, qPrintable(QStringLiteral("ink spans %1").arg(right - left)));
    }
};

QUENLOR_UI_TEST_MAIN(Scaling)
#include "ui_scaling.moc"
