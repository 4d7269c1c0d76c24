#pragma once

// The first-run flow's C++ side: the step logic of the flow, the sign-in form
// of the account step and the choices of the preferences step. The view is
// OnboardingFlow.qml beside this file.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

#include "app/state/account/outcome.h"
#include "app/core/record_list_model.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

// The build's settings of the sign-in form: the demo account's e-mail and
// password it is pre-filled with, and the example shown in an empty e-mail
// field. Empty settings leave the fields empty.
struct SignInSettings {
    QString demoEmail;
    QString demoPassword;
    QString emailHint;
};
SignInSettings signInSettings();

// The flow: which of its four steps shows (welcome 0, tour 1, account 2,
// preferences 3). It reads the account once, when it is complete: a user who
// is done with onboarding (a first installation counts as done) starts at the
// account step, anyone else at the welcome step.
class OnboardingFlowState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int step READ step NOTIFY stepChanged)

public:
    static constexpr int kStepCount = 4;
    // From this window width on, the brand panel stands beside the steps.
    static constexpr qreal kBrandPanelMinWidth = 880;

    using ScreenController::ScreenController;

    int step() const { return step_; }
    // One step on, never past the last one.
    Q_INVOKABLE void next();
    static bool brandPanelFits(qreal windowWidth) { return windowWidth >= kBrandPanelMinWidth; }
    Q_INVOKABLE bool showsBrandPanel(qreal windowWidth) const { return brandPanelFits(windowWidth); }

Q_SIGNALS:
    void stepChanged();

protected:
    void refresh() override;

private:
    void setStep(int step);

    int step_ = 0;
    bool started_ = false;
};

// Why a sign-in form may not be sent, or none. The e-mail is the trimmed
// text; only "@" and "." are looked for, anywhere and in any order. The
// password counts UTF-16 code units, blanks included.
std::optional<QString> signInProblem(const QString& trimmedEmail, const QString& password);

// The account step's form. Idle → submitting (busy) → idle with a message,
// or advanced. A submission while busy is ignored; a message stays until the
// next submission.
class AccountStepForm : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    // The hint box announces a pre-filled demo account only when there is one.
    Q_PROPERTY(bool demoHintVisible READ demoHintVisible CONSTANT)
    Q_PROPERTY(QString emailHint READ emailHint CONSTANT)
    Q_PROPERTY(QString footnote READ footnote NOTIFY contextChanged)

public:
    // How a sign-in is sent; the account notifier's by default.
    using Submit = std::function<void(const QString& email, const QString& password, Done<Nothing> done)>;

    explicit AccountStepForm(QObject* parent = nullptr);
    AccountStepForm(SignInSettings settings, QObject* parent = nullptr);

    QString email() const { return email_; }
    void setEmail(const QString& email);
    QString password() const { return password_; }
    void setPassword(const QString& password);
    bool busy() const { return busy_; }
    QString errorMessage() const { return errorMessage_; }
    bool demoHintVisible() const { return !settings_.demoEmail.isEmpty(); }
    QString emailHint() const { return settings_.emailHint; }
    QString footnote() const;

    void setSubmit(Submit submit) { submit_ = std::move(submit); }

    Q_INVOKABLE void submit();

Q_SIGNALS:
    void emailChanged();
    void passwordChanged();
    void busyChanged();
    void errorMessageChanged();
    // The sign-in succeeded: the flow moves on.
    void advanced();

private:
    void setBusy(bool busy);
    void setErrorMessage(const QString& message);
    void finish(const Outcome<Nothing>& outcome);

    SignInSettings settings_;
    QString email_;
    QString password_;
    bool busy_ = false;
    QString errorMessage_;
    Submit submit_;
};

// One option of a choice group: what it writes, what it shows, and whether it
// is the chosen one.
struct PrefChoice {
    QString key;
    QString label;
    // The script card's font family or the appearance tile's icon.
    QString detail;
    bool selected = false;
    bool operator==(const PrefChoice&) const = default;
};

// The options of one group of the preferences step.
//   key       text   what a tap writes (a language code, a script name, a translation key …)
//   label     text   the chip's, card's or tile's label
//   detail    text   the script card's sample font, the appearance tile's icon name
//   selected  bool   the option in force
//   arabic    bool   the label is Arabic (set in Amiri)
class PrefChoiceModel : public RecordList<PrefChoice> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Choice groups come from the preferences step")
public:
    enum Role { KeyRole = Qt::UserRole + 1, LabelRole, DetailRole, SelectedRole, ArabicRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const PrefChoice& choice, int role) const override;
    QString keyOf(const PrefChoice& choice) const override { return choice.key; }
};

// The preferences step: seven groups of options, each showing the cell it
// writes, every tap written at once.
class PrefsStepChoices : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kalimor::PrefChoiceModel* languages READ languages CONSTANT)
    Q_PROPERTY(kalimor::PrefChoiceModel* scripts READ scripts CONSTANT)
    Q_PROPERTY(kalimor::PrefChoiceModel* themes READ themes CONSTANT)
    Q_PROPERTY(kalimor::PrefChoiceModel* translations READ translations CONSTANT)
    Q_PROPERTY(kalimor::PrefChoiceModel* tafsirs READ tafsirs CONSTANT)
    Q_PROPERTY(kalimor::PrefChoiceModel* layouts READ layouts CONSTANT)
    Q_PROPERTY(kalimor::PrefChoiceModel* fontSizes READ fontSizes CONSTANT)

public:
    explicit PrefsStepChoices(QObject* parent = nullptr);

    PrefChoiceModel* languages() { return &languages_; }
    PrefChoiceModel* scripts() { return &scripts_; }
    PrefChoiceModel* themes() { return &themes_; }
    PrefChoiceModel* translations() { return &translations_; }
    PrefChoiceModel* tafsirs() { return &tafsirs_; }
    PrefChoiceModel* layouts() { return &layouts_; }
    PrefChoiceModel* fontSizes() { return &fontSizes_; }

    Q_INVOKABLE void chooseLanguage(const QString& code);
    Q_INVOKABLE void chooseScript(const QString& name);
    Q_INVOKABLE void chooseTheme(const QString& name);
    Q_INVOKABLE void chooseTranslation(const QString& key);
    Q_INVOKABLE void chooseTafsir(const QString& key);
    Q_INVOKABLE void chooseLayout(const QString& name);
    // The chip's key is its scale as text ("0.9", "1", "1.2", "1.4").
    Q_INVOKABLE void chooseFontSize(const QString& scale);
    // "Kalimor öffnen": done, with the language shown as chosen.
    Q_INVOKABLE void finish();
    // "Überspringen": done, without a language; every choice made stays.
    Q_INVOKABLE void skip();

protected:
    void refresh() override;
    void watchContext(ScreenContext& ctx) override;

private:
    void updateSelection();

    PrefChoiceModel languages_;
    PrefChoiceModel scripts_;
    PrefChoiceModel themes_;
    PrefChoiceModel translations_;
    PrefChoiceModel tafsirs_;
    PrefChoiceModel layouts_;
    PrefChoiceModel fontSizes_;
};

// The selection after a tap on a translation: the tapped key first, then the
// previously chosen keys without it, in their order.
QStringList translationsWithFirst(const QStringList& previous, const QString& key);
// Whether a font-size chip shows as chosen for the scale in force.
bool fontScaleMatches(double scale, double chip);

} // namespace kalimor
