#include "app/features/shell/palette/palette_results.h"

#include <QRegularExpression>

#include <algorithm>
#include <exception>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/core/edge.h"
#include "app/data/arabic_normalize.h"
#include "app/data/repo.h"
#include "app/l10n/strings.h"
#include "app/state/quran_providers.h"
#include "app/state/workspace_providers.h"

namespace kalimor {

namespace {

// Diacritics and signs and what they become, applied in this order.
const std::pair<const char16_t*, const char16_t*> kDiacritics[] = {
    {u"āâáàä", u"a"},
    {u"ıīîï", u"i"},
    {u"ūûü", u"u"},
    {u"ōöô", u"o"},
    {u"ēéèê", u"e"},
    {u"şṣš", u"s"},
    {u"ḥḫḩ", u"h"},
    {u"ḏḍ", u"d"},
    {u"ṭ", u"t"},
    {u"ẓ", u"z"},
    {u"ġğ", u"g"},
    {u"ç", u"c"},
    {u"ñ", u"n"},
    {u"\u02BF\u02BE\u2019`-", u""},
};

// Spellings of one sound across German and English transliteration.
const std::pair<const char*, const char*> kDigraphs[] = {
    {"dsch", "j"},
    {"tsch", "c"},
    {"sch", "s"},
    {"ch", "h"},
    {"kh", "h"},
    {"gh", "g"},
    {"th", "t"},
    {"dh", "d"},
    {"ph", "f"},
    {"ß", "s"},
    {"q", "k"},
    {"w", "v"},
    {"y", "i"},
};

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The Arabic blocks, their supplement and extension: the letters, vowel
// signs and Quranic marks of the content. All of them lie in the BMP.
bool isArabicScript(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0600 && u <= 0x06FF) || (u >= 0x0750 && u <= 0x077F) || (u >= 0x08A0 && u <= 0x08FF);
}

// An Arabic letter as the search tokenizer keys it (hamzated alefs and alef
// wasla as alef, alef maqsura as ya), or nothing for a vowel sign, a Quranic
// mark, tatweel, an Arabic digit or punctuation.
std::optional<QChar> arabicNameLetter(QChar c)
{
    const SearchFold f = foldForSearch(c.unicode());
    if (f.cls != SearchCharClass::kept || f.folded > 0xFFFF || !QChar::isLetter(f.folded))
        return std::nullopt;
    return QChar(static_cast<char16_t>(f.folded));
}

// The Part's \d and \s are ASCII: an Arabic-Indic digit is part of a name.
const QRegularExpression& verseReference()
{
    static const QRegularExpression re(QStringLiteral("^([0-9]{1,3})[ \\t\\n\\r\\f\\v]*[:. \\t\\n\\r\\f\\v]"
                                                      "[ \\t\\n\\r\\f\\v]*([0-9]{1,3})$"));
    return re;
}

const QRegularExpression& nameWithVerse()
{
    static const QRegularExpression re(QStringLiteral("^(.*[^0-9 \\t\\n\\r\\f\\v])[ \\t\\n\\r\\f\\v:.,]+([0-9]{1,3})$"),
                                       QRegularExpression::DotMatchesEverythingOption);
    return re;
}

QString withoutHitMarks(QString snippet)
{
    snippet.remove(QString::fromUtf8(Repo::kHitOpen));
    snippet.remove(QString::fromUtf8(Repo::kHitClose));
    return snippet;
}

bool present(const std::optional<QString>& text)
{
    return text && !text->trimmed().isEmpty();
}

// The catalog's surahs, found by number. Looked up by id rather than by
// position, so that a list with gaps still names the right surah.
class SurahIndex {
public:
    explicit SurahIndex(const std::vector<PaletteCatalog::SurahName>& surahs)
        : surahs_(surahs)
    {
    }

