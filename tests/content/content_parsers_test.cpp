// The content builder's readers on small inputs: transliteration, the corpus's
// morphology lines, word alignment, OpenITI mARkdown, commentary structure,
// hadith divisions and text, and Lane's XML.

#include "tools/content/hadith_source.h"
#include "tools/content/lane_xml.h"
#include "tools/content/library_build.h"
#include "tools/content/morphology.h"
#include "tools/content/openiti_text.h"
#include "tools/content/quran_build.h"
#include "tools/content/tafsir_struct.h"
#include "tools/content/word_alignment.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>
#include <tuple>

using namespace kalimor::content;

namespace {

// buckwalterToArabic maps each character in input order, so a mark keeps its place after its
// letter: in {ll~ah the ~ and the a after the second l come out as U+0651 and then U+064E.
TEST(Buckwalter, ConvertsLettersMarksAndDropsDigits)
{
    // The expected text is spelled as escapes because the order of combining marks cannot be seen
    // in rendered Arabic, and EXPECT_EQ compares code units, so the same marks in another order
    // would fail.
    const struct {
        const char* bw;
        const char* arabic;
    } cases[] = {
        {"ktb", "\u0643\u062A\u0628"},
        // alef wasla, shadda, fatha
        {"{ll~ah", "\u0671\u0644\u0644\u0651\u064E\u0647"},
        // hamza above, sukun, superscript alef
        {">anzala", "\u0623\u064E\u0646\u0632\u064E\u0644\u064E"},
        {"r~aHoma`n", "\u0631\u0651\u064E\u062D\u0652\u0645\u064E\u0670\u0646"},
        // the disambiguating digit leaves no trace
        {"EaAd2", "\u0639\u064E\u0627\u062F"},
        {"$ay'", "\u0634\u064E\u064A\u0621"},
        {"|ma", "\u0622\u0645\u064E"},
        {"Y}", "\u0649\u0626"},
        {"", ""},
    };
    // EXPECT lets the loop go on after a failed row, and the streamed input tells which row it
    // was.
    for (const auto& c : cases)
        EXPECT_EQ(buckwalterToArabic(QString::fromUtf8(c.bw)), QString::fromUtf8(c.arabic)) << c.bw;
}

// In a root, A stands for a hamza radical and becomes alef with hamza above in each position, so
// lAlA gives لألأ. buckwalterToArabic differs: there A is the bare alef U+0627, as in EaAd2.
TEST(Buckwalter, RootsWriteTheirHamza)
{
    // The third radical takes the same carrier even after a ya, so $yA gives شيأ. An empty root
    // gives an empty string.
    const struct {
        const char* bw;
        const char* arabic;
    } cases[] = {
        {"Amn", "أمن"}, // first radical
        {"sAl", "سأل"}, // second
        {"qrA", "قرأ"}, // third
        {"lAlA", "لألأ"}, {"Aty", "أتي"}, {"ktb", "كتب"}, {"$yA", "شيأ"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(buckwalterRootToArabic(QString::fromUtf8(c.bw)), QString::fromUtf8(c.arabic)) << c.bw;
}

// parseMorphologyLine splits a line at its blanks and keeps the first POS, LEM and ROOT values;
// the complete list of pieces goes into features.
TEST(Morphology, ReadsFirstStemLemmaRootAndFeatures)
{
    // The prefix w:CONJ+ comes before the stem but does not become the tag; posTag is taken from
    // the piece starting with POS:.
    const MorphWord w = parseMorphologyLine(QStringLiteral("w:CONJ+ POS:V IMPF (IV) LEM:>anzala ROOT:nzl 3MP"));
    EXPECT_EQ(w.posTag, QStringLiteral("V"));
    EXPECT_EQ(w.lemmaBw, QStringLiteral(">anzala"));
    EXPECT_EQ(w.rootBw, QStringLiteral("nzl"));
    // Pieces that were also read into their own fields stay in features, in line order with | in
    // place of the blank, so the original line can be read back from it.
    EXPECT_EQ(w.features, QStringLiteral("w:CONJ+|POS:V|IMPF|(IV)|LEM:>anzala|ROOT:nzl|3MP"));

    // Two stems: the first one's tag; a lemma without root.
    const MorphWord two = parseMorphologyLine(QStringLiteral("POS:P LEM:min POS:REL LEM:maA"));
    // Both POS:REL and LEM:maA follow a value that is already set, so neither replaces it.
    EXPECT_EQ(two.posTag, QStringLiteral("P"));
    EXPECT_EQ(two.lemmaBw, QStringLiteral("min"));
    // rootBw is optional, and a line without ROOT: leaves it without a value, which callers can
    // tell apart from an empty root.
    EXPECT_FALSE(two.rootBw);

    // The disambiguating digit is cut from the lemma while reading, so EaAd2 is stored as EaAd and
    // is still in Buckwalter letters.
    EXPECT_EQ(parseMorphologyLine(QStringLiteral("POS:N LEM:EaAd2 ROOT:Ewd")).lemmaBw, QStringLiteral("EaAd"));
    const MorphWord empty = parseMorphologyLine(QString());
    // An empty line is valid input: it gives a word with no values set and does not fail.
    EXPECT_FALSE(empty.posTag || empty.lemmaBw || empty.rootBw);
    EXPECT_TRUE(empty.features.isEmpty());
}

// The article and the shadda are handled apart: the parser reports the article, and
// withoutArticleShadda edits the lemma.
TEST(Morphology, ArticleLemmasLoseTheShaddaOfTheAssimilatedLam)
{
    // The flag comes from the Al+ prefix. A shadda on the first letter is not enough: r~aHiym has
    // one but no Al+, so its flag stays false.
    EXPECT_TRUE(parseMorphologyLine(QStringLiteral("w:CONJ+ Al+ POS:N LEM:n~aAs MP")).article);
    EXPECT_FALSE(parseMorphologyLine(QStringLiteral("POS:ADJ LEM:r~aHiym ROOT:rHm")).article);
    // Only a ~ directly after a first letter that assimilates the lam is removed: n~aAs has it at
    // index 1 and becomes naAs, while in rab~ and Za~ it follows a later character and stays.
    const struct {
        const char* lemma;
        const char* without;
    } cases[] = {
        {"S~a`liHa`t", "Sa`liHa`t"}, // ٱلصَّٰلِحَٰت
        {"n~aAs", "naAs"},
        {"$~ams", "$ams"},
        {"l~ayol", "layol"},
        {"m~ubiyn", "m~ubiyn"}, // a moon letter: the article leaves no shadda
        {"kitaAb", "kitaAb"},
        {"rab~", "rab~"}, // the word's own shadda, not on its first letter
        {"Za~", "Za~"},
        {"{ll~ah", "{ll~ah"}, // the name keeps its article
        {"~", "~"},
        {"", ""},
    };
    // The function gets the lemma alone and cannot know whether the word had the article, so that
    // knowledge has to come from the article flag.
    for (const auto& c : cases)
        EXPECT_EQ(withoutArticleShadda(QString::fromUtf8(c.lemma)), QString::fromUtf8(c.without)) << c.lemma;
}

// uthmaniWords takes the surah and ayah because the join depends on the verse, not on the text.
TEST(WordAlignment, UthmaniWordsJoinIlYasinOnly)
{
    // The line has four pieces between blanks; in 37:130 the last two form one word that keeps its
    // inner blank, which leaves three.
    const QString v37_130 = QStringLiteral("سَلَٰمٌ عَلَىٰٓ إِلْ يَاسِينَ");
    EXPECT_EQ(uthmaniWords(37, 130, v37_130),
              (QStringList{QStringLiteral("سَلَٰمٌ"), QStringLiteral("عَلَىٰٓ"), QStringLiteral("إِلْ يَاسِينَ")}));
    // The same text elsewhere is split at every blank.
    EXPECT_EQ(uthmaniWords(37, 131, v37_130).size(), 4);
}

// indopakTokens splits a line into words, and alignIndopak then fits those words to the word count
// expected for the verse.
TEST(WordAlignment, IndopakKeepsWordGlyphsAndDropsOnlyTheVerseEnd)
{
    // The IndoPak font draws some letters, marks and whole words with
    // private-use glyphs; the verse-end mark is the ring U+06DF, the pause
    // mark over it and the verse-number glyph (U+F500 + n - 1, or a glyph of
    // its own where the number carries a sign).
    const QChar nisaEnd[] = {QChar(0x06D9), QChar(0x06DF), QChar(0xF595)};
    // By the formula above, U+F501 is the number of verse 2 and U+F5B1 that of verse 178 (0xB1 is
    // 177, plus 1). The first row has seven pieces between blanks: two pause marks join the word
    // before them and the verse end goes, which leaves four words.
    const struct {
        const char* name;
        QString line;
        QStringList words;
    } cases[] = {
        {"pause marks join the word before, the verse end goes",
         QStringLiteral("اَلْحَمْدُ لِلّٰهِ ۙ— رَبِّ ۥ— الْعٰلَمِیْنَ ۟") + QChar(0xF501),
         {QStringLiteral("اَلْحَمْدُ"), QStringLiteral("لِلّٰهِ ۙ—"), QStringLiteral("رَبِّ ۥ—"), QStringLiteral("الْعٰلَمِیْنَ")}},
        {"a glyph inside a word stays (2:178)",
         QStringLiteral("وَالْاُ") + QChar(0xF664) + QStringLiteral(" بِالْاُ") + QChar(0xF664) + QStringLiteral(" ؕ— فَمَنْ"),
         {QStringLiteral("وَالْاُ") + QChar(0xF664), QStringLiteral("بِالْاُ") + QChar(0xF664) + QStringLiteral(" ؕ—"),
          QStringLiteral("فَمَنْ")}},
        {"a glyph ending a word stays (67:19)",
         QStringLiteral("بِكُلِّ شَیْءٍ") + QChar(0xF65D) + QStringLiteral(" ۟") + QChar(0xF512),
         {QStringLiteral("بِكُلِّ"), QStringLiteral("شَیْءٍ") + QChar(0xF65D)}},
        {"the digit before its glyph is part of the word (2:180)",
         QStringLiteral("وَصِیَّةُ ") + QChar(0x0661) + QChar(0xF61F) + QStringLiteral("لْوَصِیَّةُ"),
         {QStringLiteral("وَصِیَّةُ"), QString(QChar(0x0661)) + QChar(0xF61F) + QStringLiteral("لْوَصِیَّةُ")}},
        {"a word drawn by one glyph is a word (18:19)",
         QStringLiteral("مِّنْهُ ") + QChar(0xF658) + QStringLiteral(" وَلَا"),
         {QStringLiteral("مِّنْهُ"), QString(QChar(0xF658)), QStringLiteral("وَلَا")}},
        {"a pause glyph with its dash joins the word before (2:10)",
         QStringLiteral("مَّرَضٌ ") + QChar(0xF64A) + QStringLiteral("— فَزَادَهُمُ"),
         {QStringLiteral("مَّرَضٌ ") + QChar(0xF64A) + QStringLiteral("—"), QStringLiteral("فَزَادَهُمُ")}},
        {"the pause mark over the ring goes with it (2:178)",
         QStringLiteral("عَذَابٌ اَلِیْمٌ ۟") + QChar(0x06DA) + QChar(0xF5B1),
         {QStringLiteral("عَذَابٌ"), QStringLiteral("اَلِیْمٌ")}},
        {"a number glyph with its sign, the pause mark first (4:150)",
         QStringLiteral("سَبِیْلًا ") + QString(nisaEnd, 3), {QStringLiteral("سَبِیْلًا")}},
        {"a line without a verse end loses nothing", QStringLiteral("قُلْ هُوَ"),
         {QStringLiteral("قُلْ"), QStringLiteral("هُوَ")}},
    };
    for (const auto& c : cases) {
        // Without the trace a failure would show only two word lists, not the case they belong to.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(indopakTokens(c.line), c.words);
    }
    // The first case is used again because its four words are already checked above, so a failure
    // below points to the alignment.
    const QStringList tokens = indopakTokens(cases[0].line);
    // alignIndopak returns an optional. With as many tokens as words it hands the list back
    // unchanged, and a result without a value would fail this comparison.
    EXPECT_EQ(alignIndopak(1, 2, tokens, 4), tokens);
    EXPECT_FALSE(alignIndopak(1, 2, tokens, 5)); // a verse that does not align gets no IndoPak words
}

// For a few verses the token count differs from the word count in a known way, and a map tells
// alignIndopak which tokens to join.
TEST(WordAlignment, HandMadeMapsJoinSplitWords)
{
    // 2:181 writes بعد ما where the corpus has one word بعدما (position 3).
    const QStringList t2_181 = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("بَعْدَ"), QStringLiteral("مَا"),
                                QStringLiteral("e")};
    // Five tokens meet four words: the third and fourth are joined with a blank at index 2, and
    // the fifth moves up to index 3.
    const auto joined = alignIndopak(2, 181, t2_181, 4);
    // This has to be an ASSERT, since the next lines dereference the optional and that is
    // undefined when it holds no value.
    ASSERT_TRUE(joined);
    EXPECT_EQ((*joined)[2], QStringLiteral("بَعْدَ مَا"));
    EXPECT_EQ((*joined)[3], QStringLiteral("e"));

    // 18:19 and 73:20 have all their words: the one drawn by a single glyph is
    // there, so no word is left without IndoPak text.
    for (const auto& [surah, ayah, words, glyphPos] : {std::tuple(18, 19, 38, 34), std::tuple(73, 20, 78, 8)}) {
        // Both verses run through the same lines, so the surah is needed to tell their failures
        // apart.
        SCOPED_TRACE(surah);
        QStringList tokens;
        // Positions count from 1, as in glyphPos. The other tokens are just their own numbers, so
        // a shifted or joined token would show at once in the failure output.
        for (int i = 1; i <= words; ++i)
            tokens << (i == glyphPos ? QString(QChar(0xF658)) : QString::number(i));
        // Since the counts are equal, the list must come back as it was; a map that still joined
        // words here would break this.
        EXPECT_EQ(alignIndopak(surah, ayah, tokens, words), tokens);
    }

    // A map whose verse has changed shape is not forced onto it.
    EXPECT_FALSE(alignIndopak(2, 181, t2_181.mid(0, 3), 4));
}

// parseOpenItiMarkdown turns the lines into heading and paragraph blocks and cleans their text on
// the way.
TEST(OpenItiMarkdown, HeadingsParagraphsAndMarkersStripped)
{
    // Everything up to #META#Header#End# gives no block. The number of bars after ### is the
    // heading's level, a line starting with # opens a paragraph, and one starting with ~~
    // continues it.
    const QString doc = QStringLiteral(
        "######OpenITI#\n#META# 020.BookTITLE\t:: كتاب\n#META#Header#End#\n\n"
        "### | باب الأول\n"
        "# أول الكلام ms12 في\n~~هذا الباب. [4]\n"
        "### || (فصل في الثاني) :\n"
        "# جملة تنقطع عند PageV01P002\n"
        "# الصفحة ثم تتم.\n"
        "# PageV01P003\n"
        "# فقرة جديدة بعد نهاية جملة.\n"
        "# PageV01P004\n"
        "# وهذه فقرة أخرى.\n");
    const std::vector<MarkdownBlock> blocks = parseOpenItiMarkdown(doc);
    // Two headings and four paragraphs remain; the page markers give no blocks of their own. The
    // ASSERT guards the indexing below, which runs up to blocks[5].
    ASSERT_EQ(blocks.size(), 6u);
    EXPECT_EQ(blocks[0].kind, MarkdownBlock::Kind::heading);
    EXPECT_EQ(blocks[0].level, 1);
    EXPECT_EQ(blocks[0].text, QStringLiteral("باب الأول"));
    // The ~~ line is joined with one blank, and both the milestone ms12 and the bracketed number
    // [4] go without leaving a double blank.
    EXPECT_EQ(blocks[1].text, QStringLiteral("أول الكلام في هذا الباب."));
    EXPECT_EQ(blocks[2].level, 2);
    // The colon after the heading and the blank before it are dropped, but the parentheses belong
    // to the heading and stay.
    EXPECT_EQ(blocks[2].text, QStringLiteral("(فصل في الثاني)"));
    // The page break fell inside a sentence: one paragraph.
    EXPECT_EQ(blocks[3].text, QStringLiteral("جملة تنقطع عند الصفحة ثم تتم."));
    // After a finished sentence a page break keeps the paragraphs apart.
    EXPECT_EQ(blocks[4].text, QStringLiteral("فقرة جديدة بعد نهاية جملة."));
    // This paragraph also follows a page marker after a full stop, so it is not merged into the
    // one before.
    EXPECT_EQ(blocks[5].text, QStringLiteral("وهذه فقرة أخرى."));
    // The matn flag is set only by markup that this document does not have, so it must be false on
    // each block, headings included.
    for (const MarkdownBlock& b : blocks)
        EXPECT_FALSE(b.matn);
}

// Decoding has to come before the search for gaps, because a gap is written as &lt; &gt; and
// becomes an empty pair of angle brackets only once decoded.
TEST(OpenItiMarkdown, EntitiesAreDecodedAndEmptyGapsDropped)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // An empty pair goes together with one of the blanks around it, so the words stay one blank
    // apart. A single < between two words is a comparison and stays.
    const Case cases[] = {
        {"وخالصها &lt; &gt; ومشوبها", "وخالصها ومشوبها"},
        {"يابن آدم، &lt;&gt; اغتنمني", "يابن آدم، اغتنمني"},
        {"قال &quot;نعم&quot; &amp; لا", "قال \"نعم\" & لا"},
        {"إذا كان أ &lt; ب", "إذا كان أ < ب"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cleanOpenItiText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// The matn flag follows the span with class matn, which may run over several lines and close only
// at the start of a later paragraph.
TEST(OpenItiMarkdown, MarksTheQuotedHadithApartFromTheCommentary)
{
    // The closing tag stands at the head of the third block's line, before any text, so that
    // paragraph is already commentary. The matn-hr span after it does not count as matn.
    const QString doc = QStringLiteral(
        "#META#Header#End#\n### | [الحديث السابع الدين النصيحة]\n"
        "# <span class=\"matn\">الحديث السابع عن تميم\n~~قال: «الدين النصيحة» رواه مسلم.\n"
        "# </span><span class=\"matn-hr\"> </span>هذا الحديث خرجه مسلم.\n"
        "# وقال الحافظ أبو نعيم.\n");
    const std::vector<MarkdownBlock> blocks = parseOpenItiMarkdown(doc);
    // The blocks are the heading, the quoted hadith and two paragraphs of commentary.
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_TRUE(blocks[1].matn);
    EXPECT_EQ(blocks[1].text, QStringLiteral("الحديث السابع عن تميم قال: «الدين النصيحة» رواه مسلم."));
    EXPECT_FALSE(blocks[2].matn);
    // The tags and the blank inside the matn-hr span leave nothing behind in the text.
    EXPECT_EQ(blocks[2].text, QStringLiteral("هذا الحديث خرجه مسلم."));
    EXPECT_FALSE(blocks[3].matn);
}

// Gives the blocks of the structure JSON, or an empty array when tafsirStructJson returns no
// value, so a test can check the size without first testing for a structure.
QJsonArray blocksOf(const QString& text)
{
    const auto json = tafsirStructJson(text);
    if (!json)
        return {};
    // Qt's accessors return empty values for a failed parse or a missing key, so broken JSON also
    // ends as an empty array and fails the size check.
    return QJsonDocument::fromJson(json->toUtf8()).object().value(QStringLiteral("blocks")).toArray();
}

// ibnRajabHadithNumber reads the Arabic ordinal that follows the word الحديث and ignores the rest
// of the heading.
TEST(OpenItiMarkdown, IbnRajabsHeadingsSpellTheirHadithsNumber)
{
    // Compound ordinals are summed: التاسع عشر is 9 + 10 = 19 and الثاني والأربعون is 2 + 40 = 42.
    // الحادي counts as one only as part of a compound, so alone it gives no number.
    const struct {
        const char* heading;
        std::optional<int> number;
    } cases[] = {
        {"الحديث الأول إنما الأعمال بالنيات", 1},
        {"الحديث العاشر إن الله تعالى طيب لا يقبل إلا طيبا", 10},
        {"الحديث الحادي عشر دع ما يريبك إلى ما لا يريبك", 11},
        {"الحديث التاسع عشر احفظ الله يحفظك", 19},
        {"الحديث العشرون إن مما أدرك الناس من كلام النبوة الأولى", 20},
        {"الحديث الحادي والعشرون قل آمنت بالله ثم استقم", 21},
        {"الحديث الثاني والأربعون قال الله تعالى يابن آدم", 42},
        {"الحديث التاسع والأربعون لو أنكم توكلون على الله", 49},
        {"الحديث الخمسون لا يزال لسانك رطبا من ذكر الله", 50},
        {"الحَدِيثُ الاوَّلُ", 1}, // vowels and a bare alef
        {"الحديث في فضل العلم", std::nullopt},
        {"الحديث الحادي", std::nullopt},
        {"الحديث الأول عشر", 1}, // not a teen: the first, then the text
        {"الحديث", std::nullopt},
        {"مقدمة المؤلف", std::nullopt},
    };
    // The optional is compared as a whole: a row with nullopt passes only if no number was found,
    // and 0 would not match it.
    for (const auto& c : cases)
        EXPECT_EQ(ibnRajabHadithNumber(QString::fromUtf8(c.heading)), c.number) << c.heading;
}

// tafsirStructJson sorts lines into blocks, each with its type under t and its text under x.
TEST(TafsirStructure, HeadingsArabicQuotationsAndRunningText)
{
    // The blank line gives no block, so five lines become four. The first has no closing
    // punctuation and has text after it, which makes it a heading; the second ends in a comma and
    // is running text.
    const QJsonArray blocks = blocksOf(QStringLiteral(
        "The Virtue of Ayat Al-Kursi\n"
        "This is Ayat Al-Kursi. The Prophet said,\n"
        "\n"
        "  اللَّهُ لاَ إِلَـهَ إِلاَّ هُوَ  \n"
        "(Allah! None has the right to be worshipped but He) meaning, He alone."));
    // Text found to have no structure would arrive here as size 0 and stop the test before the
    // blocks are indexed.
    ASSERT_EQ(blocks.size(), 4);
    const char* types[] = {"h", "p", "ar", "p"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(blocks[i].toObject().value(QStringLiteral("t")).toString(), QLatin1String(types[i])) << i;
    // The blanks around the quotation are trimmed, while the marks and the lengthening stroke
    // inside it are kept as written.
    EXPECT_EQ(blocks[2].toObject().value(QStringLiteral("x")).toString(), QStringLiteral("اللَّهُ لاَ إِلَـهَ إِلاَّ هُوَ"));
}

// No value is returned when the blocks would add nothing to the plain text, which needs either a
// heading or a mix of Arabic and other lines.
TEST(TafsirStructure, TextsWithoutStructureGetNone)
{
    const char* cases[] = {
        "One paragraph of commentary.",
        "First sentence of it.\nSecond sentence of it.",       // lines of one kind, no heading
        "في قلوبهم شك.\nوزادهم الله مرضا.",                      // Arabic lines only
        "A Closing Line Without Punctuation",                  // a lone line is no heading
        "",
    };
    for (const char* c : cases)
        EXPECT_FALSE(tafsirStructJson(QString::fromUtf8(c))) << c;
    // A line with more Arabic than Latin letters is Arabic; a tie is not.
    EXPECT_TRUE(isArabicLine(QStringLiteral("قال (Ibn) الله")));
    // Two Latin letters stand against two Arabic ones here; the line before has seven Arabic
    // against three Latin.
    EXPECT_FALSE(isArabicLine(QStringLiteral("ab با")));
    // Digits and punctuation are letters of neither script, so this is a tie at zero.
    EXPECT_FALSE(isArabicLine(QStringLiteral("12:3")));
}

// A marker is two numbers joined by a hyphen inside angle brackets, with or without blanks next to
// the brackets.
TEST(TafsirText, PrintedPageMarkersAreRemoved)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // The marker goes with one of its outer blanks, so the words around it stay one blank apart.
    // Both the brackets and the number pair are needed: 3-4 without brackets stays, and so does <
    // without numbers.
    const Case cases[] = {
        {"فتتركون ما يسخطه < 1-597 > ويغضبه", "فتتركون ما يسخطه ويغضبه"},
        {"لكونه <2-10> شركا", "لكونه شركا"},
        // Comparisons and verse ranges are text, not markers.
        {"إذا كان أ < ب فـ ب > أ", "إذا كان أ < ب فـ ب > أ"},
        {"(21:1 & 2) and 3-4", "(21:1 & 2) and 3-4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withoutPageMarkers(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// withoutQuoteEscapes removes a backslash only when a straight double quote follows it.
TEST(TafsirText, QuotesEscapedTwiceArePlainAgain)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // The raw strings hold backslashes as typed, so \" in a row is two characters of input. In the
    // third row the curly quote and the doubled backslash do not match, and the text stays whole.
    const Case cases[] = {
        {R"(بقوله: \"أنا مؤمن\" ونحوه)", R"(بقوله: "أنا مؤمن" ونحوه)"},
        {R"(فـ \" كُلَّمَا \")", R"(فـ " كُلَّمَا ")"},
        // A backslash before anything else is the text's own.
        {R"(C:\path \” and \\)", R"(C:\path \” and \\)"},
        {R"("already plain")", R"("already plain")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withoutQuoteEscapes(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// Each translation marks its footnotes in its own way, so the caller names the style and
// withoutFootnoteMarks removes that one only.
TEST(TranslationText, BareFootnoteNumbersAreDropped)
{
    struct Case {
        FootnoteMarks marks;
        const char* in;
        const char* out;
    };
    // After a sentence, digits go when they touch the text before them: Sklaven10 loses its 10,
    // but the 2 in Sure 2 follows a blank and stays. With a parenthesis, digits go together with a
    // closing bracket that has no opening one, so 6) goes and (7) stays. The last row repeats
    // kafir,8) to show that none changes nothing.
    const Case cases[] = {
        {FootnoteMarks::digitsAfterSentence, "\"Das ist wahrlich ein deutlicher Zauberer.3\"", "\"Das ist wahrlich ein deutlicher Zauberer.\""},
        {FootnoteMarks::digitsAfterSentence, "(als Gäste aufzunehmen)?4\"", "(als Gäste aufzunehmen)?\""},
        {FootnoteMarks::digitsAfterSentence, "(Es ist) die Freilassung eines Sklaven10", "(Es ist) die Freilassung eines Sklaven"},
        // Numbers that belong to the text stay.
        {FootnoteMarks::digitsAfterSentence, "die 19 Wächter, Sure 2", "die 19 Wächter, Sure 2"},
        {FootnoteMarks::digitsAfterSentence, "\"O Du '1Qarnain", "\"O Du '1Qarnain"},
        {FootnoteMarks::digitsWithParenthesis, "dan menginfakkan6) sebagian rezeki", "dan menginfakkan sebagian rezeki"},
        {FootnoteMarks::digitsWithParenthesis, "orang-orang kafir,8) sama saja", "orang-orang kafir, sama saja"},
        {FootnoteMarks::digitsWithParenthesis, "mengenalnya (Muhammad)49) seperti", "mengenalnya (Muhammad) seperti"},
        {FootnoteMarks::digitsWithParenthesis, "sebagai ejekan?\" 34) Dia (Musa)", "sebagai ejekan?\" Dia (Musa)"},
        {FootnoteMarks::digitsWithParenthesis, "tujuh (7) lapis dan 40 malam", "tujuh (7) lapis dan 40 malam"},
        {FootnoteMarks::asterisks, "Las alabanzas a Allah*, Señor de los mundos*.", "Las alabanzas a Allah, Señor de los mundos."},
        {FootnoteMarks::none, "kafir,8) sama", "kafir,8) sama"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withoutFootnoteMarks(QString::fromUtf8(c.in), c.marks), QString::fromUtf8(c.out)) << c.in;

    // The cut runs from the number of the heading to the end of the text, so the words stuck to
    // the heading go too, as does the blank before it.
    EXPECT_EQ(withoutNextSurahHeading(QString::fromUtf8(
                  "auxílianos contra la gente incrédula. 3. SURA DE LA FAMILIA DE IMRANEn el nombre de Allah.")),
              QString::fromUtf8("auxílianos contra la gente incrédula."));
    // A number, a full stop and Sura in mixed case are not enough for a cut; the heading above is
    // in capitals.
    EXPECT_EQ(withoutNextSurahHeading(QStringLiteral("Sura 3 and 4. Sura")), QStringLiteral("Sura 3 and 4. Sura"));
}

// Only the ends of a gloss are changed, and trimming goes on until neither end has anything left
// to remove.
TEST(WordGloss, LosesTheVersesPunctuationAtItsEnds)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // Removing one mark can expose the next: in der Erde!" the unpaired quote goes first and then
    // the exclamation mark. A pair of straight quotes around the whole gloss goes, but a pair of
    // brackets or of „ and “ stays. A gloss of punctuation alone becomes empty.
    const Case cases[] = {
        {"rechtschaffenes,", "rechtschaffenes"},
        {"Alif-Lam-Mim.", "Alif-Lam-Mim"},
        {"  glauben?!  ", "glauben"},
        {";zu ihnen:", "zu ihnen"},
        // Inside the gloss, punctuation and paired brackets stay.
        {"Diejenigen, die", "Diejenigen, die"},
        {"(ist) das Buch,", "(ist) das Buch"},
        {"dafür (, dass)", "dafür (, dass)"},
        {"herabgesandt worden (ist).", "herabgesandt worden (ist)"},
        // A bracket at an end that pairs with nothing goes.
        {"(der Barmherzige", "der Barmherzige"},
        {"seiner Gnade),", "seiner Gnade"},
        {"[Herr]", "[Herr]"},
        // Quotes: an unpaired one, and a pair around the whole gloss.
        {"\"Nicht", "Nicht"},
        {"der Erde!\"", "der Erde"},
        {"\"Wir glauben!\"", "Wir glauben"},
        {"\"Vergebung\",", "Vergebung"},
        {"\"(Sie sind) tot\".", "(Sie sind) tot"},
        {"\"Ra'ina\" (Achte auf uns!)", "\"Ra'ina\" (Achte auf uns!)"},
        {"„Sei“", "„Sei“"},
        {"„Sei", "Sei"},
        // Apostrophes of the transliteration, hyphens and dashes are no punctuation here.
        {"'Isa,", "'Isa"},
        {"Isra'ils:", "Isra'ils"},
        {"und Ishaq -", "und Ishaq -"},
        {"- falls", "- falls"},
        {"Sich-", "Sich-"},
        {"*", "*"},
        {",.", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wordGlossWithoutPunctuation(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// divisionNames takes a title and a number of hadiths and gives one name for each division.
TEST(HadithSource, DivisionsOfAtMostTwoHundred)
{
    // Exactly 200 still fit into one division, whose name carries no counter; 201 need two.
    EXPECT_EQ(divisionNames(QStringLiteral("Prayer"), 200), QStringList{QStringLiteral("Prayer")});
    EXPECT_EQ(divisionNames(QStringLiteral("Prayer"), 201),
              (QStringList{QStringLiteral("Prayer (1/2)"), QStringLiteral("Prayer (2/2)")}));
    // The count is rounded up: three divisions hold 600, so the 601st hadith needs a fourth.
    EXPECT_EQ(divisionNames(QStringLiteral("Prayer"), 601).size(), 4);
    // Zero hadiths still give one name, so the list is not empty for an empty chapter.
    EXPECT_EQ(divisionNames(QStringLiteral("Prayer"), 0), QStringList{QStringLiteral("Prayer")});
}

// A single line break is a wrap and becomes a blank in the English text; an empty line separates
// paragraphs and becomes one line break.
TEST(HadithSource, TidiesHardWrapsButKeepsParagraphs)
{
    // The break after "the" is followed by five blanks, and all of it shrinks to one blank. The
    // double blanks inside the second paragraph shrink too, and the final line break goes.
    EXPECT_EQ(tidyEnglish(QStringLiteral("depends upon the \n     intentions and\n\n  Second  part.\n")),
              QStringLiteral("depends upon the intentions and\nSecond part."));
    // The blank before the Arabic comma is the text's own and stays; only its doubling and the
    // blanks at both ends go.
    EXPECT_EQ(tidyArabic(QStringLiteral("  حَدَّثَنَا  الْحُمَيْدِيُّ  ،\n\nإِنَّمَا  ")),
              QStringLiteral("حَدَّثَنَا الْحُمَيْدِيُّ ،\nإِنَّمَا"));
}

// laneHeadword tries the key first and falls back on the orth when the key is empty or has no
// Arabic letters.
TEST(LaneXml, HeadwordFromTheKeyOrTheFirstArabicOrth)
{
    // In the digit row the root's first spelling غطو gives 1 = غ, 2 = ط and 3 = و, so أَ1ْ2َ3َ
    // becomes أَغْطَوَ. With the two-letter root شب, 3 means the second radical again. A key of
    // only "2" is not filled in from the root but passed over for the orth.
    const struct {
        const char* name;
        const char* key;
        const char* orth;
        const char* root;
        const char* headword;
    } cases[] = {
        {"the key", "كَتَبَهُ", "كَتَبَ", "كتب", "كَتَبَهُ"},
        {"no key: the orth", "", "طَبَقَ", "طبق", "طَبَقَ"},
        {"a key that is only the form's number", "2", "شَبَّهَهُ إِيَّاهُ", "شبه", "شَبَّهَهُ إِيَّاهُ"},
        {"the mark of a varying vowel goes", "", "طَبڤقَ", "طبق", "طَبقَ"},
        {"3 is the repeated radical of a two-letter root", "", "تَشَبَّ3َ", "شب", "تَشَبَّبَ"},
        {"^ is the last radical", "", "شَاَّ^َ", "شأف", "شَاَّفَ"},
        {"1 2 3 from the head's first spelling", "", "أَ1ْ2َ3َ", "غطو and غطى", "أَغْطَوَ"},
        {"no root to fill from: the digit goes", "", "تَشَبَّ3َ", "", "تَشَبَّ\u064E"},
        {"Latin letters and marks go", "", "جَدْىBٌ=", "جدي", "جَدْىٌ"},
        {"nothing Arabic left", "??", "??", "", ""},
        {"no orth", "", "", "كتب", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(laneHeadword(QString::fromUtf8(c.key), QString::fromUtf8(c.orth), QString::fromUtf8(c.root)),
                  QString::fromUtf8(c.headword))
            << c.name;
}

// In running text the digits may also be real numbers, so only those inside an Arabic word, or in
// a word made of placeholders and marks, are replaced.
TEST(LaneXml, GlossesSpellPatternFormsWithTheRootsRadicals)
{
    // Two rows differ from laneHeadword on purpose of the text: without a root the digit stays
    // where the headword drops it, and ڤ goes only from words that also hold a placeholder. In the
    // second row شصو gives 1 = ش, 2 = ص and 3 = و, while the other spelling after "and" is not
    // used.
    const struct {
        const char* name;
        const char* root; // the head of the entry's root; empty: no root
        const char* text;
        const char* gloss;
    } cases[] = {
        {"3 repeats the second radical of a two-letter root", "حث", "حَثَّ3َ see 1.", "حَثَّثَ see 1."},
        {"a word of marks and placeholders only", "شصو and شصى", "aor. 1َ2ُ3َ, (S, TA,)", "aor. شَصُوَ, (S, TA,)"},
        {"^ is the last radical; the varying vowel goes", "شأف", "aor. شَاَ^َ or 1َ2ڤ3َ", "aor. شَاَفَ or شَأفَ"},
        {"numbers outside Arabic words stay", "كتب", "see 2, (K, p. 3,) and 1^", "see 2, (K, p. 3,) and 1^"},
        {"a word without placeholders keeps its ڤ", "طبق", "طَبڤقَ and طَبَ3َ", "طَبڤقَ and طَبَقَ"},
        {"no root to fill from: the text as it is", "", "تَشَبَّ3َ", "تَشَبَّ3َ"},
    };
    for (const auto& c : cases) {
        const QString root = QString::fromUtf8(c.root);
        // The root reaches the parser as it does in the dictionary, through the head of a div of
        // type root. A row without a root gets a div of another type and no head.
        QByteArray xml =
            (QStringLiteral("<TEI.2><div2 type=\"%1\">")
                 .arg(root.isEmpty() ? QStringLiteral("letter") : QStringLiteral("root"))
             + (root.isEmpty() ? QString() : QStringLiteral("<head>%1</head>").arg(root))
             + QStringLiteral("<entryFree key=\"كَتَبَ\">%1</entryFree></div2></TEI.2>").arg(QString::fromUtf8(c.text)))
                .toUtf8();
        // QBuffer works on the byte array it is given and does not copy it, so xml must outlive
        // the buffer and stay unchanged while it is read.
        QBuffer buffer(&xml);
        buffer.open(QIODevice::ReadOnly);
        const std::vector<LaneEntry> entries = parseLaneXml(buffer, QStringLiteral("fixture"));
        // A failed ASSERT leaves the whole test, not just this row, so the remaining rows are not
        // run then.
        ASSERT_EQ(entries.size(), 1u) << c.name;
        EXPECT_EQ(entries[0].gloss, QString::fromUtf8(c.gloss)) << c.name;
    }
}

// One small document takes the entries through the parser as a whole: root, headword, form number
// and gloss together.
TEST(LaneXml, EntriesUnderTheirRootWithReadableGlosses)
{
    // The second div has three entries. The one with an empty key has no orth either, so nothing
    // can name it; the one without a key attribute has an orth and is kept.
    QByteArray xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><TEI.2><text><body><div1>"
        "<div2 type=\"alphabetical letter\"><entryFree id=\"n1\" key=\"ك\"><form><orth>ك</orth></form>"
        " The twenty-second letter.</entryFree></div2>"
        "<div2 type=\"root\"><head><foreign lang=\"ar\">كتب</foreign></head>"
        "<entryFree id=\"n2\" key=\"كَتَبَهُ\" type=\"main\"><form><itype>1</itype> <orth lang=\"ar\">كَتَبَهُ</orth></form>,"
        " <hi rend=\"ital\">He wrote it:</hi>\n (S, K) ― <pb n=\"2590\"/>\n"
        "<milestone unit=\"sense\" n=\"2\"/>-b2- it was <foreign lang=\"ar\">كِتَابٌ</foreign> ＝ "
        "<milestone unit=\"sense\" n=\"1\"/>-A2- He prescribed.</entryFree>"
        "<entryFree id=\"n3\" key=\"\">no headword</entryFree>"
        "<entryFree><form><itype>1</itype> <orth lang=\"ar\">كَتڤبَ</orth></form> see what precedes;"
        " <form n=\"infl\"><orth lang=\"ar\">كَتَبَ</orth></form> also.</entryFree>"
        "</div2></div1></body></text></TEI.2>").toUtf8();
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    const std::vector<LaneEntry> entries = parseLaneXml(buffer, QStringLiteral("fixture"));
    // Four entries go in and the one without a headword is left out, so entries[2] is the fourth
    // in the document.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].word, QStringLiteral("ك"));
    // The entry stands in a div that is not of type root, so it has no root to take over.
    EXPECT_TRUE(entries[0].root.isEmpty());
    EXPECT_EQ(entries[1].root, QStringLiteral("كتب"));
    // The form number from itype becomes pos and is left out of the gloss.
    EXPECT_EQ(entries[1].pos, QStringLiteral("1"));
    // The orth opens the gloss, the line break in the source shrinks to a blank, and the page
    // break and milestones leave no text. The sense mark -b2- is dropped and the text runs on,
    // while ＝ with -A2- starts a new line.
    EXPECT_EQ(entries[1].gloss, QStringLiteral("كَتَبَهُ, He wrote it: (S, K) ― it was كِتَابٌ\nHe prescribed."));
    // An entry without a key is named by its first Arabic <orth>.
    EXPECT_EQ(entries[2].word, QStringLiteral("كَتبَ"));
    // The root comes from the head of the div and holds for each entry in it, not just for the
    // first.
    EXPECT_EQ(entries[2].root, QStringLiteral("كتب"));
    // The mark ڤ is still in the gloss although it is gone from the word above, because this word
    // has no placeholder.
    EXPECT_EQ(entries[2].gloss, QStringLiteral("كَتڤبَ see what precedes; كَتَبَ also."));

    // Neither element is closed, so the input ends in the middle of an entry.
    QByteArray broken("<TEI.2><entryFree key=\"x\">");
    QBuffer bad(&broken);
    bad.open(QIODevice::ReadOnly);
    // Cut-off XML must end in an exception; a returned list would look like a complete dictionary
    // to the caller.
    EXPECT_THROW(parseLaneXml(bad, QStringLiteral("broken")), std::runtime_error);
}

} // namespace
