#include "app/features/reading/markings/annotated_text.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>

#include "app/core/edge.h"
#include "app/features/reading/markings/fallback_glyphs.h"
#include "app/data/repo.h"
#include "app/l10n/strings.h"
#include "app/state/user_data.h"
#include "app/state/workspace_providers.h"
#include "app/theme/app_colors.h"
#include "app/theme/kalimor_colors.h"
#include "app/theme/theme.h"
#include "app/ui/icons.h"
#include "app/ui/screen/user_write.h"
#include "app/ui/toast_host.h"

namespace kalimor {

namespace {

constexpr double kHighlightAlpha = 0.28;
constexpr double kUnderlineThickness = 2.0;
constexpr double kStrikeThickness = 2.5;
constexpr double kNoteIconSize = 13;
constexpr double kNoteIconSpace = 2;
constexpr int kToastWidth = 280;
constexpr int kToastMs = 1600;
const QString kNoteScheme = QStringLiteral("kalimor-note:");

struct Piece {
    QString text;
    std::optional<QFont> font;
    std::optional<QColor> color;
};

// The filled sticky note in the gold accent, with its space on either side,
// drawn at twice the size so it stays sharp on dense screens.
QImage noteIconImage(Brightness brightness)
{
    const double width = kNoteIconSize + 2 * kNoteIconSpace;
    QImage image(QSize(int(width * 2), int(kNoteIconSize * 2)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QFont font(Icons::filledFamily());
    font.setPixelSize(int(kNoteIconSize));
    painter.setFont(font);
    painter.setPen(withOpacity(KalimorColors::gold(brightness), 0.9));
    painter.drawText(QRectF(kNoteIconSpace, 0, kNoteIconSize, kNoteIconSize), Qt::AlignCenter,
                     Icons::glyphFor(u"sticky_note_2"));
    return image;
}

} // namespace

AnnotatedTextState::AnnotatedTextState(QObject* parent)
    : ScreenController(parent), ownDocument_(std::make_unique<QTextDocument>())
{
    ownDocument_->setUndoRedoEnabled(false);
    connectLayout();
    // The cells are reached through the context, which QML sets once.
    connect(this, &ScreenController::contextChanged, this, [this] {
        if (watching_ || !context())
            return;
        watching_ = true;
        WorkspaceProviders& w = context()->workspace();
        // Any change of markings anywhere may concern this passage.
        w.marksTickProvider.onChanged(this, [this] { requestRefresh(); });
        w.notesTickProvider.onChanged(this, [this] { requestRefresh(); });
        w.annotationToolProvider.onChanged(this, [this] { Q_EMIT toolCursorChanged(); });
        connect(&context()->theme(), &Theme::changed, this, [this] { requestRefresh(); });
        Q_EMIT toolCursorChanged();
    });
}

AnnotatedTextState::~AnnotatedTextState() = default;

void AnnotatedTextState::classBegin()
{
    ScreenController::classBegin();
    building_ = true;
}

void AnnotatedTextState::componentComplete()
{
    building_ = false;
    // With a context the refresh fills, after reading the markings.
    ScreenController::componentComplete();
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
    context() ? requestRefresh() : fillWhenBuilt();
}

void AnnotatedTextState::setDocKey(const QString& key)
{
    if (docKey_ == key)
        return;
    docKey_ = key;
    Q_EMIT docKeyChanged();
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

// The text's line height is a multiple of its size; a block's proportional
// height multiplies the font's own line spacing, which differs from the size
// by font (Amiri's is about 1.76 of it, the Latin faces' about 1.3).
qreal AnnotatedTextState::proportionalLineHeight() const
{
    if (lineHeight_ <= 0)
        return 1.0;
    if (!font_)
        return lineHeight_;
    qreal pixels = font_->pixelSize();
    if (pixels <= 0 && font_->pointSizeF() > 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        pixels = font_->pointSizeF() * (screen ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
    }
    const qreal spacing = QFontMetricsF(*font_).lineSpacing();
    return pixels > 0 && spacing > 0 ? lineHeight_ * pixels / spacing : lineHeight_;
}

qreal AnnotatedTextState::trailingSpace() const
{
    const qreal factor = proportionalLineHeight();
    if (factor <= 1.0)
        return 0.0;
    return (factor - 1.0) * QFontMetricsF(font_.value_or(QFont())).height();
}

void AnnotatedTextState::setFont(const QFont& font)
{
    if (font_ && *font_ == font)
        return;
    font_ = font;
    Q_EMIT fontChanged();
    Q_EMIT lineHeightChanged();
    fillWhenBuilt();
}

void AnnotatedTextState::setLineHeight(qreal height)
{
    if (qFuzzyCompare(lineHeight_, height))
        return;
    lineHeight_ = height;
    Q_EMIT lineHeightChanged();
    fillWhenBuilt();
}

void AnnotatedTextState::setTextDirection(int direction)
{
    direction = direction == Qt::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    if (direction_ == direction)
        return;
    direction_ = direction;
    Q_EMIT textDirectionChanged();
    Q_EMIT textAlignChanged();
    fillWhenBuilt();
}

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
    connectLayout();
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
    return (*tool)->kind == u"eraser" ? Qt::OpenHandCursor : Qt::CrossCursor;
}

QVariantList AnnotatedTextState::barsForQml() const
{
    QVariantList out;
    out.reserve(qsizetype(bars_.size()));
    for (const MarkBar& bar : bars_) {
        out.append(QVariantMap{{QStringLiteral("x"), bar.rect.x()},
                               {QStringLiteral("y"), bar.rect.y()},
                               {QStringLiteral("width"), bar.rect.width()},
                               {QStringLiteral("height"), bar.rect.height()},
                               {QStringLiteral("color"), bar.color}});
    }
    return out;
}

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

QString AnnotatedTextState::noteIconName() const
{
    return brightness() == Brightness::dark ? QStringLiteral("kalimor-note-icon:dark")
                                            : QStringLiteral("kalimor-note-icon:light");
}

QString AnnotatedTextState::noteLink(qint64 id)
{
    return kNoteScheme + QString::number(id);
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
    std::vector<Piece> pieces;
    if (segments_.isEmpty()) {
        pieces.push_back({text_, std::nullopt, std::nullopt});
    } else {
        for (const QVariant& v : segments_) {
            const QVariantMap m = v.toMap();
            Piece p{m.value(QStringLiteral("text")).toString(), std::nullopt, std::nullopt};
            if (m.contains(QStringLiteral("font")))
                p.font = m.value(QStringLiteral("font")).value<QFont>();
            if (m.contains(QStringLiteral("color")))
                p.color = m.value(QStringLiteral("color")).value<QColor>();
            pieces.push_back(std::move(p));
        }
    }
    const Brightness b = brightness();

    // Everything that decides what the document holds, so that a change of
    // the counters that does not concern this passage leaves it (and the
    // user's selection in it) alone.
    QString signature = QString::number(int(b)) + u'|' + QString::number(lineHeight_) + u'|'
                        + QString::number(direction_) + u'|' + QString::number(segments_.size()) + u'|'
                        + (font_ ? font_->toString() : QString());
    std::vector<std::vector<MarkRun>> runsOf;
    for (const Piece& p : pieces) {
        runsOf.push_back(spansFor(p.text, markings_));
        signature += u'\x1e';
        if (p.font)
            signature += p.font->toString();
        if (p.color)
            signature += p.color->name(QColor::HexArgb);
        for (const MarkRun& r : runsOf.back()) {
            signature += u'\x1f' + r.text;
            if (r.marking >= 0) {
                const Annotation& a = markings_[r.marking];
                signature += u'\x1d' + QString::number(a.id) + a.kind + a.color + (a.hasNote() ? QStringLiteral("n") : QString());
            }
        }
    }
    if (signature == filledSignature_) {
        relayoutBars();
        return;
    }
    filledSignature_ = signature;

    doc->addResource(QTextDocument::ImageResource, QUrl(noteIconName()), noteIconImage(b));
    decorations_.clear();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setCharFormat(QTextCharFormat());
    // Inserts `text` as plain text, with the characters whose fallback font
    // would raise the line set smaller.
    const auto insert = [&cursor](const QString& text, const QTextCharFormat& format,
                                  const std::optional<QFont>& font) {
        const QList<FallbackRun> tall = font ? tallFallbackRuns(text, *font) : QList<FallbackRun>{};
        int at = 0;
        for (const FallbackRun& r : tall) {
            if (r.start > at)
                cursor.insertText(text.mid(at, r.start - at), format);
            QTextCharFormat smaller = format;
            smaller.setFont(r.font);
            cursor.insertText(text.mid(r.start, r.length), smaller);
            at = r.start + r.length;
        }
        if (at < text.size())
            cursor.insertText(text.mid(at), format);
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::optional<QFont> pieceFont = pieces[i].font ? pieces[i].font : font_;
        QTextCharFormat base;
        if (pieces[i].font)
            base.setFont(*pieces[i].font);
        if (pieces[i].color)
            base.setForeground(*pieces[i].color);
        for (const MarkRun& run : runsOf[i]) {
            if (run.marking < 0) {
                // Plain text only: whatever the passage holds is never read as markup.
                insert(run.text, base, pieceFont);
                continue;
            }
            const Annotation& a = markings_[run.marking];
            const QColor c = KalimorColors::annotation(a.color, b);
            QTextCharFormat marked = base;
            const int start = cursor.position();
            if (a.kind == u"underline" || a.kind == u"strikethrough") {
                insert(run.text, marked, pieceFont);
                decorations_.push_back({start, cursor.position(), c, a.kind == u"strikethrough"});
            } else {
                marked.setBackground(withOpacity(c, kHighlightAlpha));
                insert(run.text, marked, pieceFont);
            }
            if (a.hasNote()) {
                QTextImageFormat icon;
                icon.setName(noteIconName());
                icon.setWidth(kNoteIconSize + 2 * kNoteIconSpace);
                icon.setHeight(kNoteIconSize);
                icon.setVerticalAlignment(QTextCharFormat::AlignMiddle);
                icon.setAnchor(true);
                icon.setAnchorHref(noteLink(a.id));
                cursor.insertImage(icon);
            }
        }
    }
    QTextBlockFormat block;
    block.setLayoutDirection(direction_ == Qt::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    if (const qreal factor = proportionalLineHeight(); factor > 0 && !qFuzzyCompare(factor, 1.0))
        block.setLineHeight(factor * 100, QTextBlockFormat::ProportionalHeight);
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(block);
    cursor.endEditBlock();
    relayoutBars();
}

void AnnotatedTextState::connectLayout()
{
    disconnect(layoutLink_);
    QTextDocument* doc = textDocument();
    if (!doc || !doc->documentLayout())
        return;
    // A new width rewraps the lines, and the bars must follow them.
    layoutLink_ = connect(doc->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] {
        if (barsQueued_)
            return;
        barsQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                barsQueued_ = false;
                relayoutBars();
            },
            Qt::QueuedConnection);
    });
}

void AnnotatedTextState::relayoutBars()
{
    std::vector<MarkBar> bars;
    QTextDocument* doc = textDocument();
    QAbstractTextDocumentLayout* docLayout = doc ? doc->documentLayout() : nullptr;
    for (const Decoration& d : decorations_) {
        if (!docLayout)
            break;
        for (QTextBlock block = doc->findBlock(d.start); block.isValid() && block.position() < d.end;
             block = block.next()) {
            docLayout->blockBoundingRect(block); // lays the block out when it is not yet
            const QTextLayout* layout = block.layout();
            if (!layout)
                continue;
            const QPointF origin = layout->position();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const int lineStart = block.position() + line.textStart();
                const int lineEnd = lineStart + line.textLength();
                const int a = std::max(d.start, lineStart);
                int e = std::min(d.end, lineEnd);
                // The space where a line breaks is not drawn under or through.
                const QString blockText = block.text();
                if (e == lineEnd) {
                    while (e > a && blockText.at(e - 1 - block.position()).isSpace())
                        --e;
                }
                if (a >= e)
                    continue;
                const qreal x1 = line.cursorToX(a - block.position());
                const qreal x2 = line.cursorToX(e - block.position());
                // The metrics of the run's own font, which a piece may set.
                QFont font = doc->defaultFont();
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextFragment f = it.fragment();
                    if (f.contains(a)) {
                        font = f.charFormat().font().resolve(doc->defaultFont());
                        break;
                    }
                }
                const QFontMetricsF fm(font);
                const qreal baseline = origin.y() + line.y() + line.ascent();
                const qreal thickness = d.strike ? kStrikeThickness : kUnderlineThickness;
                const qreal centre = d.strike ? baseline - fm.strikeOutPos() : baseline + fm.underlinePos();
                bars.push_back({QRectF(origin.x() + std::min(x1, x2), centre - thickness / 2, std::abs(x2 - x1),
                                       thickness),
                                d.color});
            }
        }
    }
    const bool same = bars.size() == bars_.size()
                      && std::equal(bars.begin(), bars.end(), bars_.begin(), [](const MarkBar& l, const MarkBar& r) {
                             return l.rect == r.rect && l.color == r.color;
                         });
    if (same)
        return;
    bars_ = std::move(bars);
    Q_EMIT barsChanged();
}

