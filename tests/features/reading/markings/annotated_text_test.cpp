// The markable text over the real user database: what the pen tools store
// at a release (and what they refuse), which counters move, that the
// selection is dropped after every use of a tool; the right-click's subject;
// the note editor and note view; and how the markings are drawn, rendered
// to PNGs under renders/markings/.
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QRawFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <memory>

#include "app/core/asset_paths.h"
#include "app/data/db.h"
#include "app/data/repo.h"
#include "app/features/reading/markings/annotated_text.h"
#include "app/features/reading/markings/fallback_glyphs.h"
#include "app/state/providers.h"
#include "app/theme/fonts.h"
#include "app/theme/kalimor_colors.h"
#include "app/theme/theme.h"
#include "app/ui/screen/screen_context.h"
#include "app/ui/toast_host.h"
#include "tests/fixtures/fixture_builder.h"
#include "tests/support/fixture_app.h"
#include "tests/support/render.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

// Drives AnnotatedTextState in two ways: directly, with selections set as plain strings on a
// document that has no view, and through the QML view in a window that receives mouse events. A
// typical test sets a selection or a pointer position, triggers one action and then compares what
// reached the database, how far the two tick counters moved and what the toast or the document
// shows. Rows are read back over a connection of their own, while the tests seed markings through
// UserData or let the state write them. The app, its workspace providers and the toast are shared
// by every state in a test, so counters are compared as differences.
const QString kKey = QStringLiteral("section:1");
// "Licht" stands here twice, at 4 and at 29, while "Nacht" (18) and "Tal" (53) stand once. Several
// tests count on these positions and on which words contain "ich", so a change of wording reaches
// far beyond this line.
const QString kText = QStringLiteral("Das Licht und die Nacht. Das Licht leuchtet über dem Tal.");

// A snapshot of both counters. Tests take one before an action and look at the difference, because
// seeding markings may already have moved them.
struct Ticks {
    int marks;
    int notes;
};

class AnnotatedTextTest : public ::testing::Test {
protected:
    // Runs once per suite, before any text is laid out, since widths and line breaks depend on the
    // fonts. The view suite inherits this static method, so it runs for that suite too.
    static void SetUpTestSuite() { registerFonts(defaultAssetsDir() + QStringLiteral("/fonts")); }

    void SetUp() override
    {
        // A failed ASSERT leaves SetUp at once and gtest then skips the test body but still calls
        // TearDown, which therefore has to cope with a state_ that was never made.
        ASSERT_TRUE(fixture_.open());
        app_ = &fixture_.app();
        state_ = std::make_unique<AnnotatedTextState>();
        state_->setContext(&context());
        state_->setToast(&toast_);
        // No view gives this document a width, so the test does. Without one there would be no
        // wrapping to rely on in pointOf() or in the bars.
        state_->textDocument()->setTextWidth(420);
        state_->setDocKey(kKey);
        state_->setText(kText);
    }

    void TearDown() override
    {
        // The state was handed pointers to the app's context and to the toast, so it goes before
        // the fixture closes the app.
        state_.reset();
        fixture_.close();
    }

    ScreenContext& context() { return app_->root().screenContext(); }
    WorkspaceProviders& workspace() { return app_->providers().workspace; }
    Repo& repo() { return context().repo(); }
    // Braces fill Ticks in declaration order: marks first, then notes.
    Ticks ticks() { return {workspace().marksTickProvider.get(), workspace().notesTickProvider.get()}; }

    void setTool(const QString& color, const QString& kind) { workspace().annotationToolProvider.set(tool(color, kind)); }

    static MarkingTool tool(const QString& color, const QString& kind)
    {
        // value() unwraps the parsed kind, so the name must be one that markingKindFromName knows.
        // Besides the three marking kinds the tests pass "note" and "eraser", which are tools but
        // never appear as a stored kind.
        return MarkingTool{markingColorFromName(color), markingKindFromName(kind).value()};
    }

    // The markings as a second connection to user.db sees them: what is
    // committed, not what one connection holds in an open transaction.
    QStringList committed()
    {
        QString path;
        // Searches the subfolders as well, so the helper does not depend on where the app places
        // the file. If several matched, the first one found would be read.
        QDirIterator it(app_->tempPath(QString()), {QStringLiteral("user.db")}, QDir::Files,
                        QDirIterator::Subdirectories);
        if (it.hasNext())
            path = it.next();
        // EXPECT instead of ASSERT, because gtest's ASSERT macros return without a value and do
        // not compile in a function that returns a list.
        EXPECT_FALSE(path.isEmpty());
        Database db = Database::open(path, Database::Mode::readOnly);
        // Ordering by id makes the list follow the order of insertion, which the expected lists
        // rely on. IFNULL turns a missing note into an empty text, so "no note" and "empty note"
        // look the same to the caller. Rows of other passages are filtered out here and have to be
        // checked through the repo.
        Statement st = db.query(QStringLiteral("SELECT kind, color, snippet, IFNULL(note, '') AS note FROM annotations "
                                               "WHERE doc_key = ?1 ORDER BY id"),
                                kKey);
        QStringList out;
        while (st.step()) {
            const Row row = st.row();
            // One row becomes "kind/color/snippet", with "/note" added when there is one, for
            // example "highlight/gold/Nacht/Dunkel und still".
            QString s = row.text("kind") + u'/' + row.text("color") + u'/' + row.text("snippet");
            if (!row.text("note").isEmpty())
                s += u'/' + row.text("note");
            out.append(s);
        }
        return out;
    }

    // The centre of the character at `index` of the laid-out document.
    QPointF pointOf(int index)
    {
        // Gives document coordinates, the same ones secondaryPress() takes. `index` counts note
        // icons as characters, so with icons present it must come from the document's plain text
        // and not from kText.
        QTextDocument* doc = state_->textDocument();
        const QTextBlock block = doc->findBlock(index);
        // Called for its side effect, the result is dropped on purpose. Qt's document layout works
        // lazily, and asking for the block's rectangle makes it lay the block out; otherwise the
        // line lookup below could find no line.
        doc->documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        const int local = index - block.position();
        const QTextLine line = layout->lineForTextPosition(local);
        // The middle between the character's two edges. Averaging also works where the text runs
        // right to left and the second edge lies left of the first.
        const qreal x = (line.cursorToX(local) + line.cursorToX(local + 1)) / 2;
        // Line coordinates are relative to the block's layout, so the layout's own position has to
        // be added to reach document coordinates.
        return layout->position() + QPointF(x, line.y() + line.height() / 2);
    }

