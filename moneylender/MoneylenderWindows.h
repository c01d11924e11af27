#pragma once

// Registers how the shell shows the moneylender's sheets and the donation sheet.
void registerMoneylenderWindows();
