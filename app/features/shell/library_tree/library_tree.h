#pragma once

// The library tree's C++ side: the left pane's rows (the full tree or the
// filter results), the Quran block's surahs, the translations menu, and the
// clicks that open tabs. The filter and the open blocks live in two
// application-wide cells (WorkspaceProviders), so a tree made again when the
// pane shows again finds them as they were. The lists come from the
// repository once, when the databases are ready: the content does not change
// while the program runs, and typing in the filter asks no query. The view
// is LibraryTree.qml beside this file.

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "app/data/models.h"
#include "app/features/shell/library_tree/tree_rows.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

class LibraryTreeState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kalimor::LibraryTreeRows* rows READ rows CONSTANT)
    // The surah leaves inside the Quran block, a list of their own.
    Q_PROPERTY(kalimor::LibraryTreeRows* quranSurahs READ quranSurahs CONSTANT)
    Q_PROPERTY(kalimor::TreeTranslationList* translations READ translations CONSTANT)
    // The filter as typed, for a field made anew.
    Q_PROPERTY(QString filterText READ filterText NOTIFY filterTextChanged)
    // The desktop asks for no animation: blocks open and close at once.
    Q_PROPERTY(bool reducedMotion READ reducedMotion CONSTANT)
    Q_PROPERTY(int quranBlockHeight READ quranBlockHeight CONSTANT)

public:
    static constexpr int kQuranBlockHeight = 322;

    explicit LibraryTreeState(QObject* parent = nullptr);

    LibraryTreeRows* rows() { return &rows_; }
    LibraryTreeRows* quranSurahs() { return &quranSurahs_; }
    TreeTranslationList* translations() { return &translations_; }
    QString filterText() const;
    bool reducedMotion() const { return reducedMotion_; }
    static int quranBlockHeight() { return kQuranBlockHeight; }
    // Whether the lists have been read.
    bool loaded() const { return loaded_; }

    // The field's text changed: stored as typed.
    Q_INVOKABLE void setFilter(const QString& text);
    // A category header was clicked: its block opens or closes.
    Q_INVOKABLE void toggleCategory(const QString& slug);
    // A leaf of `rows` was clicked; other rows do nothing.
    Q_INVOKABLE void activate(int row);
    // A surah leaf of the Quran block was clicked.
    Q_INVOKABLE void activateSurah(int row);
    // The box of `key` was ticked or cleared; whether the key is selected
    // afterwards (the last selected translation stays).
    Q_INVOKABLE bool toggleTranslation(const QString& key, bool ticked);

Q_SIGNALS:
    void filterTextChanged();

protected:
    void refresh() override;
    void watchContext(ScreenContext& ctx) override;

private:
    void load();
    void rebuildRows();
    void rebuildTranslations();
    void open(const TreeRow& row);
    QString surahName(int surah) const;

    LibraryTreeRows rows_;
    LibraryTreeRows quranSurahs_;
    TreeTranslationList translations_;
    TreeContent content_;
    std::vector<TranslationInfo> listed_;
    bool loaded_ = false;
    bool reducedMotion_ = false;
};

} // namespace kalimor