    // Members are destroyed in reverse order: state_ goes first, then the toast it points to, and
    // the fixture last. Keep state_ below both.
    test::FixtureApp fixture_;
    test::TestApp* app_ = nullptr;
    ToastHost toast_;
    std::unique_ptr<AnnotatedTextState> state_;
};

// A table of cases run through one shared state. Two kinds of refusal are told apart: without a
// tool or with a blank selection nothing counts as a use and the selection stays, while a text
// that does not occur in the passage is a use that stores nothing and still drops the selection.
TEST_F(AnnotatedTextTest, ToolReleaseStoresWhatOccursAndDropsTheSelection)
{
    // U+FFFC is the character Qt's documents hold in place of an inline object such as the note
    // icon. A selection dragged across an icon contains it, although the passage itself does not,
    // so it must be removed before the text is looked up and stored.
    const QChar icon(0xFFFC);
    // An empty `toast` means that no new toast may appear, and `cleared` says whether the
    // selection is gone afterwards.
    struct Case {
        const char* name;
        std::optional<MarkingTool> tool;
        QString selection;
        QStringList stored; // committed rows afterwards
        int marks;          // counter steps
        QString toast;
        bool cleared;
    };
    const QString h = QStringLiteral("highlight");
    const Case cases[] = {
        {"no tool: nothing, the selection stays", std::nullopt, QStringLiteral("Licht"), {}, 0, {}, false},
        {"a blank selection: nothing, it stays", tool(QStringLiteral("gold"), h), QStringLiteral("  \n "), {},
         0, {}, false},
        {"a selection that does not occur", tool(QStringLiteral("gold"), h), QStringLiteral("Dunkel"), {}, 0,
         {}, true},
        {"only case differs", tool(QStringLiteral("gold"), h), QStringLiteral("das licht"), {}, 0, {}, true},
        {"highlight, trimmed", tool(QStringLiteral("emerald"), h), QStringLiteral("  Licht "),
         {QStringLiteral("highlight/emerald/Licht")}, 1, QStringLiteral("Markiert"), true},
        {"underline", tool(QStringLiteral("blue"), QStringLiteral("underline")), QStringLiteral("Nacht"),
         {QStringLiteral("underline/blue/Nacht")}, 1, QStringLiteral("Unterstrichen"), true},
        {"strike-through", tool(QStringLiteral("rose"), QStringLiteral("strikethrough")),
         QStringLiteral("dem Tal"), {QStringLiteral("strikethrough/rose/dem Tal")}, 1,
         QStringLiteral("Durchgestrichen"), true},
        {"across a note icon", tool(QStringLiteral("gold"), h), QStringLiteral("Licht") + icon + QStringLiteral(" und"),
         {QStringLiteral("highlight/gold/Licht und")}, 1, QStringLiteral("Markiert"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without markings. The eraser's query removes every marking whose text
        // lies inside the given one, and with the whole passage as the selection that covers
        // whatever an earlier case stored. It runs before the counters are read, so it cannot
        // disturb the differences.
        repo().removeAnnotationsIntersecting(kKey, kText);
        toast_.hide();
        // A known text put up beforehand: if it is still there after the action, no toast was
        // shown in between.
        toast_.show(QStringLiteral("vorher"));
        workspace().annotationToolProvider.set(c.tool);
        state_->setSelection(c.selection);
        // Read after the tool and the selection are set, so that the differences below belong to
        // applyActiveTool() alone.
        const Ticks before = ticks();
        const int gen = state_->selectionGen();

        state_->applyActiveTool();

        EXPECT_EQ(committed(), c.stored);
        EXPECT_EQ(ticks().marks - before.marks, c.marks);
        // No case here carries a note, so the notes counter must stand still even when a marking
        // is stored.
        EXPECT_EQ(ticks().notes, before.notes);
        EXPECT_EQ(toast_.text(), c.toast.isEmpty() ? QStringLiteral("vorher") : c.toast);
        if (!c.toast.isEmpty()) {
            EXPECT_EQ(toast_.width(), 280);
            EXPECT_EQ(toast_.duration(), 1600);
            EXPECT_EQ(toast_.icon(), QStringLiteral("edit"));
        }
        // The generation moves exactly when the selection is dropped, which is why it is compared
        // both ways: a moved generation with an unchanged selection would fail as well.
        EXPECT_EQ(state_->selectionGen() != gen, c.cleared);
        EXPECT_EQ(state_->selection(), c.cleared ? QString() : c.selection);
    }
}

// The marking menu names its kind and colour: only the three marking kinds
// store anything, and a colour the markings do not know is written as the
// gold it is drawn in.
TEST_F(AnnotatedTextTest, TheMenuStoresMarkingsByTheirNamesOnly)
{
    state_->setSelection(QStringLiteral("Licht"));
    const int marks = ticks().marks;
    // "note" and "eraser" are valid tool names and "lasso" is not, yet all of them must be refused
    // the same way, as none names a marking that can be drawn.
    for (const char* kind : {"lasso", "note", "eraser", ""})
        state_->annotate(QStringLiteral("gold"), QString::fromLatin1(kind));
    EXPECT_EQ(committed(), QStringList());
    EXPECT_EQ(ticks().marks, marks);

    // No new selection is set here. That "Licht" gets stored shows that the four refused calls
    // before it left the selection in place.
    state_->annotate(QStringLiteral("purple"), QStringLiteral("underline"));
    state_->setSelection(QStringLiteral("Nacht"));
    state_->annotate(QStringLiteral("rose"), QStringLiteral("highlight"));
    EXPECT_EQ(committed(), (QStringList{QStringLiteral("underline/gold/Licht"), QStringLiteral("highlight/rose/Nacht")}));
}

// Markings are not merged or replaced when their text is equal: each use adds a row, and the draw
// order decides which one is seen.
TEST_F(AnnotatedTextTest, TheSameSelectionTwiceStoresTwoRowsAndTheOlderIsDrawn)
{
    for (const char* color : {"blue", "rose"}) {
        setTool(QString::fromLatin1(color), QStringLiteral("highlight"));
        // Set anew in each round, since using the tool drops the selection.
        state_->setSelection(QStringLiteral("Tal"));
        state_->applyActiveTool();
    }
    EXPECT_EQ(committed(), (QStringList{QStringLiteral("highlight/blue/Tal"), QStringLiteral("highlight/rose/Tal")}));
    // The older marking's background is the one in the document.
    QTextCursor cursor(state_->textDocument());
    // QTextCursor::charFormat() describes the character before the cursor. "Tal" starts at 53, so
    // position 54 reads the format of its "T"; at 53 it would be that of the space before it.
    cursor.setPosition(int(kText.indexOf(QStringLiteral("Tal"))) + 1);
    EXPECT_EQ(cursor.charFormat().background().color(),
              withOpacity(KalimorColors::annotation(QStringLiteral("blue"), Brightness::light), 0.28));
}

// A note takes two steps: applyActiveTool() only emits the request for the editor, and the marking
// is written when finishNoteEditor() delivers a text with more than white space. A marking made
// this way is stored as a highlight that carries the note.
TEST_F(AnnotatedTextTest, NoteToolAsksForTheNoteAndStoresOnlyAFilledOne)
{
    QSignalSpy asked(state_.get(), &AnnotatedTextState::noteEditorRequested);
    setTool(QStringLiteral("gold"), QStringLiteral("note"));

    struct Case {
        const char* name;
        QString selection;
        // None and a blank text are different paths: with none finishNoteEditor() is not called at
        // all, with a blank text it is called and has to refuse.
        std::optional<QString> typed; // none: the editor was cancelled
        bool asks;
        QStringList stored;
        int marks;
        int notes;
    };
    // The table is not reset between rows. Only the last case stores something, so it has to stay
    // last for the empty lists before it to hold.
    const Case cases[] = {
        {"cancelled", QStringLiteral("Nacht"), std::nullopt, true, {}, 0, 0},
        {"a blank note", QStringLiteral("Nacht"), QStringLiteral("  \n "), true, {}, 0, 0},
        {"not in the passage", QStringLiteral("Morgen"), QStringLiteral("Gedanke"), false, {}, 0, 0},
        {"a note, trimmed", QStringLiteral("Nacht"), QStringLiteral("  Dunkel und still \n"), true,
         {QStringLiteral("highlight/gold/Nacht/Dunkel und still")}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        // Hidden before every case, so that a visible toast afterwards can only come from a note
        // saved in this one.
        toast_.hide();
        state_->setSelection(c.selection);
        const Ticks before = ticks();
        state_->applyActiveTool();
        // Dropped at once, while the editor is still open.
        EXPECT_TRUE(state_->selection().isEmpty());
        ASSERT_EQ(asked.size(), c.asks ? 1 : 0);
        if (c.asks) {
            // The request carries the note so far, empty for a new marking, and then the text to
            // be marked.
            EXPECT_EQ(asked.at(0).at(0).toString(), QString());
            EXPECT_EQ(asked.at(0).at(1).toString(), c.selection);
        }
        // The case "not in the passage" gets here too, although no editor was asked for. The
        // request before it has been answered by then, so this text belongs to no question and
        // must be thrown away.
        if (c.typed)
            state_->finishNoteEditor(*c.typed);
        EXPECT_EQ(committed(), c.stored);
        EXPECT_EQ(ticks().marks - before.marks, c.marks);
        EXPECT_EQ(ticks().notes - before.notes, c.notes);
        EXPECT_EQ(toast_.isVisible(), !c.stored.isEmpty());
    }
    EXPECT_EQ(toast_.text(), QStringLiteral("Notiz gespeichert"));
    EXPECT_EQ(toast_.icon(), QStringLiteral("sticky_note_2"));
    // The note's icon follows its marking in the document.
    EXPECT_TRUE(state_->textDocument()->toPlainText().contains(QStringLiteral("Nacht") + QChar(0xFFFC)));
}

// The eraser works on text, not on positions: markings and selections are both given as plain
// strings here. A marking goes when its text contains the selection or lies inside it, and a mere
// overlap is not enough.
TEST_F(AnnotatedTextTest, EraserRemovesContainingAndContainedMarkingsOnly)
{
    UserData& data = context().userData();
    const QString h = QStringLiteral("highlight");
    data.addMarking(kKey, QStringLiteral("Licht"), QStringLiteral("gold"), h);            // holds "ich"
    data.addMarking(kKey, QStringLiteral("Nacht"), QStringLiteral("blue"), h, QStringLiteral("Notiz")); // no "ich"
    data.addMarking(kKey, QStringLiteral("leuchtet über"), QStringLiteral("rose"), h);  // shares only "leuchtet"
    data.addMarking(QStringLiteral("section:2"), QStringLiteral("Licht"), QStringLiteral("gold"), h);

    setTool(QStringLiteral("gold"), QStringLiteral("eraser"));
    Ticks before = ticks();
    // "ich" lies within "Licht", so that marking goes. Neither "Nacht" nor "leuchtet über"
    // contains it, and both stay.
    state_->setSelection(QStringLiteral("ich"));
    state_->applyActiveTool();
    EXPECT_EQ(committed(), (QStringList{QStringLiteral("highlight/blue/Nacht/Notiz"),
                                        QStringLiteral("highlight/rose/leuchtet über")}));
    EXPECT_EQ(repo().annotationsFor(QStringLiteral("section:2")).size(), 1u) << "another passage keeps its own";
    // One step for one use of the eraser.
    EXPECT_EQ(ticks().marks - before.marks, 1);
    EXPECT_EQ(ticks().notes, before.notes);
    EXPECT_EQ(toast_.text(), QStringLiteral("Markierung entfernt"));
    EXPECT_TRUE(state_->selection().isEmpty());

    // A selection holding a marking removes it, even with its note, and the
    // counter of notes stays; a partly shared one stays.
    before = ticks();
    // This text contains "Nacht" in full, so the marking goes together with its note. Of "leuchtet
    // über" it holds only the first word.
    state_->setSelection(QStringLiteral("die Nacht. Das Licht leuchtet"));
    state_->applyActiveTool();
    EXPECT_EQ(committed(), QStringList{QStringLiteral("highlight/rose/leuchtet über")});
    EXPECT_EQ(ticks().notes, before.notes);

    // Nothing matches: still confirmed.
    toast_.hide();
    state_->setSelection(QStringLiteral("Tal"));
    state_->applyActiveTool();
    // The row left is "leuchtet über", which neither contains "Tal" nor is contained in it.
    EXPECT_EQ(committed().size(), 1);
    EXPECT_TRUE(toast_.isVisible());
    EXPECT_EQ(toast_.text(), QStringLiteral("Markierung entfernt"));
}

// A right-click decides what the menu will act on. It may replace the subject with the word under
// the pointer, but it must not signal a change of the visible selection.
TEST_F(AnnotatedTextTest, RightClickTakesTheWordUnlessTheSelectionHoldsIt)
{
    context().userData().addMarking(kKey, QStringLiteral("Tal"), QStringLiteral("gold"),
                                    QStringLiteral("highlight"), QStringLiteral("Notiz"));
    // Taken after the marking is added, so it includes the icon. The icon follows "Tal" (53 to 55)
    // and sits at 56, which makes iconAt - 1 the "l".
    const QString plain = state_->textDocument()->toPlainText();
    const int iconAt = int(plain.indexOf(QChar(0xFFFC)));
    ASSERT_GT(iconAt, 0);
    // The index of a word's second character, which keeps the point clear of the word's edge:
    // "Nacht" starts at 18 and gives 19. For " und" the extra step is taken back again below,
    // which leaves index 9, the space itself.
    const auto at = [&](const char* word) { return int(plain.indexOf(QString::fromUtf8(word))) + 1; };

    struct Case {
        const char* name;
        QString selection;
        // In document coordinates. The text is laid out 420 wide, so an x of 2000 lies far beyond
        // any line.
        QPointF point;
        QString subject;
    };
    // The selection with blanks at both ends must come back unchanged; trimming happens later,
    // when the menu opens.
    const Case cases[] = {
        {"nothing selected: the word", QString(), pointOf(at("Nacht")), QStringLiteral("Nacht")},
        {"inside the selection: the selection", QStringLiteral(" Licht und die "), pointOf(at("und")),
         QStringLiteral(" Licht und die ")},
        {"outside the selection: the word", QStringLiteral("Licht und"), pointOf(at("Nacht")),
         QStringLiteral("Nacht")},
        {"a word before a note icon", QString(), pointOf(iconAt - 1), QStringLiteral("Tal")},
        {"on the note icon: unchanged", QStringLiteral("Licht"), pointOf(iconAt), QStringLiteral("Licht")},
        {"on white space: unchanged", QStringLiteral("Licht"), pointOf(at(" und") - 1), QStringLiteral("Licht")},
        {"beyond the text: unchanged", QStringLiteral("Licht"), QPointF(2000, 5), QStringLiteral("Licht")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state_->setSelection(c.selection);
        const int gen = state_->selectionGen();
        state_->secondaryPress(c.point);
        EXPECT_EQ(state_->selection(), c.subject);
        // The tool test shows this number moving when a selection is dropped. Here it has to stand
        // still even in the cases where the subject becomes another word.
        EXPECT_EQ(state_->selectionGen(), gen) << "the visible selection is left alone";
    }

    // The menu's snapshot is the trimmed subject; "Kopieren" copies it and
    // "Überall finden" searches for it.
    state_->setSelection(QStringLiteral("  Licht und "));
    // Fixes the subject for as long as the menu is used. Copying and searching below read this
    // snapshot, so openMenu() has to come first.
    state_->openMenu();
    EXPECT_EQ(state_->menuSnapshot(), QStringLiteral("Licht und"));
    state_->copySnapshot();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Licht und"));
    state_->findSnapshotEverywhere();
    const WorkspaceTab& tab = workspace().tabsProvider.get().active();
    EXPECT_EQ(tab.kind, TabKind::search);
    EXPECT_EQ(tab.query, QStringLiteral("Licht und"));
}

// Two words with blanks around them are selected, and the tab must receive the first word alone,
// without the blanks but with its vowel signs.
TEST_F(AnnotatedTextTest, WordStudyOpensForTheFirstWord)
{
    state_->setText(QStringLiteral("بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ"));
    state_->setSelection(QStringLiteral(" بِسْمِ ٱللَّهِ "));
    state_->openWordStudyTab();
    const WorkspaceTab& tab = workspace().tabsProvider.get().active();
    EXPECT_EQ(tab.kind, TabKind::wordStudy);
    EXPECT_EQ(tab.query, QStringLiteral("بِسْمِ"));
    const std::optional<WordSense> sense = repo().lookupWord(QStringLiteral("بِسْمِ"));
    // Compared with a direct lookup instead of a fixed root, so the check also holds if the lookup
    // finds nothing: then both sides are empty.
    EXPECT_EQ(tab.rootBw, sense ? sense->rootBw : std::nullopt);
}

// A tafsir or hadith writes today's spelling; the Quran word the root comes
// from is Uthmani (ٱلْعَٰلَمِينَ, 1:2).
TEST_F(AnnotatedTextTest, WordStudyOfAWordInTodaysSpellingCarriesItsRoot)
{
    state_->setText(QStringLiteral("الحمد لله رب العالمين"));
    state_->setSelection(QStringLiteral("العالمين"));
    state_->openWordStudyTab();
    const WorkspaceTab& tab = workspace().tabsProvider.get().active();
    EXPECT_EQ(tab.kind, TabKind::wordStudy);
    // The query keeps the spelling that was selected, even though the root is found by way of the
    // other one.
    EXPECT_EQ(tab.query, QStringLiteral("العالمين"));
    // The root is written in Latin letters, where E stands for ع, so "Elm" is ع ل م.
    EXPECT_EQ(tab.rootBw, QStringLiteral("Elm"));
}

// Follows one marking through its note's life: shown, edited to blank, then deleted. Blank means
// something else here than for a new note: there nothing is stored, here the note goes and the
// highlight stays.
TEST_F(AnnotatedTextTest, NoteViewEditsToBlankKeepsTheMarkingAndDeleteRemovesIt)
{
    const qint64 id = context().userData().addMarking(kKey, QStringLiteral("Tal"), QStringLiteral("gold"),
                                                      QStringLiteral("highlight"), QStringLiteral("Alt"));
    QSignalSpy shown(state_.get(), &AnnotatedTextState::noteViewRequested);
    QSignalSpy asked(state_.get(), &AnnotatedTextState::noteEditorRequested);

    // Goes through the link instead of calling the view directly, so noteLink() and the code that
    // reads the id back out of it are checked against each other.
    state_->activateLink(AnnotatedTextState::noteLink(id));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0).at(1).toString(), QStringLiteral("Tal"));
    EXPECT_EQ(shown.at(0).at(2).toString(), QStringLiteral("Alt"));

    state_->editNote(id);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).at(0).toString(), QStringLiteral("Alt"));
    Ticks before = ticks();
    state_->finishNoteEditor(QStringLiteral("   "));
    EXPECT_EQ(committed(), QStringList{QStringLiteral("highlight/gold/Tal")});
    // Both counters step, because the change concerns the note as well as how the marking is
    // drawn.
    EXPECT_EQ(ticks().marks - before.marks, 1);
    EXPECT_EQ(ticks().notes - before.notes, 1);
    EXPECT_FALSE(state_->textDocument()->toPlainText().contains(QChar(0xFFFC))) << "the icon goes with the note";

    // A second answer without a new question changes nothing.
    state_->finishNoteEditor(QStringLiteral("Neu"));
    // The first answer closed the question opened by editNote(), so "Neu" has no marking it could
    // go to.
    EXPECT_EQ(committed(), QStringList{QStringLiteral("highlight/gold/Tal")});

    before = ticks();
    state_->deleteMarking(id);
    EXPECT_TRUE(committed().isEmpty());
    EXPECT_EQ(ticks().marks - before.marks, 1);
}

