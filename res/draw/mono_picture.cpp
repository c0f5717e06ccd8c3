#include "mono_picture.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <numeric>
#include <optional>

namespace {

constexpr int kLargestPixelSize = 16;
constexpr int kSmallestPixelSize = 8;
constexpr int kMargin = 2;
constexpr int kRuleGap = 1;             // above and below a rule
constexpr int kMostLeadingDivisor = 4;  // lines open up by a quarter of the text size at most

using Lines = std::vector<PictureLine>;

// The smallest rectangle holding every black pixel.
QRect inkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Where a row drawn at x = 0 starts and ends in ink. Side bearings differ from
// glyph to glyph, so a row centred by its advance can look a few pixels off.
std::pair<int, int> inkColumns(const FormulaRow& row, const FormulaLayout& layout) {
    const Extent extent = layout.row(row, nullptr, 0, 0);
    const int room = layout.pixelSize();
    QImage draft(extent.width + 2 * room, extent.ascent + extent.descent + 2 * room, QImage::Format_RGB32);
    draft.fill(Qt::white);
    QPainter painter(&draft);
    painter.setPen(Qt::black);
    layout.row(row, &painter, room, room + extent.ascent);
    painter.end();
    const QRect ink = inkBounds(draft);
    return {ink.left() - room, ink.right() - room};
}

// The lines laid out at one text size, top down from y = 0 within a width.
class Page {
public:
    Page(const Lines& lines, const FormulaLayout& layout, int width)
        : lines_(lines), layout_(layout), width_(width), columnWidths_(columnWidths()) {}

    // Each column gap at least half a character.
    bool columnsFit() const { return columnGap() >= layout_.pixelSize() / 2; }

    // Places where more space between lines may go: between two lines of text, so
    // that a rule stays with the heading it underlines.
    int textGaps() const {
        int gaps = 0;
        for (std::size_t i = 1; i < lines_.size(); ++i)
            if (lines_[i - 1].kind != PictureLine::Rule && lines_[i].kind != PictureLine::Rule) ++gaps;
        return gaps;
    }

    // Draws with `leading` more pixels in each text gap (only measures without a
    // painter) and returns the height.
    int draw(QPainter* painter, int leading) const {
        const int scale = layout_.scale();
        int y = 0;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const PictureLine& line = lines_[i];
            if (line.kind == PictureLine::Rule) {
                y += kRuleGap * scale;
                if (painter) painter->fillRect(0, y, width_, scale, Qt::black);
                y += scale + kRuleGap * scale;
                continue;
            }
            if (i > 0 && lines_[i - 1].kind != PictureLine::Rule) y += leading;
            const Extent extent = tallest(line.cells);
            if (painter) drawText(line, *painter, y + extent.ascent);
            y += extent.ascent + extent.descent;
        }
        return y;
    }

private:
    // The widest cell of each table column.
    std::vector<int> columnWidths() const {
        std::vector<int> widths;
        for (const PictureLine& line : lines_) {
            if (line.kind != PictureLine::Columns) continue;
            widths.resize(std::max(widths.size(), line.cells.size()), 0);
            for (std::size_t i = 0; i < line.cells.size(); ++i)
                widths[i] = std::max(widths[i], layout_.row(line.cells[i], nullptr, 0, 0).width);
        }
        return widths;
    }

    int columnGap() const {
        const int used = std::accumulate(columnWidths_.begin(), columnWidths_.end(), 0);
        return (width_ - used) / int(columnWidths_.size() + 1);
    }

    Extent tallest(const std::vector<FormulaRow>& cells) const {
        Extent result;
        for (const FormulaRow& cell : cells) {
            const Extent extent = layout_.row(cell, nullptr, 0, 0);
            result.ascent = std::max(result.ascent, extent.ascent);
            result.descent = std::max(result.descent, extent.descent);
        }
        return result;
    }

    void drawText(const PictureLine& line, QPainter& painter, int baseline) const {
        if (line.kind == PictureLine::Centred) {
            const auto [left, right] = inkColumns(line.cells.front(), layout_);
            layout_.row(line.cells.front(), &painter, (width_ - (right - left + 1)) / 2 - left, baseline);
            return;
        }
        int right = 0;
        for (std::size_t i = 0; i < line.cells.size(); ++i) {
            right += columnGap() + columnWidths_[i];
            const int cellWidth = layout_.row(line.cells[i], nullptr, 0, 0).width;
            layout_.row(line.cells[i], &painter, right - cellWidth, baseline);
        }
    }

    const Lines& lines_;
    const FormulaLayout& layout_;
    int width_;
    std::vector<int> columnWidths_;
};

// The picture at one text size, or nothing if it does not fit.
std::optional<QImage> render(const Lines& lines, const FormulaLayout& layout, QSize size) {
    const int margin = kMargin * layout.scale();
    const int width = size.width() - 2 * margin;
    const int height = size.height() - 2 * margin;
    const Page page(lines, layout, width);
    if (!page.columnsFit()) return std::nullopt;
    // Height left over opens up the lines a little rather than all going to the margins.
    const int spare = height - page.draw(nullptr, 0);
    const int leading =
        page.textGaps() == 0 ? 0 : std::clamp(spare / page.textGaps(), 0, layout.pixelSize() / kMostLeadingDivisor);

    // Drawn first with room to spare, so that glyphs reaching past their advance
    // (italics) are kept and the ink, not the font's metrics, can be centred.
    const int room = layout.pixelSize();
    QImage draft(width + 2 * room, page.draw(nullptr, leading) + 2 * room, QImage::Format_RGB32);
    draft.fill(Qt::white);
    QPainter painter(&draft);
    painter.translate(room, room);
    painter.setPen(Qt::black);
    page.draw(&painter, leading);
    painter.end();

    const QRect ink = inkBounds(draft);
    if (ink.isEmpty() || ink.width() > width || ink.height() > height) return std::nullopt;
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    painter.begin(&picture);
    painter.drawImage(QPoint((size.width() - ink.width()) / 2, (size.height() - ink.height()) / 2), draft, ink);
    painter.end();
    return picture.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
}

}  // namespace

bool saveMonoPictures(const Lines& lines, QSize size, const QString& folder, const QString& name) {
    if (!formulaFontsInstalled()) return false;
    const QDir dir(folder);
    for (int pixelSize = kLargestPixelSize; pixelSize >= kSmallestPixelSize; --pixelSize) {
        const std::optional<QImage> normal = render(lines, FormulaLayout(pixelSize, 1), size);
        const std::optional<QImage> doubled = render(lines, FormulaLayout(pixelSize, 2), 2 * size);
        if (!normal || !doubled) continue;
        return normal->save(dir.filePath(name + QStringLiteral(".bmp")), "BMP") &&
               doubled->save(dir.filePath(name + QStringLiteral("@2x.bmp")), "BMP");
    }
    return false;
}
