// The formula pictures of the calculator pages, one function each.

#include "mono_picture.h"
#include "pictures.h"

// The layout adds no space between pieces, so the blanks around the equals sign are part of the
// text. Each side of the fraction is a row of its own and could hold scripts too.
bool drawSg3525Formula(const QString& folder) {
    const FormulaRow formula = {
        italic(QStringLiteral("f")),
        subscript(QStringLiteral("RC")),
        plain(QStringLiteral(" = ")),
        fraction({plain(QStringLiteral("1"))}, {plain(QStringLiteral("CT × (0.67 × RT + 1.3 × RD)"))}),
    };
    return saveMonoPictures({centred(formula)}, {196, 38}, folder, QStringLiteral("sg3525_formula"));
}

bool drawTl494Formula(const QString& folder) {
    const FormulaRow formula = {
        italic(QStringLiteral("f")),
        subscript(QStringLiteral("RC")),
        plain(QStringLiteral(" = ")),
        fraction({plain(QStringLiteral("1.1"))}, {plain(QStringLiteral("RT × CT"))}),
    };
    return saveMonoPictures({centred(formula)}, {112, 43}, folder, QStringLiteral("tl494_formula"));
}

// Without a fraction the row is little taller than a line of text: 23 high against 38 and 43
// above. The exponent is its own piece because raising applies to a whole piece.
bool drawWireFormula(const QString& folder) {
    const FormulaRow formula = {
        italic(QStringLiteral("S")),
        plain(QStringLiteral(" = π × ")),
        italic(QStringLiteral("R")),
        superscript(QStringLiteral("2")),
    };
    return saveMonoPictures({centred(formula)}, {83, 23}, folder, QStringLiteral("wire_formula"));
}
