#include "app/features/reading/notes/quick_note.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include "app/core/edge.h"
#include "app/data/repo.h"
#include "app/l10n/strings.h"
#include "app/state/user_data.h"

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
    if (error_ != error) {
        error_ = error;
        Q_EMIT errorChanged();
    }
    return saved;
}

void showQuickNoteDialog(QQuickItem* viewContext, int surah, int ayah, std::function<void()> closed)
{
    QQmlEngine* engine = viewContext ? qmlEngine(viewContext) : nullptr;
    if (!engine) {
        qWarning().noquote() << "showQuickNoteDialog: the item is not in a QML scene";
        if (closed)
            closed();
        return;
    }
    QQmlComponent component(engine, kDialogUrl);
    // Parented before it completes, so that the popup finds its window.
    QObject* dialog = component.beginCreate(qmlContext(viewContext));
    if (!dialog) {
        qWarning().noquote() << "showQuickNoteDialog:" << component.errorString();
        if (closed)
            closed();
        return;
    }
    dialog->setParent(viewContext);
    component.setInitialProperties(dialog, {{QStringLiteral("surah"), surah}, {QStringLiteral("ayah"), ayah}});
    component.completeCreate();
    auto* note = dialog->property("note").value<QuickNoteDialogState*>();
    if (!note) {
        delete dialog;
        if (closed)
            closed();
        return;
    }
    QObject::connect(note, &QuickNoteDialogState::finished, dialog, [dialog, closed = std::move(closed)] {
        dialog->deleteLater();
        if (closed)
            closed();
    });
    QMetaObject::invokeMethod(dialog, "open");
}

void QuickNote::show(QQuickItem* viewContext, int surah, int ayah)
{
    showQuickNoteDialog(viewContext, surah, ayah);
}

} // namespace kalimor
