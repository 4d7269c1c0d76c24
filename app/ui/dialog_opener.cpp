/*
 * Creates a QML dialog from a URL, opens it through its DialogLink and deletes it after it reports
 * closing. openDialog does the creation; DialogOpener adds the limit of one dialog at a time and
 * the clean-up.
 */
#include "app/ui/dialog_opener.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace kalimor {

OpenedDialog openDialog(QQuickItem* viewContext, const QUrl& url, const QVariantMap& initialProperties)
{
    QQmlEngine* engine = viewContext ? qmlEngine(viewContext) : nullptr;
    if (!engine) {
        qWarning().noquote() << "openDialog: the item is not in a QML scene";
        return {};
    }
    QQmlComponent component(engine, url);
    // Parented before it completes, so that the popup finds its window.
    QObject* dialog = component.beginCreate(qmlContext(viewContext));
    if (!dialog) {
        qWarning().noquote() << "openDialog:" << component.errorString();
        return {};
    }
    dialog->setParent(viewContext);
    // Must come between beginCreate and completeCreate, so that the values are in place before the
    // dialog completes.
    if (!initialProperties.isEmpty())
        component.setInitialProperties(dialog, initialProperties);
    component.completeCreate();
    // Searches the whole object tree below the dialog, so the link may be nested.
    auto* link = dialog->findChild<DialogLink*>();
    if (!link) {
        qWarning().noquote() << "openDialog:" << url.toString() << "holds no DialogLink";
        delete dialog;
        return {};
    }
    link->requestOpen();
    return {dialog, link};
}

DialogOpener::DialogOpener(QUrl url, QObject* parent) : QObject(parent), url_(std::move(url)) {}

bool DialogOpener::open(QQuickItem* viewContext, const QVariantMap& initialProperties)
{
    if (dialog_)
        return false;
    const OpenedDialog opened = openDialog(viewContext, url_, initialProperties);
    if (!opened)
        return false;
    dialog_ = opened.dialog;
    link_ = opened.link;
    QObject* dialog = opened.dialog;
    // Clearing dialog_ lets open() work again at once. The deletion is deferred because the signal
    // comes from an object inside the dialog, which must outlive its own emission.
    connect(opened.link, &DialogLink::closed, this, [this, dialog] {
        if (dialog == dialog_)
            dialog_.clear();
        dialog->deleteLater();
    });
    return true;
}

void DialogOpener::closeDialog()
{
    // Only a request: dialog_ stays set until the link emits closed().
    if (link_)
        link_->requestClose();
}

} // namespace kalimor
