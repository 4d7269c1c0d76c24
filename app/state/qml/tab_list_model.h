#pragma once

// A list of tabs as a QML list model. Every tab keeps its screen alive in the
// tab area, so a change of the list is reported row by row (inserted, removed,
// changed), never as a reset, which would tear every screen down.

#include <QList>
#include <QtQml/qqmlregistration.h>

#include "app/core/record_list_model.h"
#include "app/state/workspace_providers.h"

namespace kalimor {

class TabListModel : public RecordList<WorkspaceTab> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tab lists come from the Tabs and SplitColumns singletons")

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

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<WorkspaceTab>& tabs() const { return records(); }
    int activeRow() const { return activeRow_; }

    // Brings the model to `tabs` with `activeRow` active (-1: none). Tabs that
    // stay (matched by id, in order) keep their rows; the others are removed
    // or inserted where they are; changed fields are reported per row.
    void setTabs(const QList<WorkspaceTab>& tabs, int activeRow);

protected:
    QVariant roleData(const WorkspaceTab& tab, int role) const override;
    QString keyOf(const WorkspaceTab& tab) const override { return tab.id; }
    // The active row is carried through the structural steps so that data()
    // stays true to the rows that stand at every signal.
    void rowsRemoved(int first, int last) override;
    void rowsInserted(int first, int last) override;
    void addChangedRows(std::set<int>& changed) override;

private:
    int activeRow_ = -1;
    int nextActive_ = -1;
};

} // namespace kalimor
