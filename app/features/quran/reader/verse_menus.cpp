/*
 * Builds the context menus of a verse and of a word and carries out the chosen entry. Opening a
 * menu fills the entry list and remembers what it was opened for; pick only notes the choice, and
 * menuClosed runs it, so the calls must come in that order. An entry's value string is the link
 * between the builders and the two run methods, which compare it literally, so both sides must
 * change together. Actions reach the rest of the app through the context: audio, user data, tabs
 * and the context panel's cells.
 */
#include "app/features/quran/reader/verse_menus.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>

#include <algorithm>
#include <utility>

#include "app/core/edge.h"
#include "app/data/repo.h"
#include "app/features/quran/reader/verse_share.h"
#include "app/l10n/strings.h"
#include "app/state/audio_controller.h"
#include "app/state/quran_providers.h"
#include "app/state/user_data.h"
#include "app/state/workspace_providers.h"
#include "app/ui/screen/user_write.h"

namespace kalimor {

namespace {

// The prefixes carry a tafsir's key inside the entry value. The colon keeps them apart: neither
// the word menu's plain "tafsir" nor a "tafsirtab:" value starts with "tafsir:".
const QString kTafsirPrefix = QStringLiteral("tafsir:");
const QString kTafsirTabPrefix = QStringLiteral("tafsirtab:");

void toClipboard(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

// "<German name> <s>:<a>", the bookmark's label and the end of "copyAll".
QString verseLabel(Repo& repo, int surah, int ayah)
{
    return QStringLiteral("%1 %2:%3").arg(surahNameDe(repo, surah)).arg(surah).arg(ayah);
}

bool isQuranSurah(int surah)
{
    // Decides both whether the recite entry is enabled and, once more, whether the recitation is
    // started.
    return surah >= 1 && surah <= 114;
}

// The tafsir with that key; none when the list has no such tafsir.
const TafsirInfo* findTafsir(const std::vector<TafsirInfo>& tafsirs, const QString& key)
{
    const auto t = std::find_if(tafsirs.begin(), tafsirs.end(), [&](const TafsirInfo& x) { return x.key == key; });
    // The pointer leads into the caller's vector, so that vector must outlive it and stay
    // unchanged; do not pass a temporary.
    return t != tafsirs.end() ? &*t : nullptr;
}

} // namespace

QList<MenuEntry> verseMenuEntries(int surah, const std::vector<TafsirInfo>& tafsirs, bool bookmarked)
{
    // Outside surahs 1 to 114 the recite entry stays in the menu but is disabled, so pick refuses
    // it.
    QList<MenuEntry> out{
        {QStringLiteral("recite"), QStringLiteral("play_arrow"), S::reciteFromHere(), isQuranSurah(surah)},
        {QStringLiteral("translation"), QStringLiteral("translate"), S::toTranslation()},
        MenuEntry::separator(),
    };
    for (const TafsirInfo& t : tafsirs)
        out.append({kTafsirPrefix + t.key, QStringLiteral("library_books"), shortTafsirTitle(t.title)});
    out.append(MenuEntry::separator());
    // The value is the same in both states, because the action toggles; only icon and label tell
    // whether the verse is bookmarked.
    out.append({QStringLiteral("bookmark"), bookmarked ? QStringLiteral("bookmark") : QStringLiteral("bookmark_border"),
                bookmarked ? S::removeBookmark() : S::setBookmark()});
    out.append(MenuEntry::separator());
    out.append({QStringLiteral("share"), QStringLiteral("share"), S::shareWithTranslation()});
    out.append({QStringLiteral("copy"), QStringLiteral("content_copy"), S::copyVerse()});
    out.append({QStringLiteral("copyAll"), QStringLiteral("copy_all"), S::copyVerseWithTranslation()});
    return out;
}

QList<MenuEntry> wordMenuEntries(const std::vector<TafsirInfo>& tafsirs)
{
    QList<MenuEntry> out{
        {QStringLiteral("speak"), QStringLiteral("volume_up"), S::pronounce()},
        {QStringLiteral("analyse"), QStringLiteral("account_tree"), S::wordAnalysis()},
        {QStringLiteral("lexicon"), QStringLiteral("menu_book"), S::lexicon()},
        {QStringLiteral("translation"), QStringLiteral("translate"), S::toTranslation()},
        {QStringLiteral("tafsir"), QStringLiteral("library_books"), S::toTafsir()},
        MenuEntry::separator(),
    };
    // These entries name one tafsir each, whereas "tafsir" above opens the one currently selected.
    for (const TafsirInfo& t : tafsirs)
        out.append({kTafsirTabPrefix + t.key, QStringLiteral("open_in_new"), shortTafsirTitle(t.title)});
    out.append(MenuEntry::separator());
    out.append({QStringLiteral("copy"), QStringLiteral("content_copy"), S::copyWord()});
    return out;
}

QHash<int, QByteArray> MenuEntryList::roleNames() const
{
    // These names are what a QML delegate binds to. "entryEnabled" does not collide with the
    // enabled property every Item has.
    return {{ValueRole, "value"},
            {IconRole, "glyph"},
            {LabelRole, "label"},
            {EnabledRole, "entryEnabled"},
            {SeparatorRole, "separator"}};
}

QString MenuEntryList::keyOf(const MenuEntry& entry) const
{
    // Each field that a row shows is part of the key, so a bookmark entry whose label and icon
    // changed gets another key though its value is the same. A disabled entry ends in an empty
    // last field instead of "1".
    return QStringList{entry.value, entry.icon, entry.label, entry.enabled ? QStringLiteral("1") : QString()}.join(
        QLatin1Char('\n'));
}

QVariant MenuEntryList::roleData(const MenuEntry& entry, int role) const
{
    switch (role) {
    case ValueRole:
        return entry.value;
    case IconRole:
        return entry.icon;
    case LabelRole:
        return entry.label;
    case EnabledRole:
        // A separator is reported as disabled whatever its own flag says.
        return entry.enabled && !entry.isSeparator();
    case SeparatorRole:
        return entry.isSeparator();
    default:
        return {};
    }
}

VerseMenus::VerseMenus(QObject* parent)
    : ScreenController(parent)
{
}

void VerseMenus::setToast(ToastHost* toast)
{
    if (toast_ == toast)
        return;
    toast_ = toast;
    Q_EMIT toastChanged();
}

bool VerseMenus::openVerse(int surah, int ayah, QObject* block)
{
    // Dropped first, so that an opening that fails leaves nothing behind for pick or menuClosed to
    // act on.
    opening_.reset();
    if (!hasRepo())
        return false;
    return atEdge("VerseMenus::openVerse", [&] {
        Repo& repo = context()->repo();
        entries_.setRecords(verseMenuEntries(surah, repo.tafsirs(), repo.isAyahBookmarked(surah, ayah)));
        // Set last, once the entries are in place. The empty word marks this as a verse menu,
        // which menuClosed uses to choose the action.
        opening_ = Opening{surah, ayah, std::nullopt, block, {}};
        return true;
    });
}

bool VerseMenus::openWord(int surah, int ayah, int pos, QObject* block)
{
    opening_.reset();
    if (!hasRepo())
        return false;
    return atEdge("VerseMenus::openWord", [&] {
        Repo& repo = context()->repo();
        const std::vector<QuranWord> words = repo.words(surah, ayah);
        const auto w = std::find_if(words.begin(), words.end(), [pos](const QuranWord& x) { return x.pos == pos; });
        // No word at that position means no menu: false is returned, the entry list keeps its old
        // records and no opening is set.
        if (w == words.end())
            return false;
        entries_.setRecords(wordMenuEntries(repo.tafsirs()));
        // The word is copied, since the vector it was found in ends with this call while the menu
        // stays open.
        opening_ = Opening{surah, ayah, *w, block, {}};
        return true;
    });
}

void VerseMenus::pick(const QString& value)
{
    // Looks the value up among the entries on offer, so an unknown one is ignored. Nothing runs
    // here; a second pick before the menu closes replaces the first.
    const auto entry = std::find_if(entries_.records().begin(), entries_.records().end(),
                                    [&](const MenuEntry& e) { return e.value == value; });
    // A disabled entry cannot be chosen, whoever reports it.
    if (opening_ && entry != entries_.records().end() && entry->enabled)
        opening_->picked = value;
}

void VerseMenus::menuClosed()
{
    // The opening is taken out before its action runs, so a repeated close does nothing and a menu
    // opened by the action itself would keep its own opening.
    const std::optional<Opening> done = std::exchange(opening_, std::nullopt);
    if (!done || done->picked.isEmpty())
        return;
    // The block went with the list's row (or is no longer painted): the
    // verse the menu spoke of is not in front of the user any more.
    if (!done->block)
        return;
    // Only a QQuickItem can be tested for visibility; a block of another type passes as long as it
    // exists.
    if (auto* item = qobject_cast<QQuickItem*>(done->block.data()); item && !item->isVisible())
        return;
    if (done->word)
        runWordAction(done->picked, *done->word);
    else
        runVerseAction(done->picked, done->surah, done->ayah);
}

void VerseMenus::openTafsirTab(const TafsirInfo& tafsir, int surah, int ayah)
{
    const QString title =
        shortTafsirTitle(tafsir.title) + QStringLiteral(" · ") + surahNameDe(context()->repo(), surah);
    context()->workspace().tabsProvider.openTafsir(tafsir.key, title, surah, ayah);
}

QString VerseMenus::verseWithTranslations(int surah, int ayah)
{
    Repo& repo = context()->repo();
    // The parts are the verse, the selected translations in the order of their list, and the
    // label, with a blank line between them. A translation without text for this verse is skipped:
    // with two selected and one missing, three parts remain. A missing verse text leaves an empty
    // first part.
    QStringList parts{repo.ayahText(surah, ayah).value_or(QString())};
    for (const QString& key : context()->quran().selectedTranslationsProvider.get()) {
        if (const std::optional<QString> t = repo.translationText(key, surah, ayah))
            parts.append(*t);
    }
    parts.append(QStringLiteral("— ") + verseLabel(repo, surah, ayah));
    return parts.join(QStringLiteral("\n\n"));
}

void VerseMenus::runVerseAction(const QString& value, int surah, int ayah)
{
    // Asked again because the action runs when the menu closes, some time after the check made on
    // opening.
    if (!hasRepo())
        return;
    atEdgeVoid("VerseMenus::runVerseAction", [&] {
        Repo& repo = context()->repo();
        WorkspaceProviders& workspace = context()->workspace();
        if (value == QLatin1String("recite")) {
            if (isQuranSurah(surah))
                context()->audio().playSurah(surah, ayah);
        } else if (value == QLatin1String("translation")) {
            // The verse is written before the panel is expanded, so whatever reacts to the
            // expanding already finds the new verse.
            workspace.contextAyahProvider.set(VerseRef{surah, ayah});
            workspace.contextCollapsedProvider.set(false);
        } else if (value.startsWith(kTafsirPrefix)) {
            const std::vector<TafsirInfo> tafsirs = repo.tafsirs();
            if (tafsirs.empty())
                return;
            const TafsirInfo* t = findTafsir(tafsirs, value.mid(kTafsirPrefix.size()));
            // The list is read anew here. If the chosen key is no longer in it, the first tafsir
            // opens instead.
            openTafsirTab(t ? *t : tafsirs.front(), surah, ayah);
        } else if (value == QLatin1String("bookmark")) {
            // UserData moves the bookmark counter itself, and none for a
            // refused write, which the toast explains.
            const QString label = verseLabel(repo, surah, ayah);
            writeOrReport("VerseMenus::runVerseAction", toast_, S::bookmarkNotSaved(),
                          [&] { context()->userData().toggleAyahBookmark(surah, ayah, label); });
        } else if (value == QLatin1String("share")) {
            shareVerse(repo, context()->quran(), toast_, surah, ayah);
        } else if (value == QLatin1String("copy")) {
            // Without a verse text the clipboard keeps what it held; "copyAll" writes in either
            // case.
            if (const std::optional<QString> text = repo.ayahText(surah, ayah))
                toClipboard(*text);
        } else if (value == QLatin1String("copyAll")) {
            toClipboard(verseWithTranslations(surah, ayah));
        }
    });
}

void VerseMenus::runWordAction(const QString& value, const QuranWord& word)
{
    if (!hasRepo())
        return;
    atEdgeVoid("VerseMenus::runWordAction", [&] {
        Repo& repo = context()->repo();
        QuranProviders& quran = context()->quran();
        WorkspaceProviders& workspace = context()->workspace();
        if (value == QLatin1String("speak")) {
            // Asked for explicitly, so spoken whether or not word audio is on.
            context()->audio().playWord(word.surah, word.ayah, word.pos);
        } else if (value == QLatin1String("analyse") || value == QLatin1String("lexicon")) {
            // A missing lemma and an empty one are treated alike: the word study then opens with
            // the word as it stands in the verse.
            const QString lemma = word.lemmaAr.value_or(QString());
            workspace.tabsProvider.openWordStudy(lemma.isEmpty() ? word.textAr : lemma, word.rootBw);
        } else if (value == QLatin1String("translation")) {
            workspace.contextAyahProvider.set(VerseRef{word.surah, word.ayah});
            workspace.contextCollapsedProvider.set(false);
        } else if (value == QLatin1String("tafsir")) {
            const std::vector<TafsirInfo> tafsirs = repo.tafsirs();
            if (tafsirs.empty())
                return;
            // The key comes from the selected tafsir, not from the entry; if the list lacks it,
            // the first one is opened and the selection is left alone.
            const TafsirInfo* t = findTafsir(tafsirs, quran.tafsirKeyProvider.get());
            openTafsirTab(t ? *t : tafsirs.front(), word.surah, word.ayah);
        } else if (value.startsWith(kTafsirTabPrefix)) {
            const QString key = value.mid(kTafsirTabPrefix.size());
            const std::vector<TafsirInfo> tafsirs = repo.tafsirs();
            const TafsirInfo* t = findTafsir(tafsirs, key);
            // Checked before anything is written, so a key that has left the list neither becomes
            // the selection nor opens a tab. There is no fallback to the first tafsir here, unlike
            // in the verse menu.
            if (!t)
                return;
            quran.tafsirKeyProvider.set(key);
            // Moves the context panel to this verse but does not expand it, as the text opens in a
            // tab of its own.
            workspace.contextAyahProvider.set(VerseRef{word.surah, word.ayah});
            openTafsirTab(*t, word.surah, word.ayah);
        } else if (value == QLatin1String("copy")) {
            // The stored Uthmani text, also while the IndoPak script is shown.
            toClipboard(word.textAr);
        }
    });
}

} // namespace kalimor
