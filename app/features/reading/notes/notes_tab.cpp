/*
 * Reads the verse notes and the markings into two list models and maps a card's row back to its
 * record when it is opened or deleted. Both loaders consult the filter, so a list the filter
 * excludes loads as empty. Deletes go to the user data and not to the models, which reload when
 * the watched counters move. Export and backup share `run`, which turns their outcome into a
 * toast, possibly after this object is gone.
 */
#include "app/features/reading/notes/notes_tab.h"

#include <map>

#include "app/core/edge.h"
#include "app/data/repo.h"
#include "app/l10n/strings.h"
#include "app/state/user_data.h"
#include "app/ui/screen/user_write.h"

namespace kalimor {

QString VerseNoteCard::verseLabel() const
{
    return surahName.value_or(QString()) + QLatin1Char(' ') + QString::number(surah) + QLatin1Char(':')
           + QString::number(ayah);
}

OpenVerseAction VerseNoteCard::openAction() const
{
    return OpenVerseAction{surah, ayah, surahName};
}

// Only the fields named here make two cards differ, so a further field that a role shows has to be
// compared here too.
bool MarkingCard::operator==(const MarkingCard& other) const
{
    const Annotation& a = annotation;
    const Annotation& b = other.annotation;
    return a.id == b.id && a.docKey == b.docKey && a.kind == b.kind && a.color == b.color && a.snippet == b.snippet
           && a.note == b.note && source == other.source;
}

QHash<int, QByteArray> VerseNoteList::roleNames() const
{
    return {{NoteIdRole, "noteId"}, {VerseLabelRole, "verseLabel"}, {TextRole, "text"}};
}

QVariant VerseNoteList::roleData(const VerseNoteCard& card, int role) const
{
    switch (role) {
    case NoteIdRole:
        return card.noteId;
    case VerseLabelRole:
        return card.verseLabel();
    case TextRole:
        return card.text;
    default:
        return {};
    }
}

QHash<int, QByteArray> MarkingList::roleNames() const
{
    return {{MarkingIdRole, "markingId"}, {KindRole, "kind"},       {ColorNameRole, "colorName"},
            {UnderlineRole, "underline"}, {QuotedSnippetRole, "quotedSnippet"}, {NoteRole, "note"},
            {HasNoteRole, "hasNote"},     {SourceRole, "source"},   {CanOpenRole, "canOpen"}};
}

QVariant MarkingList::roleData(const MarkingCard& card, int role) const
{
    const Annotation& a = card.annotation;
    switch (role) {
    case MarkingIdRole:
        return a.id;
    case KindRole:
        return a.kind;
    case ColorNameRole:
        return a.color;
    case UnderlineRole:
        return a.markingKind() == MarkingKind::underline;
    case QuotedSnippetRole:
        return QStringLiteral("„") + a.snippet + QStringLiteral("“");
    case NoteRole:
        // `note` may hold no value, so `hasNote()` has to be asked before it is dereferenced.
        return a.hasNote() ? a.note->trimmed() : QString();
    case HasNoteRole:
        return a.hasNote();
    case SourceRole:
        // The dash and a false `canOpen` come from the same missing source, so a card showing the
        // dash is never a link.
        return card.source ? card.source->label : QStringLiteral("—");
    case CanOpenRole:
        return card.source.has_value();
    default:
        return {};
    }
}

NotesTabScreenState::NotesTabScreenState(QObject* parent) : ScreenController(parent), notes_(this), marks_(this)
{
    notes_.setLoader([this] { return readNotes(); });
    marks_.setLoader([this] { return readMarks(); });
    // `count` is the sum of both lists, so a change in either one has to announce it.
    connect(&notes_, &RecordListModel::countChanged, this, &NotesTabScreenState::countChanged);
    connect(&marks_, &RecordListModel::countChanged, this, &NotesTabScreenState::countChanged);
}

void NotesTabScreenState::setFilter(Filter filter)
{
    if (filter_ == filter)
        return;
    filter_ = filter;
    Q_EMIT filterChanged();
    // Both loaders read `filter_`, so it must hold the new value before the refresh is asked for.
    requestRefresh();
}

void NotesTabScreenState::setFilterIndex(int index)
{
    // Tested before the cast, so -1 or 3 leaves the filter as it is. The upper bound relies on
    // `marks` staying the last enumerator.
    if (index < 0 || index > static_cast<int>(Filter::marks))
        return;
    setFilter(static_cast<Filter>(index));
}

void NotesTabScreenState::setToast(ToastHost* toast)
{
    if (toast_ == toast)
        return;
    toast_ = toast;
    Q_EMIT toastChanged();
}

void NotesTabScreenState::refresh()
{
    notes_.reload();
    marks_.reload();
}

void NotesTabScreenState::watchContext(ScreenContext& ctx)
{
    // A note or a marking added, changed or deleted anywhere reloads its
    // list; a marking with a note moves both counters, and only the markings
    // list shows it.
    watch(ctx.workspace().notesTickProvider, "NotesTabScreenState notes", [this] { notes_.reload(); });
    watch(ctx.workspace().marksTickProvider, "NotesTabScreenState markings", [this] { marks_.reload(); });
}

QList<VerseNoteCard> NotesTabScreenState::readNotes()
{
    // The empty list also keeps `count` to what is shown: 5 notes and 3 markings count as 8 under
    // `all`, as 3 under `marks`.
    if (filter_ == Filter::marks || !hasRepo())
        return {};
    Repo& repo = context()->repo();
    std::map<int, QString> names;
    // The names are indexed once per load, so that each note below needs a map lookup and not a
    // scan of all surahs.
    for (const Surah& s : repo.surahs())
        names.emplace(s.id, s.nameDe);
    QList<VerseNoteCard> cards;
    for (Repo::VerseNote& n : repo.notes()) {
        const auto name = names.find(n.surah);
        // The text is moved out of the row, which is why the loop variable is not const; the name
        // is copied because several notes can belong to one surah.
        cards.append({n.id, n.surah, n.ayah, std::move(n.text),
                      name == names.end() ? std::nullopt : std::optional<QString>(name->second)});
    }
    return cards;
}

QList<MarkingCard> NotesTabScreenState::readMarks()
{
    if (filter_ == Filter::verseNotes || !hasRepo())
        return {};
    Repo& repo = context()->repo();
    const DocKeyLookups lookups = DocKeyLookups::read(repo);
    QList<MarkingCard> cards;
    for (Annotation& a : repo.allAnnotations()) {
        // Resolved in a statement of its own, before the move below: afterwards `a.docKey` could
        // no longer be relied on.
        auto source = _resolveDocKey(lookups, repo, a.docKey);
        cards.append({std::move(a), std::move(source)});
    }
    return cards;
}

void NotesTabScreenState::openNote(int row)
{
    if (!context() || row < 0 || row >= notes_.count())
        return;
    const OpenVerseAction action = notes_.records().at(row).openAction();
    // A stored row may name no verse at all; one whose surah is only missing
    // from the list still becomes the context verse, without a tab.
    if (!isPlausibleVerse(action.surah, action.ayah))
        return;
    atEdgeVoid("NotesTabScreenState::openNote", [&] { runOpenAction(context()->workspace(), action); });
}

void NotesTabScreenState::deleteNote(int row)
{
    if (!hasRepo() || row < 0 || row >= notes_.count())
        return;
    // The id is copied out first, since a delete can reload the list and the row may then stand
    // for another card.
    const qint64 id = notes_.records().at(row).noteId;
    // A refused delete moves no counter: the card stays, and the toast says why.
    writeOrReport("NotesTabScreenState::deleteNote", toast_, S::noteNotDeleted(),
                  [&] { context()->userData().deleteNote(id); });
}

void NotesTabScreenState::openMarking(int row)
{
    if (!context() || row < 0 || row >= marks_.count())
        return;
    const auto& source = marks_.records().at(row).source;
    if (!source)
        return;
    // A copy, because `source` refers into the list's own record and a reload while the action
    // runs could replace it.
    const OpenAction action = source->open;
    atEdgeVoid("NotesTabScreenState::openMarking", [&] { runOpenAction(context()->workspace(), action); });
}

void NotesTabScreenState::deleteMarking(int row)
{
    if (!hasRepo() || row < 0 || row >= marks_.count())
        return;
    const qint64 id = marks_.records().at(row).annotation.id;
    writeOrReport("NotesTabScreenState::deleteMarking", toast_, S::markingNotRemoved(),
                  [&] { context()->userData().removeMarking(id); });
}

std::optional<QString> NotesTabScreenState::outcomeMessage(const SaveOutcome& outcome)
{
    // With no default label, a compiler can warn when a new status is not handled here. A
    // cancelled dialog leaves the switch and gives no text.
    switch (outcome.status) {
    case SaveOutcome::Status::saved:
        return S::savedTo() + outcome.path;
    case SaveOutcome::Status::failed:
        return S::exportFailed() + outcome.error;
    case SaveOutcome::Status::cancelled:
        break;
    }
    return std::nullopt;
}

void NotesTabScreenState::exportMarkdown()
{
    run("NotesTabScreenState::exportMarkdown", &exportNotesMarkdown);
}

void NotesTabScreenState::backup()
{
    run("NotesTabScreenState::backup", &backupUserDb);
}

void NotesTabScreenState::run(const char* where, Action action)
{
    if (!hasRepo())
        return;
    // Becomes null when this object is destroyed. The callback captures it instead of `this`, and
    // everything it touches goes through it or is static.
    QPointer<NotesTabScreenState> self(this);
    auto report = [self](const SaveOutcome& outcome) {
        // The dialog may answer after the tab was closed.
        if (!self || !self->toast_)
            return;
        const auto message = outcomeMessage(outcome);
        if (!message)
            return;
        if (outcome.status == SaveOutcome::Status::failed)
            self->toast_->showError(*message, kToastWidth);
        else
            self->toast_->show(*message, kToastWidth);
    };
    // The services report their own failures as an outcome; what still
    // throws (no save dialog registered, the databases gone) is reported the
    // same way, its own words going to the log only.
    try {
        // `Action` takes its callback by value, so `report` is still usable in the catch block
        // even if the service has moved its own copy away.
        action(context()->repo(), context()->saveDialog(), report);
    } catch (const std::exception& e) {
        logEdgeFailure(where, &e);
        // Goes the way of an ordinary failure: `outcomeMessage` puts the export-failed text in
        // front, and the toast is shown as an error.
        report(SaveOutcome::failed(S::saveUnexpected()));
    }
}

} // namespace kalimor
