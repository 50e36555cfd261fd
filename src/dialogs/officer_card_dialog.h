// The officer card: an officer's place, dream, years, abilities and traits,
// with the D-Day count and a portrait.
#pragma once

#include "fixed_layout_dialog.h"
#include "officer_card.h"

class QGroupBox;
class QLabel;

namespace velo::ui {

// Shows the card given with setCard(), decoded.
class OfficerCardDialog : public FixedLayoutDialog {
  Q_OBJECT
public:
  explicit OfficerCardDialog(QWidget* parent = nullptr);
  void setCard(const OfficerCard& card);
  const OfficerCard& card() const { return m_card; }

  // The widget that shows CardFields[field]: a label, or for the three titles
  // the group box they caption; nullptr outside 0..20.
  QWidget* fieldWidget(int field) const;
  // The text it shows (a box's title with && for a literal ampersand).
  QString fieldText(int field) const;
  QGroupBox* otherBox() const { return m_otherBox; }
  QLabel* portrait() const { return m_portrait; }

private:
  OfficerCard m_card;
  QWidget* m_fieldWidgets[CARD_FIELD_COUNT] = {};
  QGroupBox* m_otherBox = nullptr;
  QLabel* m_portrait = nullptr;
};

}  // namespace velo::ui