TEST_F(AnnotatedTextTest, UnderlineAndStrikeAreBarsOnEveryLineTheyCover)
{
    // Narrow enough for the struck text to break over at least two lines, which the counts below
    // need.
    state_->textDocument()->setTextWidth(140);
    UserData& data = context().userData();
    data.addMarking(kKey, QStringLiteral("Licht und die Nacht. Das"), QStringLiteral("rose"),
                    QStringLiteral("strikethrough"));
    data.addMarking(kKey, QStringLiteral("Tal"), QStringLiteral("blue"), QStringLiteral("underline"));
    const std::vector<MarkBar>& bars = state_->bars();
    // At least two bars for the broken strike and one for the underline under "Tal".
    ASSERT_GE(bars.size(), 3u);
    const QColor rose = KalimorColors::annotation(QStringLiteral("rose"), Brightness::light);
    const QColor blue = KalimorColors::annotation(QStringLiteral("blue"), Brightness::light);
    int strikes = 0;
    for (const MarkBar& bar : bars) {
        if (bar.color == rose) {
            ++strikes;
            // Strikes are 2.5 high and underlines 2.0; the colour tells the loop which kind a bar
            // belongs to.
            EXPECT_DOUBLE_EQ(bar.rect.height(), 2.5);
        } else {
            EXPECT_EQ(bar.color, blue);
            EXPECT_DOUBLE_EQ(bar.rect.height(), 2.0);
        }
        EXPECT_GT(bar.rect.width(), 0);
    }
    EXPECT_GE(strikes, 2) << "a strike over two lines is two bars";
    // The strikes sit on different lines, one below the other.
    EXPECT_LT(bars[0].rect.y(), bars[1].rect.y());
    // Neither is a decoration of Qt's own.
    QTextCursor cursor(state_->textDocument());
    cursor.setPosition(int(kText.indexOf(QStringLiteral("Nacht"))) + 1);
    // Read inside the struck text. If Qt's own strike-through were set as well, a second line
    // would be drawn beside the bar.
    EXPECT_FALSE(cursor.charFormat().fontStrikeOut());
    EXPECT_FALSE(cursor.charFormat().fontUnderline());
}

