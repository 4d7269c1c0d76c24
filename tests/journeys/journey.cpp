/*
 * Hosts the program inside the test process on a temporary home and plays the user towards it.
 * Lookups walk the view's item tree afresh, keep items whose centre could take a click and hand
 * back the last match; waits poll these lookups and clicks aim at their result. Input goes to the
 * window as synthesized events, so it needs a started session, while the readers of stored state
 * work on the files below the home. start() and quit() can alternate, because the home belongs to
 * the Journey and not to the session. A process-wide message handler gathers script errors until
 * the destructor turns them into test failures.
 */
#include "tests/journeys/journey.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QPointer>
#include <QQuickView>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <stdexcept>

#include <gtest/gtest.h>

#include "app/data/db.h"
#include "app/platform/qt_services.h"
#include "runner/host_session.h"

namespace kalimor::test {

namespace {

// Whether `item` and everything above it is visible and not transparent.
bool opaqueChain(const QQuickItem* item)
{
    // Qt Quick's isVisible() already includes the ancestors, so one call covers the chain;
    // opacity() is an item's own value and needs the walk below.
    if (!item->isVisible())
        return false;
    for (const QQuickItem* i = item; i; i = i->parentItem()) {
        if (i->opacity() <= 0.01)
            return false;
    }
    return true;
}

// Whether the centre of `item` is inside the window and every clipping
// ancestor, so a click there would reach it.
bool centreReachable(const QQuickItem* item)
{
    // An item without an area has nothing to aim at, and one without a window has no scene to map
    // into.
    if (item->width() <= 0 || item->height() <= 0 || !item->window())
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QQuickWindow* window = item->window();
    // The right and bottom edges are exclusive: in a window 1512 wide, a centre at x = 1511.5
    // passes and one at 1512 fails.
    if (centre.x() < 0 || centre.y() < 0 || centre.x() >= window->width() || centre.y() >= window->height())
        return false;
    // Starts at the parent, since an item's own clip cannot cut off its own centre.
    for (const QQuickItem* i = item->parentItem(); i; i = i->parentItem()) {
        if (!i->clip())
            continue;
        // Mapped into the ancestor's own coordinates, so its width and height can be compared
        // directly whatever scrolling or scaling lies between.
        const QPointF local = i->mapFromScene(centre);
        if (local.x() < 0 || local.y() < 0 || local.x() > i->width() || local.y() > i->height())
            return false;
    }
    return true;
}

// Judges an item by its ancestors and the window alone; siblings painted over it are not
// considered.
bool isShown(const QQuickItem* item)
{
    return opaqueChain(item) && centreReachable(item);
}

// Walks depth first, a parent before its children, so later siblings land further back in `out`;
// the lookups that take the last entry depend on that order. An invisible item ends its branch,
// but one whose centre is out of view does not, because a child of a long page can still be on
// screen.
void collect(QQuickItem* item, const std::function<bool(QQuickItem*)>& match, QList<QQuickItem*>& out)
{
    if (!item || !item->isVisible())
        return;
    if (match(item) && isShown(item))
        out.append(item);
    for (QQuickItem* child : item->childItems())
        collect(child, match, out);
}

// An item without a `text` property, or with one that is not a string, yields an empty string.
// Searching for an empty text would therefore match such items too.
QString textOf(const QQuickItem* item)
{
    const QVariant v = item->property("text");
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

} // namespace

namespace {

// Script errors of the program's own views, which the QML engine only logs:
// a journey fails on them as a user would meet a button that does nothing.
QStringList* scriptErrors = nullptr;
QtMessageHandler previousHandler = nullptr;

// Records a message when it names a view below the module's resource path and also carries an
// error word; a plain warning from the same view is passed on without failing the journey.
void recordScriptErrors(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (scriptErrors && message.contains(QStringLiteral("qrc:/qt/qml/Kalimor/"))
        && (message.contains(QStringLiteral("TypeError")) || message.contains(QStringLiteral("ReferenceError"))
            || message.contains(QStringLiteral("Error:"))))
        scriptErrors->append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

// The list pointer and the previous handler are single globals, so one Journey must be gone before
// the next is made. HOME is saved here, before start() redirects it.
Journey::Journey() : savedHome_(qgetenv("HOME"))
{
    scriptErrors = &scriptErrors_;
    previousHandler = qInstallMessageHandler(recordScriptErrors);
    if (!home_.isValid())
        throw std::runtime_error("journey: no temporary home");
    // Font and shader caches stay where they were, so that each new home
    // does not rebuild them.
    if (qEnvironmentVariableIsEmpty("XDG_CACHE_HOME"))
        qputenv("XDG_CACHE_HOME", savedHome_ + "/.cache");
}

Journey::~Journey()
{
    // The session goes first, while HOME still points at the journey's folder and the handler
    // still listens, so script errors during teardown count as well.
    session_.reset();
    qputenv("HOME", savedHome_);
    // The handler is taken out before its list pointer is cleared and before the failures are
    // reported.
    qInstallMessageHandler(previousHandler);
    scriptErrors = nullptr;
    for (const QString& error : std::as_const(scriptErrors_))
        ADD_FAILURE() << "script error in a view: " << error.toStdString();
}

// Refuses to start over a running session. If the session itself fails to start it is dropped, so
// running() stays false; if only the window fails to come up, the session remains and quit() can
// end it.
bool Journey::start(QSize size)
{
    if (session_)
        return false;
    // The program's folders (preferences, user data, the copied content) all
    // live below the home.
    qputenv("HOME", QFile::encodeName(home_.path()));
    session_ = std::make_unique<HostSession>();
    if (!session_->start()) {
        session_.reset();
        return false;
    }
    QQuickView& view = session_->view();
    view.setGeometry(QRect(QPoint(0, 0), size));
    view.show();
    view.requestActivate();
    // Input sent before the window is exposed and active could miss it, so both are awaited before
    // a test may go on.
    return QTest::qWaitForWindowExposed(&view) && QTest::qWaitForWindowActive(&view);
}

void Journey::quit()
{
    if (!session_)
        return;
    QQuickView& view = session_->view();
    // Closing the last window ends the event loop, as in the program; the
    // guard only keeps a broken close from hanging the test.
    QTimer::singleShot(0, &view, [&view] { view.close(); });
    // Lives on the stack, so a normal close destroys the guard on return and it cannot end a later
    // event loop.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(15000);
    QCoreApplication::exec();
    // Torn down only after the loop has ended. The home stays, which lets a test read what was
    // stored and call start() again.
    session_.reset();
}

// Needs a running session, and the reference is good only until quit() destroys it.
QQuickView& Journey::window()
{
    return session_->view();
}

QList<QQuickItem*> Journey::allShown(const QString& objectName) const
{
    QList<QQuickItem*> out;
    if (session_)
        collect(session_->view().contentItem(), [&](QQuickItem* i) { return i->objectName() == objectName; }, out);
    return out;
}

// Several items may share an object name, as repeated delegates do; the last in tree order is
// taken, as in shownText().
QQuickItem* Journey::shown(const QString& objectName) const
{
    const QList<QQuickItem*> all = allShown(objectName);
    return all.isEmpty() ? nullptr : all.last();
}

QQuickItem* Journey::shownText(const QString& text) const
{
    QList<QQuickItem*> out;
    if (session_)
        collect(session_->view().contentItem(), [&](QQuickItem* i) { return textOf(i) == text; }, out);
    // The topmost: popups and later siblings come last in the tree.
    return out.isEmpty() ? nullptr : out.last();
}

QQuickItem* Journey::shownTextContaining(const QString& part) const
{
    QList<QQuickItem*> out;
    if (session_)
        collect(session_->view().contentItem(), [&](QQuickItem* i) { return textOf(i).contains(part); }, out);
    return out.isEmpty() ? nullptr : out.last();
}

// Keeps processing events between checks, so the program goes on working while the test waits.
// Items found before a wait may be gone after it.
bool Journey::waitFor(const std::function<bool()>& condition, int ms)
{
    return QTest::qWaitFor(condition, ms);
}

bool Journey::waitShown(const QString& objectName, int ms) const
{
    return waitFor([&] { return shown(objectName) != nullptr; }, ms);
}

bool Journey::waitText(const QString& text, int ms) const
{
    return waitFor([&] { return shownText(text) != nullptr; }, ms);
}

// Also true at once for a text that never appeared, or that merely scrolled out of view; wait for
// it to show first if its disappearance is the point.
bool Journey::waitGone(const QString& text, int ms) const
{
    return waitFor([&] { return shownText(text) == nullptr; }, ms);
}

bool Journey::insideBand(QQuickItem* item, qreal top, qreal bottom)
{
    if (!item)
        return false;
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return r.top() >= top - 0.5 && r.bottom() <= bottom + 0.5;
}

// The pointer is moved first, so that hover state is in place before the press.
void Journey::clickAt(QPointF windowPoint, Qt::MouseButton button)
{
    QQuickView& view = session_->view();
    const QPoint p = windowPoint.toPoint();
    QTest::mouseMove(&view, p);
    QTest::mouseClick(&view, button, Qt::NoModifier, p);
}

void Journey::click(QQuickItem* item, Qt::MouseButton button)
{
    // Aimed once the item stands still, as a user waits for a list that is
    // still gliding from a flick.
    const QPointer<QQuickItem> target(item);
    const auto centre = [&] { return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)); };
    QPointF last = centre();
    int still = 0;
    waitFor(
        [&] {
            if (!target)
                return true;
            QTest::qWait(30);
            const QPointF now = centre();
            // Three unchanged readings in a row, 30 ms apart, count as standing still. With
            // centres read at 10, 14, 14, 14, 14 the counter runs 0, 1, 2, 3 and the wait ends;
            // further movement sets it back to 0.
            still = (now == last) ? still + 1 : 0;
            last = now;
            return still >= 3;
        },
        3000);
    // The outcome of the wait is not consulted: an item still moving after 3 seconds is clicked
    // where it then is, and one destroyed meanwhile is not clicked.
    if (target)
        clickAt(centre(), button);
}

// Looks once without waiting, so a text still on its way gives false; pair it with waitText().
// True says that an item was found, not that the click had an effect.
bool Journey::clickText(const QString& text, Qt::MouseButton button)
{
    QQuickItem* item = shownText(text);
    if (!item)
        return false;
    click(item, button);
    return true;
}

bool Journey::clickNamed(const QString& objectName, Qt::MouseButton button)
{
    QQuickItem* item = shown(objectName);
    if (!item)
        return false;
    click(item, button);
    return true;
}

void Journey::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&session_->view(), key, modifiers);
}

