// Feeds arbitrary bytes to the teacher's reading of one pupil's file, as a segment and as a
// legacy file: it must never crash nor run past its budget, and what it keeps of a file it
// reads must be what a game could have written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "classroom/teacher/file_reading.h"
#include "classroom/teacher/file_rows.h"

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

void RequireSane(const Tallies& t) {
    Require(t.pairs >= 0 && t.mistakes >= 0);
    int kinds = 0;
    for (const KindShare& k : t.kinds) {
        Require(k.pairs >= 0 && k.mistakes >= 0);
        kinds += k.pairs;
    }
    Require(kinds <= t.pairs);
    int errors = 0;
    for (int n : t.errors)
        errors += n;
    Require(errors == t.mistakes);
    for (const auto& [expression, n] : t.missed)
        Require(n > 0 && expression.first.size() <= 64 && expression.second.size() <= 64);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FileLayouts layouts;
    Require(layouts.Made());
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (FolderNameKind kind : {FolderNameKind::Segment, FolderNameKind::Legacy}) {
        ReadBudget budget;
        budget.cpu = std::chrono::milliseconds(500);
        CheckedDatabase db(bytes, budget);
        const FileReading reading =
            ReadFileFigures(db, layouts, {kind, QStringLiteral("eda"), {1, 2, 3}});
        Require(!reading.cancelled);
        if (reading.fault)
            continue;
        const FileFigures& f = reading.figures;
        Require(static_cast<int>(f.games.size()) <= kMostGamesInAFile);
        Require(static_cast<int>(f.keys.size()) <= kMostKeysInAFile);
        for (std::size_t i = 1; i < f.keys.size(); ++i)
            Require(f.keys[i - 1] < f.keys[i]);
        for (const KeptGame& g : f.games) {
            Require(g.seconds >= 0 && g.seconds <= kLargestSeconds);
            Require(g.board >= 0 && g.board <= 999999);
            Require(g.mistakes >= 0 && g.undos >= 0);
            Require(f.Holds(g.key));
            Require(!g.inPlay || kind == FolderNameKind::Legacy);
        }
        RequireSane(f.totals);
        for (const auto& [key, own] : f.detail) {
            Require(f.Holds(key));
            RequireSane(own);
        }
        Require(kind == FolderNameKind::Segment || f.replaces.isEmpty());
    }
    return 0;
}
