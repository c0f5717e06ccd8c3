#include "reference_page.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTextLayout>
#include <cstdio>
#include <numeric>

#include "jpeg_file.h"

namespace {

const QString kFamily = QStringLiteral("AR PL UMing CN");
const QColor kHeadGrey(192, 192, 192);

int lineHeight(const TextStyle& style) { return style.pixelSize + ReferencePage::kLeading; }

}  // namespace

QFont referenceFont(const TextStyle& style) {
  QFont font(kFamily);
  font.setPixelSize(style.pixelSize);
  font.setBold(style.bold);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

bool referenceFontInstalled() { return QFontInfo(QFont(kFamily)).family() == kFamily; }

ReferencePage::ReferencePage(int width, int height) : image_(width, height, QImage::Format_RGB32) {
  image_.fill(Qt::white);
  painter_.begin(&image_);
}

QRect ReferencePage::takeLine(const TextStyle& style, int indent) {
  const QRect box(left() + indent, top_, right() - left() - indent, lineHeight(style));
  top_ += box.height();
  return box;
}

QRect ReferencePage::takeBand(int height) {
  const QRect box(0, top_, image_.width(), height);
  top_ += height;
  return box;
}

void ReferencePage::text(const QRect& box, int alignment, const QString& content, const TextStyle& style) {
  const QFont font = referenceFont(style);
  check(QFontMetrics(font).horizontalAdvance(content) <= box.width(), content);
  painter_.setFont(font);
  painter_.setPen(style.colour);
  painter_.drawText(box, alignment | Qt::AlignVCenter, content);
}

void ReferencePage::line(const QString& content, const TextStyle& style, int indent) {
  text(takeLine(style, indent), Qt::AlignLeft, content, style);
}

void ReferencePage::centredLine(const QString& content, const TextStyle& style) {
  text(takeLine(style), Qt::AlignHCenter, content, style);
}

void ReferencePage::paragraph(const QString& content, int indent, int rightEdge) {
  const int width = (rightEdge > 0 ? rightEdge : right()) - left() - indent;
  QTextLayout layout(content, referenceFont(kBodyText));
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  const QFontMetrics metrics(layout.font());
  // Each line sits in its box the way a single line() does.
  const int inset = (lineHeight(kBodyText) - metrics.height()) / 2;
  int y = 0;
  layout.beginLayout();
  for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
    row.setLineWidth(width);
    row.setPosition(QPointF(0, y + inset));
    check(row.naturalTextWidth() <= width, content);
    y += lineHeight(kBodyText);
  }
  layout.endLayout();
  painter_.setPen(kBodyText.colour);
  layout.draw(&painter_, QPointF(left() + indent, top_));
  top_ += y;
}

void ReferencePage::table(const Table& table, int rowHeight) {
  const int width = std::accumulate(table.columnWidths.begin(), table.columnWidths.end(), 0);
  check(width <= right() - left(), QStringLiteral("table"));
  const int x0 = (image_.width() - width) / 2;
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    int x = x0;
    for (std::size_t column = 0; column < table.columnWidths.size(); ++column) {
      const QRect cell(x, top_, table.columnWidths[column], rowHeight);
      const bool head = table.heads == Table::FirstRow ? row == 0 : column == 0;
      if (head) painter_.fillRect(cell, kHeadGrey);
      if (column < std::size_t(table.rows[row].size())) text(cell, Qt::AlignHCenter, table.rows[row][int(column)]);
      x += cell.width();
    }
    top_ += rowHeight;
  }
  // The grid goes on top, so that the grey never covers a border.
  const int height = rowHeight * int(table.rows.size());
  painter_.setPen(Qt::black);
  for (int row = 0; row <= int(table.rows.size()); ++row) {
    const int y = top_ - height + row * rowHeight;
    painter_.drawLine(x0, y, x0 + width, y);
  }
  int x = x0;
  painter_.drawLine(x, top_ - height, x, top_);
  for (const int columnWidth : table.columnWidths) {
    x += columnWidth;
    painter_.drawLine(x, top_ - height, x, top_);
  }
  top_ += 1;
}

void ReferencePage::check(bool fits, const QString& what) {
  if (!fits && overflow_.isEmpty()) overflow_ = what;
}

bool ReferencePage::save(const QString& path) {
  check(top_ <= image_.height() - kMargin, QStringLiteral("the page is too short"));
  painter_.end();
  if (!overflow_.isEmpty()) {
    std::fprintf(stderr, "%s: does not fit: %s\n", qPrintable(path), qPrintable(overflow_));
    return false;
  }
  return writeJpeg(image_, path);
}
