#pragma once

// The host program's lifetime in one place: the application object, the
// platform services, the window, and the App library's composition root, in
// that order, so that they go in the reverse order: the root (every state
// cell, the databases, the account) before the window, the services and the
// application object.

#include <functional>

class QGuiApplication;
class QQuickView;

namespace kalimor {

class AppRoot;

// Whether this start is the user's program, which keeps to one window per
// user and takes part in handing over to a running one, or a tool (the render
// tool, the tests) that runs beside it.
enum class HostRole { program, tool };

// Everything the host does between building the root and tearing it down:
// the program shows the window and runs the event loop.
using HostLoop = std::function<int(QGuiApplication& app, QQuickView& view, AppRoot& root)>;

// Runs the host: returns the loop's result, 0 when the program handed over to
// a running one, or non-zero when the root view did not load. SIGTERM and
// SIGINT quit the loop as closing the window does.
int runHost(int argc, char** argv, HostRole role, const HostLoop& loop);

} // namespace kalimor
