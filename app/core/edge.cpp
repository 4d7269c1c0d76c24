/*
 * Logs caught failures as one line each and stops the process when an exception escapes an event
 * handler.
 */
#include "app/core/edge.h"

#include <QDebug>

#include <cstdlib>

namespace kalimor {

void logEdgeFailure(const char* where, const std::exception* error)
{
    // Both arguments go into one arg() call, so a "%2" inside `where` is not substituted.
    qWarning().noquote() << QStringLiteral("[%1] %2")
                                .arg(QString::fromUtf8(where),
                                     error ? QString::fromUtf8(error->what()) : QStringLiteral("unknown failure"));
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        qCritical().noquote() << "Uncaught exception in an event handler:" << e.what();
    } catch (...) {
        qCritical().noquote() << "Uncaught exception in an event handler";
    }
    // Reached only after a catch, since the try block returns.
    std::abort();
}

} // namespace kalimor
