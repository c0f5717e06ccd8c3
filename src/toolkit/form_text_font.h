#pragma once
// The font the window descriptions give their pages' text.

#include <QString>

// The family and size the descriptions name.
QString FormTextFamily();
inline constexpr int kFormTextPixels = 12;

// Qt lays out each field's first, empty text in the application's default
// font before the field takes its own, so with Qt's default making a field
// would load a font that nothing on screen shows. The default is the font the
// forms draw their text in, set once before any window exists; Qt's own
// windows, the boxes and the fields' menus, keep Qt's.
void TakeFormTextAsDefaultFont();
