// The viewer's core as seen from the page: the one file that names what the
// page may call. The page makes one session, `new Module.PageSession()`, and
// asks it (see page_session.h).
#include "page_session.h"

#include <emscripten/bind.h>

// Runs once when the module starts. The name findvelo only has to differ from the findvelo_texts
// block in page_texts_bindings.cpp, which adds pageTexts to the same Module.
EMSCRIPTEN_BINDINGS(findvelo) {
  // The page can reach only the members listed here, each under its C++ name; loadResult and
  // m_session stay hidden. Only the no-argument constructor is bound, so each new
  // Module.PageSession() makes sure /game exists and is the current folder, then starts its own
  // viewing session. Like any embind object, it stays alive until the page calls delete() on it.
  // Arguments and results typed emscripten::val pass JavaScript values as they are, and
  // std::string ones cross as JavaScript strings.
  emscripten::class_<PageSession>("PageSession")
      .constructor<>()
      .function("clearFolder", &PageSession::clearFolder)
      .function("putFile", &PageSession::putFile)
      .function("removeFile", &PageSession::removeFile)
      .function("slotFromFileName", &PageSession::slotFromFileName)
      .function("slotList", &PageSession::slotList)
      .function("openFile", &PageSession::openFile)
      .function("openBytes", &PageSession::openBytes)
      .function("step", &PageSession::step)
      .function("reload", &PageSession::reload)
      .function("reloadBytes", &PageSession::reloadBytes)
      .function("currentFile", &PageSession::currentFile)
      .function("isLoaded", &PageSession::isLoaded)
      .function("columnHeaders", &PageSession::columnHeaders)
      .function("columnWidths", &PageSession::columnWidths)
      .function("rowCount", &PageSession::rowCount)
      .function("rows", &PageSession::rows)
      .function("rowRecords", &PageSession::rowRecords)
      .function("sortBy", &PageSession::sortBy)
      .function("setFilter", &PageSession::setFilter)
      .function("shownRows", &PageSession::shownRows)
      .function("countText", &PageSession::countText)
      .function("filterHelp", &PageSession::filterHelp)
      .function("filterUsesWatchList", &PageSession::filterUsesWatchList)
      .function("setWatchText", &PageSession::setWatchText)
      .function("watchText", &PageSession::watchText)
      .function("toggleWatch", &PageSession::toggleWatch)
      .function("watchedRows", &PageSession::watchedRows)
      .function("changesTo", &PageSession::changesTo)
      .function("changeHeaders", &PageSession::changeHeaders)
      .function("incompleteText", &PageSession::incompleteText)
      .function("newSaveOpened", &PageSession::newSaveOpened)
      .function("newlyWrittenSlot", &PageSession::newlyWrittenSlot)
      .function("rowCard", &PageSession::rowCard)
      .function("find", &PageSession::find)
      .function("treasures", &PageSession::treasures)
      .function("quiz", &PageSession::quiz)
      .function("dday", &PageSession::dday)
      .function("decodeBytes", &PageSession::decodeBytes);
}
