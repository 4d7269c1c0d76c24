#include "app/features/shell/settings/dialog_opener.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace kalimor {

DialogOpener::DialogOpener(QUrl url, QObject* parent) : QObject(parent), url_(std::move(url)) {}

bool DialogOpener::open(QQuickItem* viewContext)
{
    if (dialog_)
        return false;
    QQmlEngine* engine = viewContext ? qmlEngine(viewContext) : nullptr;
    if (!engine) {
        qWarning().noquote() << "DialogOpener: the item is not in a QML scene";
        return false;
    }
    QQmlComponent component(engine, url_);
    // Parented before it completes, so that the popup finds its window; the
    // view owns it, so a view torn down (a sign-out) takes its dialog along.
    QObject* dialog = component.beginCreate(qmlContext(viewContext));
    if (!dialog) {
        qWarning().noquote() << "DialogOpener:" << component.errorString();
        return false;
    }
    dialog->setParent(viewContext);
    component.completeCreate();
    dialog_ = dialog;
    // The popup's own signal; the module's dialogs are all Popups.
    connect(dialog, SIGNAL(closed()), this, SLOT(release()));
    QMetaObject::invokeMethod(dialog, "open");
    return true;
}

void DialogOpener::release()
{
    if (QObject* dialog = sender()) {
        if (dialog == dialog_)
            dialog_.clear();
        dialog->deleteLater();
    }
}

void DialogOpener::closeDialog()
{
    if (dialog_)
        QMetaObject::invokeMethod(dialog_, "close");
}

} // namespace kalimor
