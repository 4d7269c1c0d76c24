/*
 * Turns a QML snippet into an image under a chosen theme and keeps a copy as a PNG. The
 * constructor readies one app, the fonts and one QML engine, which later renders share, so a theme
 * set by one call stays set after it. A render sets the theme, waits for its animation, builds the
 * scene, draws it and saves it, and gives up with a null image at the first step that fails.
 */
#include "tests/ui/reading/themed_render.h"

#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

#include "app/core/asset_paths.h"
#include "app/state/providers.h"
#include "app/theme/fonts.h"
#include "app/theme/theme.h"
#include "tests/support/render.h"

namespace kalimor::test {

ThemedRender::ThemedRender() : app_(std::make_unique<TestApp>())
{
    registerFonts(defaultAssetsDir() + QStringLiteral("/fonts"));
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
}

QImage ThemedRender::render(const QString& area, const QString& name, const QString& snippet, QSize size,
                            AppTheme theme, QString* error)
{
    app_->providers().appThemeProvider.set(theme);
    // A picture taken during the change of theme would show colours between the two, different
    // from run to run.
    if (!QTest::qWaitFor([&] { return !app_->theme().isAnimating(); }, 2000)) {
        if (error)
            *error = QStringLiteral("the theme did not settle");
        return {};
    }
    const QString source = QStringLiteral("import QtQuick\nimport Kalimor\nimport Kalimor.Reading\nimport Kalimor.Quran\nimport Kalimor.Study\nimport Kalimor.Library\nimport Kalimor.Shell\nimport Kalimor.Account\nRectangle {\n color: Theme.colors.surface\n%1\n}\n")
                               .arg(snippet);
    QQmlComponent component(engine_.get());
    component.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/render/%1.qml").arg(name)));
    std::unique_ptr<QObject> object(component.create());
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (!item) {
        if (error)
            *error = component.errorString();
        return {};
    }
    const QImage image = renderItem(item, size);
    const QString dir = QStringLiteral(KALIMOR_RENDER_DIR "/") + area;
    QDir().mkpath(dir);
    // The theme is part of the file name, so the light and the dark picture of one scene do not
    // overwrite each other.
    if (!image.isNull() && !image.save(QDir(dir).filePath(name + u'-' + appThemeName(theme) + QStringLiteral(".png")))) {
        if (error)
            *error = QStringLiteral("could not save %1").arg(name);
        return {};
    }
    return image;
}

} // namespace kalimor::test
