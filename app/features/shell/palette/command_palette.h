#pragma once

// The command palette's C++ side: the field's text, the rows shown for it
// (a header before each group, then its hits), the selected hit, and the one
// step that runs a hit: ask the panel to close, then run the hit's action on
// the workspace beneath. The view is CommandPalette.qml beside this file;
// each opening starts afresh (`reset`).

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "app/features/shell/palette/palette_results.h"
#include "app/core/record_list_model.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

// One row of the list: a group header or a hit.
struct PaletteRow {
    bool header = false;
    QString label;    // header: the group in capitals
    int hitIndex = -1; // hit: its index in the hit list
    QString icon;
    QString title;
    QString caption;
    QColor tint;
    bool operator==(const PaletteRow&) const = default;
};

// Roles: isHeader, label, hitIndex, icon, title, caption, tint.
class PaletteRowList : public RecordList<PaletteRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rows come from the command palette")
public:
    enum Role { IsHeaderRole = Qt::UserRole + 1, LabelRole, HitIndexRole, IconRole, TitleRole, CaptionRole, TintRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const PaletteRow& row, int role) const override;
    QString keyOf(const PaletteRow& row) const override;
};

class CommandPaletteState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The field's text; each change selects the first hit.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    // The row of the selected hit (headers count), for keeping it in view.
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectedRowChanged)
    Q_PROPERTY(kalimor::PaletteRowList* rows READ rows CONSTANT)
    Q_PROPERTY(int hitCount READ hitCount NOTIFY hitsChanged)
    // "<n> Treffer", counting every hit outside "Aktionen".
    Q_PROPERTY(QString countLabel READ countLabel NOTIFY hitsChanged)

public:
    // The list of a keystroke is computed on the next turn of the event loop:
    // keys that arrive together compute only the last text, and the list is
    // still made before the frame that paints the keystroke. Enter never
    // waits.
    static constexpr int kSettleMs = 0;

    explicit CommandPaletteState(QObject* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    int selectedIndex() const { return selected_; }
    int selectedRow() const;
    PaletteRowList* rows() { return &rows_; }
    const QList<PaletteHit>& hits() const { return hits_; }
    int hitCount() const { return static_cast<int>(hits_.size()); }
    int countedHits() const;
    QString countLabel() const;
    // Whether a keystroke's list is still to be computed.
    bool pending() const { return settle_.isActive(); }

    // A fresh panel: empty text, the suggestions, the first one selected,
    // ready to run one hit. The view calls it each time it opens.
    Q_INVOKABLE void reset();
    // The next or previous hit; never beyond either end.
    Q_INVOKABLE void moveDown();
    Q_INVOKABLE void moveUp();
    // The pointer is over a hit's row at `scenePos`. Only a pointer that has
    // moved selects: rows that appear under a resting pointer (at opening,
    // after a keystroke) leave the selection where the keys put it.
    Q_INVOKABLE void hover(int hitIndex, QPointF scenePos);
    // Enter: runs the selected hit of the text as it stands; nothing with an
    // empty list.
    Q_INVOKABLE void runSelected();
    // A click: runs that hit, whichever is selected.
    Q_INVOKABLE void activate(int hitIndex);
    // Computes the pending keystroke's list now.
    Q_INVOKABLE void flush();

Q_SIGNALS:
    void textChanged();
    void selectedIndexChanged();
    void selectedRowChanged();
    void hitsChanged();
    // The panel closes; sent before the hit's action runs.
    void closeRequested();

protected:
    void refresh() override;

private:
    void rebuild();
    void setSelected(int index);
    QColor tintOf(const PaletteHit& hit) const;

    QString text_;
    // The names matched at every keystroke, read at the first list of an
    // opening and kept until the next.
    std::optional<PaletteCatalog> catalog_;
    QList<PaletteHit> hits_;
    int selected_ = 0;
    // Set once a hit has run: one opening runs at most one hit, however many
    // key or click events reach the panel before it has gone.
    bool spent_ = false;
    // Where the pointer was last seen over a row; none since the opening.
    std::optional<QPointF> pointer_;
    PaletteRowList rows_;
    QTimer settle_;
};

} // namespace kalimor
