// STAND-IN for the views' development only (see tafsir_tab.h): fixed sample
// entries, replaced wholesale by the real TafsirTabScreenState.
#include "app/features/tafsir/tafsir_tab.h"

#include <algorithm>

namespace kalimor {

namespace {

// Makes one run of text with its style, in the map form that `pieces` holds. The styles used below
// are "h", "lat", "ar" and "ref".
QVariantMap piece(const QString& text, const QString& style)
{
    return {{QStringLiteral("text"), text}, {QStringLiteral("style"), style}};
}

const QString kVerse1 = QStringLiteral("الٓمٓ");
const QString kVerse2 = QStringLiteral("ذَٰلِكَ ٱلْكِتَٰبُ لَا رَيْبَ ۛ فِيهِ ۛ هُدًى لِّلْمُتَّقِينَ");
const QString kVerse3 = QStringLiteral(
    "ٱلَّذِينَ يُؤْمِنُونَ بِٱلْغَيْبِ وَيُقِيمُونَ ٱلصَّلَوٰةَ وَمِمَّا رَزَقْنَٰهُمْ يُنفِقُونَ");

} // namespace

// Each name here needs its case in `roleData`; a role without one would read as an invalid
// variant.
QHash<int, QByteArray> TafsirEntryList::roleNames() const
{
    return {{AyahRole, "ayah"},           {AyahTextRole, "ayahText"},     {TafsirTextRole, "tafsirText"},
            {HighlightedRole, "highlighted"}, {IsLastRole, "isLast"},     {AyahDocKeyRole, "ayahDocKey"},
            {BodyDocKeyRole, "bodyDocKey"}, {BodyKindRole, "bodyKind"},   {PiecesRole, "pieces"},
            {PlainTextRole, "plainText"}};
}

QVariant TafsirEntryList::roleData(const TafsirEntryRow& row, int role) const
{
    switch (role) {
    case AyahRole: return row.ayah;
    case AyahTextRole: return row.ayahText;
    case TafsirTextRole: return row.tafsirText;
    case HighlightedRole: return row.highlighted;
    case IsLastRole: return row.isLast;
    case AyahDocKeyRole: return row.ayahDocKey;
    case BodyDocKeyRole: return row.bodyDocKey;
    case BodyKindRole: return row.bodyKind;
    case PiecesRole: return row.pieces;
    case PlainTextRole: return row.plainText;
    default: return {};
    }
}

TafsirTabScreenState::TafsirTabScreenState(QObject* parent) : ScreenController(parent)
{
    // Fills the list from the initial key and surah, so that entries exist even if no property is
    // ever set. Nothing can be connected to `changed` yet at this point.
    rebuild();
}

void TafsirTabScreenState::setTabId(const QString& id)
{
    if (tabId_ == id)
        return;
    tabId_ = id;
    // The id plays no part in the entries, so the signal is enough and the rows stay as they are.
    Q_EMIT changed();
}

void TafsirTabScreenState::setTafsirKey(const QString& key)
{
    if (tafsirKey_ == key)
        return;
    tafsirKey_ = key;
    // The key goes into the document keys of the rows, so they are made anew. `rebuild` emits
    // `changed` itself, which is why no signal follows here.
    rebuild();
}

// Stores the number as given, without a range check; `chooseSurah` is the way in that limits it
// first.
void TafsirTabScreenState::setSurah(int surah)
{
    if (surah_ == surah)
        return;
    surah_ = surah;
    rebuild();
}

// A null scroller is accepted: `jumpTo` then does nothing.
void TafsirTabScreenState::setScroller(IndexScrollController* scroller)
{
    if (scroller_ == scroller)
        return;
    scroller_ = scroller;
    Q_EMIT changed();
}

// The order of the tests decides the text: with entries shown there is none, an active filter
// without a match is quoted back, and only an empty list without a filter gets the general
// message.
QString TafsirTabScreenState::emptyText() const
{
    if (entries_.count() > 0)
        return {};
    if (!filter_.isEmpty())
        return QStringLiteral("Keine Treffer für „") + filter_ + QStringLiteral("“.");
    return QStringLiteral("Für diesen Vers ist in dieser Auswahl kein Tafsir enthalten.\n(Demo-Datensatz)");
}

QString TafsirTabScreenState::tafsirTitle() const
{
    return isArabicPage() ? QStringLiteral("at-Tafsir al-Muyassar") : QStringLiteral("Tafsir Ibn Kathir (abridged)");
}

QString TafsirTabScreenState::tafsirAuthor() const
{
    return isArabicPage() ? QStringLiteral("King Fahd Complex") : QStringLiteral("Ibn Kathir");
}

// Only surah 2 has a name here; 36, for example, gives "Sure 36".
QString TafsirTabScreenState::surahNameDe() const
{
    return surah_ == 2 ? QStringLiteral("Die Kuh") : QStringLiteral("Sure %1").arg(surah_);
}

QString TafsirTabScreenState::surahNameAr() const
{
    return surah_ == 2 ? QStringLiteral("البقرة") : QStringLiteral("الفاتحة");
}

QVariantList TafsirTabScreenState::tafsirs() const
{
    QVariantList out;
    const QList<std::pair<QString, QString>> sample = {
        {QStringLiteral("sundrel_en"), QStringLiteral("Tafsir Ibn Kathir (abridged)")},
        {QStringLiteral("jalalayn_en"), QStringLiteral("Tafsir al-Jalalayn")},
        {QStringLiteral("muyassar_ar"), QStringLiteral("at-Tafsir al-Muyassar")},
    };
    // The short title is the part before the first bracket, trimmed: "Tafsir Ibn Kathir
    // (abridged)" becomes "Tafsir Ibn Kathir", and a title without a bracket stays whole. If the
    // current key is not in the sample, no item is marked as current.
    for (const auto& [key, title] : sample)
        out.append(QVariantMap{{QStringLiteral("key"), key},
                               {QStringLiteral("title"), title},
                               {QStringLiteral("shortTitle"), title.section(u'(', 0, 0).trimmed()},
                               {QStringLiteral("current"), key == tafsirKey_}});
    return out;
}

QVariantList TafsirTabScreenState::surahList() const
{
    QVariantList out;
    // Counts from 1, so surah n stands at index n - 1 of the list.
    for (int n = 1; n <= 114; ++n)
        out.append(QVariantMap{{QStringLiteral("number"), n},
                               {QStringLiteral("nameDe"), n == 2 ? QStringLiteral("Die Kuh") : QStringLiteral("Sure %1").arg(n)}});
    return out;
}

void TafsirTabScreenState::setFilterText(const QString& text)
{
    // Trimmed before the comparison, so a blank typed after a word causes no rebuild, and blanks
    // alone count as no filter.
    const QString trimmed = text.trimmed();
    if (filter_ == trimmed)
        return;
    filter_ = trimmed;
    rebuild();
}

void TafsirTabScreenState::toggleFollow()
{
    follow_ = !follow_;
    Q_EMIT changed();
}

void TafsirTabScreenState::chooseSurah(int n)
{
    // 0 becomes 1 and 115 becomes 114. If the limited number is the current surah, `setSurah`
    // returns without a rebuild.
    setSurah(std::clamp(n, 1, 114));
}

void TafsirTabScreenState::chooseTafsir(const QString& key)
{
    setTafsirKey(key);
}

void TafsirTabScreenState::compareWith(const QString&) {}

void TafsirTabScreenState::fontSmaller()
{
    // Moves in steps of 0.1 and stops at 0.8, with 2.0 as the upper end shared with `fontLarger`.
    // The signal goes out even when the limit leaves the scale unchanged.
    fontScale_ = std::clamp(fontScale_ - 0.1, 0.8, 2.0);
    Q_EMIT changed();
}

void TafsirTabScreenState::fontLarger()
{
    fontScale_ = std::clamp(fontScale_ + 0.1, 0.8, 2.0);
    Q_EMIT changed();
}

void TafsirTabScreenState::chipTapped(int ayah)
{
    jumpTo(ayah);
}

void TafsirTabScreenState::entryAction(const QString&, int) {}

// Zero and negative numbers are scrolled to as 1.
void TafsirTabScreenState::jumpTo(int ayah)
{
    if (scroller_)
        scroller_->scrollTo(std::max(1, ayah), 0.06, 380);
}

// Makes all rows anew from the current key, surah and filter, hands those that pass the filter to
// the model and emits `changed`. It takes no arguments and reads the members, so a setter must
// store its new value before calling it.
void TafsirTabScreenState::rebuild()
{
    const QString key = tafsirKey_;
    // Fills what the rows have in common. Both document keys carry tafsir, surah and ayah, so they
    // change with each of these, and the prefix keeps verse and body apart: "muyassar_ar" with
    // surah 2 and ayah 2 gives "tafsir-ayah:muyassar_ar:2:2" and "tafsir:muyassar_ar:2:2".
    auto row = [&](int ayah, const QString& verse) {
        TafsirEntryRow r;
        r.ayah = ayah;
        r.ayahText = verse;
        r.ayahDocKey = QStringLiteral("tafsir-ayah:%1:%2:%3").arg(key).arg(surah_).arg(ayah);
        r.bodyDocKey = QStringLiteral("tafsir:%1:%2:%3").arg(key).arg(surah_).arg(ayah);
        return r;
    };
    // Both branches below only append, so without this the rows of the last build would stay in
    // the list.
    all_.clear();
    // The Arabic page gets one plain entry; the other gets three, with the body kinds "struct",
    // "mixed" and "plain".
    if (isArabicPage()) {
        TafsirEntryRow a = row(2, kVerse2);
        a.bodyKind = QStringLiteral("plain");
        a.plainText = QStringLiteral(
            "هذا القرآن هو الكتاب العظيم الذي لا شَكَّ أنه من عند الله، فلا يصح أن يرتاب فيه أحد لوضوحه، "
            "ينتفع به المتقون بالعلم النافع والعمل الصالح، وهم الذين يخافون الله، ويتبعون أحكامه.");
        // The filter searches `tafsirText`, so a plain body is copied there or it would never
        // match.
        a.tafsirText = a.plainText;
        all_.append(a);
    } else {
        TafsirEntryRow s = row(1, kVerse1);
        s.bodyKind = QStringLiteral("struct");
        s.pieces = {piece(QStringLiteral("\nThe Disjointed Letters\n"), QStringLiteral("h")),
                    piece(QStringLiteral("Opinions differ over the separate letters at the beginning of some "
                                         "surahs; the most sound view is that they show the Qur'an's "
                                         "inimitability, since it is made of the very letters the Arabs spoke.\n"),
                          QStringLiteral("lat")),
                    piece(QStringLiteral("الٓمٓ: الله أعلم بمراده بذلك\n"), QStringLiteral("ar")),
                    piece(QStringLiteral("Ibn Jarir, Jami' al-Bayan 1/205\n"), QStringLiteral("ref"))};
        // Joins the pieces in order into the text the filter searches. No separator is added,
        // since the pieces bring their own line ends.
        for (const QVariant& p : s.pieces)
            s.tafsirText += p.toMap().value(QStringLiteral("text")).toString();
        all_.append(s);

        TafsirEntryRow m = row(2, kVerse2);
        m.bodyKind = QStringLiteral("mixed");
        m.pieces = {piece(QStringLiteral("There is no doubt in this Book, the word rayb (ريب) meaning doubt.\n"),
                          QStringLiteral("lat")),
                    piece(QStringLiteral("لا شك فيه أنه من عند الله\n"), QStringLiteral("ar")),
                    piece(QStringLiteral("It is guidance for those who fear Allah and keep from what He forbade.\n"),
                          QStringLiteral("lat"))};
        for (const QVariant& p : m.pieces)
            m.tafsirText += p.toMap().value(QStringLiteral("text")).toString();
        all_.append(m);

        TafsirEntryRow h = row(3, kVerse3);
        h.bodyKind = QStringLiteral("plain");
        h.highlighted = true;
        h.plainText = QStringLiteral(
            "Belief in the unseen means belief in Allah, His angels, His Books, His Messengers, the Last Day, "
            "Paradise and the Fire, and the meeting with Him. They establish the prayer with its times, its "
            "bowing, its prostration and its recitation, and spend from what Allah has provided them.");
        h.tafsirText = h.plainText;
        all_.append(h);
    }
    QList<TafsirEntryRow> shown;
    // Matches the commentary text alone, ignoring case; a word that occurs only in the verse does
    // not keep its row.
    for (const TafsirEntryRow& r : all_)
        if (filter_.isEmpty() || r.tafsirText.contains(filter_, Qt::CaseInsensitive))
            shown.append(r);
    // Set after filtering, because the last row shown need not be the last one built: on the page
    // with three entries the filter "rayb" leaves only ayah 2, which then is the last.
    for (int i = 0; i < shown.size(); ++i)
        shown[i].isLast = i == shown.size() - 1;
    // The model is filled before the signal, as `emptyText` reads its count when `changed` makes
    // the view ask again.
    entries_.setRecords(shown);
    Q_EMIT changed();
}

} // namespace kalimor