void Journey::type(const QString& text)
{
    for (const QChar ch : text) {
        // Printable ASCII has key codes equal to its upper-case letter;
        // anything else comes as text alone, as an input method sends it.
        const char16_t u = ch.toUpper().unicode();
        // For 'l' the code is that of 'L' (0x4c) while the text sent stays 'l'; 'ü' becomes 'Ü'
        // (0xdc), outside the range, and goes out as Key_unknown with its text.
        const Qt::Key code = u >= 0x20 && u < 0x7f ? Qt::Key(u) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &session_->view(), code, QString(ch), Qt::NoModifier);
    }
}

void Journey::wheel(QQuickItem* over, int notches)
{
    wheelAt(over->mapToScene(QPointF(over->width() / 2, over->height() / 2)), notches);
}

// Positive notches scroll down, negative ones up; 120 is Qt's angle delta for one standard wheel
// step. A count of 2 sends two separate events rather than one of double size.
void Journey::wheelAt(QPointF at, int notches)
{
    QQuickView& view = session_->view();
    QTest::mouseMove(&view, at.toPoint());
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent event(at, view.mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? -120 : 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // A wheel's speed is judged from the time between its events.
        static QElapsedTimer clock;
        // The clock is shared by all calls, so timestamps keep rising from one wheelAt() to the
        // next instead of starting over.
        if (!clock.isValid())
            clock.start();
        event.setTimestamp(quint64(clock.elapsed()) + 1);
        QCoreApplication::sendEvent(&view, &event);
        QTest::qWait(16);
    }
}

