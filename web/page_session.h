// The viewer's core as the page sees it: one viewing session (the loaded
// save, its rows, the header clicks, the filter) and the watch list of the
// page's folder. The page hands the slot files it was given to a folder of
// the module's in-memory file system and then asks the session, by file
// name, as the window does. Every answer is plain data (numbers, UTF-8
// texts, arrays of them); the page makes the markup.
#pragma once

#include "viewing_session.h"
#include "watch_list.h"

#include <emscripten/val.h>

#include <optional>
#include <string>

class PageSession {
public:
  PageSession();

  // The folder that stands for the game folder.
  void clearFolder();
  bool putFile(const std::string& name, const emscripten::val& bytes);
  void removeFile(const std::string& name);
  int slotFromFileName(const std::string& name) const;
  emscripten::val slotList() const;

  // Loads; each answers { result, title, rowCount, loaded, size }.
  emscripten::val openFile(const std::string& name);
  emscripten::val openBytes(const std::string& name, const emscripten::val& bytes);
  emscripten::val step(int step);
  emscripten::val reload();
  emscripten::val reloadBytes(const std::string& name, const emscripten::val& bytes);
  std::string currentFile() const { return m_session.path(); }
  bool isLoaded() const { return m_session.loaded(); }

  // The list.
  emscripten::val columnHeaders() const;
  emscripten::val columnWidths() const;
  int rowCount() const { return m_session.rowCount(); }
  emscripten::val rows(int from, int to) const;
  emscripten::val rowRecords() const;
  std::string sortBy(int column);
  emscripten::val setFilter(const std::string& utf8);
  emscripten::val shownRows() const;
  std::string countText() const;
  std::string filterHelp() const;
  bool filterUsesWatchList() const { return m_session.filter().usesWatchList(); }

  // The watch list.
  void setWatchText(const std::string& text) { m_session.setWatched(velo::WatchList::fromText(text)); }
  std::string watchText() const { return m_session.watched().toText(); }
  bool toggleWatch(const emscripten::val& records);
  emscripten::val watchedRows() const;

  // What a save the game wrote changed, and the slot it wrote.
  emscripten::val changesTo(const emscripten::val& newerBytes) const;
  emscripten::val changeHeaders() const;
  std::string incompleteText(double bytes) const;
  std::string newSaveOpened(const std::string& name) const;
  int newlyWrittenSlot(const emscripten::val& writes, const std::string& shownName) const;

  // Cards, search, catalog and quiz.
  emscripten::val rowCard(int row) const;
  emscripten::val find(const std::string& entry) const;
  emscripten::val treasures() const;
  emscripten::val quiz() const;
  int dday() const;
  std::string decodeBytes(const emscripten::val& bytes) const;

private:
  emscripten::val loadResult(const velo::SessionResult& result, std::optional<std::size_t> size = std::nullopt) const;

  velo::ViewingSession m_session;
};