    const std::vector<PaletteCatalog::SurahName>& all() const { return surahs_; }
    const Surah* find(int number) const
    {
        for (const PaletteCatalog::SurahName& s : surahs_)
            if (s.surah.id == number)
                return &s.surah;
        return nullptr;
    }
    // Throws for a number without a surah: the search guard then drops the
    // rest of that search's rows.
    const Surah& at(int number) const
    {
        if (const Surah* s = find(number))
            return *s;
        throw std::out_of_range("no surah " + std::to_string(number));
    }

private:
    const std::vector<PaletteCatalog::SurahName>& surahs_;
};

QString verseLabel(int surah, int ayah)
{
    return QString::number(surah) + QLatin1Char(':') + QString::number(ayah);
}

PaletteHit verseJump(const Surah& surah, int ayah)
{
    const int verse = std::clamp(ayah, 1, std::max(1, surah.ayahCount));
    PaletteHit hit;
    hit.icon = QStringLiteral("my_location");
    hit.title = surah.nameDe + QLatin1Char(' ') + verseLabel(surah.id, verse);
    hit.caption = S::paletteJumpCaption();
    hit.tintSlug = QStringLiteral("quran");
    hit.group = S::paletteGroupJump();
    hit.action.kind = PaletteAction::Kind::quran;
    hit.action.surah = surah.id;
    hit.action.ayah = verse;
    hit.action.title = surah.nameDe;
    hit.action.setContext = true;
    return hit;
}

PaletteHit surahHit(const Surah& surah, const QString& group)
{
    PaletteHit hit;
    hit.icon = QStringLiteral("book");
    hit.title = surah.nameDe + S::paletteSurahInfix() + QString::number(surah.id);
    hit.caption
        = surah.nameTranslit + QStringLiteral(" · ") + QString::number(surah.ayahCount) + S::paletteVersesSuffix();
    hit.tintSlug = QStringLiteral("quran");
    hit.group = group;
    hit.action.kind = PaletteAction::Kind::quran;
    hit.action.surah = surah.id;
    hit.action.title = surah.nameDe;
    return hit;
}

// Whether the folded key (or, unfolded, the Arabic name) names the surah. An
// empty key names none: every name contains it, so a query of punctuation or
// of vowel signs alone would otherwise list the first surahs as if found.
bool surahMatches(const PaletteCatalog::SurahName& name, const QString& key, const QString& raw)
{
    if (key.isEmpty())
        return false;
    return name.de.contains(key) || name.translit.contains(key) || name.ar.contains(key)
        || name.surah.nameAr.contains(raw);
}

// Runs one full-text search under its own guard: rows added before a failure
// stay, the rest of that search is dropped, and the caller goes on.
template <typename Search>
void guarded(const char* what, Search&& search)
{
    try {
        search();
    } catch (const std::exception& e) {
        logEdgeFailure(what, &e);
    }
}

std::optional<QList<PaletteHit>> verseJumpsByName(const SurahIndex& surahs, const QString& q)
{
    const auto m = nameWithVerse().match(q);
    if (!m.hasMatch())
        return std::nullopt;
    const QString name = m.captured(1).trimmed();
    const QString key = paletteFold(name);
    const int ayah = m.captured(2).toInt();
    QList<PaletteHit> hits;
    for (const PaletteCatalog::SurahName& s : surahs.all()) {
        if (hits.size() >= PaletteCaps::verseJumps)
            break;
        if (surahMatches(s, key, name))
            hits.append(verseJump(s.surah, ayah));
    }
    if (hits.isEmpty())
        return std::nullopt;
    return hits;
}

void addBooks(const PaletteCatalog& catalog, const QString& key, const QString& q, QList<PaletteHit>& hits)
{
    if (key.isEmpty())
        return;
    int added = 0;
    for (const PaletteCatalog::BookName& name : catalog.books) {
        if (added >= PaletteCaps::books)
            break;
        const Book& book = name.book;
        const bool matches = name.title.contains(key) || name.author.contains(key) || name.titleAr.contains(key)
            || book.titleAr.value_or(QString()).contains(q);
        if (!matches)
            continue;
        PaletteHit hit;
        hit.icon = book.isHadithCollection() ? QStringLiteral("format_quote") : QStringLiteral("auto_stories");
        hit.title = book.title;
        hit.caption = book.author + QStringLiteral(" · ") + name.categoryLabel;
        hit.tintSlug = book.category;
        hit.group = S::paletteGroupBooks();
        hit.action.kind = PaletteAction::Kind::book;
        hit.action.bookId = book.id;
        hit.action.title = book.title;
        hit.action.hadith = book.isHadithCollection();
        hits.append(hit);
        ++added;
    }
}

void addTafsirs(const PaletteCatalog& catalog, const QString& key, QList<PaletteHit>& hits)
{
    if (key.isEmpty())
        return;
    int added = 0;
    for (const PaletteCatalog::TafsirName& name : catalog.tafsirs) {
        if (added >= PaletteCaps::tafsirs)
            break;
        if (!name.title.contains(key) && !name.author.contains(key))
            continue;
        const TafsirInfo& t = name.tafsir;
        PaletteHit hit;
        hit.icon = QStringLiteral("library_books");
        hit.title = t.title;
        hit.caption = S::paletteTafsirPrefix() + t.author;
        hit.tintSlug = QStringLiteral("tafsir");
        hit.group = S::paletteGroupTafsir();
        hit.action.kind = PaletteAction::Kind::tafsir;
        hit.action.text = t.key;
        hit.action.title = t.title;
        hits.append(hit);
        ++added;
    }
}

void addFullText(
    Repo& repo, const SurahIndex& surahs, const FullTextQuery& fts, const QString& q, QList<PaletteHit>& hits)
{
    guarded("palette: translation search", [&] {
        for (const SearchHit& h : repo.searchTranslations(fts, PaletteCaps::translations)) {
            const Surah& s = surahs.at(h.surah.value_or(0));
            const int ayah = h.ayah.value_or(1);
            PaletteHit hit;
            hit.icon = QStringLiteral("subject");
            hit.title = s.nameDe + QLatin1Char(' ') + verseLabel(s.id, ayah);
            hit.caption = withoutHitMarks(h.snippet);
            hit.tintSlug = QStringLiteral("quran");
            hit.group = S::paletteGroupTexts();
            hit.action.kind = PaletteAction::Kind::quran;
            hit.action.surah = s.id;
            hit.action.ayah = ayah;
            hit.action.title = s.nameDe;
            hit.action.setContext = true;
            hits.append(hit);
        }
    });
    // A hadith or a section found in the library: it opens its book there.
    const auto libraryHit = [&](const SearchHit& h, bool hadith) {
        PaletteHit hit;
        hit.icon = hadith ? QStringLiteral("format_quote") : QStringLiteral("article");
        hit.title = h.title;
        hit.caption = withoutHitMarks(h.snippet);
        if (hadith)
            hit.tintSlug = QStringLiteral("hadith");
        hit.group = S::paletteGroupTexts();
        hit.action.kind = PaletteAction::Kind::book;
        hit.action.bookId = h.bookId.value_or(0);
        hit.action.title = h.title;
        hit.action.hadith = hadith;
        if (hadith && h.hadithId)
            hit.action.hadithId = static_cast<int>(*h.hadithId);
        if (!hadith && h.sectionId)
            hit.action.sectionId = static_cast<int>(*h.sectionId);
        hits.append(hit);
    };
    guarded("palette: hadith search", [&] {
        for (const SearchHit& h : repo.searchHadiths(fts, PaletteCaps::hadiths))
            libraryHit(h, true);
    });
    guarded("palette: section search", [&] {
        for (const SearchHit& h : repo.searchSections(fts, PaletteCaps::sections))
            libraryHit(h, false);
    });
    guarded("palette: word search", [&] {
        for (const QuranWord& w : repo.searchWordGlosses(q, PaletteCaps::words)) {
            const Surah& s = surahs.at(w.surah);
            const QString gloss = present(w.glossDe) ? *w.glossDe
                : present(w.glossEn)                 ? *w.glossEn
                : present(w.translit)                ? *w.translit
                                                     : w.textAr;
            PaletteHit hit;
            hit.icon = QStringLiteral("text_fields");
            hit.title = gloss + QStringLiteral("  ·  ") + s.nameDe + QLatin1Char(' ') + verseLabel(s.id, w.ayah);
            hit.caption = present(w.translit) ? *w.translit : w.textAr;
            hit.tintSlug = QStringLiteral("quran");
            hit.group = S::paletteGroupWords();
            hit.action.kind = PaletteAction::Kind::word;
            hit.action.surah = s.id;
            hit.action.ayah = w.ayah;
            hit.action.title = s.nameDe;
            hit.action.setContext = true;
            hit.action.word = w;
            hits.append(hit);
        }
    });
}

} // namespace

