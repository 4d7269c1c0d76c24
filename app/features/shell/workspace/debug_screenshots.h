#pragma once

// The screenshot tour: a developer aid that, when the process starts with
// KALIMOR_SHOTS=1, drives the workspace through a fixed script (tabs,
// layouts, verse and word, themes, recitation, the shortcut help, the
// handbook) and saves a PNG of the whole window content after each step
// into "shots" of the application folder. Without the variable the driver
// only marks the capture boundary.
//
// The script runs as a queue of steps on the GUI thread: waits are timers,
// a capture is taken from the window's last frame, so the program stays
// responsive and the user can still act while the tour runs.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <functional>
#include <optional>

#include "app/ui/screen/screen_controller.h"

class QQuickItem;

namespace kalimor {

// Whether a value of KALIMOR_SHOTS switches the tour on: exactly "1".
bool shotsFlagOn(const std::optional<QByteArray>& value);
// The process's switch, read once on first use.
bool debugShotsEnabled();
// A shot's size as the console reports it: whole kilobytes, rounded down.
qint64 shotKilobytes(qint64 bytes);
// Where shot `name` is written below the application folder.
QString shotPath(const QString& appSupportDir, const QString& name);

class DebugScreenshotDriverState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The item whose image every shot is; set from QML.
    Q_PROPERTY(QQuickItem* boundary READ boundary WRITE setBoundary NOTIFY boundaryChanged)
    // Whether this driver runs the tour; the process's switch by default.
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    // Every wait of the script times this factor (tests shorten the tour).
    Q_PROPERTY(double pace READ pace WRITE setPace NOTIFY paceChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    static constexpr int kDefaultWaitMs = 1600;
    static constexpr int kCaptureSettleMs = 400;
    static constexpr int kDbPollMs = 500;
    // From pressing "Rezitation" to the audio shot (the capture's own settle
    // added): within the toast's time on screen.
    static constexpr int kRecitationShotMs = 300;

    explicit DebugScreenshotDriverState(QObject* parent = nullptr);

    QQuickItem* boundary() const { return boundary_; }
    void setBoundary(QQuickItem* item);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    double pace() const { return pace_; }
    void setPace(double pace);
    bool running() const { return running_; }

    // The console lines of this run, in order ("SHOT: …", "AUDIO: …",
    // "SHOTS DONE", or the error that ended it).
    const QStringList& lines() const { return lines_; }

Q_SIGNALS:
    void boundaryChanged();
    void enabledChanged();
    void paceChanged();
    void runningChanged();
    void lineWritten(const QString& line);
    // The view opens the shortcut help over the navigator, and closes it.
    void shortcutHelpRequested();
    void dialogCloseRequested();

protected:
    void refresh() override;

private:
    // One step of the script: a wait, an action (false ends the tour with
    // its error line), a shot (taken when its condition holds), or a wait
    // until a condition holds, looking again every `ms`.
    struct Step {
        enum class Kind { wait, act, shot, until } kind = Kind::wait;
        int ms = 0;
        std::function<bool()> fn;
        QString name;
    };

    void maybeStart();
    void buildScript();
    void next();
    void capture(const QString& name);
    void write(const QString& line);
    void fail(const QString& why);

    void wait(int ms = kDefaultWaitMs) { script_.push_back({Step::Kind::wait, ms, {}, {}}); }
    void act(std::function<bool()> fn) { script_.push_back({Step::Kind::act, 0, std::move(fn), {}}); }
    void shot(const QString& name, std::function<bool()> when = {});

    QPointer<QQuickItem> boundary_;
    bool enabled_;
    double pace_ = 1.0;
    bool started_ = false;
    bool running_ = false;
    std::deque<Step> script_;
    QStringList lines_;
    QTimer timer_;
    QMetaObject::Connection frameLink_;
    // What one step leaves for a later one (the tab of the forty).
    std::optional<QString> fortyTab_;
};

} // namespace kalimor
