#pragma once
// Lays out one line of a formula or of text: fractions, subscripts,
// superscripts, bold and italic pieces, Chinese characters included.

#include <QString>
#include <vector>

class QPainter;

struct FormulaPiece;
using FormulaRow = std::vector<FormulaPiece>;

struct FormulaPiece {
    enum Kind { Plain, Italic, Bold, Subscript, Superscript, Fraction };
    Kind kind = Plain;
    QString text;            // all but Fraction
    FormulaRow numerator;    // Fraction only
    FormulaRow denominator;  // Fraction only
};

inline FormulaPiece plain(const QString& text) { return {FormulaPiece::Plain, text, {}, {}}; }
inline FormulaPiece italic(const QString& text) { return {FormulaPiece::Italic, text, {}, {}}; }
inline FormulaPiece bold(const QString& text) { return {FormulaPiece::Bold, text, {}, {}}; }
inline FormulaPiece subscript(const QString& text) { return {FormulaPiece::Subscript, text, {}, {}}; }
inline FormulaPiece superscript(const QString& text) { return {FormulaPiece::Superscript, text, {}, {}}; }
inline FormulaPiece fraction(FormulaRow numerator, FormulaRow denominator) {
    return {FormulaPiece::Fraction, {}, std::move(numerator), std::move(denominator)};
}

// Extent of laid-out content relative to its baseline.
struct Extent {
    int width = 0;
    int ascent = 0;
    int descent = 0;
};

// The faces the pictures are drawn in; false if one is not installed, so that a
// picture is never drawn with a substitute.
bool formulaFontsInstalled();

// Rows at one text size. `scale` multiplies the text size and every rule, gap
// and margin, so that a picture for a 200 % screen is laid out afresh, not enlarged.
class FormulaLayout {
public:
    FormulaLayout(int pixelSize, int scale) : pixelSize_(pixelSize), scale_(scale) {}

    int scale() const { return scale_; }
    int pixelSize() const { return pixelSize_ * scale_; }

    // With a painter, draws the row with its baseline at (x, baseline); always measures it.
    Extent row(const FormulaRow& pieces, QPainter* painter, int x, int baseline) const;

private:
    Extent piece(const FormulaPiece& piece, QPainter* painter, int x, int baseline) const;

    int pixelSize_;
    int scale_;
};
