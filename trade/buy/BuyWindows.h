#pragma once

// Registers how the shell shows the all-goods and the one-good purchase sheets.
void registerBuyWindows();
