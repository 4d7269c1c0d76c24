/*
 * Keeps the note dialog's title in step with its verse, stores the typed text through UserData,
 * and opens the dialog for C++ and QML callers. Setting surah or ayah requests a refresh, which
 * rebuilds the title from the repo's surah names. A save reports back through its return value and
 * `error`. When the view calls finish(), the connection made at opening schedules the dialog's
 * deletion and runs the caller's callback.
 */
#include "app/features/reading/notes/quick_note.h"

#include <QQuickItem>

#include "app/core/edge.h"
#include "app/data/repo.h"
#include "app/l10n/strings.h"
#include "app/state/user_data.h"
#include "app/ui/dialog_opener.h"

namespace kalimor {

namespace {
const QUrl kDialogUrl(QStringLiteral("qrc:/qt/qml/Kalimor/Reading/notes/QuickNoteDialog.qml"));
} // namespace

void QuickNoteDialogState::setSurah(int surah)
{
    if (surah_ == surah)
        return;
    surah_ = surah;
    Q_EMIT surahChanged();
    requestRefresh();
}

void QuickNoteDialogState::setAyah(int ayah)
{
    if (ayah_ == ayah)
        return;
    ayah_ = ayah;
    Q_EMIT ayahChanged();
    requestRefresh();
}

void QuickNoteDialogState::refresh()
{
    QString name;
    if (hasRepo()) {
        for (const Surah& s : context()->repo().surahs()) {
            if (s.id == surah_) {
                name = s.nameDe;
                break;
            }
        }
    }
    // Without a repo or a matching surah the name stays empty and the numbers still show: 2:255
    // gives "Notiz ·  2:255", with two spaces.
    const QString title = QStringLiteral("Notiz · ") + name + QLatin1Char(' ') + QString::number(surah_)
                          + QLatin1Char(':') + QString::number(ayah_);
    if (title_ == title)
        return;
    title_ = title;
    Q_EMIT titleChanged();
}

bool QuickNoteDialogState::save(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Both numbers start at 0, so a dialog whose verse was never set is refused here. This return
    // leaves `error_` as it was.
    if (trimmed.isEmpty() || !hasRepo() || surah_ < 1 || ayah_ < 1)
        return false;
    QString error;
    bool saved = false;
    try {
        context()->userData().addNote(surah_, ayah_, trimmed);
        saved = true;
    } catch (const std::exception& e) {
        logEdgeFailure("QuickNoteDialogState::save", &e);
        error = S::noteNotSaved().arg(writeFailureCause(e));
    }
    // `error` is still empty after a successful write, so this also clears the message of an
    // earlier failure.
    if (error_ != error) {
        error_ = error;
        Q_EMIT errorChanged();
    }
    return saved;
}

void showQuickNoteDialog(QQuickItem* viewContext, int surah, int ayah, std::function<void()> closed)
{
    const OpenedDialog opened =
        openDialog(viewContext, kDialogUrl, {{QStringLiteral("surah"), surah}, {QStringLiteral("ayah"), ayah}});
    auto* note = opened ? opened.dialog->property("note").value<QuickNoteDialogState*>() : nullptr;
    if (!note) {
        // With no note state there is no `finished` to wait for, so the dialog is deleted here and
        // `closed` runs at once.
        if (opened)
            delete opened.dialog;
        if (closed)
            closed();
        return;
    }
    QObject* dialog = opened.dialog;
    // The dialog is the connection's context object: if it is destroyed first, the connection goes
    // with it and `closed` does not run. The deletion is deferred because the signal may come from
    // the dialog's own code, which is still on the stack.
    QObject::connect(note, &QuickNoteDialogState::finished, dialog, [dialog, closed = std::move(closed)] {
        dialog->deleteLater();
        if (closed)
            closed();
    });
}

void QuickNote::show(QQuickItem* viewContext, int surah, int ayah)
{
    showQuickNoteDialog(viewContext, surah, ayah);
}

} // namespace kalimor