TEST_F(AnnotatedTextTest, AChangeOfAnotherPassageLeavesTheDocumentAlone)
{
    // contentsChanged also fires for changes of format and for setting the same text again, so a
    // count of zero means that the document was not touched at all.
    QSignalSpy changed(state_->textDocument(), &QTextDocument::contentsChanged);
    context().userData().addMarking(QStringLiteral("section:9"), QStringLiteral("Licht"), QStringLiteral("gold"),
                                    QStringLiteral("highlight"));
    EXPECT_EQ(changed.size(), 0);
    // The counterpart: the same marking under this passage's key must reach the document, which
    // shows that the zero above is not due to a spy that hears nothing.
    context().userData().addMarking(kKey, QStringLiteral("Licht"), QStringLiteral("gold"), QStringLiteral("highlight"));
    EXPECT_GT(changed.size(), 0);
}

// The view itself: drawn with every kind and colour, a note icon and a strike
// over two lines; and a drag with a pen tool marks the dragged text.
class AnnotatedTextViewTest : public AnnotatedTextTest {
protected:
    void SetUp() override
    {
        // The base comes first, as show() needs the app and its theme. It also makes state_, a
        // second state beside the one that the view creates for itself.
        AnnotatedTextTest::SetUp();
        engine_ = std::make_unique<QQmlEngine>();
        engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // QImage::save() does not create folders, so the target has to exist before the first
        // picture is written.
        QDir().mkpath(renderDir());
    }

