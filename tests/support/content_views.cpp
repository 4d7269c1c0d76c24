/*
 * Lets tests run the app or a single QML view on the shipped content and measure what is on
 * screen. openShippedContent starts a whole app and waits for it, while ShownView hosts one
 * component in its own window. The item searches walk the visual tree from a given root, and
 * jumpLanded combines such a search with the reader's scroll state to tell whether a jump has come
 * to rest at its place.
 */
#include "tests/support/content_views.h"

#include <QFile>
#include <QQmlComponent>
#include <QTest>

#include <cmath>

#include "app/core/asset_paths.h"
#include "app/features/quran/reader/flow_text_item.h"
#include "app/features/quran/reader/mushaf_view.h"
#include "app/state/providers.h"
#include "app/theme/fonts.h"
#include "app/ui/screen/screen_context.h"

namespace kalimor::test {

bool hasShippedContent(const QString& file)
{
    return QFile::exists(defaultAssetsDir() + QStringLiteral("/db/") + file);
}

std::unique_ptr<TestApp> openShippedContent(TestAppOptions options)
{
    // A local static is initialised once, so the fonts are registered one time per process however
    // many apps are opened. The comma expression merely supplies a value to store.
    static const bool fonts = (registerFonts(defaultAssetsDir() + QStringLiteral("/fonts")), true);
    (void)fonts;
    // Replaces any assets folder the caller has set in the options.
    options.assetsDir = defaultAssetsDir();
    auto app = std::make_unique<TestApp>(options);
    app->providers().data.watchDb();
    // Keeps the event loop running while it waits, up to 20 seconds. On timeout the caller gets
    // null and the app is destroyed.
    if (!QTest::qWaitFor([&] { return app->root().screenContext().ready(); }, 20000))
        return nullptr;
    return app;
}

QString openQuranTab(WorkspaceProviders& workspace, int surah)
{
    TabsNotifier& tabs = workspace.tabsProvider;
    tabs.open(
        [surah](const QString& id) {
            WorkspaceTab tab;
            tab.id = id;
            tab.kind = TabKind::quran;
            tab.title = QStringLiteral("Quran");
            tab.surah = surah;
            return tab;
        },
        false);
    // The id is generated inside tabs.open and passed to the builder, so it is read back from the
    // active tab.
    return tabs.get().active().id;
}

ShownView::~ShownView()
{
    reset();
}

// The item goes first, then its window, and the engine last, because objects created from QML must
// not outlive their engine.
void ShownView::reset()
{
    item_.reset();
    window_.reset();
    engine_.reset();
}

bool ShownView::show(const QString& modulePath, const QVariantMap& properties, QSize size, const QColor& background,
                     QString* error)
{
    reset();
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(engine_.get(), QUrl(QStringLiteral("qrc:/qt/qml/Kalimor/") + modulePath));
    // Initial properties are set before creation completes, so the view's required properties and
    // first bindings already see them.
    QObject* made = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    item_.reset(qobject_cast<QQuickItem*>(made));
    if (!item_) {
        // The cast gives null for an object that is not a visual item. Nothing owns that object
        // yet, so it is deleted here; deleting null does nothing.
        delete made;
        *error = component.errorString();
        return false;
    }
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(size);
    window_->setColor(background);
    // Sets the visual parent only; item_ still owns the item.
    item_->setParentItem(window_->contentItem());
    item_->setSize(size);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) {
        *error = QStringLiteral("the window was not exposed");
        return false;
    }
    return true;
}

// Searches depth first and returns the first match, hidden items included. Use shownItems when
// visibility matters.
QQuickItem* findItem(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

namespace {

void collectShown(QQuickItem* item, const QString& name, QList<QQuickItem*>& out)
{
    // Skips the whole subtree, since children of a hidden or fully transparent item cannot be seen
    // either.
    if (!item || !item->isVisible() || item->opacity() == 0)
        return;
    if (item->objectName() == name)
        out.append(item);
    for (QQuickItem* child : item->childItems())
        collectShown(child, name, out);
}

void collectFlowTexts(QQuickItem* item, QList<FlowTextItem*>& out)
{
    if (!item || !item->isVisible())
        return;
    if (auto* flow = qobject_cast<FlowTextItem*>(item); flow && flow->width() > 0)
        out.append(flow);
    for (QQuickItem* child : item->childItems())
        collectFlowTexts(child, out);
}

} // namespace

QList<QQuickItem*> shownItems(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> out;
    collectShown(root, name, out);
    return out;
}

// Finds the first box of a verse in scene coordinates. It gives nothing if no visible flow text
// has laid the verse out.
std::optional<QRectF> shownVerseStart(QQuickItem* root, int surah, int ayah)
{
    QList<FlowTextItem*> flows;
    collectFlowTexts(root, flows);
    for (FlowTextItem* flow : flows) {
        const FlowTextLayout* layout = flow->flowLayout();
        if (flow->basmala() || flow->surah() != surah || !flow->ayahs().contains(ayah) || !layout)
            continue;
        for (const FlowSegment& s : layout->segments()) {
            if (s.ayah != ayah)
                continue;
            const std::optional<QRectF> box = layout->firstBox(s.start, s.end);
            if (!box)
                return std::nullopt;
            // The box is relative to the paragraph, so the paragraph's origin is added before
            // mapping from item to scene.
            return QRectF(flow->mapToScene(box->topLeft() + flow->paragraphOrigin()), box->size());
        }
    }
    return std::nullopt;
}

bool jumpLanded(const MushafViewState& reader, QQuickItem* list, int surah, int ayah)
{
    const IndexScrollController* scroll = reader.scroller();
    // A moving list has not landed, and a list without height would make the division below
    // meaningless.
    if (!scroll || scroll->isAnimating() || !list || list->height() <= 0)
        return false;
    // A fraction of the list's height: for a list 1000 high it allows just under 2 units.
    constexpr double kTolerance = 0.002;
    // Verse 1 belongs at the very top; later verses stop at the reader's jump alignment.
    const double alignment = ayah > 1 ? MushafViewState::kJumpAlignment : 0.0;
    if (const std::optional<QRectF> verse = ayah > 1 ? shownVerseStart(list, surah, ayah) : std::nullopt) {
        // With the list's top at 100, a height of 800 and the verse at 300, this gives (300 - 100)
        // / 800 = 0.25.
        const double top = (verse->top() - list->mapToScene(QPointF(0, 0)).y()) / list->height();
        return std::abs(top - alignment) < kTolerance;
    }
    // Used for verse 1 and for verses with no box on screen: the list entry holding the verse is
    // measured instead. If that entry is not visible, the jump has not landed.
    const int index = reader.indexFor(surah, ayah);
    for (const VisibleItem& v : scroll->visibleItems()) {
        if (v.index == index)
            return std::abs(v.leading - alignment) < kTolerance;
    }
    return false;
}

} // namespace kalimor::test
