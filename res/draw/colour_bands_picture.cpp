// The picture of the colour-band window: the colour code and two worked examples.

#include "part_drawings.h"
#include "pictures.h"
#include "reference_page.h"

namespace {

constexpr QSize kSize(363, 752);
const TextStyle kTitle{18, true, Qt::black};
constexpr int kSectionGap = 16;
// Both examples draw their resistor at this size, whether it carries four bands or five.
constexpr QSize kResistorSize(140, 22);

// Just the colours that the two worked examples use. The table names its colours in text and needs
// none of these.
const QColor kBrown(140, 75, 30);
const QColor kRed(220, 0, 0);
const QColor kOrange(255, 140, 0);
const QColor kYellow(255, 225, 0);
const QColor kGreen(0, 160, 60);
const QColor kViolet(140, 40, 190);
const QColor kGold(205, 165, 50);

// Fills the top of the page: title, the digit of each colour in one line, then the full table. The
// digits appear in both the line and the table, so they must be changed together.
void colourCode(ReferencePage& page) {
    page.centredLine(QStringLiteral("色环电阻详解"), kTitle);
    page.skip(4);
    page.line(QStringLiteral("黑0、棕1、红2、橙3、黄4、绿5、蓝6、紫7、灰8、白9"));
    page.line(QStringLiteral("金、银表示误差"));
    page.skip(6);
    Table table;
    table.heads = Table::FirstRow;
    // The four widths add up to 342 of the page's 363. The multiplier column is the widest because
    // it has to hold x1000000000.
    table.columnWidths = {72, 76, 110, 84};
    // From the 棕色 row down, the multiplier has as many zeros as the digit says: 橙色 is 3 and x1000.
    // Silver and gold carry no digit, hence the slash in their second column.
    table.rows = {
        {QStringLiteral("颜色"), QStringLiteral("有效数字"), QStringLiteral("倍率"), QStringLiteral("允许偏差(%)")},
        {QStringLiteral("银色"), QStringLiteral("/"), QStringLiteral("x0.01"), QStringLiteral("±10")},
        {QStringLiteral("金色"), QStringLiteral("/"), QStringLiteral("x0.1"), QStringLiteral("±5")},
        {QStringLiteral("黑色"), QStringLiteral("0"), QStringLiteral("+0"), QStringLiteral("/")},
        {QStringLiteral("棕色"), QStringLiteral("1"), QStringLiteral("x10"), QStringLiteral("±1")},
        {QStringLiteral("红色"), QStringLiteral("2"), QStringLiteral("x100"), QStringLiteral("±2")},
        {QStringLiteral("橙色"), QStringLiteral("3"), QStringLiteral("x1000"), QStringLiteral("/")},
        {QStringLiteral("黄色"), QStringLiteral("4"), QStringLiteral("x10000"), QStringLiteral("/")},
        {QStringLiteral("绿色"), QStringLiteral("5"), QStringLiteral("x100000"), QStringLiteral("±0.5")},
        {QStringLiteral("蓝色"), QStringLiteral("6"), QStringLiteral("x1000000"), QStringLiteral("±0.2")},
        {QStringLiteral("紫色"), QStringLiteral("7"), QStringLiteral("x10000000"), QStringLiteral("±0.1")},
        {QStringLiteral("灰色"), QStringLiteral("8"), QStringLiteral("x100000000"), QStringLiteral("/")},
        {QStringLiteral("白色"), QStringLiteral("9"), QStringLiteral("x1000000000"), QStringLiteral("/")},
    };
    page.table(table, 20);
}

// The example's first line, with the resistor drawn at its right.
void example(ReferencePage& page, const QString& text, const std::vector<QColor>& bands) {
    page.skip(4);
    const QRect box = page.takeLine(kBoldText);
    page.text(box, Qt::AlignLeft, text, kBoldText);
    // The right edge of the resistor meets the right edge of the page area. The text was given the
    // whole line box and the resistor is painted after it, so text reaching into the last 140
    // columns would be drawn over.
    const QRect resistor(QPoint(page.right() - kResistorSize.width(), box.top() + 2), kResistorSize);
    drawResistor(page.painter(), resistor, bands);
}

// The gap is unconditional here, since the title and the table always stand above the first
// section.
void section(ReferencePage& page, const QString& heading, const QStringList& meanings) {
    page.skip(kSectionGap);
    page.line(heading, kHeadingText);
    for (const QString& meaning : meanings) page.paragraph(meaning, ReferencePage::kIndent);
}

void fourBands(ReferencePage& page) {
    section(page, QStringLiteral("四色环电阻各色环表示意义如下："),
            {QStringLiteral("第一色环：表示阻值的第一位数字；"), QStringLiteral("第二色环：表示阻值的第二位数字；"),
             QStringLiteral("第三色环：表示10的几次方（倍率）；"), QStringLiteral("第四色环：表示误差。")});
    // The colours are listed in reading order and must match the names in the text: brown 1, green
    // 5, red 10^2, gold 5%, giving 15 x 100 = 1500 ohms. The steps below spell out the same sum.
    example(page, QStringLiteral("例如：电阻色环识别：棕绿红金"), {kBrown, kGreen, kRed, kGold});
    // The braced list holds its strings until the loop ends, so binding each one by reference is
    // fine.
    for (const QString& step :
         {QStringLiteral("第一色环棕色：第一位数字为1；"), QStringLiteral("第二色环绿色：第二位数字为5；"),
          QStringLiteral("第三色环红色：10的2次方，即100；"), QStringLiteral("第四色环金色：误差为5%；"),
          QStringLiteral("阻值为：15X100=1500欧=1.5千欧=1.5K")})
        page.line(step, kBodyText, ReferencePage::kIndent);
}

void fiveBands(ReferencePage& page) {
    section(page, QStringLiteral("五色环电阻各色环表示意义如下："),
            {QStringLiteral("第一、二、三色环：表示阻值的三位有效数字；"),
             QStringLiteral("第四色环：表示10的几次方（倍率），乘以前三位数字；"),
             QStringLiteral("第五色环：表示误差，常见为棕色，即1%。")});
    // The note's second line starts under its first character, inside the bracket.
    page.line(QStringLiteral("（注：四色环电阻的误差为5%～10%，"), kBodyText, ReferencePage::kIndent);
    page.line(QStringLiteral("五色环电阻的误差常见为1%，精度更高。）"), kBodyText, 2 * ReferencePage::kIndent);
    // Three digits come before the multiplier here: yellow 4, violet 7, red 2, then orange 10^3,
    // giving 472 x 1000 = 472K. The closing brown band is the 1% tolerance described in the
    // section's list.
    example(page, QStringLiteral("例如：电阻色环识别：黄紫红橙棕"), {kYellow, kViolet, kRed, kOrange, kBrown});
    for (const QString& step :
         {QStringLiteral("前三位数字为：472；"), QStringLiteral("第四色环橙色：10的3次方，即1000；"),
          QStringLiteral("阻值为：472X1000欧=472千欧（即472K）")})
        page.line(step, kBodyText, ReferencePage::kIndent);
}

}  // namespace

// Calls run from the top of the page to the bottom. The colour table comes first because both
// examples are read with its digits and multipliers.
bool drawColourBands(const QString& folder) {
    return saveReferencePictures(kSize, folder, QStringLiteral("colour_bands"), [](ReferencePage& page) {
        colourCode(page);
        fourBands(page);
        fiveBands(page);
    });
}