int AnnotatedTextState::characterAt(QPointF point) const
{
    QTextDocument* doc = textDocument();
    if (!doc || !doc->documentLayout())
        return -1;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        doc->documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        if (!layout)
            continue;
        const QPointF local = point - layout->position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (local.y() < line.y() || local.y() >= line.y() + line.height())
                continue;
            const qreal edgeA = line.cursorToX(line.textStart());
            const qreal edgeB = line.cursorToX(line.textStart() + line.textLength());
            if (local.x() < std::min(edgeA, edgeB) || local.x() >= std::max(edgeA, edgeB))
                return -1;
            const int at = line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
            if (at < line.textStart() || at >= line.textStart() + line.textLength())
                return -1;
            return block.position() + at;
        }
    }
    return -1;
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
    if (!tool || subject().isEmpty())
        return;
    if (tool->kind == u"highlight" || tool->kind == u"underline" || tool->kind == u"strikethrough")
        annotate(tool->color, tool->kind);
    else if (tool->kind == u"note")
        noteForSelection();
    else if (tool->kind == u"eraser")
        removeIntersecting();
    clearSelectionAfterTool();
}

void AnnotatedTextState::clearSelectionAfterTool()
{
    setSelection(QString());
    ++selectionGen_;
    Q_EMIT selectionGenChanged();
}

