#pragma once

// Opens one of the workspace's modal dialogs (a QML Popup of the module) over
// the window a view is shown in, and releases it once it has closed. While
// it is open, another request opens nothing: the open dialog holds the focus.

#include <QObject>
#include <QPointer>
#include <QUrl>

class QQuickItem;

namespace kalimor {

class DialogOpener : public QObject {
    Q_OBJECT
public:
    DialogOpener(QUrl url, QObject* parent = nullptr);

    // The dialog now open, or null.
    QObject* dialog() const { return dialog_; }

protected:
    // Opens the dialog over the window of `viewContext`; false (with a
    // developer line) when the item is not in a QML scene or the file fails.
    bool open(QQuickItem* viewContext);
    // Closes the open dialog, if any.
    void closeDialog();

private Q_SLOTS:
    void release();

private:
    const QUrl url_;
    QPointer<QObject> dialog_;
};

} // namespace kalimor
