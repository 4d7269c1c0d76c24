#include "app/main.h"

#include <QDebug>
#include <QQmlEngine>
#include <QQuickView>
#include <QStandardPaths>

#include <memory>

#include "app/core/asset_paths.h"
#include "app/core/providers.h"
#include "app/core/qml_preset.h"
#include "app/theme/fonts.h"
#include "app/theme/theme.h"

namespace kalimor {

const char* rootViewUrl()
{
    return "qrc:/qt/qml/Kalimor/KalimorApp.qml";
}

int appMain(QQuickView& view, ServiceRegistry& services)
{
    // The container lives as long as the process; the view is torn down with it.
    static std::unique_ptr<Providers> providers;
    providers = std::make_unique<Providers>(
        services, ProviderPaths{defaultAssetsDir(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)});

    registerFonts(providers->paths.assetsDir + QStringLiteral("/fonts"));
    // QML singletons: owned by C++, children of the view's engine so they go with it.
    QmlPreset<Theme>::set(new Theme(providers->appThemeProvider, view.engine()));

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
