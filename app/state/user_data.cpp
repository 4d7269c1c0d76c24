#include "app/state/user_data.h"

namespace kalimor {

UserData::UserData(std::function<Repo&()> repo, WorkspaceProviders& workspace)
    : repo_(std::move(repo)), w_(workspace)
{
}

qint64 UserData::addNote(int surah, int ayah, const QString& text)
{
    const qint64 id = repo_().addNote(surah, ayah, text);
    w_.notesTickProvider.bump();
    return id;
}

void UserData::deleteNote(qint64 id)
{
    repo_().deleteNote(id);
    w_.notesTickProvider.bump();
}

bool UserData::toggleHighlight(int surah, int ayah)
{
    const bool on = repo_().toggleHighlight(surah, ayah);
    w_.highlightTickProvider.bump();
    return on;
}

bool UserData::toggleAyahBookmark(int surah, int ayah, const std::optional<QString>& label)
{
    const bool on = repo_().toggleAyahBookmark(surah, ayah, label);
    w_.bookmarkTickProvider.bump();
    return on;
}

void UserData::removeAyahBookmark(int surah, int ayah)
{
    repo_().removeAyahBookmark(surah, ayah);
    w_.bookmarkTickProvider.bump();
}

qint64 UserData::addMarking(const QString& docKey, const QString& snippet, const QString& color, const QString& kind,
                            const std::optional<QString>& note)
{
    const qint64 id = repo_().addAnnotation(docKey, snippet, color, kind, note);
    if (id < 0)
        return id;
    w_.marksTickProvider.bump();
    if (note)
        w_.notesTickProvider.bump();
    return id;
}

void UserData::setMarkingNote(qint64 id, const QString& note)
{
    repo_().setAnnotationNote(id, note);
    w_.marksTickProvider.bump();
    w_.notesTickProvider.bump();
}

void UserData::removeMarking(qint64 id)
{
    repo_().removeAnnotation(id);
    w_.marksTickProvider.bump();
}

void UserData::eraseMarkings(const QString& docKey, const QString& selection)
{
    repo_().removeAnnotationsIntersecting(docKey, selection);
    w_.marksTickProvider.bump();
}

void UserData::saveReadingPosition(const QString& docKey, int position)
{
    repo_().saveReadingPosition(docKey, position);
}

} // namespace kalimor
