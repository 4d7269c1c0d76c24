/*
 * Draws a passage with its stored markings into a text document and turns actions on the selected
 * text into new, changed or erased markings. refresh() reads the markings for the key, fill()
 * rewrites the document if the result would differ, and relayoutBars() derives the bars from the
 * laid-out lines. Actions write through the user data and leave the markings held here alone; a
 * later refresh() reads them anew. The note editor spans two calls: a request that stores what is
 * pending, and finishNoteEditor(), which writes it.
 */
#include "app/features/reading/markings/annotated_text.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

#include "app/core/edge.h"
#include "app/data/repo.h"
#include "app/l10n/strings.h"
#include "app/state/user_data.h"
#include "app/state/workspace_providers.h"
#include "app/theme/app_colors.h"
#include "app/theme/theme.h"
#include "app/ui/screen/user_write.h"
#include "app/ui/toast_host.h"

namespace kalimor {

namespace {

constexpr int kToastWidth = 280;
constexpr int kToastMs = 1600;

} // namespace

AnnotatedTextState::AnnotatedTextState(QObject* parent)
    : ScreenController(parent), ownDocument_(std::make_unique<QTextDocument>())
{
    ownDocument_->setUndoRedoEnabled(false);
    connectLayout();
    // The cells are reached through the context, which QML sets once.
    connect(this, &ScreenController::contextChanged, this, [this] {
        // The signal may come while there is still no context, or again later; watching_ keeps the
        // handlers from being attached twice.
        if (watching_ || !context())
            return;
        watching_ = true;
        WorkspaceProviders& w = context()->workspace();
        // Any change of markings anywhere may concern this passage.
        w.marksTickProvider.onChanged(this, [this] { requestRefresh(); });
        w.notesTickProvider.onChanged(this, [this] { requestRefresh(); });
        // The tool changes no text, only the shape of the pointer, so no refresh is needed.
        w.annotationToolProvider.onChanged(this, [this] { Q_EMIT toolCursorChanged(); });
        // The brightness goes into the marked document, so a change of theme can call for a new
        // fill.
        connect(&context()->theme(), &Theme::changed, this, [this] { requestRefresh(); });
        // Until now toolCursor() had no context to ask and answered with the I-beam.
        Q_EMIT toolCursorChanged();
    });
}

AnnotatedTextState::~AnnotatedTextState() = default;

void AnnotatedTextState::classBegin()
{
    ScreenController::classBegin();
    // While the flag is up, fillWhenBuilt() does nothing, so the initial property values do not
    // each cause a fill of their own.
    building_ = true;
}

void AnnotatedTextState::componentComplete()
{
    building_ = false;
    // With a context the refresh fills, after reading the markings.
    ScreenController::componentComplete();
    // Without a context nothing else would make up for the fills held back during building.
    if (!context())
        fill();
}

void AnnotatedTextState::fillWhenBuilt()
{
    if (!building_)
        fill();
}

void AnnotatedTextState::setText(const QString& text)
{
    if (text_ == text)
        return;
    text_ = text;
    Q_EMIT textChanged();
    // With a context the markings are read again together with the new text; without one the text
    // is drawn directly, unless the object is still being built.
    context() ? requestRefresh() : fillWhenBuilt();
}

void AnnotatedTextState::setDocKey(const QString& key)
{
    if (docKey_ == key)
        return;
    docKey_ = key;
    Q_EMIT docKeyChanged();
    // No direct fill here: the key decides which markings are read, not what the text is.
    requestRefresh();
}

void AnnotatedTextState::setSegments(const QVariantList& segments)
{
    if (segments_ == segments)
        return;
    segments_ = segments;
    Q_EMIT segmentsChanged();
    context() ? requestRefresh() : fillWhenBuilt();
}

qreal AnnotatedTextState::proportionalLineHeight() const
{
    return kalimor::proportionalLineHeight(lineHeight_, font_);
}

qreal AnnotatedTextState::trailingSpace() const
{
    return trailingLineSpace(lineHeight_, font_);
}

void AnnotatedTextState::setFont(const QFont& font)
{
    if (font_ && *font_ == font)
        return;
    font_ = font;
    Q_EMIT fontChanged();
    // The proportional line height and the trailing space are computed from the font too, so their
    // readers must hear of it.
    Q_EMIT lineHeightChanged();
    fillWhenBuilt();
}

void AnnotatedTextState::setLineHeight(qreal height)
{
    // Compared with a tolerance, so that rounding noise in a binding does not refill the document.
    if (qFuzzyCompare(lineHeight_, height))
        return;
    lineHeight_ = height;
    Q_EMIT lineHeightChanged();
    fillWhenBuilt();
}

void AnnotatedTextState::setTextDirection(int direction)
{
    // Anything but RightToLeft counts as left to right; Qt::LayoutDirectionAuto, for instance, is
    // stored as LeftToRight.
    direction = direction == Qt::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    if (direction_ == direction)
        return;
    direction_ = direction;
    Q_EMIT textDirectionChanged();
    // The start of a line changes sides with the direction, so horizontalAlignment() may now give
    // another answer.
    Q_EMIT textAlignChanged();
    fillWhenBuilt();
}

// Needs no fill, because the alignment is not part of what MarkedDocument is given.
void AnnotatedTextState::setTextAlign(const QString& align)
{
    if (textAlign_ == align)
        return;
    textAlign_ = align;
    Q_EMIT textAlignChanged();
}

int AnnotatedTextState::horizontalAlignment() const
{
    if (textAlign_ == u"justify")
        return Qt::AlignJustify;
    if (textAlign_ == u"right")
        return Qt::AlignRight;
    // The start of a line is on the right in right-to-left text.
    return direction_ == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
}

void AnnotatedTextState::setDocument(QQuickTextDocument* document)
{
    if (quickDocument_ == document)
        return;
    quickDocument_ = document;
    if (QTextDocument* doc = textDocument())
        doc->setUndoRedoEnabled(false);
    // The bars must follow the layout of the new document from now on, not that of the old one.
    connectLayout();
    // The signature describes what was written into the previous document. If it stayed, fill()
    // could take the new one for already filled and skip it.
    filledSignature_.clear();
    Q_EMIT documentChanged();
    context() ? requestRefresh() : fillWhenBuilt();
}

void AnnotatedTextState::setToast(ToastHost* toast)
{
    if (toast_ == toast)
        return;
    toast_ = toast;
    Q_EMIT toastChanged();
}

void AnnotatedTextState::setSelection(const QString& selection)
{
    if (selection_ == selection)
        return;
    selection_ = selection;
    Q_EMIT selectionChanged();
}

int AnnotatedTextState::toolCursor() const
{
    const std::optional<MarkingTool>* tool = context() ? &context()->workspace().annotationToolProvider.get() : nullptr;
    if (!tool || !tool->has_value())
        return Qt::IBeamCursor;
    return (*tool)->kind == MarkingKind::eraser ? Qt::OpenHandCursor : Qt::CrossCursor;
}

QVariantList AnnotatedTextState::barsForQml() const
{
    QVariantList out;
    out.reserve(qsizetype(bars_.size()));
    for (const MarkBar& bar : bars_) {
        // The view finds the values under these key names, so a renamed key has to be changed
        // there as well.
        out.append(QVariantMap{{QStringLiteral("x"), bar.rect.x()},
                               {QStringLiteral("y"), bar.rect.y()},
                               {QStringLiteral("width"), bar.rect.width()},
                               {QStringLiteral("height"), bar.rect.height()},
                               {QStringLiteral("color"), bar.color}});
    }
    return out;
}

// The view's document when there is one, otherwise the object's own, so that filling and layout
// also work before or without a view.
QTextDocument* AnnotatedTextState::textDocument() const
{
    if (quickDocument_ && quickDocument_->textDocument())
        return quickDocument_->textDocument();
    return ownDocument_.get();
}

Brightness AnnotatedTextState::brightness() const
{
    return context() && context()->theme().isDark() ? Brightness::dark : Brightness::light;
}

QString AnnotatedTextState::noteLink(qint64 id)
{
    return noteLinkFor(id);
}

void AnnotatedTextState::refresh()
{
    // Read at every change: no cache, one indexed query by key.
    markings_ = hasRepo() && !docKey_.isEmpty() ? context()->repo().annotationsFor(docKey_)
                                                : std::vector<Annotation>{};
    fill();
}

void AnnotatedTextState::fill()
{
    QTextDocument* doc = textDocument();
    if (!doc)
        return;
    const MarkedDocument passage(text_, segments_, markings_,
                                 MarkedStyle{brightness(), lineHeight_, font_, Qt::LayoutDirection(direction_)});
    // A change of the counters that does not concern this passage leaves the
    // document (and the user's selection in it) alone.
    if (passage.signature() != filledSignature_) {
        filledSignature_ = passage.signature();
        // The decorations belong to the text just written and must be replaced along with it,
        // since relayoutBars() lays them out on this document.
        decorations_ = passage.fill(*doc);
    }
    // Runs even when the document was left alone; it emits only if the bars differ.
    relayoutBars();
}

void AnnotatedTextState::connectLayout()
{
    // Drops the link to an earlier document's layout, which would otherwise go on asking for bars.
    disconnect(layoutLink_);
    QTextDocument* doc = textDocument();
    if (!doc || !doc->documentLayout())
        return;
    // A new width rewraps the lines, and the bars must follow them.
    layoutLink_ = connect(doc->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] {
        // The size can change several times in a row; one queued call then serves them all.
        if (barsQueued_)
            return;
        barsQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Lowered before the work, so that a size change during it can queue another pass.
                barsQueued_ = false;
                relayoutBars();
            },
            Qt::QueuedConnection);
    });
}

