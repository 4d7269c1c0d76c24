#pragma once

// One way to open the workspace's modal dialogs (QML Popups of the modules)
// over the window a view is shown in. Every such dialog holds a `DialogLink`:
// C++ asks the popup through it to open and close, and hears through it when
// the popup has closed, with typed signals on both sides.

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace kalimor {

// Declared inside a dialog's popup: `DialogLink { onOpenRequested: popup.open()
// ... }`, and the popup's `onClosed` calls `closed()`.
class DialogLink : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    void requestOpen() { Q_EMIT openRequested(); }
    void requestClose() { Q_EMIT closeRequested(); }

Q_SIGNALS:
    // To the popup: open, or close, now.
    void openRequested();
    void closeRequested();
    // From the popup, once it has closed.
    void closed();
};

struct OpenedDialog {
    QObject* dialog = nullptr;
    DialogLink* link = nullptr;
    explicit operator bool() const { return dialog && link; }
};

// Makes the dialog of `url` with `initialProperties` over the window of
// `viewContext` (parented to it, so a view torn down takes its dialog along)
// and asks it to open. Nothing (with a developer line) when the item is not
// in a QML scene, the file fails or the dialog holds no link.
OpenedDialog openDialog(QQuickItem* viewContext, const QUrl& url, const QVariantMap& initialProperties = {});

// Opens one dialog and releases it once it has closed. While it is open,
// another request opens nothing: the open dialog holds the focus.
class DialogOpener : public QObject {
    Q_OBJECT
public:
    DialogOpener(QUrl url, QObject* parent = nullptr);

    // The dialog now open, or null.
    QObject* dialog() const { return dialog_; }

protected:
    // Opens the dialog over the window of `viewContext`; false when one is
    // open already or it could not be opened.
    bool open(QQuickItem* viewContext, const QVariantMap& initialProperties = {});
    // Closes the open dialog, if any.
    void closeDialog();

private:
    const QUrl url_;
    QPointer<QObject> dialog_;
    QPointer<DialogLink> link_;
};

} // namespace kalimor
