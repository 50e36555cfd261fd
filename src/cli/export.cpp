// The export modes: each drives a viewing session on the save the way the
// window's command does and writes what it computes, decoded to UTF-8. No Qt here.
#include "cli.h"

#include "layout.h"
#include "messages.h"
#include "save_changes.h"
#include "save_file.h"
#include "session_formats.h"
#include "viewing_session.h"

#include <ostream>

namespace velo::cli {
namespace {

// An error with the file, in the system's own words: "findvelo: PATH: TEXT".
// The path shows control characters and stray bytes as U+FFFD, as the tables do.
int CannotRead(std::ostream& err, const std::string& path, const char* text) {
  err << "findvelo: " << TerminalSafe(path) << ": " << text << '\n';
  return 2;
}

// Every export ends here: a failed write (a full disk, a closed pipe) is not success.
int Finish(std::ostream& out, std::ostream& err, int status) {
  out.flush();
  if (!out) {
    err << "findvelo: the output cannot be written\n";
    return 2;
  }
  return status;
}

int ExportList(const Invocation& inv, std::ostream& out, std::ostream& err) {
  ViewingSession session(OfficerList::Names::Any, ViewingSession::Bytes::NotKept);
  if (!session.open(inv.file).ok()) return CannotRead(err, inv.file, msg::kCannotReadFile);
  for (const int column : inv.sorts) session.clickColumn(column);
  if (const SessionResult filtered = session.setFilter(inv.filter); !filtered.ok()) {
    err << "findvelo: --filter: " << TerminalSafe(filtered.message) << '\n';
    return 2;
  }
  WriteOfficerList(out, inv.format, session.list().rows(), session.shownRows(), inv.target);
  return Finish(out, err, 0);
}

int ExportTreasures(const Invocation& inv, std::ostream& out, std::ostream& err) {
  ViewingSession session(OfficerList::Names::Any, ViewingSession::Bytes::NotKept);
  if (!session.open(inv.file).ok()) return CannotRead(err, inv.file, msg::kCannotReadData);
  const TreasureCatalog catalog = session.treasures();
  if (!catalog.result.ok()) return CannotRead(err, inv.file, msg::kCannotReadData);
  WriteTreasureCatalog(out, inv.format, catalog.rows, inv.target);
  return Finish(out, err, 0);
}

int ExportQuiz(const Invocation& inv, std::ostream& out, std::ostream& err) {
  WriteQuizAnswers(out, inv.format, inv.target);
  return Finish(out, err, 0);
}

int ExportFind(const Invocation& inv, std::ostream& out, std::ostream& err, int dday) {
  // The cards count ages from the save's game year, as the loaded document does.
  ViewingSession session(OfficerList::Names::Any, ViewingSession::Bytes::NotKept);
  if (!session.open(inv.file).ok()) return CannotRead(err, inv.file, msg::kCannotReadFile);
  const FoundCards found = session.findByName(inv.name, dday);
  if (found.result.code == SessionResult::CannotOpen) return CannotRead(err, inv.file, msg::kCannotReadFile);

  // Nothing found: the table prints nothing, CSV its header, JSON no cards.
  WriteCards(out, inv.format, found.cards, inv.target);
  const int status = Finish(out, err, found.cards.empty() ? 1 : 0);
  if (status == 1) err << "findvelo: " << TerminalSafe(found.result.message) << '\n';
  return status;
}

// 108000 -> "108,000".
int ExportChanges(const Invocation& inv, std::ostream& out, std::ostream& err) {
  SaveFile older;
  SaveFile newer;
  if (!older.Open(inv.file)) return CannotRead(err, inv.file, msg::kCannotReadFile);
  if (!newer.Open(inv.newerFile)) return CannotRead(err, inv.newerFile, msg::kCannotReadFile);
  // A short save (still being written, say) is compared as far as it goes,
  // and said so: on the error output and in the JSON.
  bool incomplete = false;
  const auto warnIfShort = [&](const std::string& path, const SaveFile& save) {
    if (save.Size() >= SAVE_MIN_SIZE) return;
    incomplete = true;
    err << "findvelo: " << TerminalSafe(path) << ": " << msg::IncompleteSaveText(save.Size()) << '\n';
  };
  warnIfShort(inv.file, older);
  warnIfShort(inv.newerFile, newer);
  WriteSaveChanges(out, inv.format, CompareSaves(older, newer), incomplete, inv.target);
  return Finish(out, err, 0);
}

}  // namespace

int RunExport(const Invocation& inv, std::ostream& out, std::ostream& err, int dday) {
  switch (inv.mode) {
    case Mode::List: return ExportList(inv, out, err);
    case Mode::Treasures: return ExportTreasures(inv, out, err);
    case Mode::Find: return ExportFind(inv, out, err, dday);
    case Mode::Quiz: return ExportQuiz(inv, out, err);
    case Mode::Changes: return ExportChanges(inv, out, err);
    case Mode::Help:
      out << HelpText("findvelo");
      return Finish(out, err, 0);
    case Mode::Version:
      out << VersionText();
      return Finish(out, err, 0);
    case Mode::UsageError:
      err << "findvelo: " << TerminalSafe(inv.error) << '\n';
      return 2;
    case Mode::Window:
      break;
  }
  err << "findvelo: no export was asked for; use --list, --treasures, --find or --quiz\n";
  return 2;
}

int RunExport(const Invocation& inv, std::ostream& out, std::ostream& err) {
  return RunExport(inv, out, err, GetDDay());
}

}  // namespace velo::cli
