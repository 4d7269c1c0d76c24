/*
 * Answers each read from a cache in front of the repo: a miss runs the query and stores what it
 * gave, even an empty result, so a word without a sense is looked up once. Without a repo the
 * reads return empty values and store nothing. The spans, references and pointers handed out lead
 * into these caches, so they must not be kept across a `setRepo` with another repo.
 */
#include "app/features/study/word_study/word_reads.h"

#include <algorithm>

namespace kalimor {

void WordReads::setRepo(Repo* repo) {
    if (repo == repo_) return;
    repo_ = repo;
    occurrences_.clear();
    lexicon_.clear();
    counts_.clear();
    senses_.clear();
    articles_.clear();
    surahs_.reset();
}

std::span<const QuranWord> WordReads::wordsByRoot(const QString& rootBw, int limit) {
    if (!repo_ || limit <= 0) return {};
    auto it = occurrences_.find(rootBw);
    // A list read with a smaller limit than asked may have been cut short.
    const bool complete = it != occurrences_.end()
                          && (it->limit >= limit || int(it->words.size()) < it->limit);
    // Asked for 50 after a read with limit 20 that gave 20 words, the list may be cut and is read
    // again; had it given 12, the root has no more words and the list serves a higher limit too.
    if (!complete) {
        it = occurrences_.insert(rootBw, Occurrences{limit, repo_->wordsByRoot(rootBw, limit)});
    }
    const std::span<const QuranWord> all(it->words);
    return all.first(std::min<std::size_t>(all.size(), std::size_t(limit)));
}

// The reference names a hash entry, which a later insert for another root can move, so use it
// before the next call.
const std::vector<Repo::LexiconLine>& WordReads::lexiconForRoot(const QString& rootBw) {
    static const std::vector<Repo::LexiconLine> none;
    if (!repo_) return none;
    auto it = lexicon_.find(rootBw);
    if (it == lexicon_.end()) it = lexicon_.insert(rootBw, repo_->lexiconForRoot(rootBw));
    return *it;
}

int WordReads::rootCount(const QString& rootBw) {
    if (!repo_) return 0;
    auto it = counts_.find(rootBw);
    if (it == counts_.end()) it = counts_.insert(rootBw, repo_->rootCount(rootBw));
    return *it;
}

const std::optional<WordSense>& WordReads::lookupWord(const QString& text) {
    static const std::optional<WordSense> none;
    if (!repo_) return none;
    auto it = senses_.find(text);
    if (it == senses_.end()) it = senses_.insert(text, repo_->lookupWord(text));
    return *it;
}

const std::optional<WordArticle>& WordReads::wordArticleByText(const QString& text) {
    static const std::optional<WordArticle> none;
    if (!repo_) return none;
    auto it = articles_.find(text);
    if (it == articles_.end()) it = articles_.insert(text, repo_->wordArticleByText(text));
    return *it;
}

const Surah* WordReads::surah(int number) {
    if (!repo_) return nullptr;
    // The optional tells a table not read yet from an empty one, which is not read again.
    if (!surahs_) {
        surahs_.emplace();
        for (const Surah& s : repo_->surahs()) surahs_->insert(s.id, s);
    }
    auto it = surahs_->constFind(number);
    return it == surahs_->constEnd() ? nullptr : &*it;
}

} // namespace kalimor
