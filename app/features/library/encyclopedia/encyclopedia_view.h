#pragma once

// The encyclopedia view's C++ side: one article (a book of the category
// "encyclopedia") read once, its facts, its parts by heading, the blocks of
// the article list, and the part being read as the list moves. The view is
// EncyclopediaView.qml beside this file; its panels' rules are in
// encyclopedia_panels.h. The article always opens at its top: the view takes
// no jump requests and watches no cell.

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

#include "app/data/models.h"
#include "app/features/library/encyclopedia/encyclopedia_article.h"
#include "app/features/library/encyclopedia/encyclopedia_panels.h"
#include "app/ui/list/index_scroll_controller.h"
#include "app/core/record_list_model.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

// One row of a list of facts: a fact with how it is drawn.
struct EncyclopediaFactRow {
    QString key;
    EncyclopediaFact fact;
    QString icon;  // a strip card's group icon; "" elsewhere
    QString tone;  // a hero chip's colour: "gold" or "accent"; "" elsewhere
    bool divider = false;
    bool operator==(const EncyclopediaFactRow&) const = default;
};

// The facts of "Auf einen Blick", the hero's chips and the strip's cards.
// Roles: label, labelUpper, valueAr, valueDe, cardValue (the German value, or
// the Arabic one without it), cardValueAr (the Arabic value when both are
// there, else ""), icon, tone, divider.
class EncyclopediaFactList : public RecordList<EncyclopediaFactRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The facts come from the encyclopedia view")
public:
    enum Role {
        LabelRole = Qt::UserRole + 1,
        LabelUpperRole,
        ValueArRole,
        ValueDeRole,
        CardValueRole,
        CardValueArRole,
        IconRole,
        ToneRole,
        DividerRole
    };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const EncyclopediaFactRow& row, int role) const override;
    QString keyOf(const EncyclopediaFactRow& row) const override { return row.key; }
};

// The pieces of the family overview, top to bottom. Roles: kind
// ("generation", "connector", "subject", "gap"), label (a generation's label
// in upper case), nodes (a generation's facts as {valueAr, name}, the name cut
// before its first "(").
class EncyclopediaFamilyList : public RecordList<FamilyPiece> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The family comes from the encyclopedia view")
public:
    enum Role { KindRole = Qt::UserRole + 1, LabelRole, NodesRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const FamilyPiece& piece, int role) const override;
    QString keyOf(const FamilyPiece& piece) const override;
};

// One tab of the part bar.
struct EncyclopediaPartTab {
    int index = 0;
    QString title;
    bool operator==(const EncyclopediaPartTab&) const = default;
};

// Roles: partIndex, title.
class EncyclopediaPartList : public RecordList<EncyclopediaPartTab> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The parts come from the encyclopedia view")
public:
    enum Role { PartIndexRole = Qt::UserRole + 1, TitleRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const EncyclopediaPartTab& tab, int role) const override;
    QString keyOf(const EncyclopediaPartTab& tab) const override { return QString::number(tab.index); }
};

// One block of the article list.
enum class EncyclopediaBlockKind { hero, strip, part, aside };
QString encyclopediaBlockKindName(EncyclopediaBlockKind kind);

struct EncyclopediaBlock {
    EncyclopediaBlockKind kind = EncyclopediaBlockKind::hero;
    int partIndex = -1; // a part's index; -1 for the other blocks
    QString title;
    QList<EncyclopediaSectionText> sections;
    bool operator==(const EncyclopediaBlock&) const = default;
};

// The hero, the strip when it has cards, one block per part, and in one
// column the side column last. Roles: kind ("hero", "strip", "part",
// "aside"), partIndex, title (a part's), sections (a part's sections as
// {sectionId, arabic, german, arabicKey, germanKey, gap}).
class EncyclopediaBlockList : public RecordList<EncyclopediaBlock> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The blocks come from the encyclopedia view")
public:
    enum Role { KindRole = Qt::UserRole + 1, PartIndexRole, TitleRole, SectionsRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const EncyclopediaBlock& block, int role) const override;
    QString keyOf(const EncyclopediaBlock& block) const override;
};

