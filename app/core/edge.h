#pragma once

// Error policy at the edges. The database layer and the parsers throw; the
// places that can act on a failure (the bootstrap, the screens' invokables)
// catch it with `atEdge`, log a plain developer line and carry on with a
// fallback. Nothing may cross into Qt's event loop or into QML: an exception
// that does anyway reaches `GuardedApplication::notify`, which logs it and ends
// the process rather than run on in an undefined state.

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace kalimor {

// Logs one developer line for a failure caught at `where`.
void logEdgeFailure(const char* where, const std::exception* error);

// Runs `fn`; on any exception logs it and returns `fallback` (or nothing).
template <typename F, typename R = std::invoke_result_t<F>>
R atEdge(const char* where, F&& fn, R fallback = R{})
    requires(!std::is_void_v<R>)
{
    try {
        return std::forward<F>(fn)();
    } catch (const std::exception& e) {
        logEdgeFailure(where, &e);
    } catch (...) {
        logEdgeFailure(where, nullptr);
    }
    return fallback;
}

// The void form: returns whether `fn` finished without an exception.
template <typename F>
bool atEdgeVoid(const char* where, F&& fn)
{
    try {
        std::forward<F>(fn)();
        return true;
    } catch (const std::exception& e) {
        logEdgeFailure(where, &e);
    } catch (...) {
        logEdgeFailure(where, nullptr);
    }
    return false;
}

// The process's application object: an exception escaping an event handler is
// a programming error that ends the process with a log line.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace kalimor
