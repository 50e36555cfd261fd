/*
 * Runs the window's dialog commands: each slot builds its dialog on the stack, gives it what it
 * shows from the viewing session or the model's change marks, and runs it with exec(), so the slot
 * returns only after the dialog closes.
 */
#include "window_dialogs.h"

#include "about_dialog.h"
#include "dialog_support.h"
#include "name_search_dialog.h"
#include "officer_card.h"
#include "officer_card_dialog.h"
#include "officer_list_model.h"
#include "quiz_answers_dialog.h"
#include "save_changes_dialog.h"
#include "treasure_catalog_dialog.h"
#include "viewing_session.h"

#include <string_view>

namespace velo::app {

// The session reference is taken once from the model, and `window` is also the QObject parent.
WindowDialogs::WindowDialogs(const OfficerListModel* model, QWidget* window)
    : QObject(window), m_model(model), m_session(model->session()), m_window(window) {}

void WindowDialogs::showSearch() {
  ui::NameSearchDialog entry;
  if (entry.exec() != QDialog::Accepted) return;
  // The name reaches the session as UTF-8 bytes; the string_view points into `typed`, which lives
  // until the call returns.
  const QByteArray typed = entry.name().toUtf8();
  ui::showFoundCards(
      m_session.findByName(std::string_view(typed.constData(), static_cast<std::size_t>(typed.size())), GetDDay()));
}

void WindowDialogs::showQuiz() {
  ui::QuizAnswersDialog quiz;
  quiz.exec();
}

void WindowDialogs::showTreasures() { ui::runTreasureCatalog(m_session.treasures()); }

void WindowDialogs::showAbout() {
  ui::AboutDialog about;
  about.exec();
}

void WindowDialogs::showChanges() {
  ui::SaveChangesDialog dialog(m_window);
  dialog.setChanges(m_model->changeMarks().changes());
  dialog.exec();
}

void WindowDialogs::openCard(int row) {
  // Rows are checked against the session's current count, so with five rows, row 5 or -1 opens
  // nothing.
  if (row < 0 || row >= m_session.rowCount()) return;
  ui::OfficerCardDialog card;
  card.setCard(m_session.card(row, GetDDay()));
  card.exec();
}

}  // namespace velo::app
