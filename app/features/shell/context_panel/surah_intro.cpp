#include "app/features/shell/context_panel/surah_intro.h"

#include "app/core/edge.h"
#include "app/data/repo.h"
#include "app/l10n/strings.h"
#include "app/state/quran_providers.h"
#include "app/state/workspace_providers.h"

namespace kalimor {

ContextPanelIntroState::ContextPanelIntroState(QObject* parent) : ScreenController(parent) {}

QString ContextPanelIntroState::juzLabel()
{
    return S::juz().toUpper();
}

QString ContextPanelIntroState::pageLabel()
{
    return S::page().toUpper();
}

void ContextPanelIntroState::refresh()
{
    rebuild();
}

void ContextPanelIntroState::watchContext(ScreenContext& ctx)
{
    watch(ctx.workspace().tabsProvider.cell(), "ContextPanelIntroState::rebuild", [this] { rebuild(); });
}

void ContextPanelIntroState::rebuild()
{
    const std::optional<int> wanted = context() ? context()->workspace().tabsProvider.get().active().surah
                                                : std::nullopt;
    const int number = wanted && isValidSurah(*wanted) && hasRepo() ? *wanted : 0;
    // Every write of the tabs (a Quran tab following the reader's scroll)
    // lands here; the same surah reads nothing again.
    if (readFor_ == number)
        return;
    surah_ = 0;
    nameAr_.clear();
    title_.clear();
    revelation_.clear();
    verseCount_.clear();
    juz_.clear();
    page_.clear();
    if (number > 0) {
        Repo& repo = context()->repo();
        reads_.setRepo(&repo);
        // A surah the content lacks gets the hint.
        if (const Surah* s = reads_.surah(number)) {
            const JuzPage at = repo.locate(number, 1);
            surah_ = number;
            nameAr_ = S::tafsirSurahPrefix() + s->nameAr;
            title_ = S::tabSurahTitle(s->id, s->nameDe);
            revelation_ = s->revelationDe();
            verseCount_ = QString::number(s->ayahCount);
            juz_ = QString::number(at.juz);
            page_ = QString::number(at.page);
        }
    }
    // Only a read that went through counts: after a failure the next
    // rebuild tries again.
    readFor_ = number;
    Q_EMIT changed();
}

} // namespace kalimor
