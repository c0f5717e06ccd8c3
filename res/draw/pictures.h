#pragma once
// One function per built-in picture; each writes its file into the folder given.

#include <QString>

bool drawProgramIcon(const QString& folder);
bool drawSg3525Formula(const QString& folder);
bool drawCapacitorBasics(const QString& folder);
bool drawColourBands(const QString& folder);
