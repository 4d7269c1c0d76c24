#include "tests/support/content_views.h"

#include <QFile>
#include <QQmlComponent>
#include <QTest>

#include "app/core/asset_paths.h"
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
    static const bool fonts = (registerFonts(defaultAssetsDir() + QStringLiteral("/fonts")), true);
    (void)fonts;
    options.assetsDir = defaultAssetsDir();
    auto app = std::make_unique<TestApp>(options);
    app->providers().data.watchDb();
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
    return tabs.get().active().id;
}

ShownView::~ShownView()
{
    reset();
}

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
    QObject* made = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    item_.reset(qobject_cast<QQuickItem*>(made));
    if (!item_) {
        delete made;
        *error = component.errorString();
        return false;
    }
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(size);
    window_->setColor(background);
    item_->setParentItem(window_->contentItem());
    item_->setSize(size);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) {
        *error = QStringLiteral("the window was not exposed");
        return false;
    }
    return true;
}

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
    if (!item || !item->isVisible() || item->opacity() == 0)
        return;
    if (item->objectName() == name)
        out.append(item);
    for (QQuickItem* child : item->childItems())
        collectShown(child, name, out);
}

} // namespace

QList<QQuickItem*> shownItems(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> out;
    collectShown(root, name, out);
    return out;
}

} // namespace kalimor::test
