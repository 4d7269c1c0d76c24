#pragma once

// The book reader's C++ side: one book as a single sheet, every chapter's
// header followed by its sections (sections without a chapter are left
// out), its table of contents, and the search in the book. The list, the
// reading position, the jump requests and the search walk are the shared
// reader base's; this class gives it the book's items and match rule. The
// view is BookReaderScreen.qml beside this file.

#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <vector>

#include "app/data/models.h"
#include "app/data/repo.h"
#include "app/features/library/readers/book_sections.h"
#include "app/features/library/readers/reader_base.h"
#include "app/core/record_list_model.h"

namespace kalimor {

// One item of the sheet: a chapter's header or one of its sections.
struct BookItem {
    int index = 0;
    qint64 chapterId = 0;
    // Exactly one of the two is set.
    std::shared_ptr<const Chapter> chapter;
    std::shared_ptr<const Section> section;
    SectionViewKind view = SectionViewKind::plain;
    // A profile section's facts, read once at load.
    QList<ProfileRow> profile;
    bool isLast = false;

    bool isHeader() const { return chapter != nullptr; }
    bool operator==(const BookItem& other) const
    {
        return index == other.index && chapter == other.chapter && section == other.section
               && isLast == other.isLast;
    }
};

// The chapters and their sections in reading order: a header item per
// chapter of `chapters`, then its sections as `sections` groups them (by
// chapter id, in their order). Sections of other chapters are dropped.
std::vector<BookItem> flattenBook(const std::vector<Chapter>& chapters,
                                  const std::vector<Repo::ChapterSection>& sections);

// Roles: kind ("chapter", "profile", "bilingual", "section"), itemIndex,
// chapterId, sectionId (0 for a header), title (a header's chapter title),
// heading ("" when absent), content, contentAr, docKey ("section:<id>"),
// arabicDocKey ("section:<id>:ar"), profileRows (list of {label in upper
// case, valueAr, valueDe, divider}), isFirst, isLast.
class BookItemList : public RecordList<BookItem> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The items come from the book reader")
public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        ItemIndexRole,
        ChapterIdRole,
        SectionIdRole,
        TitleRole,
        HeadingRole,
        ContentRole,
        ContentArRole,
        DocKeyRole,
        ArabicDocKeyRole,
        ProfileRowsRole,
        IsFirstRole,
        IsLastRole
    };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const BookItem& item, int role) const override;
    QString keyOf(const BookItem& item) const override { return QString::number(item.index); }
};

// One entry of the table of contents.
struct TocEntry {
    qint64 chapterId = 0;
    int number = 0; // 1-based
    QString title;
    bool operator==(const TocEntry&) const = default;
};

// Roles: chapterId, number ("01", "02", … "100"), title.
class BookChapterList : public RecordList<TocEntry> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The chapters come from the book reader")
public:
    enum Role { ChapterIdRole = Qt::UserRole + 1, NumberRole, TitleRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const TocEntry& entry, int role) const override;
    QString keyOf(const TocEntry& entry) const override { return QString::number(entry.chapterId); }
};

class BookReaderScreenState : public ReaderScreenBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kalimor::BookItemList* items READ items CONSTANT)
    Q_PROPERTY(kalimor::BookChapterList* chapters READ chapters CONSTANT)
    Q_PROPERTY(int itemCount READ itemCountForQml NOTIFY bookChanged)
    // The table of contents stands only for more than one chapter.
    Q_PROPERTY(bool showContents READ showContents NOTIFY bookChanged)
    Q_PROPERTY(QString badgeLetter READ badgeLetter NOTIFY bookChanged)
    Q_PROPERTY(QString authorLine READ authorLine NOTIFY bookChanged)
    // The row of the table of contents that is current; -1 for none.
    Q_PROPERTY(int currentChapterRow READ currentChapterRow NOTIFY currentGroupChanged)
    // Scaled text sizes of the section views, in logical pixels.
    Q_PROPERTY(double headingSize READ headingSize NOTIFY fontScaleChanged)
    Q_PROPERTY(double contentSize READ contentSize NOTIFY fontScaleChanged)
    Q_PROPERTY(double bilingualArabicSize READ bilingualArabicSize NOTIFY fontScaleChanged)
    Q_PROPERTY(double translationSize READ translationSize NOTIFY fontScaleChanged)

public:
    explicit BookReaderScreenState(QObject* parent = nullptr);

    BookItemList* items() { return &items_; }
    BookChapterList* chapters() { return &toc_; }
    int itemCountForQml() const { return itemCount(); }
    bool showContents() const { return toc_.count() > 1; }
    QString badgeLetter() const;
    QString authorLine() const;
    int currentChapterRow() const;
    SectionTextSizes textSizes() const { return sectionTextSizes(isArabic(), fontScale()); }
    double headingSize() const { return textSizes().heading; }
    double contentSize() const { return textSizes().content; }
    double bilingualArabicSize() const { return textSizes().bilingualArabic; }
    double translationSize() const { return textSizes().translation; }

    // The item index of a chapter's header; none for an unknown chapter.
    std::optional<int> chapterHeaderIndex(qint64 chapterId) const { return headerOfGroup(chapterId); }

    // Goes to the section and makes it flash.
    Q_INVOKABLE void goToSection(int sectionId, bool animate = true);
    // The table of contents: the chapter's header to the top; ends a flash.
    Q_INVOKABLE void goToChapter(int chapterId);

protected:
    void loadItems(Repo& repo, const Book& book) override;
    void clearItems() override;
    int itemCount() const override { return static_cast<int>(loaded_.size()); }
    qint64 groupOfItem(int index) const override;
    std::optional<qint64> firstGroup() const override;
    std::optional<int> itemOfTarget(qint64 id) const override;
    std::optional<qint64> targetOfItem(int index) const override;
    std::optional<int> headerOfGroup(qint64 group) const override;
    QList<int> matchingItems(const SearchNeedle& needle) const override;
    bool groupJumpEndsFlash() const override { return true; }

private:
    std::vector<BookItem> loaded_;
    std::map<qint64, int> chapterIndex_;
    std::map<qint64, int> sectionIndex_;
    // Each item's texts folded for the search (empty for a chapter), made at
    // the first search after a load and kept for every later keystroke.
    struct SectionSearchText {
        QString content;
        QString heading;
        QString contentAr;
    };
    mutable std::vector<SectionSearchText> searchTexts_;
    BookItemList items_;
    BookChapterList toc_;
};

} // namespace kalimor
