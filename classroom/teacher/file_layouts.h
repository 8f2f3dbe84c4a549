// The layouts the teacher's reading accepts in a pupil's file: a segment's, and each layout a
// legacy "<login>.mojiclass" of an older game had, every one rebuilt in memory from the
// statements that make it, so that a file is compared with what SQLite itself made of them.
#pragma once

#include <QString>

#include <vector>

#include "classroom/sqlite/checked_database.h"

struct FileLayout {
    int version = 0;  // a legacy file's PRAGMA user_version; 0 for a segment
    MadeLayout made;

    // Whether the layout's `table` has `column`.
    bool Has(const char* table, const char* column) const;
    // A table's columns in order; empty for a table it lacks.
    const std::vector<QString>& Columns(const char* table) const;
};

class FileLayouts {
  public:
    FileLayouts();

    const FileLayout& Segment() const { return segment_; }
    // The legacy layout of `version` whose schema is `schema` exactly; null when none is.
    const FileLayout* Legacy(int version, const std::vector<SchemaEntry>& schema) const;
    // Whether every layout could be made: false only where SQLite itself fails.
    bool Made() const { return made_; }

  private:
    FileLayout segment_;
    std::vector<FileLayout> legacy_;
    bool made_ = true;
};
