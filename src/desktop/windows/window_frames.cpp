#include "desktop/window_frames.h"

// Windows draws every title bar itself, with the buttons the flags ask for.

bool OnWayland() { return false; }

bool ProgramDrawsTitleBars() { return false; }

// The thin border of a dialog: the windows have one size, and a sizing frame
// would show a resize cursor on their edges.
Qt::WindowFlags WindowSystemFlags(Qt::WindowFlags flags) { return flags | Qt::MSWindowsFixedSizeDialogHint; }
