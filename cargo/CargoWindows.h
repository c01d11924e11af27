#pragma once

// Registers how the shell shows the cargo windows; called by shell::registerAllWindows().
void registerCargoWindows();
