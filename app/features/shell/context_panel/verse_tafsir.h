#pragma once

// The tafsir section of the context panel: a collapsible section (closed at
// every start) with one chip per commentary and, while open, the chosen
// commentary's text of the context verse as markable text under
// "tafsir:<key>:<surah>:<ayah>". The chosen commentary is the one
// `tafsirKeyProvider` names, else the first; a key the content lacks is left
// in the cell. The view is ContextPanelTafsir.qml.

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "app/core/cell.h"
#include "app/data/models.h"
#include "app/features/study/word_study/word_reads.h"
#include "app/core/record_list_model.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

struct TafsirChoice {
    QString key;
    QString label;
    bool selected = false;
    bool operator==(const TafsirChoice&) const = default;
};

// Roles: key, label (the short title), selected (the commentary shown).
class TafsirChoiceList : public RecordList<TafsirChoice> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tafsir chips come from the context panel")
public:
    enum Role { KeyRole = Qt::UserRole + 1, LabelRole, SelectedRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const TafsirChoice& choice, int role) const override;
    QString keyOf(const TafsirChoice& choice) const override { return choice.key; }
};

class ContextPanelTafsirState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // Whether the section stands: the content has a commentary.
    Q_PROPERTY(bool available READ available NOTIFY changed)
    Q_PROPERTY(bool open READ open NOTIFY changed)
    // "TAFSIR".
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(kalimor::TafsirChoiceList* sources READ sources CONSTANT)
    Q_PROPERTY(QString currentKey READ currentKey NOTIFY changed)
    // While open: whether the commentary has a text for the verse, the text
    // and its document key.
    Q_PROPERTY(bool hasText READ hasText NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString docKey READ docKey NOTIFY changed)
    // The commentary is Arabic: right to left in Amiri.
    Q_PROPERTY(bool arabic READ arabic NOTIFY changed)

public:
    explicit ContextPanelTafsirState(QObject* parent = nullptr);

    bool available() const { return !currentKey_.isEmpty(); }
    bool open() const { return open_; }
    static QString label();
    TafsirChoiceList* sources() { return &sources_; }
    QString currentKey() const { return currentKey_; }
    bool hasText() const { return !text_.isEmpty(); }
    QString text() const { return text_; }
    QString docKey() const { return docKey_; }
    bool arabic() const { return arabic_; }

    // The section's header: opens or closes it.
    Q_INVOKABLE void toggleOpen();
    // A chip: that commentary becomes the chosen one.
    Q_INVOKABLE void choose(const QString& key);
    // A tafsir tab of the chosen commentary at the verse.
    Q_INVOKABLE void openInTab();

Q_SIGNALS:
    void changed();

protected:
    void refresh() override;
    void watchContext(ScreenContext& ctx) override;

private:
    void rebuild();

    WordReads reads_;
    Repo* readFrom_ = nullptr;
    std::vector<TafsirInfo> tafsirs_;
    TafsirChoiceList sources_;
    bool open_ = false;
    QString currentKey_;
    QString currentTitle_;
    QString text_;
    QString docKey_;
    bool arabic_ = false;
};

} // namespace kalimor
