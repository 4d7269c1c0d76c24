// The settings dialog's rules without a view: the translation toggle and its
// order, the language captions, the percentages and the slider's writes, and
// the account card's avatar and name.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "app/features/shell/settings/settings_rules.h"
#include "app/features/shell/settings/shortcuts_help.h"

namespace kalimor {
namespace {

// The repository's order on purpose not by language: English before German,
// a Turkish and a French one in between.
std::vector<TranslationInfo> repoTranslations()
{
    return {
        {QStringLiteral("en_a"), QStringLiteral("en"), QStringLiteral("English A")},
        {QStringLiteral("tr_a"), QStringLiteral("tr"), QStringLiteral("Türkçe A")},
        {QStringLiteral("de_a"), QStringLiteral("de"), QStringLiteral("Deutsch A")},
        {QStringLiteral("fr_a"), QStringLiteral("fr"), QStringLiteral("Français A")},
        {QStringLiteral("es_a"), QStringLiteral("es"), QStringLiteral("Español A")},
        {QStringLiteral("de_b"), QStringLiteral("de"), QStringLiteral("Deutsch B")},
    };
}

// Splitting on single spaces with empty parts skipped means a doubled space adds no blank key. The
// keys must be Latin-1 text without spaces of their own.
QStringList keys(const char* spaced)
{
    return QString::fromLatin1(spaced).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

TEST(SettingsRules, TheTurkishTranslationsAreNotListed)
{
    QStringList listed;
    for (const TranslationInfo& t : listedTranslations(repoTranslations()))
        listed.append(t.key);
    // The French entry stays in this list although it gets no row in translationLines, so being
    // listed and being shown are two separate rules.
    EXPECT_EQ(listed, keys("en_a de_a fr_a es_a de_b"));
}

// selected and expected hold space-separated keys, read through keys(). ticked is the state the
// click asks for, not the state before it, and what is printed when the case fails.
struct ToggleCase {
    const char* what;
    const char* selected;
    const char* key;
    bool ticked;
    const char* expected;
};

TEST(SettingsRules, TogglingATranslation)
{
    // Keys that are not listed come first in their old order, then the listed ones by their
    // position in the list. For "de_b en_a" plus es_a the positions are en_a 0, es_a 3 and de_b 4,
    // which gives "en_a es_a de_b". The guard against an empty selection counts unlisted keys too,
    // so de_a may go while tr_a remains.
    const ToggleCase cases[] = {
        {"the last selected key stays", "de_a", "de_a", false, "de_a"},
        {"one of two is removed", "en_a de_a", "de_a", false, "en_a"},
        {"a tick goes in by the list's order", "de_a", "en_a", true, "en_a de_a"},
        {"a tick behind the others is appended", "en_a de_a", "de_b", true, "en_a de_a de_b"},
        {"a key ticked twice is kept once", "en_a de_a", "de_a", true, "en_a de_a"},
        {"a shuffled list is put in order", "de_b en_a", "es_a", true, "en_a es_a de_b"},
        // Chosen in the first-run flow; not among the listed ones.
        {"a Turkish key stands first", "de_a tr_a", "en_a", true, "tr_a en_a de_a"},
        {"beside a Turkish key the last shown one can go", "tr_a de_a", "de_a", false, "tr_a"},
        {"unknown keys keep their order", "zz_b en_a zz_a", "de_a", true, "zz_b zz_a en_a de_a"},
        {"clearing an unselected key changes nothing", "en_a de_a", "es_a", false, "en_a de_a"},
    };
    // The toggle orders by this filtered list, so the Turkish keys in the cases are unknown to it
    // and are treated just like zz_a and zz_b.
    const std::vector<TranslationInfo> listed = listedTranslations(repoTranslations());
    for (const ToggleCase& c : cases) {
        EXPECT_EQ(toggledTranslations(keys(c.selected), QString::fromLatin1(c.key), c.ticked, listed),
                  keys(c.expected))
            << c.what;
    }
}

TEST(SettingsRules, CaptionsComeGermanEnglishSpanishAndOnlyForLanguagesPresent)
{
    const std::vector<TranslationInfo> listed = listedTranslations(repoTranslations());
    // The selection is given in the opposite order to the rows on purpose: it may set the tick of
    // a row but not its place.
    const QList<TranslationLine> lines = translationLines(listed, keys("de_b en_a"));
    // Each row is the caption flag, then a language code for a caption or a key for a translation,
    // then the text and the tick. Within a language the list's order holds, so de_a precedes de_b
    // although four other repository entries lie between them. fr_a is listed but has neither
    // caption nor row.
    const QList<TranslationLine> expected = {
        {true, QStringLiteral("de"), QStringLiteral("Deutsch"), false},
        {false, QStringLiteral("de_a"), QStringLiteral("Deutsch A"), false},
        {false, QStringLiteral("de_b"), QStringLiteral("Deutsch B"), true},
        {true, QStringLiteral("en"), QStringLiteral("Englisch"), false},
        {false, QStringLiteral("en_a"), QStringLiteral("English A"), true},
        {true, QStringLiteral("es"), QStringLiteral("Spanisch"), false},
        {false, QStringLiteral("es_a"), QStringLiteral("Español A"), false},
    };
    EXPECT_EQ(lines, expected);

    // Without a Spanish translation there is no Spanish caption.
    std::vector<TranslationInfo> noSpanish = listed;
    // The Spanish entry is removed from a copy, and French still remains in it, so the two
    // captions expected below also show that French gets none.
    std::erase_if(noSpanish, [](const TranslationInfo& t) { return t.lang == QLatin1String("es"); });
    QStringList captions;
    for (const TranslationLine& line : translationLines(noSpanish, {})) {
        if (line.caption)
            captions.append(line.text);
    }
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Deutsch"), QStringLiteral("Englisch")}));
}

TEST(SettingsRules, PercentagesAndSliderWrites)
{
    // The label rounds to the nearest whole percent: 1.149 is 114.9 and reads 115, where cutting
    // off would read 114. It is not held to the slider's range of 0.85 to 1.4, so 1.6 and 0.8
    // appear as they are.
    const std::pair<double, const char*> percents[] = {
        {1.0, "100 %"}, {0.85, "85 %"}, {1.4, "140 %"}, {1.6, "160 %"}, {0.8, "80 %"}, {1.149, "115 %"}};
    for (const auto& [scale, text] : percents)
        EXPECT_EQ(scalePercent(scale), QString::fromUtf8(text)) << scale;

    // A scale outside the range only moves the handle to its end.
    EXPECT_DOUBLE_EQ(sliderPosition(1.6), 1.4);
    EXPECT_DOUBLE_EQ(sliderPosition(0.8), 0.85);
    EXPECT_DOUBLE_EQ(sliderPosition(1.1), 1.1);

    // Steps accumulated in floating point are stored at two decimals.
    EXPECT_EQ(scaleFromSlider(0.85 + 6 * 0.05), 1.15);
    // Exact comparison is meant here, unlike for the handle's position: the stored value has to
    // equal the plain literal, so that a later comparison with 1.0 holds.
    EXPECT_EQ(scaleFromSlider(1.0000000000000002), 1.0);
    // Writes are held to the same ends as the handle, so 1.5 becomes 1.4 and 0.2 becomes 0.85.
    EXPECT_EQ(scaleFromSlider(1.5), 1.4);
    EXPECT_EQ(scaleFromSlider(0.2), 0.85);
}

TEST(SettingsRules, TheAccountCardNamesItsOwner)
{
    // An absent name and an empty one are different cases, which is why name is an optional:
    // without a name the title is "Gast", with an empty one the title stays empty. Both show "?"
    // as the letter.
    struct Case {
        std::optional<QString> name;
        QString letter;
        QString title;
    };
    const Case cases[] = {
        {std::nullopt, QStringLiteral("?"), QStringLiteral("Gast")},
        {QString(), QStringLiteral("?"), QString()},
        {QStringLiteral("amina"), QStringLiteral("A"), QStringLiteral("amina")},
        // A letter with a combining acute accent is one character to the reader.
        {QStringLiteral("e\u0301mile"), QStringLiteral("E\u0301"), QStringLiteral("e\u0301mile")},
        {QStringLiteral("ʿAlī"), QStringLiteral("ʿ"), QStringLiteral("ʿAlī")},
    };
    for (const Case& c : cases) {
        // The letter is the first character as a reader sees it, in upper case. Taking one QChar
        // would lose the accent in the second to last case, since "e" and U+0301 are two code
        // units.
        EXPECT_EQ(avatarLetter(c.name), c.letter) << c.name.value_or(QStringLiteral("<none>")).toStdString();
        EXPECT_EQ(accountTitle(c.name), c.title) << c.name.value_or(QStringLiteral("<none>")).toStdString();
    }
}

TEST(ShortcutRows, TheShellsKeysWithLinuxNames)
{
    QStringList caps;
    for (const ShortcutRow& row : shortcutRows())
        caps.append(row.keys.join(QLatin1Char('+')));
    // The keys of a row are joined with "+" for the comparison, so the arrows read "←+→" although
    // they are two entries of one row. The order of the rows is checked as well.
    EXPECT_EQ(caps, (QStringList{QStringLiteral("Ctrl+K"), QStringLiteral("Ctrl+G"), QStringLiteral("←+→"),
                                 QStringLiteral("H"), QStringLiteral("N"), QStringLiteral("Ctrl+C"),
                                 QStringLiteral("Esc"), QStringLiteral("F1")}));
}

} // namespace
} // namespace kalimor
