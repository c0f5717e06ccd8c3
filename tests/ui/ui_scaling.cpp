// With a scale factor of 2 the window and everything in it is twice as large.

#include <QTest>
#include <QWindow>

#include "Unit1.h"
#include "harness.h"
#include "toolkit/TImage.h"

// The tests separate two units: widget geometry and PictureRect() are in logical pixels, while
// grabs and pixmaps count device pixels, twice as many here. The first test checks that the factor
// of 2 is in effect; the expected numbers in the others hold only under it.
class Scaling : public QObject {
    Q_OBJECT

private slots:
    void windowScalesInProportion() {
        QCOMPARE(vorlek->devicePixelRatio(), 2.0);
        QCOMPARE(vorlek->size(), QSize(487, 317));
        // QPixmap::size() counts device pixels, so the 487 x 317 window grabs as 974 x 634.
        // Logical geometry and the 12-pixel font below keep their unscaled numbers.
        QCOMPARE(vorlek->grab().size(), QSize(974, 634));
        QCOMPARE(vorlek->Button1->geometry(), QRect(132, 257, 75, 25));
        QCOMPARE(QFontInfo(vorlek->Edit3->font()).pixelSize(), 12);
    }

    // Every picture of the window is the one drawn at twice the size, shown pixel for pixel.
    void picturesAreTheDoubleSizeOnes_data() {
        // Sizes are in logical pixels: a row of 196 x 38 expects a pixmap of 392 x 76.
        QTest::addColumn<QString>("image");
        QTest::addColumn<QSize>("size");
        // clang-format off
        QTest::newRow("SG3525 formula") << "Image1" << QSize(196, 38);
        QTest::newRow("TL494 formula") << "pnl1Picture" << QSize(112, 43);
        QTest::newRow("wire formula") << "Image3" << QSize(83, 23);
        QTest::newRow("power table") << "Image2" << QSize(109, 183);
        QTest::newRow("four-band resistor") << "Image4" << QSize(285, 45);
        QTest::newRow("five-band resistor") << "Image5" << QSize(284, 47);
        QTest::newRow("capacitor example") << "img7" << QSize(198, 65);
        // clang-format on
    }
    void picturesAreTheDoubleSizeOnes() {
        QFETCH(QString, image);
        QFETCH(QSize, size);
        auto* shown = vorlek->findChild<TImage*>(image);
        // findChild gives null for an unknown object name or another type; stopping here keeps the
        // lines below from dereferencing it.
        QVERIFY(shown);
        QCOMPARE(shown->Pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(shown->Pixmap().size(), size * 2);
        QCOMPARE(shown->PictureRect().size(), size);
        // Drawn unscaled: the grab holds exactly the pixels of the picture.
        const QRect area = shown->PictureRect();
        // The rectangle passed to grab is logical, but the image it yields has device pixels, so
        // (x, y) means the same point in both images. Converting both to one format without alpha
        // makes their pixel values comparable.
        const QImage shot = shown->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture = shown->Pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        // White pixels of the picture are left out of the comparison. The rest are counted instead
        // of stopping at the first difference, so a failure shows how much is off.
        int differing = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != qRgb(255, 255, 255) && shot.pixel(x, y) != picture.pixel(x, y)) ++differing;
        QCOMPARE(differing, 0);
    }

    void everyOpenListIsReadable() {
        // The faults are joined into the failure message, so one run names them all.
        const QStringList faults = OpenListFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void iconHasADoubleSize() {
        const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(32, 32)));
        QVERIFY(sizes.contains(QSize(64, 64)));
    }

    void formulaPictureScalesWithTheWindow() {
        const QImage shot = vorlek->Image1->grab().toImage();
        // These are device pixels again: the control is 216 x 126 in logical ones.
        QCOMPARE(shot.size(), QSize(432, 252));
        // The picture's black pixels now span twice its width.
        int left = shot.width(), right = -1;
        // With no black pixel at all, left stays 432 and right stays -1, a span of -433, which
        // fails the check below.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (QColor(shot.pixel(x, y)) == QColor(Qt::black)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // The limit is 294, midway between the picture's 196 logical pixels and the 392 it covers
        // when doubled. An unscaled picture cannot reach it, and the ink need not touch both edges
        // of the picture.
        QVERIFY2(right - left > 196 * 3 / 2, qPrintable(QStringLiteral("ink spans %1").arg(right - left)));
    }
};

QUENLOR_UI_TEST_MAIN(Scaling)
#include "ui_scaling.moc"
