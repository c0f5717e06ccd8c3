// The program icon read without Qt's icon reader: the same pixels as Qt's
// reader gives, and any damaged file ends in a null picture, not a crash.

#include <QFile>
#include <QImageReader>
#include <QTest>

#include "harness.h"
#include "pictures/icon_reader.h"

namespace {

QByteArray iconFile() {
    QFile file(QStringLiteral(":/pictures/quenlor.ico"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class IconReader : public QObject {
    Q_OBJECT

private slots:
    void sameAsQtsReader() {
        QImageReader qts(QStringLiteral(":/pictures/quenlor.ico"), "ico");
        const QImage expected = qts.read().convertToFormat(QImage::Format_ARGB32);
        const QImage ours = ReadPaletteIcon(iconFile());
        QCOMPARE(ours.size(), QSize(32, 32));
        QCOMPARE(ours, expected);
    }

    void damagedFilesGiveNothing() {
        const QByteArray whole = iconFile();
        // Cut anywhere before the end of its mask, the file holds no picture.
        for (qsizetype length = 0; length < whole.size(); ++length)
            QVERIFY2(ReadPaletteIcon(whole.left(length)).isNull(), qPrintable(QString::number(length)));
        // Any byte of the headers changed: a picture or nothing, never a read outside the file.
        for (qsizetype at = 0; at < 62; ++at) {
            for (const char value : {'\x00', '\x7f', '\xff'}) {
                QByteArray changed = whole;
                changed[at] = value;
                const QImage picture = ReadPaletteIcon(changed);
                QVERIFY(picture.isNull() || (picture.width() <= 256 && picture.height() <= 256));
            }
        }
        QVERIFY(ReadPaletteIcon(QByteArray("not an icon at all")).isNull());
    }
};

QUENLOR_UI_TEST_MAIN(IconReader)
#include "ui_icon_reader.moc"
