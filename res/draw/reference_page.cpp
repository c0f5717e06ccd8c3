/*
 * Builds a page from top to bottom: each line, paragraph, table or band takes its space at top_
 * and moves it down. Callers work in unscaled units, and the painter's scale turns shapes into
 * pixels, but text is drawn with the transform reset and a font of the scaled size. Content that
 * does not fit is still drawn; the first such case is kept in overflow_ and makes save() fail.
 * saveReferencePictures runs the same content on a fresh page for each scale.
 */
#include "reference_page.h"

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTextLayout>
#include <cstdio>
#include <numeric>
#include <utility>

#include "jpeg_file.h"

namespace {

const QString kFamily = QStringLiteral("AR PL UMing CN");
const QColor kHeadGrey(192, 192, 192);

int lineHeight(const TextStyle& style) { return style.pixelSize + ReferencePage::kLeading; }

}  // namespace

QFont referenceFont(const TextStyle& style, int scale) {
    QFont font(kFamily);
    font.setPixelSize(style.pixelSize * scale);
    font.setBold(style.bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// QFontInfo describes the font actually matched, so a substitute shows up as a different family
// name.
bool referenceFontInstalled() { return QFontInfo(QFont(kFamily)).family() == kFamily; }

void drawReferenceText(QPainter& painter, const QRectF& box, int alignment, const QString& text,
                       const TextStyle& style) {
    // Both values must be read before the transform is reset. The scale comes from the horizontal
    // factor alone, so the painter may be moved and evenly scaled, but not rotated.
    const QRectF pixels = painter.transform().mapRect(box);
    const int scale = qRound(painter.transform().m11());
    painter.save();
    painter.resetTransform();
    painter.setFont(referenceFont(style, scale));
    painter.setPen(style.colour);
    painter.drawText(pixels, alignment, text);
    // The bitmaps' bold widens every stroke by a whole pixel, the outlines' by
    // a twenty-fourth of the size: once more a pixel over, the twin's bold is
    // as heavy against its regular text as the normal picture's.
    if (style.bold && scale > 1) painter.drawText(pixels.translated(scale - 1, 0), alignment, text);
    painter.restore();
}

// The painter stays open on image_ from here until save() ends it.
ReferencePage::ReferencePage(QSize size, int scale)
    : size_(size), scale_(scale), image_(size * scale, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    painter_.begin(&image_);
    painter_.scale(scale, scale);
}

QRect ReferencePage::takeLine(const TextStyle& style, int indent) {
    const QRect box(left() + indent, top_, right() - left() - indent, lineHeight(style));
    top_ += box.height();
    return box;
}

// Unlike takeLine, a band spans the whole page, margins included, and draws nothing itself.
QRect ReferencePage::takeBand(int height) {
    const QRect box(0, top_, size_.width(), height);
    top_ += height;
    return box;
}

void ReferencePage::text(const QRect& box, int alignment, const QString& content, const TextStyle& style) {
    // Measured in picture pixels with the font really used, since glyph widths need not double
    // with the size: a box of 100 units allows 200 pixels at scale 2. Height is not checked.
    check(QFontMetrics(referenceFont(style, scale_)).horizontalAdvance(content) <= box.width() * scale_, content);
    drawReferenceText(painter_, box, alignment | Qt::AlignVCenter, content, style);
}

void ReferencePage::line(const QString& content, const TextStyle& style, int indent) {
    text(takeLine(style, indent), Qt::AlignLeft, content, style);
}

void ReferencePage::centredLine(const QString& content, const TextStyle& style) {
    text(takeLine(style), Qt::AlignHCenter, content, style);
}

// A positive rightEdge is a position on the page, not a width; zero or less means the right
// margin.
void ReferencePage::paragraph(const QString& content, int indent, int rightEdge) {
    // Laid out in the picture's own pixels, in the font of its scale.
    const int width = ((rightEdge > 0 ? rightEdge : right()) - left() - indent) * scale_;
    const int rowHeight = lineHeight(kBodyText) * scale_;
    QTextLayout layout(content, referenceFont(kBodyText, scale_));
    QTextOption option;
    // Breaks inside a word if no word boundary fits the width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const QFontMetrics metrics(layout.font());
    // Each line sits in its box the way a single line() does.
    const int inset = (rowHeight - metrics.height()) / 2;
    int y = 0;
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(width);
        row.setPosition(QPointF(0, y + inset));
        // Even so, a single character wider than the column cannot be broken, and this catches it.
        check(row.naturalTextWidth() <= width, content);
        y += rowHeight;
    }
    layout.endLayout();
    painter_.save();
    // The layout is already in picture pixels, so only its origin is multiplied by the scale.
    painter_.resetTransform();
    painter_.setPen(kBodyText.colour);
    layout.draw(&painter_, QPointF((left() + indent) * scale_, top_ * scale_));
    painter_.restore();
    // y is a multiple of rowHeight, which contains the scale, so the division leaves no remainder.
    top_ += y / scale_;
}

void ReferencePage::table(const Table& table, int rowHeight) {
    const int width = std::accumulate(table.columnWidths.begin(), table.columnWidths.end(), 0);
    check(width <= right() - left(), QStringLiteral("table"));
    const int x0 = (size_.width() - width) / 2;
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        int x = x0;
        for (std::size_t column = 0; column < table.columnWidths.size(); ++column) {
            const QRect cell(x, top_, table.columnWidths[column], rowHeight);
            // Any setting of heads other than FirstRow makes the first column the grey one.
            const bool head = table.heads == Table::FirstRow ? row == 0 : column == 0;
            if (head) painter_.fillRect(cell, kHeadGrey);
            // A row with fewer entries than columns leaves its last cells blank, and surplus
            // entries are not drawn.
            if (column < std::size_t(table.rows[row].size()))
                text(cell, Qt::AlignHCenter, table.rows[row][int(column)]);
            x += cell.width();
        }
        top_ += rowHeight;
    }
    // The grid goes on top, so that the grey never covers a border. Its lines
    // are filled pixels, which a scale widens in place; a scaled pen would
    // straddle the pixel edge and move them.
    const int height = rowHeight * int(table.rows.size());
    // One line more than there are rows: 3 rows of 20 give lines at 0, 20, 40 and 60 below the
    // table's top. The extra pixel of width fills the corner shared with the last vertical line.
    for (int row = 0; row <= int(table.rows.size()); ++row) {
        const int y = top_ - height + row * rowHeight;
        painter_.fillRect(QRect(x0, y, width + 1, 1), Qt::black);
    }
    int x = x0;
    painter_.fillRect(QRect(x, top_ - height, 1, height + 1), Qt::black);
    for (const int columnWidth : table.columnWidths) {
        x += columnWidth;
        painter_.fillRect(QRect(x, top_ - height, 1, height + 1), Qt::black);
    }
    // The bottom line lies just below the last row, so what follows starts after it.
    top_ += 1;
}

