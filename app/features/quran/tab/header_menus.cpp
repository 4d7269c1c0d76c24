/*
 * Supplies the scripts and layouts offered by the reading menus and the list models that expose
 * menu rows to QML. Two constant tables pair each enumeration value with its texts; the lookups
 * search them for an anchor's label, and the static builders turn them into rows with the current
 * choice marked. A row carries the stored name of its value, which the header converts back to the
 * enumeration when the user picks it.
 */
#include "app/features/quran/tab/header_menus.h"

#include "app/l10n/strings.h"

namespace kalimor {

const QList<ScriptChoice>& scriptChoices()
{
    // Built at the first call and kept until the program ends, so references into it stay valid.
    // The texts are fetched at that moment and not again.
    static const QList<ScriptChoice> table = {
        {QuranScript::uthmani, S::scriptUthmani(), S::scriptUthmaniShort()},
        {QuranScript::indopak, S::scriptIndopak(), S::scriptIndopakShort()},
        {QuranScript::amiri, S::scriptAmiri(), S::scriptAmiriShort()},
    };
    return table;
}

const ScriptChoice& scriptChoice(QuranScript script)
{
    for (const ScriptChoice& c : scriptChoices()) {
        if (c.script == script)
            return c;
    }
    // A value without a row falls back to the first one, so callers need no check; the table is
    // never empty.
    return scriptChoices().first();
}

const QList<LayoutChoice>& layoutChoices()
{
    static const QList<LayoutChoice> table = {
        {MushafLayout::arabic, S::layoutArabic()},
        {MushafLayout::translation, S::layoutTranslation()},
        {MushafLayout::wordByWord, S::layoutWordByWord()},
        {MushafLayout::wordByWordTranslation, S::layoutWordByWordTranslation()},
    };
    return table;
}

const LayoutChoice& layoutChoice(MushafLayout layout)
{
    for (const LayoutChoice& c : layoutChoices()) {
        if (c.layout == layout)
            return c;
    }
    // As with the scripts, an unlisted layout yields the first row, here the Arabic one.
    return layoutChoices().first();
}

QHash<int, QByteArray> SurahMenuList::roleNames() const
{
    return {{NumberRole, "number"}, {NameDeRole, "nameDe"}, {NameArRole, "nameAr"}};
}

QVariant SurahMenuList::roleData(const Surah& surah, int role) const
{
    switch (role) {
    case NumberRole:
        return surah.id;
    case NameDeRole:
        return surah.nameDe;
    case NameArRole:
        return surah.nameAr;
    default:
        return {};
    }
}

bool SurahMenuList::sameContent(const Surah& a, const Surah& b) const
{
    // Compares just the fields the roles expose; a difference in another field of the record would
    // not be visible in the menu.
    return a.id == b.id && a.nameDe == b.nameDe && a.nameAr == b.nameAr;
}

QHash<int, QByteArray> ReadingChoiceList::roleNames() const
{
    return {{NameRole, "name"}, {TextRole, "entryText"}, {CurrentRole, "current"}};
}

QVariant ReadingChoiceList::roleData(const ReadingChoice& choice, int role) const
{
    switch (role) {
    case NameRole:
        return choice.name;
    case TextRole:
        return choice.text;
    case CurrentRole:
        return choice.current;
    default:
        return {};
    }
}

QList<ReadingChoice> ReadingChoiceList::scripts(QuranScript current)
{
    // The rows are built anew for each current value: moving the mark from one script to another
    // changes the `current` of two rows, while their keys, the stored names, stay the same.
    QList<ReadingChoice> out;
    for (const ScriptChoice& c : scriptChoices())
        out.append({quranScriptName(c.script), c.entry, c.script == current});
    return out;
}

QList<ReadingChoice> ReadingChoiceList::layouts(MushafLayout current)
{
    QList<ReadingChoice> out;
    for (const LayoutChoice& c : layoutChoices())
        out.append({mushafLayoutName(c.layout), c.text, c.layout == current});
    return out;
}

} // namespace kalimor
