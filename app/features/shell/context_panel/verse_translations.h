#pragma once

// The translation section of the context panel: the selected translations
// of the context verse in the selection's order, each as markable text under
// "trans:<key>:<surah>:<ayah>" (the key the bottom panel and the notes
// centre use too), and the menu that ticks translations in and out of the
// selection. The view is ContextPanelTranslations.qml.

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "app/core/cell.h"
#include "app/data/models.h"
#include "app/features/quran/tab/bottom_translation_panel.h"
#include "app/core/record_list_model.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

// One entry of the translation menu.
struct TranslationChoice {
    QString key;
    QString name;
    bool ticked = false;
    bool operator==(const TranslationChoice&) const = default;
};

// Roles: key, name, ticked (whether it is selected).
class TranslationChoiceList : public RecordList<TranslationChoice> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The translation menu comes from the context panel")
public:
    enum Role { KeyRole = Qt::UserRole + 1, NameRole, TickedRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const TranslationChoice& choice, int role) const override;
    QString keyOf(const TranslationChoice& choice) const override { return choice.key; }
};

class ContextPanelTranslationsState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The selected translations that have a text for the verse.
    Q_PROPERTY(kalimor::PanelTranslationList* entries READ entries CONSTANT)
    // Every translation but the Turkish ones, in the content's order.
    Q_PROPERTY(kalimor::TranslationChoiceList* choices READ choices CONSTANT)

public:
    explicit ContextPanelTranslationsState(QObject* parent = nullptr);

    PanelTranslationList* entries() { return &entries_; }
    TranslationChoiceList* choices() { return &choices_; }

    // A menu entry was ticked or cleared: the selection gains or loses the
    // key (never its last one) and keeps the content's order, in which a
    // selected Turkish key keeps its place among the others.
    Q_INVOKABLE void setTicked(const QString& key, bool ticked);

protected:
    void refresh() override;
    void watchContext(ScreenContext& ctx) override;

private:
    void rebuild();
    const std::vector<TranslationInfo>& translations();

    PanelTranslationList entries_;
    TranslationChoiceList choices_;
    // The content never changes while the program runs.
    Repo* readFrom_ = nullptr;
    std::vector<TranslationInfo> translations_;
};

} // namespace kalimor
