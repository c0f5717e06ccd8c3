// Every text the window shows is drawn with real glyphs of a Chinese font, and
// the labels placed by their right edge keep it whatever the widths of its glyphs.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRawFont>
#include <QTabBar>
#include <QTest>

#include "Unit1.h"
#include "harness.h"

namespace {

// Gathers the window's texts with the fonts they are drawn in and turns each into a test row that
// looks for a glyph for every character. Two further checks cover the page control's font, both as
// requested and as resolved, and the position of four labels. Everything is read from the live
// main window, which has to exist before the data functions run.
struct ShownText {
    QString where;
    QString text;
    QFont font;
};

// The search goes through all descendants, hidden pages included, so no page has to be opened
// first. Selectors give every item, not just the current one, with the font of the drop-down list.
QList<ShownText> shownTexts() {
    QList<ShownText> texts;
    for (auto* label : vorlek->findChildren<QLabel*>())
        texts.push_back({label->objectName(), label->text(), label->font()});
    for (auto* button : vorlek->findChildren<QAbstractButton*>())
        texts.push_back({button->objectName(), button->text(), button->font()});
    for (auto* group : vorlek->findChildren<QGroupBox*>())
        texts.push_back({group->objectName(), group->title(), group->font()});
    for (auto* selector : vorlek->findChildren<QComboBox*>())
        for (int at = 0; at < selector->count(); ++at)
            texts.push_back({selector->objectName(), selector->itemText(at), selector->view()->font()});
    QTabBar* tabs = vorlek->pgcVorlek->tabBar();
    for (int at = 0; at < tabs->count(); ++at)
        texts.push_back({QStringLiteral("tab"), tabs->tabText(at), tabs->font()});
    return texts;
}

}  // namespace

class Fonts : public QObject {
    Q_OBJECT

private slots:
    void pageControlFont() {
        const QFont font = vorlek->pgcVorlek->font();
        QCOMPARE(font.family(), QStringLiteral("宋体"));
        QCOMPARE(font.pixelSize(), 12);
        // QFont repeats what was asked for, while QFontInfo tells what was found. The requested
        // family is answered by another one here, so the two are checked separately.
        QCOMPARE(QFontInfo(font).pixelSize(), 12);
        QVERIFY2(QFontInfo(font).family().startsWith(QStringLiteral("WenQuanYi Zen Hei")),
                 qPrintable(QFontInfo(font).family()));
    }

    void everyCharacterHasAGlyph_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("font");
        // Texts that are empty or only spaces get no row, as they have no glyph to look for.
        for (const ShownText& shown : shownTexts())
            if (!shown.text.trimmed().isEmpty())
                QTest::addRow("%s %s", qPrintable(shown.where), qPrintable(shown.text)) << shown.text << shown.font;
    }
    void everyCharacterHasAGlyph() {
        QFETCH(QString, text);
        QFETCH(QFont, font);
        // A font sized in points would report -1 here, so this also checks that the size was set
        // in pixels.
        QCOMPARE(font.pixelSize(), 12);
        // The font that really draws Chinese text for this request, not the fallback chain.
        const QRawFont drawing = QRawFont::fromFont(font, QFontDatabase::SimplifiedChinese);
        QVERIFY2(drawing.familyName().startsWith(QStringLiteral("WenQuanYi Zen Hei")),
                 qPrintable(drawing.familyName()));
        // Whole code points are needed: U+20000, for example, is stored as two QChar halves, and
        // neither has a glyph of its own.
        for (const uint character : text.toUcs4()) {
            if (character == ' ') continue;
            // The number is padded to four hexadecimal digits, so a missing U+00B5 is reported as
            // 00b5.
            QVERIFY2(drawing.supportsCharacter(character),
                     qPrintable(QStringLiteral("no glyph for U+%1").arg(character, 4, 16, QLatin1Char('0'))));
            QVERIFY(QFontMetrics(font).inFontUcs4(character));
        }
    }

    // Each sized to its text, ending where the window description puts its right edge.
    void labelsKeepTheirRightEdges_data() {
        QTest::addColumn<TLabel*>("label");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("rightEdge");
        // clang-format off
        QTest::newRow("Label18") << vorlek->Label18 << 181 << 174;
        QTest::newRow("Label19") << vorlek->Label19 << 211 << 174;
        QTest::newRow("Label5") << vorlek->Label5 << 179 << 176;
        QTest::newRow("Label9") << vorlek->Label9 << 211 << 176;
        // clang-format on
    }
    void labelsKeepTheirRightEdges() {
        QFETCH(TLabel*, label);
        // A widget on a page that is not in front counts as not visible, so the label's page is
        // opened before the checks.
        ShowPage(PageOf(label));
        QVERIFY(label->isVisible());
        // The label must be exactly as wide as its text needs; otherwise its right edge would not
        // be where the text ends.
        QCOMPARE(label->size(), label->sizeHint());
        QTEST(label->y(), "top");
        // The edge is x plus width, one past the last pixel: a label at x 120 that is 54 wide
        // gives 174, where QRect::right() would give 173.
        QTEST(label->x() + label->width(), "rightEdge");
    }
};

QUENLOR_UI_TEST_MAIN(Fonts)
#include "ui_fonts.moc"
