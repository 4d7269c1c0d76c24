#pragma once

// A start of the whole program, as `kalimor` starts it, for the journey
// tests: the host's own session (platform services, window, composition
// root, root view) on the shipped content of the build, in a home folder of
// its own that outlives the run, so that a second start on the same home is
// a restart. The test drives the window only with input events, aimed at the
// on-screen centre of what a user would aim at, and reads only what a user
// sees and what the program stored. A script error logged by one of the
// program's views fails the journey.

#include <QJsonObject>
#include <QPointF>
#include <QQuickItem>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <string>
#include <memory>
#include <optional>

namespace kalimor {
class HostSession;
}

// Failure messages show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class QQuickView;

namespace kalimor::test {

class Journey {
public:
    Journey();
    ~Journey();
    Journey(const Journey&) = delete;
    Journey& operator=(const Journey&) = delete;

    // Starts the program on this journey's home and shows its window at
    // `size`, active; false when the root view did not load or the window did
    // not come up.
    bool start(QSize size = {1512, 982});
    // Quits as the user does: the window is closed inside the running event
    // loop, which then ends, and the program is torn down.
    void quit();
    bool running() const { return session_ != nullptr; }

    QQuickView& window();

    // What the user sees. An item counts as shown when it and everything
    // above it is visible and not transparent, and its centre lies inside the
    // window and inside every clipping item above it.
    QQuickItem* shown(const QString& objectName) const;
    QList<QQuickItem*> allShown(const QString& objectName) const;
    // The shown item whose own `text` is `text` (a label, a button, a field).
    QQuickItem* shownText(const QString& text) const;
    // The shown item whose `text` contains `part`.
    QQuickItem* shownTextContaining(const QString& part) const;
    bool waitShown(const QString& objectName, int ms = 10000) const;
    bool waitText(const QString& text, int ms = 10000) const;
    bool waitGone(const QString& text, int ms = 10000) const;
    static bool waitFor(const std::function<bool()>& condition, int ms = 10000);
    // Whether the item's rectangle in the window lies between `top` and
    // `bottom` (window coordinates).
    static bool insideBand(QQuickItem* item, qreal top, qreal bottom);

    // Input, as a user gives it.
    void click(QQuickItem* item, Qt::MouseButton button = Qt::LeftButton);
    void clickAt(QPointF windowPoint, Qt::MouseButton button = Qt::LeftButton);
    // Clicks the shown item of that visible text; false when none is shown.
    bool clickText(const QString& text, Qt::MouseButton button = Qt::LeftButton);
    bool clickNamed(const QString& objectName, Qt::MouseButton button = Qt::LeftButton);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& text);
    void wheel(QQuickItem* over, int notches);
    void wheelAt(QPointF windowPoint, int notches);
    // Scrolls with the wheel at `windowPoint` (down, then back up) until the
    // text is shown; false when it never is.
    bool revealText(const QString& text, QPointF windowPoint);
    // Waits until the flickable named `objectName` has stopped moving.
    bool waitSettled(const QString& objectName, int ms = 5000) const;
    // Lets the event loop run, as the time a user takes.
    static void pause(int ms);

    // With KALIMOR_JOURNEY_SHOTS naming a folder, the window's picture is
    // saved there as <name>.png, to look at a journey by eye.
    void snapshot(const QString& name);

    // Where the keyboard is, and the same said for a failure message.
    QQuickItem* focusItem() const;
    std::string describeFocus() const;

    // What is stored: the user database's file, the preference file, and one
    // number read from the user database (null when the file or row is not
    // there).
    QString homePath() const { return home_.path(); }
    QString userDbPath() const;
    QString preferencePath() const;
    std::optional<qint64> userDbNumber(const QString& sql) const;
    // The raw text of the preference file.
    QString preferenceText() const;
    // The saved workspace record of the preference file (empty when none).
    QJsonObject storedWorkspace() const;

    // From a fresh home to the shell: the local sign-in of the account step,
    // with the keyboard alone. False when a step did not show.
    bool walkFirstRun(const QString& email = QStringLiteral("leser@beispiel.de"));
    // From the library home the shell opens with, the Quran reader at
    // al-Fatiha ("Weiterlesen"); false when it did not show.
    bool openQuranFromHome();
    // From the shell, through the settings' sign-out, to the first-run
    // flow's welcome step.
    bool signOut();

private:
    QTemporaryDir home_;
    QByteArray savedHome_;
    QStringList scriptErrors_;
    std::unique_ptr<HostSession> session_;
};

} // namespace kalimor::test
