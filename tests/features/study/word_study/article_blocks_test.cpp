// A word article's blocks: where the "Vertiefung" fold cuts the article and
// when its bar shows, which stored blocks are dropped as malformed, which
// texts count as Arabic, how free text splits into lines, and the fold's
// state in the view's C++ side.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "app/features/study/word_study/article_blocks.h"
#include "app/features/study/word_study/article_blocks_state.h"

namespace kalimor {
namespace {

// Feeds small JSON literals to the article functions and compares the plain values that come back,
// so these tests need neither a window nor a database. block() and blocks() turn the literals into
// objects, and articleBlock() or layoutArticle() turns those into what the view shows. texts()
// shortens a layout to strings for the comparison. The last test drives ArticleBlocksState instead
// and counts its signals; its steps build on one another, since the fold state left by one call is
// checked after the next.
QJsonObject block(const char* json)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(json));
    // A literal with a syntax error parses to a null document, so it is reported here with its
    // text. EXPECT is used because ASSERT cannot stand in a function that returns a value; block()
    // then goes on with an empty object.
    EXPECT_TRUE(doc.isObject()) << json;
    return doc.object();
}

// Keeps the order of the literals, which the layout cases rely on: the heading's place decides
// what lands before and after the fold.
QList<QJsonObject> blocks(std::initializer_list<const char*> jsons)
{
    QList<QJsonObject> out;
    for (const char* j : jsons)
        out.append(block(j));
    return out;
}

// The texts of the shown blocks, for comparing layouts briefly.
QStringList texts(const QList<ArticleBlock>& shown)
{
    QStringList out;
    // Type name and text are joined by a colon, so {"t":"p","x":"eins"} reads "p:eins" and a block
    // of the wrong type fails the comparison too.
    for (const ArticleBlock& b : shown)
        out.append(articleBlockTypeName(b.type) + QLatin1Char(':') + b.text);
    return out;
}

