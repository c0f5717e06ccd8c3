#pragma once
// The frame a window manager draws around a window, as it announces it on X11
// (_NET_FRAME_EXTENTS), in the window's own pixels like its geometry. Elsewhere,
// or without a window manager, none is known.

#include <QMargins>
#include <optional>

class QWidget;

// As announced now.
std::optional<QMargins> FrameExtents(const QWidget* window);

// For a window not mapped yet: asks the window manager what frame it would
// draw, and waits a moment for the answer.
std::optional<QMargins> AskFrameExtents(const QWidget* window);
