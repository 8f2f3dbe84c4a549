// What a screen reader sees of the client area: only the controls on show, so that blocks
// hidden by the game are not read out as empty cells.
#pragma once

// Lets Qt's accessibility use this view for every ClientArea. Qt keeps a factory once
// however often it is installed.
void InstallClientAreaAccessibility();
