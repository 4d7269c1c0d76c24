#pragma once

// The base of every screen's C++ class. A screen is created by QML (one
// instance per tab or dialog), gets its context and its inputs as properties
// in any order, and refreshes once it is complete: after QML has set every
// initial property, or at once when it is made from C++. Later changes of an
// input or of the context refresh again. `refresh` runs only when a context is
// set, and every refresh runs at the edge: a failure is logged and the
// screen keeps what it showed.
//
// A screen listens to its context's cells through `watch`, from
// `watchContext`: the base makes the watches once for each context it is
// given and drops them when the context changes or the screen ends, so that
// no screen keeps a listener on cells it no longer shows.

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/core/cell.h"
#include "app/core/edge.h"
#include "app/ui/screen/screen_context.h"

namespace kalimor {

class ScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    QML_UNCREATABLE("A screen's controller is created as its own type")
    Q_PROPERTY(kalimor::ScreenContext* context READ context WRITE setContext NOTIFY contextChanged)

public:
    explicit ScreenController(QObject* parent = nullptr);

    ScreenContext* context() const { return context_; }
    void setContext(ScreenContext* context);

    void classBegin() override { complete_ = false; }
    void componentComplete() override;

Q_SIGNALS:
    void contextChanged();

protected:
    // Reads what the screen shows, from its inputs and the context. Called
    // through `requestRefresh`, never before the screen is complete.
    virtual void refresh() {}
    // Setters of inputs call this after storing the new value.
    void requestRefresh();
    // Whether the context is set and the databases are open.
    bool hasRepo() const { return context_ && context_->ready(); }

    // Makes the screen's watches on `context` (and any one-off work that goes
    // with them). Called once for each new context, at its first refresh and
    // just before it, after the earlier context's watches were dropped.
    virtual void watchContext(ScreenContext& context) { Q_UNUSED(context); }
    // A screen whose handlers act on requests only once it can read (a jump
    // heard before the databases open would be lost) makes its watches at the
    // first refresh with the databases open.
    virtual bool watchesWaitForRepo() const { return false; }

    // Calls `fn` after each write of `cell` (a `Cell<T>`, or anything with the
    // same `listen`), until the context changes or the screen ends. `fn` takes
    // the previous and the next value, or nothing. Each call runs inside the
    // writer's `set`, so it runs at the edge under `where`: a failure is
    // logged and the next write is heard as usual.
    template <typename Source, typename Fn>
    void watch(Source& cell, const char* where, Fn fn)
    {
        watches_.push_back(
            cell.listen([where, fn = std::move(fn)](const auto& previous, const auto& next) {
                atEdgeVoid(where, [&] {
                    if constexpr (std::is_invocable_v<const Fn&, decltype(previous), decltype(next)>)
                        std::invoke(fn, previous, next);
                    else
                        std::invoke(fn);
                });
            }));
    }
    // Drops every watch at once, for a screen whose teardown must hear
    // nothing more before its own members go.
    void dropWatches();

private:
    QPointer<ScreenContext> context_;
    // The context the watches were made on.
    QPointer<ScreenContext> watched_;
    std::vector<Subscription> watches_;
    QMetaObject::Connection readyLink_;
    bool complete_ = true;
};

} // namespace kalimor
