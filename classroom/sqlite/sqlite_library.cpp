/*
 * Loads the system's SQLite at run time and fills a table of function pointers from it. Sqlite()
 * runs Load once and returns the same pointer from then on, so callers go through the table and
 * must be ready for null.
 */
#include "classroom/sqlite/sqlite_library.h"

#include <dlfcn.h>

namespace {

// The pointer's type is deduced from the table's field, so the cast follows the declaration in
// sqlite3.h.
template <typename Function>
bool Take(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The library's handle is never closed: what it made may live as long as the program.
SqliteLibrary* Load() {
    // RTLD_LOCAL keeps the library's symbols from being used to resolve those of libraries loaded
    // later.
    void* library = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return nullptr;
    static SqliteLibrary api;
    // One missing function makes the whole library count as absent, so no caller meets a
    // half-filled table.
    const bool all = Take(library, "sqlite3_open_v2", api.open_v2) &&
                     Take(library, "sqlite3_close_v2", api.close_v2) &&
                     Take(library, "sqlite3_db_config", api.db_config) &&
                     Take(library, "sqlite3_limit", api.limit) &&
                     Take(library, "sqlite3_progress_handler", api.progress_handler) &&
                     Take(library, "sqlite3_exec", api.exec) &&
                     Take(library, "sqlite3_deserialize", api.deserialize) &&
                     Take(library, "sqlite3_prepare_v2", api.prepare_v2) &&
                     Take(library, "sqlite3_prepare_v3", api.prepare_v3) &&
                     Take(library, "sqlite3_step", api.step) &&
                     Take(library, "sqlite3_finalize", api.finalize) &&
                     Take(library, "sqlite3_errcode", api.errcode) &&
                     Take(library, "sqlite3_errmsg", api.errmsg) &&
                     Take(library, "sqlite3_memory_used", api.memory_used) &&
                     Take(library, "sqlite3_column_count", api.column_count) &&
                     Take(library, "sqlite3_column_type", api.column_type) &&
                     Take(library, "sqlite3_column_int64", api.column_int64) &&
                     Take(library, "sqlite3_column_double", api.column_double) &&
                     Take(library, "sqlite3_column_text", api.column_text) &&
                     Take(library, "sqlite3_column_bytes", api.column_bytes);
    return all ? &api : nullptr;
}

}  // namespace

const SqliteLibrary* Sqlite() {
    // A static local is initialised once even when threads arrive together. A failed load is
    // remembered too and not tried again.
    static SqliteLibrary* const loaded = Load();
    return loaded;
}
