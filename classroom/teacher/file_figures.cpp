/*
 * Hashes texts into the keys that games are compared by, and sums tallies field by field in either
 * direction.
 */
#include "classroom/teacher/file_figures.h"

#include <algorithm>
#include <functional>

GameKey KeyOfGame(std::string_view text) {
    return std::hash<std::string_view>()(text);
}

GameKey KeyOfAssignment(const QString& id) {
    if (id.isEmpty())
        return 0;
    const QByteArray bytes = id.toUtf8();
    const GameKey key = KeyOfGame(std::string_view(bytes.constData(), bytes.size()));
    // 0 stands for no assignment, so an id whose hash happens to be 0 gets 1 instead.
    return key == 0 ? 1 : key;
}

void Tallies::Add(const Tallies& other, int sign) {
    pairs += sign * other.pairs;
    mistakes += sign * other.mistakes;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        kinds[k].pairs += sign * other.kinds[k].pairs;
        kinds[k].mistakes += sign * other.kinds[k].mistakes;
    }
    for (std::size_t e = 0; e < errors.size(); ++e)
        errors[e] += sign * other.errors[e];
    for (std::size_t k = 0; k < kindErrors.size(); ++k)
        for (std::size_t e = 0; e < kindErrors[k].size(); ++e)
            kindErrors[k][e] += sign * other.kindErrors[k][e];
    for (const auto& [expression, n] : other.missed) {
        int& count = missed[expression];
        count += sign * n;
        // Taking away leaves no entry at zero: 2 less 2 is erased, so the size of `missed` still
        // tells how many expressions are missed.
        if (count == 0)
            missed.erase(expression);
    }
}

// Right only while `keys` is sorted, as the reading leaves it.
bool FileFigures::Holds(GameKey key) const {
    return std::binary_search(keys.begin(), keys.end(), key);
}
