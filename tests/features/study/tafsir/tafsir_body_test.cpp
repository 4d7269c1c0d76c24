// How a tafsir entry's text is split and styled: the lines' kinds by their
// letters (a tie is Latin, a surrogate pair one code point of neither kind),
// the runs merged per kind, the structured blocks' pieces, and which body
// an entry gets.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "app/features/study/tafsir/tafsir_body.h"

namespace kalimor {
namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// The flag in front of a segment is true for an Arabic run and false for any other, so an expected
// list built from ar() and lat() reads as the order of the runs.
TafsirSegment ar(const char* text)
{
    return {true, u8(text)};
}

TafsirSegment lat(const char* text)
{
    return {false, u8(text)};
}

TEST(TafsirSegments, SplitTrimMergeByKind)
{
    // "𝐀" (U+1D400) and "😀" are surrogate pairs: one code point each, of
    // neither kind, so they cannot outweigh one letter.
    struct Case {
        const char* name;
        const char* text;
        QList<TafsirSegment> expected;
    };
    // A line is Arabic only when its Arabic letters outnumber its Latin ones. The first line has
    // 17 Latin letters against 4 Arabic ones and is Latin; "ab سم" stands 2 to 2 and is Latin too;
    // a line with no letter of either kind stands 0 to 0 and falls on the same side. The bold
    // capitals and the emoji count for nothing, so one Arabic letter wins there by 1 to 0.
    const Case cases[] = {
        {"an English line quoting one Arabic word, then an Arabic line",
         "The word رحمة means mercy.\nبسم الله الرحمن الرحيم",
         {lat("The word رحمة means mercy."), ar("بسم الله الرحمن الرحيم")}},
        {"digits and punctuation only are Latin and join their neighbour",
         "First line.\n2:255 — (1)\nالحمد لله",
         {lat("First line.\n2:255 — (1)"), ar("الحمد لله")}},
        {"a line of digits alone starts a Latin run", "الحمد لله\n123\nرب العالمين",
         {ar("الحمد لله"), lat("123"), ar("رب العالمين")}},
        {"blank lines between Arabic lines: one Arabic run", "الحمد لله\n\n   \nرب العالمين\n",
         {ar("الحمد لله\nرب العالمين")}},
        {"lines are trimmed, empty ones dropped", "  \n  one  \n\t\n two ", {lat("one\ntwo")}},
        {"a tie is Latin", "ab سم", {lat("ab سم")}},
        {"surrogate pairs count once and for neither kind", "𝐀𝐀𝐀😀 ب", {ar("𝐀𝐀𝐀😀 ب")}},
        {"an accented Latin letter and an Arabic letter outside the block count for neither",
         "é ݐ", {lat("é ݐ")}},
        {"Arabic presentation forms are outside the block", "ﷲ a", {lat("ﷲ a")}},
        {"nothing", "", {}},
        {"only blanks and line breaks", " \n\n \t", {}},
    };
    // The trace puts the case's name into a failure, which a loop over a table would otherwise
    // hide.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(_segments(u8(c.text)), c.expected);
    }
}

// Text that does not parse gives an empty document and so an empty list, and an array element that
// is no object becomes an empty object. A typing error in a test's JSON therefore shows up as
// missing pieces, not as a parse error.
QList<QJsonObject> blocks(const char* json)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(json));
    QList<QJsonObject> out;
    for (const QJsonValue& v : doc.array())
        out.append(v.toObject());
    return out;
}

TEST(TafsirStructBody, PiecesByKindSkippingEmptyText)
{
    // Ten blocks go in and seven pieces come out. The blank heading, the block without "x" and the
    // one whose "x" is null are dropped, while the number 42 is turned into text. A kind that is
    // "p", absent or not a string ends up as "lat".
    const QList<TafsirPiece> pieces = _structBody(blocks(R"([
        {"t": "h", "x": "  The Throne Verse  "},
        {"t": "ar", "x": "اللَّهُ لَا إِلَٰهَ إِلَّا هُوَ"},
        {"t": "ref", "x": "Al-Bukhari 1"},
        {"t": "p", "x": "Allah: none has the right to be worshipped but He."},
        {"x": "No kind at all."},
        {"t": 3, "x": "A kind that is no text."},
        {"t": "h", "x": "   "},
        {"t": "p"},
        {"t": "p", "x": null},
        {"t": "p", "x": 42}
    ])"));
    // A heading is trimmed and gets a line break on both sides; the other pieces get one only at
    // their end.
    const QList<TafsirPiece> expected = {
        {u8("\nThe Throne Verse\n"), u8("h")},
        {u8("اللَّهُ لَا إِلَٰهَ إِلَّا هُوَ\n"), u8("ar")},
        {u8("Al-Bukhari 1\n"), u8("ref")},
        {u8("Allah: none has the right to be worshipped but He.\n"), u8("lat")},
        {u8("No kind at all.\n"), u8("lat")},
        {u8("A kind that is no text.\n"), u8("lat")},
        {u8("42\n"), u8("lat")},
    };
    EXPECT_EQ(pieces, expected);
}

TEST(TafsirBodyChoice, BlocksThenMixedThenAsStored)
{
    const QString mixedText = u8("The word رحمة means mercy.\nبسم الله");
    // The leading break, the blank line and the trailing spaces are there to show that a plain
    // body keeps its text untouched, although splitting it into segments would trim them.
    const QString arabicText = u8("\nالحمد لله\n\nرب العالمين  ");
    const QList<QJsonObject> heading = blocks(R"([{"t": "h", "x": "Heading"}])");
    struct Case {
        const char* name;
        QString text;
        std::optional<QList<QJsonObject>> blocks;
        TafsirBody expected;
    };
    // The last member of a body carries the stored text for the plain kind only; structured and
    // mixed bodies carry pieces and leave it empty.
    const Case cases[] = {
        {"blocks win over a mixed text", mixedText, heading,
         {TafsirBodyKind::structured, {{u8("\nHeading\n"), u8("h")}}, {}}},
        {"an empty block list is no blocks", mixedText, QList<QJsonObject>{},
         {TafsirBodyKind::mixed, {{u8("The word رحمة means mercy.\n"), u8("lat")}, {u8("بسم الله\n"), u8("ar")}}, {}}},
        {"one kind only: as stored, not trimmed", arabicText, std::nullopt, {TafsirBodyKind::plain, {}, arabicText}},
        {"Latin only: as stored", u8("Plain words.\n"), std::nullopt, {TafsirBodyKind::plain, {}, u8("Plain words.\n")}},
        {"no segment at all", u8("  "), std::nullopt, {TafsirBodyKind::plain, {}, u8("  ")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(_body(c.text, c.blocks), c.expected);
    }
    // Blocks that all fall away still make a structured body: the blocks,
    // not their content, decide.
    EXPECT_EQ(_body(mixedText, blocks(R"([{"t": "p", "x": " "}])")).kind, TafsirBodyKind::structured);
    // The structured kind is named "struct", not "structured". The entry list's bodyKind role
    // gives out the same three strings.
    EXPECT_EQ(tafsirBodyKindName(TafsirBodyKind::structured), u8("struct"));
    EXPECT_EQ(tafsirBodyKindName(TafsirBodyKind::mixed), u8("mixed"));
    EXPECT_EQ(tafsirBodyKindName(TafsirBodyKind::plain), u8("plain"));
}

} // namespace
} // namespace kalimor
