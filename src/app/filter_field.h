// The filter line on the toolbar: the player types, the list narrows as they
// type. It parses its text with the core's OfficerFilter and shows why a line
// is not a filter (marked text, the reason in the tooltip and for screen
// readers); the window decides what the filter does to the list. Its cut,
// copy, paste, select-all, undo and redo keys are its own while it has the focus.
#pragma once

#include "officer_filter.h"

#include <QLineEdit>

namespace velo::app {

class FilterField : public QLineEdit {
  Q_OBJECT
public:
  explicit FilterField(QWidget* parent = nullptr);

  // The filter of the text as it stands.
  const OfficerFilter& filter() const { return m_filter; }
  // The syntax help that the tooltip shows, as a person reads it.
  static QString syntaxHelp();

signals:
  // The text changed and with it the filter (valid or not).
  void filterChanged();
  // Enter, the down arrow, or Escape on an empty line: the player is done
  // typing and goes back to the list.
  void leaveRequested();

protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void reparse();

  OfficerFilter m_filter;
  QPalette m_normalPalette;
};

}  // namespace velo::app
