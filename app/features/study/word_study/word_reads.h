#pragma once

// The reads of the word and root screens, kept for the life of one screen.
// The content databases never change while the program runs, so a root's
// occurrences or a word's sense read once stay right; a keystroke in a filter
// then works on memory instead of running the queries again.

#include <QHash>
#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "app/data/models.h"
#include "app/data/repo.h"

namespace kalimor {

class WordReads {
public:
    WordReads() = default;

    // Forgets everything when the screen is given another Repo (a test, or
    // databases opened anew).
    void setRepo(Repo* repo);
    Repo* repo() const { return repo_; }

    // Every word with the root, in Quran order, at most `limit`. A shorter
    // limit is answered from a longer list already read.
    std::span<const QuranWord> wordsByRoot(const QString& rootBw, int limit);
    const std::vector<Repo::LexiconLine>& lexiconForRoot(const QString& rootBw);
    int rootCount(const QString& rootBw);
    const std::optional<WordSense>& lookupWord(const QString& text);
    const std::optional<WordArticle>& wordArticleByText(const QString& text);
    // The surah of a number, or null when the content lacks it.
    const Surah* surah(int number);

private:
    struct Occurrences {
        int limit = 0;
        std::vector<QuranWord> words;
    };

    Repo* repo_ = nullptr;
    QHash<QString, Occurrences> occurrences_;
    QHash<QString, std::vector<Repo::LexiconLine>> lexicon_;
    QHash<QString, int> counts_;
    QHash<QString, std::optional<WordSense>> senses_;
    QHash<QString, std::optional<WordArticle>> articles_;
    std::optional<QHash<int, Surah>> surahs_;
};

} // namespace kalimor
