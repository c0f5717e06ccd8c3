// The built-in pictures as the program will read them: the icon through Qt's
// icon reader and the formula pictures as black-and-white bitmaps.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtEndian>
#include <QtTest>

namespace {

const QString kPictures = QStringLiteral(QUENLOR_PICTURES_DIR);

QImage load(const QString& name) {
  QImageReader reader(kPictures + QLatin1Char('/') + name);
  return reader.read();
}

// Longest run of black pixels in one row of a black-and-white picture.
int longestBlackRun(const QImage& image) {
  int longest = 0;
  for (int y = 0; y < image.height(); ++y) {
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
      run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

}  // namespace

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void readBack_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("program icon") << QStringLiteral("quenlor.ico") << QSize(32, 32);
    QTest::newRow("SG3525 formula") << QStringLiteral("sg3525_formula.bmp") << QSize(196, 38);
  }

  void readBack() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage image = load(name);
    QVERIFY2(!image.isNull(), qPrintable(name + QStringLiteral(" cannot be read")));
    QCOMPARE(image.size(), size);
  }

  // Qt widens the icon on reading, so the file itself must show the 16 colours.
  void iconFileIsSixteenColoursWithMask() {
    QFile file(kPictures + QStringLiteral("/quenlor.ico"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() >= 22 + 40);
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    QCOMPARE(qFromLittleEndian<quint16>(data + 4), quint16(1));   // one image
    QCOMPARE(int(data[6 + 2]), 16);                               // colours
    QCOMPARE(qFromLittleEndian<quint16>(data + 6 + 6), quint16(4));  // bits per pixel
    const quint32 offset = qFromLittleEndian<quint32>(data + 6 + 12);
    QVERIFY(offset + 40 <= quint32(bytes.size()));
    QCOMPARE(qFromLittleEndian<qint32>(data + offset + 8), 64);    // colours and mask
    QCOMPARE(qFromLittleEndian<quint16>(data + offset + 14), quint16(4));
    const quint32 colourBytes = 16 * 32, maskBytes = 4 * 32;
    QCOMPARE(quint32(bytes.size()), offset + 40 + 16 * 4 + colourBytes + maskBytes);
  }

  void iconIsRedOnTransparent() {
    const QImage icon = load(QStringLiteral("quenlor.ico")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(icon.hasAlphaChannel());
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
      QVERIFY2(qAlpha(icon.pixel(corner)) == 0, "a corner is not transparent");
    QSet<QRgb> opaque;
    for (int y = 0; y < icon.height(); ++y)
      for (int x = 0; x < icon.width(); ++x) {
        const QRgb pixel = icon.pixel(x, y);
        QVERIFY2(qAlpha(pixel) == 0 || qAlpha(pixel) == 255, "partial transparency");
        if (qAlpha(pixel) == 255) opaque.insert(pixel);
      }
    QCOMPARE(opaque, (QSet<QRgb>{qRgb(255, 0, 0), qRgb(128, 0, 0)}));
  }

  void formulaIsBlackOnWhiteWithFractionBar() {
    const QImage formula = load(QStringLiteral("sg3525_formula.bmp"));
    QCOMPARE(formula.depth(), 1);
    QSet<QRgb> colours;
    for (int y = 0; y < formula.height(); ++y)
      for (int x = 0; x < formula.width(); ++x) colours.insert(formula.pixel(x, y) | 0xff000000u);
    QCOMPARE(colours, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    for (const QPoint corner : {QPoint(0, 0), QPoint(195, 0), QPoint(0, 37), QPoint(195, 37)})
      QCOMPARE(formula.pixel(corner) | 0xff000000u, qRgb(255, 255, 255));
    // The bar spans the long denominator, more than half the picture.
    QVERIFY(longestBlackRun(formula) > formula.width() / 2);
  }
};

QTEST_GUILESS_MAIN(PicturesTest)
#include "pictures_test.moc"
