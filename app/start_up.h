// The program's start: the application with its Japanese translation and fonts, the random
// source seeded once and the main window, shown.
#pragma once

#include <functional>

class QMainWindow;

// Runs the program to its end and returns its exit code. `afterShow`, when given, is
// called once the main window has been shown (a start-up timing uses it to quit there).
int RunProgram(int argc, char** argv, const std::function<void(QMainWindow&)>& afterShow = {});
