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

// Everything the host does between building the root and tearing it down:
// the program shows the window and runs the event loop.
using HostLoop = std::function<int(QGuiApplication& app, QQuickView& view, AppRoot& root)>;

// Runs the host: returns the loop's result, or non-zero when the root view
// did not load. SIGTERM and SIGINT quit the loop as closing the window does.
int runHost(int argc, char** argv, const HostLoop& loop);

} // namespace kalimor
