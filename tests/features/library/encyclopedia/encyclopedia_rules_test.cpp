// The encyclopedia's pure rules: the facts of a profile record, the parts by
// heading, the section texts and their keys, the width and the active-part
// edges, the fact lookup, the strip and family selections, and the emblem's
// first character.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/features/library/encyclopedia/encyclopedia_article.h"
#include "app/features/library/encyclopedia/encyclopedia_panels.h"

namespace kalimor {
namespace {

using Facts = QList<EncyclopediaFact>;

// Builds a section of book 7 with only the fields the rules look at. The defaults give German text
// alone: no Arabic side and no anchor kind, so the section counts as ordinary article text. The
// heading has no default because having no heading (nullopt) and having a blank one are separate
// inputs that the cases below both try.
Section section(qint64 id, std::optional<QString> heading, QString content = QStringLiteral("Text"),
                std::optional<QString> contentAr = std::nullopt, std::optional<QString> anchorKind = std::nullopt)
{
    Section s;
    s.id = id;
    s.bookId = 7;
    s.heading = std::move(heading);
    s.content = std::move(content);
    s.contentAr = std::move(contentAr);
    s.anchorKind = std::move(anchorKind);
    return s;
}

// A profile is a section whose anchor kind is "profile" and whose content is JSON instead of
// prose. It is given a heading on purpose: the part tests rely on it to show that a profile's
// heading opens no part.
Section profile(qint64 id, const QString& json)
{
    return section(id, QStringLiteral("Steckbrief"), json, std::nullopt, QStringLiteral("profile"));
}

// Makes facts for the rules that choose by label. Both values are derived from the label, "Titel"
// giving "ar-Titel" and "de-Titel", so neither is empty and the three texts of a fact differ from
// one another.
Facts labelled(const QStringList& labels)
{
    Facts facts;
    for (const QString& label : labels)
        facts.append({label, QStringLiteral("ar-") + label, QStringLiteral("de-") + label});
    return facts;
}

// Reduces facts to their labels in list order, so a comparison checks the selection and its order
// but not the values.
QStringList labelsOf(const Facts& facts)
{
    QStringList out;
    for (const EncyclopediaFact& f : facts)
        out.append(f.label);
    return out;
}

// Parsing is all or nothing: a single bad row empties the whole result, so an article never shows
// half a profile. The malformed cases and the valid "[]" both give an empty list, which means a
// caller cannot tell a broken profile from one without rows.
TEST(ParseFacts, RowsOrNothing)
{
    const QString ar = QString::fromUtf8("أبو بكر");
    struct Case {
        const char* what;
        QString json;
        Facts facts;
    };
    // Each row fills label, Arabic and German in that order, and missing items become empty texts,
    // so ["Stamm"] gives {"Stamm", "", ""}. Items that are not strings are written out as text.
    // The whole number 12345678901 does not fit in 32 bits and must still come out digit for
    // digit, without an exponent.
    const std::vector<Case> cases = {
        {"three texts", QStringLiteral(R"([["Name","%1","Abu Bakr"]])").arg(ar), {{"Name", ar, "Abu Bakr"}}},
        {"a label only", R"([["Stamm"]])", {{"Stamm", "", ""}}},
        {"label and Arabic value", QStringLiteral(R"([["Kunya","%1"]])").arg(ar), {{"Kunya", ar, ""}}},
        {"items after the third ignored", R"([["A","b","c","d"]])", {{"A", "b", "c"}}},
        {"a number label in decimal", R"([[7,"x","y"]])", {{"7", "x", "y"}}},
        {"a fraction and a large whole number", R"([["A",2.5,12345678901]])", {{"A", "2.5", "12345678901"}}},
        {"true, false and null as words", R"([[true,false,null]])", {{"true", "false", "null"}}},
        {"rows in order", R"([["A"],["B","x"]])", {{"A", "", ""}, {"B", "x", ""}}},
        {"no rows", "[]", {}},
        {"one empty row discards all", R"([["A","b","c"],[]])", {}},
        {"one row that is no array discards all", R"([["A"],"B"])", {}},
        {"an object at the top", R"({"A":"b"})", {}},
        {"not JSON", R"([["A","b")", {}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(parseFacts(c.json), c.facts);
    }
}

// The first profile alone decides the facts, whether or not it can be parsed. Merging profiles or
// falling through to the next one would break the first two checks.
TEST(ArticleFacts, FromTheFirstProfileOnly)
{
    // An ordinary section stands first, so the profile has to be searched for and cannot be taken
    // from the front. Of the two profiles only section 2 counts, and "Stamm" from section 3 must
    // not appear.
    const std::vector<Section> twoProfiles = {section(1, QStringLiteral("Leben")),
                                              profile(2, R"([["Beiname","a","b"]])"),
                                              profile(3, R"([["Stamm","c","d"]])")};
    EXPECT_EQ(articleFacts(twoProfiles), (Facts{{"Beiname", "a", "b"}}));
    // A malformed first profile is not replaced by a later good one.
    EXPECT_TRUE(articleFacts({profile(1, "[[]]"), profile(2, R"([["Stamm"]])")}).isEmpty());
    EXPECT_TRUE(articleFacts({section(1, std::nullopt)}).isEmpty());
    // A profile's facts sit in its German field; an Arabic side is not read.
    Section withArabic = profile(4, R"([["Ort","x","y"]])");
    // The Arabic side is valid profile JSON with a different label. If it were read, "Anders"
    // would turn up in the result instead of going unnoticed as a parse failure.
    withArabic.contentAr = QStringLiteral(R"([["Anders"]])");
    EXPECT_EQ(articleFacts({withArabic}), (Facts{{"Ort", "x", "y"}}));
}

// A section with a heading that is not blank starts a part, and the sections after it join that
// part until the next such heading. Text before the first heading goes into a part titled
// "Übersicht", which exists only when there is such text.
TEST(ArticleParts, OpenedByHeadings)
{
    // A part cut down to its title and section ids. The defaulted comparison lets whole vectors be
    // compared at once, so a wrong order or a section in the wrong part fails as well as a missing
    // one.
    struct Part {
        QString title;
        std::vector<qint64> sections;
        bool operator==(const Part&) const = default;
    };
    struct Case {
        const char* what;
        std::vector<Section> sections;
        std::vector<Part> parts;
    };
    const std::optional<QString> none;
    // In the first case section 1 has a heading of three blanks, which counts as none, so 1 and 2
    // form the overview and "Leben" takes 3 and 4. In the profile case 1, 3 and 5 drop out,
    // leaving 2 for the overview and 4 for "Wirken". A profile does not close the open part
    // either: with A, profile, no heading, section 3 still joins A. Parts are not merged by title,
    // so two headings "A" stay two parts.
    const std::vector<Case> cases = {
        {"a blank first heading opens the overview up to the next heading",
         {section(1, QStringLiteral("   ")), section(2, none), section(3, QStringLiteral("Leben")),
          section(4, none)},
         {{"Übersicht", {1, 2}}, {"Leben", {3, 4}}}},
        {"every section under a heading: no overview",
         {section(1, QStringLiteral("A")), section(2, QStringLiteral("B")), section(3, QStringLiteral("C"))},
         {{"A", {1}}, {"B", {2}}, {"C", {3}}}},
        {"headings are trimmed", {section(1, QStringLiteral("  Tod \t"))}, {{"Tod", {1}}}},
        {"every profile is left out, wherever it stands",
         {profile(1, "[]"), section(2, none), profile(3, "[]"), section(4, QStringLiteral("Wirken")),
          profile(5, "[]")},
         {{"Übersicht", {2}}, {"Wirken", {4}}}},
        {"a profile with a heading opens no part", {section(1, QStringLiteral("A")), profile(2, "[]"), section(3, none)},
         {{"A", {1, 3}}}},
        {"only profiles: no parts", {profile(1, "[]")}, {}},
        {"no sections", {}, {}},
        {"the same heading twice makes two parts", {section(1, QStringLiteral("A")), section(2, QStringLiteral("A"))},
         {{"A", {1}}, {"A", {2}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Part> got;
        for (const EncyclopediaPart& p : articleParts(c.sections)) {
            Part part{p.title, {}};
            for (const Section& s : p.sections)
                part.sections.push_back(s.id);
            got.push_back(part);
        }
        EXPECT_EQ(got, c.parts);
    }
}

// A side that is blank after trimming has an empty text and also an empty key, so a key is present
// exactly when there is text to go with it. The gap is true only when both sides have text.
TEST(EncyclopediaSectionText, TrimmedSidesTheirKeysAndTheGap)
{
    // The key is built from the book id, the section id and the language, in that order. The same
    // literal form is expected again in the cases below and in the view test, so a change of
    // format has to be made in all of them.
    EXPECT_EQ(encyclopediaDocKey(7, 123, u"ar"), QStringLiteral("enc:7:123:ar"));
    EXPECT_EQ(encyclopediaDocKey(7, 123, u"de"), QStringLiteral("enc:7:123:de"));

    const QString ar = QString::fromUtf8("نص عربي");
    struct Case {
        const char* what;
        QString content;
        std::optional<QString> contentAr;
        EncyclopediaSectionText text;
    };
    // The inputs are German first, then Arabic, while the expected result lists id, Arabic,
    // German, Arabic key, German key and gap. Mind the swap when adding a case. A missing Arabic
    // side and one of two blanks must give the same result.
    const std::vector<Case> cases = {
        {"both sides, trimmed", QStringLiteral("  Deutsch \n"), QStringLiteral(" ") + ar + QStringLiteral("\n"),
         {123, ar, "Deutsch", "enc:7:123:ar", "enc:7:123:de", true}},
        {"Arabic with blank German: no gap", QStringLiteral(" \t"), ar, {123, ar, "", "enc:7:123:ar", "", false}},
        {"German without Arabic", QStringLiteral("Deutsch"), std::nullopt, {123, "", "Deutsch", "", "enc:7:123:de", false}},
        {"German with blank Arabic", QStringLiteral("Deutsch"), QStringLiteral("  "),
         {123, "", "Deutsch", "", "enc:7:123:de", false}},
        {"neither", QString(), std::nullopt, {123, "", "", "", "", false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(encyclopediaSectionText(7, section(123, std::nullopt, c.content, c.contentAr)), c.text);
    }
}

TEST(EncyclopediaLayout, TwoColumnsFrom940)
{
    EXPECT_FALSE(isTwoColumnWidth(0));
    EXPECT_FALSE(isTwoColumnWidth(939));
    // A width may be fractional and is not rounded: 939.99 is still one column.
    EXPECT_FALSE(isTwoColumnWidth(939.99));
    EXPECT_TRUE(isTwoColumnWidth(940));
    EXPECT_TRUE(isTwoColumnWidth(1512));
}

// The answer is the index of the last part whose top is at or above 160, with 0 as the fallback
// when there is no such part. An empty optional stands for a block that is not laid out and has no
// position.
TEST(ActivePartIndex, TheLastLaidOutPartAtOrAboveTheLine)
{
    const std::optional<double> absent;
    struct Case {
        const char* what;
        std::vector<std::optional<double>> tops;
        int active;
    };
    // With tops -900, -200, 100 and 161, the first three have passed the line and 161 has not, so
    // the answer is 2. Blocks not laid out are passed over but keep their place in the count: for
    // absent, absent, 120, absent the answer is 2 and not 0. The result is therefore an index into
    // the full list of parts.
    const std::vector<Case> cases = {
        {"no parts", {}, 0},
        {"hero fills the top: every part below the line", {400, 900}, 0},
        {"a top exactly at 160 counts", {-300, 160, 700}, 1},
        {"a top just below 160 does not", {-300, 160.5, 700}, 0},
        {"the last that passed the line wins", {-900, -200, 100, 161}, 2},
        {"a block not laid out is skipped", {absent, absent, 120, absent}, 2},
        {"only unlaid blocks passed: back to 0", {absent, 300}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(activePartIndex(c.tops), c.active);
    }
}

// Keywords are tried in the order given, and each one is looked for in all facts before the next
// has its turn. A match is containment in the label without regard to case.
TEST(FindFact, EarlierKeywordsWinThenFactOrder)
{
    // The order of these labels matters: "Titel" stands before "Rolle im Kalifat", so the keywords
    // Rolle, Titel can only yield the latter if the keyword order outranks the fact order.
    const Facts facts = labelled({"Geburtsort", "Titel", "Rolle im Kalifat", "Großvater", "Beiname"});
    struct Case {
        const char* what;
        QStringList keywords;
        std::optional<QString> label;
    };
    // "Vater" finds "Großvater" only because case is ignored, since the label contains "vater" in
    // lower case.
    const std::vector<Case> cases = {
        {"containment", {"Geburt"}, QStringLiteral("Geburtsort")},
        {"case-insensitive", {"rolle"}, QStringLiteral("Rolle im Kalifat")},
        {"an earlier keyword beats an earlier fact", {"Rolle", "Titel"}, QStringLiteral("Rolle im Kalifat")},
        {"Großvater answers to Vater", {"Vater"}, QStringLiteral("Großvater")},
        {"a later keyword when the first finds nothing", {"Ehrenname", "Beiname"}, QStringLiteral("Beiname")},
        {"nothing", {"Stamm", "Ereignis"}, std::nullopt},
        {"no keywords", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto fact = findFact(facts, c.keywords);
        EXPECT_EQ(fact ? std::optional<QString>(fact->label) : std::nullopt, c.label);
    }
    EXPECT_FALSE(findFact({}, {"Stamm"}));
}

// Groups are tried in a fixed order, each giving at most one card, and the cards stop at five. A
// fact already shown is not shown again, even when another group finds it too.
TEST(StatCards, OneCardPerGroupAtMostFive)
{
    struct Case {
        const char* what;
        QStringList labels;
        QStringList cardLabels;
        QStringList icons;
    };
    // With "Lebenszeit" present the calendar group takes it, which leaves "Geburtsort" to the
    // place group. Without it the calendar takes "Geburtsort", the place group finds the same fact
    // and gives no card, and "Wohnort" is not tried in its stead.
    const std::vector<Case> cases = {
        {"Geburtsort serves the calendar; the place group finds it again and gives none",
         {"Geburtsort", "Stamm"}, {"Geburtsort", "Stamm"}, {"calendar_month", "groups"}},
        {"six groups with six labels: five cards, no name badge",
         {"Lebenszeit", "Geburtsort", "Rolle", "Stamm", "Ereignis", "Beiname"},
         {"Lebenszeit", "Geburtsort", "Rolle", "Stamm", "Ereignis"},
         {"calendar_month", "location_on", "military_tech", "groups", "bolt"}},
        {"the name badge when fewer than five cards come before it", {"Lebenszeit", "Stamm", "Beiname"},
         {"Lebenszeit", "Stamm", "Beiname"}, {"calendar_month", "groups", "badge"}},
        {"a group whose first keyword finds a shown fact does not try its later keywords",
         {"Geburtsort", "Wohnort"}, {"Geburtsort"}, {"calendar_month"}},
        {"a fact that two groups find by different keywords gets one card", {"Ort der Geburt"},
         {"Ort der Geburt"}, {"calendar_month"}},
        {"Richtiger Name for the badge", {"Richtiger Name"}, {"Richtiger Name"}, {"badge"}},
        {"no facts", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList labels;
        QStringList icons;
        // Labels and icons are gathered side by side, because the icon shows which group produced
        // the card and the label alone would not.
        for (const StatCard& card : statCards(labelled(c.labels))) {
            labels.append(card.fact.label);
            icons.append(card.icon);
        }
        EXPECT_EQ(labels, c.cardLabels);
        EXPECT_EQ(icons, c.icons);
    }
}

// The German value is preferred and the Arabic one takes its place when German is empty. In that
// case the separate Arabic line stays empty, so the same text does not stand on the card twice.
TEST(StatCards, ValueFallsBackToArabic)
{
    const EncyclopediaFact both{"Ort", "مكة", "Mekka"};
    const EncyclopediaFact arabicOnly{"Ort", "مكة", ""};
    const EncyclopediaFact germanOnly{"Ort", "", "Mekka"};
    EXPECT_EQ(statCardValue(both), QStringLiteral("Mekka"));
    EXPECT_EQ(statCardArabicLine(both), QString::fromUtf8("مكة"));
    EXPECT_EQ(statCardValue(arabicOnly), QString::fromUtf8("مكة"));
    EXPECT_EQ(statCardArabicLine(arabicOnly), QString());
    EXPECT_EQ(statCardValue(germanOnly), QStringLiteral("Mekka"));
    EXPECT_EQ(statCardArabicLine(germanOnly), QString());
}

// The order of the chips follows the rule and not the facts: "Titel" is the first fact here, yet
// its chip comes second. "Ehrenname" also beats the earlier "Beiname", and only one of the two
// becomes a gold chip.
TEST(HeroChips, HonorificInGoldThenRole)
{
    // Writes a chip as tone and label, for instance "gold:Ehrenname", so one list checks colour,
    // choice and order together.
    auto tones = [](const QList<HeroChip>& chips) {
        QStringList out;
        for (const HeroChip& c : chips)
            out.append(factToneName(c.tone) + u':' + c.fact.label);
        return out;
    };
    EXPECT_EQ(tones(heroChips(labelled({"Titel", "Beiname", "Ehrenname"}))),
              (QStringList{"gold:Ehrenname", "accent:Titel"}));
    EXPECT_EQ(tones(heroChips(labelled({"Gehört zu den Zehn"}))), (QStringList{"accent:Gehört zu den Zehn"}));
    EXPECT_TRUE(heroChips(labelled({"Stamm"})).isEmpty());
    // An empty German value still makes a chip (its Arabic value shows).
    const auto chips = heroChips({{"Beiname", "الصديق", ""}});
    ASSERT_EQ(chips.size(), 1);
    EXPECT_EQ(chips[0].fact.valueDe, QString());
}

// The pieces run from the oldest generation to the youngest: parents, subject, marriages,
// children, grandchildren. Connectors join the generations, while the marriage row is set off from
// the subject by a gap. Without any family fact there is not even a subject.
TEST(FamilyPieces, GenerationsConnectorsAndTheSubject)
{
    // Only a generation has its label and members written out, as in "generation Ehe=Ehefrau". The
    // other kinds appear by their kind name alone.
    auto shape = [](const QList<FamilyPiece>& pieces) {
        QStringList out;
        for (const FamilyPiece& p : pieces) {
            QString s = familyPieceKindName(p.kind);
            if (p.kind == FamilyPieceKind::generation)
                s += u' ' + p.label + u'=' + labelsOf(p.members).join(u',');
            out.append(s);
        }
        return out;
    };
    struct Case {
        const char* what;
        QStringList labels;
        QStringList pieces;
    };
    // Groups match by containment and do not exclude each other, so "Enkelkind" appears under both
    // Kinder and Enkel. An absent group takes its connector with it: a lone "Kind" gives subject,
    // connector, Kinder and nothing above the subject.
    const std::vector<Case> cases = {
        {"no family fact: nothing", {"Stamm", "Beiname"}, {}},
        {"only a marriage: subject, gap, row, no connector", {"Ehefrau"},
         {"subject", "gap", "generation Ehe=Ehefrau"}},
        {"every group",
         {"Vater", "Mutter", "Ehemann", "Gattin", "Sohn", "Tochter", "Enkel"},
         {"generation Eltern=Vater,Mutter", "connector", "subject", "gap", "generation Ehe=Ehemann,Gattin",
          "connector", "generation Kinder=Sohn,Tochter", "connector", "generation Enkel=Enkel"}},
        {"Enkelkind is a child and a grandchild; Großvater a parent", {"Enkelkind", "Großvater"},
         {"generation Eltern=Großvater", "connector", "subject", "connector", "generation Kinder=Enkelkind",
          "connector", "generation Enkel=Enkelkind"}},
        {"children without parents", {"Kind"}, {"subject", "connector", "generation Kinder=Kind"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shape(familyPieces(labelled(c.labels))), c.pieces);
    }
    // Unlike findFact, this keeps the order of the facts: the keywords name tochter first, and
    // "Sohn" still leads the result.
    EXPECT_EQ(labelsOf(factsMatching(labelled({"Sohn", "Stamm", "Tochter"}), {"tochter", "sohn"})),
              (QStringList{"Sohn", "Tochter"}));
}

// The name ends at the first opening parenthesis and is trimmed afterwards, so "A (b) (c)" gives
// "A" without its trailing blank. A text that consists only of a remark leaves an empty name.
TEST(FamilyNodeName, CutBeforeTheFirstParenthesis)
{
    EXPECT_EQ(familyNodeName(QStringLiteral("Aischa (Mutter der Gläubigen)")), QStringLiteral("Aischa"));
    EXPECT_EQ(familyNodeName(QStringLiteral("  Umm Ruman  ")), QStringLiteral("Umm Ruman"));
    EXPECT_EQ(familyNodeName(QStringLiteral("A (b) (c)")), QStringLiteral("A"));
    EXPECT_EQ(familyNodeName(QStringLiteral("(nur Bemerkung)")), QString());
    EXPECT_EQ(familyNodeName(QString()), QString());
}

// The Arabic title is used when it has more than blanks, then the title, and last a middle dot, so
// the emblem is not left empty. One whole grapheme is taken, since cutting after the first
// character would strip a letter of its marks.
TEST(EmblemLetter, FirstGraphemeOfTheArabicTitleThenTheTitle)
{
    struct Case {
        const char* what;
        std::optional<QString> titleAr;
        QString title;
        QString letter;
    };
    // The first case needs two code points for one letter, the second three, and the decomposed Ö
    // two. Taking a single QChar would fail all three.
    const std::vector<Case> cases = {
        {"a letter with its vowel mark", QString::fromUtf8("أَبُو بَكْر"), "Abu Bakr", QString::fromUtf8("أَ")},
        {"a letter with two marks", QString::fromUtf8("بِّر"), "Birr", QString::fromUtf8("بِّ")},
        {"no Arabic title: the title's", std::nullopt, "Zaid", "Z"},
        {"an empty Arabic title: the title's", QString(), "Zaid", "Z"},
        {"a blank Arabic title: the title's", QStringLiteral("  "), "Zaid", "Z"},
        {"a decomposed Latin letter stays whole", std::nullopt, QString::fromUtf8("O\u0308mer"),
         QString::fromUtf8("O\u0308")},
        {"leading blanks of the title skipped", QString(), "  Umar", "U"},
        {"nothing at all", QString(), "", QString::fromUtf8("·")},
        {"a blank title too", std::nullopt, "   ", QString::fromUtf8("·")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Book book;
        book.title = c.title;
        book.titleAr = c.titleAr;
        EXPECT_EQ(emblemLetter(book), c.letter);
    }
}

// The line is author and dates joined by a middle dot. Without dates it is empty altogether and
// does not fall back to the author alone; empty dates and absent dates count the same.
TEST(HeroAuthorLine, OnlyWithDates)
{
    Book book;
    book.author = QStringLiteral("Ibn 'Abd al-Barr");
    book.authorDates = QString::fromUtf8("368–463 n. H.");
    EXPECT_EQ(heroAuthorLine(book), QString::fromUtf8("Ibn 'Abd al-Barr · 368–463 n. H."));
    book.authorDates = QString();
    EXPECT_EQ(heroAuthorLine(book), QString());
    book.authorDates = std::nullopt;
    EXPECT_EQ(heroAuthorLine(book), QString());
}

} // namespace
} // namespace kalimor
