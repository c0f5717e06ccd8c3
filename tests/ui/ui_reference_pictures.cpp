// The reference pictures: read only when their window first opens, decoded
// by our own decoder with Qt's JPEG plugin never loaded, drawn as decoded,
// with the colours they are known by; a picture that does not decode leaves
// an empty area. Run at the scale factors 1, 1.5 and 2: above 1 the picture
// is its twin drawn at twice the size, shown pixel for pixel at 2 and
// smoothly scaled at 1.5, in a window of the same logical size.

#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "Unit1.h"
#include "harness.h"
#include "pictures/picture_file.h"
#include "reference_windows.h"
#include "toolkit/TImage.h"

namespace {

using Colour = std::function<bool(const QColor&)>;

bool orange(const QColor& colour) {
    return colour.hsvHue() >= 15 && colour.hsvHue() <= 45 && colour.hsvSaturation() > 150 && colour.value() > 180;
}

bool blue(const QColor& colour) {
    return colour.hsvHue() >= 200 && colour.hsvHue() <= 250 && colour.hsvSaturation() > 120 && colour.value() > 100;
}

// A table head's fill: neither the white paper nor the black text.
bool grey(const QColor& colour) {
    return colour.hsvSaturation() < 20 && colour.value() >= 150 && colour.value() <= 235;
}

int countInRow(const QImage& image, int y, const Colour& wanted) {
    int count = 0;
    for (int x = 0; x < image.width(); ++x) count += wanted(image.pixelColor(x, y));
    return count;
}

bool rowAcross(const QImage& image, const Colour& wanted) {
    for (int y = 0; y < image.height(); ++y)
        if (countInRow(image, y, wanted) >= image.width() * 95 / 100) return true;
    return false;
}

// The last row of the first stretch of rows mostly of the colour, drawings on
// it included; -1 when there is none.
int stretchEnd(const QImage& image, const Colour& wanted) {
    int end = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (countInRow(image, y, wanted) >= image.width() / 2) end = y;
        else if (end >= 0) break;
    }
    return end;
}

int countBelow(const QImage& image, int top, const Colour& wanted) {
    int count = 0;
    for (int y = top + 1; y < image.height(); ++y) count += countInRow(image, y, wanted);
    return count;
}

int longestRun(const QImage& image, const Colour& wanted) {
    int longest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = wanted(image.pixelColor(x, y)) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

// What each scale factor the test runs at shows: which picture, and whether
// its pixels meet the screen's one to one.
struct Drawn {
    double factor;
    const char* suffix;
    int scale;
    bool pixelForPixel;
};

constexpr Drawn kDrawn[] = {
    {1.0, ".jpg", 1, true},
    {1.5, "@2x.jpg", 2, false},
    {2.0, "@2x.jpg", 2, true},
};

const Drawn* DrawnHere() {
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    for (const Drawn& drawn : kDrawn)
        if (qFuzzyCompare(drawn.factor, factor)) return &drawn;
    return nullptr;
}

QString DrawnFile(const TImage& image, const Drawn& drawn) {
    QString file = image.Picture();
    return file.replace(QStringLiteral(".jpg"), QString::fromLatin1(drawn.suffix));
}

// How far apart two pictures of one size are, summed over the channels of all pixels.
qint64 Distance(const QImage& a, const QImage& b) {
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return sum;
}

enum Feature { OrangeBandAcross, BlueTextBelowTheBand, GreyTableHead };

bool hasFeature(const QImage& picture, Feature feature) {
    switch (feature) {
        case OrangeBandAcross: return rowAcross(picture, orange);
        // Below the band, where its blue capacitor is not counted.
        case BlueTextBelowTheBand: return countBelow(picture, stretchEnd(picture, orange), blue) >= 100;
        case GreyTableHead: return longestRun(picture, grey) >= 30;
    }
    return false;
}

}  // namespace

class ReferencePictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(DrawnHere(), "run at a scale factor of the table");
        QCOMPARE(vorlek->devicePixelRatioF(), DrawnHere()->factor);
    }

    // Runs first: nothing has opened the windows yet.
    void readOnlyWhenItsWindowFirstOpens_data() { AddReferenceWindowRows(); }
    void readOnlyWhenItsWindowFirstOpens() {
        const ReferenceWindow window = FetchedReferenceWindow();
        QVERIFY(!window.image->PictureRead());
        QCOMPARE(window.image->size(), window.picture.size());
        bool readWhenShown = false;
        QVERIFY(WhileOpen(window.form, [&] { readWhenShown = window.image->PictureRead(); }));
        QVERIFY(readWhenShown);
        QCOMPARE(window.image->Pixmap().size(), window.picture.size() * DrawnHere()->scale);
    }

    // The file for the screen, decoded by our decoder at its full size, in
    // the window's logical places: the scroll range is the same at every factor.
    void pictureForTheScreen_data() { AddReferenceWindowRows(); }
    void pictureForTheScreen() {
        const ReferenceWindow window = FetchedReferenceWindow();
        const Drawn& drawn = *DrawnHere();
        const QImage expected = ReadPicture(DrawnFile(*window.image, drawn));
        QCOMPARE(expected.size(), window.picture.size() * drawn.scale);
        const QPixmap shown = window.image->Pixmap();
        QCOMPARE(shown.devicePixelRatio(), qreal(drawn.scale));
        QVERIFY2(
            shown.toImage().convertToFormat(QImage::Format_RGB32) == expected.convertToFormat(QImage::Format_RGB32),
            "another picture is shown");
        QVERIFY(WhileOpen(window.form, [&] {
            QCOMPARE(window.form->size(), window.client);
            QCOMPARE(window.image->geometry(), window.picture);
            QCOMPARE(window.image->PictureRect(), QRect(QPoint(0, 0), window.picture.size()));
            QVERIFY(!window.box->horizontalScrollBar()->isVisible());
            QCOMPARE(window.box->verticalScrollBar()->maximum(),
                     window.picture.bottom() + 1 - window.box->viewport()->height());
        }));
    }

    void qtJpegPluginNeverLoaded() {
        for (const ReferenceWindow& window : ReferenceWindows()) QVERIFY(!window.image->Pixmap().isNull());
        QVERIFY2(!IsLoaded(QStringLiteral("libqjpeg.so")), "Qt's JPEG plugin was loaded");
    }

    // In the screen's own pixels: the picture's where they meet one to one.
    void shownAsDecoded_data() { AddReferenceWindowRows(); }
    void shownAsDecoded() {
        const ReferenceWindow window = FetchedReferenceWindow();
        if (!DrawnHere()->pixelForPixel) QSKIP("the picture is scaled at this factor");
        QImage shot;
        QVERIFY(WhileOpen(window.form, [&] { shot = window.box->viewport()->grab().toImage(); }));
        const QImage picture = window.image->Pixmap().toImage();
        const QPoint at = window.picture.topLeft() * DrawnHere()->scale;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (shot.pixel(at.x() + x, y) != picture.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("picture pixel %1, %2 is shown otherwise").arg(x).arg(y)));
    }

    // Where no picture meets the screen's pixels, it is smoothed, not sampled:
    // far nearer a smooth scaling of it than the nearest pixels.
    void scaledSmoothly_data() { AddReferenceWindowRows(); }
    void scaledSmoothly() {
        const ReferenceWindow window = FetchedReferenceWindow();
        if (DrawnHere()->pixelForPixel) QSKIP("the picture is shown pixel for pixel at this factor");
        QImage shot;
        QVERIFY(WhileOpen(window.form, [&] { shot = window.box->viewport()->grab().toImage(); }));
        shot = shot.convertToFormat(QImage::Format_RGB32);
        const qreal ratio = vorlek->devicePixelRatioF();
        const QImage picture = window.image->Pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const QSize size = (QSizeF(window.picture.size()) * ratio).toSize();
        // The visible part, less a margin where the edges' rounding may differ.
        const QRect visible = QRect(QPoint(0, 0), QSize(size.width(), shot.height())).adjusted(2, 0, -2, -2);
        const QImage shown = shot.copy(visible.translated((QPointF(window.picture.topLeft()) * ratio).toPoint()));
        const auto same = [&](Qt::TransformationMode mode) {
            return picture.scaled(size, Qt::IgnoreAspectRatio, mode).copy(visible);
        };
        const qint64 smooth = Distance(shown, same(Qt::SmoothTransformation));
        const qint64 sampled = Distance(shown, same(Qt::FastTransformation));
        QVERIFY2(smooth * 2 < sampled,
                 qPrintable(QStringLiteral("%1 from smooth, %2 from sampled").arg(smooth).arg(sampled)));
    }

    // Scans for the colours rather than reading fixed places, so that it
    // holds for any drawing of the pictures.
    void knownColours_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("feature");
        QTest::addColumn<bool>("present");
        // clang-format off
        QTest::newRow("Form2 orange band across") << 0 << int(OrangeBandAcross) << true;
        QTest::newRow("Form2 blue headings") << 0 << int(BlueTextBelowTheBand) << true;
        QTest::newRow("Form2 grey row heads") << 0 << int(GreyTableHead) << true;
        QTest::newRow("Form3 grey head row") << 1 << int(GreyTableHead) << true;
        QTest::newRow("Form3 no orange band") << 1 << int(OrangeBandAcross) << false;
        // clang-format on
    }
    void knownColours() {
        const ReferenceWindow window = FetchedReferenceWindow();
        QFETCH(int, feature);
        QTEST(hasFeature(window.image->Pixmap().toImage(), Feature(feature)), "present");
    }

    void pictureThatDoesNotDecodeLeavesAnEmptyArea() {
        QTemporaryDir folder;
        QFile original(QStringLiteral(":/pictures/capacitor_basics.jpg"));
        QVERIFY(original.open(QIODevice::ReadOnly));
        QFile broken(folder.filePath(QStringLiteral("broken.jpg")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(original.readAll().chopped(original.size() / 2));
        broken.close();

        TImage image(vorlek->TabSheet1);
        image.setAutoSize(true);
        image.setPicture(broken.fileName());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("broken\\.jpg: Premature end")));
        image.show();
        QVERIFY(image.PictureRead());
        QCOMPARE(image.size(), QSize(412, 581));  // from the header, which reads
        QVERIFY(image.Pixmap().isNull());
        const QImage shot = image.grab().toImage();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixel(x, y) != shot.pixel(0, 0)) QFAIL("something is drawn");
    }
};

QUENLOR_UI_TEST_MAIN(ReferencePictures)
#include "ui_reference_pictures.moc"
