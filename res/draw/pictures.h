#pragma once
// One function per built-in picture; each writes its file into the folder given.

#include <QString>

bool drawProgramIcon(const QString& folder);
bool drawSg3525Formula(const QString& folder);
bool drawTl494Formula(const QString& folder);
bool drawWireFormula(const QString& folder);
bool drawPowerTable(const QString& folder);
bool drawCapacitorExample(const QString& folder);
bool drawFourBandResistor(const QString& folder);
bool drawFiveBandResistor(const QString& folder);
bool drawHicolorIcons(const QString& folder);
bool drawCapacitorBasics(const QString& folder);
bool drawColourBands(const QString& folder);
