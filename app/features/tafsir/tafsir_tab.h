/*
 * Keeps the state a tafsir view binds to and hands its rows to QML as a list model. entryCount
 * counts the rows in all_ and visibleCount those in entries_, so the two numbers can differ. Input
 * arrives through the property setters and the invokables. Scalar results go back through
 * properties that share the one signal changed, while the rows go through the model, whose pointer
 * stays the same for the life of the state. The Arabic and machine-translated flags are worked out
 * from the tafsir key on each read instead of being stored, so they cannot drift from it.
 */
#pragma once

// STAND-IN for the views' development only: a tafsir tab state with the
// properties and invokables the tafsir views bind to, filled with fixed
// sample entries so the views can be built and looked at before the real
// TafsirTabScreenState lands. The real class replaces these two files
// wholesale; nothing here reads the databases or writes any cell.

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "app/ui/list/index_scroll_controller.h"
#include "app/ui/list/record_list_model.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

// One row of the list. Its ten fields stand in the same order as the ten values of
// TafsirEntryList::Role; a new field needs a role, a role name and a roleData case before a
// delegate can read it.
struct TafsirEntryRow {
    int ayah = 0;
    QString ayahText;
    QString tafsirText;
    bool highlighted = false;
    bool isLast = false;
    QString ayahDocKey;
    QString bodyDocKey;
    QString bodyKind;
    QVariantList pieces;
    QString plainText;
    // Compares every field, so two rows for the same ayah still differ when only highlighted or
    // isLast has changed. A field added later joins the comparison by itself.
    bool operator==(const TafsirEntryRow&) const = default;
};

// The list model over TafsirEntryRow. QML can name the type but not create it; it gets the one
// instance from TafsirTabScreenState::entries.
class TafsirEntryList : public RecordList<TafsirEntryRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Entries come from TafsirTabScreenState")

public:
    // Starts above Qt::UserRole (256) to stay clear of Qt's built-in roles: AyahRole is 257 and
    // the rest count up to PlainTextRole at 266. Inserting a value in the middle renumbers those
    // after it, so refer to roles by name.
    enum Role {
        AyahRole = Qt::UserRole + 1,
        AyahTextRole,
        TafsirTextRole,
        HighlightedRole,
        IsLastRole,
        AyahDocKeyRole,
        BodyDocKeyRole,
        BodyKindRole,
        PiecesRole,
        PlainTextRole
    };
    using RecordList<TafsirEntryRow>::RecordList;
    // A QML delegate finds a role by the name given here, so renaming an entry breaks the bindings
    // that use it without a C++ compile error.
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const TafsirEntryRow& row, int role) const override;
    // The ayah number alone identifies a row: ayah 255 has the key "255". The surah is not part of
    // it, so ayah 5 of two different surahs has the same key, and an ayah may appear only once in
    // a list for the keys to be unique.
    QString keyOf(const TafsirEntryRow& row) const override { return QString::number(row.ayah); }
};

// Every property except entries is notified by changed, so one emission makes QML read all bound
// values again. Setters and invokables that alter such a value have to emit it, or the views keep
// showing the old one.
class TafsirTabScreenState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tabId READ tabId WRITE setTabId NOTIFY changed)
    Q_PROPERTY(QString tafsirKey READ tafsirKey WRITE setTafsirKey NOTIFY changed)
    Q_PROPERTY(int surah READ surah WRITE setSurah NOTIFY changed)
    Q_PROPERTY(kalimor::IndexScrollController* scroller READ scroller WRITE setScroller NOTIFY changed)
    Q_PROPERTY(kalimor::TafsirEntryList* entries READ entries CONSTANT)
    Q_PROPERTY(int entryCount READ entryCount NOTIFY changed)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(bool isArabicPage READ isArabicPage NOTIFY changed)
    Q_PROPERTY(QString shownKey READ shownKey NOTIFY changed)
    Q_PROPERTY(QString tafsirTitle READ tafsirTitle NOTIFY changed)
    Q_PROPERTY(QString tafsirAuthor READ tafsirAuthor NOTIFY changed)
    Q_PROPERTY(bool machineTranslated READ machineTranslated NOTIFY changed)
    Q_PROPERTY(QString surahNameDe READ surahNameDe NOTIFY changed)
    Q_PROPERTY(QString surahNameAr READ surahNameAr NOTIFY changed)
    Q_PROPERTY(int ayahCount READ ayahCount NOTIFY changed)
    Q_PROPERTY(bool follow READ follow NOTIFY changed)
    Q_PROPERTY(QString filterText READ filterText NOTIFY changed)
    Q_PROPERTY(QVariantList tafsirs READ tafsirs NOTIFY changed)
    Q_PROPERTY(QVariantList surahList READ surahList NOTIFY changed)
    Q_PROPERTY(qreal fontScale READ fontScale NOTIFY changed)
    Q_PROPERTY(bool canGoPrevious READ canGoPrevious NOTIFY changed)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY changed)

