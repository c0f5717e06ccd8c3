#pragma once
// KWin offers minimise on every dialog that takes the keyboard, whatever its
// Motif hints ask for, and on no utility window. Under KWin a box therefore
// names itself a utility window first and a dialog after, so that KWin offers
// close only; any other window manager takes the dialog, and reads the hints.
// KWin keeps such a box hidden while another program is active, and shows it
// again with its main window.

class QWidget;

// Call once the box's window exists, before it is shown.
void MarkBoxWindowType(QWidget* box);
