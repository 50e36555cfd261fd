/*
 * Parses the command line into an Invocation and builds the help, usage-error and version texts.
 * ParseArgs makes one pass over argv. Mode options go through setMode, values through takeValue,
 * and leftover words are collected as files. Every mistake goes through fail, which keeps only the
 * first message. After the loop, help and version return at once; otherwise the format is chosen
 * and files, sorts and filter are checked against the mode.
 */
#include "cli.h"
#include "text_formats.h"

#include "cells.h"
#include "codepage.h"
#include "messages.h"
#include "officer_filter.h"

#include <string_view>

namespace velo::cli {
namespace {

// Wraps the text in single quotes without escaping quotes inside it.
std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Window and the other modes map to an empty string. In this file it is called only once an export
// mode has been set.
const char* ModeOption(Mode mode) {
  switch (mode) {
    case Mode::List: return "--list";
    case Mode::Treasures: return "--treasures";
    case Mode::Find: return "--find";
    case Mode::Quiz: return "--quiz";
    default: return "";
  }
}

// A column number for --sort: decimal digits only, 0..23.
bool ParseColumn(std::string_view text, int& column) {
  // At most two digits, so "07" gives 7 and "007" is refused. "24" passes the digit loop but fails
  // the COLUMN_COUNT check. "-1" fails on its first character.
  if (text.empty() || text.size() > 2) return false;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value >= COLUMN_COUNT) return false;
  column = value;
  return true;
}

}  // namespace

Invocation ParseArgs(int argc, char** argv, QtOptions qt) {
  Invocation inv;

  bool help = false;
  bool version = false;
  bool dirGiven = false;
  bool csv = false;
  bool json = false;
  bool filterGiven = false;
  Mode exportMode = Mode::Window;
  std::string firstUnknown;
  std::vector<std::string> files;
  std::string error;
  // Only the first message is kept, so the user is told about the earliest mistake on the line.
  const auto fail = [&](const std::string& message) {
    if (error.empty()) error = message;
  };
  // The first export option sets the mode. "--list a --find x" gives "--list and --find cannot be
  // given together", and "--quiz --quiz" gives "is given more than once".
  const auto setMode = [&](Mode mode, const std::string& spelled) {
    if (exportMode == Mode::Window) {
      exportMode = mode;
    } else if (exportMode != mode) {
      fail(std::string(ModeOption(exportMode)) + " and " + spelled + " cannot be given together");
    } else {
      fail(spelled + " is given more than once");
    }
  };

  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    // A null entry becomes an empty string, which is shorter than 2 and so is taken as a file.
    const std::string arg = argv[i] != nullptr ? argv[i] : "";
    // A lone "-", anything not starting with '-', and everything after "--" are file names.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      files.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }

    // Split "--name=value" and "-name=value"; "-CDIR" is -C with DIR.
    std::string option = arg;
    std::string attached;
    bool hasAttached = false;
    // "-C/games" means -C with the value "/games". The whole remainder is taken, even if it holds
    // an '='.
    if (arg.size() > 2 && arg[1] == 'C') {
      option = "-C";
      attached = arg.substr(2);
      hasAttached = true;
    } else if (const auto eq = arg.find('='); eq != std::string::npos) {
      option = arg.substr(0, eq);
      attached = arg.substr(eq + 1);
      hasAttached = true;
    }
    // An attached value wins. Otherwise the next argument is consumed even if it starts with '-',
    // so "--find -x" searches for the name "-x".
    const auto takeValue = [&](std::string& value, const std::string& what) {
      if (hasAttached) {
        value = attached;
        return true;
      }
      if (i + 1 < argc && argv[i + 1] != nullptr) {
        value = argv[++i];
        return true;
      }
      fail(option + " needs " + what);
      return false;
    };
    const auto noValue = [&]() {
      if (hasAttached) fail(option + " takes no value");
    };

    if (option == "--help" || option == "-h" || option == "-?") {
      help = true;
    } else if (option == "--version" || option == "-v") {
      version = true;
    } else if (option == "--list" || option == "--treasures") {
      setMode(option == "--list" ? Mode::List : Mode::Treasures, option);
      // An attached value counts as a file, so "--list=a b" has one file too many.
      if (hasAttached) files.push_back(attached);  // --list=FILE
    } else if (option == "--quiz") {
      setMode(Mode::Quiz, option);
      noValue();
    } else if (option == "--find") {
      setMode(Mode::Find, option);
      takeValue(inv.name, "an officer's name (surname and given name written together)");
    } else if (option == "--sort") {
      std::string value;
      if (takeValue(value, "a column number from 0 to 23")) {
        int column = 0;
        if (ParseColumn(value, column)) {
          inv.sorts.push_back(column);
        } else {
          fail("--sort takes a column number from 0 to 23, not " + Quoted(value));
        }
      }
    } else if (option == "--filter") {
      std::string value;
      if (takeValue(value, "a filter such as '무력>=90'")) {
        if (filterGiven) fail("--filter is given more than once");
        // The expression is parsed now, so a bad filter is a usage error before any save is
        // opened.
        if (const OfficerFilter filter(value); !filter.isValid()) fail("--filter: " + filter.error());
        inv.filter = value;
        filterGiven = true;
      }
    } else if (option == "--csv") {
      csv = true;
      noValue();
    } else if (option == "--json") {
      json = true;
      noValue();
    } else if (option == "-C" || option == "--dir") {
      std::string value;
      if (takeValue(value, "a folder")) {
        if (dirGiven) fail("-C/--dir is given more than once");
        // An empty folder, as in "--dir=", is refused; the value is still stored.
        if (value.empty()) fail(option + " needs a folder, not an empty name");
        inv.dir = value;
        dirGiven = true;
      }
    } else if (firstUnknown.empty()) {
      // Perhaps one of Qt's own; whether it is, only Qt can tell.
      firstUnknown = arg;
    }
  }

  // These return before any error is looked at, so "--help --bogus" shows help, and help wins over
  // version.
  if (help) {
    inv.mode = Mode::Help;
    return inv;
  }
  if (version) {
    inv.mode = Mode::Version;
    return inv;
  }

  // Giving both is an error, but the format still becomes JSON.
  if (csv && json) fail("--csv and --json cannot be given together");
  inv.format = json ? Format::Json : csv ? Format::Csv : Format::Table;

  // Qt's options with a value ("-style fusion") make the value look like a
  // file until Qt has taken both.
  inv.leftForQt = exportMode == Mode::Window && qt == QtOptions::Pending && !firstUnknown.empty();
  // Once Qt has taken its options, or in an export mode, an unknown argument is an error.
  if (!firstUnknown.empty() && !inv.leftForQt) fail("unknown option " + Quoted(firstUnknown));

  if (exportMode == Mode::Window) {
    if (!inv.sorts.empty()) fail("--sort goes with --list");
    if (filterGiven) fail("--filter goes with --list");
    if (csv || json) fail(std::string(json ? "--json" : "--csv") + " goes with --list, --treasures, --find or --quiz");
    // When arguments are left for Qt, files are not checked and file stays empty until the second
    // parse.
    if (!inv.leftForQt) {
      if (files.size() > 1) fail("the window opens one file; " + Quoted(files[1]) + " is one too many");
      if (!files.empty()) inv.file = files.front();
    }
  } else {
    const std::string spelled = ModeOption(exportMode);
    if (!inv.sorts.empty() && exportMode != Mode::List) fail("--sort goes with --list, not with " + spelled);
    if (filterGiven && exportMode != Mode::List) fail("--filter goes with --list, not with " + spelled);
    if (exportMode == Mode::Quiz) {
      // Quiz answers come from no save, so any file at all is an error.
      if (!files.empty()) fail("--quiz reads no file; " + Quoted(files.front()) + " is one too many");
    } else if (files.empty()) {
      fail(spelled + " needs a save file");
    } else if (files.size() > 1) {
      fail(spelled + " reads one save file; " + Quoted(files[1]) + " is one too many");
    } else {
      inv.file = files.front();
    }
  }

  // Any recorded error turns the mode into UsageError, and the message is kept in error.
  inv.mode = error.empty() ? exportMode : Mode::UsageError;
  inv.error = error;
  return inv;
}

