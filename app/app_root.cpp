/*
 * Builds the objects that QML reads on top of one Providers container, publishes them through
 * QmlPreset, loads the root view and takes everything down again. The constructor returns with the
 * presets in place, so both loading calls find them set. startLoading is an optional head start
 * for show, which loads the same URL through the same engine. The destructor empties the view,
 * nulls the presets and only then frees the objects behind them.
 */
#include "app/app_root.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>

#include "app/core/qml_preset.h"
#include "app/features/account/startup/bootstrap.h"
#include "app/state/account/account.h"
#include "app/state/account/account_provider.h"
#include "app/state/providers.h"
#include "app/state/qml/changes_qml.h"
#include "app/state/qml/panes_qml.h"
#include "app/state/qml/quran_state_qml.h"
#include "app/state/qml/selection_qml.h"
#include "app/state/qml/split_columns_qml.h"
#include "app/state/qml/tabs_qml.h"
#include "app/theme/theme.h"
#include "app/ui/screen/screen_context.h"

namespace kalimor {

// `providers` must not be null, since the body dereferences it at once.
AppRoot::AppRoot(std::unique_ptr<Providers> providers) : providers_(std::move(providers))
{
    Providers& p = *providers_;
    AccountProvider& account = p.accountProvider;
    // Comes before the screen context, whose parts dereference theme_.
    theme_ = std::make_unique<Theme>(p.appThemeProvider);
    // The last part is a lambda, so the account is looked up at each call and not fixed here; it
    // yields null while the account is not overridden.
    screenContext_ = std::make_unique<ScreenContext>(ScreenContext::Parts{
        p.data,
        p.appThemeProvider,
        *theme_,
        p.quran,
        p.workspace,
        p.userData,
        p.services,
        p.audioControllerProvider,
        [&account]() -> AccountNotifier* { return account.isOverridden() ? &account.notifier() : nullptr; },
    });
    bootstrap_ = std::make_unique<Bootstrap>(p);
    tabs_ = std::make_unique<Tabs>(p.workspace);
    splitColumns_ = std::make_unique<SplitColumns>(p.workspace);
    panes_ = std::make_unique<Panes>(p.workspace);
    selection_ = std::make_unique<Selection>(p.workspace);
    changes_ = std::make_unique<Changes>(p.workspace);
    quranState_ = std::make_unique<QuranState>(p.quran);
    // Comes last because it copies raw pointers out of the members filled above.
    presetSingletons();
}

AppRoot::~AppRoot()
{
    // The view's items run their destruction handlers against the state, so
    // they go while it stands.
    if (view_)
        view_->setSource(QUrl());
    // The presets are static and outlive this root. Once they are null, a late take() logs and
    // returns null instead of a dangling pointer.
    clearSingletons();
    quranState_.reset();
    changes_.reset();
    selection_.reset();
    panes_.reset();
    splitColumns_.reset();
    tabs_.reset();
    bootstrap_.reset();
    theme_.reset();
    screenContext_.reset();
    // Goes last, since the wrappers above were built on its cells.
    providers_.reset();
}

// There is one preset per type in the process, so a second root alive at the same time would
// replace these pointers.
void AppRoot::presetSingletons()
{
    QmlPreset<ScreenContext>::set(screenContext_.get());
    QmlPreset<Theme>::set(theme_.get());
    QmlPreset<Bootstrap>::set(bootstrap_.get());
    QmlPreset<Tabs>::set(tabs_.get());
    QmlPreset<SplitColumns>::set(splitColumns_.get());
    QmlPreset<Panes>::set(panes_.get());
    QmlPreset<Selection>::set(selection_.get());
    QmlPreset<Changes>::set(changes_.get());
    QmlPreset<QuranState>::set(quranState_.get());
    // The account is made here, not at its first read, so that its QML
    // singleton exists before the root view loads.
    if (providers_->accountProvider.isOverridden())
        QmlPreset<AccountNotifier>::set(&providers_->accountProvider.notifier());
}

void AppRoot::clearSingletons()
{
    // Cleared without asking whether the account was overridden; if it was never set, this changes
    // nothing.
    QmlPreset<AccountNotifier>::set(nullptr);
    QmlPreset<QuranState>::set(nullptr);
    QmlPreset<Changes>::set(nullptr);
    QmlPreset<Selection>::set(nullptr);
    QmlPreset<Panes>::set(nullptr);
    QmlPreset<SplitColumns>::set(nullptr);
    QmlPreset<Tabs>::set(nullptr);
    QmlPreset<Bootstrap>::set(nullptr);
    QmlPreset<Theme>::set(nullptr);
    QmlPreset<ScreenContext>::set(nullptr);
}

void AppRoot::startLoading(QQuickView& view)
{
    // Added before the component resolves its imports, and again in show(), which may run without
    // this call.
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    loading_ = std::make_unique<QQmlComponent>(view.engine(), QUrl(QString::fromLatin1(kRootViewUrl)),
                                               QQmlComponent::Asynchronous);
}

bool AppRoot::show(QQuickView& view)
{
    // A QPointer turns null if the view is deleted first, and the destructor then skips it.
    view_ = &view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    // The engine's cache holds the types read so far; the view waits for
    // the rest.
    view.setSource(QUrl(QString::fromLatin1(kRootViewUrl)));
    // Released only now, so that what it read stays referenced until setSource has run.
    loading_.reset();
    if (view.status() == QQuickView::Error) {
        for (const auto& e : view.errors())
            qCritical().noquote() << e.toString();
        // view_ stays set, so the destructor also empties a view that failed to load.
        return false;
    }
    return true;
}

} // namespace kalimor
