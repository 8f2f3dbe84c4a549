// Feeds arbitrary bytes to the ranking-file reader: it must never crash, always yield 75
// entries without a stored 0, and what it yields must save to a stable 900 bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ranking/ranking_bytes.h"

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    RankingTable table = ParseRanking(bytes);
    for (int i = 0; i < kRankEntries; ++i) {
        Require(table.rankTimes[i] != 0);
        // A name is empty or exactly a record's ten characters.
        Require(table.rankNames[i].isEmpty() || table.rankNames[i].size() == kNameChars);
    }
    QByteArray saved = FormatRanking(table);
    Require(saved.size() == kRankingBytes);
    // Saving what a save wrote changes nothing: names survive a round trip.
    Require(FormatRanking(ParseRanking(saved)) == saved);
    return 0;
}
