#pragma once

// Registers how the shell shows the all-goods and the one-good sale sheets.
void registerSellWindows();
