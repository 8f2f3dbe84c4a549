// What a screen reader sees of the client area: only the controls on show, so that blocks
// hidden by the game are not read out as empty cells.
#pragma once

// A child of the client area with this property true covers the children stacked beneath
// it that it overlaps: while it shows, a screen reader finds them no more than the eye does.
inline constexpr char kCoversBeneathProperty[] = "coversBeneath";

// Lets Qt's accessibility use this view for every ClientArea. Qt keeps a factory once
// however often it is installed.
void InstallClientAreaAccessibility();
