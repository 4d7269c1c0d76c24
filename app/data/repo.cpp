/*
 * Creates Repo over a shared set of databases, refusing null, and reports the word cache's order.
 */
#include "app/data/repo.h"

#include <stdexcept>

namespace kalimor {

Repo::Repo(std::shared_ptr<KalimorDb> db) : db_(std::move(db))
{
    // Tests the member, since the move has emptied the parameter.
    if (!db_)
        throw std::invalid_argument("Repo needs open databases");
}

std::vector<int> Repo::cachedSurahs() const
{
    std::vector<int> out;
    out.reserve(wordCache_.size());
    for (const auto& [surah, words] : wordCache_)
        out.push_back(surah);
    return out;
}

} // namespace kalimor
