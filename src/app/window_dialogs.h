// The dialogs the window's commands open: the name search and its cards, the
// quiz answers, the treasure catalog, the about box, the list of what the
// last automatic reload found changed, and an officer's card. Each dialog is
// given what it shows; reading the save is the viewing session's.
#pragma once

#include <QObject>

class QWidget;

namespace velo {
class ViewingSession;
}

namespace velo::app {

class OfficerListModel;

class WindowDialogs : public QObject {
  Q_OBJECT
public:
  WindowDialogs(const OfficerListModel* model, QWidget* window);

public slots:
  // The name entry, then the card of every officer of that name, or the
  // message that there is none.
  void showSearch();
  void showQuiz();
  void showTreasures();
  void showAbout();
  void showChanges();
  // The card of a row of the session's list as it stands; nothing for a row
  // outside the list.
  void openCard(int row);

private:
  const OfficerListModel* m_model;
  const ViewingSession& m_session;
  QWidget* m_window;
};

}  // namespace velo::app
