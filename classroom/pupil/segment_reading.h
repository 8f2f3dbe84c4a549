// A segment of the pupil's read back from its bytes for a merge: its rows, when it is laid
// out exactly as a segment, belongs to the pupil, and holds only codes this program writes
// the same again (a newer game's segment is left as it is rather than merged with a loss).
#pragma once

#include <QByteArray>
#include <QString>

#include "classroom/segments/segment_writer.h"

// Adds the segment's games, mistakes and pairs to those of `content`; its tier and the
// segments it replaces are not taken. False, with `content` as it was, when the bytes are
// not such a segment of `login`'s.
bool ReadSegmentRows(const QByteArray& bytes, const QString& login, SegmentContent& content);
