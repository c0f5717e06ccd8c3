#pragma once
// Centres a window on its screen with its frame, as the window system draws it,
// in the screen's work area. A window too large for the screen starts at the
// area's edge instead, so that its title bar and left edge show.

class QMargins;
class QPoint;
class QRect;
class QSize;
class QWidget;

// Call as the window is about to be shown, once its size is final. Where a
// window manager draws the frame, it is asked first what frame it will draw,
// so that the window is mapped centred already; for a moment afterwards it is
// put back in the centre if the window manager places it otherwise.
void CentreOnScreen(QWidget* window);

// Where the top-left corner of a frame of that size goes in the screen's area:
// centred along each side it fits in, at the area's start along a side it does not.
QPoint FramePlacement(const QRect& area, const QSize& framed);

// The work area of the window's screen (of the primary one before it has one).
QRect WorkArea(const QWidget* window);

// The window's inside, placed so that the window with that frame stands as FramePlacement puts it.
QRect PlacedInside(const QRect& area, const QSize& inside, const QMargins& frame);
