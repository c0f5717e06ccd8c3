// The picture of the capacitor reference window: units, markings and tolerances.

#include "part_drawings.h"
#include "pictures.h"
#include "reference_page.h"

namespace {

// Handed to saveReferencePictures as the page size. Section functions take their space downwards,
// so a line added to any of them moves everything below it.
constexpr QSize kSize(412, 581);
const TextStyle kMethodHeading{12, false, QColor(0, 0, 255)};
const QColor kBandOrange(255, 165, 0);
constexpr int kSectionGap = 14;

// Sections are spaced only when something stands above: a cursor still at kMargin gets no gap, so
// the first heading sits at the top edge and later ones start 14 lower.
void heading(ReferencePage& page, const QString& text) {
    if (page.top() > ReferencePage::kMargin) page.skip(kSectionGap);
    page.line(text, kHeadingText);
}

void units(ReferencePage& page) {
    heading(page, QStringLiteral("1.电容的容量单位"));
    page.line(QStringLiteral("单位有：法(f)、毫法(mf)、微法(uf)、纳法(nf)、皮法(pf)"), kBodyText,
              ReferencePage::kIndent);
    // The equals signs line up in one column.
    const int equalsAt = 60;
    const std::pair<const char*, const char*> steps[] = {
        {"1f", "1000mf"}, {"1mf", "1000uf"}, {"1uf", "1000nf"}, {"1nf", "1000pf"}};
    for (const auto& [larger, smaller] : steps) {
        // One line box is cut into three cells around the column at 60: the larger unit ends at
        // 54, the sign is centred in 54 to 66, and the smaller unit starts at 66. Right-aligning
        // the first cell keeps "1f" and "1mf" equally close to the sign.
        const QRect box = page.takeLine(kBodyText, ReferencePage::kIndent);
        page.text(QRect(box.left(), box.top(), equalsAt - 6, box.height()), Qt::AlignRight, QString::fromUtf8(larger));
        page.text(QRect(box.left() + equalsAt - 6, box.top(), 12, box.height()), Qt::AlignHCenter, QStringLiteral("="));
        page.text(QRect(box.left() + equalsAt + 6, box.top(), box.width() - equalsAt - 6, box.height()), Qt::AlignLeft,
                  QString::fromUtf8(smaller));
    }
}

// The values drawn on the parts are quoted again by the explanations in markings(), which refer to
// this band as the picture above. Change a marking such as 4n7 in both places.
void partsBand(ReferencePage& page) {
    page.skip(6);
    // The 96 rows divide into 6 of space, 64 for the drawings, 4 of space, 16 for the labels from
    // row 74 on, and 6 left below.
    const QRect band = page.takeBand(96);
    page.painter().fillRect(band, kBandOrange);
    // Integer division can leave up to three columns unused at the right end. Drawings and labels
    // both step by this slot, which keeps each name under its part.
    const int slot = (page.right() - page.left()) / 4;
    const auto drawing = [&](int index) { return QRect(page.left() + index * slot, band.top() + 6, slot, 64); };
    drawElectrolyticCapacitor(page.painter(), drawing(0), QStringLiteral("47uf"), QStringLiteral("25v"));
    drawFilmCapacitor(page.painter(), drawing(1), QStringLiteral("4n7 63"));
    drawCeramicCapacitor(page.painter(), drawing(2), QStringLiteral("104"), QStringLiteral("63"));
    drawAxialCapacitor(page.painter(), drawing(3), QStringLiteral("2.2uf 630v"));
    const QString labels[] = {QStringLiteral("电解电容"), QStringLiteral("涤纶电容"), QStringLiteral("瓷介电容"),
                              QStringLiteral("无极电容")};
    for (int index = 0; index < 4; ++index)
        page.text(QRect(page.left() + index * slot, band.top() + 74, slot, 16), Qt::AlignHCenter, labels[index],
                  kBoldText);
    page.skip(4);
}

// Sets three depths: the square bullet at the left edge, the name one indent in, and each
// explanation paragraph two indents in.
void method(ReferencePage& page, const QString& name, const QStringList& explanation) {
    page.skip(2);
    const QRect box = page.takeLine(kMethodHeading);
    page.painter().fillRect(QRect(box.left() + 2, box.center().y() - 1, 4, 4), kMethodHeading.colour);
    page.text(box.adjusted(ReferencePage::kIndent, 0, 0, 0), Qt::AlignLeft, name, kMethodHeading);
    for (const QString& paragraph : explanation) page.paragraph(paragraph, 2 * ReferencePage::kIndent);
}

void markings(ReferencePage& page) {
    heading(page, QStringLiteral("2.电容的容量标识"));
    partsBand(page);
    method(page, QStringLiteral("直接标识："),
           {QStringLiteral("如上图的电解电容标有47uf 25v，表示容量为47uf，耐压为25v。")});
    method(page, QStringLiteral("使用单位nf："),
           {QStringLiteral("如上图的涤纶电容标有4n7，表示容量为4.7nf，即4700pf；"),
            QStringLiteral("又如10n为0.01uf，33n为0.033uf。后面的63表示耐压为63v。")});
    // The third digit is a power of ten in pf: 104 is 10 x 10^4 = 100000pf = 0.1uf, and 473 is 47
    // x 10^3 = 47000pf = 0.047uf.
    method(
        page, QStringLiteral("数学计数法："),
        {QStringLiteral("如上图的瓷介电容标有104，表示10X10000pf=0.1uf."),
         QStringLiteral("又如473表示47X1000pf=0.047uf。"),
         QStringLiteral("即最后一位数字表示前两位数字再乘以10的几次方，"), QStringLiteral("如332=33X100pf=3300pf。")});
    method(page, QStringLiteral("字母表示法："), {QStringLiteral("1m=1000uf 1p2=1.2pf 1n=1000pf")});
}

void tolerances(ReferencePage& page) {
    heading(page, QStringLiteral("3.电容容量误差表"));
    page.skip(4);
    Table table;
    table.heads = Table::FirstColumn;
    // Seven widths for the seven cells of each row, 80 + 6 x 52 = 392 of the page's 412. A further
    // tolerance letter needs a width here and a cell in both rows.
    table.columnWidths = {80, 52, 52, 52, 52, 52, 52};
    table.rows = {
        {QStringLiteral("符号"), QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("J"), QStringLiteral("K"),
         QStringLiteral("L"), QStringLiteral("M")},
        {QStringLiteral("允许误差"), QStringLiteral("±1%"), QStringLiteral("±2%"), QStringLiteral("±5%"),
         QStringLiteral("±10%"), QStringLiteral("±15%"), QStringLiteral("±20%")},
    };
    page.table(table, 22);
    page.skip(4);
    // Joins the two codes explained on this page: 104 from the markings gives 0.1uf, and J from
    // the table gives ±5%.
    page.line(QStringLiteral("如：一瓷片电容为104J表示容量为0.1uf、误差为±5%。"));
}

}  // namespace

// The order of the calls is the order on the page. units() has to come first because heading()
// leaves out the gap only for the section at the top.
bool drawCapacitorBasics(const QString& folder) {
    return saveReferencePictures(kSize, folder, QStringLiteral("capacitor_basics"), [](ReferencePage& page) {
        units(page);
        markings(page);
        tolerances(page);
    });
}
