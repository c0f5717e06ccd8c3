/*
 * Holds back Qt's platform messages while the display is being opened, and answers a fatal failure
 * with one line naming what was tried. WatchDisplayConnection installs duringConnection as the
 * message handler; DisplayConnected, called after it, puts the earlier handler back and replays
 * the held messages through it. Both work on held and previousHandler.
 */
#include "toolkit/display_check.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

QtMessageHandler previousHandler = nullptr;

struct HeldMessage {
    QtMsgType type;
    const char* category;  // Qt's categories are named by literals
    QString text;
};
// Non-null between the two calls; duringConnection stores messages while it is.
std::unique_ptr<std::vector<HeldMessage>> held;

// The platforms Qt tries, in its order: the one the session names, or the
// one the environment asks for.
QList<QByteArray> platformsTried() {
    QByteArray names = qgetenv("QT_QPA_PLATFORM");
    if (names.isEmpty()) names = qgetenv("XDG_SESSION_TYPE") == "wayland" ? "wayland" : "xcb";
    // The variable may list several platforms: "wayland;xcb" gives two entries, tried from the
    // left.
    return names.split(';');
}

std::string described(const QByteArray& platform) {
    // Options after a colon are dropped, so "xcb:name=value" is described as plain "xcb".
    const QByteArray name = platform.split(':').front();
    if (name == "xcb") {
        const QByteArray display = qgetenv("DISPLAY");
        return display.isEmpty() ? "X11, but DISPLAY is not set" : "the X11 display \"" + display.toStdString() + "\"";
    }
    if (name.startsWith("wayland")) {
        const QByteArray display = qgetenv("WAYLAND_DISPLAY");
        return "the Wayland display \"" + (display.isEmpty() ? std::string("wayland-0") : display.toStdString()) + "\"";
    }
    return "the \"" + name.toStdString() + "\" platform";
}

void duringConnection(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Tested before the category, so that a fatal message from the platform code is not held back
    // with the others.
    if (type == QtFatalMsg) {
        const std::string line = NoDisplayMessage() + "\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        // Ends the process at once, without destructors or exit handlers, and before Qt's own
        // abort; hence the explicit flush above.
        std::_Exit(1);
    }
    // Qt's own account of the failure would come before the one line; hold it back until the outcome is known.
    if (held && context.category && QByteArray(context.category).startsWith("qt.qpa")) {
        held->push_back({type, context.category, text});
        return;
    }
    if (previousHandler) previousHandler(type, context, text);
}

}  // namespace

std::string NoDisplayMessage() {
    std::string tried;
    const QList<QByteArray> platforms = platformsTried();
    for (qsizetype at = 0; at < platforms.size(); ++at) {
        // Three platforms are joined as "a, b and c", two as "a and b".
        if (at > 0) tried += at + 1 == platforms.size() ? " and " : ", ";
        tried += described(platforms[at]);
    }
    return "Quenlor needs a graphical display (X11 or Wayland) and could not open one: it tried " + tried + ".";
}

void WatchDisplayConnection() {
    held = std::make_unique<std::vector<HeldMessage>>();
    previousHandler = qInstallMessageHandler(duringConnection);
}

void DisplayConnected() {
    qInstallMessageHandler(previousHandler);
    // Taken out of held first, so that held is null again before the replay starts.
    const std::unique_ptr<std::vector<HeldMessage>> messages = std::move(held);
    if (!messages) return;
    for (const HeldMessage& message : *messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category);
        if (previousHandler) previousHandler(message.type, context, message.text);
    }
}