void ReferencePage::check(bool fits, const QString& what) {
    if (!fits && overflow_.isEmpty()) overflow_ = what;
}

bool ReferencePage::save(const QString& path) {
    // The height can be judged only now that all content has been placed.
    check(top_ <= size_.height() - kMargin, QStringLiteral("the page is too short"));
    // Painting must end before the image is read for writing, so nothing can be added to the page
    // after save().
    painter_.end();
    if (!overflow_.isEmpty()) {
        std::fprintf(stderr, "%s: does not fit: %s\n", qPrintable(path), qPrintable(overflow_));
        return false;
    }
    return writeJpeg(image_, path, scale_);
}

bool saveReferencePictures(QSize size, const QString& folder, const QString& name,
                           const std::function<void(ReferencePage&)>& content) {
    // Without this, a substitute font with other widths would give different pictures.
    if (!referenceFontInstalled()) return false;
    const QDir dir(folder);
    for (const auto& [scale, suffix] : {std::pair{1, ".jpg"}, std::pair{2, "@2x.jpg"}}) {
        // The content function runs once per scale, so it must draw the same page each time. If
        // the second run fails, the first file stays in the folder.
        ReferencePage page(size, scale);
        content(page);
        if (!page.save(dir.filePath(name + QString::fromLatin1(suffix)))) return false;
    }
    return true;
}
