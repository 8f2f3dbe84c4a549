// The game's own start-up, ended right after the main window's first paint.
#include <QMainWindow>

#include "app/start_up.h"
#include "bench/ui/quit_after_first_paint.h"

int main(int argc, char** argv) {
    return RunProgram(argc, argv, [](QMainWindow& window) { new QuitAfterFirstPaint(window); });
}
