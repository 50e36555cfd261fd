// Starts the viewer's window and runs it until it closes.
#pragma once

#include <string>

namespace velo::app {

// argc/argv go to QApplication; `file`, when not empty, takes the
// document-opening path (only the title changes and the recent list).
int RunWindow(int argc, char** argv, const std::string& file);

}  // namespace velo::app
