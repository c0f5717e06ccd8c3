#include "desktop/display.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "desktop/wayland/wayland_client.h"

namespace {

QtMessageHandler previousHandler = nullptr;

struct HeldMessage {
    QtMsgType type;
    const char* category;  // Qt's categories are named by literals
    QString text;
};
std::unique_ptr<std::vector<HeldMessage>> held;
// The Wayland client library's own lines, said while Qt tries to connect.
std::unique_ptr<std::vector<std::string>> heldWaylandLines;
// Open only when Qt may try Wayland.
const WaylandClient* wayland = nullptr;

void toStandardError(const char* format, va_list arguments) { std::vfprintf(stderr, format, arguments); }

void holdWaylandLine(const char* format, va_list arguments) {
    if (!heldWaylandLines) return toStandardError(format, arguments);
    char line[1024];
    std::vsnprintf(line, sizeof line, format, arguments);
    heldWaylandLines->emplace_back(line);
}

// The platforms Qt would try when it says nothing about them: the one the
// environment asks for, else the session's and then X11.
QList<QByteArray> platformsAskedFor() {
    const QByteArray names = qgetenv("QT_QPA_PLATFORM");
    if (!names.isEmpty()) return names.split(';');
    if (qgetenv("XDG_SESSION_TYPE") == "wayland") return {"wayland", "xcb"};
    return {"xcb"};
}

struct Attempt {
    QByteArray platform;
    bool pluginMissing = false;
};

// What Qt reported trying, in its order: a platform whose plugin it could not
// find, or one whose plugin it found but that could not open its display.
std::vector<Attempt> attemptsReported() {
    static const QRegularExpression reported(
        QStringLiteral("^Could not (find|load) the Qt platform plugin \"([^\"]+)\""));
    std::vector<Attempt> attempts;
    if (!held) return attempts;
    for (const HeldMessage& message : *held) {
        const QRegularExpressionMatch match = reported.match(message.text);
        if (match.hasMatch())
            attempts.push_back({match.captured(2).toLocal8Bit(), match.captured(1) == QLatin1String("find")});
    }
    return attempts;
}

std::string described(const Attempt& attempt) {
    const QByteArray name = attempt.platform.split(':').front();
    if (name == "xcb") {
        if (attempt.pluginMissing) return "X11, but Qt's X11 platform plugin is missing (Debian's package libqt6gui6)";
        const QByteArray display = qgetenv("DISPLAY");
        return display.isEmpty() ? "X11, but DISPLAY is not set" : "the X11 display \"" + display.toStdString() + "\"";
    }
    if (name.startsWith("wayland")) {
        if (attempt.pluginMissing)
            return "Wayland, but Qt's Wayland platform plugin is not installed (Debian's package qt6-wayland)";
        const QByteArray display = qgetenv("WAYLAND_DISPLAY");
        return "the Wayland display \"" + (display.isEmpty() ? std::string("wayland-0") : display.toStdString()) + "\"";
    }
    if (attempt.pluginMissing) return "the \"" + name.toStdString() + "\" platform, whose Qt plugin is not installed";
    return "the \"" + name.toStdString() + "\" platform";
}

void duringConnection(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const std::string line = NoDisplayMessage() + "\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    // Every account of the attempts would come before the one line; held back until the outcome is known.
    if (held) {
        held->push_back({type, context.category, text});
        return;
    }
    if (previousHandler) previousHandler(type, context, text);
}

}  // namespace

std::string NoDisplayMessage() {
    std::vector<Attempt> attempts = attemptsReported();
    if (attempts.empty())
        for (const QByteArray& platform : platformsAskedFor()) attempts.push_back({platform});
    std::string tried;
    for (std::size_t at = 0; at < attempts.size(); ++at) {
        if (at > 0) tried += at + 1 == attempts.size() ? " and " : ", ";
        tried += described(attempts[at]);
    }
    return "Quenlor needs a graphical display (X11 or Wayland) and could not open one: it tried " + tried + ".";
}

void WatchDisplayConnection() {
    held = std::make_unique<std::vector<HeldMessage>>();
    heldWaylandLines = std::make_unique<std::vector<std::string>>();
    for (const QByteArray& platform : platformsAskedFor())
        if (platform.startsWith("wayland")) wayland = OpenWaylandClient();
    if (wayland) wayland->setLogHandler(holdWaylandLine);
    previousHandler = qInstallMessageHandler(duringConnection);
}

void DisplayConnected() {
    qInstallMessageHandler(previousHandler);
    if (wayland) wayland->setLogHandler(toStandardError);
    if (const auto lines = std::move(heldWaylandLines))
        for (const std::string& line : *lines) std::fputs(line.c_str(), stderr);
    const std::unique_ptr<std::vector<HeldMessage>> messages = std::move(held);
    if (!messages) return;
    for (const HeldMessage& message : *messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category);
        if (previousHandler) previousHandler(message.type, context, message.text);
    }
}
