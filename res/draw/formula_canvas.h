#pragma once
// Lays out a one-line formula with fractions, subscripts and superscripts, and
// saves it as a black-and-white bitmap of a fixed size.

#include <QString>
#include <vector>

struct FormulaPiece;
using FormulaRow = std::vector<FormulaPiece>;

struct FormulaPiece {
  enum Kind { Plain, Italic, Subscript, Superscript, Fraction };
  Kind kind = Plain;
  QString text;            // all but Fraction
  FormulaRow numerator;    // Fraction only
  FormulaRow denominator;  // Fraction only
};

inline FormulaPiece plain(const QString& text) { return {FormulaPiece::Plain, text, {}, {}}; }
inline FormulaPiece italic(const QString& text) { return {FormulaPiece::Italic, text, {}, {}}; }
inline FormulaPiece subscript(const QString& text) { return {FormulaPiece::Subscript, text, {}, {}}; }
inline FormulaPiece superscript(const QString& text) { return {FormulaPiece::Superscript, text, {}, {}}; }
inline FormulaPiece fraction(FormulaRow numerator, FormulaRow denominator) {
  return {FormulaPiece::Fraction, {}, std::move(numerator), std::move(denominator)};
}

// Draws `row` black on white, centred, with the largest font size that fits.
// Returns false if even the smallest size does not fit or the file cannot be written.
bool saveMonoFormula(const FormulaRow& row, int width, int height, const QString& path);
