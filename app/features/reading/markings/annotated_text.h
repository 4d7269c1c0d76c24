#pragma once

// The C++ side of `AnnotatedText`: fills the text document of the view's
// TextEdit with a passage and the user's stored markings of its document key
// (built by `MarkedDocument`; the underline and strike-through bars the view
// lays over the text), stores new markings when the mouse is released with a
// pen tool active, and runs the right-click menu, the palette and the note
// view and editor that the view shows.
//
// Markings are found by their text, never by offsets (see `spansFor`). All
// writes go through `UserData`, which commits each to user.db and moves the
// change counters before it returns; a toast confirms only after that.
//
// QML knows it as `AnnotatedTextState`; `AnnotatedText.qml` is its view.
// Without a document from the view it fills one of its own, so tests can
// drive it without a window.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QPointer>
#include <QQuickTextDocument>
#include <QTextDocument>
#include <QVariantList>

#include <memory>
#include <optional>
#include <vector>

#include "app/core/marking.h"
#include "app/data/models.h"
#include "app/features/reading/markings/mark_spans.h"
#include "app/features/reading/markings/marked_document.h"
#include "app/theme/app_colors.h"
#include "app/ui/toast_host.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

class AnnotatedTextState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString docKey READ docKey WRITE setDocKey NOTIFY docKeyChanged)
    // Optional styled pieces shown in place of `text`: a list of objects with
    // `text`, and optionally `font` and `color`. `text` must then be their
    // concatenation; markings are matched inside one piece at a time.
    Q_PROPERTY(QVariantList segments READ segments WRITE setSegments NOTIFY segmentsChanged)
    // Line height as a multiple of the font's (1 keeps the font's own).
    // Lines stand this many times the font's size apart; 0 keeps the font's
    // own spacing.
    Q_PROPERTY(qreal lineHeight READ lineHeight WRITE setLineHeight NOTIFY lineHeightChanged)
    // The space the line height adds below the last line, which a view that
    // sets its own spacing below the passage leaves out of its height.
    Q_PROPERTY(qreal trailingSpace READ trailingSpace NOTIFY lineHeightChanged)
    // The text's font (the view's): characters it lacks are sized so that
    // their fallback font keeps the line's height.
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    // Qt.LeftToRight or Qt.RightToLeft.
    Q_PROPERTY(int textDirection READ textDirection WRITE setTextDirection NOTIFY textDirectionChanged)
    // "start", "right" or "justify".
    Q_PROPERTY(QString textAlign READ textAlign WRITE setTextAlign NOTIFY textAlignChanged)
    // The TextEdit's alignment for `textAlign` in `textDirection`.
    Q_PROPERTY(int horizontalAlignment READ horizontalAlignment NOTIFY textAlignChanged)
    Q_PROPERTY(QQuickTextDocument* document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(kalimor::ToastHost* toast READ toast WRITE setToast NOTIFY toastChanged)
    // Why the note editor's last save was refused, in German; empty while
    // nothing was refused. The editor stays open with its text meanwhile.
    Q_PROPERTY(QString noteError READ noteError NOTIFY noteErrorChanged)
    // The plain text of the current selection as the view reports it; the
    // right-click may replace it by the word under the pointer.
    Q_PROPERTY(QString selection READ selection WRITE setSelection NOTIFY selectionChanged)
    // Moves every time a tool was used: the view then drops its selection.
    Q_PROPERTY(int selectionGen READ selectionGen NOTIFY selectionGenChanged)
    // The subject of the open menu's header and of "Kopieren" and "Überall finden".
    Q_PROPERTY(QString menuSnapshot READ menuSnapshot NOTIFY menuSnapshotChanged)
    // The pointer's shape over the text for the active tool (an I-beam without one).
    Q_PROPERTY(int toolCursor READ toolCursor NOTIFY toolCursorChanged)
    // The underline and strike-through bars: objects with x, y, width, height, color.
    Q_PROPERTY(QVariantList bars READ barsForQml NOTIFY barsChanged)

public:
    explicit AnnotatedTextState(QObject* parent = nullptr);
    ~AnnotatedTextState() override;

    QString text() const { return text_; }
    void setText(const QString& text);
    QString docKey() const { return docKey_; }
    void setDocKey(const QString& key);
    QVariantList segments() const { return segments_; }
    void setSegments(const QVariantList& segments);
    qreal lineHeight() const { return lineHeight_; }
    // The block format's factor that sets lines `lineHeight` times the
    // font's size apart.
    qreal proportionalLineHeight() const;
    qreal trailingSpace() const;
    void setLineHeight(qreal height);
    QFont font() const { return font_.value_or(QFont()); }
    void setFont(const QFont& font);
    int textDirection() const { return direction_; }
    void setTextDirection(int direction);
    QString textAlign() const { return textAlign_; }
    void setTextAlign(const QString& align);
    int horizontalAlignment() const;
    QQuickTextDocument* document() const { return quickDocument_; }
    void setDocument(QQuickTextDocument* document);
    ToastHost* toast() const { return toast_; }
    void setToast(ToastHost* toast);
    QString noteError() const { return noteError_; }
    QString selection() const { return selection_; }
    void setSelection(const QString& selection);
    int selectionGen() const { return selectionGen_; }
    QString menuSnapshot() const { return menuSnapshot_; }
    int toolCursor() const;
    QVariantList barsForQml() const;

    // Until QML has set every initial property the document is not filled:
    // each of them would otherwise fill and lay out the whole passage anew.
    void classBegin() override;
    void componentComplete() override;

    // The document shown: the view's, or the state's own without a view.
    QTextDocument* textDocument() const;
    // The markings drawn now, oldest first, and the bars laid out last.
    const std::vector<Annotation>& markings() const { return markings_; }
    const std::vector<MarkBar>& bars() const { return bars_; }
    // The character at a point of the laid-out document, or -1 off the text.
    int characterAt(QPointF documentPoint) const;

    // A pointer was released over the view: the tool is applied once the
    // view has had the release too (the selection is final then).
    Q_INVOKABLE void pointerReleased();
    // Applies the active pen tool to the selection, then drops the selection
    // whether or not anything was stored. No tool or a blank selection:
    // nothing happens and the selection stays.
    Q_INVOKABLE void applyActiveTool();
    // Stores the selection as a marking of `kind` in `color`, when it occurs
    // in the passage; the palette calls this too, by the kind's and colour's
    // names (a kind that is no marking stores nothing).
    Q_INVOKABLE void annotate(const QString& color, const QString& kind);
    void annotate(MarkingColor color, MarkingKind kind);
    // Asks for a note on the selection (`noteEditorRequested`); the answer
    // comes back through `finishNoteEditor`.
    Q_INVOKABLE void noteForSelection();
    // Erases the passage's markings that contain the selection or lie within it.
    Q_INVOKABLE void removeIntersecting();

    // The right mouse button went down at a point of the document: the word
    // there becomes the subject unless the selection already holds it.
    Q_INVOKABLE void secondaryPress(QPointF documentPoint);
    // The subject rule for a word found under the pointer.
    void takeWordAsSubject(const QString& word);
    // Takes the menu's snapshot of the subject.
    Q_INVOKABLE void openMenu();
    Q_INVOKABLE static QPointF menuPosition(qreal x, qreal y, qreal windowWidth, qreal windowHeight);
    Q_INVOKABLE void copySnapshot();
    Q_INVOKABLE void findSnapshotEverywhere();
    Q_INVOKABLE void openWordStudyTab();

    // A link of the document was activated: a note icon opens its note view.
    Q_INVOKABLE void activateLink(const QString& link);
    Q_INVOKABLE void openNote(qint64 id);
    Q_INVOKABLE void deleteMarking(qint64 id);
    Q_INVOKABLE void editNote(qint64 id);
    // The note editor was saved with `typed`; a cancelled editor says nothing.
    // Whether the editor may close: false when the database refused the
    // note, which `noteError` then explains; saving again retries it.
    Q_INVOKABLE bool finishNoteEditor(const QString& typed);

    // Lays the bars out again after the view's width or layout changed.
    Q_INVOKABLE void relayoutBars();

    // The link of a note icon.
    static QString noteLink(qint64 id);

Q_SIGNALS:
    void textChanged();
    void docKeyChanged();
    void segmentsChanged();
    void lineHeightChanged();
    void fontChanged();
    void textDirectionChanged();
    void textAlignChanged();
    void documentChanged();
    void toastChanged();
    void noteErrorChanged();
    void selectionChanged();
    void selectionGenChanged();
    void menuSnapshotChanged();
    void toolCursorChanged();
    void barsChanged();
    // The view opens the note editor: "Notiz hinzufügen" when `initialNote`
    // is empty, else "Notiz bearbeiten".
    void noteEditorRequested(const QString& initialNote, const QString& snippet);
    void noteViewRequested(qint64 id, const QString& snippet, const QString& note);

protected:
    void refresh() override;

private:
    // What the note editor's answer is for: a new note on a snippet, or an
    // existing marking's note.
    struct PendingNote {
        std::optional<qint64> id;
        QString snippet;
    };

    QString subject() const { return selectionSubject(selection_); }
    void fill();
    // Fills now, unless QML is still setting the initial properties.
    void fillWhenBuilt();
    void clearSelectionAfterTool();
    void toastMessage(const QString& message, const QString& icon);
    void setNoteError(const QString& error);
    void connectLayout();
    Brightness brightness() const;
    std::optional<Annotation> markingById(qint64 id) const;

    QString text_;
    QString docKey_;
    QVariantList segments_;
    qreal lineHeight_ = 0.0;
    std::optional<QFont> font_;
    int direction_ = Qt::LeftToRight;
    QString textAlign_ = QStringLiteral("start");
    QPointer<QQuickTextDocument> quickDocument_;
    std::unique_ptr<QTextDocument> ownDocument_;
    QPointer<ToastHost> toast_;
    QString noteError_;
    QString selection_;
    int selectionGen_ = 0;
    QString menuSnapshot_;
    std::optional<PendingNote> pendingNote_;

    std::vector<Annotation> markings_;
    std::vector<MarkDecoration> decorations_;
    std::vector<MarkBar> bars_;
    // What was put into the document last, so an unrelated change of the
    // counters does not rebuild it (which would drop the user's selection).
    QString filledSignature_;
    QMetaObject::Connection layoutLink_;
    bool barsQueued_ = false;
    bool watching_ = false;
    bool building_ = false;
};

} // namespace kalimor
