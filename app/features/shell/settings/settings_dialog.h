#pragma once

// The settings dialog's C++ side: the account card's texts, the translation
// lines and their toggle, the font scale as the slider shows and writes it,
// and the sign-out. Theme, script and word audio are written by the view
// straight into their cells (`Theme.appTheme`, `QuranState`). The view is
// SettingsDialog.qml beside this file, opened by `AppSettings.show`.

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "app/data/models.h"
#include "app/ui/dialog_opener.h"
#include "app/features/shell/settings/settings_rules.h"
#include "app/core/record_list_model.h"
#include "app/ui/screen/screen_controller.h"

class QQuickItem;

namespace kalimor {

// Roles: caption (a language caption rather than a translation), key (the
// translation's key, or the language code of a caption), text, checked.
class SettingsTranslationList : public RecordList<TranslationLine> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The translation lines come from the settings dialog")
public:
    enum Role { CaptionRole = Qt::UserRole + 1, KeyRole, TextRole, CheckedRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const TranslationLine& line, int role) const override;
    QString keyOf(const TranslationLine& line) const override
    {
        return (line.caption ? QStringLiteral("lang:") : QStringLiteral("key:")) + line.key;
    }
};

class SettingsDialogState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString avatarLetter READ avatarLetter NOTIFY accountChanged)
    Q_PROPERTY(QString accountName READ accountName NOTIFY accountChanged)
    // Empty when the account has no e-mail address.
    Q_PROPERTY(QString accountEmail READ accountEmail NOTIFY accountChanged)
    Q_PROPERTY(double sliderMin READ sliderMin CONSTANT)
    Q_PROPERTY(double sliderMax READ sliderMax CONSTANT)
    // Where the slider's handle stands for the stored scale.
    Q_PROPERTY(double sliderValue READ sliderValue NOTIFY fontScaleChanged)
    // The stored scale in per cent, "100 %".
    Q_PROPERTY(QString scalePercent READ scalePercentText NOTIFY fontScaleChanged)
    Q_PROPERTY(kalimor::SettingsTranslationList* translations READ translations CONSTANT)

public:
    explicit SettingsDialogState(QObject* parent = nullptr);

    QString avatarLetter() const;
    QString accountName() const;
    QString accountEmail() const;
    double sliderMin() const { return kSliderMinScale; }
    double sliderMax() const { return kSliderMaxScale; }
    double sliderValue() const;
    QString scalePercentText() const;
    SettingsTranslationList* translations() { return &translations_; }

    // The user moved the slider to `position`: stores it as the font scale.
    // Only the slider's own moves come here, so showing a scale outside the
    // slider's range never rewrites it.
    Q_INVOKABLE void moveSlider(double position);
    // The box of `key` became ticked or cleared.
    Q_INVOKABLE void toggleTranslation(const QString& key, bool ticked);
    // Signs out into the first-run flow, then asks the view to close.
    Q_INVOKABLE void signOut();

Q_SIGNALS:
    void accountChanged();
    void fontScaleChanged();
    void closeRequested();

protected:
    void refresh() override;

private:
    void watchContext();
    std::optional<QString> name() const;

    SettingsTranslationList translations_;
    std::vector<TranslationInfo> listed_;
    QList<QMetaObject::Connection> links_;
};

// `AppSettings.show(item)` opens the settings dialog over the item's window.
class AppSettings : public DialogOpener {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit AppSettings(QObject* parent = nullptr);
    Q_INVOKABLE void show(QQuickItem* viewContext) { open(viewContext); }
};

} // namespace kalimor
