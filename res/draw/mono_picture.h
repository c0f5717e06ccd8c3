#pragma once
// Stacks lines of formulas and text, a table and rules into a black-and-white
// bitmap of a fixed size, drawn once for 100 % and once for 200 % screens.

#include <QSize>
#include <QString>
#include <vector>

#include "formula_canvas.h"

struct PictureLine {
    enum Kind { Centred, Columns, Rule };
    Kind kind = Centred;
    std::vector<FormulaRow> cells;  // Centred: one; Columns: one per column
};

inline PictureLine centred(FormulaRow row) { return {PictureLine::Centred, {std::move(row)}}; }
// Lines of columns form one table: the columns are spread evenly across the
// picture and each cell is right-aligned, so that the units line up.
inline PictureLine columns(std::vector<FormulaRow> cells) { return {PictureLine::Columns, std::move(cells)}; }
// A horizontal line across the picture.
inline PictureLine rule() { return {PictureLine::Rule, {}}; }

// Writes `<name>.bmp` of `size` and `<name>@2x.bmp` of twice the size, black on
// white, with the largest text that fits both, its ink centred. Returns false if
// a font is missing, even the smallest text does not fit or a file cannot be written.
bool saveMonoPictures(const std::vector<PictureLine>& lines, QSize size, const QString& folder, const QString& name);