QString paletteFold(const QString& text)
{
    QString s = text.toLower();
    for (const auto& [from, to] : kDiacritics) {
        const QString replacement = QString::fromUtf16(to);
        for (const char16_t* c = from; *c; ++c)
            s.replace(QChar(*c), replacement);
    }
    for (const auto& [from, to] : kDigraphs)
        s.replace(QString::fromUtf8(from), QString::fromUtf8(to));
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        std::optional<QChar> kept;
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || isAsciiDigit(c))
            kept = c;
        else if (isArabicScript(c))
            kept = arabicNameLetter(c);
        if (kept && (out.isEmpty() || out.back() != *kept))
            out.append(*kept);
    }
    return out;
}

std::optional<FullTextQuery> paletteFts(const QString& query)
{
    static const QString germanLetters = QStringLiteral("äöüÄÖÜß");
    QString cleaned;
    cleaned.reserve(query.size());
    for (const QChar c : query) {
        // Arabic goes in without its marks: a vowel sign or tatweel inside a
        // word must not cut the word in two, and a word of marks alone must
        // leave nothing to search for.
        if (isArabicScript(c)) {
            const SearchFold f = foldForSearch(c.unicode());
            if (f.cls == SearchCharClass::kept)
                cleaned.append(c);
            else if (f.cls == SearchCharClass::separator)
                cleaned.append(QLatin1Char(' '));
            continue;
        }
        const bool kept = (c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('_'))) || c.isSpace()
            || germanLetters.contains(c);
        cleaned.append(kept ? c : QLatin1Char(' '));
    }
    cleaned = cleaned.trimmed();
    if (cleaned.size() < 2)
        return std::nullopt;
    // Quoted, so that a word such as AND, OR, NOT or NEAR is a word to find
    // and not an operator that makes the engine reject the query; what is left
    // after the cleaning holds no quote of its own. A Latin word also finds
    // the words it begins, as it is typed; an Arabic word is asked for whole,
    // with its joined particles and typing variants (search_match.h), which a
    // prefix of a few letters would multiply past what a keystroke may cost.
    QStringList match;
    QStringList preferred;
    for (const QString& piece : cleaned.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (std::any_of(piece.begin(), piece.end(), isArabicScript)) {
            const FullTextQuery word = fullTextQuery(piece, false);
            match.append(word.match);
            preferred.append(word.preferred.isEmpty() ? word.match : word.preferred);
        } else {
            const QString term = QLatin1Char('"') + piece + QStringLiteral("\"*");
            match.append(term);
            preferred.append(term);
        }
    }
    FullTextQuery q(match.join(QLatin1Char(' ')), preferred.join(QLatin1Char(' ')));
    if (q.preferred == q.match)
        q.preferred.clear();
    return q;
}

