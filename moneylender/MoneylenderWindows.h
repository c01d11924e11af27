#pragma once

// Registers how the shell shows the moneylender's combined sheets.
void registerMoneylenderWindows();
