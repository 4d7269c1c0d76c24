#pragma once

// The one toast of a window ("Vers kopiert"): a short message that hides
// itself. A new toast replaces the one shown at once and restarts the clock,
// so quick repeated actions never queue up stale messages. An error stays
// long enough to be read in full, and a click or Esc takes it away sooner.
//
// QML knows it as `ToastHostState`; `ToastHost.qml` is its view.

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQmlIntegration>

namespace kalimor {

class ToastHost : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToastHostState)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(int width READ width NOTIFY widthChanged)
    Q_PROPERTY(int duration READ duration NOTIFY durationChanged)
    // The icon's name (see `Icons`) shown before the text; empty for none.
    Q_PROPERTY(QString icon READ icon NOTIFY iconChanged)
    // Whether the toast reports a failure: the view lets a click dismiss it.
    Q_PROPERTY(bool error READ isError NOTIFY errorChanged)

public:
    static constexpr int kDefaultWidth = 260; // logical pixels
    static constexpr int kDefaultDurationMs = 1400;
    static constexpr int kMinErrorDurationMs = 6000;
    static constexpr int kMaxErrorDurationMs = 30000;

    explicit ToastHost(QObject* parent = nullptr);

    bool isVisible() const { return visible_; }
    // The last text shown; kept once hidden, so the view can fade it out.
    QString text() const { return text_; }
    int width() const { return width_; }
    int duration() const { return duration_; }
    QString icon() const { return icon_; }
    bool isError() const { return error_; }
    // Milliseconds until the toast hides; -1 while none is shown.
    int remainingMs() const { return timer_.isActive() ? timer_.remainingTime() : -1; }

    // Shows `text` in a card `widthPx` wide for `durationMs`. A width or
    // duration of zero or less takes the default; an empty text hides.
    // `icon` names an icon drawn before the text.
    Q_INVOKABLE void show(const QString& text, int widthPx = kDefaultWidth, int durationMs = kDefaultDurationMs,
                          const QString& icon = QString());
    // Shows a failure for as long as `errorDurationMs` says, with the error
    // icon.
    Q_INVOKABLE void showError(const QString& text, int widthPx = kDefaultWidth);
    Q_INVOKABLE void hide();

    // How long an error stays: the time to notice it and read it carefully
    // (about 150 words a minute), never under kMinErrorDurationMs, and
    // capped so a runaway text cannot pin the toast for minutes.
    static int errorDurationMs(const QString& text);

Q_SIGNALS:
    void visibleChanged();
    void textChanged();
    void widthChanged();
    void durationChanged();
    void iconChanged();
    void errorChanged();

private:
    void present(const QString& text, int widthPx, int durationMs, const QString& icon, bool error);
    void setVisible(bool visible);

    bool visible_ = false;
    QString text_;
    int width_ = kDefaultWidth;
    int duration_ = kDefaultDurationMs;
    QString icon_;
    bool error_ = false;
    QTimer timer_;
};

} // namespace kalimor
