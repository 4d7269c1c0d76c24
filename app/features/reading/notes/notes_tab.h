#pragma once

// The notes centre's C++ side: the verse notes and the markings as two
// lists, the filter between them, the links and the delete buttons of their
// cards, and the export and the backup with their outcome as a toast. The
// view is NotesTabScreen.qml beside this file.

#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "app/features/reading/notes/doc_key_resolver.h"
#include "app/services/export.h"
#include "app/core/record_list_model.h"
#include "app/ui/screen/screen_controller.h"
#include "app/ui/toast_host.h"

namespace kalimor {

// One verse note as its card shows it.
struct VerseNoteCard {
    qint64 noteId = 0;
    int surah = 0;
    int ayah = 0;
    QString text;
    // The surah's German name; none when the surah is not in the list.
    std::optional<QString> surahName;

    // "<German name> <surah>:<ayah>", the name empty when unknown.
    QString verseLabel() const;
    // What the verse label's link does.
    OpenVerseAction openAction() const;
    bool operator==(const VerseNoteCard&) const = default;
};

// One marking as its card shows it, its source resolved when it was read.
struct MarkingCard {
    Annotation annotation;
    std::optional<ResolvedDocKey> source;

    bool operator==(const MarkingCard& other) const;
};

// Roles: noteId (number), verseLabel ("Die Kuh 2:255"), text (the note).
class VerseNoteList : public RecordList<VerseNoteCard> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The verse notes come from the notes centre")
public:
    enum Role { NoteIdRole = Qt::UserRole + 1, VerseLabelRole, TextRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const VerseNoteCard& card, int role) const override;
    QString keyOf(const VerseNoteCard& card) const override { return QString::number(card.noteId); }
};

// Roles: markingId (number), kind ("highlight", "underline",
// "strikethrough"), colorName ("gold", ...), underline (whether the glyph
// is a bar rather than a dot), quotedSnippet (the marked text between „ and
// “), note (the trimmed note, "" when there is none), hasNote, source (the
// resolved label, or "—"), canOpen (whether the source is a link).
class MarkingList : public RecordList<MarkingCard> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The markings come from the notes centre")
public:
    enum Role {
        MarkingIdRole = Qt::UserRole + 1,
        KindRole,
        ColorNameRole,
        UnderlineRole,
        QuotedSnippetRole,
        NoteRole,
        HasNoteRole,
        SourceRole,
        CanOpenRole
    };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const MarkingCard& card, int role) const override;
    QString keyOf(const MarkingCard& card) const override { return QString::number(card.annotation.id); }
};

class NotesTabScreenState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // 0 all, 1 verse notes, 2 markings, as the segments stand.
    Q_PROPERTY(int filter READ filterIndex WRITE setFilterIndex NOTIFY filterChanged)
    Q_PROPERTY(kalimor::VerseNoteList* notes READ notes CONSTANT)
    Q_PROPERTY(kalimor::MarkingList* marks READ marks CONSTANT)
    // The notes and markings shown.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Where the outcome of an export or a backup, or a refused delete, is
    // shown; none shows nothing.
    Q_PROPERTY(kalimor::ToastHost* toast READ toast WRITE setToast NOTIFY toastChanged)

public:
    enum class Filter { all, verseNotes, marks };
    // Wide enough for a saved file's path on one or two lines.
    static constexpr int kToastWidth = 440;

    explicit NotesTabScreenState(QObject* parent = nullptr);

    Filter filter() const { return filter_; }
    void setFilter(Filter filter);
    int filterIndex() const { return static_cast<int>(filter_); }
    void setFilterIndex(int index);
    VerseNoteList* notes() { return &notes_; }
    MarkingList* marks() { return &marks_; }
    int count() const { return notes_.count() + marks_.count(); }
    ToastHost* toast() const { return toast_; }
    void setToast(ToastHost* toast);

    Q_INVOKABLE void openNote(int row);
    Q_INVOKABLE void deleteNote(int row);
    Q_INVOKABLE void openMarking(int row);
    Q_INVOKABLE void deleteMarking(int row);
    Q_INVOKABLE void exportMarkdown();
    Q_INVOKABLE void backup();

    // The toast text of an outcome; none for a cancelled dialog.
    static std::optional<QString> outcomeMessage(const SaveOutcome& outcome);

Q_SIGNALS:
    void filterChanged();
    void countChanged();
    void toastChanged();

protected:
    void refresh() override;
    void watchContext(ScreenContext& ctx) override;

private:
    using Action = void (*)(Repo&, SaveDialog&, SaveDone);
    void run(const char* where, Action action);
    QList<VerseNoteCard> readNotes();
    QList<MarkingCard> readMarks();

    Filter filter_ = Filter::all;
    VerseNoteList notes_;
    MarkingList marks_;
    QPointer<ToastHost> toast_;
};

} // namespace kalimor