void AnnotatedTextState::relayoutBars()
{
    const QTextDocument* doc = textDocument();
    std::vector<MarkBar> bars = doc ? layoutMarkBars(*doc, decorations_) : std::vector<MarkBar>{};
    // The sizes are compared first because std::equal reads as many elements from bars_ as `bars`
    // holds.
    const bool same = bars.size() == bars_.size()
                      && std::equal(bars.begin(), bars.end(), bars_.begin(), [](const MarkBar& l, const MarkBar& r) {
                             return l.rect == r.rect && l.color == r.color;
                         });
    if (same)
        return;
    bars_ = std::move(bars);
    Q_EMIT barsChanged();
}

// Gives -1 without a document; secondaryPress() takes a negative position as no character.
int AnnotatedTextState::characterAt(QPointF point) const
{
    const QTextDocument* doc = textDocument();
    return doc ? characterAtPoint(*doc, point) : -1;
}

void AnnotatedTextState::pointerReleased()
{
    // The view may still change the selection with this release.
    QMetaObject::invokeMethod(this, &AnnotatedTextState::applyActiveTool, Qt::QueuedConnection);
}

void AnnotatedTextState::applyActiveTool()
{
    if (!context())
        return;
    const std::optional<MarkingTool> tool = context()->workspace().annotationToolProvider.get();
    // Without a tool the release leaves the selection standing, ready for the menu.
    if (!tool || subject().isEmpty())
        return;
    switch (tool->kind) {
    case MarkingKind::highlight:
    case MarkingKind::underline:
    case MarkingKind::strikethrough: annotate(tool->color, tool->kind); break;
    case MarkingKind::note: noteForSelection(); break;
    case MarkingKind::eraser: removeIntersecting(); break;
    }
    // Comes after the tools because they read the selected text. A note does not lose its snippet
    // here, since noteForSelection() has already kept it in pendingNote_.
    clearSelectionAfterTool();
}

