// The statistics window on a record file of its own, as the game hands it over: the record
// service on the file and the game's kit, made before the window and gone after it.
#pragma once

#include <QString>

#include "play/record/record_service.h"
#include "ui/record/game_window_kit.h"
#include "ui/record/statistics_window.h"

struct RecordOnFile {
    explicit RecordOnFile(const QString& path) : record(path) {}
    RecordService record;
    GameWindowKit kit;
};

class StatisticsWindowOnFile : private RecordOnFile, public StatisticsWindow {
  public:
    // The record at `path`; none when empty.
    StatisticsWindowOnFile(const QString& path, int level, int form)
        : RecordOnFile(path), StatisticsWindow(record, kit, level, form) {}
};
