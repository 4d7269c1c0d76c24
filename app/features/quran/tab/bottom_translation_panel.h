#pragma once

// The panel under the reader in the Arabic layout: the user's selected
// translations of the context verse, each as markable text. The reader opens
// it (the open flag) when a verse is chosen; only its close button shuts it.
// Hiding it for another reason (another layout, no context verse) leaves the
// flag as it is, so it shows again when those return. The view is
// BottomTranslationPanel.qml beside this file.

#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "app/core/cell.h"
#include "app/core/record_list_model.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

// One selected translation that has a text for the verse.
struct PanelTranslation {
    QString key;
    QString name;
    QString text;
    // "trans:<key>:<surah>:<ayah>", under which its markings are stored.
    QString docKey;
    bool operator==(const PanelTranslation&) const = default;
};

// Roles: key, name (the translation's name), text, docKey.
class PanelTranslationList : public RecordList<PanelTranslation> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The panel's translations come from the bottom translation panel")
public:
    enum Role { KeyRole = Qt::UserRole + 1, NameRole, TextRole, DocKeyRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const PanelTranslation& entry, int role) const override;
    // A row is one translation, whatever the verse: at the next verse it
    // keeps its delegate and takes the new text. Keyed by the verse, every
    // jump made the rows' delegates anew (their marking views and menus),
    // which cost more than the jump itself. A translation is listed once.
    QString keyOf(const PanelTranslation& entry) const override { return entry.key; }
};

class BottomTranslationPanelState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The layout is arabic, a context verse is set, the panel is open and the
    // databases are open.
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    // "Die Kuh 2:255". Kept while the panel closes, so that it folds away
    // with what it showed.
    Q_PROPERTY(QString badge READ badge NOTIFY badgeChanged)
    Q_PROPERTY(kalimor::PanelTranslationList* entries READ entries CONSTANT)
    // The translations' text size: 15 scaled by the font scale.
    Q_PROPERTY(qreal textPixelSize READ textPixelSize NOTIFY textPixelSizeChanged)

public:
    static constexpr qreal kMaxHeight = 240;
    static constexpr qreal kTextPixels = 15;

    explicit BottomTranslationPanelState(QObject* parent = nullptr);

    bool shown() const { return shown_; }
    QString badge() const { return badge_; }
    PanelTranslationList* entries() { return &entries_; }
    qreal textPixelSize() const { return textPixelSize_; }

    // The close button: sets the open flag to false.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void shownChanged();
    void badgeChanged();
    void textPixelSizeChanged();

protected:
    void refresh() override;
    void watchContext(ScreenContext& ctx) override;

private:
    void rebuild();

    bool shown_ = false;
    QString badge_;
    qreal textPixelSize_ = kTextPixels;
    PanelTranslationList entries_;
};

} // namespace kalimor