void AnnotatedTextState::clearSelectionAfterTool()
{
    setSelection(QString());
    // Counts up even if the selection string was empty already, a case in which setSelection()
    // alone would send no signal.
    ++selectionGen_;
    Q_EMIT selectionGenChanged();
}

void AnnotatedTextState::annotate(const QString& color, const QString& kind)
{
    const std::optional<MarkingKind> parsed = markingKindFromName(kind);
    // Notes and erasing are valid kinds but have their own ways, noteForSelection() and
    // removeIntersecting(); this one accepts just highlight, underline and strikethrough.
    if (!parsed || *parsed == MarkingKind::note || *parsed == MarkingKind::eraser) {
        qWarning("AnnotatedTextState: no marking of kind %s", qPrintable(kind));
        return;
    }
    annotate(markingColorFromName(color), *parsed);
}

void AnnotatedTextState::annotate(MarkingColor color, MarkingKind kind)
{
    const QString x = subject();
    // A marking is stored as the key and the snippet, not as a position, so text that does not
    // occur in the passage is turned away.
    if (x.isEmpty() || !text_.contains(x) || !hasRepo())
        return;
    // A refused marking moves no counter: it is not drawn, and the toast says why.
    const bool stored = writeOrReport("AnnotatedTextState::annotate", toast_, S::markingNotSaved(),
                                      [&] {
                                          context()->userData().addMarking(docKey_, x, markingColorName(color),
                                                                           markingKindName(kind));
                                      });
    if (!stored)
        return;
    const QString message = kind == MarkingKind::underline       ? S::underlined()
                            : kind == MarkingKind::strikethrough ? S::struckThrough()
                                                                 : S::marked();
    toastMessage(message, QStringLiteral("edit"));
}