TEST(ArticleLayout, TheFoldIsTheFirstH1StartingWithVertiefung)
{
    struct Case {
        const char* name;
        QList<QJsonObject> blocks;
        QStringList head;
        // Stays empty where no fold is expected, also when a matching heading has nothing to show
        // after it.
        QString foldTitle;
        QStringList tail;
    };
    const Case cases[] = {
        {"no fold: everything in order",
         blocks({R"({"t":"h1","x":"Bedeutung"})", R"({"t":"p","x":"eins"})"}),
         {"h1:Bedeutung", "p:eins"}, {}, {}},
        {"an h1 that only contains the word does not fold",
         blocks({R"({"t":"h1","x":"Zur Vertiefung"})", R"({"t":"p","x":"eins"})"}),
         {"h1:Zur Vertiefung", "p:eins"}, {}, {}},
        {"an h2 does not fold",
         blocks({R"({"t":"h2","x":"Vertiefung"})", R"({"t":"p","x":"eins"})"}),
         {"h2:Vertiefung", "p:eins"}, {}, {}},
        {"the case matters",
         blocks({R"({"t":"h1","x":"vertiefung"})", R"({"t":"p","x":"eins"})"}),
         {"h1:vertiefung", "p:eins"}, {}, {}},
        {"the heading with one more block: the bar and that block",
         blocks({R"({"t":"p","x":"vorn"})", R"({"t":"h1","x":"Vertiefung"})", R"({"t":"p","x":"hinten"})"}),
         {"p:vorn"}, "Vertiefung", {"p:hinten"}},
        {"the heading alone shows nothing of it",
         blocks({R"({"t":"p","x":"vorn"})", R"({"t":"h1","x":"Vertiefung der Wurzel"})"}),
         {"p:vorn"}, {}, {}},
        {"a heading followed only by dropped blocks counts as alone",
         blocks({R"({"t":"p","x":"vorn"})", R"({"t":"h1","x":"Vertiefung"})", R"({"t":"zz","x":"?"})",
                 R"({"t":"p"})"}),
         {"p:vorn"}, {}, {}},
        {"only the first such heading folds; a later one stays in the tail",
         blocks({R"({"t":"h1","x":"Vertiefung I"})", R"({"t":"p","x":"a"})", R"({"t":"h1","x":"Vertiefung II"})",
                 R"({"t":"p","x":"b"})"}),
         {}, "Vertiefung I", {"p:a", "h1:Vertiefung II", "p:b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ArticleLayout layout = layoutArticle(c.blocks);
        EXPECT_EQ(texts(layout.head), c.head);
        EXPECT_EQ(layout.foldTitle, c.foldTitle);
        EXPECT_EQ(texts(layout.tail), c.tail);
        // A fold exists exactly when its tail has blocks. With "vorn" followed by the lone heading
        // "Vertiefung der Wurzel", the head is "p:vorn", title and tail are empty, and the heading
        // itself appears nowhere.
        EXPECT_EQ(layout.hasFold(), !c.tail.isEmpty());
    }
}

// A block is taken whole or not at all: one bad entry, such as the 2 in ["a",2], drops the list
// instead of leaving "a" behind.
TEST(ArticleBlock, MalformedBlocksOfEveryTypeAreDropped)
{
    struct Case {
        const char* json;
        bool shown;
    };
    // Wrong types and missing values differ for ex and q: a null "ar" counts as missing and the
    // German text still shows, while a number in "tr" or "ref" drops the block. If no field has
    // text, the block goes as well. A kv row needs two strings and may have more; a table needs a
    // head that is not empty, but its rows may be shorter.
    const Case cases[] = {
        {R"({"t":"h1","x":"Titel"})", true},
        {R"({"t":"h1"})", false},
        {R"({"t":"h1","x":3})", false},
        {R"({"t":"h2","x":"Unter"})", true},
        {R"({"t":"h2","x":null})", false},
        {R"({"t":"p","x":"Absatz"})", true},
        {R"({"t":"p","x":["Absatz"]})", false},
        {R"({"t":"ul","items":["a","b"]})", true},
        {R"({"t":"ul"})", false},
        {R"({"t":"ul","items":"a"})", false},
        {R"({"t":"ul","items":["a",2]})", false},
        {R"({"t":"kv","rows":[["k","v"],["k2","v2","extra"]]})", true},
        {R"({"t":"kv","rows":[["k"]]})", false},
        {R"({"t":"kv","rows":[["k",1]]})", false},
        {R"({"t":"kv","rows":["k","v"]})", false},
        {R"({"t":"table","head":["a","b"],"rows":[["1","2"]]})", true},
        {R"({"t":"table","rows":[["1","2"]]})", false},
        {R"({"t":"table","head":["a"],"rows":[[1]]})", false},
        {R"({"t":"table","head":["a"],"rows":"1"})", false},
        {R"({"t":"table","head":[],"rows":[]})", false},
        {R"({"t":"ex","ar":"مثال","de":"Beispiel"})", true},
        {R"({"t":"ex","ar":"مثال","tr":5})", false},
        {R"({"t":"ex","ar":null,"de":"nur Deutsch"})", true},
        {R"({"t":"ex"})", false},
        {R"({"t":"q","de":"Zitat","ref":"2:255"})", true},
        {R"({"t":"q","de":"Zitat","ref":255})", false},
        {R"({"t":"q","ar":"","de":"","tr":"","ref":""})", false},
        {R"({"t":"prose","x":"Zeile"})", true},
        {R"({"t":"prose","x":{"a":1}})", false},
        {R"({"t":"quote","x":"unbekannt"})", false},
        {R"({"t":7,"x":"kein Typ"})", false},
        {R"({"x":"kein Typ"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Asks just whether a value comes back; what it holds is checked in the next test.
        EXPECT_EQ(articleBlock(block(c.json)).has_value(), c.shown);
    }
}

TEST(ArticleBlock, KeepsWhatEachTypeShows)
{
    const auto table = articleBlock(block(R"({"t":"table","head":["Form","Bedeutung"],"rows":[["حَمِدَ","loben"],["x"]]})"));
    // Must stop the test here, because the lines below dereference the optional.
    ASSERT_TRUE(table);
    ASSERT_EQ(table->head.size(), 2);
    ASSERT_EQ(table->rows.size(), 2);
    EXPECT_EQ(table->rows[0][0], (ArticleText{QStringLiteral("حَمِدَ"), true}));
    EXPECT_EQ(table->rows[0][1], (ArticleText{QStringLiteral("loben"), false}));
    // A short row is filled up to the grid's width.
    EXPECT_EQ(table->rows[1], (QList<ArticleText>{{QStringLiteral("x"), false}, {}}));

    const auto kv = articleBlock(block(R"({"t":"kv","rows":[["Wurzel","ح م د"],["Art","Nomen"]]})"));
    ASSERT_TRUE(kv);
    // The key is a plain string, while the value carries the Arabic flag: "ح م د" has three Arabic
    // letters against no Latin ones and is flagged, "Nomen" is not.
    EXPECT_EQ(kv->pairs, (QList<ArticleKvRow>{{QStringLiteral("Wurzel"), {QStringLiteral("ح م د"), true}},
                                              {QStringLiteral("Art"), {QStringLiteral("Nomen"), false}}}));

    // An example has no reference, even when one is stored.
    const auto ex = articleBlock(block(R"({"t":"ex","ar":"مثال","tr":"miṯāl","ref":"1:1"})"));
    ASSERT_TRUE(ex);
    EXPECT_EQ(ex->ar, QStringLiteral("مثال"));
    EXPECT_EQ(ex->tr, QStringLiteral("miṯāl"));
    EXPECT_TRUE(ex->ref.isEmpty());
    const auto q = articleBlock(block(R"({"t":"q","de":"Zitat","ref":"2:255"})"));
    ASSERT_TRUE(q);
    // The same field that an example ignores is kept for a quotation.
    EXPECT_EQ(q->ref, QStringLiteral("2:255"));
}

// The comparison is strict. "ab كت" has two letters on both sides and is not Arabic, "ab كتب" has
// three against two and is; a text with neither kind gives zero against zero and is not Arabic
// either.
TEST(ArticleBlock, ArabicIsMoreArabicThanLatinLetters)
{
    struct Case {
        const char* text;
        bool arabic;
    };
    const Case cases[] = {
        {"كتاب", true},
        {"kitāb", false},
        {"ab كت", false},          // a tie is Latin
        {"ab كتب", true},
        {"abc كت", false},
        {"123 - ٫", true},         // U+066B is in the block, digits are neither
        {"", false},
        {"123", false},
        {"\xF0\x9D\x90\x80\xF0\x9D\x90\x81 ك", true}, // two letters outside the BMP count for neither
        {"Ä ك", true},             // only ASCII letters count as Latin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The literals are UTF-8. The two escaped four-byte characters become surrogate pairs
        // here, so a count over the string's code units meets four units that must not be taken
        // for letters; the one Arabic letter then decides.
        const QString text = QString::fromUtf8(c.text);
        // The value of a key-value row and a table cell follow the same test.
        const QJsonObject kv{{"t", "kv"}, {"rows", QJsonArray{QJsonArray{"k", text}}}};
        const auto shown = articleBlock(kv);
        // Has to hold for the empty text as well: a row whose value is an empty string is still a
        // valid row.
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->pairs.at(0).value.arabic, c.arabic);
        const QJsonObject table{{"t", "table"}, {"head", QJsonArray{text}}, {"rows", QJsonArray{}}};
        // The text sits in the head and the rows are empty, which is still a valid table because
        // the head has one cell.
        EXPECT_EQ(articleBlock(table)->head.at(0).arabic, c.arabic);
    }
}

TEST(ArticleBlock, ProseLinesOfBlanksAreGapsAndOthersStayAsWritten)
{
    // Splitting at the line feeds gives six lines. The text ends with a line feed, so the sixth is
    // empty and counts as a gap like the lines of spaces or a tab.
    const QList<ArticleProseLine> lines =
        proseLines(QStringLiteral("Erste Zeile\n   \n  eingerückt\n\t\nحمد وشكر\n"));
    // A gap carries no text: its blanks are gone, whereas the two leading spaces of "  eingerückt"
    // are kept.
    const QList<ArticleProseLine> expected = {
        {false, {QStringLiteral("Erste Zeile"), false}},
        {true, {}},
        {false, {QStringLiteral("  eingerückt"), false}},
        {true, {}},
        {false, {QStringLiteral("حمد وشكر"), true}},
        {true, {}},
    };
    EXPECT_EQ(lines, expected);
}

TEST(ArticleBlocksState, TheFoldStartsClosedAndOnlyTheBarChangesIt)
{
    ArticleBlocksState state;
    EXPECT_FALSE(state.hasFold());
    QSignalSpy blocksSpy(&state, &ArticleBlocksState::blocksChanged);
    // Four entries: one block before the fold, the heading, one block behind it, and a bare
    // number.
    const QJsonArray stored{QJsonObject{{"t", "p"}, {"x", "vorn"}}, QJsonObject{{"t", "h1"}, {"x", "Vertiefung"}},
                            QJsonObject{{"t", "p"}, {"x", "hinten"}}, QJsonValue(5)};
    state.setBlocks(stored);
    EXPECT_EQ(blocksSpy.count(), 1);
    state.setBlocks(stored);
    // Setting equal blocks again must not signal a change, so the count stays at one.
    EXPECT_EQ(blocksSpy.count(), 1);
    EXPECT_TRUE(state.hasFold());
    EXPECT_EQ(state.foldTitle(), QStringLiteral("Vertiefung"));
    ASSERT_EQ(state.headBlocks().size(), 1);
    EXPECT_EQ(state.headBlocks()[0].toMap().value(QStringLiteral("text")).toString(), QStringLiteral("vorn"));
    // The entry that is no object is dropped.
    ASSERT_EQ(state.tailBlocks().size(), 1);
    EXPECT_FALSE(state.expanded());

    QSignalSpy expandedSpy(&state, &ArticleBlocksState::expandedChanged);
    state.toggle();
    EXPECT_TRUE(state.expanded());
    // Other blocks do not close it again.
    state.setBlocks(QJsonArray{QJsonObject{{"t", "h1"}, {"x", "Vertiefung"}}, QJsonObject{{"t", "p"}, {"x", "z"}}});
    EXPECT_TRUE(state.expanded());
    state.toggle();
    EXPECT_FALSE(state.expanded());
    // One signal for each toggle() and none from the setBlocks() between them.
    EXPECT_EQ(expandedSpy.count(), 2);
}

} // namespace
} // namespace kalimor
