/*
 * Measures and draws formula rows with the same code, so the measured size and the drawn picture
 * cannot drift apart: a null painter means measure only. row() places pieces side by side on one
 * baseline, and piece() calls row() again for the two halves of a fraction, so fractions may nest.
 * Extents count upwards and downwards from the baseline.
 */
#include "formula_canvas.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

const QString kLatinFamily = QStringLiteral("DejaVu Sans");
// DejaVu Sans has no Chinese characters; they come from here, never from
// whatever face the font configuration would pick.
const QString kChineseFamily = QStringLiteral("WenQuanYi Zen Hei");
constexpr int kSmallestScriptPixelSize = 6;
constexpr int kBarGap = 1;       // between the fraction bar and the text above and below
constexpr int kBarOverhang = 2;  // bar length beyond the wider of the two rows
constexpr double kScriptScale = 0.7;

enum class Face { Regular, Italic, Bold };

QFont font(int pixelSize, Face face) {
    QFont result;
    // Order matters: each character is looked up in the Latin face first and goes to the Chinese
    // one only when missing there.
    result.setFamilies({kLatinFamily, kChineseFamily});
    result.setPixelSize(pixelSize);
    result.setItalic(face == Face::Italic);
    result.setBold(face == Face::Bold);
    // A bitmap with two colours shows hinted, unsmoothed glyphs best.
    result.setStyleStrategy(QFont::NoAntialias);
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

// A positive shift lowers the text, a negative one raises it. With ascent 12, descent 3 and shift
// 3 the extent becomes 9 above and 6 below the shared baseline.
Extent text(const QString& content, const QFont& textFont, int shift, QPainter* painter, int x, int baseline) {
    const QFontMetrics metrics(textFont);
    if (painter) {
        painter->setFont(textFont);
        painter->drawText(x, baseline + shift, content);
    }
    return {metrics.horizontalAdvance(content), metrics.ascent() - shift, metrics.descent() + shift};
}

}  // namespace

bool formulaFontsInstalled() {
    // QFontInfo reports the face actually chosen, so a differing name reveals a substitute.
    for (const QString& family : {kLatinFamily, kChineseFamily})
        if (QFontInfo(QFont(family)).family() != family) return false;
    return true;
}

// An empty row yields a zero extent. Since the maxima start at zero, ascent and descent never turn
// negative.
Extent FormulaLayout::row(const FormulaRow& pieces, QPainter* painter, int x, int baseline) const {
    Extent total;
    for (const FormulaPiece& part : pieces) {
        const Extent extent = piece(part, painter, x + total.width, baseline);
        total.width += extent.width;
        total.ascent = std::max(total.ascent, extent.ascent);
        total.descent = std::max(total.descent, extent.descent);
    }
    return total;
}

Extent FormulaLayout::piece(const FormulaPiece& piece, QPainter* painter, int x, int baseline) const {
    const QFont regular = font(pixelSize(), Face::Regular);
    // Rounded and limited before scaling, so that scripts keep their proportion at every scale:
    // size 12 gives 8, or 16 at scale 2, while size 7 would give 5 and is raised to 6.
    const QFont script =
        font(scale_ * std::max(kSmallestScriptPixelSize, int(pixelSize_ * kScriptScale + 0.5)), Face::Regular);
    const QFontMetrics base(regular);
    switch (piece.kind) {
        case FormulaPiece::Plain: return text(piece.text, regular, 0, painter, x, baseline);
        case FormulaPiece::Italic: return text(piece.text, font(pixelSize(), Face::Italic), 0, painter, x, baseline);
        case FormulaPiece::Bold: return text(piece.text, font(pixelSize(), Face::Bold), 0, painter, x, baseline);
        case FormulaPiece::Subscript: return text(piece.text, script, base.descent(), painter, x, baseline);
        case FormulaPiece::Superscript: return text(piece.text, script, -base.xHeight(), painter, x, baseline);
        case FormulaPiece::Fraction: break;
    }
    // The bar sits on the maths axis, where the middle of "=" and "+" lies.
    const int bar = scale_;
    const int gap = kBarGap * scale_;
    const int axis = baseline - base.strikeOutPos();
    // Both halves are measured before anything is drawn, because centring the narrower one needs
    // the width of the wider.
    const Extent top = row(piece.numerator, nullptr, 0, 0);
    const Extent bottom = row(piece.denominator, nullptr, 0, 0);
    const int width = std::max(top.width, bottom.width) + 2 * kBarOverhang * scale_;
    // With baseline 100, axis 96 and scale 1, a numerator descent of 3 puts its baseline at 92,
    // and a denominator ascent of 12 puts the lower one at 110.
    const int topBaseline = axis - gap - top.descent;
    const int bottomBaseline = axis + bar + gap + bottom.ascent;
    if (painter) {
        row(piece.numerator, painter, x + (width - top.width) / 2, topBaseline);
        row(piece.denominator, painter, x + (width - bottom.width) / 2, bottomBaseline);
        painter->fillRect(x, axis, width, bar, Qt::black);
    }
    return {width, baseline - (topBaseline - top.ascent), bottomBaseline + bottom.descent - baseline};
}
