#include "classroom/teacher/file_layouts.h"

#include "classroom/segments/segment_format.h"
#include "history/history_schema.h"

namespace {

// The one index the class copy of older games added to the record's layout, so that a
// game's pairs were found without reading through them.
const char kClassCopyIndex[] = "CREATE INDEX IF NOT EXISTS class_pairs_by_game ON pairs (game)";

std::vector<const char*> Statements(const char* const* list) {
    std::vector<const char*> statements;
    for (const char* const* s = list; *s != nullptr; ++s)
        statements.push_back(*s);
    return statements;
}

}  // namespace

bool FileLayout::Has(const char* table, const char* column) const {
    for (const QString& c : Columns(table))
        if (c == QLatin1String(column))
            return true;
    return false;
}

const std::vector<QString>& FileLayout::Columns(const char* table) const {
    static const std::vector<QString> none;
    for (const auto& [name, columns] : made.columns)
        if (name == QLatin1String(table))
            return columns;
    return none;
}

// Every layout the record had while older games copied it into the class folder, each with
// and without the class copy's index where the layout has pairs to index; the layouts after
// them are the own record's alone.
FileLayouts::FileLayouts() {
    segment_.made = LayoutMadeBy(Statements(kSegmentSchema));
    made_ = !segment_.made.schema.empty();
    std::vector<const char*> steps;
    for (int version = 1; version <= kLegacyFileLayout; ++version) {
        const std::vector<const char*> step = Statements(LayoutStepStatements(version - 1));
        steps.insert(steps.end(), step.begin(), step.end());
        FileLayout plain{version, LayoutMadeBy(steps)};
        made_ = made_ && !plain.made.schema.empty();
        const bool hasPairs = !plain.Columns("pairs").empty();
        legacy_.push_back(std::move(plain));
        if (hasPairs) {
            std::vector<const char*> indexed = steps;
            indexed.push_back(kClassCopyIndex);
            legacy_.push_back({version, LayoutMadeBy(indexed)});
        }
    }
}

const FileLayout* FileLayouts::Legacy(int version, const std::vector<SchemaEntry>& schema) const {
    for (const FileLayout& layout : legacy_)
        if (layout.version == version && layout.made.schema == schema)
            return &layout;
    return nullptr;
}