public:
    explicit TafsirTabScreenState(QObject* parent = nullptr);

    QString tabId() const { return tabId_; }
    void setTabId(const QString& id);
    QString tafsirKey() const { return tafsirKey_; }
    void setTafsirKey(const QString& key);
    int surah() const { return surah_; }
    void setSurah(int surah);
    // Null until a scroller is set, and null again once that object has been destroyed, so callers
    // must test the result.
    IndexScrollController* scroller() const { return scroller_; }
    void setScroller(IndexScrollController* scroller);

    // Points at a member, so the list lives exactly as long as this object and must not be deleted
    // or kept beyond it. The address never changes, which is why the property can be CONSTANT; row
    // changes reach the views as model changes, not through this property.
    TafsirEntryList* entries() { return &entries_; }
    // The container's size is wider than int, and the property is an int, hence the explicit cast.
    int entryCount() const { return static_cast<int>(all_.size()); }
    int visibleCount() const { return entries_.count(); }
    QString emptyText() const;
    // Decided by the key's ending alone, case-sensitively: "x_ar" counts as Arabic, "x_AR" and
    // "x_ar_mt" do not. As a key has only one ending, this and machineTranslated are never both
    // true.
    bool isArabicPage() const { return tafsirKey_.endsWith(QStringLiteral("_ar")); }
    QString shownKey() const { return tafsirKey_; }
    QString tafsirTitle() const;
    QString tafsirAuthor() const;
    bool machineTranslated() const { return tafsirKey_.endsWith(QStringLiteral("_mt")); }
    QString surahNameDe() const;
    QString surahNameAr() const;
    int ayahCount() const { return 286; }
    bool follow() const { return follow_; }
    QString filterText() const { return filter_; }
    QVariantList tafsirs() const;
    QVariantList surahList() const;
    qreal fontScale() const { return fontScale_; }
    // With canGoNext this keeps stepping within surahs 1 to 114: at 1 only next is possible, at
    // 114 only previous, and in between both.
    bool canGoPrevious() const { return surah_ > 1; }
    bool canGoNext() const { return surah_ < 114; }

    Q_INVOKABLE void setFilterText(const QString& text);
    Q_INVOKABLE void toggleFollow();
    Q_INVOKABLE void chooseSurah(int n);
    Q_INVOKABLE void chooseTafsir(const QString& key);
    Q_INVOKABLE void compareWith(const QString& key);
    Q_INVOKABLE void fontSmaller();
    Q_INVOKABLE void fontLarger();
    Q_INVOKABLE void chipTapped(int ayah);
    Q_INVOKABLE void entryAction(const QString& value, int ayah);
    Q_INVOKABLE void jumpTo(int ayah);

Q_SIGNALS:
    // Carries no argument, so a receiver cannot tell which property changed and has to read again
    // whatever it uses.
    void changed();

private:
    void rebuild();

    QString tabId_;
    QString tafsirKey_;
    // Starts at a valid surah, so a new state already answers canGoPrevious with false and
    // canGoNext with true before any setter has run.
    int surah_ = 1;
    // Does not own the scroller. QPointer resets itself to null when the object is deleted, where
    // a plain pointer would be left dangling if the view went away first.
    QPointer<IndexScrollController> scroller_;
    // The rows behind entryCount. The model in entries_ holds its own set, so a change made here
    // does not show in the views until entries_ is updated too.
    QList<TafsirEntryRow> all_;
    TafsirEntryList entries_;
    QString filter_;
    bool follow_ = false;
    qreal fontScale_ = 1.0;
};

} // namespace kalimor
