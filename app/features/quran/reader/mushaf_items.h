#pragma once

// The Quran reader's items: for every surah one header, then its verses in
// blocks (8 verses in the arabic layout, 1 in the others), addressed by their
// index in one continuous list; and the list model the reader's ListView
// shows them through.

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

#include "app/data/models.h"
#include "app/state/quran_providers.h"
#include "app/core/record_list_model.h"

namespace kalimor {

struct MushafItem {
    Surah surah;
    bool isHeader = false;
    // Only the header of surah 1, always the first item.
    bool isFirstSurah = false;
    // A block's verse numbers, ascending and consecutive; empty for a header.
    QList<int> ayahs;
    // The block starts with verse 1 / ends with the surah's last verse.
    bool isFirstBlock = false;
    bool isLastBlock = false;

    // The identity across rebuilds: "hdr2" for a header, "blk2:9" for the
    // block of surah 2 that starts with verse 9.
    QString key() const;
    friend bool operator==(const MushafItem& a, const MushafItem& b);
};

// The item list of one layout, with the index of each surah's header.
class MushafItems {
public:
    static constexpr int kArabicVersesPerBlock = 8;

    static int versesPerBlockFor(MushafLayout layout) { return layout == MushafLayout::arabic ? kArabicVersesPerBlock : 1; }

    // Remakes the list for `surahs` (in their order) in `layout`.
    void build(const std::vector<Surah>& surahs, MushafLayout layout);

    // The index of the item that shows verse `ayah` of `surah`: verse 1 (and
    // anything below) at the surah's header, a surah without header at 0. A
    // verse beyond the surah's end is not held back.
    int indexFor(int surah, int ayah) const;

    const QList<MushafItem>& items() const { return items_; }
    int versesPerBlock() const { return versesPerBlock_; }
    std::optional<MushafLayout> builtLayout() const { return builtLayout_; }
    // The surah record of `id`, when the list has it.
    const Surah* surah(int id) const;

private:
    QList<MushafItem> items_;
    QHash<int, int> headerIndex_;
    int versesPerBlock_ = kArabicVersesPerBlock;
    std::optional<MushafLayout> builtLayout_;
};

// The reader's rows. Roles:
//   surah         int      the surah number
//   isHeader      bool     a surah header (else a verse block)
//   isFirstSurah  bool     the header of surah 1
//   ayahs         list     the block's verse numbers (empty for a header)
//   isFirstBlock  bool     the block starts with verse 1
//   isLastBlock   bool     the block ends with the surah's last verse
//   key           string   the identity key ("hdr2", "blk2:9")
//   surahName     string   the surah's German name
//   verseRange    string   "2:9–16" for a block, "2:5" for one verse; empty for a header
//   nameAr, nameTranslit, ayahCount, revelationDe   the surah's, for its header
class MushafItemModel : public RecordList<MushafItem> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The reader's items come from MushafViewState")

public:
    enum Role {
        SurahRole = Qt::UserRole + 1,
        IsHeaderRole,
        IsFirstSurahRole,
        AyahsRole,
        IsFirstBlockRole,
        IsLastBlockRole,
        KeyRole,
        SurahNameRole,
        VerseRangeRole,
        NameArRole,
        NameTranslitRole,
        AyahCountRole,
        RevelationDeRole,
    };

    using RecordList<MushafItem>::RecordList;
    QHash<int, QByteArray> roleNames() const override;

    static QString verseRange(const MushafItem& item);

protected:
    QVariant roleData(const MushafItem& item, int role) const override;
    QString keyOf(const MushafItem& item) const override { return item.key(); }
};

} // namespace kalimor