PaletteCatalog PaletteCatalog::read(Repo& repo)
{
    PaletteCatalog catalog;
    for (Surah& s : repo.surahs()) {
        PaletteCatalog::SurahName name{std::move(s), {}, {}, {}};
        name.de = paletteFold(name.surah.nameDe);
        name.translit = paletteFold(name.surah.nameTranslit);
        name.ar = paletteFold(name.surah.nameAr);
        catalog.surahs.push_back(std::move(name));
    }
    const std::vector<Category> categories = repo.categories();
    for (Book& b : repo.books()) {
        PaletteCatalog::BookName name{std::move(b), {}, {}, {}, {}};
        name.title = paletteFold(name.book.title);
        name.author = paletteFold(name.book.author);
        name.titleAr = paletteFold(name.book.titleAr.value_or(QString()));
        name.categoryLabel = name.book.category;
        for (const Category& c : categories) {
            if (c.slug == name.book.category) {
                name.categoryLabel = c.nameDe;
                break;
            }
        }
        catalog.books.push_back(std::move(name));
    }
    for (TafsirInfo& t : repo.tafsirs()) {
        PaletteCatalog::TafsirName name{std::move(t), {}, {}};
        name.title = paletteFold(name.tafsir.title);
        name.author = paletteFold(name.tafsir.author);
        catalog.tafsirs.push_back(std::move(name));
    }
    return catalog;
}