class EncyclopediaViewState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int bookId READ bookId WRITE setBookId NOTIFY bookIdChanged)
    Q_PROPERTY(kalimor::IndexScrollController* scroller READ scroller WRITE setScroller NOTIFY scrollerChanged)
    // The width the view has; decides between one and two columns.
    Q_PROPERTY(double availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY availableWidthChanged)

    Q_PROPERTY(bool twoColumns READ twoColumns NOTIFY twoColumnsChanged)
    Q_PROPERTY(double sideColumnWidth READ sideColumnWidth CONSTANT)

    // The book, once loaded; "" and false before.
    Q_PROPERTY(bool loaded READ loaded NOTIFY articleChanged)
    Q_PROPERTY(QString title READ title NOTIFY articleChanged)
    // "" when the book has no Arabic title.
    Q_PROPERTY(QString titleAr READ titleAr NOTIFY articleChanged)
    Q_PROPERTY(QString emblem READ emblem NOTIFY articleChanged)
    // "" when the book has no author dates.
    Q_PROPERTY(QString authorLine READ authorLine NOTIFY articleChanged)
    Q_PROPERTY(bool hasFamily READ hasFamily NOTIFY articleChanged)
    // The tab bar stands from two parts on.
    Q_PROPERTY(bool showPartTabs READ showPartTabs NOTIFY articleChanged)

    Q_PROPERTY(int activePart READ activePart NOTIFY activePartChanged)

    Q_PROPERTY(kalimor::EncyclopediaBlockList* blocks READ blocks CONSTANT)
    Q_PROPERTY(kalimor::EncyclopediaPartList* parts READ parts CONSTANT)
    Q_PROPERTY(kalimor::EncyclopediaFactList* facts READ facts CONSTANT)
    Q_PROPERTY(kalimor::EncyclopediaFactList* chips READ chips CONSTANT)
    Q_PROPERTY(kalimor::EncyclopediaFactList* statCards READ statCards CONSTANT)
    Q_PROPERTY(kalimor::EncyclopediaFamilyList* family READ family CONSTANT)

public:
    // A jump puts the part's top at this fraction of the list's height.
    static constexpr double kJumpAlignment = 0.02;
    static constexpr int kJumpMs = 420;

    explicit EncyclopediaViewState(QObject* parent = nullptr);
    ~EncyclopediaViewState() override;

    int bookId() const { return bookId_; }
    void setBookId(int id);
    IndexScrollController* scroller() const { return scroller_; }
    void setScroller(IndexScrollController* scroller);
    double availableWidth() const { return availableWidth_; }
    void setAvailableWidth(double width);

    bool twoColumns() const { return isTwoColumnWidth(availableWidth_); }
    double sideColumnWidth() const { return kEncyclopediaSideColumnWidth; }

    bool loaded() const { return book_.has_value(); }
    QString title() const { return book_ ? book_->title : QString(); }
    QString titleAr() const;
    QString emblem() const;
    QString authorLine() const { return book_ ? heroAuthorLine(*book_) : QString(); }
    bool hasFamily() const { return family_.count() > 0; }
    bool showPartTabs() const { return parts_.count() >= 2; }
    int activePart() const { return activePart_; }

    EncyclopediaBlockList* blocks() { return &blocks_; }
    EncyclopediaPartList* parts() { return &parts_; }
    EncyclopediaFactList* facts() { return &facts_; }
    EncyclopediaFactList* chips() { return &chips_; }
    EncyclopediaFactList* statCards() { return &cards_; }
    EncyclopediaFamilyList* family() { return &family_; }

    const QList<EncyclopediaFact>& factRecords() const { return factRecords_; }
    // The row of the article list that holds part `index`; none outside the parts.
    std::optional<int> blockOfPart(int index) const;

    // The proportional line height that sets lines of `family` at
    // `pixelSize` `multiple` times the size apart (the view's line heights
    // are multiples of the size, Qt's of the font's own spacing).
    Q_INVOKABLE double lineHeightFor(const QString& family, double pixelSize, double multiple) const;

    // Scrolls part `index` to the top when the list has its block built;
    // otherwise nothing. The active part follows from the scroll.
    Q_INVOKABLE void jumpTo(int index);

    // Recomputes the active part from the blocks the list has built (the
    // scroller's signal; public for tests that move a list of their own).
    void onScroll();

Q_SIGNALS:
    void bookIdChanged();
    void scrollerChanged();
    void availableWidthChanged();
    void twoColumnsChanged();
    void articleChanged();
    void activePartChanged();

protected:
    void refresh() override;

private:
    void load();
    void applyBlocks();
    void setActivePart(int index);

    int bookId_ = 0;
    QPointer<IndexScrollController> scroller_;
    QMetaObject::Connection scrollLink_;
    double availableWidth_ = 0;

    std::optional<Book> book_;
    // The book the article was read for; none before the first load.
    std::optional<int> loadedFor_;
    QList<EncyclopediaFact> factRecords_;
    std::vector<EncyclopediaPart> partRecords_;
    int activePart_ = 0;

    EncyclopediaBlockList blocks_;
    EncyclopediaPartList parts_;
    EncyclopediaFactList facts_;
    EncyclopediaFactList chips_;
    EncyclopediaFactList cards_;
    EncyclopediaFamilyList family_;
};

} // namespace kalimor
