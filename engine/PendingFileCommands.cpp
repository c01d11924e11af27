#include "engine/App.h"

// Opening, importing and exporting saved games land with the saved-game files; until
// then the menu commands that reach them do nothing.
void App::FileOpenPreMethod() {}
void App::FileOpenMethod() {}
void App::FileSaveMethod() {}
