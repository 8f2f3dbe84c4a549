// SQLite's own interface, from the system's library loaded the first time a pupil's file is
// read rather than when the game starts: a game that never reads a class folder never maps
// it before its record opens.
#pragma once

#include <sqlite3.h>

struct SqliteLibrary {
    decltype(&sqlite3_open_v2) open_v2;
    decltype(&sqlite3_close_v2) close_v2;
    decltype(&sqlite3_db_config) db_config;
    decltype(&sqlite3_limit) limit;
    decltype(&sqlite3_progress_handler) progress_handler;
    decltype(&sqlite3_exec) exec;
    decltype(&sqlite3_deserialize) deserialize;
    decltype(&sqlite3_prepare_v2) prepare_v2;
    decltype(&sqlite3_prepare_v3) prepare_v3;
    decltype(&sqlite3_step) step;
    decltype(&sqlite3_finalize) finalize;
    decltype(&sqlite3_errcode) errcode;
    decltype(&sqlite3_errmsg) errmsg;
    decltype(&sqlite3_memory_used) memory_used;
    decltype(&sqlite3_column_count) column_count;
    decltype(&sqlite3_column_type) column_type;
    decltype(&sqlite3_column_int64) column_int64;
    decltype(&sqlite3_column_double) column_double;
    decltype(&sqlite3_column_text) column_text;
    decltype(&sqlite3_column_bytes) column_bytes;
};

// The library, loaded on the first call (from any thread) and kept for the run; null when the
// system has no SQLite library of the version the game was built with.
const SqliteLibrary* Sqlite();