void AnnotatedTextState::noteForSelection()
{
    const QString x = subject();
    if (x.isEmpty() || !text_.contains(x))
        return;
    // No id means a new note. Nothing is stored until finishNoteEditor() gets the typed text.
    pendingNote_ = PendingNote{std::nullopt, x};
    // Clears the message of an earlier failed save before the editor opens again.
    setNoteError(QString());
    Q_EMIT noteEditorRequested(QString(), x);
}

void AnnotatedTextState::removeIntersecting()
{
    const QString x = subject();
    if (x.isEmpty() || !hasRepo())
        return;
    const bool done = writeOrReport("AnnotatedTextState::removeIntersecting", toast_, S::markingNotRemoved(),
                                    [&] { context()->userData().eraseMarkings(docKey_, x); });
    if (done)
        toastMessage(S::markingRemoved(), QStringLiteral("delete"));
}

// Returns whether the editor is done: false comes only after a failed write, when pendingNote_ is
// kept for the next try.
bool AnnotatedTextState::finishNoteEditor(const QString& typed)
{
    if (!pendingNote_)
        return true;
    if (!hasRepo()) {
        pendingNote_.reset();
        return true;
    }
    const PendingNote pending = *pendingNote_;
    UserData& data = context()->userData();
    const QString note = typed.trimmed();
    // The repository trims, and a blank note on a marking leaves a plain
    // highlight; a blank new note stores nothing.
    if (!pending.id && note.isEmpty()) {
        // Typing two spaces for a new note trims to nothing and ends here; the same input for an
        // existing marking goes on to setMarkingNote().
        pendingNote_.reset();
        return true;
    }
    try {
        if (pending.id)
            data.setMarkingNote(*pending.id, typed);
        else
            data.addMarking(docKey_, pending.snippet, markingColorName(MarkingColor::gold),
                            markingKindName(MarkingKind::highlight), note);
    } catch (const std::exception& e) {
        // The editor stays open with the text and the cause, and the same
        // answer can be saved again.
        logEdgeFailure("AnnotatedTextState::finishNoteEditor", &e);
        setNoteError(S::noteNotSaved().arg(writeFailureCause(e)));
        return false;
    }
    // Reset only after the write has gone through, since a retry needs the id or snippet.
    pendingNote_.reset();
    setNoteError(QString());
    // Only a new note is confirmed by a toast; a change to an existing one ends quietly.
    if (!pending.id)
        toastMessage(S::noteSaved(), QStringLiteral("sticky_note_2"));
    return true;
}

void AnnotatedTextState::setNoteError(const QString& error)
{
    if (noteError_ == error)
        return;
    noteError_ = error;
    Q_EMIT noteErrorChanged();
}