    void TearDown() override
    {
        // The reverse of the order of creation: the item hangs in the window's content item, and
        // objects made by QML must be gone before their engine. All of them go before the base
        // closes the app.
        view_.reset();
        window_.reset();
        engine_.reset();
        AnnotatedTextTest::TearDown();
    }

    // The macro comes from the build and must be a string literal, as it is joined with
    // "/markings" at compile time.
    static QString renderDir() { return QStringLiteral(KALIMOR_RENDER_DIR "/markings"); }

    void show(const QVariantMap& properties, QSize size)
    {
        QQmlComponent component(engine_.get(),
                                QUrl(QStringLiteral("qrc:/qt/qml/Kalimor/Reading/markings/AnnotatedText.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        // The properties are set while the item is being created, so the view starts with its text
        // and key instead of building an empty passage first. The cast gives null if the root is
        // not an item, which the next line catches.
        view_.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
        ASSERT_TRUE(view_);
        window_ = std::make_unique<QQuickWindow>();
        window_->resize(size);
        // The view is shown in a bare window, so the background has to be supplied here. It does
        // not follow the theme by itself, and a test that switches the theme has to set it again.
        window_->setColor(app_->theme().roles().surface);
        view_->setParentItem(window_->contentItem());
        view_->setPosition(QPointF(24, 24));
        // The item sits 24 from the left and keeps 24 free on the right, so a window 560 wide
        // leaves 512 for the text.
        view_->setWidth(size.width() - 48);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        // An exposed window may still have layout and drawing ahead of it; the short wait lets the
        // event loop get through them before positions are read.
        QTest::qWait(60);
    }

    // The view's own state, found among its children, or null if there is none. Calls meant for
    // the view must go here and not to state_.
    AnnotatedTextState* viewState() { return view_->findChild<AnnotatedTextState*>(); }

    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QQuickItem> view_;
};

TEST_F(AnnotatedTextViewTest, RendersEveryKindAndColour)
{
    const QString text = QStringLiteral(
        "Gold markiert, Smaragd markiert, Blau markiert, Rosé markiert. Gold unterstrichen, Smaragd unterstrichen, "
        "Blau unterstrichen, Rosé unterstrichen. Gold durchgestrichen, Smaragd durchgestrichen, Blau "
        "durchgestrichen, Rosé durchgestrichen. Eine Notiz hängt hier, und dieser lange durchgestrichene Satz "
        "reicht über zwei Zeilen hinweg bis zum Ende.");
    UserData& data = context().userData();
    const QStringList colours = {QStringLiteral("gold"), QStringLiteral("emerald"), QStringLiteral("blue"),
                                 QStringLiteral("rose")};
    const QStringList names = {QStringLiteral("Gold"), QStringLiteral("Smaragd"), QStringLiteral("Blau"),
                               QStringLiteral("Rosé")};
    // `colours` and `names` run in step, so index 1 marks "Smaragd markiert" in emerald. The names
    // have to match the text exactly, including the accent in "Rosé".
    for (int i = 0; i < 4; ++i) {
        data.addMarking(kKey, names[i] + QStringLiteral(" markiert"), colours[i], QStringLiteral("highlight"));
        data.addMarking(kKey, names[i] + QStringLiteral(" unterstrichen"), colours[i], QStringLiteral("underline"));
        data.addMarking(kKey, names[i] + QStringLiteral(" durchgestrichen"), colours[i],
                        QStringLiteral("strikethrough"));
    }
    data.addMarking(kKey, QStringLiteral("Notiz hängt hier"), QStringLiteral("gold"), QStringLiteral("highlight"),
                    QStringLiteral("Eine Anmerkung"));
    data.addMarking(kKey, QStringLiteral("dieser lange durchgestrichene Satz reicht über zwei Zeilen"),
                    QStringLiteral("rose"), QStringLiteral("strikethrough"));

    app_->theme().setAppTheme(QStringLiteral("light"));
    // The theme need not have changed when setAppTheme() returns, so the test waits until the app
    // reports it and only then builds the view.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app_->theme().isDark(); }, 1000));
    show({{QStringLiteral("text"), text}, {QStringLiteral("docKey"), kKey}, {QStringLiteral("lineHeight"), 1.6}},
         QSize(560, 220));
    AnnotatedTextState* s = viewState();
    ASSERT_NE(s, nullptr);
    // Highlights are backgrounds and have no bar. Four underlines, four strikes and the long
    // strike on two lines make ten; further line breaks can only add to that.
    EXPECT_GE(s->bars().size(), 10u);
    const QImage light = window_->grabWindow();
    light.save(QDir(renderDir()).filePath(QStringLiteral("passage_light.png")));
    // Catches a picture of one single colour, which a failed drawing would leave behind. The finer
    // points of the picture are not compared.
    EXPECT_FALSE(test::isFlat(light));

    // The colours follow the theme: the highlight's background is redrawn.
    app_->theme().setAppTheme(QStringLiteral("dark"));
    QTest::qWait(60);
    QTextCursor cursor(s->textDocument());
    // Position 2 reads the second character of "Gold markiert", the highlight at the very start of
    // the text.
    cursor.setPosition(2);
    EXPECT_EQ(cursor.charFormat().background().color(),
              withOpacity(KalimorColors::annotation(QStringLiteral("gold"), Brightness::dark), 0.28));
    window_->setColor(app_->theme().roles().surface);
    window_->grabWindow().save(QDir(renderDir()).filePath(QStringLiteral("passage_dark.png")));
}

// The note and the underline are there for the picture; what is checked by code is that a passage
// running right to left is aligned to the right.
TEST_F(AnnotatedTextViewTest, RendersArabicRightToLeft)
{
    const QString arabic = QStringLiteral("بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ ٱلْحَمْدُ لِلَّهِ رَبِّ ٱلْعَٰلَمِينَ");
    UserData& data = context().userData();
    data.addMarking(QStringLiteral("hadith:10:ar"), QStringLiteral("ٱللَّهِ"), QStringLiteral("emerald"),
                    QStringLiteral("highlight"), QStringLiteral("Notiz"));
    data.addMarking(QStringLiteral("hadith:10:ar"), QStringLiteral("ٱلْحَمْدُ لِلَّهِ"), QStringLiteral("blue"),
                    QStringLiteral("underline"));
    QFont amiri(QStringLiteral("Amiri"));
    amiri.setPixelSize(22);
    show({{QStringLiteral("text"), arabic},
          {QStringLiteral("docKey"), QStringLiteral("hadith:10:ar")},
          {QStringLiteral("font"), amiri},
          {QStringLiteral("lineHeight"), 2.0},
          {QStringLiteral("textDirection"), int(Qt::RightToLeft)}},
         QSize(420, 200));
    ASSERT_NE(viewState(), nullptr);
    EXPECT_EQ(viewState()->horizontalAlignment(), int(Qt::AlignRight));
    window_->grabWindow().save(QDir(renderDir()).filePath(QStringLiteral("arabic_rtl.png")));
}

// "ﷺ" exists only in the Arabic fonts, whose tall metrics would almost
// double the height of its line in an English passage: the glyph is set
// smaller, so that the line rises by less than half of that, and stays
// large enough to read.
TEST_F(AnnotatedTextViewTest, AGlyphFromATallFallbackFontKeepsTheLineHeight)
{
    const QString text = QStringLiteral(
        "Narrated Anas: The Prophet (\uFDFA) said, \"None of you will have faith till he wishes for his brother "
        "what he likes for himself.\" And the Messenger of Allah (\uFDFA) said it again, and again (\uFDFA).");
    // Covers the third glyph, so the smaller font and the highlight meet on the same character.
    context().userData().addMarking(kKey, QStringLiteral("again (\uFDFA)"), QStringLiteral("gold"),
                                    QStringLiteral("highlight"));
    QFont newsreader(QStringLiteral("Newsreader"));
    newsreader.setPixelSize(15);
    ASSERT_TRUE(QRawFont::fromFont(newsreader).supportsCharacter(uint('a')));
    // Both checks guard the premise: the font must really be loaded, and it must lack the glyph.
    // Otherwise no fallback takes place and the heights below would prove nothing.
    ASSERT_FALSE(QRawFont::fromFont(newsreader).supportsCharacter(0xFDFAu)) << "the test needs a font without the glyph";
    show({{QStringLiteral("text"), text}, {QStringLiteral("docKey"), kKey}, {QStringLiteral("font"), newsreader},
          {QStringLiteral("lineHeight"), 1.72}},
         QSize(420, 260));
    ASSERT_NE(viewState(), nullptr);
    QTextDocument* doc = viewState()->textDocument();
    int lines = 0;
    // Starting values that the first line replaces. Afterwards `shortest` stands for a line of
    // plain words and `tallest` for one with the glyph.
    qreal tallest = 0, shortest = 1e9;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const qreal h = layout->lineAt(i).ascent() + layout->lineAt(i).descent();
            tallest = std::max(tallest, h);
            shortest = std::min(shortest, h);
            ++lines;
        }
    }
    // The three glyphs must be spread over enough lines for a plain line to be left for
    // comparison.
    ASSERT_GE(lines, 3);
    // The yardstick: the same font and glyph laid out without any scaling. The huge width keeps
    // everything on one line.
    QTextLayout unscaled(QStringLiteral("The Prophet (\uFDFA) said"), newsreader);
    unscaled.beginLayout();
    QTextLine line = unscaled.createLine();
    line.setLineWidth(1e6);
    unscaled.endLayout();
    // How much the glyph raises its line when nothing is done about it. If a plain line were 20
    // high and this one 40, `risen` would be 20 and the tallest line in the document could be at
    // most 30.
    const qreal risen = line.ascent() + line.descent() - shortest;
    ASSERT_GT(risen, 5.0) << "the fallback font is not taller here";
    EXPECT_LE(tallest - shortest, risen / 2) << "tallest " << tallest << ", shortest " << shortest;
    // The text is still the text, character for character.
    EXPECT_EQ(doc->toPlainText(), text);
    window_->grabWindow().save(QDir(renderDir()).filePath(QStringLiteral("fallback_glyph.png")));

    // Without any such character nothing is split.
    EXPECT_TRUE(tallFallbackRuns(QStringLiteral("Plain words only."), newsreader).isEmpty());
    // The glyphs stand at 3, 4 and 9. Neighbours form one run, so the first is 3 with length 2 and
    // the second starts at 9.
    const QList<FallbackRun> runs = tallFallbackRuns(QStringLiteral("a (\uFDFA\uFDFA) b \uFDFA"), newsreader);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].start, 3);
    EXPECT_EQ(runs[0].length, 2);
    EXPECT_EQ(runs[1].start, 9);
    EXPECT_LT(runs[0].font.pixelSize(), newsreader.pixelSize());
    // With a font of 15 pixels the smaller size must not fall below 9, the limit for staying
    // readable.
    EXPECT_GE(runs[0].font.pixelSize(), newsreader.pixelSize() * 0.6);
}

