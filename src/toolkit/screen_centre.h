#pragma once
// Centres a window on its screen with its frame, as a window manager draws it.

class QWidget;

// Call as the window is about to be shown, once its size is final. The frame
// is known only after the window manager has framed the window, so the window
// is placed with the frame the program's windows had so far, and placed again
// once its own frame is known, if that one differs.
void CentreOnScreen(QWidget* window);