void AnnotatedTextState::toastMessage(const QString& message, const QString& icon)
{
    if (toast_)
        toast_->show(message, kToastWidth, kToastMs, icon);
}

void AnnotatedTextState::secondaryPress(QPointF point)
{
    const int at = characterAt(point);
    // The word is sought in the document's own text and not in text_, because `at` counts
    // characters in the document.
    if (at >= 0)
        takeWordAsSubject(wordAround(textDocument()->toPlainText(), at));
}

void AnnotatedTextState::takeWordAsSubject(const QString& word)
{
    if (word.isEmpty())
        return;
    // With "in the beginning" selected, a right-click on "the" keeps the selection, while one on
    // "end" replaces it by that word.
    const QString current = subject();
    // A right-click inside the selection acts on the selection.
    if (current.isEmpty() || !current.contains(word))
        setSelection(word);
}

void AnnotatedTextState::openMenu()
{
    const QString snapshot = subject();
    if (menuSnapshot_ == snapshot)
        return;
    // Copying and searching work on this snapshot, so a selection that changes while the menu is
    // open does not alter what they act on.
    menuSnapshot_ = snapshot;
    Q_EMIT menuSnapshotChanged();
}

QPointF AnnotatedTextState::menuPosition(qreal x, qreal y, qreal windowWidth, qreal windowHeight)
{
    return menuOrigin(QPointF(x, y), QSizeF(windowWidth, windowHeight));
}

void AnnotatedTextState::copySnapshot()
{
    // Returning here keeps the clipboard's present content instead of overwriting it with nothing.
    if (menuSnapshot_.isEmpty())
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(menuSnapshot_);
}

void AnnotatedTextState::findSnapshotEverywhere()
{
    if (menuSnapshot_.isEmpty() || !context())
        return;
    context()->workspace().tabsProvider.openSearch(menuSnapshot_);
}

void AnnotatedTextState::openWordStudyTab()
{
    const QString x = subject();
    if (x.isEmpty() || !hasRepo())
        return;
    atEdgeVoid("AnnotatedTextState::openWordStudyTab", [&] {
        // The lookup takes the whole subject, while the tab is opened for its first token. If no
        // sense is found, the tab opens all the same, without a root.
        const std::optional<WordSense> sense = context()->repo().lookupWord(x);
        context()->workspace().tabsProvider.openWordStudy(firstToken(x),
                                                          sense ? sense->rootBw : std::optional<QString>());
    });
}

// Searches the markings of the last refresh, so an id that belongs to another passage is not
// found, and the callers then do nothing.
std::optional<Annotation> AnnotatedTextState::markingById(qint64 id) const
{
    for (const Annotation& a : markings_) {
        if (a.id == id)
            return a;
    }
    return std::nullopt;
}

void AnnotatedTextState::activateLink(const QString& link)
{
    // A link that holds no note id is ignored.
    if (const std::optional<qint64> id = noteIdOfLink(link))
        openNote(*id);
}

void AnnotatedTextState::openNote(qint64 id)
{
    if (const std::optional<Annotation> a = markingById(id))
        Q_EMIT noteViewRequested(a->id, a->snippet, a->note.value_or(QString()));
}

void AnnotatedTextState::deleteMarking(qint64 id)
{
    if (!hasRepo())
        return;
    // The list held here stays as it is until the next refresh; only a failure is reported.
    writeOrReport("AnnotatedTextState::deleteMarking", toast_, S::markingNotRemoved(),
                  [&] { context()->userData().removeMarking(id); });
}

void AnnotatedTextState::editNote(qint64 id)
{
    const std::optional<Annotation> a = markingById(id);
    if (!a)
        return;
    // The id makes finishNoteEditor() change this marking instead of adding a new one.
    pendingNote_ = PendingNote{a->id, a->snippet};
    setNoteError(QString());
    Q_EMIT noteEditorRequested(a->note.value_or(QString()), a->snippet);
}

} // namespace kalimor