void AnnotatedTextState::annotate(const QString& color, const QString& kind)
{
    const QString x = subject();
    if (x.isEmpty() || !text_.contains(x) || !hasRepo())
        return;
    // A refused marking moves no counter: it is not drawn, and the toast says why.
    const bool stored = writeOrReport("AnnotatedTextState::annotate", toast_, S::markingNotSaved(),
                                      [&] { context()->userData().addMarking(docKey_, x, color, kind); });
    if (!stored)
        return;
    const QString message = kind == u"underline"       ? S::underlined()
                            : kind == u"strikethrough" ? S::struckThrough()
                                                       : S::marked();
    toastMessage(message, QStringLiteral("edit"));
}

void AnnotatedTextState::noteForSelection()
{
    const QString x = subject();
    if (x.isEmpty() || !text_.contains(x))
        return;
    pendingNote_ = PendingNote{std::nullopt, x};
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
        pendingNote_.reset();
        return true;
    }
    try {
        if (pending.id)
            data.setMarkingNote(*pending.id, typed);
        else
            data.addMarking(docKey_, pending.snippet, QStringLiteral("gold"), QStringLiteral("highlight"), note);
    } catch (const std::exception& e) {
        // The editor stays open with the text and the cause, and the same
        // answer can be saved again.
        logEdgeFailure("AnnotatedTextState::finishNoteEditor", &e);
        setNoteError(S::noteNotSaved().arg(writeFailureCause(e)));
        return false;
    }
    pendingNote_.reset();
    setNoteError(QString());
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
    if (at >= 0)
        takeWordAsSubject(wordAround(textDocument()->toPlainText(), at));
}

