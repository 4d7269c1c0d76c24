#pragma once

// The hadith reader's C++ side: one collection as one continuous list of
// division headers and hadiths, the table of divisions following the
// reading, the in-collection search, the jump to a requested hadith with a
// flash that fades in and out in place, and, in the forty-hadith
// collection, the commentary panel of one hadith. The list, the reading
// position, the jump requests and the search walk are the shared reader
// base's; this class gives it the collection's items and match rule. The
// view is HadithReaderScreen.qml beside this file.

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <unordered_map>
#include <vector>

#include "app/data/models.h"
#include "app/features/library/readers/hadith_divisions.h"
#include "app/features/library/readers/hadith_items.h"
#include "app/features/library/readers/hadith_panes.h"
#include "app/features/library/readers/reader_base.h"

namespace kalimor {

class HadithReaderScreenState : public ReaderScreenBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kalimor::HadithItemList* items READ items CONSTANT)
    Q_PROPERTY(kalimor::HadithDivisionList* divisions READ divisions CONSTANT)

    // The author and the source, joined by " · ".
    Q_PROPERTY(QString byline READ byline NOTIFY bookChanged)
    // The table of divisions stands: more than one division.
    Q_PROPERTY(bool showDivisionTable READ showDivisionTable NOTIFY bookChanged)
    // The forty-hadith collection: every hadith offers its commentary.
    Q_PROPERTY(bool isForty READ isForty NOTIFY bookChanged)

    // The hadith whose commentary is open; 0 for none.
    Q_PROPERTY(qint64 sharhHadithId READ sharhHadithId NOTIFY sharhChanged)
    Q_PROPERTY(int sharhHadithNo READ sharhHadithNo NOTIFY sharhChanged)

    // The reader's own width, from the view; the panes below follow it.
    Q_PROPERTY(double viewWidth READ viewWidth WRITE setViewWidth NOTIFY panesChanged)
    Q_PROPERTY(bool tableDocked READ tableDocked NOTIFY panesChanged)
    // There is a table, but it stands only on request, over the text.
    Q_PROPERTY(bool tableCollapsed READ tableCollapsed NOTIFY panesChanged)
    Q_PROPERTY(bool tableOverlayShown READ tableOverlayShown NOTIFY panesChanged)
    Q_PROPERTY(double sharhWidth READ sharhWidth NOTIFY panesChanged)
    Q_PROPERTY(bool sharhOverlay READ sharhOverlay NOTIFY panesChanged)

public:
    static constexpr const char* kFortySlug = "tedrin40";

    explicit HadithReaderScreenState(QObject* parent = nullptr);

    HadithItemList* items() { return &items_; }
    HadithDivisionList* divisions() { return &divisions_; }

    QString byline() const;
    bool showDivisionTable() const { return layout_.divisions.size() > 1; }
    bool isForty() const { return book() && book()->slug == QLatin1String(kFortySlug); }
    qint64 sharhHadithId() const { return sharh_ ? sharh_->id : 0; }
    int sharhHadithNo() const { return sharh_ ? sharh_->hadithNo : 0; }

    double viewWidth() const { return viewWidth_; }
    void setViewWidth(double width);
    HadithPanes panes() const;
    bool tableDocked() const { return panes().tableDocked; }
    bool tableCollapsed() const { return panes().tableCollapsed; }
    bool tableOverlayShown() const { return tableOverlayOpen_ && tableCollapsed(); }
    double sharhWidth() const { return panes().sharhWidth; }
    bool sharhOverlay() const { return panes().sharhOverlay; }

    const HadithLayout& layout() const { return layout_; }
    // The item index of a hadith in the list, if it is there.
    std::optional<int> indexOfHadith(qint64 hadithId) const { return itemOfTarget(hadithId); }

    // A click in the table of divisions: scrolls the header to the top; a
    // running flash goes on. The table's overlay closes, its work done.
    Q_INVOKABLE void goToDivision(int divisionIndex);
    // Scrolls to the hadith (8 % below the top) and flashes it; nothing for
    // a hadith not in the list.
    Q_INVOKABLE void goToHadith(qint64 hadithId, bool animate = true);
    // The commentary button of the hadith at item `index` (forty only).
    Q_INVOKABLE void openSharh(int index);
    Q_INVOKABLE void closeSharh();
    // The header's button for a collapsed table, and a click beside it.
    Q_INVOKABLE void toggleTableOverlay();
    Q_INVOKABLE void closeTableOverlay();

Q_SIGNALS:
    void sharhChanged();
    void panesChanged();

protected:
    void loadItems(Repo& repo, const Book& book) override;
    void clearItems() override;
    int itemCount() const override { return static_cast<int>(layout_.items.size()); }
    qint64 groupOfItem(int index) const override;
    std::optional<qint64> firstGroup() const override;
    std::optional<int> itemOfTarget(qint64 id) const override;
    std::optional<qint64> targetOfItem(int index) const override;
    std::optional<int> headerOfGroup(qint64 group) const override;
    QList<int> matchingItems(const SearchNeedle& needle) const override;
    // Unlike a chapter of a book, a division leaves a running flash on.
    bool groupJumpEndsFlash() const override { return false; }

private:
    // The texts of the collection, all read at once at the first search.
    void readAllTexts() const;

    // The items hold the hadiths without their texts; `texts_` reads them
    // when a row shows them, or all of them at the first search. It
    // outlives the list that reads from it.
    HadithLayout layout_;
    mutable HadithTexts texts_;
    std::unordered_map<qint64, int> hadithIndex_;
    // Each item's texts folded for the search, made at the first search after
    // a load (most readers never search) and kept for every later keystroke.
    mutable std::vector<HadithSearchText> searchTexts_;
    HadithItemList items_;
    HadithDivisionList divisions_;
    std::optional<Hadith> sharh_;
    double viewWidth_ = 0;
    bool tableOverlayOpen_ = false;
};

} // namespace kalimor
