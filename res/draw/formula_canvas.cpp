#include "formula_canvas.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace {

const QString kFormulaFamily = QStringLiteral("DejaVu Sans");
constexpr int kLargestPixelSize = 16;
constexpr int kSmallestPixelSize = 8;
constexpr int kMargin = 2;
constexpr int kBarGap = 1;      // between the fraction bar and the text above and below
constexpr int kBarOverhang = 2;  // bar length beyond the wider of the two rows
constexpr double kScriptScale = 0.7;

// Extent of laid-out content relative to its baseline.
struct Extent {
  int width = 0;
  int ascent = 0;
  int descent = 0;
};

class Layout {
 public:
  explicit Layout(int pixelSize) : pixelSize_(pixelSize) {}

  // With a painter, draws the row with its baseline at (x, baseline); always measures it.
  Extent row(const FormulaRow& pieces, QPainter* painter, int x, int baseline) const {
    Extent total;
    for (const FormulaPiece& piece : pieces) {
      const Extent part = this->piece(piece, painter, x + total.width, baseline);
      total.width += part.width;
      total.ascent = std::max(total.ascent, part.ascent);
      total.descent = std::max(total.descent, part.descent);
    }
    return total;
  }

 private:
  QFont font(bool isItalic, bool isScript) const {
    QFont result(kFormulaFamily);
    result.setPixelSize(isScript ? std::max(kSmallestPixelSize - 2, int(pixelSize_ * kScriptScale + 0.5))
                                 : pixelSize_);
    result.setItalic(isItalic);
    // A bitmap with two colours shows hinted, unsmoothed glyphs best.
    result.setStyleStrategy(QFont::NoAntialias);
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
  }

  Extent text(const QString& content, const QFont& textFont, int shift, QPainter* painter, int x,
              int baseline) const {
    const QFontMetrics metrics(textFont);
    if (painter) {
      painter->setFont(textFont);
      painter->drawText(x, baseline + shift, content);
    }
    return {metrics.horizontalAdvance(content), metrics.ascent() - shift, metrics.descent() + shift};
  }

  Extent piece(const FormulaPiece& piece, QPainter* painter, int x, int baseline) const {
    const QFontMetrics base(font(false, false));
    switch (piece.kind) {
      case FormulaPiece::Plain:
        return text(piece.text, font(false, false), 0, painter, x, baseline);
      case FormulaPiece::Italic:
        return text(piece.text, font(true, false), 0, painter, x, baseline);
      case FormulaPiece::Subscript:
        return text(piece.text, font(false, true), base.descent(), painter, x, baseline);
      case FormulaPiece::Superscript:
        return text(piece.text, font(false, true), -base.xHeight(), painter, x, baseline);
      case FormulaPiece::Fraction:
        break;
    }
    // The bar sits on the maths axis, where the middle of "=" and "+" lies.
    const int axis = baseline - base.strikeOutPos();
    const Extent top = row(piece.numerator, nullptr, 0, 0);
    const Extent bottom = row(piece.denominator, nullptr, 0, 0);
    const int width = std::max(top.width, bottom.width) + 2 * kBarOverhang;
    const int topBaseline = axis - kBarGap - top.descent;
    const int bottomBaseline = axis + 1 + kBarGap + bottom.ascent;
    if (painter) {
      row(piece.numerator, painter, x + (width - top.width) / 2, topBaseline);
      row(piece.denominator, painter, x + (width - bottom.width) / 2, bottomBaseline);
      painter->fillRect(x, axis, width, 1, Qt::black);
    }
    return {width, baseline - (topBaseline - top.ascent), bottomBaseline + bottom.descent - baseline};
  }

  int pixelSize_;
};

}  // namespace

bool saveMonoFormula(const FormulaRow& row, int width, int height, const QString& path) {
  if (QFontInfo(QFont(kFormulaFamily)).family() != kFormulaFamily) return false;
  for (int pixelSize = kLargestPixelSize; pixelSize >= kSmallestPixelSize; --pixelSize) {
    const Layout layout(pixelSize);
    const Extent extent = layout.row(row, nullptr, 0, 0);
    if (extent.width + 2 * kMargin > width || extent.ascent + extent.descent + 2 * kMargin > height) continue;

    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setPen(Qt::black);
    const int x = (width - extent.width) / 2;
    const int baseline = (height - extent.ascent - extent.descent) / 2 + extent.ascent;
    layout.row(row, &painter, x, baseline);
    painter.end();
    const QImage mono = canvas.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
    return mono.save(path, "BMP");
  }
  return false;
}
