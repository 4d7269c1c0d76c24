#include "app/main.h"

#include <QLocale>
#include <QQmlEngine>
#include <QQuickView>
#include <QStandardPaths>

#include "app/app_root.h"
#include "app/core/asset_paths.h"
#include "app/core/edge.h"
#include "app/features/account/startup/start_up.h"
#include "app/l10n/qt_translations.h"
#include "app/platform/appcast_update_service.h"
#include "app/state/providers.h"
#include "app/theme/fonts.h"
#include "app/ui/style.h"

namespace kalimor {

const char* rootViewUrl()
{
    return AppRoot::kRootViewUrl;
}

std::unique_ptr<AppRoot> appMain(QQuickView& view, ServiceRegistry& services)
{
    // The toolkit's binding: the view and its engine exist. The locale handed
    // to the toolkit is English (United States) only; our own texts are German.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    view.engine()->setUiLanguage(QStringLiteral("en_US"));
    // Qt's own dialogs and menus in German all the same.
    installQtGermanTranslations();

    // Updates: feed, schedule, and a check in the background that start-up
    // does not wait for. A host without the service starts all the same.
    if (services.hasUpdates())
        atEdgeVoid("start-up: update service", [&] { configureUpdates(services.updates(), updateBaseUrl()); });

    // The preference store, the saved workspace read once, and the container
    // with the start values of this run, all before any listener or view.
    auto root = std::make_unique<AppRoot>(startProviders(
        services, ProviderPaths{defaultAssetsDir(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)},
        buildStartUpSettings()));
    // Before the root view imports the Controls module, which reads the style once.
    useKalimorStyle();
    // The fonts are registered while the engine reads the views' types.
    root->startLoading(view);
    registerFonts(root->providers().paths.assetsDir + QStringLiteral("/fonts"));
    if (!root->show(view))
        return nullptr;
    return root;
}

} // namespace kalimor