TEST_F(AnnotatedTextViewTest, DraggingWithAPenMarksTheDraggedText)
{
    show({{QStringLiteral("text"), kText}, {QStringLiteral("docKey"), kKey}}, QSize(560, 160));
    AnnotatedTextState* s = viewState();
    ASSERT_NE(s, nullptr);
    // The tool is set in the shared workspace, which is how the view's state comes to know it.
    setTool(QStringLiteral("blue"), QStringLiteral("highlight"));
    // From before "Licht" to after it, in the window's coordinates.
    state_.reset(); // the test's own state is not the view's
    QTextDocument* doc = s->textDocument();
    // Gives the left edge of the character and not its middle, because a drag selects between
    // edges. The result is in window coordinates, as QTest sends its events to the window.
    const auto windowPoint = [&](int index) {
        const QTextBlock block = doc->findBlock(index);
        const QTextLayout* layout = block.layout();
        const QTextLine line = layout->lineForTextPosition(index - block.position());
        const QPointF p = layout->position()
                          + QPointF(line.cursorToX(index - block.position()), line.y() + line.height() / 2);
        return view_->mapToScene(p).toPoint();
    };
    const int start = int(kText.indexOf(QStringLiteral("Licht")));
    // Pressed at 4, moved over 7 and released at 9, the edge behind the "t", which selects exactly
    // "Licht".
    QTest::mousePress(window_.get(), Qt::LeftButton, {}, windowPoint(start));
    QTest::mouseMove(window_.get(), windowPoint(start + 3));
    QTest::mouseMove(window_.get(), windowPoint(start + 5));
    QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, windowPoint(start + 5));
    // Polled, since the handling of the release may need the event loop. The selection is waited
    // for separately below, as it may be dropped after the row is written.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !committed().isEmpty(); }, 2000));
    EXPECT_EQ(committed(), QStringList{QStringLiteral("highlight/blue/Licht")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return s->selection().isEmpty(); }, 1000));
}

