#pragma once

// The reader's two context menus, opened by a secondary tap on a verse's
// rosette or on a word: their entries, built anew at each opening (so the
// bookmark entry shows what is stored now and the tafsir entries the current
// list), and the action of every entry. VerseMenu.qml shows the entries and
// reports the choice.
//
// An opening names the block it was opened on. The chosen action runs when
// the menu has closed (so that a tab it opens keeps the focus), and only
// while that block is still shown: a block the list has dropped in the
// meantime (scrolled away, relaid out) drops the action with it.

#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

#include "app/data/models.h"
#include "app/core/record_list_model.h"
#include "app/ui/screen/screen_controller.h"
#include "app/ui/toast_host.h"

namespace kalimor {

class Repo;

// One entry of a menu; an entry without a value is a separator.
struct MenuEntry {
    QString value;
    QString icon;
    QString label;
    bool enabled = true;

    static MenuEntry separator() { return {}; }
    bool isSeparator() const { return value.isEmpty(); }
    bool operator==(const MenuEntry&) const = default;
};

// The entries of the verse menu of (surah, ayah) and of the word menu, from
// the tafsirs given and, for the bookmark entry, whether the verse is
// bookmarked.
QList<MenuEntry> verseMenuEntries(int surah, const std::vector<TafsirInfo>& tafsirs, bool bookmarked);
QList<MenuEntry> wordMenuEntries(const std::vector<TafsirInfo>& tafsirs);

// The open menu's entries. Roles:
//   value         string  the action's name ("recite", "tafsir:<key>", ...); empty for a separator
//   glyph         string  the icon's name
//   label         string  the entry's text
//   entryEnabled  bool    whether it can be chosen
//   separator     bool    a separator line, not an entry
class MenuEntryList : public RecordList<MenuEntry> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Menu entries come from VerseMenus")

public:
    enum Role { ValueRole = Qt::UserRole + 1, IconRole, LabelRole, EnabledRole, SeparatorRole };

    using RecordList<MenuEntry>::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const MenuEntry& entry, int role) const override;
    // Everything an entry shows is in its key, so that an entry that reads
    // differently at the next opening (the bookmark's) is a new row, not a
    // changed one: the menu makes its items once per row. Separators share a
    // key; the list keeps them apart by their order.
    QString keyOf(const MenuEntry& entry) const override;
};

class VerseMenus : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kalimor::MenuEntryList* entries READ entries CONSTANT)
    // Where "share" confirms; none: the clipboard is written all the same.
    Q_PROPERTY(kalimor::ToastHost* toast READ toast WRITE setToast NOTIFY toastChanged)

public:
    explicit VerseMenus(QObject* parent = nullptr);

    MenuEntryList* entries() { return &entries_; }
    ToastHost* toast() const { return toast_; }
    void setToast(ToastHost* toast);

    // Fill `entries` for a menu on the verse, or on the word at `pos` of the
    // verse, opened from `block`. False (and nothing to show) when the
    // databases are not open or the verse has no such word.
    Q_INVOKABLE bool openVerse(int surah, int ayah, QObject* block);
    Q_INVOKABLE bool openWord(int surah, int ayah, int pos, QObject* block);
    // The entry chosen in the open menu; its action waits for `menuClosed`.
    Q_INVOKABLE void pick(const QString& value);
    // The menu has closed: runs the picked action, if any, while the block
    // it was opened on is still shown; forgets the opening either way.
    Q_INVOKABLE void menuClosed();

    // The actions themselves. Each catches at the edge.
    Q_INVOKABLE void runVerseAction(const QString& value, int surah, int ayah);
    void runWordAction(const QString& value, const QuranWord& word);

    // The text "copyAll" puts on the clipboard.
    QString verseWithTranslations(int surah, int ayah);

Q_SIGNALS:
    void toastChanged();

private:
    struct Opening {
        int surah = 0;
        int ayah = 0;
        std::optional<QuranWord> word;
        QPointer<QObject> block;
        QString picked;
    };

    void openTafsirTab(const TafsirInfo& tafsir, int surah, int ayah);

    MenuEntryList entries_;
    QPointer<ToastHost> toast_;
    std::optional<Opening> opening_;
};

} // namespace kalimor
