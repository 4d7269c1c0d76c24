#pragma once

// What the view tests on the shipped content share: the program's root over
// the built databases, a Quran tab in the tab model, a QML view of the module
// shown in a window of its own, and finding items by name in the item tree.

#include <QList>
#include <QQmlEngine>
#include <QRectF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

#include "tests/support/test_app.h"

namespace kalimor {
class MushafViewState;
class WorkspaceProviders;
}

namespace kalimor::test {

// The content databases are built into the assets folder (`file` names one).
bool hasShippedContent(const QString& file = QStringLiteral("quran.db"));

// The root over the shipped content, its databases open and its fonts
// registered; null when the databases did not open within 20 s.
std::unique_ptr<TestApp> openShippedContent(TestAppOptions options = {});

// A new, active Quran tab at `surah`; its id.
QString openQuranTab(WorkspaceProviders& workspace, int surah);

// A QML file of the module (its path below "qrc:/qt/qml/Kalimor/"), made with
// `properties` and shown filling a window of `size`. The item goes before the
// window, the window before the engine.
class ShownView {
public:
    ShownView() = default;
    ShownView(ShownView&&) = default;
    ShownView& operator=(ShownView&&) = default;
    ~ShownView();

    // False, with the reason in `error`, when the file did not load or the
    // window was not exposed.
    bool show(const QString& modulePath, const QVariantMap& properties, QSize size, const QColor& background,
              QString* error);
    void reset();

    QQuickItem* item() const { return item_.get(); }
    QQuickWindow* window() const { return window_.get(); }
    QQmlEngine* engine() const { return engine_.get(); }

private:
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QQuickItem> item_;
};

// The first item named `name` below `root`, through the item tree (a list's
// rows and a popup's content are not QObject children of their view).
QQuickItem* findItem(QQuickItem* root, const QString& name);

// Every item named `name` below `root` that is shown: it and all above it
// visible, none of them fully transparent. In item-tree order.
QList<QQuickItem*> shownItems(QQuickItem* root, const QString& name);

// Where the Quran reader below `root` shows verse `ayah` of `surah` start, in
// the window: the box of the verse's first word, on the line that word opens,
// in the running text that shows the verse. None where no running text shows
// it (the word-by-word layouts) or it is not laid out.
std::optional<QRectF> shownVerseStart(QQuickItem* root, int surah, int ayah);

// The reader's jump to the verse has landed in its list view `list`: no
// scroll runs and the verse stands at the jump's place, its first line where
// running text shows it (in a block of several verses that lies below the
// block's top), else its item's top edge.
bool jumpLanded(const MushafViewState& reader, QQuickItem* list, int surah, int ayah);

} // namespace kalimor::test
