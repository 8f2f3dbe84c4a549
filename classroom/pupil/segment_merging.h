// What keeps the number of a pupil's files in the class folder, and the bytes written for
// each game, from growing with the games: eight segments of one tier are merged into one of
// the next, which names them in `replaces`, and they are removed once it is there.
#pragma once

#include <QString>

#include <cstddef>
#include <vector>

#include "classroom/pupil/publish_state.h"
#include "classroom/pupil/segment_publishing.h"
#include "files/file_calls.h"

// Segments of one tier that make a merge.
constexpr int kSegmentsPerMerge = 8;

// The tier of a new segment of `games` games: the one merges of segments of a game each
// would have brought them to, so that the games of a long record put in at once are not
// merged again and again with a game or two.
int TierOfGames(std::size_t games);

struct MergeOutcome {
    int merges = 0;
    bool folderFailed = false;  // the folder could not be read or written: merged later
    bool recordFailed = false;
};

// Merges every full tier among `segments` (the folder's, as the state has them), lowest
// first, and removes what each merge replaced.
MergeOutcome MergeFullTiers(FileCalls& calls, PublishState& state, SegmentPublishing& publishing,
                            const QString& folder, const QString& login,
                            std::vector<SegmentState> segments);

// Removes from the folder the segments a merge replaced, then forgets them. False when the
// folder could not be reached, or the record written.
bool RemoveReplaced(FileCalls& calls, PublishState& state, const QString& folder,
                    const QStringList& names);