bool Journey::revealText(const QString& text, QPointF at)
{
    // Looks before each notch, so a text already in view causes no scrolling. A fruitless search
    // takes 80 notches at 46 ms or more, close to 4 seconds at least.
    for (int direction : {1, -1}) {
        for (int i = 0; i < 40; ++i) {
            if (shownText(text))
                return true;
            wheelAt(at, direction);
            pause(30);
        }
    }
    return shownText(text) != nullptr;
}

bool Journey::waitSettled(const QString& objectName, int ms) const
{
    double last = -1;
    int still = 0;
    return waitFor(
        [&] {
            QQuickItem* view = shown(objectName);
            if (!view)
                return false;
            const double y = view->property("contentY").toDouble();
            // A view resting at 300 needs five readings: the first differs from the initial -1 and
            // gives 0, the next four count up to 4. Checking `moving` as well keeps a flickable
            // that is briefly at the same position from counting as settled.
            still = (y == last && !view->property("moving").toBool()) ? still + 1 : 0;
            last = y;
            QTest::qWait(50);
            return still >= 4;
        },
        ms);
}

void Journey::pause(int ms)
{
    QTest::qWait(ms);
}

QQuickItem* Journey::focusItem() const
{
    return session_ ? session_->view().activeFocusItem() : nullptr;
}