std::string HelpText(const std::string& program) {
  std::string columns;
  for (int c = 0; c < COLUMN_COUNT; ++c) {
    // Eight columns to a line: ", " separates them, and ",\n  " comes before columns 8 and 16,
    // which start new indented lines.
    if (c > 0) columns += c % 8 == 0 ? ",\n  " : ", ";
    // The headers are stored as CP949 and converted to UTF-8 for the help text.
    columns += std::to_string(c) + " " + Cp949ToUtf8(ColumnHeaders()[c]);
  }
  const std::string& p = program;
  return "Usage: " + p + " [-C DIR] [QT-OPTION]... [FILE]\n"
         "       " + p + " [-C DIR] --list FILE [--sort COL]... [--filter EXPR] [--csv | --json]\n"
         "       " + p + " [-C DIR] --treasures FILE [--csv | --json]\n"
         "       " + p + " [-C DIR] --find NAME FILE [--csv | --json]\n"
         "       " + p + " --quiz [--csv | --json]\n"
         "\n"
         "Velo 장수 탐색기: the officers a Velo save has not yet discovered (미발견), the officer\n"
         "card, the treasure catalog and the recruitment quiz answers. Saves are only read.\n"
         "\n"
         "Window:\n"
         "  FILE                load the save FILE (SavedaNN.s6) into the window, as Open does\n"
         "  -platform NAME      and Qt's other options (-style NAME, -qwindowgeometry G, -reverse) go to Qt\n"
         "\n"
         "Export (no window, no display needed; UTF-8 output):\n"
         "  --list FILE         the officer list of the save FILE (any name), as the window shows it\n"
         "  --sort COL          with --list: one click on the header of column COL (0-23); repeatable\n"
         "  --filter EXPR       with --list: only the officers that EXPR lets through, in the window's\n"
         "                      filter syntax (\"무력>=90 -소재=양양\"); applied after the sorts\n"
         "  --treasures FILE    the 36 treasures of the save FILE with their holders (보물도감)\n"
         "  --find NAME FILE    the card of every officer named NAME (surname and given name together)\n"
         "  --quiz              the answers to the recruitment quiz (질문 / 답)\n"
         "  --csv               CSV (RFC 4180) for a spreadsheet instead of a table\n"
         "  --json              JSON for a script instead of a table\n"
         "\n"
         "Window and export:\n"
         "  -C DIR, --dir DIR   work in the folder DIR (the game folder) before anything else\n"
         "  -h, -?, --help      show this help and exit\n"
         "  -v, --version       show the version, copyright and licence and exit\n"
         "\n"
         "Columns for --sort:\n"
         "  " + columns + "\n"
         "\n"
         "Exit status: 0 done, 1 --find found nobody, 2 the file cannot be read or bad usage.\n";
}

std::string UsageErrorText(const Invocation& inv) {
  // The error can quote the user's own arguments, so control characters in it are replaced before
  // it reaches the terminal.
  return "findvelo: " + TerminalSafe(inv.error) + "\nTry 'findvelo --help'.\n";
}

std::string VersionText() {
  return std::string("findvelo ") + msg::kVersionText + "\n" +
         "Copyright (c) 2026 the findvelo authors\n"
         "License: MIT <https://opensource.org/licenses/MIT>\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace velo::cli
