// The built-in pictures as the program will read them: the icon through Qt's
// icon reader, the text pictures as black-and-white bitmaps, the resistors
// pixel by pixel, and the program icon at every size of the hicolor theme.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtEndian>
#include <QtTest>

namespace {

const QString kPictures = QStringLiteral(QUENLOR_PICTURES_DIR);
const QString kIcons = QStringLiteral(QUENLOR_ICONS_DIR);
// qRgb sets the alpha to 255, so pixels read from a bitmap get 0xff000000 or-ed in before they are
// compared with these.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kResistor = qRgb(128, 128, 64);
const QRgb kBand = qRgb(192, 192, 192);

// A file that cannot be read gives a null image and no error; its size is 0 x 0, so loops over its
// pixels do nothing.
QImage load(const QString& name) {
    QImageReader reader(kPictures + QLatin1Char('/') + name);
    return reader.read();
}

QString bitmapName(const QString& base, int scale) {
    return base + (scale == 1 ? QStringLiteral(".bmp") : QStringLiteral("@2x.bmp"));
}

// Rows for the picture at 100 % and at 200 %.
void addScaledRows(const char* title, const QString& base) {
    // The values must follow the order of the columns, so a caller first adds base and then scale.
    QTest::addRow("%s 1x", title) << base << 1;
    QTest::addRow("%s 2x", title) << base << 2;
}

void addScales() {
    QTest::addColumn<int>("scale");
    // clang-format off
  QTest::newRow("1x") << 1;
  QTest::newRow("2x") << 2;
    // clang-format on
}

bool isInk(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// Joining a null QRect with a pixel gives just that pixel, so the first ink sets the bounds.
// Without ink the result stays empty, which callers use as the test for blank space.
QRect inkBounds(const QImage& image, const QRect& region) {
    QRect bounds;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (isInk(image, x, y)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The runs of rows holding ink, top down: the text lines of a picture.
QList<QRect> inkBands(const QImage& image, const QRect& region) {
    // One blank row closes a band: ink in rows 3, 4 and 6 gives two bands. A fraction can thus
    // come out as several bands.
    QList<QRect> bands;
    bool inBand = false;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const QRect row = inkBounds(image, QRect(region.left(), y, region.width(), 1));
        if (row.isEmpty()) {
            inBand = false;
        } else if (inBand) {
            bands.last() |= row;
        } else {
            bands.append(row);
            inBand = true;
        }
    }
    return bands;
}

// The longest horizontal run of ink in a region, as a one-pixel-high rectangle.
QRect longestRun(const QImage& image, const QRect& region) {
    // A blank pixel ends a run, and so does the column past the right edge, which is never read
    // because the bound is tested first. Ink in columns 4 to 6 ends at 7 and is 3 wide. Among
    // equal runs the topmost stays, since only a wider one replaces it.
    QRect longest;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        int start = region.left();
        for (int x = region.left(); x <= region.right() + 1; ++x) {
            if (x <= region.right() && isInk(image, x, y)) continue;
            if (x - start > longest.width()) longest = QRect(start, y, x - start, 1);
            start = x + 1;
        }
    }
    return longest;
}

// A fraction: its bar is the longest run in the region, with ink above it, below
// it and to its left (what the fraction is equal to). Empty when all is there.
QString fractionFault(const QImage& image, const QRect& region) {
    // The fault is returned as text because QVERIFY only leaves the function it stands in; the
    // test makes it the failure message.
    const QRect bar = longestRun(image, region);
    if (bar.width() < 8) return QStringLiteral("no fraction bar");
    const QRect above(bar.left(), region.top(), bar.width(), bar.top() - region.top());
    // Starts two rows down, so that a bar two pixels thick is not taken for its own denominator.
    // With the bar at row 20 and the region ending at 37, this covers rows 22 to 37.
    const QRect below(bar.left(), bar.top() + 2, bar.width(), region.bottom() - bar.top() - 1);
    if (inkBounds(image, above).isEmpty()) return QStringLiteral("nothing above the bar");
    if (inkBounds(image, below).isEmpty()) return QStringLiteral("nothing below the bar");
    if (inkBounds(image, QRect(region.left(), region.top(), bar.left() - region.left(), region.height())).isEmpty())
        return QStringLiteral("nothing left of the fraction");
    return {};
}

// The bits per pixel a bitmap file says it holds.
int bitmapBitCount(const QString& name) {
    // Asked of the file, since a decoded image may have another depth. The number sits 28 bytes
    // in: 14 of file header and 14 into the next header. Failure gives -1, which matches no
    // expected count.
    QFile file(kPictures + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray header = file.read(30);
    if (header.size() < 30 || !header.startsWith("BM")) return -1;
    return qFromLittleEndian<quint16>(header.constData() + 28);
}

// A resistor drawing as measured at 100 %, corners inclusive.
struct ResistorGeometry {
    QSize size;
    QRect body;  // outer edges of the 5-pixel outline
    QRect leftLead;
    QRect rightLead;
    // Left column of each band; the width of 22, the height of 32 and bandTop are common to all of
    // them.
    QList<int> bandLefts;
    int bandTop;
};

// A QRect made from two points includes both: pixels(1, 19, 42, 23) is 42 wide and 5 high.
QRect pixels(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); }

// Every 100 % pixel becomes a square of scale x scale.
QRect scaled(const QRect& rect, int scale) {
    // Scales width and height, not the inclusive corners: columns 1 to 42 become 2 to 85 at 200 %,
    // where doubled corners would stop at 84.
    return {rect.x() * scale, rect.y() * scale, rect.width() * scale, rect.height() * scale};
}

// The colours a resistor pixel may have; a rounded lead end may be either.
QSet<QRgb> allowedColours(const ResistorGeometry& geometry, int scale, QPoint pixel) {
    // The order of the checks matters. The bands lie inside the body and come first; what no check
    // claims, such as the body's inside between the bands, is white.
    for (const int left : geometry.bandLefts)
        if (scaled(QRect(left, geometry.bandTop, 22, 32), scale).contains(pixel)) return {kBand};
    const QRect body = scaled(geometry.body, scale);
    const int outline = 5 * scale;
    if (body.contains(pixel) && !body.adjusted(outline, outline, -outline, -outline).contains(pixel))
        return {kResistor};
    const QRect leftLead = scaled(geometry.leftLead, scale);
    const QRect rightLead = scaled(geometry.rightLead, scale);
    // Half the lead's height, so 2 columns at 100 % and 5 at 200 %. Only at the end away from the
    // body may a pixel have either colour.
    const int endLength = leftLead.height() / 2;
    if (leftLead.contains(pixel))
        return pixel.x() < leftLead.left() + endLength ? QSet{kResistor, kWhite} : QSet{kResistor};
    if (rightLead.contains(pixel))
        return pixel.x() > rightLead.right() - endLength ? QSet{kResistor, kWhite} : QSet{kResistor};
    return {kWhite};
}

}  // namespace

// Lets QVariant carry the geometry, as the data column and QFETCH need. It has to stand outside
// the namespace and after the complete type.
Q_DECLARE_METATYPE(ResistorGeometry)

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests; a slot whose name ends in _data fills the table for
    // the test named before the suffix.
    void iconFileReadsBack() {
        const QImage icon = load(QStringLiteral("quenlor.ico"));
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.size(), QSize(32, 32));
    }

    // Qt widens the icon on reading, so the file itself must show the 16 colours.
    void iconFileIsSixteenColoursWithMask() {
        QFile file(kPictures + QStringLiteral("/quenlor.ico"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The directory with its one entry takes 22 bytes and the picture's header 40; the fields
        // below are read from these.
        QVERIFY(bytes.size() >= 22 + 40);
        const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
        QCOMPARE(qFromLittleEndian<quint16>(data + 4), quint16(1));      // one image
        QCOMPARE(int(data[6 + 2]), 16);                                  // colours
        QCOMPARE(qFromLittleEndian<quint16>(data + 6 + 6), quint16(4));  // bits per pixel
        const quint32 offset = qFromLittleEndian<quint32>(data + 6 + 12);
        QVERIFY(offset + 40 <= quint32(bytes.size()));
        QCOMPARE(qFromLittleEndian<qint32>(data + offset + 8), 64);  // colours and mask
        QCOMPARE(qFromLittleEndian<quint16>(data + offset + 14), quint16(4));
        // A row of 32 pixels takes 16 bytes at 4 bits and 4 bytes at 1 bit. With the picture at
        // offset 22 the file has 22 + 40 + 64 + 512 + 128 = 766 bytes, and nothing may follow the
        // mask.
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
        // The extra parentheses keep the macro from splitting its argument at the comma between
        // the braces.
        QCOMPARE(opaque, (QSet<QRgb>{qRgb(255, 0, 0), qRgb(128, 0, 0)}));
    }

    // The sizes are those at 100 %. The resistors hold three colours, which one bit per pixel
    // cannot tell apart.
    void bitmapFiles_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("bitCount");
        // clang-format off
    QTest::newRow("SG3525 formula") << QStringLiteral("sg3525_formula") << QSize(196, 38) << 1;
    QTest::newRow("TL494 formula") << QStringLiteral("tl494_formula") << QSize(112, 43) << 1;
    QTest::newRow("wire formula") << QStringLiteral("wire_formula") << QSize(83, 23) << 1;
    QTest::newRow("power table") << QStringLiteral("power_table") << QSize(109, 183) << 1;
    QTest::newRow("capacitor example") << QStringLiteral("capacitor_example") << QSize(198, 65) << 1;
    QTest::newRow("four-band resistor") << QStringLiteral("resistor_four_band") << QSize(285, 45) << 24;
    QTest::newRow("five-band resistor") << QStringLiteral("resistor_five_band") << QSize(284, 47) << 24;
        // clang-format on
    }

    // The 200 % twin has exactly twice the size, so that the window shows it at the same place.
    void bitmapFiles() {
        QFETCH(QString, base);
        QFETCH(QSize, size);
        QFETCH(int, bitCount);
        for (const int scale : {1, 2}) {
            const QString name = bitmapName(base, scale);
            const QImage image = load(name);
            QVERIFY2(!image.isNull(), qPrintable(name + QStringLiteral(" cannot be read")));
            QCOMPARE(image.size(), scale * size);
            QCOMPARE(bitmapBitCount(name), bitCount);
        }
    }

    void textIsBlackOnWhiteAndCentred_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("scale");
        addScaledRows("SG3525 formula", QStringLiteral("sg3525_formula"));
        addScaledRows("TL494 formula", QStringLiteral("tl494_formula"));
        addScaledRows("wire formula", QStringLiteral("wire_formula"));
        addScaledRows("power table", QStringLiteral("power_table"));
        addScaledRows("capacitor example", QStringLiteral("capacitor_example"));
    }

    void textIsBlackOnWhiteAndCentred() {
        QFETCH(QString, base);
        QFETCH(int, scale);
        const QImage image = load(bitmapName(base, scale));
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) | 0xff000000u);
        // Exactly these two: a single smoothed grey pixel fails, and so does a picture without
        // ink.
        QCOMPARE(colours, (QSet<QRgb>{kBlack, kWhite}));
        const QRect ink = inkBounds(image, image.rect());
        QVERIFY2(image.rect().adjusted(1, 1, -1, -1).contains(ink), "ink touches the edge");
        // The margins may differ by one, as an odd remainder cannot be halved: in 196 columns, ink
        // from 10 to 184 leaves 10 and 11.
        QVERIFY(qAbs(ink.left() - (image.width() - 1 - ink.right())) <= 1);
        QVERIFY(qAbs(ink.top() - (image.height() - 1 - ink.bottom())) <= 1);
    }

    void formulaHasFraction_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("scale");
        addScaledRows("SG3525 formula", QStringLiteral("sg3525_formula"));
        addScaledRows("TL494 formula", QStringLiteral("tl494_formula"));
    }

    void formulaHasFraction() {
        QFETCH(QString, base);
        QFETCH(int, scale);
        const QImage image = load(bitmapName(base, scale));
        const QString fault = fractionFault(image, image.rect());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void wireFormulaSquaresTheRadius_data() { addScales(); }

    // The superscript 2 at the right end stands higher than the capital S at the left.
    void wireFormulaSquaresTheRadius() {
        QFETCH(int, scale);
        const QImage image = load(bitmapName(QStringLiteral("wire_formula"), scale));
        const QRect ink = inkBounds(image, image.rect());
        // Each strip is a tenth of the ink wide, so 8 columns if the ink has 80. The + 1 below
        // makes the right strip end on the last ink column.
        const int edge = ink.width() / 10;
        const QRect left = inkBounds(image, QRect(ink.left(), 0, edge, image.height()));
        const QRect right = inkBounds(image, QRect(ink.right() - edge + 1, 0, edge, image.height()));
        // y grows downwards, so the smaller top is the higher one.
        QVERIFY(right.top() < left.top());
    }

    void powerTable_data() { addScales(); }

    // From the top: the formula, the heading, a rule across, then six rows of two columns.
    void powerTable() {
        QFETCH(int, scale);
        const QImage image = load(bitmapName(QStringLiteral("power_table"), scale));
        const QList<QRect> bands = inkBands(image, image.rect());
        // The first band covering nine tenths of the width, 98 of 109 columns at 100 %, is taken
        // as the rule, so no text above it may be that wide.
        const auto rule = std::find_if(bands.begin(), bands.end(),
                                       [&](const QRect& band) { return band.width() >= image.width() * 9 / 10; });
        QVERIFY2(rule != bands.end(), "no rule across the picture");
        // Two bands above make rule - 1 valid and leave at least one for the formula.
        QVERIFY2(rule - bands.begin() >= 2, "no formula and heading above the rule");
        const QRect heading = *(rule - 1);
        // The region stops above the heading, so the heading's ink cannot pass for a denominator.
        const QString fault = fractionFault(image, QRect(0, 0, image.width(), heading.top()));
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("formula: ") + fault));

        // Every band below the rule counts as a row, so table rows that touch would change the
        // count.
        const QList<QRect> rows(rule + 1, bands.end());
        QCOMPARE(rows.size(), 6);
        for (const QRect& row : rows) {
            const int middle = image.width() / 2;
            QVERIFY(!inkBounds(image, QRect(0, row.top(), middle, row.height())).isEmpty());
            QVERIFY(!inkBounds(image, QRect(middle, row.top(), image.width() - middle, row.height())).isEmpty());
        }
    }

    void capacitorExample_data() { addScales(); }

    // A short heading in the middle over two long example rows.
    void capacitorExample() {
        QFETCH(int, scale);
        const QImage image = load(bitmapName(QStringLiteral("capacitor_example"), scale));
        const QList<QRect> lines = inkBands(image, image.rect());
        QCOMPARE(lines.size(), 3);
        // At 100 % the heading must be under 66 columns wide and both example rows over 148.
        QVERIFY(lines[0].width() < image.width() / 3);
        QVERIFY(qAbs(lines[0].left() - (image.width() - 1 - lines[0].right())) <= 2);
        QVERIFY(lines[1].width() > image.width() * 3 / 4);
        QVERIFY(lines[2].width() > image.width() * 3 / 4);
    }

    void resistors_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<ResistorGeometry>("geometry");
        QTest::addColumn<int>("scale");
        // The left lead lies one row lower than the right one, and the five-band drawing one row
        // lower than the four-band one, so each part has its own numbers. The bands fill the
        // inside of the body from top to bottom, rows 6 to 37 with four bands.
        const ResistorGeometry fourBands = {
            {285, 45}, pixels(38, 1, 246, 42), pixels(1, 19, 42, 23), pixels(242, 18, 281, 22), {56, 95, 133, 209}, 6};
        const ResistorGeometry fiveBands = {
            {284, 47}, pixels(38, 2, 246, 43), pixels(1, 20, 42, 24), pixels(242, 19, 281, 23), {56, 95, 133, 171, 209},
            7};
        for (const int scale : {1, 2}) {
            QTest::addRow("four bands %dx", scale) << QStringLiteral("resistor_four_band") << fourBands << scale;
            QTest::addRow("five bands %dx", scale) << QStringLiteral("resistor_five_band") << fiveBands << scale;
        }
    }

    // Every pixel against the measured geometry: the program paints the bands and
    // lets the white through, so one stray pixel shows.
    void resistors() {
        QFETCH(QString, base);
        QFETCH(ResistorGeometry, geometry);
        QFETCH(int, scale);
        const QImage image = load(bitmapName(base, scale));
        // Checked first, since the loops take their limits from the image and would not notice
        // missing rows or columns.
        QCOMPARE(image.size(), scale * geometry.size);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y) | 0xff000000u;
                if (!allowedColours(geometry, scale, {x, y}).contains(pixel))
                    QFAIL(qPrintable(
                        QStringLiteral("pixel (%1, %2) is #%3").arg(x).arg(y).arg(pixel & 0xffffffu, 6, 16)));
            }
        // The far ends are rounded: their corner pixels cleared, their middle kept.
        for (const QRect& lead : {scaled(geometry.leftLead, scale), scaled(geometry.rightLead, scale)}) {
            // The far end is the left edge for a lead in the left half, the right edge otherwise.
            // allowedColours accepts both colours there, so these checks are what pins down the
            // rounding.
            const int end = lead.left() < image.width() / 2 ? lead.left() : lead.right();
            QCOMPARE(image.pixel(end, lead.top()) | 0xff000000u, kWhite);
            QCOMPARE(image.pixel(end, lead.bottom()) | 0xff000000u, kWhite);
            QCOMPARE(image.pixel(end, lead.center().y()) | 0xff000000u, kResistor);
        }
    }

    void hicolorIcons_data() {
        QTest::addColumn<int>("side");
        for (const int side : {16, 32, 48, 64, 128, 256}) QTest::addRow("%dx%d", side, side) << side;
    }

    // Red on transparent, and sharp: drawn for its own size, most of the glyph is
    // fully opaque, where an enlarged or reduced icon is mostly smoothed edge.
    void hicolorIcons() {
        QFETCH(int, side);
        QImageReader reader(kIcons + QStringLiteral("/hicolor/%1x%1/apps/quenlor.png").arg(side));
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage icon = reader.read().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(side, side));
        const int last = side - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            QVERIFY2(qAlpha(icon.pixel(corner)) == 0, "a corner is not transparent");
        int opaque = 0, partial = 0, brightRed = 0, shadow = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QRgb pixel = icon.pixel(x, y);
                if (qAlpha(pixel) == 0) continue;
                QVERIFY2(qGreen(pixel) == 0 && qBlue(pixel) == 0, "a pixel is not red");
                if (qAlpha(pixel) < 255) ++partial;
                if (qAlpha(pixel) == 255) ++opaque;
                // qRgb has alpha 255, so only fully opaque pixels can match.
                if (pixel == qRgb(255, 0, 0)) ++brightRed;
                if (pixel == qRgb(128, 0, 0)) ++shadow;
            }
        // For side 16 more than 64 pixels must be opaque. With 100 opaque ones, more than 50 must
        // be bright red and at most 9 partly transparent.
        QVERIFY2(opaque > side * side / 4, "too little red");
        QVERIFY2(brightRed > opaque / 2, "the glyph is not mostly bright red");
        QVERIFY2(shadow > 0, "no dark-red shadow");
        QVERIFY2(partial < opaque / 10, "blurred");
    }
};

// Starts without a GUI application, which reading QImage files does not need. The .moc include
// after it is there because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(PicturesTest)
#include "pictures_test.moc"
