#pragma once

// The main window's outer size at the first run after the settings file was written once: a share of
// the screen, never below the smallest size the pages are laid out for. All values in twips.
double FirstRunWindowWidth(double screenWidth);
double FirstRunWindowHeight(double screenHeight);