TEST_F(AnnotatedTextViewTest, RightClickOpensTheMenuInsideTheWindowAndLeavesTheSelection)
{
    // A window so small that the menu must move in from the right and the bottom.
    show({{QStringLiteral("text"), kText}, {QStringLiteral("docKey"), kKey}}, QSize(300, 340));
    AnnotatedTextState* s = viewState();
    ASSERT_NE(s, nullptr);
    auto* edit = view_->findChild<QQuickItem*>(QStringLiteral("markableText"));
    ASSERT_TRUE(edit);
    // The end is exclusive: 4 to 9 covers the five characters of "Licht".
    QMetaObject::invokeMethod(edit, "select", Q_ARG(int, 4), Q_ARG(int, 9)); // "Licht"
    ASSERT_EQ(edit->property("selectedText").toString(), QStringLiteral("Licht"));

    // On "Nacht", close to the window's right and bottom edges.
    const int at = int(kText.indexOf(QStringLiteral("Nacht"))) + 2;
    QTextDocument* doc = s->textDocument();
    const QTextBlock block = doc->findBlock(at);
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout->lineForTextPosition(at - block.position());
    // A little right of and below the character's corner, so that the point falls inside the word
    // and not on an edge.
    const QPointF local = layout->position() + QPointF(line.cursorToX(at - block.position()) + 2, line.y() + 4);
    QTest::mousePress(window_.get(), Qt::RightButton, {}, view_->mapToScene(local).toPoint());
    QTest::mouseRelease(window_.get(), Qt::RightButton, {}, view_->mapToScene(local).toPoint());
    // The menu is made when it first opens.
    QObject* menu = view_->findChild<QObject*>(QStringLiteral("markingMenu"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->property("opened").toBool(); }, 1000));
    // "Nacht" lies outside the selected "Licht", so the word becomes the menu's subject while the
    // editor still shows the old selection.
    EXPECT_EQ(s->menuSnapshot(), QStringLiteral("Nacht"));
    EXPECT_EQ(edit->property("selectedText").toString(), QStringLiteral("Licht")) << "a right-click selects nothing";
    const QPoint pointer = view_->mapToScene(local).toPoint();
    // Guards the premise: the menu is expected at 52 and 12, and only a pointer beyond both shows
    // that it was moved in from where it was asked to open.
    ASSERT_GT(pointer.x(), 300 - 248);
    ASSERT_GT(pointer.y(), 340 - 328);
    EXPECT_EQ(menu->property("x").toReal(), 300 - 248);
    EXPECT_EQ(menu->property("y").toReal(), 340 - 328);
    window_->grabWindow().save(QDir(renderDir()).filePath(QStringLiteral("menu.png")));

    // "Notiz …" asks for the note on the word.
    QMetaObject::invokeMethod(menu, "close");
    // Called on the state directly. The subject is still the word that was right-clicked, although
    // the menu has been closed.
    s->noteForSelection();
    QObject* editor = view_->findChild<QObject*>(QStringLiteral("noteEditor"));
    ASSERT_TRUE(editor);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->property("opened").toBool(); }, 1000));
    window_->grabWindow().save(QDir(renderDir()).filePath(QStringLiteral("note_editor.png")));
}