QList<PaletteHit> paletteResults(Repo* repo, const QString& query)
{
    if (!repo)
        return {};
    return paletteResults(repo, PaletteCatalog::read(*repo), query);
}

QList<PaletteHit> paletteResults(Repo* repo, const PaletteCatalog& catalog, const QString& query)
{
    if (!repo)
        return {};
    const QString q = query.trimmed();
    const SurahIndex surahs(catalog.surahs);

    if (const auto m = verseReference().match(q); m.hasMatch()) {
        if (const Surah* s = surahs.find(m.captured(1).toInt()))
            return {verseJump(*s, m.captured(2).toInt())};
    }
    if (auto jumps = verseJumpsByName(surahs, q))
        return *jumps;

    QList<PaletteHit> hits;
    if (q.isEmpty()) {
        for (int n = 1; n <= PaletteCaps::suggestions; ++n)
            if (const Surah* s = surahs.find(n))
                hits.append(surahHit(*s, S::paletteGroupSuggestions()));
        return hits;
    }

    const QString key = paletteFold(q);
    // Listed surahs by number: a surah whose name begins another's must not
    // be taken for the one already listed.
    std::set<int> listed;
    const bool wholeNumber = std::all_of(q.begin(), q.end(), isAsciiDigit) && q.size() <= 3;
    if (wholeNumber) {
        if (const Surah* s = surahs.find(q.toInt())) {
            hits.append(surahHit(*s, S::paletteGroupSurahs()));
            listed.insert(s->id);
        }
    }
    for (const PaletteCatalog::SurahName& s : surahs.all()) {
        if (static_cast<int>(listed.size()) >= PaletteCaps::surahs)
            break;
        if (listed.count(s.surah.id) || !surahMatches(s, key, q))
            continue;
        hits.append(surahHit(s.surah, S::paletteGroupSurahs()));
        listed.insert(s.surah.id);
    }
    addBooks(catalog, key, q, hits);
    addTafsirs(catalog, key, hits);
    if (const auto fts = paletteFts(q))
        addFullText(*repo, surahs, *fts, q, hits);
    if (q.size() >= 2) {
        PaletteHit all;
        all.icon = QStringLiteral("manage_search");
        all.title = S::paletteAllResultsPrefix() + q + QLatin1Char('"');
        all.caption = S::paletteFullSearchCaption();
        all.group = S::paletteGroupActions();
        all.action.kind = PaletteAction::Kind::search;
        all.action.text = q;
        hits.append(all);
    }
    return hits;
}

void runPaletteAction(const PaletteAction& action, QuranProviders& quran, WorkspaceProviders& workspace)
{
    TabsNotifier& tabs = workspace.tabsProvider;
    switch (action.kind) {
    case PaletteAction::Kind::quran:
    case PaletteAction::Kind::word:
        tabs.openQuran(action.surah, action.title, action.ayah);
        if (action.setContext)
            workspace.contextAyahProvider.set(VerseRef{action.surah, action.ayah});
        if (action.kind == PaletteAction::Kind::word) {
            quran.selectedWordProvider.set(action.word);
            workspace.rightPanelTabProvider.set(0);
        }
        break;
    case PaletteAction::Kind::book:
        tabs.openBook(static_cast<int>(action.bookId), action.title, action.hadith, action.hadithId, action.sectionId);
        break;
    case PaletteAction::Kind::tafsir:
        tabs.openTafsir(action.text, action.title, quran.currentSurahProvider.get());
        break;
    case PaletteAction::Kind::search:
        tabs.openSearch(action.text);
        break;
    }
}

} // namespace kalimor
