#include "studio/kit/sound/check/WordAccuracy.h"

#include <algorithm>
#include <numeric>

namespace studio::sound {
namespace {

/// The fewest words to put in, leave out or change to turn `said` into `heard`.
int editsBetween(const Words& said, Words::const_iterator heard, Words::const_iterator end, const SameWord& same)
{
    std::vector<int> row(std::size_t(end - heard) + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const std::string& word : said) {
        int diagonal = row[0]++;
        for (std::size_t j = 1; j < row.size(); ++j) {
            const int next =
                std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same(word, heard[long(j) - 1]) ? 0 : 1)});
            diagonal = row[j];
            row[j] = next;
        }
    }
    return row.back();
}

} // namespace

Hearing hearingOf(const Words& opening, const Words& line, const Words& heard, const SameWord& same)
{
    int fewest = -1, openingErrors = 0, lineErrors = 0;
    for (auto split = heard.begin();; ++split) {
        const int forOpening = editsBetween(opening, heard.begin(), split, same);
        const int forLine = editsBetween(line, split, heard.end(), same);
        // Of splits that are as good, the one that leaves the opening as it was, for it is always heard well.
        if (const int total = forOpening + forLine;
            fewest < 0 || total < fewest || (total == fewest && forOpening < openingErrors)) {
            fewest = total;
            openingErrors = forOpening;
            lineErrors = forLine;
        }
        if (split == heard.end())
            break;
    }
    return {int(line.size()), lineErrors};
}

} // namespace studio::sound
