#pragma once

// The commentary panel beside the forty-hadith collection: the paragraphs
// of the classical commentary on one hadith, each markable under
// "sharh:jami:<number>:<paragraph index>". The commentary is found by the
// hadith's number alone. The view is SharhPanel.qml beside this file.

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/core/record_list_model.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

// One paragraph: its place in the commentary and its text.
struct SharhParagraph {
    int hadithNo = 0;
    int index = 0;
    QString content;

    QString docKey() const;
    bool operator==(const SharhParagraph&) const = default;
};

// Roles: content (the paragraph's text), docKey ("sharh:jami:<n>:<i>").
class SharhParagraphList : public RecordList<SharhParagraph> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The paragraphs come from the commentary panel")
public:
    enum Role { ContentRole = Qt::UserRole + 1, DocKeyRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const SharhParagraph& paragraph, int role) const override;
    QString keyOf(const SharhParagraph& paragraph) const override { return paragraph.docKey(); }
};

class SharhPanelState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The number of the hadith whose commentary is shown.
    Q_PROPERTY(int hadithNo READ hadithNo WRITE setHadithNo NOTIFY hadithNoChanged)
    Q_PROPERTY(kalimor::SharhParagraphList* paragraphs READ paragraphs CONSTANT)
    // The commentary work's title and the line under it.
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString byline READ byline NOTIFY hadithNoChanged)
    // Read, and nothing found.
    Q_PROPERTY(bool empty READ empty NOTIFY changed)

public:
    explicit SharhPanelState(QObject* parent = nullptr);

    int hadithNo() const { return hadithNo_; }
    void setHadithNo(int hadithNo);
    SharhParagraphList* paragraphs() { return &paragraphs_; }
    static QString title();
    QString byline() const;
    bool empty() const { return loaded_ && paragraphs_.count() == 0; }

Q_SIGNALS:
    void hadithNoChanged();
    void changed();

protected:
    void refresh() override;

private:
    int hadithNo_ = 0;
    bool loaded_ = false;
    SharhParagraphList paragraphs_;
};

} // namespace kalimor