// The whole path from a real click on the icon to the request for the note view, where the note
// test above starts from the link.
TEST_F(AnnotatedTextViewTest, ClickingANoteIconOpensItsNote)
{
    // Stored before the view is made, so the icon is part of the text from its first layout and
    // its position can be read at once.
    context().userData().addMarking(kKey, QStringLiteral("Tal"), QStringLiteral("gold"), QStringLiteral("highlight"),
                                    QStringLiteral("Ein stilles Tal im Abendlicht."));
    show({{QStringLiteral("text"), kText}, {QStringLiteral("docKey"), kKey}}, QSize(560, 360));
    AnnotatedTextState* s = viewState();
    ASSERT_NE(s, nullptr);
    QSignalSpy shown(s, &AnnotatedTextState::noteViewRequested);
    QTextDocument* doc = s->textDocument();
    const int icon = int(doc->toPlainText().indexOf(QChar(0xFFFC)));
    ASSERT_GE(icon, 0);
    const QTextBlock block = doc->findBlock(icon);
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout->lineForTextPosition(icon - block.position());
    // The middle of the icon, taken from its two edges, so that the click does not land on the
    // border to its neighbour.
    const qreal x = (line.cursorToX(icon - block.position()) + line.cursorToX(icon - block.position() + 1)) / 2;
    const QPoint p = view_->mapToScene(layout->position() + QPointF(x, line.y() + line.height() / 2)).toPoint();
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, p);
    // Waits for exactly one request; a click that asked twice before the first check would not
    // pass.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() == 1; }, 1000));
    EXPECT_EQ(shown.at(0).at(2).toString(), QStringLiteral("Ein stilles Tal im Abendlicht."));
    // Gives the note view time to appear before the picture is taken.
    QTest::qWait(250);
    window_->grabWindow().save(QDir(renderDir()).filePath(QStringLiteral("note_view.png")));
}

} // namespace
} // namespace kalimor
