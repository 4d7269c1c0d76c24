#include "app/main.h"

#include <QDebug>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickView>
#include <QStandardPaths>

#include <memory>

#include "app/core/asset_paths.h"
#include "app/core/edge.h"
#include "app/state/providers.h"
#include "app/core/qml_preset.h"
#include "app/theme/fonts.h"
#include "app/theme/theme.h"
#include "app/features/startup/bootstrap.h"
#include "app/features/startup/start_up.h"
#include "app/state/qml/quran_state_qml.h"
#include "app/state/qml/workspace_qml.h"
#include "app/platform/appcast_update_service.h"

namespace kalimor {

const char* rootViewUrl()
{
    return "qrc:/qt/qml/Kalimor/KalimorApp.qml";
}

int appMain(QQuickView& view, ServiceRegistry& services)
{
    // The toolkit's binding: the view and its engine exist. The locale handed
    // to the toolkit is English (United States) only; our own texts are German.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    view.engine()->setUiLanguage(QStringLiteral("en_US"));

    // Updates: feed, schedule, and a check in the background that start-up
    // does not wait for. A host without the service starts all the same.
    if (services.hasUpdates())
        atEdgeVoid("start-up: update service", [&] { configureUpdates(services.updates(), updateBaseUrl()); });

    // The preference store, the saved workspace read once, and the container
    // with the start values of this run, all before any listener or view.
    // It lives as long as the process; the view is torn down with it.
    static std::unique_ptr<Providers> providers;
    providers = startProviders(
        services, ProviderPaths{defaultAssetsDir(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)},
        buildStartUpSettings());

    registerFonts(providers->paths.assetsDir + QStringLiteral("/fonts"));
    // QML singletons: owned by C++, children of the view's engine so they go with it.
    QmlPreset<Theme>::set(new Theme(providers->appThemeProvider, view.engine()));
    QmlPreset<Bootstrap>::set(new Bootstrap(*providers, view.engine()));
    QmlPreset<Workspace>::set(new Workspace(providers->workspace, view.engine()));
    QmlPreset<QuranState>::set(new QuranState(providers->quran, view.engine()));

    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QString::fromLatin1(rootViewUrl())));
    if (view.status() == QQuickView::Error) {
        for (const auto& e : view.errors())
            qCritical().noquote() << e.toString();
        return 1;
    }
    return 0;
}

} // namespace kalimor
