#pragma once

// The composition root: the state container of one run and the UI layer
// around it (the screens' context and the QML wrappers of the cells), built
// in one place for the program and for the tests. It hands every QML
// singleton its instance before any QML can read one.
//
// Teardown runs in the reverse order, and completely before the application
// object and the service registry go (their owner destroys this first): the
// root view is taken down while everything it reads still stands, then the
// wrappers, then the container with every cell, the databases and the account.

#include <QPointer>

#include <memory>

#include "app/core/export.h"

class QQmlComponent;
class QQuickView;

namespace kalimor {

class Bootstrap;
class Changes;
class Panes;
class Providers;
class QuranState;
class ScreenContext;
class Selection;
class SplitColumns;
class Tabs;
class Theme;

class KALIMOR_APP_EXPORT AppRoot {
public:
    // Where the root view lives in the compiled QML module.
    static constexpr const char* kRootViewUrl = "qrc:/qt/qml/Kalimor/App/KalimorApp.qml";

    explicit AppRoot(std::unique_ptr<Providers> providers);
    ~AppRoot();
    AppRoot(const AppRoot&) = delete;
    AppRoot& operator=(const AppRoot&) = delete;

    // Starts reading the root view's compiled types on the engine's loading
    // thread, so that the caller's other start-up work runs beside it and
    // show() finds them read or nearly so.
    void startLoading(QQuickView& view);
    // Loads the root view into `view` (which must outlive this root, or be
    // destroyed with its content first). False, with the errors logged, when
    // the root view did not load.
    bool show(QQuickView& view);

    Providers& providers() { return *providers_; }
    ScreenContext& screenContext() { return *screenContext_; }
    Theme& theme() { return *theme_; }
    Bootstrap& bootstrap() { return *bootstrap_; }
    Tabs& tabs() { return *tabs_; }
    SplitColumns& splitColumns() { return *splitColumns_; }
    Panes& panes() { return *panes_; }
    Selection& selection() { return *selection_; }
    Changes& changes() { return *changes_; }
    QuranState& quranState() { return *quranState_; }

private:
    void presetSingletons();
    void clearSingletons();

    QPointer<QQuickView> view_;
    std::unique_ptr<QQmlComponent> loading_;
    std::unique_ptr<Providers> providers_;
    std::unique_ptr<ScreenContext> screenContext_;
    std::unique_ptr<Theme> theme_;
    std::unique_ptr<Bootstrap> bootstrap_;
    std::unique_ptr<Tabs> tabs_;
    std::unique_ptr<SplitColumns> splitColumns_;
    std::unique_ptr<Panes> panes_;
    std::unique_ptr<Selection> selection_;
    std::unique_ptr<Changes> changes_;
    std::unique_ptr<QuranState> quranState_;
};

} // namespace kalimor
