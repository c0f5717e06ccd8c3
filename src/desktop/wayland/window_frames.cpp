#include "desktop/window_frames.h"

#include <QGuiApplication>

#include "desktop/wayland/wayland_client.h"

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

bool ProgramDrawsTitleBars() {
    // Qt asks such a compositor for its decoration on every window that is not frameless.
    static const bool program = OnWayland() && !CompositorGlobals().contains("zxdg_decoration_manager_v1");
    return program;
}

Qt::WindowFlags WindowSystemFlags(Qt::WindowFlags flags) {
    // Qt drops the frameless hint from a customised title bar with a minimise
    // button; the button hints stay, to tell the bar its buttons.
    return ProgramDrawsTitleBars() ? (flags & ~Qt::CustomizeWindowHint) | Qt::FramelessWindowHint : flags;
}
