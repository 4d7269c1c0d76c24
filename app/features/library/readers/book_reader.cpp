/*
 * Lays a book out as one flat run of items, chapter headers and sections mixed, and answers the
 * shared reader base's questions about it. A load fills loaded_, the two index maps and both list
 * models from the same run, so an item's index is its position in all of them. The overrides then
 * translate between that index, a chapter id (the base's group) and a section id (its target).
 * Search texts are folded only when a search first needs them, and clearItems empties everything
 * again.
 */
#include "app/features/library/readers/book_reader.h"

#include <QVariantMap>

#include "app/core/edge.h"
#include "app/core/reading_fold.h"
#include "app/data/repo.h"

namespace kalimor {

std::vector<BookItem> flattenBook(const std::vector<Chapter>& chapters,
                                  const std::vector<Repo::ChapterSection>& sections)
{
    // Holds pointers into `sections`, which outlives this call. Appending in input order keeps
    // each chapter's sections in the order they were given.
    std::map<qint64, std::vector<const Section*>> byChapter;
    for (const Repo::ChapterSection& cs : sections)
        byChapter[cs.chapterId].push_back(&cs.section);
    std::vector<BookItem> out;
    // An upper bound, since sections whose chapter is not listed are never copied.
    out.reserve(chapters.size() + sections.size());
    for (const Chapter& c : chapters) {
        BookItem header;
        // Taken before the push, so the index equals the item's position. A chapter with two
        // sections followed by one with none gives header 0, sections 1 and 2, header 3, and item
        // 3 is the last.
        header.index = static_cast<int>(out.size());
        header.chapterId = c.id;
        header.chapter = std::make_shared<const Chapter>(c);
        out.push_back(std::move(header));
        const auto found = byChapter.find(c.id);
        if (found == byChapter.end())
            continue;
        for (const Section* s : found->second) {
            BookItem item;
            item.index = static_cast<int>(out.size());
            item.chapterId = c.id;
            item.section = std::make_shared<const Section>(*s);
            item.view = sectionViewKind(*s);
            // Content that does not parse leaves the rows empty, yet the item stays a profile.
            if (item.view == SectionViewKind::profile)
                item.profile = parseProfile(s->content);
            out.push_back(std::move(item));
        }
        // A chapter listed twice keeps its sections under its first header.
        byChapter.erase(found);
    }
    // A book without chapters yields no items, and back() on an empty vector is undefined.
    if (!out.empty())
        out.back().isLast = true;
    return out;
}

QHash<int, QByteArray> BookItemList::roleNames() const
{
    return {{KindRole, "kind"},
            {ItemIndexRole, "itemIndex"},
            {ChapterIdRole, "chapterId"},
            {SectionIdRole, "sectionId"},
            {TitleRole, "title"},
            {HeadingRole, "heading"},
            {ContentRole, "content"},
            {ContentArRole, "contentAr"},
            {DocKeyRole, "docKey"},
            {ArabicDocKeyRole, "arabicDocKey"},
            {ProfileRowsRole, "profileRows"},
            {IsFirstRole, "isFirst"},
            {IsLastRole, "isLast"}};
}

QVariant BookItemList::roleData(const BookItem& item, int role) const
{
    // Null for a chapter header, so the section roles below fall back to 0 or an empty string.
    const Section* s = item.section.get();
    switch (role) {
    case KindRole:
        return item.isHeader() ? QStringLiteral("chapter") : sectionViewKindName(item.view);
    case ItemIndexRole:
        return item.index;
    case ChapterIdRole:
        return item.chapterId;
    case SectionIdRole:
        return s ? s->id : 0;
    case TitleRole:
        return item.chapter ? item.chapter->title : QString();
    case HeadingRole:
        return s ? s->heading.value_or(QString()) : QString();
    case ContentRole:
        return s ? s->content : QString();
    case ContentArRole:
        return s ? s->contentAr.value_or(QString()) : QString();
    case DocKeyRole:
        return s ? QStringLiteral("section:%1").arg(s->id) : QString();
    case ArabicDocKeyRole:
        return s ? QStringLiteral("section:%1:ar").arg(s->id) : QString();
    case ProfileRowsRole: {
        QVariantList rows;
        // Each row but the last carries a divider: with three rows the first two have one, with a
        // single row none.
        for (qsizetype i = 0; i < item.profile.size(); ++i) {
            const ProfileRow& r = item.profile[i];
            rows.append(QVariantMap{{QStringLiteral("label"), r.label.toUpper()},
                                    {QStringLiteral("valueAr"), r.valueAr},
                                    {QStringLiteral("valueDe"), r.valueDe},
                                    {QStringLiteral("divider"), i + 1 < item.profile.size()}});
        }
        return rows;
    }
    case IsFirstRole:
        return item.index == 0;
    case IsLastRole:
        return item.isLast;
    default:
        return {};
    }
}

QHash<int, QByteArray> BookChapterList::roleNames() const
{
    return {{ChapterIdRole, "chapterId"}, {NumberRole, "number"}, {TitleRole, "title"}};
}

QVariant BookChapterList::roleData(const TocEntry& entry, int role) const
{
    switch (role) {
    case ChapterIdRole:
        return entry.chapterId;
    case NumberRole:
        return tocNumber(entry.number);
    case TitleRole:
        return entry.title;
    default:
        return {};
    }
}

BookReaderScreenState::BookReaderScreenState(QObject* parent)
    : ReaderScreenBase(ReaderTargetKind::section, parent), items_(this), toc_(this)
{
}

QString BookReaderScreenState::badgeLetter() const
{
    // Without a book the title counts as absent, which gives the "·" badge.
    return bookBadgeLetter(book() ? book()->titleAr : std::nullopt);
}

QString BookReaderScreenState::authorLine() const
{
    return book() ? bookAuthorLine(*book()) : QString();
}

int BookReaderScreenState::currentChapterRow() const
{
    // Searches the contents by chapter id, because a contents row is not an item index: sections
    // take up indices but no rows. An id that is not listed also gives -1.
    const std::optional<qint64> current = currentGroupId();
    if (!current)
        return -1;
    const QList<TocEntry>& entries = toc_.records();
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries[i].chapterId == *current)
            return static_cast<int>(i);
    return -1;
}

