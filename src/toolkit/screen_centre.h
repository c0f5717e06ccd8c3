#pragma once
// Centres a window on its screen with its frame, as a window manager draws it.

class QWidget;

// Call as the window is about to be shown, once its size is final. The window
// manager is asked first what frame it will draw, so that the window is mapped
// centred already; for a moment afterwards it is put back in the centre if the
// window manager places it otherwise.
void CentreOnScreen(QWidget* window);
