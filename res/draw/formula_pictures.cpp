// The formula pictures of the calculator pages, one function each.

#include <QDir>

#include "formula_canvas.h"
#include "pictures.h"

bool drawSg3525Formula(const QString& folder) {
  const FormulaRow formula = {
      italic(QStringLiteral("f")),
      subscript(QStringLiteral("RC")),
      plain(QStringLiteral(" = ")),
      fraction({plain(QStringLiteral("1"))},
               {plain(QStringLiteral("CT × (0.67 × RT + 1.3 × RD)"))}),
  };
  return saveMonoFormula(formula, 196, 38, QDir(folder).filePath(QStringLiteral("sg3525_formula.bmp")));
}
