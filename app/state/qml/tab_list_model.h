#pragma once

// A list of tabs as a QML list model. Every tab keeps its screen alive in the
// tab area, so a change of the list is reported row by row (inserted, removed,
// changed), never as a reset, which would tear every screen down.

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include "app/state/workspace_providers.h"

namespace kalimor {

class TabListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tab lists come from the Tabs and SplitColumns singletons")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // Role names, as QML delegates see them:
    //   tabId      text   the tab's id
    //   kind       text   the TabKind name ("quran", "book", ...)
    //   title      text   the label in the tab strip
    //   surah      int    the surah shown, 0 when none
    //   bookId     int    the book shown, 0 when none
    //   query      text   search text or word, "" when none
    //   tafsirKey  text   "" when none
    //   rootBw     text   "" when none
    //   pinned     bool   a pinned tab cannot be closed
    //   active     bool   the active tab of the strip (always false in split lists)
    //   closable   bool   offered a close action (not pinned)
    enum Role {
        TabIdRole = Qt::UserRole + 1,
        KindRole,
        TitleRole,
        SurahRole,
        BookIdRole,
        QueryRole,
        TafsirKeyRole,
        RootBwRole,
        PinnedRole,
        ActiveRole,
        ClosableRole,
    };
    Q_ENUM(Role)

    explicit TabListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return static_cast<int>(tabs_.size()); }

    const QList<WorkspaceTab>& tabs() const { return tabs_; }
    int activeRow() const { return activeRow_; }

    // Brings the model to `tabs` with `activeRow` active (-1: none). Tabs that
    // stay (matched by id, in order) keep their rows; the others are removed
    // or inserted where they are; changed fields are reported per row.
    void setTabs(const QList<WorkspaceTab>& tabs, int activeRow);

Q_SIGNALS:
    void countChanged();

private:
    QList<WorkspaceTab> tabs_;
    int activeRow_ = -1;
};

} // namespace kalimor
