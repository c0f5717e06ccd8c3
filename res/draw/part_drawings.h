#pragma once
// Small drawings of parts for the reference pictures, each centred in the box
// it is given, with its printed markings in the reference font.

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>
#include <vector>

// An upright can with two leads, the longer one marked + and the other -.
void drawElectrolyticCapacitor(QPainter& painter, const QRect& box, const QString& value, const QString& voltage);
// A box with two leads out of its bottom, marked on its face in one line.
void drawFilmCapacitor(QPainter& painter, const QRect& box, const QString& marking);
// A disc with two leads, marked in two lines.
void drawCeramicCapacitor(QPainter& painter, const QRect& box, const QString& value, const QString& voltage);
// A cylinder lying down, with a lead out of each end, marked along it.
void drawAxialCapacitor(QPainter& painter, const QRect& box, const QString& marking);

// A resistor lying down, its bands from left to right; the last one stands apart.
void drawResistor(QPainter& painter, const QRect& box, const std::vector<QColor>& bands);
