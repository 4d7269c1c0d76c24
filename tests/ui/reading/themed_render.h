#pragma once

// Renders a small QML scene on the theme's surface, in a given theme, for the
// reading aids' and the ornaments' render tests: the scene is a snippet of
// items placed in a full-size Rectangle of `Theme.colors.surface`.

#include <QImage>
#include <QQmlEngine>
#include <QSize>
#include <QString>

#include <memory>

#include "app/theme/app_theme.h"
#include "tests/support/test_app.h"

namespace kalimor::test {

class ThemedRender {
public:
    ThemedRender();

    TestApp& app() { return *app_; }
    QQmlEngine& engine() { return *engine_; }

    // The snippet rendered at `size` in `theme`, saved as `name`.png in the
    // build tree's render folder `area`; a null image when it failed, with
    // the reason in `error`.
    QImage render(const QString& area, const QString& name, const QString& snippet, QSize size, AppTheme theme,
                  QString* error = nullptr);

private:
    std::unique_ptr<TestApp> app_;
    std::unique_ptr<QQmlEngine> engine_;
};

} // namespace kalimor::test
