/*
 * Turns the list of surahs into one flat list of headers and verse blocks, and serves its entries
 * to the view by role. The build also stores each header's index and the block size, and lookups
 * compute a verse's index from those two instead of searching. They therefore hold only for the
 * layout built last, and a layout change needs a new build before verses are looked up.
 */
#include "app/features/quran/reader/mushaf_items.h"

#include <QVariantList>

#include <algorithm>

namespace kalimor {

QString MushafItem::key() const
{
    if (isHeader)
        return QStringLiteral("hdr%1").arg(surah.id);
    return QStringLiteral("blk%1:%2").arg(surah.id).arg(ayahs.isEmpty() ? 0 : ayahs.first());
}

// The key alone can't tell layouts apart: "blk2:1" holds verses 1 to 8 in the arabic layout but
// only verse 1 in the others. Comparing the verse lists makes these two unequal.
bool operator==(const MushafItem& a, const MushafItem& b)
{
    return a.surah.id == b.surah.id && a.surah.nameDe == b.surah.nameDe && a.surah.ayahCount == b.surah.ayahCount
           && a.isHeader == b.isHeader && a.isFirstSurah == b.isFirstSurah && a.ayahs == b.ayahs
           && a.isFirstBlock == b.isFirstBlock && a.isLastBlock == b.isLastBlock;
}

void MushafItems::build(const std::vector<Surah>& surahs, MushafLayout layout)
{
    versesPerBlock_ = versesPerBlockFor(layout);
    items_.clear();
    headerIndex_.clear();
    for (const Surah& surah : surahs) {
        // Taken before the header is appended, so the list's size is the index the header is about
        // to get.
        headerIndex_.insert(surah.id, static_cast<int>(items_.size()));
        MushafItem header;
        header.surah = surah;
        header.isHeader = true;
        header.isFirstSurah = surah.id == 1;
        items_.append(header);
        for (int first = 1; first <= surah.ayahCount; first += versesPerBlock_) {
            // The last block may be short: with 286 verses in blocks of 8, it starts at 281 and
            // ends at 286, not 288. A surah with no verses gets just its header.
            const int last = std::min(first + versesPerBlock_ - 1, surah.ayahCount);
            MushafItem block;
            block.surah = surah;
            for (int a = first; a <= last; ++a)
                block.ayahs.append(a);
            block.isFirstBlock = first == 1;
            block.isLastBlock = last == surah.ayahCount;
            items_.append(block);
        }
    }
    builtLayout_ = layout;
}

int MushafItems::indexFor(int surah, int ayah) const
{
    const auto header = headerIndex_.constFind(surah);
    if (header == headerIndex_.cend())
        return 0;
    if (ayah <= 1)
        return *header;
    // The 1 steps over the header. In blocks of 8, verse 8 gives 7 / 8 = 0, the first block, and
    // verse 9 gives 8 / 8 = 1, the second.
    return *header + 1 + (ayah - 1) / versesPerBlock_;
}

const Surah* MushafItems::surah(int id) const
{
    const auto header = headerIndex_.constFind(id);
    // The pointer leads into the item list, so it must not be kept across a build.
    return header == headerIndex_.cend() ? nullptr : &items_[*header].surah;
}

QHash<int, QByteArray> MushafItemModel::roleNames() const
{
    return {{SurahRole, "surah"},           {IsHeaderRole, "isHeader"},     {IsFirstSurahRole, "isFirstSurah"},
            {AyahsRole, "ayahs"},           {IsFirstBlockRole, "isFirstBlock"}, {IsLastBlockRole, "isLastBlock"},
            {KeyRole, "key"},               {SurahNameRole, "surahName"},   {VerseRangeRole, "verseRange"},
            {NameArRole, "nameAr"},         {NameTranslitRole, "nameTranslit"}, {AyahCountRole, "ayahCount"},
            {RevelationDeRole, "revelationDe"}};
}

QString MushafItemModel::verseRange(const MushafItem& item)
{
    // Must come before first() and last(), which need a list that isn't empty.
    if (item.isHeader || item.ayahs.isEmpty())
        return {};
    if (item.ayahs.size() == 1)
        return QStringLiteral("%1:%2").arg(item.surah.id).arg(item.ayahs.first());
    return QStringLiteral("%1:%2–%3").arg(item.surah.id).arg(item.ayahs.first()).arg(item.ayahs.last());
}

QVariant MushafItemModel::roleData(const MushafItem& item, int role) const
{
    switch (role) {
    case SurahRole:
        return item.surah.id;
    case IsHeaderRole:
        return item.isHeader;
    case IsFirstSurahRole:
        return item.isFirstSurah;
    case AyahsRole: {
        QVariantList ayahs;
        for (int a : item.ayahs)
            ayahs.append(a);
        return ayahs;
    }
    case IsFirstBlockRole:
        return item.isFirstBlock;
    case IsLastBlockRole:
        return item.isLastBlock;
    case KeyRole:
        return item.key();
    case SurahNameRole:
        return item.surah.nameDe;
    case VerseRangeRole:
        return verseRange(item);
    case NameArRole:
        return item.surah.nameAr;
    case NameTranslitRole:
        return item.surah.nameTranslit;
    case AyahCountRole:
        return item.surah.ayahCount;
    case RevelationDeRole:
        return item.surah.revelationDe();
    default:
        return {};
    }
}

} // namespace kalimor