void BookReaderScreenState::goToSection(int sectionId, bool animate)
{
    atEdgeVoid("BookReaderScreenState::goToSection", [&] { goToTarget(sectionId, animate); });
}

void BookReaderScreenState::goToChapter(int chapterId)
{
    atEdgeVoid("BookReaderScreenState::goToChapter", [&] { goToGroup(chapterId); });
}

void BookReaderScreenState::loadItems(Repo& repo, const Book& book)
{
    const std::vector<Chapter> chapters = repo.chapters(book.id);
    // Without chapters every section would be dropped, so the section query is skipped.
    loaded_ = flattenBook(chapters, chapters.empty() ? std::vector<Repo::ChapterSection>{} : repo.bookSections(book.id));
    // matchingItems compares only sizes to see whether its texts are current. Without this,
    // another book with the same number of items would be searched in the old texts.
    searchTexts_.clear();
    QList<TocEntry> toc;
    for (const BookItem& item : loaded_) {
        if (item.chapter) {
            // emplace keeps an existing entry, so a chapter listed twice resolves to its first
            // header. For the same reason clearItems has to run before another load, or indices of
            // the earlier book would survive for ids that recur.
            chapterIndex_.emplace(item.chapterId, item.index);
            // Numbers count the headers in reading order from 1, whatever the chapter's id.
            toc.append({item.chapterId, int(toc.size()) + 1, item.chapter->title});
            continue;
        }
        sectionIndex_.emplace(item.section->id, item.index);
    }
    toc_.setRecords(toc);
    items_.setRecords(QList<BookItem>(loaded_.begin(), loaded_.end()));
}

void BookReaderScreenState::clearItems()
{
    loaded_.clear();
    chapterIndex_.clear();
    sectionIndex_.clear();
    searchTexts_.clear();
    items_.setRecords({});
    toc_.setRecords({});
}

qint64 BookReaderScreenState::groupOfItem(int index) const
{
    // An index out of range, as in an empty book, gives group 0.
    return index >= 0 && index < itemCount() ? loaded_[index].chapterId : 0;
}

std::optional<qint64> BookReaderScreenState::firstGroup() const
{
    if (loaded_.empty())
        return std::nullopt;
    // The first item is a header whenever there is one, so this is the first chapter even if it
    // has no sections.
    return loaded_.front().chapterId;
}

std::optional<int> BookReaderScreenState::itemOfTarget(qint64 id) const
{
    const auto found = sectionIndex_.find(id);
    return found == sectionIndex_.end() ? std::nullopt : std::optional<int>(found->second);
}

std::optional<qint64> BookReaderScreenState::targetOfItem(int index) const
{
    // A chapter header is no target either; only sections have one.
    if (index < 0 || index >= itemCount() || !loaded_[index].section)
        return std::nullopt;
    return loaded_[index].section->id;
}

std::optional<int> BookReaderScreenState::headerOfGroup(qint64 group) const
{
    const auto found = chapterIndex_.find(group);
    return found == chapterIndex_.end() ? std::nullopt : std::optional<int>(found->second);
}

QList<int> BookReaderScreenState::matchingItems(const SearchNeedle& needle) const
{
    // Sizes differ after a load or a clear, so the folding runs once and later searches reuse it.
    // An empty book has 0 on both sides and skips it.
    if (searchTexts_.size() != loaded_.size()) {
        // Headers get a blank entry too, so that an item's index also addresses its texts.
        searchTexts_.assign(loaded_.size(), {});
        for (const BookItem& item : loaded_) {
            if (!item.section)
                continue;
            SectionSearchText& t = searchTexts_[static_cast<std::size_t>(item.index)];
            t.content = foldForReading(item.section->content);
            t.heading = item.section->heading ? foldForReading(*item.section->heading) : QString();
            t.contentAr = item.section->contentAr ? foldForReading(*item.section->contentAr) : QString();
        }
    }
    QList<int> out;
    for (const BookItem& item : loaded_) {
        if (!item.section)
            continue;
        const SectionSearchText& t = searchTexts_[static_cast<std::size_t>(item.index)];
        // Both sides are folded text; a section counts once however many of its three texts
        // contain the needle.
        const bool hit = t.content.contains(needle.folded) || t.heading.contains(needle.folded)
                         || t.contentAr.contains(needle.folded);
        if (hit)
            out.append(item.index);
    }
    return out;
}

} // namespace kalimor