// Does nothing unless the environment variable is set, so journeys can call it freely; reusing a
// name replaces the earlier picture.
void Journey::snapshot(const QString& name)
{
    const QString dir = qEnvironmentVariable("KALIMOR_JOURNEY_SHOTS");
    if (dir.isEmpty() || !session_)
        return;
    QDir().mkpath(dir);
    session_->view().grabWindow().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Lists the focus item first and then its ancestors, in the form "Class#name < Parent < ", leaving
// out the #name where no object name is set.
std::string Journey::describeFocus() const
{
    QQuickItem* focus = focusItem();
    if (!focus)
        return "the keyboard is nowhere";
    QString chain;
    for (QQuickItem* i = focus; i; i = i->parentItem()) {
        chain += QString::fromLatin1(i->metaObject()->className());
        if (!i->objectName().isEmpty())
            chain += u'#' + i->objectName();
        chain += QStringLiteral(" < ");
    }
    return "the keyboard is on " + chain.toStdString();
}

// Follows the folder layout of Qt's test mode for standard paths below HOME. The organization and
// application names are read at call time, so they must be the ones the program stored its data
// under.
QString Journey::userDbPath() const
{
    return QDir(home_.path()).filePath(QStringLiteral(".qttest/share/") + QCoreApplication::organizationName()
                                       + u'/' + QCoreApplication::applicationName() + QStringLiteral("/db/user.db"));
}

QString Journey::preferencePath() const
{
    return QDir(home_.path()).filePath(QStringLiteral(".qttest/config/") + QCoreApplication::organizationName()
                                       + u'/' + QCoreApplication::applicationName()
                                       + QStringLiteral("/preferences.ini"));
}

QString Journey::preferenceText() const
{
    QFile file(preferencePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Reads the file through the program's own store class, so the value is decoded by the same code.
// A missing file, a missing key and text that is not a JSON object all come back as an empty
// object.
QJsonObject Journey::storedWorkspace() const
{
    if (!QFile::exists(preferencePath()))
        return {};
    const SettingsPreferenceStore store(preferencePath());
    const std::optional<QString> text = store.getString(QStringLiteral("workspace.v1"));
    return text ? QJsonDocument::fromJson(text->toUtf8()).object() : QJsonObject();
}

// Returns the first column of the first row. The database is opened read-only, so a check cannot
// alter what it inspects; a missing file, an empty result and a database error all give nullopt.
std::optional<qint64> Journey::userDbNumber(const QString& sql) const
{
    if (!QFile::exists(userDbPath()))
        return std::nullopt;
    try {
        Database db = Database::open(userDbPath(), Database::Mode::readOnly);
        Statement st = db.prepare(sql);
        if (!st.step())
            return std::nullopt;
        return st.row().int64At(0);
    } catch (const DbError&) {
        return std::nullopt;
    }
}

// Expects a started program at the account step; from the welcome step that follows a sign-out it
// would wait 30 seconds and return false.
bool Journey::walkFirstRun(const QString& email)
{
    // A first installation opens at the account step, its e-mail field
    // holding the keyboard and the demo address, which the typing replaces.
    if (!waitText(QStringLiteral("Melde dich mit deiner E-Mail-Adresse an."), 30000))
        return false;
    pause(300);
    type(email);
    key(Qt::Key_Tab);
    type(QStringLiteral("geheim123"));
    key(Qt::Key_Return);
    return waitShown(QStringLiteral("tabArea"), 20000);
}

bool Journey::openQuranFromHome()
{
    if (!waitText(QStringLiteral("Weiterlesen · Die Eröffnung"), 10000)
        || !clickText(QStringLiteral("Weiterlesen · Die Eröffnung")))
        return false;
    return waitShown(QStringLiteral("crumbVerse"), 10000);
}

bool Journey::signOut()
{
    if (!clickNamed(QStringLiteral("accountAvatar")) || !waitShown(QStringLiteral("settingsScroller"), 5000))
        return false;
    pause(300);
    // The settings page is longer than the window may show, so it is scrolled two notches at a
    // time, at most 60 in all, until the button's centre is in reach. If it never is, the click
    // below returns false.
    for (int i = 0; i < 30 && !shown(QStringLiteral("signOut")); ++i)
        wheel(shown(QStringLiteral("settingsScroller")), 2);
    if (!clickNamed(QStringLiteral("signOut")))
        return false;
    return waitText(QStringLiteral("Los geht's"), 10000);
}

} // namespace kalimor::test
