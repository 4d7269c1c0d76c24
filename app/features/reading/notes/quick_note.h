#pragma once

// The quick-note dialog: a free text for one verse, stored as a new verse
// note. Every save adds a note; notes are never edited. The view is
// QuickNoteDialog.qml beside this file, opened by `showQuickNoteDialog` (C++
// callers) or `QuickNote.show` (QML callers).

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "app/ui/screen/screen_controller.h"

class QQuickItem;

namespace kalimor {

class QuickNoteDialogState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int surah READ surah WRITE setSurah NOTIFY surahChanged)
    Q_PROPERTY(int ayah READ ayah WRITE setAyah NOTIFY ayahChanged)
    // "Notiz · <German name> <surah>:<ayah>".
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    // Why the last save failed, in German; empty after a save that worked.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    using ScreenController::ScreenController;

    int surah() const { return surah_; }
    void setSurah(int surah);
    int ayah() const { return ayah_; }
    void setAyah(int ayah);
    QString title() const { return title_; }
    QString error() const { return error_; }

    // Stores the trimmed text as a note of the verse, committed before this
    // returns; a blank text stores nothing. Whether a note was stored; when
    // the database refused it, `error` says why and the view keeps the text.
    Q_INVOKABLE bool save(const QString& text);
    // The view calls this once the dialog has closed.
    Q_INVOKABLE void finish() { Q_EMIT finished(); }

Q_SIGNALS:
    void surahChanged();
    void ayahChanged();
    void titleChanged();
    void errorChanged();
    void finished();

protected:
    void refresh() override;

private:
    int surah_ = 0;
    int ayah_ = 0;
    QString title_;
    QString error_;
};

// Opens the dialog for the verse over the window that `viewContext` is
// shown in; `closed` runs once it has closed (saved or not), after which the
// dialog is released. Nothing opens (and `closed` runs at once) when the
// item is not part of a QML scene.
void showQuickNoteDialog(QQuickItem* viewContext, int surah, int ayah, std::function<void()> closed = {});

// `showQuickNoteDialog` for QML: `QuickNote.show(item, surah, ayah)`.
class QuickNote : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE void show(QQuickItem* viewContext, int surah, int ayah);
};

} // namespace kalimor
