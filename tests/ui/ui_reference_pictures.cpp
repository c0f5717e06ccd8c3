// The reference pictures: read only when their window first opens, decoded
// by our own decoder with Qt's JPEG plugin never loaded, drawn as decoded,
// with the colours they are known by; a picture that does not decode leaves
// an empty area.

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "Unit1.h"
#include "harness.h"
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
    // Runs first: nothing has opened the windows yet.
    void readOnlyWhenItsWindowFirstOpens_data() { AddReferenceWindowRows(); }
    void readOnlyWhenItsWindowFirstOpens() {
        const ReferenceWindow window = FetchedReferenceWindow();
        QVERIFY(!window.image->PictureRead());
        QCOMPARE(window.image->size(), window.picture.size());
        bool readWhenShown = false;
        QVERIFY(WhileOpen(window.form, [&] { readWhenShown = window.image->PictureRead(); }));
        QVERIFY(readWhenShown);
        QCOMPARE(window.image->Pixmap().size(), window.picture.size());
    }

    void qtJpegPluginNeverLoaded() {
        for (const ReferenceWindow& window : ReferenceWindows()) QVERIFY(!window.image->Pixmap().isNull());
        QVERIFY2(!IsLoaded(QStringLiteral("libqjpeg.so")), "Qt's JPEG plugin was loaded");
    }

    void shownAsDecoded_data() { AddReferenceWindowRows(); }
    void shownAsDecoded() {
        const ReferenceWindow window = FetchedReferenceWindow();
        QImage shot;
        QVERIFY(WhileOpen(window.form, [&] { shot = window.box->viewport()->grab().toImage(); }));
        const QImage picture = window.image->Pixmap().toImage();
        const QPoint at = window.picture.topLeft();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (shot.pixel(at.x() + x, y) != picture.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("picture pixel %1, %2 is shown otherwise").arg(x).arg(y)));
    }

    // Scans for the colours rather than reading fixed places, so that it
    // holds for any drawing of the pictures.
    void knownColours_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("feature");
        QTest::addColumn<bool>("present");
        QTest::newRow("Form2 orange band across") << 0 << int(OrangeBandAcross) << true;
        QTest::newRow("Form2 blue headings") << 0 << int(BlueTextBelowTheBand) << true;
        QTest::newRow("Form2 grey row heads") << 0 << int(GreyTableHead) << true;
        QTest::newRow("Form3 grey head row") << 1 << int(GreyTableHead) << true;
        QTest::newRow("Form3 no orange band") << 1 << int(OrangeBandAcross) << false;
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