void AnnotatedTextState::takeWordAsSubject(const QString& word)
{
    if (word.isEmpty())
        return;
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
    menuSnapshot_ = snapshot;
    Q_EMIT menuSnapshotChanged();
}

QPointF AnnotatedTextState::menuPosition(qreal x, qreal y, qreal windowWidth, qreal windowHeight)
{
    return menuOrigin(QPointF(x, y), QSizeF(windowWidth, windowHeight));
}

void AnnotatedTextState::copySnapshot()
{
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
        const std::optional<WordSense> sense = context()->repo().lookupWord(x);
        context()->workspace().tabsProvider.openWordStudy(firstToken(x),
                                                          sense ? sense->rootBw : std::optional<QString>());
    });
}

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
    if (!link.startsWith(kNoteScheme))
        return;
    bool ok = false;
    const qint64 id = link.mid(kNoteScheme.size()).toLongLong(&ok);
    if (ok)
        openNote(id);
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
    writeOrReport("AnnotatedTextState::deleteMarking", toast_, S::markingNotRemoved(),
                  [&] { context()->userData().removeMarking(id); });
}

void AnnotatedTextState::editNote(qint64 id)
{
    const std::optional<Annotation> a = markingById(id);
    if (!a)
        return;
    pendingNote_ = PendingNote{a->id, a->snippet};
    setNoteError(QString());
    Q_EMIT noteEditorRequested(a->note.value_or(QString()), a->snippet);
}

} // namespace kalimor
