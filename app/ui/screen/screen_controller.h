#pragma once

// The base of every screen's C++ class. A screen is created by QML (one
// instance per tab or dialog), gets its context and its inputs as properties
// in any order, and refreshes once it is complete: after QML has set every
// initial property, or at once when it is made from C++. Later changes of an
// input or of the context refresh again. `refresh` runs only when a context is
// set, and every refresh runs at the edge: a failure is logged and the
// screen keeps what it showed.

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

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

private:
    QPointer<ScreenContext> context_;
    QMetaObject::Connection readyLink_;
    bool complete_ = true;
};

} // namespace kalimor
