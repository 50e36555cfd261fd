// Starts the viewer's window and runs it until it closes.
#pragma once

#include <string>

namespace velo::app {

// argc/argv go to QApplication; `file` (the file system's bytes as given),
// when not empty, takes the document-opening path (only the title changes and
// the recent list). Returns 2 with a message when there is no display, and
// 128 + the signal's number when SIGTERM, SIGINT or SIGHUP ended the window
// (the width file is written, the farewell left out).
int RunWindow(int argc, char** argv, const std::string& file);

}  // namespace velo::app
