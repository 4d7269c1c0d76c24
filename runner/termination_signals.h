#pragma once

// SIGTERM (a logout, a shutdown) and SIGINT (Ctrl-C in a terminal) end the
// program the way closing its window does: through the event loop, so that
// `aboutToQuit` runs and a workspace change still waiting for its quiet time
// is written. Left to their default, both end the process on the spot.
//
// The handler only writes the signal's number into a socket pair, the one
// thing that is safe inside a signal handler; a notifier on the other end
// asks the application to quit from the event loop.

#include <QObject>

class QSocketNotifier;

namespace kalimor {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; one object per process, made after the
    // application object. Without the socket pair the defaults stay, with a
    // warning.
    explicit TerminationSignals(QObject* parent = nullptr);
    // Puts the default handlers back: a signal during teardown ends the
    // process at once, as it did before the loop ran.
    ~TerminationSignals() override;

private:
    void received();
    void quitOnceRunning();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace kalimor
